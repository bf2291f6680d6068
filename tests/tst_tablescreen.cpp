// What the table widget has on screen after each step of a seeded game equals a fresh paint of the
// game's state: turns, a pair removed, a non-pair shown during its wait and turned back, a resize,
// a deal and a new back design.

#include "support/ExpectedTable.h"
#include "support/TestTable.h"

#include <QApplication>
#include <QRadioButton>
#include <QTimer>

namespace {

// Two present, face-down slots whose ranks are equal (pair) or differ (non-pair).
std::pair<int, int> findTwo(const CardTable& table, bool pair)
{
    for (int a = 1; a <= CardTable::SlotCount; ++a)
        for (int b = a + 1; b <= CardTable::SlotCount; ++b)
            if (table.isPresent(a) && table.isPresent(b) && (table[a].CardRank == table[b].CardRank) == pair)
                return { a, b };
    return { 0, 0 };
}

} // namespace

class TestTableScreen : public QObject {
    Q_OBJECT

    QImage freshPaint(TestTable& test)
    {
        const QImage image = expectedTable(test.engine().table(), test.window.sharedVariables(),
            test.window.table()->size(), test.window.table()->devicePixelRatioF());
        return image.convertToFormat(QImage::Format_RGB32);
    }

    void press(TestTable& test, int slot)
    {
        QTest::mouseClick(
            test.window.table(), Qt::LeftButton, {}, test.window.table()->slotRect(slot).center());
    }

    struct Pictures {
        QImage shown, fresh;
    };
    // Presses a slot that completes a turn, and takes both pictures while the game waits before
    // evaluating it.
    Pictures pressDuringWait(TestTable& test, int slot)
    {
        Pictures duringWait;
        QTimer::singleShot(100, [&] { duringWait = { test.shownTable(), freshPaint(test) }; });
        press(test, slot);
        return duringWait;
    }

    void turnTwo(TestTable& test, std::pair<int, int> twoSlots)
    {
        press(test, twoSlots.first);
        QCOMPARE(test.shownTable(), freshPaint(test));
        const Pictures duringWait = pressDuringWait(test, twoSlots.second);
        QVERIFY(!duringWait.shown.isNull());
        QCOMPARE(duringWait.shown, duringWait.fresh);
        QCOMPARE(test.shownTable(), freshPaint(test));
    }

private slots:
    void screenIsAFreshPaintOfTheState()
    {
        TestTable test(7);
        test.start();
        frmOptions& options = test.options();
        options.PlayerPerson[2]->click();
        options.setDelayCaption(1, "0.4");
        options.setDelayCaption(2, "0.4");
        QCOMPARE(test.shownTable(), freshPaint(test));
        const CardTable& table = test.engine().table();

        const auto pair = findTwo(table, true);
        turnTwo(test, pair);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!table.isPresent(pair.first) && !table.isPresent(pair.second));

        const auto nonPair = findTwo(table, false);
        turnTwo(test, nonPair);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(table[nonPair.first].DrawMode, CardTable::FaceDown);

        press(test, findTwo(table, false).first);
        test.window.resize(1000, 700);
        QTRY_COMPARE(test.shownTable().size(), test.window.table()->size());
        QTRY_COMPARE(test.shownTable(), freshPaint(test));
        QVERIFY(test.window.sharedVariables().CardWidth > 47);

        test.window.MenuGameDeal_Click();
        QCOMPARE(table.countFaceUpPresent(), 0);
        QCOMPARE(test.shownTable(), freshPaint(test));

        // A design chosen in the options dialog shows once the window is active again; a repaint
        // before that (the dialog uncovering the table) keeps the design that is on screen.
        const QImage islandBacks = test.shownTable();
        test.window.sharedVariables().CardBack = 63;
        test.window.table()->repaint();
        QCOMPARE(test.shownTable(), islandBacks);
        QEvent activated(QEvent::ActivationChange);
        QApplication::sendEvent(&test.window, &activated);
        QVERIFY(test.shownTable() != islandBacks);
        QCOMPARE(test.shownTable(), freshPaint(test));
    }
};

QTEST_MAIN(TestTableScreen)
#include "tst_tablescreen.moc"
