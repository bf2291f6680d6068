// The settings file: what "Read" takes from it at start-up, when it is rewritten, and what the two
// writes leave in it.

#include "support/LoadedSettings.h"

#include "settings/DamagedFileCopy.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsText.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Lines = QStringList;

// The 23 lines of a file holding the given values, placement included.
Lines fileLines(const QString& kind1, const QString& name1, const QString& skill1, const QString& kind2,
    const QString& name2, const QString& skill2, const QStringList& delays, const QString& back,
    const QString& save, const QStringList& placement = { "6915", "9435", "1005", "105" })
{
    const QStringList values
        = { "", "", kind1, name1, skill1, "", kind2, name2, skill2, "", delays[0], delays[1], delays[2],
              delays[3], "", back, "", save, "", placement[0], placement[1], placement[2], placement[3] };
    Lines lines;
    for (int i = 0; i < 23; ++i)
        lines.append(SettingsLines[i].keyText() + values[i]);
    return lines;
}

Lines defaults()
{
    return fileLines(
        "Person", "Player One", "5", "Person", "Player Two", "5", { "2", "3", "3", "15" }, "Island", "No");
}

Lines custom()
{
    return fileLines("Computer", "Ann", "8", "Person", "Bob", "2", { "1", "4", "0", "60" }, "Castle", "Yes",
        { "7200", "12000", "300", "-45" });
}

QByteArray joined(const Lines& lines, const QByteArray& end = "\r\n")
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + end;
    return bytes;
}

Lines with(Lines lines, int line, const QString& text)
{
    lines[line - 1] = text;
    return lines;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A small file last changed `age` ago.
void writeAged(const QString& path, std::chrono::seconds age)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write("x") == 1 && file.flush());
    QVERIFY(file.setFileTime(
        QDateTime::currentDateTime().addSecs(-age.count()), QFileDevice::FileModificationTime));
}

dev_t deviceOf(const QString& path)
{
    struct stat status { };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_dev : 0;
}

// The options loaded from the settings file at `path`, as at start-up.
struct LoadedOptions : LoadedSettings {
    using LoadedSettings::LoadedSettings;
    Lines state() { return lines(); }
};

} // namespace

class TestSettingsFile : public QObject {
    Q_OBJECT
private slots:
    void readAtStartUp_data()
    {
        QTest::addColumn<QByteArray>("file"); // empty: no file at all
        QTest::addColumn<Lines>("state"); // the options and placement after the load
        QTest::addColumn<bool>("rewritten"); // the file then holds `state`; else it is unchanged

        const Lines odd = with(with(custom(), 4, "Player 1 Person Name = O'Neil, \"Big\" Jim"), 8,
            "Player 2 Person Name = Zoë Łukasz 李");
        // clang-format off
        QTest::newRow("no file") << QByteArray() << defaults() << true;
        QTest::newRow("all values") << joined(custom()) << custom() << false;
        QTest::newRow("22 lines") << joined(custom().mid(0, 22)) << defaults() << true;
        QTest::newRow("more than 23 lines") << joined(custom() + Lines { "extra", "more" }) << custom() << false;
        QTest::newRow("commas, quotes, other scripts") << joined(odd) << odd << false;
        QTest::newRow("blanks around a name")
            << joined(with(custom(), 8, "Player 2 Person Name =    Bob   ")) << custom() << false;
        QTest::newRow("lower-case person and yes")
            << joined(with(with(defaults(), 7, "Player 2 = person"), 18, "Save Options on Exit = yes"))
            << with(defaults(), 7, "Player 2 = Computer") << false;
        QTest::newRow("key text is not compared")
            << joined(with(defaults(), 3, "XXXXXXXXXXXComputer")) << with(defaults(), 3, "Player 1 = Computer") << false;
        QTest::newRow("line shorter than its key")
            << joined(with(custom(), 3, "Player 1 =")) << defaults() << true;
        QTest::newRow("letters for a skill")
            << joined(with(custom(), 9, "Player 2 Computer Skill = high"))
            << fileLines("Computer", "Ann", "8", "Person", "Bob", "5", { "2", "3", "3", "15" }, "Island", "No") << true;
        QTest::newRow("halves to even")
            << joined(with(with(custom(), 5, "Player 1 Computer Skill = 7.5"), 9, "Player 2 Computer Skill = 6.5"))
            << with(with(custom(), 5, "Player 1 Computer Skill = 8"), 9, "Player 2 Computer Skill = 6") << false;
        QTest::newRow("skill beyond the slider")
            << joined(with(custom(), 5, "Player 1 Computer Skill = 15")) << with(custom(), 5, "Player 1 Computer Skill = 10") << false;
        QTest::newRow("letters for a delay are kept")
            << joined(with(custom(), 11, "Match Flip Time = soon")) << with(custom(), 11, "Match Flip Time = soon") << false;
        QTest::newRow("letters for a placement")
            << joined(with(custom(), 22, "Top    = high"))
            << with(with(custom(), 22, "Top    = 1005"), 23, "Left   = 105") << true;
        QTest::newRow("fractional placement")
            << joined(with(custom(), 20, "Height = 7.5")) << with(custom(), 20, "Height = 7.5") << false;
        QTest::newRow("LF line ends") << joined(custom(), "\n") << custom() << false;
        QTest::newRow("CR line ends") << joined(custom(), "\r") << custom() << false;
        QTest::newRow("last line without an end") << joined(custom()).chopped(2) << custom() << false;
        QTest::newRow("empty file") << QByteArray("\r\n") << defaults() << true;
        QTest::newRow("a stray byte elsewhere leaves UTF-8 names alone")
            << joined(with(odd, 20, "Height = 7200")).replace("Height", "H\x8Fight") << odd << false;
        QTest::newRow("windows-1252 and UTF-8 lines side by side")
            << joined(with(custom(), 8, "Player 2 Person Name = Zoë")).replace("= Ann", "= Jos\xe9")
            << with(with(custom(), 4, "Player 1 Person Name = José"), 8, "Player 2 Person Name = Zoë") << false;
        QTest::newRow("a wide character counts as one")
            << joined(with(custom(), 4, "Player 1 Person Name =\U0001F600Ann")) << custom() << false;
        QTest::newRow("23 good lines, then more junk than is ever read")
            << joined(custom()) + QByteArray(3 * 1024 * 1024, 'j') << custom() << false;
        QTest::newRow("a first line longer than is ever read")
            << QByteArray(3 * 1024 * 1024, 'j') + "\r\n" + joined(custom()) << defaults() << true;
        QTest::newRow("a name longer than a line edit's usual limit")
            << joined(with(custom(), 4, "Player 1 Person Name = " + QString(40000, 'n') + "\U0001F600"))
            << with(custom(), 4, "Player 1 Person Name = " + QString(40000, 'n') + "\U0001F600") << false;
        // clang-format on
    }
    void readAtStartUp()
    {
        QFETCH(QByteArray, file);
        QFETCH(Lines, state);
        QFETCH(bool, rewritten);
        QTemporaryDir dir;
        const QString path = dir.filePath("Twinflip.ini");
        if (!file.isEmpty())
            writeAll(path, file);
        LoadedOptions loaded(path);
        QCOMPARE(loaded.state(), state);
        QCOMPARE(readAll(path), rewritten ? joined(state) : file);
        // A file that was there and is rewritten is first kept whole; a clean read keeps nothing.
        const bool damaged = rewritten && !file.isEmpty();
        QCOMPARE(QFile::exists(path + ".bak"), damaged);
        if (damaged)
            QVERIFY(readAll(path + ".bak") == file);
    }

    // The backup is one generation: the next damaged file replaces it, and no temporary file of
    // either save is left behind.
    void backupKeepsTheLatestDamagedFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Twinflip.ini");
        const QByteArray first = joined(with(custom(), 5, "Player 1 Computer Skill = eight"));
        const QByteArray second = joined(custom().mid(0, 20));
        writeAll(path, first);
        LoadedOptions { path };
        writeAll(path, second);
        LoadedOptions { path };
        QCOMPARE(readAll(path + ".bak"), second);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
            (QStringList { "Twinflip.ini", "Twinflip.ini.bak" }));
    }

    // Temporary files that a killed save left behind go at the next start once they are a minute
    // old; a younger one may be another copy's save in progress. Only the game's own names go:
    // every file a player may have named, those like an older version's temporary names among
    // them, stays.
    void staleTemporaryFilesAreRemovedAtStartUp()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Twinflip.ini");
        writeAll(path, joined(custom()));
        const QStringList stale
            = { ".Twinflip.ini.twinflip-save-aB3xYz", ".Twinflip.ini.bak.twinflip-save-Q1w2E3" };
        const QStringList young = { ".Twinflip.ini.twinflip-save-Live01" };
        const QStringList players = { "Twinflip.ini.bak", "Twinflip.ini.notes", "Twinflip.ini.backup",
            "Twinflip.ini.bak.backup", "Twinflip.ini.old001", "Twinflip.ini.orig12", "Twinflip.ini.2024ab",
            "Twinflip.ini.aB3xYz", "Twinflip.ini.bak.Q1w2E3", ".Twinflip.ini.twinflip-save-aB3xYz7",
            ".Twinflip.ini.twinflip-save-aB3-Yz", ".Other.ini.twinflip-save-aB3xYz" };
        // Well apart, and each well away from the minute, so no moment of the run decides.
        for (const QString& name : stale + players)
            writeAged(dir.filePath(name), std::chrono::minutes(5));
        for (const QString& name : young)
            writeAged(dir.filePath(name), std::chrono::seconds(20));
        LoadedOptions loaded(path);
        QStringList expected = players + young + QStringList { "Twinflip.ini" };
        expected.sort();
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    }

    // A damaged file is kept as a new "Twinflip.ini.bak": a link planted under that name is
    // replaced, and the file it leads to keeps its bytes. Both ways of keeping the file are
    // checked: a second name for it, and, where it lies on another file system behind a link so
    // that no second name can be made, a copy of its bytes (also called directly, should the
    // machine have no second file system).
    void backupReplacesAPlantedLink_data()
    {
        QTest::addColumn<bool>("behindALink"); // Twinflip.ini is a link to a file on another file system
        QTest::addColumn<bool>("copyCalledDirectly");
        QTest::newRow("a second name") << false << false;
        QTest::newRow("a copy, across file systems") << true << false;
        QTest::newRow("a copy, called directly") << false << true;
    }
    void backupReplacesAPlantedLink()
    {
        QFETCH(bool, behindALink);
        QFETCH(bool, copyCalledDirectly);
        QTemporaryDir dir, other(QStringLiteral("/dev/shm/twinflip-test-XXXXXX"));
        const QString path = dir.filePath("Twinflip.ini"), victim = dir.filePath("victim");
        const QString file = behindALink ? other.filePath("settings.ini") : path;
        if (behindALink && (!other.isValid() || deviceOf(other.path()) == deviceOf(dir.path())))
            QSKIP("no second file system at /dev/shm");
        const QByteArray damaged = joined(custom().mid(0, 22));
        writeAll(file, damaged);
        if (behindALink)
            QVERIFY(QFile::link(file, path));
        writeAll(victim, "the victim's own bytes");
        QVERIFY(QFile::link(victim, path + ".bak"));
        if (copyCalledDirectly)
            QVERIFY(DamagedFileCopy::copyBytes(path, path + ".bak"));
        else
            LoadedOptions { path };
        QCOMPARE(readAll(victim), QByteArray("the victim's own bytes"));
        QVERIFY(!QFileInfo(path + ".bak").isSymLink());
        QCOMPARE(readAll(path + ".bak"), damaged);
        QCOMPARE(QFileInfo(path).isSymLink(), behindALink);
        QCOMPARE(readAll(file), copyCalledDirectly ? damaged : joined(defaults()));
        QStringList expected { "Twinflip.ini", "Twinflip.ini.bak", "victim" };
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name), expected);
        if (behindALink)
            QCOMPARE(
                QDir(other.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "settings.ini" });
    }

    // A link at the settings file's path is the player's: the file it leads to, through a relative
    // link or a chain of them, is read and replaced, and the links stay as they are.
    void writeFollowsThePlayersLinks_data()
    {
        QTest::addColumn<QStringList>("links"); // each link, as written, to the next; the last to the file
        QTest::newRow("absolute") << QStringList { "{dir}/kept/settings.ini" };
        QTest::newRow("relative") << QStringList { "kept/settings.ini" };
        QTest::newRow("a relative link to a link") << QStringList { "kept/link.ini", "settings.ini" };
    }
    void writeFollowsThePlayersLinks()
    {
        QFETCH(QStringList, links);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("kept"));
        const QString path = dir.filePath("Twinflip.ini"), file = dir.filePath("kept/settings.ini");
        writeAll(file, joined(custom()));
        QString link = path;
        for (const QString& target : links) {
            QVERIFY(::symlink(QFile::encodeName(QString(target).replace("{dir}", dir.path())).constData(),
                        QFile::encodeName(link).constData())
                == 0);
            link = dir.filePath("kept/link.ini");
        }
        LoadedOptions loaded(path);
        QCOMPARE(loaded.state(), custom());
        loaded.placement.width = 15000;
        loaded.writePlacementOnly();
        QCOMPARE(readAll(file), joined(with(custom(), 21, "Width  = 15000")));
        QCOMPARE(QFile::symLinkTarget(path), links.size() == 1 ? file : dir.filePath("kept/link.ini"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "Twinflip.ini" });
    }

    // The new file takes the place of the old one with the old one's permissions.
    void writeKeepsThePermissions()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Twinflip.ini");
        writeAll(path, joined(custom()));
        QVERIFY(QFile::setPermissions(
            path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
        LoadedOptions loaded(path);
        loaded.placement.width = 15000;
        loaded.writeEverything();
        QCOMPARE(readAll(path), joined(with(custom(), 21, "Width  = 15000")));
        struct stat status { };
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
        QCOMPARE(status.st_mode & 07777, 0640u);
    }

    void windows1252FileIsReadAndKeptByPositionOnly()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Twinflip.ini");
        QByteArray file = joined(custom());
        file.replace("= Ann", "= Jos\xe9 \x80");
        writeAll(path, file);
        LoadedOptions loaded(path);
        QCOMPARE(loaded.options.playerName(1), QString::fromUtf8("José €"));
        loaded.placement.height = 9000;
        loaded.writePlacementOnly();
        const QByteArray after = readAll(path);
        QCOMPARE(after.left(after.indexOf("Height")), file.left(file.indexOf("Height")));
        QVERIFY(after.endsWith("Height = 9000\r\nWidth  = 12000\r\nTop    = 300\r\nLeft   = -45\r\n"));
    }

    void positionOnlyKeepsLines1To19ByteForByte()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Twinflip.ini");
        Lines stored = with(with(custom(), 1, "[Something else]"), 4, "anything at all, even short");
        stored = with(stored, 13, "");
        writeAll(path, joined(stored, "\n"));
        LoadedOptions loaded(path); // fails at line 4 and rewrites; put the odd file back
        writeAll(path, joined(stored, "\n"));
        loaded.placement.top = 2.5f;
        loaded.writePlacementOnly();
        const Lines expected
            = with(with(with(with(stored, 20, "Height = 6915"), 21, "Width  = 9435"), 22, "Top    = 2.5"), 23,
                "Left   = 105");
        QCOMPARE(readAll(path), joined(expected));
    }

    void positionOnlyWithoutAFileWritesEverything()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Twinflip.ini");
        LoadedOptions loaded(path);
        QFile::remove(path);
        loaded.options.setPlayerName(1, "Zed");
        loaded.writePlacementOnly();
        QCOMPARE(readAll(path), joined(with(defaults(), 4, "Player 1 Person Name = Zed")));
    }

    void writeEverythingWritesTheCurrentState()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Twinflip.ini");
        writeAll(path, joined(custom()));
        LoadedOptions loaded(path);
        loaded.options.setPerson(1, true);
        loaded.options.setRemembersOnExit(false);
        loaded.placement.width = 15000;
        loaded.writeEverything();
        const Lines expected
            = with(with(with(custom(), 3, "Player 1 = Person"), 18, "Save Options on Exit = No"), 21,
                "Width  = 15000");
        QCOMPARE(readAll(path), joined(expected));
    }

    void refusedPlacementStopsTheRead()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Twinflip.ini");
        writeAll(path, joined(custom()));
        FakePlacement placement;
        placement.refusing = true;
        GameOptions options;
        loadSettings(options, placement, path);
        QCOMPARE(options.remembersOnExit(), true);
        QCOMPARE(readAll(path), joined(with(custom(), 20, "Height = 6915").mid(0, 20) + defaults().mid(20)));
    }

    // A write that fails part-way (the file size limit stands in for a full disk) leaves the old
    // file whole, and the failed recovery is reported once on standard error.
    void failedWriteKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Twinflip.ini");
        writeAll(path, joined(custom()));
        LoadedOptions loaded(path);
        loaded.options.setPlayerName(1, QString(5000, 'x'));
        rlimit old {};
        getrlimit(RLIMIT_FSIZE, &old);
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        small.rlim_cur = 1024;
        setrlimit(RLIMIT_FSIZE, &small);
        loaded.writeEverything();
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, previousHandler);
        QCOMPARE(readAll(path), joined(custom()));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "Twinflip.ini" });
    }

    void plainDecimal_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 9315.0f << "9315";
        QTest::newRow("fraction") << 7.5f << "7.5";
        QTest::newRow("negative") << -120.0f << "-120";
        QTest::newRow("negative zero") << -0.0f << "0";
        QTest::newRow("large, no exponent") << 1.0e20f << "100000002004087734272";
        QTest::newRow("small, no exponent") << 0.0001f << "0.0001";
    }
    void plainDecimal()
    {
        QFETCH(float, value);
        QTEST(SettingsText::plainDecimal(value), "text");
    }
};

QTEST_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
