// Where the real program keeps its settings file, run as an unprivileged player (as root, who may
// write anywhere, it is run through setpriv as uid 65534). Each case lays out a program folder, a
// configuration folder and a home folder under a temporary folder, starts the program offscreen,
// stops it with SIGTERM (which ends through the shutdown that writes the settings) and looks at
// the files.

#include "settings/SettingsLocation.h"
#include "support/SettingsFileBytes.h"
#include "support/SignalCatching.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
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
    return settingsFileBytes({ "", "", "Person", "Ann", "7", "", "Person", "Bob", "3", "", "1", "2", "4", "9", "",
        "Rose", "", "Yes", "", "6000", "9000", "300", "450" });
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

    void uncreatableFolderIsReportedOnceAndTheGamePlaysOn()
    {
        Layout layout;
        const Outcome outcome = playOnce(layout, layout.path("locked"));
        QCOMPARE(outcome.exitCode, 0);
        const QStringList reports = outcome.standardError.split('\n').filter("Twinflip: ");
        QCOMPARE(reports.size(), 1);
        const QString expected
            = QString("Twinflip: cannot write the settings file %1: cannot create the folder %2: ")
                  .arg(layout.path("locked/twinflip/Twinflip.ini"), layout.path("locked/twinflip"));
        QVERIFY2(reports[0].startsWith(expected), qPrintable(reports[0]));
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
