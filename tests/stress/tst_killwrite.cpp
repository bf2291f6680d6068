// The real program, asked to end by SIGTERM, writes the settings file on its way out. Killed with
// SIGKILL at random moments around that write, it must leave the file either exactly as it was or
// exactly as a finished write leaves it, never cut short or mixed, and leave nothing beside it but
// a complete copy of the new file.
//
// The delays are drawn from a seeded generator; TWINFLIP_KILL_SEED and TWINFLIP_KILL_ITERATIONS in
// the environment replace the seed and the number of kills, to repeat a failure. Two copies of the
// program, each in its own directory, are killed side by side to halve the time taken.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>

namespace {

constexpr quint32 DefaultSeed = 20240611;
// The build sets the number of kills: fewer where the program is built with the sanitizers, whose
// start-up is several times slower and whose write is the same.
constexpr int DefaultIterations = KILL_ITERATIONS;
constexpr int NameLength = 20000;
constexpr int Workers = 2;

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
        "Player 2 = Person", "Player 2 Person Name = " + longName("Ann-Marie Ó "),
        "Player 2 Computer Skill = 3", " ", "Match Flip Time = 1", "No Match Flip Time = 2",
        "Time Between Computer Selections = 4", "Time Between Computer Matches = 9", " ", "Card Back = Rose",
        " ", "Save Options on Exit = Yes", " ", "Height = 6915.5", "Width  = 9435.5", "Top    = 1005.5",
        "Left   = 105.5" };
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
    QFile file(QStringLiteral("/proc/%1/task/%1/syscall").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray call = file.readAll().split(' ').value(0).trimmed(); // "running" while on a CPU
    bool ok = false;
    const long number = call.toLong(&ok);
    if (!ok)
        return call == "running" || call == "-1" ? std::optional<bool>(false) : std::nullopt;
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
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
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
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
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
    // A run left alone shows its standard error (a sanitizer's report among it); a killed one has
    // nothing to say.
    if (killDelay)
        process.setStandardErrorFile(QProcess::nullDevice());
    else
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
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

// A directory holding a copy of the program; its settings file is put there before each run.
struct ProgramDir {
    QTemporaryDir dir;
    QString program;
    QString settings;

    bool make()
    {
        program = dir.filePath(QFileInfo(QStringLiteral(TWINFLIP_EXECUTABLE)).fileName());
        settings = dir.filePath(QStringLiteral("Twinflip.ini"));
        return dir.isValid() && QFile::copy(QStringLiteral(TWINFLIP_EXECUTABLE), program);
    }
    // The files beside the program and its settings file, with their contents.
    QList<std::pair<QString, QByteArray>> leftBeside() const
    {
        QList<std::pair<QString, QByteArray>> files;
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            if (name != QFileInfo(program).fileName() && name != QFileInfo(settings).fileName())
                files.append({ name, readAll(dir.filePath(name)) });
        }
        return files;
    }
};

// One kill and what it left.
struct Kill {
    qint64 delay = 0; // microseconds from SIGTERM to SIGKILL
    bool prepared = false; // the old settings file was put in place
    std::optional<Run> run;
    QByteArray found; // the settings file afterwards
    QList<std::pair<QString, QByteArray>> beside; // other files afterwards, since removed
};

// Carries out the kills in `kills` whose index leaves `first` after division by `step`.
void killRepeatedly(ProgramDir& place, const QByteArray& before, QList<Kill>& kills, int first, int step)
{
    for (qsizetype i = first; i < kills.size(); i += step) {
        Kill& kill = kills[i];
        kill.prepared = writeAll(place.settings, before);
        if (!kill.prepared)
            return;
        kill.run = runOnce(place.program, kill.delay);
        kill.found = readAll(place.settings);
        kill.beside = place.leftBeside();
        for (const auto& [name, bytes] : kill.beside)
            QFile::remove(place.dir.filePath(name));
    }
}

} // namespace

class TestKillWrite : public QObject {
    Q_OBJECT
    QByteArray before;
    QByteArray after; // what a write left alone to finish makes of `before`
    qint64 renameMicroseconds = 0; // from SIGTERM to the file's replacement, median of runs left alone

private slots:
    void initTestCase()
    {
        ProgramDir place;
        QVERIFY(place.make());
        before = oldFile();

        // Runs left alone: the exit's write must be complete, the same every time, and other than
        // the file it started from.
        QByteArray written[3];
        QList<qint64> renames;
        for (QByteArray& bytes : written) {
            QVERIFY(writeAll(place.settings, before));
            const auto run = runOnce(place.program, std::nullopt);
            QVERIFY2(run, "the program did not start, idle and end");
            QVERIFY2(run->finishedByItself, "the program did not end with status 0 on SIGTERM");
            renames.append(run->termToRenameMicroseconds);
            bytes = readAll(place.settings);
            QCOMPARE(bytes, written[0]);
        }
        std::sort(renames.begin(), renames.end());
        renameMicroseconds = renames[1];
        after = written[0];
        QVERIFY(after != before);
        const QList<QByteArray> lines = after.split('\n');
        QCOMPARE(lines.size(), 24); // 23 lines each ending in CR LF
        QCOMPARE(lines[0], QByteArray("[Twinflip]\r"));
        QCOMPARE(lines[3], before.split('\n')[3]);
        QCOMPARE(lines[7], before.split('\n')[7]);
        QVERIFY(place.leftBeside().isEmpty());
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
        QList<Kill> kills(iterations);
        for (Kill& kill : kills)
            kill.delay = qint64(random.bounded(quint32(longestDelay + 1)));

        // Every copy of the program is complete before the first worker starts one: a child
        // forked while a copy is still being written holds that file open for writing until its
        // own exec, and starting the copy meanwhile fails with "Text file busy".
        ProgramDir places[Workers];
        for (ProgramDir& place : places)
            QVERIFY(place.make());
        std::unique_ptr<QThread> threads[Workers];
        for (int w = 0; w < Workers; ++w) {
            threads[w].reset(QThread::create(
                killRepeatedly, std::ref(places[w]), std::cref(before), std::ref(kills), w, Workers));
            threads[w]->start();
        }
        for (auto& thread : threads)
            thread->wait();

        int keptOld = 0, gotNew = 0, endedFirst = 0, copiesBeside = 0;
        qint64 startUp = 0;
        for (qsizetype i = 0; i < kills.size(); ++i) {
            const Kill& kill = kills[i];
            const QByteArray where = QStringLiteral("seed %1, kill %2 of %3, %4 us after SIGTERM")
                                         .arg(seed)
                                         .arg(i + 1)
                                         .arg(iterations)
                                         .arg(kill.delay)
                                         .toUtf8();
            QVERIFY2(kill.prepared, "cannot put the old settings file in place; " + where);
            QVERIFY2(kill.run, "the program did not start, idle and end; " + where);
            endedFirst += kill.run->finishedByItself;
            startUp += kill.run->startToIdleMicroseconds;
            QVERIFY2(kill.found == before || kill.found == after,
                "the settings file is neither the old nor the new one ("
                    + QByteArray::number(kill.found.size()) + " bytes); " + where);
            (kill.found == before ? keptOld : gotNew)++;

            // The finished file is linked under a temporary name before it is renamed into place;
            // a kill between the two leaves that complete copy behind.
            for (const auto& [name, bytes] : kill.beside) {
                static const QRegularExpression temporary(
                    QStringLiteral("^\\.Twinflip\\.ini\\.twinflip-save-[A-Za-z0-9]{6}$"));
                QVERIFY2(temporary.match(name).hasMatch(),
                    "left beside the file: " + name.toUtf8() + "; " + where);
                QVERIFY2(
                    bytes == after, "an incomplete temporary file was left: " + name.toUtf8() + "; " + where);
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
