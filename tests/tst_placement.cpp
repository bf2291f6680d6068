// A window placement read from the settings file, or given by Qt's own command line, is kept
// usable: within the screen's size, not smaller than the window's least size, and wholly on a
// screen. A sound placement is kept as it was written, also by a shutdown that comes before the
// window is on screen.

#include "support/TestTable.h"

#include "ui/PlacementOnScreen.h"
#include "support/DisplayWithWindowManager.h"
#include "support/SettingsFileBytes.h"
#include "support/X11Windows.h"

#include <QProcess>
#include <QScreen>
#include <csignal>
#include <functional>
#include <optional>

namespace {

const QRect Screen(0, 0, 1280, 1024);
const QRect RightScreen(1280, 0, 1024, 768);
const QSize Least(320, 240);

QStringList settingsWith(const QStringList& placement)
{
    return QStringList { "", "", "Person", "Ann", "5", "", "Person", "Bob", "5", "", "2", "3", "3", "15", "",
        "Island", "", "No", "" }
    + placement;
}

// The real program, from a directory of its own that holds its settings file.
struct GameInItsDirectory {
    QTemporaryDir dir;
    QProcess game;

    ~GameInItsDirectory()
    {
        game.kill();
        game.waitForFinished();
    }
    bool prepare(const QStringList& placement)
    {
        return QFile::copy(TWINFLIP_EXECUTABLE, dir.filePath("twinflip"))
            && writeSettingsFile(dir.filePath("Twinflip.ini"), settingsWith(placement));
    }
    bool start(const QProcessEnvironment& environment, const QStringList& arguments = {})
    {
        game.setProcessEnvironment(environment);
        game.start(dir.filePath("twinflip"), arguments);
        return game.waitForStarted();
    }
    bool endsThroughTheShutdown()
    {
        ::kill(pid_t(game.processId()), SIGTERM);
        return game.waitForFinished(20000) && game.exitStatus() == QProcess::NormalExit
            && game.exitCode() == 0;
    }
    // Height, Width, Top and Left in twips, as saved.
    QStringList savedPlacement() const
    {
        QFile saved(dir.filePath("Twinflip.ini"));
        if (!saved.open(QIODevice::ReadOnly))
            return {};
        const QStringList lines = QString::fromUtf8(saved.readAll()).split("\r\n");
        QStringList values;
        for (int line = 19; line < 23; ++line)
            values << lines.value(line).section('=', 1).trimmed();
        return values;
    }
};

QStringList twipsOf(const QRect& outer)
{
    return { QString::number(outer.height() * 15), QString::number(outer.width() * 15),
        QString::number(outer.top() * 15), QString::number(outer.left() * 15) };
}

// The real game on a display of its own, its window looked at through xcb.
struct GameOnItsOwnDisplay {
    DisplayWithWindowManager screen;
    GameInItsDirectory program;
    std::optional<X11Windows> windows;
    std::optional<QRect> outer; // the game's frame as last seen

    bool start(const QStringList& placement, const QStringList& arguments = {},
        QSize screenSize = Screen.size(), const QString& scale = "1")
    {
        if (!screen.start(screenSize) || !program.prepare(placement))
            return false;
        windows.emplace(screen.display);
        QProcessEnvironment environment = screen.environment();
        environment.insert("QT_SCALE_FACTOR", scale);
        return program.start(environment, arguments);
    }
    // Waits until the game's window is framed, on screen, and `placed` holds for its frame.
    bool waitUntilFramed(const std::function<bool(const QRect&)>& placed)
    {
        return QTest::qWaitFor(
            [&] {
                outer = windows->framedWindowOf(program.game.processId());
                return outer && placed(*outer);
            },
            30000);
    }
    QString whereTheFrameIs() const
    {
        if (!outer)
            return QStringLiteral("the window was never framed");
        return QStringLiteral("the window's frame is %1 x %2 at %3, %4")
            .arg(outer->width())
            .arg(outer->height())
            .arg(outer->left())
            .arg(outer->top());
    }
};

} // namespace

class TestPlacement : public QObject {
    Q_OBJECT
private slots:
    void keptOnScreen_data()
    {
        QTest::addColumn<QRect>("outer");
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QRect>("kept");
        const QList<QRect> two { Screen, RightScreen };
        // clang-format off
        QTest::newRow("sound placement unchanged") << QRect(100, 80, 640, 480) << two << QRect(100, 80, 640, 480);
        QTest::newRow("on the second screen") << QRect(1400, 100, 600, 400) << two << QRect(1400, 100, 600, 400);
        QTest::newRow("partly off to the left") << QRect(-300, 80, 640, 480) << two << QRect(0, 80, 640, 480);
        QTest::newRow("partly off the bottom") << QRect(100, 900, 640, 480) << two << QRect(100, 544, 640, 480);
        QTest::newRow("800 x 600 from the middle of 1920 x 1080, on it at scale 2")
            << QRect(560, 240, 800, 600) << QList<QRect> { QRect(0, 0, 960, 540) } << QRect(160, 0, 800, 540);
        QTest::newRow("zero size keeps its place") << QRect(100, 80, 0, 0) << two << QRect(100, 80, 320, 240);
        QTest::newRow("negative size keeps its place") << QRect(100, 80, -50, -7) << two << QRect(100, 80, 320, 240);
        QTest::newRow("zero size by the screens' seam") << QRect(1200, 80, 0, 0) << two << QRect(1280, 80, 320, 240);
        QTest::newRow("larger than the screen") << QRect(0, 0, 32767, 32767) << two << QRect(0, 0, 1280, 1024);
        QTest::newRow("far up and left") << QRect(-32767, -32767, 640, 480) << two << QRect(0, 0, 640, 480);
        QTest::newRow("far down and right") << QRect(32767, 32767, 640, 480) << two << QRect(640, 544, 640, 480);
        QTest::newRow("title bar above the screen") << QRect(200, -100, 640, 480) << two << QRect(200, 0, 640, 480);
        QTest::newRow("low on the second screen") << QRect(1500, 750, 600, 400) << two << QRect(1500, 368, 600, 400);
        QTest::newRow("title bar mostly on the second screen") << QRect(1000, 100, 640, 480) << two << QRect(1280, 100, 640, 480);
        QTest::newRow("taller than the second screen") << QRect(1400, 0, 600, 900) << two << QRect(1400, 0, 600, 768);
        // clang-format on
    }
    void keptOnScreen()
    {
        QFETCH(QRect, outer);
        QFETCH(QList<QRect>, screens);
        QTEST(PlacementOnScreen::keptOnScreen(outer, screens, Least), "kept");
    }

    // Through the real start-up: whatever the file says, the window opens wholly on the screen at a
    // usable size, and that is what the next save writes. Where only the size is absurd, the window
    // stays where the file puts it.
    void absurdPlacementsFromTheFile_data()
    {
        QTest::addColumn<QStringList>("placement"); // Height, Width, Top, Left in twips
        QTest::addColumn<bool>("keepsItsPlace");
        QTest::newRow("zero size") << QStringList { "0", "0", "1005", "105" } << true;
        QTest::newRow("negative size") << QStringList { "-4500", "-9000", "1005", "105" } << true;
        QTest::newRow("zero height only") << QStringList { "0", "9435", "1005", "105" } << true;
        QTest::newRow("huge size") << QStringList { "999999", "999999", "1005", "105" } << false;
        QTest::newRow("far off up and left") << QStringList { "6915", "9435", "-999999", "-999999" } << false;
        QTest::newRow("far off down and right")
            << QStringList { "6915", "9435", "999999", "999999" } << false;
    }
    void absurdPlacementsFromTheFile()
    {
        QFETCH(QStringList, placement);
        QFETCH(bool, keepsItsPlace);
        TestTable test;
        QVERIFY(writeSettingsFile(test.settingsPath(), settingsWith(placement)));
        test.start();
        const QRect screen = test.window.screen()->availableGeometry();
        const QRect frame = test.window.frameGeometry();
        QVERIFY2(screen.contains(frame),
            qPrintable(QStringLiteral("%1,%2 %3 x %4")
                           .arg(frame.left())
                           .arg(frame.top())
                           .arg(frame.width())
                           .arg(frame.height())));
        QVERIFY(frame.width() >= test.window.minimumWidth() && frame.height() >= test.window.minimumHeight());
        if (keepsItsPlace)
            QCOMPARE(frame.topLeft(), QPoint(7, 67));
        const QStringList saved { QString::number(test.window.windowPlacement().Height()), QString::number(test.window.windowPlacement().Width()),
            QString::number(test.window.windowPlacement().Top()), QString::number(test.window.windowPlacement().Left()) };
        QCOMPARE(saved, twipsOf(frame));
    }

    // Under a window manager that frames the window, the window opens at the outer size and place
    // the file remembers, so the next save writes them unchanged.
    void rememberedPlacementUnderAWindowManager_data()
    {
        QTest::addColumn<QStringList>("placement"); // Height, Width, Top, Left in twips
        QTest::newRow("900 x 600 at 100, 100") << QStringList { "9000", "13500", "1500", "1500" };
        QTest::newRow("1200 x 700 at 45, 30") << QStringList { "10500", "18000", "450", "675" };
    }
    void rememberedPlacementUnderAWindowManager()
    {
        QFETCH(QStringList, placement);
        if (!DisplayWithWindowManager::available())
            QSKIP("Xvfb or openbox is not installed");
        GameOnItsOwnDisplay game;
        QVERIFY(game.start(placement));
        const QRect remembered(placement[3].toInt() / 15, placement[2].toInt() / 15,
            placement[1].toInt() / 15, placement[0].toInt() / 15);
        QVERIFY2(game.waitUntilFramed([&](const QRect& outer) { return outer == remembered; }),
            qPrintable(game.whereTheFrameIs()));
        QVERIFY(game.program.endsThroughTheShutdown());
        QCOMPARE(game.program.savedPlacement(), placement);
    }

    // Placements that do not come from this window's last run: a size of nothing from the file,
    // and Qt's own -qwindowgeometry, which is applied as the window is shown. Each goes through
    // the same rule, under a real window manager; the save writes where the window really is.
    void placementsFromElsewhereUnderAWindowManager_data()
    {
        QTest::addColumn<QStringList>("placement"); // Height, Width, Top, Left in twips
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        const QStringList sound { "6900", "9420", "1500", "1500" };
        QTest::newRow("zero size") << QStringList { "0", "0", "1500", "1500" } << QStringList()
                                   << "least size at 100, 100";
        QTest::newRow("negative size")
            << QStringList { "-4500", "-9000", "1500", "1500" } << QStringList() << "least size at 100, 100";
        QTest::newRow("huge command-line size, offsets not understood")
            << sound << QStringList { "-qwindowgeometry", "99999x99999+-99999+-99999" } << "the whole screen";
        QTest::newRow("command-line position beyond the screen")
            << sound << QStringList { "-qwindowgeometry", "640x480+5000+5000" } << "lower right corner";
    }
    void placementsFromElsewhereUnderAWindowManager()
    {
        QFETCH(QStringList, placement);
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        if (!DisplayWithWindowManager::available())
            QSKIP("Xvfb or openbox is not installed");
        GameOnItsOwnDisplay game;
        QVERIFY(game.start(placement, arguments));
        const auto placedAsExpected = [&](const QRect& outer) {
            const auto client = game.windows->clientAndMinimumOf(game.program.game.processId());
            if (!client || !Screen.contains(outer))
                return false;
            if (expected == "the whole screen")
                return outer == Screen;
            if (expected == "lower right corner")
                return outer.bottomRight() == Screen.bottomRight();
            return outer.topLeft() == QPoint(100, 100) && client->first == client->second;
        };
        QVERIFY2(game.waitUntilFramed(placedAsExpected), qPrintable(game.whereTheFrameIs()));
        QVERIFY(game.program.endsThroughTheShutdown());
        QCOMPARE(game.program.savedPlacement(), twipsOf(*game.outer));
    }

    // A shutdown before the window manager has framed the window (here SIGTERM is pending as the
    // program starts) writes back the placement it read, however often it happens.
    void earlyShutdownKeepsThePlacement()
    {
        if (!DisplayWithWindowManager::available())
            QSKIP("Xvfb or openbox is not installed");
        DisplayWithWindowManager screen;
        QVERIFY(screen.start());
        const QStringList placement { "6900", "9420", "1500", "1500" };
        GameInItsDirectory program;
        QVERIFY(program.prepare(placement));
        program.game.setChildProcessModifier([] {
            sigset_t term;
            sigemptyset(&term);
            sigaddset(&term, SIGTERM);
            sigprocmask(SIG_BLOCK, &term, nullptr);
            raise(SIGTERM);
        });
        for (int run = 1; run <= 5; ++run) {
            QVERIFY(program.start(screen.environment()));
            QVERIFY(program.game.waitForFinished(20000));
            QCOMPARE(program.game.exitCode(), 0);
            QVERIFY2(program.savedPlacement() == placement,
                qPrintable(
                    QStringLiteral("run %1 saved %2").arg(run).arg(program.savedPlacement().join(", "))));
        }
    }

    // A window left at 800 x 600 in the middle of a 1920 x 1080 screen, opened again where the
    // screen has half as many logical pixels each way: it is moved, and shrunk to the screen's
    // height, until it lies wholly on the screen.
    void restoredWindowFitsAScaledScreen()
    {
        if (!DisplayWithWindowManager::available())
            QSKIP("Xvfb or openbox is not installed");
        const QRect wholeScreen(0, 0, 1920, 1080);
        GameOnItsOwnDisplay game;
        QVERIFY(game.start({ "9000", "12000", "3600", "8400" }, {}, wholeScreen.size(), "2"));
        const auto onScreen = [&](const QRect& outer) {
            return wholeScreen.contains(outer) && outer.width() >= 1590 && outer.height() >= 1070;
        };
        QVERIFY2(game.waitUntilFramed(onScreen), qPrintable(game.whereTheFrameIs()));
        QVERIFY(game.program.endsThroughTheShutdown());
        const QStringList saved = game.program.savedPlacement();
        const QRect logical(
            saved[3].toInt() / 15, saved[2].toInt() / 15, saved[1].toInt() / 15, saved[0].toInt() / 15);
        QVERIFY2(QRect(0, 0, 960, 540).contains(logical), qPrintable(saved.join(", ")));
    }
};

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
