/*
 * Reads and writes the 23-line settings file laid out by SettingsLines, at the paths
 * SettingsLocation gives. Each public operation runs its work through recoverFrom, which catches a
 * thrown Failure and passes it to handle. handle reports a path that is not a regular file and
 * leaves it alone. For a damaged file that the rewrite would overwrite, it first keeps a copy, and
 * if that copy fails it stops. Otherwise it falls to recover's full rewrite. Reading goes through
 * readFirstLines, readRawLines and readLine. Both kinds of write build byte lines and hand them to
 * writeLines, which checks the path and replaces the file.
 */
#include "settings/SettingsFile.h"

#include "settings/DamagedFileCopy.h"
#include "settings/FileReplacement.h"
#include "settings/SettingsFileKind.h"
#include "settings/SettingsFolder.h"
#include "settings/SettingsText.h"
#include "settings/StaleSaveFiles.h"
#include "settings/UnsavedSettingsReport.h"
#include "shared/Blanks.h"

SettingsFile::SettingsFile(SettingsLocation location)
    : location(std::move(location))
{
}

SettingsFile::SettingsFile(QString path)
    : SettingsFile(SettingsLocation(std::move(path)))
{
}

// Characters are counted whole: a character beyond U+FFFF, two units of a QString, is one
// character, so the cut never leaves half of one behind.
std::optional<QString> SettingsFile::valueAfterKey(const QString& key, const QString& line)
{
    // cut counts QString units while the loop counts key characters, and a high surrogate with a
    // partner after it takes two units. With key "ab" and line U+1F600 then "bcd", cut goes 0 to 2
    // to 3 and the value is "cd". A high surrogate in the last unit counts as one.
    qsizetype cut = 0;
    for (qsizetype characters = 0; characters < key.size(); ++characters) {
        if (cut >= line.size())
            return std::nullopt;
        cut += QChar::isHighSurrogate(line[cut].unicode()) && cut + 1 < line.size() ? 2 : 1;
    }
    return trimBlanks(line.mid(cut));
}

void SettingsFile::read(GameOptions& options, WindowPlacement& window) const
{
    // A failed read recovers with the options and window as the partial read left them, so the
    // rewrite keeps every value taken before the failing line.
    recoverFrom([&] { readLines(options, window); }, options, window);
}

void SettingsFile::writeEverything(const GameOptions& options, const WindowPlacement& window) const
{
    recoverFrom([&] { writeAllLines(options, window); }, options, window);
}

void SettingsFile::writePlacementOnly(const GameOptions& options, const WindowPlacement& window) const
{
    recoverFrom([&] { writePlacementLines(options, window); }, options, window);
}

template <typename Action>
void SettingsFile::recoverFrom(
    const Action& action, const GameOptions& options, const WindowPlacement& window) const
{
    try {
        action();
    } catch (const Failure& failure) {
        handle(failure, options, window);
    }
}

void SettingsFile::handle(
    const Failure& failure, const GameOptions& options, const WindowPlacement& window) const
{
    if (failure.kind == Failure::NotAFile)
        return SettingsFileKind::reportNotRegular(failure.file);
    // Only a DamagedFile failure is backed up, and only when the rewrite would hit the file that
    // was read. If keeping the copy fails, no rewrite happens, so the damaged file stays where it
    // is.
    if (failure.kind == Failure::DamagedFile && wouldOverwriteDamagedFile()
        && !DamagedFileCopy::keep(location.readPath()))
        return;
    recover(options, window);
}

// The recovery replaces the damaged file only when it was read from the file that is written; a
// file of starting values beside the program is never replaced.
bool SettingsFile::wouldOverwriteDamagedFile() const
{
    return location.readPath() == location.writePath();
}

// One full rewrite from the current state; a failed write gets one more identical attempt.
void SettingsFile::recover(const GameOptions& options, const WindowPlacement& window) const
{
    try {
        writeAllLines(options, window);
    } catch (const Failure& failure) {
        reportUnsavedSettings(location.writePath(), failure.reason);
    }
}

// The first 23 lines, which must end within the bytes read when the file is longer than that.
QList<SettingsText::Line> SettingsFile::readFirstLines() const
{
    using Contents = SettingsFileKind::Contents;
    const Contents file = SettingsFileKind::readRegular(location.readPath());
    if (file.status == Contents::NotRegular)
        throw Failure { file.reason, Failure::NotAFile, location.readPath() };
    // A missing file or a failed read is an Other failure, so recovery rewrites without keeping a
    // backup.
    if (file.status != Contents::Read)
        throw Failure { file.reason };
    QList<SettingsText::Line> lines = SettingsText::firstLines(file.bytes, LineCount);
    if (lines.size() < LineCount)
        throw Failure { QStringLiteral("fewer than %1 lines").arg(LineCount), Failure::DamagedFile };
    // file.cut marks a file longer than MaxBytes. Its lines then count only if all 23 end within
    // the bytes that were read, so a 23rd line cut off partway is never taken.
    if (file.cut && !SettingsText::endsWithinData(file.bytes, LineCount))
        throw Failure { QStringLiteral("the %1 lines do not end within its first bytes").arg(LineCount),
            Failure::DamagedFile };
    return lines;
}

QList<QByteArray> SettingsFile::readRawLines(QStringList* texts) const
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

void SettingsFile::readLines(GameOptions& options, WindowPlacement& window) const
{
    // Hidden temporaries left by an interrupted save beside the written file are cleared before
    // each read.
    StaleSaveFiles::remove(location.writePath());
    QStringList texts;
    readRawLines(&texts);
    for (const SettingsLine& line : SettingsLines) {
        // Rows without a reader, such as the heading and the blank lines, are never examined.
        // Indexing by number - 1 holds because readFirstLines guarantees 23 lines and the table is
        // numbered 1 to 23 in order.
        if (line.read)
            readLine(line, texts[line.number - 1], options, window);
    }
}

void SettingsFile::readLine(
    const SettingsLine& line, const QString& text, GameOptions& options, WindowPlacement& window)
{
    const auto value = valueAfterKey(line.keyText(), text);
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

QStringList SettingsFile::currentLines(const GameOptions& options, const WindowPlacement& window)
{
    QStringList lines;
    for (const SettingsLine& line : SettingsLines)
        lines.append(line.text(options, window));
    return lines;
}

void SettingsFile::writeAllLines(const GameOptions& options, const WindowPlacement& window) const
{
    QList<QByteArray> lines;
    for (const QString& line : currentLines(options, window))
        lines.append(line.toUtf8());
    writeLines(lines);
}

void SettingsFile::writePlacementLines(const GameOptions& options, const WindowPlacement& window) const
{
    // The other lines are copied as their raw bytes, untouched. If the existing file cannot be
    // read, the Failure goes to handle like any other, which may keep a backup and then rewrite
    // all 23 lines from the current state.
    QList<QByteArray> lines = readRawLines(nullptr);
    for (const SettingsLine& line : SettingsLines) {
        if (line.placement)
            lines[line.number - 1] = line.text(options, window).toUtf8();
    }
    writeLines(lines);
}

// Written beside the file and renamed over it, so the file is always either the old or the new one.
// A link at the path is the player's choice and is followed: the file it leads to is replaced.
void SettingsFile::writeLines(const QList<QByteArray>& lines) const
{
    QByteArray content;
    // Every line, the last included, ends with CR LF.
    for (const QByteArray& line : lines)
        content += line + "\r\n";
    const QString path = location.writePath();
    // The folder is created before the path is examined, so a missing folder leads to a new file
    // rather than an Unreachable result.
    if (const QString problem = createFolderOf(path); !problem.isEmpty())
        throw Failure { problem };
    QString reason;
    switch (SettingsFileKind::mayBeReplaced(path, reason)) {
    case SettingsFileKind::Replacing::NotRegular:
        throw Failure { QStringLiteral("not a regular file"), Failure::NotAFile, path };
    case SettingsFileKind::Replacing::Unreachable:
        throw Failure { reason };
    case SettingsFileKind::Replacing::Allowed:
        break;
    }
    // The replacement is made at the end of the link chain, so a link the player made at the path
    // stays a link.
    FileReplacement file(SettingsFileKind::linkTarget(path));
    // Evaluation stops at the first step that fails, and that step's errorString becomes the
    // reason.
    if (!file.open() || !file.write(content.constData(), content.size()) || !file.commit())
        throw Failure { file.errorString() };
}
