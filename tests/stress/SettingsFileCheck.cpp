#include "SettingsFileCheck.h"

#include "support/LoadedSettings.h"

#include "settings/DamagedFileCopy.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsFileKind.h"
#include "settings/SettingsText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace {

constexpr int LineCount = SettingsFile::LineCount;
constexpr int FirstPlacementLine = 20;

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The options as start-up leaves it after loading the settings file at `path`.
struct Loaded : LoadedSettings {
    using LoadedSettings::LoadedSettings;

    // Everything the load decides: the 23 lines a full write would hold, and what the game takes
    // from them (display names and back design).
    QStringList state()
    {
        return lines() << shown.names[1] << shown.names[2] << QString::number(shown.back);
    }
};

// The first `count` lines of any bytes, each without its end. CR LF, a lone CR and a lone LF each end
// a line; text after the last end is a line too. Written apart from the program's own splitter, so
// the two check each other.
QList<QByteArray> firstLines(const QByteArray& data, int count)
{
    QList<QByteArray> lines;
    QByteArray current;
    bool open = false;
    for (qsizetype i = 0; i < data.size() && lines.size() < count; ++i) {
        if (data[i] == '\n' || data[i] == '\r') {
            lines.append(current);
            current.clear();
            open = false;
            if (data[i] == '\r' && data.mid(i + 1, 1) == "\n")
                ++i;
        } else {
            current.append(data[i]);
            open = true;
        }
    }
    if (open && lines.size() < count)
        lines.append(current);
    return lines;
}

// The lines of a file as the program writes it, or nothing when it is not exactly 23 lines each
// ending in CR LF with no other CR or LF in them.
std::optional<QList<QByteArray>> writtenLines(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype end = bytes.indexOf("\r\n", start);
        if (end < 0)
            return std::nullopt;
        const QByteArray line = bytes.mid(start, end - start);
        if (line.contains('\r') || line.contains('\n'))
            return std::nullopt;
        lines.append(line);
        start = end + 2;
    }
    if (lines.size() != LineCount)
        return std::nullopt;
    return lines;
}

// "Height = 6915": the line's key, then a number with no exponent, blanks or superfluous zeros.
bool isPlacementLine(int line, const QByteArray& bytes)
{
    static const QRegularExpression plainDecimal(QStringLiteral("^(0|-?(0|[1-9][0-9]*)(\\.[0-9]*[1-9])?)$"));
    const QByteArray key = QByteArray(SettingsLines[line - 1].key);
    return bytes.startsWith(key) && bytes.mid(key.size()) != "-0"
        && plainDecimal.match(QString::fromLatin1(bytes.mid(key.size()))).hasMatch();
}

// The start of some bytes, with anything but printable ASCII as %XX.
QString excerpt(const QByteArray& bytes)
{
    constexpr int Shown = 60;
    const QByteArray shown = bytes.left(Shown).toPercentEncoding(" =[]");
    return QString::fromLatin1(shown) + (bytes.size() > Shown ? QStringLiteral("...") : QString());
}

// The start of a text, with anything but printable ASCII as <U+XXXX> (a lone surrogate shows too).
QString excerpt(const QString& text)
{
    constexpr int Shown = 40;
    QString shown;
    for (const QChar c : text.left(Shown))
        shown += c.unicode() >= 0x20 && c.unicode() < 0x7F
            ? QString(c)
            : QStringLiteral("<U+%1>").arg(
                QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0'));
    return shown + (text.size() > Shown ? QStringLiteral("...") : QString());
}

// The differences between two loaded states, item by item, each shown from a little before the
// first character that differs.
QString stateDifference(const QStringList& expected, const QStringList& actual)
{
    QStringList differences;
    for (qsizetype i = 0; i < std::max(expected.size(), actual.size()); ++i) {
        const QString a = expected.value(i), b = actual.value(i);
        if (a == b)
            continue;
        qsizetype at = 0;
        while (at < a.size() && at < b.size() && a[at] == b[at])
            ++at;
        const qsizetype from = std::max<qsizetype>(0, at - 8);
        differences << QStringLiteral("item %1 from character %2: %3 -> %4")
                           .arg(i + 1)
                           .arg(from)
                           .arg(excerpt(a.mid(from)), excerpt(b.mid(from)));
    }
    return differences.join(QStringLiteral("; "));
}

// A full write: 23 lines each ending in CR LF, each line its key followed by its value, the lines
// without a value their key alone, and the placement lines the placement of `state` in plain
// decimal numbers.
void checkFullWrite(
    const QByteArray& bytes, const QStringList& state, const QString& what, QStringList& failed)
{
    const auto lines = writtenLines(bytes);
    if (!lines) {
        failed << QStringLiteral("%1 left a file that is not 23 CR LF lines: %2").arg(what, excerpt(bytes));
        return;
    }
    for (int line = 1; line <= LineCount; ++line) {
        const QByteArray key = QByteArray(SettingsLines[line - 1].key);
        const QByteArray& text = lines->at(line - 1);
        const bool keyOnly = key == " " || line == 1;
        const bool placement = line >= FirstPlacementLine;
        if ((keyOnly && text != key) || !text.startsWith(key) || (placement && !isPlacementLine(line, text)))
            failed << QStringLiteral("%1 wrote line %2 as %3").arg(what).arg(line).arg(excerpt(text));
        else if (placement && QString::fromUtf8(text) != state[line - 1])
            failed << QStringLiteral("%1 wrote a placement other than the window's: %2")
                          .arg(what, excerpt(text));
    }
}

// A file the load rewrote is kept whole as the backup first; a file it read cleanly leaves none.
void checkBackup(const QString& path, const QByteArray& file, bool rewritten, QStringList& failed)
{
    const QString backup = DamagedFileCopy::backupPath(path);
    if (rewritten && readAll(backup) != file)
        failed << QStringLiteral("the rewritten file was not kept whole as %1").arg(backup);
    if (!rewritten && QFile::exists(backup))
        failed << QStringLiteral("a file read cleanly left a backup");
    QFile::remove(backup);
}

// The options that loading no file at all gives.
const QStringList& defaultState(const QString& directory)
{
    static const QStringList state = [&] {
        const QString path = QDir(directory).filePath(QStringLiteral("no-such-file.ini"));
        QFile::remove(path);
        const QStringList loaded = Loaded(path).state();
        QFile::remove(path);
        return loaded;
    }();
    return state;
}

} // namespace

QStringList SettingsFileCheck::violations(const QByteArray& file, const QString& directory)
{
    QStringList failed;
    const QStringList defaults = defaultState(directory);
    const QString path = QDir(directory).filePath(QStringLiteral("Twinflip.ini"));
    QFile::remove(DamagedFileCopy::backupPath(path));
    if (!writeAll(path, file))
        return { QStringLiteral("cannot put the input in place at %1").arg(path) };

    // 1. The load at start-up.
    QStringList loadedState;
    QByteArray loadedFile;
    {
        Loaded first(path);
        loadedState = first.state();
        loadedFile = readAll(path);
        // What a rewrite holds is checked by the loads after it, which find lines 1 to 19 unchanged.
        const bool rewritten = loadedFile != file;
        if (rewritten)
            checkFullWrite(loadedFile, loadedState, QStringLiteral("the rewrite after the load"), failed);
        checkBackup(path, file, rewritten, failed);
        if (firstLines(file, LineCount).size() < LineCount) {
            if (!rewritten)
                failed << QStringLiteral("a file of fewer than 23 lines was not rewritten");
            if (loadedState != defaults)
                failed << QStringLiteral("a file of fewer than 23 lines changed options: %1")
                              .arg(stateDifference(defaults, loadedState));
        }

        // 2. An exit with "Save Options on Exit" unticked.
        first.writePlacementOnly();
    }
    const QByteArray positionFile = readAll(path);
    if (const auto lines = writtenLines(positionFile)) {
        const QList<QByteArray> kept = firstLines(loadedFile, FirstPlacementLine - 1);
        if (lines->mid(0, FirstPlacementLine - 1) != kept)
            failed << QStringLiteral("the placement-only write changed lines 1 to 19");
        for (int line = FirstPlacementLine; line <= LineCount; ++line) {
            if (!isPlacementLine(line, lines->at(line - 1)))
                failed << QStringLiteral("the placement-only write wrote line %1 as %2")
                              .arg(line)
                              .arg(excerpt(lines->at(line - 1)));
            else if (QString::fromUtf8(lines->at(line - 1)) != loadedState[line - 1])
                failed << QStringLiteral("the placement-only write wrote a placement that was not loaded: %1")
                              .arg(excerpt(lines->at(line - 1)));
        }
    } else {
        failed << QStringLiteral("the placement-only write left a file that is not 23 CR LF lines: %1")
                      .arg(excerpt(positionFile));
    }

    // 3. The next start-up, then 4. an exit with "Save Options on Exit" ticked.
    QStringList writtenState;
    {
        Loaded second(path);
        writtenState = second.state();
        if (readAll(path) != positionFile)
            failed << QStringLiteral("the file the placement-only write left was rewritten by the next load");
        if (writtenState != loadedState)
            failed << QStringLiteral("the file the placement-only write left loads other options: %1")
                          .arg(stateDifference(loadedState, writtenState));
        second.writeEverything();
    }
    const QByteArray everythingFile = readAll(path);
    checkFullWrite(everythingFile, writtenState, QStringLiteral("the full write"), failed);

    // 5. The start-up after that, and the same exit once more.
    {
        Loaded third(path);
        if (readAll(path) != everythingFile)
            failed << QStringLiteral("the file the full write left was rewritten by the next load");
        if (third.state() != writtenState)
            failed << QStringLiteral("the file the full write left loads other options: %1")
                          .arg(stateDifference(writtenState, third.state()));
        third.writeEverything();
    }
    if (readAll(path) != everythingFile)
        failed << QStringLiteral("a second full write of the same options wrote other bytes");
    return failed;
}

// Reached through a link, the same bytes load the same options, and every write goes to the
// linked file: the link itself is never replaced.
QStringList SettingsFileCheck::linkViolations(const QByteArray& file, const QString& directory)
{
    const QString target = QDir(directory).filePath(QStringLiteral("linked.ini"));
    const QString path = QDir(directory).filePath(QStringLiteral("Twinflip.ini"));
    QFile::remove(path);
    QFile::remove(DamagedFileCopy::backupPath(path));
    if (!writeAll(target, file) || !QFile::link(target, path))
        return { QStringLiteral("cannot put the input behind a link at %1").arg(path) };
    QStringList failed;
    QStringList loadedState;
    {
        Loaded linked(path);
        loadedState = linked.state();
        linked.writePlacementOnly();
        linked.writeEverything();
    }
    if (QFileInfo(path).symLinkTarget() != target)
        failed << QStringLiteral("a write replaced the link to the settings file");
    const QByteArray written = readAll(target);
    QFile::remove(path);
    QFile::remove(target);
    if (!writeAll(path, file))
        return { QStringLiteral("cannot put the input in place at %1").arg(path) };
    if (Loaded(path).state() != loadedState)
        failed << QStringLiteral("the file loads other options through a link");
    checkFullWrite(written, loadedState, QStringLiteral("the full write through a link"), failed);
    QFile::remove(path);
    QFile::remove(DamagedFileCopy::backupPath(path));
    return failed;
}

// Followed by more bytes than are ever read, the file loads as before when its 23 lines end within
// what is read; otherwise it is damaged: defaults, a rewrite, and the whole of it kept as the backup.
QStringList SettingsFileCheck::oversizeViolations(const QByteArray& file, const QString& directory)
{
    const QString path = QDir(directory).filePath(QStringLiteral("Twinflip.ini"));
    const QString backup = DamagedFileCopy::backupPath(path);
    const QByteArray oversized
        = file + QByteArray(std::max<qsizetype>(0, SettingsFileKind::MaxBytes + 1 - file.size()), 'x');
    const bool whole = SettingsText::endsWithinData(oversized.left(SettingsFileKind::MaxBytes), LineCount);
    if (!writeAll(path, file))
        return { QStringLiteral("cannot put the input in place at %1").arg(path) };
    const QStringList plainState = Loaded(path).state();
    QFile::remove(backup);
    if (!writeAll(path, oversized))
        return { QStringLiteral("cannot put the oversized input in place at %1").arg(path) };
    const QStringList state = Loaded(path).state();
    const bool rewritten = readAll(path) != oversized;
    QStringList failed;
    if (whole && state != plainState)
        failed << QStringLiteral("the bytes beyond the 23 lines changed the options: %1")
                      .arg(stateDifference(plainState, state));
    if (!whole && (!rewritten || state != defaultState(directory)))
        failed << QStringLiteral(
            "a file whose 23 lines do not end within the limit was not treated as damaged");
    if (rewritten && readAll(backup) != oversized)
        failed << QStringLiteral("the oversized damaged file was not kept whole");
    QFile::remove(path);
    QFile::remove(backup);
    return failed;
}
