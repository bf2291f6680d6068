// The real executable's command line, run where there is no display at all: --help and --version
// print and end with 0 before the toolkit looks for a screen, anything unknown ends with the usage
// on standard error and status 2, and Qt's own options still reach the toolkit. Without a display
// the game says so in one line and ends with status 1.

#include <QDir>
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

// An X display number that nobody serves here, from `first` on.
QString absentDisplay(int first)
{
    int number = first;
    while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
        ++number;
    return QStringLiteral(":%1").arg(number);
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

    // -platform and -style are read by the toolkit: with them the game starts even here, and plays
    // until stopped. Qt's complaint about the unknown style, made while the display is being
    // opened, reaches standard error while the game plays. A copy of the program runs, so that its
    // settings file lands in a temporary folder.
    void passesQtOptionsToTheToolkit()
    {
        QTemporaryDir dir;
        const QString program = dir.filePath("twinflip");
        QVERIFY(QFile::copy(TWINFLIP_EXECUTABLE, program));
        QProcess process;
        process.setProcessEnvironment(withoutDisplay());
        process.start(program, { "-platform", "offscreen", "-style", "junk" });
        QVERIFY(process.waitForStarted());
        QString err;
        QTRY_VERIFY_WITH_TIMEOUT((err += QString::fromLocal8Bit(process.readAllStandardError()))
                                     .contains("invalid style override 'junk'"),
            20000);
        QVERIFY(!process.waitForFinished(300));
        ::kill(pid_t(process.processId()), SIGTERM);
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
    }

    // Qt alone would abort here (status 134) and advise reinstalling the program. The settings
    // file beside a copy of the program, a damaged one that a start would put right, keeps its
    // very bytes, and nothing is put beside it.
    void noDisplayIsOneLineAndStatusOne_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("expected");
        const QString absent = absentDisplay(99);
        const QString alsoAbsent = absentDisplay(absent.mid(1).toInt() + 1);
        QTest::newRow("DISPLAY unset") << QStringList {} << QString() << "DISPLAY is not set";
        QTest::newRow("DISPLAY names no display")
            << QStringList {} << absent << "X display \"" + absent + "\" (from DISPLAY)";
        QTest::newRow("-display, no such display") << QStringList { "-display", alsoAbsent } << absent
                                                   << "X display \"" + alsoAbsent + "\" (from -display)";
        QTest::newRow("-platform junk") << QStringList { "-platform", "junk" } << absent
                                        << "window-system platform \"junk\" could not be started";
    }
    void noDisplayIsOneLineAndStatusOne()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, display);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString program = dir.filePath("twinflip");
        QVERIFY(QFile::copy(TWINFLIP_EXECUTABLE, program));
        const QByteArray settings = "[Kept as it was]\r\n \r\nPlayer 1 = Computer\r\n";
        QFile file(dir.filePath("Twinflip.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(settings) == settings.size());
        file.close();
        QProcessEnvironment environment = withoutDisplay();
        if (!display.isEmpty())
            environment.insert("DISPLAY", display);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        const QString err = QString::fromLocal8Bit(process.readAllStandardError());
        QCOMPARE(err, "twinflip: no display could be opened: " + expected + "\n");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), settings);
        QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        files.sort();
        QCOMPARE(files, QStringList({ "Twinflip.ini", "twinflip" }));
    }
};

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
