// A window placement read from the settings file is kept usable: within the screen's size, not
// smaller than a usable minimum, and with its title bar on a screen. A sound placement is kept as
// it was written.

#include "support/TestTable.h"

#include "game/PlacementOnScreen.h"
#include "support/DisplayWithWindowManager.h"
#include "support/SettingsFileBytes.h"

#include <QProcess>
#include <QScreen>
#include <csignal>

namespace {

const QRect Screen(0, 0, 1280, 1024);
const QRect RightScreen(1280, 0, 1024, 768);

QStringList settingsWith(const QStringList& placement)
{
    return QStringList { "", "", "Person", "Ann", "5", "", "Person", "Bob", "5", "", "2", "3", "3", "15", "",
        "Island", "", "No", "" }
    + placement;
}

} // namespace

class TestPlacement : public QObject {
    Q_OBJECT
private slots:
    void keptOnScreen_data()
    {
        QTest::addColumn<QRect>("outer");
        QTest::addColumn<QRect>("kept");
        // clang-format off
        QTest::newRow("sound placement unchanged") << QRect(100, 80, 640, 480) << QRect(100, 80, 640, 480);
        QTest::newRow("partly off to the left, title bar reachable") << QRect(-300, 80, 640, 480) << QRect(-300, 80, 640, 480);
        QTest::newRow("on the second screen") << QRect(1400, 100, 600, 400) << QRect(1400, 100, 600, 400);
        QTest::newRow("zero size") << QRect(100, 80, 0, 0) << QRect(100, 80, 320, 240);
        QTest::newRow("negative size") << QRect(100, 80, -50, -7) << QRect(100, 80, 320, 240);
        QTest::newRow("larger than the screen") << QRect(0, 0, 32767, 32767) << QRect(0, 0, 1280, 1024);
        QTest::newRow("far up and left") << QRect(-32767, -32767, 640, 480) << QRect(-540, 0, 640, 480);
        QTest::newRow("far down and right") << QRect(32767, 32767, 640, 480) << QRect(1180, 994, 640, 480);
        QTest::newRow("title bar above the screen") << QRect(200, -100, 640, 480) << QRect(200, 0, 640, 480);
        QTest::newRow("title bar low on the second screen") << QRect(1500, 750, 600, 400) << QRect(1500, 738, 600, 400);
        // clang-format on
    }
    void keptOnScreen()
    {
        QFETCH(QRect, outer);
        QTEST(PlacementOnScreen::keptOnScreen(outer, { Screen, RightScreen }), "kept");
    }

    // Through the real start-up: whatever the file says, the window opens on the screen at a usable
    // size, and that is what the next save writes.
    void absurdPlacementsFromTheFile_data()
    {
        QTest::addColumn<QStringList>("placement"); // Height, Width, Top, Left in twips
        QTest::newRow("zero size") << QStringList { "0", "0", "1005", "105" };
        QTest::newRow("negative size") << QStringList { "-4500", "-9000", "1005", "105" };
        QTest::newRow("huge size") << QStringList { "999999", "999999", "1005", "105" };
        QTest::newRow("far off up and left") << QStringList { "6915", "9435", "-999999", "-999999" };
        QTest::newRow("far off down and right") << QStringList { "6915", "9435", "999999", "999999" };
    }
    void absurdPlacementsFromTheFile()
    {
        QFETCH(QStringList, placement);
        TestTable test;
        QVERIFY(writeSettingsFile(test.settingsPath(), settingsWith(placement)));
        test.start();
        const QRect screen = test.window.screen()->availableGeometry();
        const QRect frame = test.window.frameGeometry();
        QVERIFY2(frame.width() >= PlacementOnScreen::UsableMinimum.width(),
            qPrintable(QString::number(frame.width())));
        QVERIFY(frame.height() >= PlacementOnScreen::UsableMinimum.height());
        QVERIFY(frame.width() <= screen.width() && frame.height() <= screen.height());
        QVERIFY(screen.contains(QPoint(std::max(frame.left(), screen.left()), frame.top())));
        QVERIFY(frame.right() >= screen.left() + PlacementOnScreen::GrabWidth - 1);
        QVERIFY(frame.left() <= screen.right() - PlacementOnScreen::GrabWidth + 1);
        const float savedHeight = test.window.Height() / WindowPlacement::TwipsPerPixel;
        QCOMPARE(int(savedHeight), frame.height());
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
        DisplayWithWindowManager screen;
        QVERIFY(screen.start());
        QTemporaryDir dir;
        const QString program = dir.filePath("twinflip");
        QVERIFY(QFile::copy(TWINFLIP_EXECUTABLE, program));
        QVERIFY(writeSettingsFile(dir.filePath("Twinflip.ini"), settingsWith(placement)));
        QProcess game;
        game.setProcessEnvironment(screen.environment());
        game.start(program, {});
        QVERIFY(game.waitForStarted());
        QTest::qWait(3000);
        ::kill(pid_t(game.processId()), SIGTERM);
        QVERIFY(game.waitForFinished(20000));
        QCOMPARE(game.exitCode(), 0);
        QFile saved(dir.filePath("Twinflip.ini"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(saved.readAll()).split("\r\n");
        QStringList values;
        for (int line = 19; line < 23; ++line)
            values << lines.value(line).section('=', 1).trimmed();
        QCOMPARE(values, placement);
    }
};

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
