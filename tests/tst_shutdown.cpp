// Every way out of the real program writes the settings file and ends with status 0: Exit (F3),
// closing the window, destroying it, and SIGTERM. The programs run from a temporary directory,
// where their settings file lives.

#include "support/SignalCatching.h"
#include "support/X11Windows.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

QStringList remembered(
    const QString& save, const QString& firstLine = "[Twinflip]", const QString& kind1 = "Person")
{
    return { firstLine, " ", "Player 1 = " + kind1, "Player 1 Person Name = Ann",
        "Player 1 Computer Skill = 7", " ", "Player 2 = Person", "Player 2 Person Name = Bob",
        "Player 2 Computer Skill = 3", " ", "Match Flip Time = 1", "No Match Flip Time = 2",
        "Time Between Computer Selections = 4", "Time Between Computer Matches = 9", " ", "Card Back = Rose",
        " ", "Save Options on Exit = " + save, " ", "Height = 6000", "Width  = 9000", "Top    = 300",
        "Left   = 450" };
}

QByteArray bytesOf(const QStringList& lines)
{
    return (lines.join("\r\n") + "\r\n").toUtf8();
}

QStringList linesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split("\r\n");
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// A directory holding a copy of the program and, when given, a settings file.
struct ProgramDir {
    QTemporaryDir dir;
    QString program;

    ProgramDir(const QString& executable, const QStringList& settings)
    {
        program = dir.filePath(QFileInfo(executable).fileName());
        QFile::copy(executable, program);
        if (!settings.isEmpty()) {
            QFile file(settingsPath());
            file.open(QIODevice::WriteOnly);
            file.write(bytesOf(settings));
        }
    }
    QString settingsPath() const { return dir.filePath("Twinflip.ini"); }
};

void runToTheEnd(QProcess& process)
{
    QVERIFY2(process.waitForFinished(20000), "the program did not end");
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
}

} // namespace

class TestShutdown : public QObject {
    Q_OBJECT
private slots:
    void everyWayOutWritesTheSettings_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("save");
        QTest::newRow("Exit, remembering") << "f3"
                                           << "Yes";
        QTest::newRow("Exit, placement only") << "f3"
                                              << "No";
        QTest::newRow("closing the window, remembering") << "close"
                                                         << "Yes";
        QTest::newRow("closing the window, placement only") << "close"
                                                            << "No";
        QTest::newRow("destroying the window") << "destroy"
                                               << "Yes";
    }
    void everyWayOutWritesTheSettings()
    {
        QFETCH(QString, script);
        QFETCH(QString, save);
        // An odd first line survives a placement-only write and is put right by a full one.
        ProgramDir program(SCRIPTED_TWINFLIP, remembered(save, "[Kept as it was]"));
        QProcess process;
        process.start(program.program, { script });
        runToTheEnd(process);
        const QStringList lines = linesOf(program.settingsPath());
        QCOMPARE(lines.size(), 23);
        QCOMPARE(lines.mid(1, 18), remembered(save).mid(1, 18));
        QCOMPARE(lines[0], save == "Yes" ? "[Twinflip]" : "[Kept as it was]");
        QVERIFY(lines[19].startsWith("Height = "));
    }

    void sigtermEndsThroughTheShutdown()
    {
        ProgramDir program(TWINFLIP_EXECUTABLE, remembered("Yes", "[Kept as it was]"));
        QProcess process;
        process.start(program.program, {});
        QVERIFY(process.waitForStarted());
        QVERIFY(waitUntilCatching(process.processId(), SIGTERM));
        ::kill(pid_t(process.processId()), SIGTERM);
        runToTheEnd(process);
        const QStringList lines = linesOf(program.settingsPath());
        QCOMPARE(lines.mid(0, 19), remembered("Yes").mid(0, 19));
    }

    // Under the settings file's name, a pipe would block the start and a device would never end;
    // anything but a regular file is reported once, left as it is, and the game plays on.
    void oddFileKindsAreLeftAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a pipe") << "fifo";
        QTest::newRow("a link to an endless device") << "/dev/zero";
        QTest::newRow("a link to a random device") << "/dev/urandom";
        QTest::newRow("a folder") << "folder";
    }
    void oddFileKindsAreLeftAlone()
    {
        QFETCH(QString, kind);
        ProgramDir program(TWINFLIP_EXECUTABLE, {});
        const QByteArray path = QFile::encodeName(program.settingsPath());
        if (kind == "fifo")
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        else if (kind == "folder")
            QVERIFY(QDir().mkdir(program.settingsPath()));
        else
            QVERIFY(QFile::link(kind, program.settingsPath()));
        QProcess process;
        process.start(program.program, {});
        QVERIFY(process.waitForStarted());
        // The complaint comes from the start-up's read: the game has got that far before it ends.
        QByteArray errors;
        QVERIFY(QTest::qWaitFor([&] {
            errors += process.readAllStandardError();
            return errors.contains(QFile::encodeName(program.settingsPath()));
        }, 30000));
        QVERIFY(waitUntilCatching(process.processId(), SIGTERM));
        ::kill(pid_t(process.processId()), SIGTERM);
        runToTheEnd(process);
        errors += process.readAllStandardError();
        const QStringList complaints
            = QString::fromLocal8Bit(errors).split('\n', Qt::SkipEmptyParts).filter(program.settingsPath());
        QCOMPARE(complaints.size(), 1);
        const QFileInfo after(program.settingsPath());
        QVERIFY(!after.isFile() || after.isSymLink());
        QCOMPARE(after.isSymLink(), kind.startsWith('/'));
    }

    // A SIGTERM that comes before the handler is in place (here it is already pending when the
    // program starts) waits for it and ends the game through the shutdown, never unsaved.
    void earlySignalEndsThroughTheShutdown()
    {
        ProgramDir program(TWINFLIP_EXECUTABLE, remembered("Yes", "[Kept as it was]"));
        QProcess process;
        process.setChildProcessModifier([] {
            sigset_t term;
            sigemptyset(&term);
            sigaddset(&term, SIGTERM);
            sigprocmask(SIG_BLOCK, &term, nullptr);
            raise(SIGTERM);
        });
        process.start(program.program, {});
        runToTheEnd(process);
        QCOMPARE(linesOf(program.settingsPath()).mid(0, 19), remembered("Yes").mid(0, 19));
    }

    // Beyond the file-size limit a save fails like any other failed write: the old file stays,
    // one line on standard error says so, and the program still ends with status 0.
    void fileSizeLimitKeepsTheOldFile()
    {
        const QStringList stored = remembered("Yes", "[Kept as it was]");
        ProgramDir program(TWINFLIP_EXECUTABLE, stored);
        QProcess process;
        process.setChildProcessModifier([] {
            const rlimit none { 0, 0 };
            setrlimit(RLIMIT_FSIZE, &none);
        });
        process.start(program.program, {});
        QVERIFY(process.waitForStarted());
        QVERIFY(waitUntilCatching(process.processId(), SIGTERM));
        ::kill(pid_t(process.processId()), SIGTERM);
        runToTheEnd(process);
        QCOMPARE(linesOf(program.settingsPath()), stored);
        const QStringList complaints = QString::fromLocal8Bit(process.readAllStandardError())
                                           .split('\n', Qt::SkipEmptyParts)
                                           .filter(program.settingsPath());
        QCOMPARE(complaints.size(), 1);
    }

    // Losing the display (the X server dies under the game) leads through the same save as Exit.
    void losingTheDisplaySaves()
    {
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        if (xvfb.isEmpty())
            QSKIP("Xvfb is not installed");
        QProcess server;
        server.start(xvfb, { "-displayfd", "1", "-screen", "0", "800x600x24", "-nolisten", "tcp" });
        QVERIFY(server.waitForReadyRead(10000));
        const QString display = ":" + QString::fromLatin1(server.readLine()).trimmed();
        ProgramDir program(TWINFLIP_EXECUTABLE, remembered("Yes", "[Kept as it was]"));
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", display);
        environment.insert("QT_QPA_PLATFORM", "xcb");
        process.setProcessEnvironment(environment);
        process.start(program.program, {});
        QVERIFY(process.waitForStarted());
        // The display is lost only once the game has opened it and shows its window.
        X11Windows windows(display);
        QVERIFY(QTest::qWaitFor([&] { return windows.showsAWindowOf(process.processId()); }, 30000));
        server.kill();
        server.waitForFinished();
        runToTheEnd(process);
        QCOMPARE(linesOf(program.settingsPath()).mid(0, 19), remembered("Yes").mid(0, 19));
    }

    void pendingDealNeverLeavesZeros()
    {
        ProgramDir program(SCRIPTED_TWINFLIP, remembered("Yes", "[Twinflip]", "Computer"));
        QProcess process;
        process.start(program.program, { "deal-deferred-then-f3" });
        runToTheEnd(process);
        const QStringList delays = remembered("Yes").mid(10, 4);
        QString captions;
        for (const QString& line : delays)
            captions += ' ' + line.section(" = ", 1);
        QCOMPARE(process.readAllStandardOutput().trimmed(), "pending 1, delays" + captions);
        const QStringList lines = linesOf(program.settingsPath());
        QCOMPARE(lines.mid(10, 4), remembered("Yes").mid(10, 4));
    }

    // F2 while the computer is between its two cards defers the deal and leaves the delays as they
    // are; whether the program ends before that deal or after it, the file keeps the delays exactly
    // as the player set them.
    void dealDuringAComputersMoveKeepsTheDelaysAsSet_data()
    {
        QTest::addColumn<QStringList>("delays");
        QTest::addColumn<bool>("exitAfterTheDeal");
        const QStringList fractions { "2.5", "1.5", "2.5", "0.5" };
        QTest::newRow("fractions, exit before the deal") << fractions << false;
        QTest::newRow("fractions, exit after the deal") << fractions << true;
        QTest::newRow("a day") << QStringList { "86400", "86400", "86400", "86400" } << false;
        QTest::newRow("the largest double") << QStringList { "1e308", "1e308", "1e308", "1e308" } << false;
    }
    void dealDuringAComputersMoveKeepsTheDelaysAsSet()
    {
        QFETCH(QStringList, delays);
        QFETCH(bool, exitAfterTheDeal);
        QStringList settings = remembered("Yes", "[Twinflip]", "Computer");
        const QStringList keys { "Match Flip Time = ", "No Match Flip Time = ",
            "Time Between Computer Selections = ", "Time Between Computer Matches = " };
        for (int k = 0; k < 4; ++k)
            settings[10 + k] = keys[k] + delays[k];
        ProgramDir program(SCRIPTED_TWINFLIP, settings);
        QProcess process;
        process.start(program.program,
            { exitAfterTheDeal ? "deal-in-computer-move-dealt-then-f3" : "deal-in-computer-move-then-f3" });
        runToTheEnd(process);
        const QString pending = "pending 1, delays " + delays.join(' ');
        const QString asSet = "pending 0, delays " + delays.join(' ');
        const QString reports = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
        QCOMPARE(reports.split('\n'), QStringList({ pending, exitAfterTheDeal ? asSet : pending }));
        QCOMPARE(linesOf(program.settingsPath()).mid(0, 19), settings.mid(0, 19));
    }

    // Start, change nothing, leave; again and again: the window keeps its size and place.
    void windowComesBackWhereItWas()
    {
        ProgramDir program(SCRIPTED_TWINFLIP, {});
        QStringList placements;
        for (int run = 0; run < 3; ++run) {
            QProcess process;
            process.start(program.program, { "f3" });
            runToTheEnd(process);
            placements << linesOf(program.settingsPath()).mid(19).join(" | ");
        }
        QCOMPARE(placements[1], placements[0]);
        QCOMPARE(placements[2], placements[0]);
    }

    void firstRunCreatesTheFileAndExitKeepsIt()
    {
        ProgramDir program(SCRIPTED_TWINFLIP, {});
        QProcess process;
        process.start(program.program, { "f3" });
        runToTheEnd(process);
        const QStringList lines = linesOf(program.settingsPath());
        QCOMPARE(lines.size(), 23);
        QCOMPARE(lines[3], "Player 1 Person Name = Player One");
        QCOMPARE(lines[15], "Card Back = Island");
        QCOMPARE(lines[17], "Save Options on Exit = No");
    }
};

QTEST_MAIN(TestShutdown)
#include "tst_shutdown.moc"
