#include "settings/ManageINIFile.h"

#include "options/frmOptions.h"
#include "settings/DamagedFileCopy.h"
#include "settings/SettingsFileKind.h"
#include "settings/SettingsFolder.h"
#include "settings/SettingsText.h"
#include "settings/StaleSaveFiles.h"
#include "settings/UnsavedSettingsReport.h"
#include "shared/Blanks.h"
#include "shared/NumberText.h"
#include "shared/Rounding.h"
#include "shared/WindowPlacement.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSaveFile>
#include <QSlider>

const QStringList ManageINIFile::KeyTexts = {
    "[Twinflip]",
    " ",
    "Player 1 = ",
    "Player 1 Person Name = ",
    "Player 1 Computer Skill = ",
    " ",
    "Player 2 = ",
    "Player 2 Person Name = ",
    "Player 2 Computer Skill = ",
    " ",
    "Match Flip Time = ",
    "No Match Flip Time = ",
    "Time Between Computer Selections = ",
    "Time Between Computer Matches = ",
    " ",
    "Card Back = ",
    " ",
    "Save Options on Exit = ",
    " ",
    "Height = ",
    "Width  = ",
    "Top    = ",
    "Left   = ",
};

namespace {

// Lines that carry a value; the others are their key text alone and are never examined.
bool carriesValue(int line)
{
    return !(line <= 2 || line == 6 || line == 10 || line == 15 || line == 17 || line == 19);
}

constexpr int FirstPlacementLine = 20;

} // namespace

ManageINIFile::ManageINIFile(frmOptions& options, WindowPlacement& window, SettingsLocation location)
    : options(options)
    , window(window)
    , location(std::move(location))
{
}

ManageINIFile::ManageINIFile(frmOptions& options, WindowPlacement& window, QString path)
    : ManageINIFile(options, window, SettingsLocation(std::move(path)))
{
}

// Characters are counted whole: a character beyond U+FFFF, two units of a QString, is one
// character, so the cut never leaves half of one behind.
std::optional<QString> ManageINIFile::ValueAfterKey(const QString& key, const QString& line)
{
    qsizetype cut = 0;
    for (qsizetype characters = 0; characters < key.size(); ++characters) {
        if (cut >= line.size())
            return std::nullopt;
        cut += QChar::isHighSurrogate(line[cut].unicode()) && cut + 1 < line.size() ? 2 : 1;
    }
    return trimBlanks(line.mid(cut));
}

void ManageINIFile::ProcessINIFile(const QString& command)
{
    try {
        if (command == QLatin1String("Read"))
            read();
        else if (command == QLatin1String("Write Everything"))
            writeEverything();
        else if (command == QLatin1String("Write Position Only"))
            writePositionOnly();
    } catch (const Failure& failure) {
        if (failure.kind == Failure::NotAFile)
            return SettingsFileKind::reportNotRegular(failure.file);
        if (failure.kind == Failure::DamagedFile && wouldOverwriteDamagedFile()
            && !DamagedFileCopy::keep(location.readPath()))
            return;
        recover();
    }
}

// The recovery replaces the damaged file only when it was read from the file that is written; a
// file of starting values beside the program is never replaced.
bool ManageINIFile::wouldOverwriteDamagedFile() const
{
    return location.readPath() == location.writePath();
}

// One full rewrite from the current state; a failed write gets one more identical attempt.
void ManageINIFile::recover()
{
    try {
        writeEverything();
    } catch (const Failure& failure) {
        reportUnsavedSettings(location.writePath(), failure.reason);
    }
}

// The first 23 lines, which must end within the bytes read when the file is longer than that.
QList<SettingsText::Line> ManageINIFile::readFirstLines() const
{
    using Contents = SettingsFileKind::Contents;
    const Contents file = SettingsFileKind::readRegular(location.readPath());
    if (file.status == Contents::NotRegular)
        throw Failure { file.reason, Failure::NotAFile, location.readPath() };
    if (file.status != Contents::Read)
        throw Failure { file.reason };
    QList<SettingsText::Line> lines = SettingsText::firstLines(file.bytes, LineCount);
    if (lines.size() < LineCount)
        throw Failure { QStringLiteral("fewer than 23 lines"), Failure::DamagedFile };
    if (file.cut && !SettingsText::endsWithinData(file.bytes, LineCount))
        throw Failure { QStringLiteral("the 23 lines do not end within its first bytes"),
            Failure::DamagedFile };
    return lines;
}

QList<QByteArray> ManageINIFile::readRawLines(QStringList* texts) const
{
    const QList<SettingsText::Line> lines = readFirstLines();
    QList<QByteArray> raw;
    for (const SettingsText::Line& line : lines) {
        raw.append(line.bytes);
        if (texts)
            texts->append(line.text);
    }
    return raw;
}

void ManageINIFile::read()
{
    StaleSaveFiles::remove(location.writePath());
    QStringList texts;
    readRawLines(&texts);
    for (int line = 1; line <= LineCount; ++line) {
        if (!carriesValue(line))
            continue;
        const auto value = ValueAfterKey(KeyTexts[line - 1], texts[line - 1]);
        if (!value)
            throw Failure { QStringLiteral("line %1 is shorter than its key").arg(line),
                Failure::DamagedFile };
        applyLine(line, *value);
    }
}

void ManageINIFile::applyPlayerKind(int player, const QString& value)
{
    if (value == QLatin1String("Person")) {
        options.PlayerPerson[player]->setChecked(true);
        options.PlayerComputer[player]->setChecked(false);
    } else {
        options.PlayerPerson[player]->setChecked(false);
        options.PlayerComputer[player]->setChecked(true);
    }
}

void ManageINIFile::applyLine(int line, const QString& value)
{
    const int player = line <= 5 ? 1 : 2;
    switch (line) {
    case 3:
    case 7:
        return applyPlayerKind(player, value);
    case 4:
    case 8:
        return options.PlayerName[player]->setText(value);
    case 5:
    case 9: {
        const auto skill = NumberText::parse(value);
        if (!skill)
            throw Failure { QStringLiteral("line %1 is not a number").arg(line), Failure::DamagedFile };
        return options.Slider[player]->setValue(Rounding::toInt32(*skill));
    }
    case 11:
    case 12:
    case 13:
    case 14:
        return options.setDelayCaption(line - 10, value);
    case 16:
        return options.lblBackOfCardName->setText(value);
    case 18:
        return options.SaveOptionsOnExitCheck->setChecked(value == QLatin1String("Yes"));
    default:
        return applyPlacement(line, value);
    }
}

void ManageINIFile::applyPlacement(int line, const QString& value)
{
    const auto number = NumberText::parse(value);
    const float twips = number ? float(*number) : 0;
    if (!number || !std::isfinite(twips))
        throw Failure { QStringLiteral("line %1 is not a number").arg(line), Failure::DamagedFile };
    bool taken = false;
    switch (line) {
    case 20:
        taken = window.setHeight(twips);
        break;
    case 21:
        taken = window.setWidth(twips);
        break;
    case 22:
        taken = window.setTop(twips);
        break;
    default:
        taken = window.setLeft(twips);
    }
    if (!taken)
        throw Failure { QStringLiteral("the window refused line %1").arg(line), Failure::DamagedFile };
}

QStringList ManageINIFile::valueTexts() const
{
    auto kind
        = [this](int player) { return options.PlayerPerson[player]->isChecked() ? "Person" : "Computer"; };
    return {
        "",
        "",
        kind(1),
        options.PlayerName[1]->text(),
        QString::number(options.Slider[1]->value()),
        "",
        kind(2),
        options.PlayerName[2]->text(),
        QString::number(options.Slider[2]->value()),
        "",
        options.delayCaption(1),
        options.delayCaption(2),
        options.delayCaption(3),
        options.delayCaption(4),
        "",
        options.lblBackOfCardName->text(),
        "",
        options.SaveOptionsOnExitCheck->isChecked() ? "Yes" : "No",
        "",
        SettingsText::plainDecimal(window.Height()),
        SettingsText::plainDecimal(window.Width()),
        SettingsText::plainDecimal(window.Top()),
        SettingsText::plainDecimal(window.Left()),
    };
}

QStringList ManageINIFile::currentLines() const
{
    const QStringList values = valueTexts();
    QStringList lines;
    for (int i = 0; i < LineCount; ++i)
        lines.append(KeyTexts[i] + values[i]);
    return lines;
}

void ManageINIFile::writeEverything()
{
    QList<QByteArray> lines;
    for (const QString& line : currentLines())
        lines.append(line.toUtf8());
    writeLines(lines);
}

void ManageINIFile::writePositionOnly()
{
    QList<QByteArray> lines = readRawLines(nullptr);
    const QStringList current = currentLines();
    for (int line = FirstPlacementLine; line <= LineCount; ++line)
        lines[line - 1] = current[line - 1].toUtf8();
    writeLines(lines);
}

// Written beside the file and renamed over it, so the file is always either the old or the new one.
// The write is unbuffered and checked to its last byte: a buffered write that the disk cuts short
// is not reported by the commit, which would then put a truncated file in place.
void ManageINIFile::writeLines(const QList<QByteArray>& lines) const
{
    QByteArray content;
    for (const QByteArray& line : lines)
        content += line + "\r\n";
    if (!SettingsFileKind::mayBeReplaced(location.writePath()))
        throw Failure { QStringLiteral("not a regular file"), Failure::NotAFile, location.writePath() };
    if (const QString problem = createFolderOf(location.writePath()); !problem.isEmpty())
        throw Failure { problem };
    QSaveFile file(location.writePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw Failure { file.errorString() };
    for (qsizetype done = 0; done < content.size();) {
        const qint64 written = file.write(content.constData() + done, content.size() - done);
        if (written <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            throw Failure { reason };
        }
        done += written;
    }
    if (!file.commit())
        throw Failure { file.errorString() };
}
