// The status bar's three panels: long names shortened so the score and the turn stay in sight,
// and a window that cannot shrink until the panels print over each other.

#include "support/TestTable.h"

#include "game/TableWidget.h"

#include <QAccessible>
#include <QMenuBar>
#include <QStatusBar>

namespace {

// The panels lie side by side inside the status bar, none over another.
void verifyPanelsApart(PlayTable& window)
{
    const QRect bar = window.statusBar()->rect();
    for (int i = 1; i <= 3; ++i) {
        const QRect panel = window.statusPanel(i)->geometry();
        QVERIFY2(bar.contains(panel), qPrintable(QString("panel %1 leaves the status bar").arg(i)));
        if (i < 3)
            QVERIFY(panel.right() < window.statusPanel(i + 1)->geometry().left());
    }
}

} // namespace

class TestStatusBar : public QObject {
    Q_OBJECT
private slots:
    void longNameKeepsScoreAndTurnInSight_data()
    {
        QTest::addColumn<int>("player");
        QTest::newRow("player 1") << 1;
        QTest::newRow("player 2") << 2;
    }
    void longNameKeepsScoreAndTurnInSight()
    {
        QFETCH(int, player);
        TestTable test;
        test.start();
        const QSize before = test.window.size();
        const QString name(5000, QLatin1Char('W'));
        test.window.sharedVariables().PlayerNames[player] = name;
        test.engine().state().CurrentPlayer = std::int16_t(player);
        test.engine().UpdateStatusBar();
        QTest::qWait(50); // the status bar lays itself out again
        QCOMPARE(test.window.size(), before);
        verifyPanelsApart(test.window);
        StatusPanel* own = test.window.statusPanel(player == 1 ? 1 : 3);
        StatusPanel* turn = test.window.statusPanel(2);
        QVERIFY(own->shownText().startsWith("WWW"));
        QVERIFY(own->shownText().endsWith(QString::fromUtf8("\u2026 : 0")));
        QVERIFY(turn->shownText().endsWith(QString::fromUtf8("\u2026's Turn")));
        QCOMPARE(test.window.statusPanel(player == 1 ? 3 : 1)->shownText(),
            player == 1 ? "Player Two : 0" : "Player One : 0");
        for (StatusPanel* panel : { own, turn })
            QVERIFY(
                panel->fontMetrics().horizontalAdvance(panel->shownText()) <= panel->contentsRect().width());
        QCOMPARE(own->text(), name + " : 0");
        QCOMPARE(QAccessible::queryAccessibleInterface(own)->text(QAccessible::Name), name + " : 0");
    }

    void smallestWindowKeepsMenusAndPanelsReadable()
    {
        TestTable test;
        test.start();
        test.endGame();
        test.window.resize(100, 80);
        QTest::qWait(50);
        QVERIFY(test.window.width() > 100 && test.window.height() > 80);
        QCOMPARE(test.window.size(), test.window.minimumSize());
        verifyPanelsApart(test.window);
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(test.window.statusPanel(i)->shownText(), test.window.statusPanel(i)->text());
        QMenuBar* bar = test.window.menuBar();
        for (QAction* menu : bar->actions())
            QVERIFY(bar->rect().contains(bar->actionGeometry(menu)));
        QVERIFY(test.window.table()->height() > 0);
    }
};

QTEST_MAIN(TestStatusBar)
#include "tst_statusbar.moc"
