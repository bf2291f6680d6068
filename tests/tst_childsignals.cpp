// Programs that the game starts, itself or through the toolkit, begin with no signal blocked and
// with SIGXFSZ at its default action, whichever thread starts them: the real executable runs on a
// private X server and reaches for a session bus that Qt's D-Bus thread has to start a program for.
// A stand-in for that program records the signal state it was started with.

#include "support/SignalCatching.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

namespace {

// Writes the SigBlk and SigIgn lines of its own status, then ends as a failed start would.
const char StandIn[] = "#!/bin/sh\n"
                       "while read -r line; do\n"
                       "  case $line in SigBlk*|SigIgn*) echo \"$line\";; esac\n"
                       "done < /proc/$$/status > \"$TWINFLIP_CHILD_STATUS.part\"\n"
                       "mv \"$TWINFLIP_CHILD_STATUS.part\" \"$TWINFLIP_CHILD_STATUS\"\n"
                       "exit 1\n";

quint64 statusMask(const QByteArray& status, const QByteArray& name)
{
    for (const QByteArray& line : status.split('\n')) {
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().toULongLong(nullptr, 16);
    }
    return ~quint64(0);
}

constexpr quint64 bit(int signalNumber)
{
    return quint64(1) << (signalNumber - 1);
}

// A copy of the program, the stand-in under the name the bus library looks for on PATH, and a
// runtime folder without a bus in it.
struct Sandbox {
    QTemporaryDir dir;
    QString program = dir.filePath("twinflip");
    QString standIn = dir.filePath("bin/dbus-launch");
    QString record = dir.filePath("child-status");

    bool make()
    {
        QFile script(standIn);
        return QFile::copy(TWINFLIP_EXECUTABLE, program) && QDir(dir.path()).mkpath("bin")
            && QDir(dir.path()).mkpath("run")
            && QFile::setPermissions(
                dir.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)
            && script.open(QIODevice::WriteOnly) && script.write(StandIn) == qint64(sizeof StandIn - 1)
            && script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QProcessEnvironment environment(const QString& display, const QString& busAddress) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", display);
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("XDG_RUNTIME_DIR", dir.filePath("run"));
        environment.insert("PATH", dir.filePath("bin") + ':' + environment.value("PATH"));
        environment.insert("TWINFLIP_CHILD_STATUS", record);
        environment.remove("DBUS_SESSION_BUS_ADDRESS");
        if (!busAddress.isEmpty())
            environment.insert("DBUS_SESSION_BUS_ADDRESS", busAddress);
        return environment;
    }
};

} // namespace

class TestChildSignals : public QObject {
    Q_OBJECT
    QProcess server;
    QString display;

private slots:
    void initTestCase()
    {
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        if (xvfb.isEmpty())
            QSKIP("Xvfb is not installed");
        server.start(xvfb, { "-displayfd", "1", "-screen", "0", "800x600x24", "-nolisten", "tcp" });
        QVERIFY(server.waitForReadyRead(10000));
        display = ":" + QString::fromLatin1(server.readLine()).trimmed();
        // The game is started with nothing blocked and SIGXFSZ at its default: whatever its
        // children show beyond that comes from the game.
        sigset_t none;
        sigemptyset(&none);
        QCOMPARE(pthread_sigmask(SIG_SETMASK, &none, nullptr), 0);
        std::signal(SIGXFSZ, SIG_DFL);
    }
    void cleanupTestCase()
    {
        server.kill();
        server.waitForFinished();
    }

    void childrenStartWithTheDefaultSignals_data()
    {
        QTest::addColumn<QString>("busAddress");
        // With no session bus, the bus library starts dbus-launch, found on PATH where the program
        // is not installed under its fixed name.
        QTest::newRow("dbus-launch for a missing session bus") << QString();
        QTest::newRow("a bus reached through a program") << "unixexec:path=%1";
    }
    void childrenStartWithTheDefaultSignals()
    {
        QFETCH(QString, busAddress);
        if (busAddress.isEmpty() && QFile::exists("/usr/bin/dbus-launch"))
            QSKIP("the installed dbus-launch is started in place of the stand-in");
        Sandbox sandbox;
        QVERIFY(sandbox.make());
        QProcess game;
        game.setProcessEnvironment(sandbox.environment(display, busAddress.arg(sandbox.standIn)));
        game.setProcessChannelMode(QProcess::ForwardedChannels);
        game.start(sandbox.program, {});
        QVERIFY(game.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(sandbox.record), 30000);
        QFile record(sandbox.record);
        QVERIFY(record.open(QIODevice::ReadOnly));
        const QByteArray status = record.readAll();
        QCOMPARE(QByteArray::number(statusMask(status, "SigBlk"), 16), "0");
        QCOMPARE(statusMask(status, "SigIgn") & bit(SIGXFSZ), quint64(0));

        // The game itself still ends through its shutdown on SIGTERM.
        QVERIFY(waitUntilCatching(game.processId(), SIGTERM));
        ::kill(pid_t(game.processId()), SIGTERM);
        QVERIFY(game.waitForFinished(20000));
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 0);
        QVERIFY(QFile::exists(sandbox.dir.filePath("Twinflip.ini")));
    }
};

QTEST_MAIN(TestChildSignals)
#include "tst_childsignals.moc"
