// The game window as it opens with no settings file: its size, a dealt table of face-down backs in
// the default design, and the status bar.

#include "about/AboutBox.h"
#include "cards/CardLibraryAccess.h"
#include "rules/Game.h"
#include "ui/GameWindow.h"
#include "ui/TableWidget.h"
#include "options/OptionsDialog.h"
#include "support/ExpectedTable.h"
#include "support/TestTable.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

// Each slot builds its own local TestTable, and the class holds no data members, so nothing
// carries from one test to the next through it.
class TestStartup : public QObject {
    Q_OBJECT

    static QImage cardPicture(int card, int mode, QSize size)
    {
        // The image starts as the table's green, so any pixel the draw call leaves untouched
        // matches the background the table would show there.
        QImage expected(size, QImage::Format_RGB32);
        expected.fill(TableGreen);
        QPainter painter(&expected);
        // The card is stretched over the whole image. The tests pass mode 1 for the face-down
        // backs and mode 0 for a face.
        cdtDrawExt(&painter, 0, 0, size.width(), size.height(), card, mode, 65535);
        return expected;
    }

private slots:
    void opensAtDesignSizeWithADealtTable()
    {
        TestTable test;
        test.start();
        GameWindow& window = test.window;

        const QSize table = window.table()->size();
        // 621 by 385 is the table alone; the next check makes the status bar the remaining 405 -
        // 385 = 20 pixels of height.
        QCOMPARE(table, QSize(621, 385));
        QCOMPARE(table.height() + window.statusBar()->height(), 405);
        QCOMPARE(window.cardSize().width(), 47);
        QCOMPARE(window.cardSize().height(), 64);
        // Back design code 64 is the one the options call "Island", as the next two checks show.
        QCOMPARE(window.backDesign(), 64);
        QCOMPARE(window.currentOptions().backName(), "Island");
        // The options editor is opened so its label can be read; it must name the same back as the
        // current options.
        window.editOptions();
        QCOMPARE(window.optionsEditor().lblBackOfCardName->text(), "Island");

        const QImage island = cardPicture(64, 1, QSize(47, 64));
        const CardTable& cards = window.game().table();
        // Every slot from 1 to 52 must be face down (DrawMode 1), and its rectangle on screen must
        // equal the Island back pixel for pixel.
        for (int slot = 1; slot <= 52; ++slot) {
            QCOMPARE(cards[slot].DrawMode, 1);
            const QImage shown = test.shownTable().copy(window.table()->slotRect(slot));
            QCOMPARE(shown, island);
        }
        QCOMPARE(window.statusPanel(1)->text(), "Player One : 0");
        QCOMPARE(window.statusPanel(2)->text(), "Player One's Turn");
        QCOMPARE(window.statusPanel(3)->text(), "Player Two : 0");
        QVERIFY(!window.winnersBox()->isVisible());
        // A fresh deal waits for the first card of a turn, with no pause running.
        QCOMPARE(window.game().phase(), Game::Phase::ChoosingFirstCard);
        QVERIFY(!window.game().isPausing());
    }

    void resizeRedrawsAtTheNewSize()
    {
        TestTable test;
        test.start();
        GameWindow& window = test.window;
        // Slot 17 is turned up before the resize, so the check at the new size compares a face
        // rather than a back.
        window.game().tableForTesting().turnUp(17);
        window.resize(1200, 900);
        // The layout may follow the resize only later, so the check polls until its area equals
        // the widget's size.
        QTRY_COMPARE(window.table()->tableLayout().area(), window.table()->size());
        const CardTable& cards = window.game().table();
        const int width = window.cardSize().width(), height = window.cardSize().height();
        QVERIFY(width > 47);
        const QImage face = cardPicture(cards[17].CardFace, 0, QSize(width, height));
        QCOMPARE(window.table()->slotRect(17).size(), QSize(width, height));
        // The repaint may also come later than the layout, hence the polling compare.
        QTRY_COMPARE(test.shownTable().copy(window.table()->slotRect(17)), face);
    }

    void helpSaysWhereItsFileShouldBe_data()
    {
        QTest::addColumn<bool>("fileThere");
        QTest::newRow("help file beside the program") << true;
        QTest::newRow("help file missing") << false;
    }
    void helpSaysWhereItsFileShouldBe()
    {
        QFETCH(bool, fileThere);
        TestTable test;
        // The help file is looked for in the test's own directory.
        const QString helpFile = test.dir.filePath("Twinflip.html");
        if (fileThere) {
            QFile file(helpFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<html><body><h1>Rules of the game</h1></body></html>");
        }
        test.start();
        test.window.showHelp();
        auto* help = test.window.findChild<QTextBrowser*>();
        QVERIFY(help && help->isVisible());
        // When the file is there, the browser shows its heading; when it is missing, it shows the
        // path it looked for.
        QVERIFY(help->toPlainText().contains(fileThere ? "Rules of the game" : helpFile));
        QVERIFY(test.window.isVisible()); // the game goes on beside it
        QTest::keyClick(help, Qt::Key_Escape);
        QVERIFY(!help->isVisible());
    }

    void bannerUsesTheSansSerifFont()
    {
        // start() is never called here, so the banner's font must already be set once the window
        // is built.
        TestTable test;
        const QFont font = test.window.winnersBox()->font();
        QCOMPARE(font.styleHint(), QFont::SansSerif);
        QCOMPARE(font.pointSizeF(), 24.0);
        QVERIFY(font.bold());
    }

    // Twips become window pixels to the nearest whole pixel, an exact half to the even one.
    void placementRoundsHalvesToEven_data()
    {
        QTest::addColumn<float>("twips");
        QTest::addColumn<int>("pixels");
        // The rows imply 15 twips to a pixel: 37.5 / 15 = 2.5 goes down to 2, 52.5 / 15 = 3.5 goes
        // up to 4, and 68 / 15 ≈ 4.53 goes to 5.
        QTest::newRow("2.5 down to 2") << 37.5f << 2;
        QTest::newRow("3.5 up to 4") << 52.5f << 4;
        QTest::newRow("4.5 down to 4") << 67.5f << 4;
        QTest::newRow("just over a half") << 68.0f << 5;
    }
    void placementRoundsHalvesToEven()
    {
        QFETCH(float, twips);
        QFETCH(int, pixels);
        TestTable test;
        test.start();
        // setLeft reports whether the placement accepted the value.
        QVERIFY(test.window.windowPlacement().setLeft(twips));
        // The window system applies the move later, so the frame's left edge is polled.
        QTRY_COMPARE(test.window.frameGeometry().left(), pixels);
    }

    // The menus as the player sees them: each caption with its access letter and its key.
    // The title bar, the task bar and the About box show the program's own icon in every size.
    void everyWindowCarriesTheProgramIcon()
    {
        TestTable test;
        test.start();
        const QList<QSize> sizes { { 16, 16 }, { 24, 24 }, { 32, 32 }, { 48, 48 }, { 64, 64 }, { 128, 128 },
            { 256, 256 } };
        // The icon must offer exactly these seven sizes, in this order.
        QTRY_COMPARE(test.window.windowIcon().availableSizes(), sizes);
        test.window.showAbout();
        QVERIFY(QTest::qWaitForWindowExposed(test.window.about()));
        QCOMPARE(test.window.about()->windowIcon().availableSizes(), sizes);
        const QPixmap shown = test.window.about()->picIcon->pixmap();
        // The About box shows the 32 by 32 form, with the same pixels as the window icon at that
        // size.
        QCOMPARE(shown.size(), QSize(32, 32));
        QCOMPARE(shown.toImage(), test.window.windowIcon().pixmap(32, 32).toImage());
    }

    void menuCaptionsAndKeys_data()
    {
        QTest::addColumn<int>("menu");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("key");
        // Menu 0 is Game and menu 1 is Help. Item indexes count from 0 within each menu.
        QTest::newRow("Deal") << 0 << 0 << "&Deal" << QKeySequence(Qt::Key_F2);
        QTest::newRow("Options") << 0 << 1 << "&Options" << QKeySequence(Qt::Key_F4);
        QTest::newRow("Exit") << 0 << 2 << "&Exit" << QKeySequence(Qt::Key_F3);
        QTest::newRow("Help Topics") << 1 << 0 << "Help &Topics" << QKeySequence(Qt::Key_F1);
        // About has no shortcut, so an empty key sequence is expected.
        QTest::newRow("About") << 1 << 1 << "&About Twinflip" << QKeySequence();
    }
    void menuCaptionsAndKeys()
    {
        QFETCH(int, menu);
        QFETCH(int, item);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, key);
        TestTable test;
        const QList<QAction*> menus = test.window.menuBar()->actions();
        QCOMPARE(menus.size(), 2);
        QCOMPARE(menus[0]->text(), "&Game");
        QCOMPARE(menus[1]->text(), "&Help");
        const QList<QAction*> items = menus[menu]->menu()->actions();
        // Game holds three items and Help holds two, so each row's item index stays in range.
        QCOMPARE(items.size(), menu == 0 ? 3 : 2);
        QCOMPARE(items[item]->text(), caption);
        QCOMPARE(items[item]->shortcut(), key);
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
