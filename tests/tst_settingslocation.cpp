// Where the real program keeps its settings file, run as an unprivileged player (as root, who may
// write anywhere, it is run through setpriv as uid 65534). Each case lays out a program folder, a
// configuration folder and a home folder under a temporary folder, starts the program offscreen,
// stops it with SIGTERM (which ends through the shutdown that writes the settings) and looks at
// the files.

#include "shared/NativePath.h"
#include "settings/SettingsLocation.h"
#include "support/LoadedSettings.h"
#include "support/SettingsFileBytes.h"
#include "support/SignalCatching.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <dirent.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QFileDevice::Permissions Everyone = QFileDevice::ReadOwner | QFileDevice::WriteOwner
    | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
    | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
const QFileDevice::Permissions ReadOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner
    | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
const QFileDevice::Permissions OwnerOnly
    = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

QByteArray settingsNamingAnn()
{
    return settingsFileBytes({ "", "", "Person", "Ann", "7", "", "Person", "Bob", "3", "", "1", "2", "4", "9",
        "", "Rose", "", "Yes", "", "6000", "9000", "300", "450" });
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()
        && file.setPermissions(permissions);
}

// A temporary folder everyone may enter, holding:
//   program/twinflip   a copy of the program
//   config/            the player's XDG_CONFIG_HOME, writable by the player
//   home/              the player's HOME, writable by the player
//   locked/            a folder the player may not write into
struct Layout {
    QTemporaryDir top;

    Layout()
    {
        for (const char* folder : { "program", "config", "home", "locked" })
            QDir(top.path()).mkdir(folder);
        for (const char* folder : { "config", "home" })
            QFile::setPermissions(path(folder), Everyone);
        QFile::setPermissions(path("locked"), ReadOnly);
        QFile::setPermissions(top.path(), ReadOnly);
        QFile::copy(TWINFLIP_EXECUTABLE, path("program/twinflip"));
        QFile::setPermissions(path("program"), ReadOnly);
    }
    // Lets the owner remove everything again.
    ~Layout()
    {
        for (const char* folder : { "", "program", "locked" })
            QFile::setPermissions(path(folder), OwnerOnly);
    }
    QString path(const QString& relative) const { return top.filePath(relative); }

    // A read-only settings file beside the program, as an administrator would leave it.
    bool putFileBesideProgram() const
    {
        const QFileDevice::Permissions folder = QFileInfo(path("program")).permissions();
        QFile::setPermissions(path("program"), folder | QFileDevice::WriteOwner);
        const bool written = writeFile(path("program/Twinflip.ini"), settingsNamingAnn(), ReadOnly);
        return QFile::setPermissions(path("program"), folder) && written;
    }
};

struct Outcome {
    int exitCode = -1;
    QString standardError;
};

// Starts the program as the player, lets it start up, and ends it with SIGTERM.
Outcome playOnce(const Layout& layout, const QString& configHome)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", layout.path("home"));
    environment.insert("XDG_CONFIG_HOME", configHome);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(layout.path("home"));
    const QString program = layout.path("program/twinflip");
    if (::getuid() == 0)
        process.start("setpriv", { "--reuid=65534", "--regid=65534", "--clear-groups", program });
    else
        process.start(program, {});
    Outcome outcome;
    // Once the program listens for SIGTERM it is past its start-up; it must then play on.
    if (!process.waitForStarted() || !waitUntilCatching(process.processId(), SIGTERM)
        || process.waitForFinished(300))
        return outcome;
    ::kill(pid_t(process.processId()), SIGTERM);
    if (process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit)
        outcome.exitCode = process.exitCode();
    outcome.standardError = QString::fromLocal8Bit(process.readAllStandardError());
    return outcome;
}

// Sets the file's modification time `seconds` back.
bool setAge(const QString& path, int seconds)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite)
        && file.setFileTime(
            QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime);
}

dev_t deviceOf(const QString& path)
{
    struct stat status { };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_dev : 0;
}

// The names in a folder, as the system holds them.
QList<QByteArray> namesIn(const QByteArray& folder)
{
    QList<QByteArray> names;
    DIR* listing = ::opendir(folder.constData());
    while (const dirent* entry = listing ? ::readdir(listing) : nullptr) {
        if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
            names.append(entry->d_name);
    }
    if (listing)
        ::closedir(listing);
    return names;
}

// Removes a folder with everything in it when it goes out of scope, by the system's names: Qt
// cannot name the files whose names are not UTF-8.
struct RemovedAtEnd {
    QByteArray folder;
    ~RemovedAtEnd()
    {
        ::nftw(
            folder.constData(),
            [](const char* path, const struct stat*, int, FTW*) { return ::remove(path); }, 16,
            FTW_DEPTH | FTW_PHYS);
    }
};

QStringList linesOf(const QByteArray& bytes)
{
    QStringList lines = QString::fromUtf8(bytes).split("\r\n");
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

class TestSettingsLocation : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (::getuid() != 0)
            return;
        // Everything below must be reachable by the player.
        QVERIFY2(QFileInfo(QDir::tempPath()).permissions() & QFileDevice::ExeOther,
            "the temporary folder must be open to other users");
    }

    void writableProgramFolderKeepsTheFileBesideIt()
    {
        Layout layout;
        QFile::setPermissions(layout.path("program"), Everyone);
        QCOMPARE(playOnce(layout, layout.path("config")).exitCode, 0);
        QCOMPARE(linesOf(contentsOf(layout.path("program/Twinflip.ini"))).size(), 23);
        QVERIFY(!QFileInfo::exists(layout.path("config/twinflip")));
    }

    void readOnlyProgramKeepsAFilePerPlayer_data()
    {
        // {top} stands for the temporary folder.
        QTest::addColumn<QString>("configHome");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("fileBesideProgram");
        QTest::newRow("XDG_CONFIG_HOME set") << "{top}/config"
                                             << "config/twinflip/Twinflip.ini" << false;
        QTest::newRow("XDG_CONFIG_HOME empty") << ""
                                               << "home/.config/twinflip/Twinflip.ini" << false;
        QTest::newRow("XDG_CONFIG_HOME relative") << "config"
                                                  << "home/.config/twinflip/Twinflip.ini" << false;
        QTest::newRow("folder writable, file beside it not") << "{top}/config"
                                                             << "config/twinflip/Twinflip.ini" << true;
    }
    void readOnlyProgramKeepsAFilePerPlayer()
    {
        QFETCH(QString, configHome);
        QFETCH(QString, expected);
        QFETCH(bool, fileBesideProgram);
        Layout layout;
        if (fileBesideProgram) {
            QFile::setPermissions(layout.path("program"), Everyone);
            QVERIFY(layout.putFileBesideProgram());
        }
        QCOMPARE(playOnce(layout, configHome.replace("{top}", layout.top.path())).exitCode, 0);
        QCOMPARE(linesOf(contentsOf(layout.path(expected))).size(), 23);
        if (fileBesideProgram)
            QCOMPARE(contentsOf(layout.path("program/Twinflip.ini")), settingsNamingAnn());
        else
            QVERIFY(!QFileInfo::exists(layout.path("program/Twinflip.ini")));
    }

    // An administrator's file beside the program gives the first values; the player's own file
    // takes them over and the administrator's stays as it was.
    void fileBesideReadOnlyProgramGivesStartingValues()
    {
        Layout layout;
        QVERIFY(layout.putFileBesideProgram());
        QCOMPARE(playOnce(layout, layout.path("config")).exitCode, 0);
        const QStringList own = linesOf(contentsOf(layout.path("config/twinflip/Twinflip.ini")));
        QCOMPARE(own.size(), 23);
        QCOMPARE(own.mid(0, 19), linesOf(settingsNamingAnn()).mid(0, 19));
        QCOMPARE(contentsOf(layout.path("program/Twinflip.ini")), settingsNamingAnn());
    }

    // The one report names the folder at fault and what is wrong with it.
    void unusableFolderIsReportedOnceAndTheGamePlaysOn_data()
    {
        // {top} stands for the temporary folder.
        QTest::addColumn<QString>("configHome");
        QTest::addColumn<QString>("reason"); // how the report goes on after the file's name
        QTest::newRow("folder may not be written") << "{top}/locked"
                                                   << "cannot create the folder {top}/locked/twinflip: ";
        QTest::newRow("a file instead of the folder") << "{top}/home/file"
                                                      << "{top}/home/file is not a folder";
        QTest::newRow("a file above the folder") << "{top}/home/file/deeper"
                                                 << "{top}/home/file is not a folder";
        QTest::newRow("a link to itself") << "{top}/home/loop"
                                          << "{top}/home/loop: too many levels of links";
        QTest::newRow("a link to itself above the folder") << "{top}/home/loop/deeper"
                                                           << "{top}/home/loop: too many levels of links";
    }
    void unusableFolderIsReportedOnceAndTheGamePlaysOn()
    {
        QFETCH(QString, configHome);
        QFETCH(QString, reason);
        Layout layout;
        QVERIFY(writeFile(layout.path("home/file"), "a file", Everyone));
        QVERIFY(QFile::link(layout.path("home/loop"), layout.path("home/loop")));
        configHome.replace("{top}", layout.top.path());
        const Outcome outcome = playOnce(layout, configHome);
        QCOMPARE(outcome.exitCode, 0);
        const QStringList reports = outcome.standardError.split('\n').filter("Twinflip: ");
        QCOMPARE(reports.size(), 1);
        const QString expected
            = QString("Twinflip: cannot write the settings file %1/twinflip/Twinflip.ini: %2")
                  .arg(configHome, reason.replace("{top}", layout.top.path()));
        QVERIFY2(reports[0].startsWith(expected), qPrintable(reports[0]));
    }

    // At start-up the game removes the temporary files a killed save of its own left behind, and
    // nothing else: files the player keeps beside the settings file, whatever their names and
    // however old, stay as they are.
    void playersFilesBesideTheSettingsSurvive()
    {
        Layout layout;
        QFile::setPermissions(layout.path("program"), Everyone);
        QVERIFY(writeFile(layout.path("program/Twinflip.ini"), settingsNamingAnn(), Everyone));
        const QStringList players = { "Twinflip.ini.backup", "Twinflip.ini.bak.backup", "Twinflip.ini.old001",
            "Twinflip.ini.orig12", "Twinflip.ini.2024ab", "Twinflip.ini.bak" };
        const QString abandoned = ".Twinflip.ini.twinflip-save-Xy12Zw";
        for (const QString& name : players + QStringList { abandoned }) {
            QVERIFY(writeFile(layout.path("program/" + name), "mine: " + name.toUtf8(), Everyone));
            QVERIFY(setAge(layout.path("program/" + name), 120));
        }
        QCOMPARE(playOnce(layout, layout.path("config")).exitCode, 0);
        for (const QString& name : players)
            QCOMPARE(contentsOf(layout.path("program/" + name)), "mine: " + name.toUtf8());
        QVERIFY2(
            !QFileInfo::exists(layout.path("program/" + abandoned)), "the abandoned save was not removed");
    }

    // A recovery keeps the damaged settings file as Twinflip.ini.bak. A link planted under that
    // name is replaced by the copy, never written through, whether the copy is a second name for
    // the file or, with the file on another file system behind a link, a copy of its bytes. The
    // link Twinflip.ini itself is the player's and is followed.
    void recoveryNeverWritesThroughAPlantedBackupLink_data()
    {
        QTest::addColumn<bool>("otherFileSystem");
        QTest::newRow("settings on the same file system") << false;
        QTest::newRow("settings on another file system") << true;
    }
    void recoveryNeverWritesThroughAPlantedBackupLink()
    {
        QFETCH(bool, otherFileSystem);
        Layout layout;
        QTemporaryDir shared(QStringLiteral("/dev/shm/twinflip-test-XXXXXX"));
        if (otherFileSystem && (!shared.isValid() || deviceOf(shared.path()) == deviceOf(layout.top.path())))
            QSKIP("no second file system at /dev/shm");
        QFile::setPermissions(shared.path(), Everyone);
        QFile::setPermissions(layout.path("program"), Everyone);
        const QString settings
            = otherFileSystem ? shared.filePath("settings.ini") : layout.path("home/settings.ini");
        const QString victim = layout.path("home/victim");
        const QByteArray damaged = settingsNamingAnn().left(settingsNamingAnn().lastIndexOf("Left"));
        QVERIFY(writeFile(settings, damaged, Everyone));
        QVERIFY(writeFile(victim, "the victim's own bytes", Everyone));
        QVERIFY(QFile::link(settings, layout.path("program/Twinflip.ini")));
        QVERIFY(QFile::link(victim, layout.path("program/Twinflip.ini.bak")));
        const Outcome outcome = playOnce(layout, layout.path("config"));
        QCOMPARE(outcome.exitCode, 0);
        QCOMPARE(contentsOf(victim), QByteArray("the victim's own bytes"));
        QVERIFY(!QFileInfo(layout.path("program/Twinflip.ini.bak")).isSymLink());
        QCOMPARE(contentsOf(layout.path("program/Twinflip.ini.bak")), damaged);
        QCOMPARE(QFileInfo(layout.path("program/Twinflip.ini")).symLinkTarget(), settings);
        QCOMPARE(linesOf(contentsOf(settings)).size(), 23);
    }

    // A folder's name is used byte for byte, also where its bytes are not UTF-8: the settings file
    // is made in the folder the variable names, not in one with U+FFFD in its name.
    void folderNamesKeepTheirBytes_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("folder"); // under the temporary folder
        QTest::newRow("XDG_CONFIG_HOME")
            << QByteArray("XDG_CONFIG_HOME") << QByteArray("caf\xe9 \xff/twinflip");
        QTest::newRow("HOME") << QByteArray("HOME") << QByteArray("caf\xe9 \xff/.config/twinflip");
    }
    void folderNamesKeepTheirBytes()
    {
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, folder);
        QTemporaryDir dir;
        const QByteArray top = QFile::encodeName(dir.path()) + '/';
        const RemovedAtEnd removed { top + "caf\xe9 \xff" };
        const QByteArray oldConfigHome = qgetenv("XDG_CONFIG_HOME"), oldHome = qgetenv("HOME");
        qunsetenv("XDG_CONFIG_HOME");
        qputenv(variable, top + "caf\xe9 \xff");
        const SettingsLocation location
            = SettingsLocation::choose(dir.filePath("no program here"), SettingsLocation::userConfigHome());
        LoadedSettings loaded(location.writePath());
        qputenv("XDG_CONFIG_HOME", oldConfigHome);
        qputenv("HOME", oldHome);
        QCOMPARE(namesIn(top + folder), QList<QByteArray> { "Twinflip.ini" });
        QCOMPARE(namesIn(top), QList<QByteArray> { "caf\xe9 \xff" });
    }

    void nativePathsKeepEveryByte_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("utf8");
        QTest::newRow("ASCII") << QByteArray("/home/ann/.config") << true;
        QTest::newRow("UTF-8 of two, three and four bytes")
            << QByteArray("/caf\xc3\xa9/\xe2\x82\xac/\xf0\x9f\x98\x80") << true;
        QTest::newRow("a pair whose low half could be a byte") << QByteArray("/\xf0\x90\x82\x80") << true;
        QTest::newRow("lone high bytes") << QByteArray("/caf\xe9/\xff\x80") << false;
        QTest::newRow("a cut sequence") << QByteArray("/\xe2\x82/x") << false;
        QTest::newRow("an overlong slash") << QByteArray("/\xc0\xaf") << false;
        QTest::newRow("an encoded surrogate") << QByteArray("/\xed\xb2\x80") << false;
        QTest::newRow("beyond U+10FFFF") << QByteArray("/\xf4\x90\x80\x80") << false;
    }
    void nativePathsKeepEveryByte()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, utf8);
        const QString path = NativePath::decode(bytes);
        QCOMPARE(NativePath::encode(path), bytes);
        QCOMPARE(path == QString::fromUtf8(bytes), utf8);
        QVERIFY(!path.contains(QChar::ReplacementCharacter));
    }

    // The choice itself, for the cases the runs above cannot reach as the player.
    void chosenPaths()
    {
        QTemporaryDir dir;
        const SettingsLocation location = SettingsLocation::choose(dir.path(), "/elsewhere");
        QCOMPARE(location.writePath(), dir.filePath("Twinflip.ini"));
        QCOMPARE(location.readPath(), dir.filePath("Twinflip.ini"));
        const SettingsLocation perPlayer(dir.filePath("own/Twinflip.ini"), dir.filePath("Twinflip.ini"));
        QCOMPARE(perPlayer.readPath(), dir.filePath("own/Twinflip.ini"));
        QVERIFY(writeFile(dir.filePath("Twinflip.ini"), "x", ReadOnly));
        QCOMPARE(perPlayer.readPath(), dir.filePath("Twinflip.ini"));
        QVERIFY(QDir(dir.path()).mkdir("own"));
        QVERIFY(writeFile(dir.filePath("own/Twinflip.ini"), "y", ReadOnly));
        QCOMPARE(perPlayer.readPath(), dir.filePath("own/Twinflip.ini"));
    }
};

QTEST_MAIN(TestSettingsLocation)
#include "tst_settingslocation.moc"
