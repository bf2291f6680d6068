// `cmake --install` into a temporary prefix gives a working program and the files a desktop needs,
// and the desktop entry and the AppStream metainfo pass their validators.

#include "ui/HelpFileLocation.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Carries the outcome of one tool run. `finished` is true only when the process ended within the
// wait and did not crash. `exitCode` keeps -1 until a run fills it in.
struct Run {
    bool finished = false;
    int exitCode = -1;
    QString output; // standard output and standard error together
};

// Merges both output channels so the text reads in the order the tool printed it, and waits up to
// 60 s. A program that cannot be started, times out or crashes leaves `finished` false. This is
// how a validator that is not installed shows up in `validatorsFindNothing`.
Run runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Run run;
    run.finished = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.output = QString::fromLocal8Bit(process.readAll());
    return run;
}

// The application id that the desktop entry and metainfo file names are built from.
const QString Id = QStringLiteral("io.github.twinflip.Twinflip");

} // namespace

// Every slot reads from the one installation in `prefix`, so `initTestCase` must succeed first for
// the other checks to mean anything.
class TestInstall : public QObject {
    Q_OBJECT
    QTemporaryDir prefix;

    // Maps a path such as "bin/twinflip" to its place under the temporary prefix.
    QString installed(const QString& relative) const { return prefix.filePath(relative); }

private slots:
    void initTestCase()
    {
        // Installs the build folder into the temporary prefix. The tool's merged output becomes
        // the failure message.
        const Run run
            = runTool(CMAKE_COMMAND, { "--install", TWINFLIP_BUILD_DIR, "--prefix", prefix.path() });
        QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.output));
    }

    void installedProgramAnswersVersion()
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Both variables are removed so that `--version` has to answer with no display and no
        // platform chosen from outside.
        environment.remove("DISPLAY");
        environment.remove("QT_QPA_PLATFORM");
        process.setProcessEnvironment(environment);
        process.start(installed("bin/twinflip"), { "--version" });
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitCode(), 0);
        // Compares the exact bytes of standard output, trailing newline included. Standard error
        // is not part of the check.
        QCOMPARE(process.readAllStandardOutput(), QByteArray("Twinflip 2.0.0\n"));
    }

    // The program lives in a folder of its own, and finds the help page in the data folder.
    void installedProgramFindsItsHelpPage()
    {
        // `canonicalFilePath` resolves links, so `program.dir()` is the binary's real folder. If
        // the binary is missing, the path is empty and `isExecutable` fails.
        const QFileInfo program(QFileInfo(installed("bin/twinflip")).canonicalFilePath());
        QVERIFY(program.isExecutable());
        QCOMPARE(program.fileName(), QString("twinflip"));
        QVERIFY(!QFileInfo::exists(program.dir().filePath("Twinflip.html")));
        QCOMPARE(helpFilePath(program.path()), installed("share/twinflip/Twinflip.html"));
        QVERIFY(QFileInfo::exists(helpFilePath(program.path())));
    }

    void desktopFilesAreInPlace_data()
    {
        QTest::addColumn<QString>("file");
        // One row per bitmap icon size in the hicolor theme.
        for (const char* size : { "16x16", "24x24", "32x32", "48x48", "64x64", "128x128", "256x256" })
            QTest::newRow(size) << QString("share/icons/hicolor/%1/apps/twinflip.png").arg(size);
        QTest::newRow("scalable icon") << "share/icons/hicolor/scalable/apps/twinflip.svg";
        QTest::newRow("desktop entry") << "share/applications/" + Id + ".desktop";
        QTest::newRow("metainfo") << "share/metainfo/" + Id + ".metainfo.xml";
        QTest::newRow("manual page") << "share/man/man6/twinflip.6.gz";
    }
    void desktopFilesAreInPlace()
    {
        QFETCH(QString, file);
        // A missing file reports size 0, so this one check catches both a missing file and an
        // empty one.
        QVERIFY2(QFileInfo(installed(file)).size() > 0, qPrintable(file));
    }

    void validatorsFindNothing_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        QTest::newRow("desktop-file-validate")
            << "desktop-file-validate" << QStringList {} << "share/applications/" + Id + ".desktop";
        QTest::newRow("appstreamcli") << "appstreamcli" << QStringList { "validate", "--no-net" }
                                      << "share/metainfo/" + Id + ".metainfo.xml";
    }
    void validatorsFindNothing()
    {
        QFETCH(QString, tool);
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        // `arguments` is the fetched copy, so appending the file path changes no other row.
        const Run run = runTool(tool, arguments << installed(file));
        QVERIFY2(run.finished, qPrintable(tool + " is missing: scripts/install-deps installs it"));
        QCOMPARE(run.exitCode, 0);
        // Only appstreamcli's pedantic remarks ("P:") and its closing verdict may be printed.
        for (const QString& line : run.output.split('\n', Qt::SkipEmptyParts))
            QVERIFY2(line.startsWith("P: ") || line.contains("Validation was successful"), qPrintable(line));
    }
};

QTEST_MAIN(TestInstall)
#include "tst_install.moc"
