// The real program, asked to end by SIGTERM, writes the settings file on its way out. Killed with
// SIGKILL at random moments around that write, it must leave the file either exactly as it was or
// exactly as a finished write leaves it, never cut short or mixed, and leave nothing beside it but
// a complete copy of the new file.
//
// The delays are drawn from a seeded generator; TWINFLIP_KILL_SEED and TWINFLIP_KILL_ITERATIONS in
// the environment replace the seed and the number of kills, to repeat a failure.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <optional>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>

namespace {

constexpr quint32 DefaultSeed = 20240611;
constexpr int DefaultIterations = 200;
constexpr int NameLength = 20000;

int fromEnvironment(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// A long name with characters of one, two and three bytes in UTF-8, so a cut write shows.
QString longName(const QString& pattern)
{
    QString name;
    while (name.size() < NameLength)
        name += pattern;
    return name.left(NameLength);
}

// The file before the exit: an odd first line that a full write puts right, long names, and
// "Save Options on Exit" ticked so the exit writes everything.
QByteArray oldFile()
{
    const QStringList lines = { "[Kept as it was]", " ", "Player 1 = Person",
        "Player 1 Person Name = " + longName("Zoë Łukasz 李 "), "Player 1 Computer Skill = 7", " ",
        "Player 2 = Person", "Player 2 Person Name = " + longName("Ann-Marie Ó "), "Player 2 Computer Skill = 3",
        " ", "Match Flip Time = 1", "No Match Flip Time = 2", "Time Between Computer Selections = 4",
        "Time Between Computer Matches = 9", " ", "Card Back = Rose", " ", "Save Options on Exit = Yes", " ",
        "Height = 6915.5", "Width  = 9435.5", "Top    = 1005.5", "Left   = 105.5" };
    return (lines.join("\r\n") + "\r\n").toUtf8();
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// True once the process has its SIGTERM handler in place (Linux reports caught signals in /proc).
bool catchesSigterm(qint64 pid)
{
    const QByteArray status = readAll(QStringLiteral("/proc/%1/status").arg(pid));
    const qsizetype at = status.indexOf("SigCgt:");
    if (at < 0)
        return false;
    const QByteArray mask = status.mid(at + 7, status.indexOf('\n', at) - at - 7).trimmed();
    bool ok = false;
    const qulonglong bits = mask.toULongLong(&ok, 16);
    return ok && (bits & (1ULL << (SIGTERM - 1)));
}

// Whether the main thread sleeps in the event loop's wait; nothing when the kernel does not say.
std::optional<bool> waitsForEvents(qint64 pid)
{
    const QByteArray call = readAll(QStringLiteral("/proc/%1/task/%1/syscall").arg(pid)).split(' ').value(0);
    bool ok = false;
    const long number = call.toLong(&ok);
    if (!ok)
        return std::nullopt;
    const long waits[] = {
#ifdef SYS_poll
        SYS_poll,
#endif
        SYS_ppoll,
#ifdef SYS_epoll_wait
        SYS_epoll_wait,
#endif
        SYS_epoll_pwait,
    };
    return std::find(std::begin(waits), std::end(waits), number) != std::end(waits);
}

// Waits until the program has loaded its settings and idles in its event loop, so that a SIGTERM
// now leads straight to the exit's write.
bool waitUntilIdle(QProcess& process)
{
    QElapsedTimer clock;
    clock.start();
    const qint64 pid = process.processId();
    while (!catchesSigterm(pid)) {
        if (clock.hasExpired(20000) || process.state() != QProcess::Running)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    for (int idleReadings = 0; idleReadings < 3;) {
        const auto idle = waitsForEvents(pid);
        if (!idle) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            return true;
        }
        idleReadings = *idle ? idleReadings + 1 : 0;
        if (clock.hasExpired(20000))
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return true;
}

struct Run {
    bool finishedByItself = false; // ended with status 0 before the SIGKILL came
    qint64 startToIdleMicroseconds = 0;
    qint64 termToRenameMicroseconds = -1; // when the settings file was replaced, if watched for
};

quint64 inode(const QString& path)
{
    struct stat status { };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? quint64(status.st_ino) : 0;
}

// Starts the program, waits for it to idle, sends SIGTERM and, after `killDelay` microseconds,
// SIGKILL; returns once the process has gone. Without a delay there is no SIGKILL, and the moment
// the settings file is replaced is measured instead.
std::optional<Run> runOnce(const QString& program, std::optional<qint64> killDelay)
{
    QElapsedTimer clock;
    clock.start();
    QProcess process;
    process.setWorkingDirectory(QFileInfo(program).path());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(program, {});
    if (!process.waitForStarted(10000) || !waitUntilIdle(process)) {
        process.kill();
        process.waitForFinished(10000);
        return std::nullopt;
    }
    Run run;
    run.startToIdleMicroseconds = clock.nsecsElapsed() / 1000;
    const pid_t pid = pid_t(process.processId());
    const QString settings = QDir(QFileInfo(program).path()).filePath(QStringLiteral("Twinflip.ini"));
    const quint64 before = inode(settings);
    ::kill(pid, SIGTERM);
    clock.restart();
    if (killDelay) {
        std::this_thread::sleep_for(std::chrono::microseconds(*killDelay));
        ::kill(pid, SIGKILL);
    } else {
        while (inode(settings) == before && !clock.hasExpired(20000)) { }
        run.termToRenameMicroseconds = clock.nsecsElapsed() / 1000;
    }
    if (!process.waitForFinished(20000))
        return std::nullopt;
    run.finishedByItself = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return run;
}

} // namespace

class TestKillWrite : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString program;
    QString settings;
    QByteArray before;
    QByteArray after; // what a write left alone to finish makes of `before`
    qint64 renameMicroseconds = 0; // from SIGTERM to the file's replacement, in a run left alone

    // Everything in the directory but the program and its settings file.
    QStringList leftBeside() const
    {
        QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        names.removeAll(QFileInfo(program).fileName());
        names.removeAll(QStringLiteral("Twinflip.ini"));
        return names;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        program = dir.filePath(QFileInfo(QStringLiteral(TWINFLIP_EXECUTABLE)).fileName());
        QVERIFY(QFile::copy(QStringLiteral(TWINFLIP_EXECUTABLE), program));
        settings = dir.filePath(QStringLiteral("Twinflip.ini"));
        before = oldFile();

        // Runs left alone: the exit's write must be complete, the same every time, and other than
        // the file it started from.
        QByteArray written[3];
        for (QByteArray& bytes : written) {
            QVERIFY(writeAll(settings, before));
            const auto run = runOnce(program, std::nullopt);
            QVERIFY2(run, "the program did not start, idle and end");
            QVERIFY2(run->finishedByItself, "the program did not end with status 0 on SIGTERM");
            renameMicroseconds = std::max(renameMicroseconds, run->termToRenameMicroseconds);
            bytes = readAll(settings);
            QCOMPARE(bytes, written[0]);
        }
        after = written[0];
        QVERIFY(after != before);
        const QList<QByteArray> lines = after.split('\n');
        QCOMPARE(lines.size(), 24); // 23 lines each ending in CR LF
        QCOMPARE(lines[0], QByteArray("[Twinflip]\r"));
        QCOMPARE(lines[3], before.split('\n')[3]);
        QCOMPARE(lines[7], before.split('\n')[7]);
        QCOMPARE(leftBeside(), QStringList());
        qInfo("a run left alone replaces the file %lld us after SIGTERM with %lld bytes", renameMicroseconds,
            qint64(after.size()));
    }

    void killedExitLeavesOldOrNewFile()
    {
        const quint32 seed = quint32(fromEnvironment("TWINFLIP_KILL_SEED", int(DefaultSeed)));
        const int iterations = fromEnvironment("TWINFLIP_KILL_ITERATIONS", DefaultIterations);
        QRandomGenerator random(seed);
        // The kills spread from the moment of SIGTERM to twice the time the write takes, so they
        // fall before, during and after it.
        const qint64 longestDelay = 2 * renameMicroseconds;
        int keptOld = 0, gotNew = 0, endedFirst = 0, copiesBeside = 0;
        qint64 startUp = 0;
        for (int i = 0; i < iterations; ++i) {
            const qint64 delay = qint64(random.bounded(quint32(longestDelay + 1)));
            const QByteArray where = QStringLiteral("seed %1, kill %2 of %3, %4 us after SIGTERM")
                                         .arg(seed)
                                         .arg(i + 1)
                                         .arg(iterations)
                                         .arg(delay)
                                         .toUtf8();
            QVERIFY2(writeAll(settings, before), where);
            const auto run = runOnce(program, delay);
            QVERIFY2(run, "the program did not start, idle and end; " + where);
            endedFirst += run->finishedByItself;
            startUp += run->startToIdleMicroseconds;

            const QByteArray found = readAll(settings);
            QVERIFY2(found == before || found == after,
                "the settings file is neither the old nor the new one (" + QByteArray::number(found.size())
                    + " bytes); " + where);
            (found == before ? keptOld : gotNew)++;

            // QSaveFile links its finished file under a temporary name before renaming it into
            // place; a kill between the two leaves that complete copy behind.
            for (const QString& name : leftBeside()) {
                static const QRegularExpression temporary(QStringLiteral("^Twinflip\\.ini\\.[A-Za-z0-9]{6}$"));
                QVERIFY2(temporary.match(name).hasMatch(), "left beside the file: " + name.toUtf8() + "; " + where);
                QVERIFY2(readAll(dir.filePath(name)) == after,
                    "an incomplete temporary file was left: " + name.toUtf8() + "; " + where);
                QVERIFY(QFile::remove(dir.filePath(name)));
                ++copiesBeside;
            }
        }
        qInfo("%d kills (seed %u, delays 0 to %lld us, start-up %lld ms on average): %d kept the old "
              "file, %d found the new one, %d runs ended before the kill, %d complete temporary copies "
              "left beside the file",
            iterations, seed, longestDelay, startUp / 1000 / std::max(iterations, 1), keptOld, gotNew,
            endedFirst, copiesBeside);
    }
};

QTEST_GUILESS_MAIN(TestKillWrite)
#include "tst_killwrite.moc"
