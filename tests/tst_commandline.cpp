// The real executable's command line, run where there is no display at all: --help and --version
// print and end with 0 before the toolkit looks for a screen, anything unknown ends with the usage
// on standard error and status 2, and Qt's own options still reach the toolkit.

#include "support/SignalCatching.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

namespace {

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// No display and no platform chosen: a program that opened a window here would abort.
QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        environment.remove(QString::fromLatin1(name));
    return environment;
}

Run runProgram(const QStringList& arguments)
{
    QProcess process;
    process.setProcessEnvironment(withoutDisplay());
    process.start(TWINFLIP_EXECUTABLE, arguments);
    Run run;
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void answersWithoutAWindow_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        QTest::newRow("--help") << QStringList { "--help" } << "Usage: ";
        QTest::newRow("-h") << QStringList { "-h" } << "Usage: ";
        QTest::newRow("--version") << QStringList { "--version" } << "Twinflip 2.0.0\n";
        QTest::newRow("-v") << QStringList { "-v" } << "Twinflip 2.0.0\n";
        QTest::newRow("--version after a Qt option")
            << QStringList { "-platform", "xcb", "--version" } << "Twinflip 2.0.0\n";
    }
    void answersWithoutAWindow()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        const Run run = runProgram(arguments);
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.startsWith(expected), qPrintable(run.out));
        QCOMPARE(run.err, QString());
    }

    void helpNamesTheOptions()
    {
        const QString help = runProgram({ "--help" }).out;
        QVERIFY(help.contains("--help"));
        QVERIFY(help.contains("--version"));
        QVERIFY2(!help.contains("platform"), "Qt's own options are not the game's to describe");
    }

    void refusesWhatItDoesNotKnow_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown long option")
            << QStringList { "--fullscreen" } << "Unknown option 'fullscreen'.";
        QTest::newRow("unknown short option") << QStringList { "-x" } << "Unknown option 'x'.";
        QTest::newRow("an argument") << QStringList { "Twinflip.ini" }
                                     << "Unexpected argument 'Twinflip.ini'.";
        QTest::newRow("unknown before --help")
            << QStringList { "--bogus", "--help" } << "Unknown option 'bogus'.";
        QTest::newRow("Qt option without its value")
            << QStringList { "-platform" } << "Missing value after '-platform'.";
    }
    void refusesWhatItDoesNotKnow()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Run run = runProgram(arguments);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.startsWith("twinflip: " + message + "\n"), qPrintable(run.err));
        QVERIFY2(run.err.contains("Usage: "), qPrintable(run.err));
    }

    // -platform is read by the toolkit: with it the game starts even here, and plays until stopped.
    // A copy of the program runs, so that its settings file lands in a temporary folder.
    void passesQtOptionsToTheToolkit()
    {
        QTemporaryDir dir;
        const QString program = dir.filePath("twinflip");
        QVERIFY(QFile::copy(TWINFLIP_EXECUTABLE, program));
        QProcess process;
        process.setProcessEnvironment(withoutDisplay());
        process.start(program, { "-platform", "offscreen" });
        QVERIFY(process.waitForStarted());
        QVERIFY2(waitUntilCatching(process.processId(), SIGTERM), qPrintable(process.readAllStandardError()));
        QVERIFY(!process.waitForFinished(300));
        ::kill(pid_t(process.processId()), SIGTERM);
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
    }
};

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
