#include "settings/ManageINIFile.h"

#include "settings/DamagedFileCopy.h"
#include "settings/SettingsFileKind.h"
#include "settings/SettingsFolder.h"
#include "settings/SettingsText.h"
#include "settings/StaleSaveFiles.h"
#include "settings/UnsavedSettingsReport.h"
#include "shared/Blanks.h"

#include <QFile>
#include <QSaveFile>

ManageINIFile::ManageINIFile(OptionValues& options, WindowPlacement& window, SettingsLocation location)
    : options(options)
    , window(window)
    , location(std::move(location))
{
}

ManageINIFile::ManageINIFile(OptionValues& options, WindowPlacement& window, QString path)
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
        throw Failure { QStringLiteral("fewer than %1 lines").arg(LineCount), Failure::DamagedFile };
    if (file.cut && !SettingsText::endsWithinData(file.bytes, LineCount))
        throw Failure { QStringLiteral("the %1 lines do not end within its first bytes").arg(LineCount),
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
    for (const SettingsLine& line : SettingsLines) {
        if (line.read)
            readLine(line, texts[line.number - 1]);
    }
}

void ManageINIFile::readLine(const SettingsLine& line, const QString& text)
{
    const auto value = ValueAfterKey(line.keyText(), text);
    if (!value)
        throw Failure { QStringLiteral("line %1 is shorter than its key").arg(line.number),
            Failure::DamagedFile };
    switch (line.read(options, window, *value)) {
    case SettingsLine::Reading::NotANumber:
        throw Failure { QStringLiteral("line %1 is not a number").arg(line.number), Failure::DamagedFile };
    case SettingsLine::Reading::Refused:
        throw Failure { QStringLiteral("the window refused line %1").arg(line.number), Failure::DamagedFile };
    case SettingsLine::Reading::Taken:
        return;
    }
}

QStringList ManageINIFile::currentLines() const
{
    QStringList lines;
    for (const SettingsLine& line : SettingsLines)
        lines.append(line.text(options, window));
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
    for (const SettingsLine& line : SettingsLines) {
        if (line.placement)
            lines[line.number - 1] = line.text(options, window).toUtf8();
    }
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
