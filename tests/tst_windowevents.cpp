// The game window's activation and focus as the window system delivers them: a real gain of focus
// rewrites the status bar and switches the turn timer on; a menu closing is no gain of focus.

#include "support/SwitchAway.h"
#include "support/TestTable.h"

#include "ui/StatusTexts.h"

#include "ui/TableWidget.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

QMenu* gameMenu(GameWindow& window)
{
    return window.menuBar()->actions().first()->menu();
}

// Opens the Game menu with the mouse and closes it again, as a player browsing the menu does.
void browseTheGameMenu(GameWindow& window)
{
    QMenuBar* bar = window.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions().first()).center());
    QTRY_VERIFY(gameMenu(window)->isVisible());
    QTest::keyClick(gameMenu(window), Qt::Key_Escape);
    QTRY_VERIFY(!gameMenu(window)->isVisible());
    QTest::keyClick(bar, Qt::Key_Escape); // the menu bar gives the focus back as well
    QTRY_VERIFY(window.table()->hasFocus());
}

} // namespace

class TestWindowEvents : public QObject {
    Q_OBJECT
private slots:
    void promptStaysUntilARealFocusGain_data()
    {
        QTest::addColumn<bool>("realGain");
        QTest::newRow("a menu opened and closed") << false;
        QTest::newRow("another program and back") << true;
    }
    void promptStaysUntilARealFocusGain()
    {
        QFETCH(bool, realGain);
        TestTable test;
        test.start();
        test.endGame();
        QCOMPARE(test.window.statusPanel(2)->text(), StatusTexts::newGamePrompt());
        if (realGain)
            switchAwayAndBack(test.window);
        else
            browseTheGameMenu(test.window);
        QCOMPARE(
            test.window.statusPanel(2)->text(), realGain ? "Player One's Turn" : StatusTexts::newGamePrompt());
    }

    // Without a window manager the window is not made active when it opens. The player's first
    // click, on the Game menu, asks for it, and the activation arrives while the menu is open: it
    // is held back, and reaches the window only as the menu closes. It is the window's first
    // activation, not a return to the game.
    void firstActivationAsTheMenuClosesKeepsThePrompt()
    {
        TestTable test;
        test.window.start();
        test.endGame();
        QMenuBar* bar = test.window.menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions().first()).center());
        QMenu* menu = gameMenu(test.window);
        QTRY_COMPARE(QGuiApplication::focusWindow(), menu->windowHandle());
        QVERIFY(!QApplication::activeWindow());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->rect().bottomRight() + QPoint(200, 200));
        QTRY_VERIFY(!menu->isVisible());
        test.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&test.window));
        QTRY_VERIFY(test.window.table()->hasFocus());
        QCOMPARE(test.window.statusPanel(2)->text(), StatusTexts::newGamePrompt());
        switchAwayAndBack(test.window); // a real return to the game still rewrites it
        QCOMPARE(test.window.statusPanel(2)->text(), "Player One's Turn");
    }

    void focusReasons_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("real");
        QTest::newRow("window activated") << int(Qt::ActiveWindowFocusReason) << true;
        QTest::newRow("mouse") << int(Qt::MouseFocusReason) << true;
        QTest::newRow("Tab") << int(Qt::TabFocusReason) << true;
        QTest::newRow("Shift+Tab") << int(Qt::BacktabFocusReason) << true;
        QTest::newRow("popup closed") << int(Qt::PopupFocusReason) << false;
        QTest::newRow("menu bar left") << int(Qt::MenuBarFocusReason) << false;
    }
    void focusReasons()
    {
        QFETCH(int, reason);
        QFETCH(bool, real);
        QCOMPARE(TableWidget::isRealFocusGain(Qt::FocusReason(reason)), real);
    }

    // With no pause after a miss, the click that ends one person's turn is not also the next
    // person's first card.
    void oneClickTurnsOneCard()
    {
        TestTable test;
        test.start();
        test.options().setDelayCaption(2, "0");
        test.window.applyOptions();
        test.missATurn();
        QCOMPARE(test.game().currentPlayer(), 2);
        QCOMPARE(test.game().table().countFaceUpPresent(), 0);
    }

    // The game holds still while the options dialog is open: a computer to move makes no move,
    // and moves as soon as the dialog has closed.
    void theComputerWaitsForTheOptionsDialog()
    {
        TestTable test;
        test.start();
        test.options().setPerson(1, false);
        test.window.applyOptions();
        QCOMPARE(test.game().phase(), Game::Phase::ComputerAboutToMove);
        test.window.openOptions();
        QTRY_VERIFY(test.dialog().isVisible());
        QVERIFY(test.game().isHeld());
        QVERIFY(!test.game().isPausing());
        test.dialog().CmdCancel->click();
        QVERIFY(!test.game().isHeld());
        QVERIFY(test.game().isPausing());
        QTRY_COMPARE(test.game().table().countFaceUpPresent(), 1);
    }
};

QTEST_MAIN(TestWindowEvents)
#include "tst_windowevents.moc"
