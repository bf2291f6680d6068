// Playing without a mouse: the keyboard mark's moves over a table with gaps, Space and Enter on
// the marked card, a whole game by keyboard alone, and the table as assistive tools see it.

#include "support/FakeGame.h"
#include "support/TestTable.h"

#include "ui/SlotDescription.h"
#include "rules/TableCursor.h"
#include "ui/TableWidget.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>
#include <deque>
#include <map>
#include <optional>
#include <random>

namespace {

using TableCursor::Move;

// Sets the flag for each of the 52 slots, 1 for listed slots and 0 for the rest. This also puts
// back any slot removed before.
void removeSlots(CardTable& table, const QList<int>& removed)
{
    for (int slot = 1; slot <= 52; ++slot)
        table[slot].Removed = removed.contains(slot) ? 1 : 0;
}

// Keys go straight to the table widget, whatever widget has focus.
void key(TestTable& test, Qt::Key pressed)
{
    QTest::keyClick(test.window.table(), pressed);
}

// The order of this list decides which arrow the search tries first. When several shortest ways
// exist, the earlier arrow wins.
const std::pair<Move, Qt::Key> Arrows[] = { { Move::Left, Qt::Key_Left }, { Move::Right, Qt::Key_Right },
    { Move::Up, Qt::Key_Up }, { Move::Down, Qt::Key_Down } };

// The arrow keys of a shortest way from one slot to another, or nothing when there is none.
std::optional<QList<Qt::Key>> arrowsBetween(const CardTable& table, int from, int to)
{
    // Breadth-first search. `cameFrom` records, for each reached slot, the slot it was reached
    // from and the arrow used. Being in the map doubles as "visited". The start is seeded with 0
    // and an unknown key.
    std::map<int, std::pair<int, Qt::Key>> cameFrom { { from, { 0, Qt::Key_unknown } } };
    std::deque<int> queue { from };
    while (!queue.empty() && !cameFrom.count(to)) {
        const int at = queue.front();
        queue.pop_front();
        for (const auto& [direction, arrow] : Arrows) {
            // A move that stays put returns a slot already in the map, so it is skipped. On a full
            // table, Left from 1 stays on 1, while Right records slot 2 as reached from 1 by
            // Right.
            const int next = TableCursor::move(table, at, direction);
            if (!cameFrom.count(next)) {
                cameFrom[next] = { at, arrow };
                queue.push_back(next);
            }
        }
    }
    // The queue ran dry without reaching `to`, so no sequence of arrows leads there.
    if (!cameFrom.count(to))
        return std::nullopt;
    QList<Qt::Key> keys;
    // Walks back from `to` and prepends each arrow, so the list comes out in pressing order. For 1
    // to 2 on a full table, the result is just Right.
    for (int at = to; at != from; at = cameFrom[at].first)
        keys.prepend(cameFrom[at].second);
    return keys;
}

// Moves the mark to `target` with arrow keys only, the way a player would steer it.
void steerTo(TestTable& test, int target)
{
    TableWidget* table = test.window.table();
    // Without a mark, Home first shows it on the first present card. Only then can `markedSlot()`
    // serve as the search's start.
    if (!table->markedSlot())
        key(test, Qt::Key_Home);
    const auto keys = arrowsBetween(test.game().table(), table->markedSlot(), target);
    QVERIFY(keys);
    for (Qt::Key arrow : *keys)
        key(test, arrow);
    QCOMPARE(table->markedSlot(), target);
}

QStringList accessibleItems(TableWidget* table)
{
    // Lists the names of the table's accessible children in index order.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(table);
    QStringList names;
    for (int i = 0; i < list->childCount(); ++i)
        names << list->child(i)->text(QAccessible::Name);
    return names;
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void markMoves_data()
    {
        QTest::addColumn<QList<int>>("removed");
        QTest::addColumn<int>("from");
        // The move is carried as an int and cast back to `Move` when it is used.
        QTest::addColumn<int>("move");
        QTest::addColumn<int>("to");
        const QList<int> none;
        // clang-format off
        QTest::newRow("right along a row") << none << 1 << int(Move::Right) << 2;
        QTest::newRow("left at a row's end stays") << none << 1 << int(Move::Left) << 1;
        QTest::newRow("down a column") << none << 3 << int(Move::Down) << 11;
        QTest::newRow("down into the side column's row") << none << 9 << int(Move::Down) << 18;
        QTest::newRow("up out of the side column") << none << 17 << int(Move::Up) << 9;
        QTest::newRow("right over removed slots") << QList<int> { 2, 3, 4 } << 1 << int(Move::Right) << 5;
        QTest::newRow("right when the rest of the row is gone stays") << QList<int> { 2, 3, 4, 5, 6, 7, 8 } << 1 << int(Move::Right) << 1;
        QTest::newRow("down over an emptied row") << QList<int> { 9, 10, 11, 12, 13, 14, 15, 16 } << 3 << int(Move::Down) << 20;
        QTest::newRow("down to the nearest column left") << QList<int> { 11, 12 } << 3 << int(Move::Down) << 10;
        QTest::newRow("down beside a removed slot, the left of two") << QList<int> { 11, 20 } << 3 << int(Move::Down) << 10;
        QTest::newRow("up at the top stays") << none << 4 << int(Move::Up) << 4;
        QTest::newRow("first present slot") << QList<int> { 1, 2 } << 30 << int(Move::First) << 3;
        QTest::newRow("last present slot") << QList<int> { 52, 51 } << 30 << int(Move::Last) << 50;
        // Moving still works from a slot that is itself removed: Right from removed 12 lands on
        // 13.
        QTest::newRow("from a removed slot") << QList<int> { 12 } << 12 << int(Move::Right) << 13;
        // clang-format on
    }
    void markMoves()
    {
        QFETCH(QList<int>, removed);
        QFETCH(int, from);
        QFETCH(int, move);
        FakeGame game;
        removeSlots(game.table(), removed);
        // `QTEST` compares the returned slot with the row's "to" column.
        QTEST(TableCursor::move(game.table(), from, Move(move)), "to");
    }

    // Whatever has been taken off, the arrows lead from every card left to every other.
    void everyCardCanBeReachedByArrows()
    {
        // A fixed seed makes every run draw the same tables. A slot is removed when a draw from 0
        // to 99 falls below round / 2. Round 0 therefore removes nothing, and round 199 removes
        // about 99 slots in 100.
        std::mt19937 random(5);
        for (int round = 0; round < 200; ++round) {
            FakeGame game;
            QList<int> removed;
            for (int slot = 1; slot <= 52; ++slot)
                if (int(random() % 100) < round / 2)
                    removed << slot;
            removeSlots(game.table(), removed);
            QList<int> present;
            for (int slot = 1; slot <= 52; ++slot)
                if (!removed.contains(slot))
                    present << slot;
            // Checks every ordered pair, up to 52 × 52 searches per round, since a way from A to B
            // does not prove one from B to A.
            for (int from : present)
                for (int to : present)
                    QVERIFY2(arrowsBetween(game.table(), from, to),
                        qPrintable(QString("no way from %1 to %2 in round %3").arg(from).arg(to).arg(round)));
        }
    }

    void noSlotLeftHidesTheMark()
    {
        FakeGame game;
        QList<int> all;
        for (int slot = 1; slot <= 52; ++slot)
            all << slot;
        removeSlots(game.table(), all);
        // With nothing present, both calls give 0, the same value `markedSlot()` reports when no
        // mark is shown.
        QCOMPARE(TableCursor::move(game.table(), 5, Move::Right), 0);
        QCOMPARE(TableCursor::nearestPresent(game.table(), 5), 0);
    }

    // The keys as the player presses them on a full table: the first key shows the mark (End on
    // the last card, any other on the first), the later ones move it.
    void keysMoveTheMark_data()
    {
        // Keys are stored as ints and cast back to `Qt::Key` when pressed.
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("marked");
        // clang-format off
        QTest::newRow("Right shows the mark on the first card") << QList<int> { Qt::Key_Right } << 1;
        QTest::newRow("Left shows the mark on the first card") << QList<int> { Qt::Key_Left } << 1;
        QTest::newRow("Up shows the mark on the first card") << QList<int> { Qt::Key_Up } << 1;
        QTest::newRow("Down shows the mark on the first card") << QList<int> { Qt::Key_Down } << 1;
        QTest::newRow("Home shows the mark on the first card") << QList<int> { Qt::Key_Home } << 1;
        QTest::newRow("End shows the mark on the last card") << QList<int> { Qt::Key_End } << 52;
        QTest::newRow("Right, Right") << QList<int> { Qt::Key_Right, Qt::Key_Right } << 2;
        QTest::newRow("Right, Down") << QList<int> { Qt::Key_Right, Qt::Key_Down } << 9;
        QTest::newRow("End, then Home") << QList<int> { Qt::Key_End, Qt::Key_Home } << 1;
        QTest::newRow("Right, Right, then Home") << QList<int> { Qt::Key_Right, Qt::Key_Right, Qt::Key_Home } << 1;
        QTest::newRow("Home, then End") << QList<int> { Qt::Key_Home, Qt::Key_End } << 52;
        QTest::newRow("End, then Up") << QList<int> { Qt::Key_End, Qt::Key_Up } << 44;
        QTest::newRow("End, then Left") << QList<int> { Qt::Key_End, Qt::Key_Left } << 51;
        // clang-format on
    }
    void keysMoveTheMark()
    {
        QFETCH(QList<int>, keys);
        TestTable test;
        test.start();
        for (int pressed : keys)
            key(test, Qt::Key(pressed));
        QTEST(test.window.table()->markedSlot(), "marked");
    }

    void spaceAndEnterTurnTheMarkedCard()
    {
        TestTable test;
        test.start();
        TableWidget* table = test.window.table();
        // A freshly started game shows no mark until a key is pressed.
        QCOMPARE(table->markedSlot(), 0);
        key(test, Qt::Key_Right); // the first press shows the mark
        QCOMPARE(table->markedSlot(), 1);
        key(test, Qt::Key_Right);
        key(test, Qt::Key_Space);
        // These tests read `DrawMode` 0 as "turned face up", as the evaluation test also does.
        QCOMPARE(test.game().table()[2].DrawMode, 0);
        QTest::mouseClick(table, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(table->markedSlot(), 0); // a mouse press hides it
    }

    void keysAreIgnoredWhileTheComputerMoves()
    {
        TestTable test;
        test.start();
        // Makes player 1 a computer player. Home and Return must then turn nothing, so the face-up
        // count stays 0.
        test.options().setPerson(1, false);
        test.window.applyOptions();
        key(test, Qt::Key_Home);
        key(test, Qt::Key_Return);
        QCOMPARE(test.game().table().countFaceUpPresent(), 0);
    }

    void keysAreIgnoredDuringAnEvaluation()
    {
        TestTable test;
        test.start();
        // Delays of 0.3 s make the evaluation after the second card pause long enough for the
        // timer at 100 ms to fire inside it.
        test.options().setDelayCaption(1, "0.3");
        test.options().setDelayCaption(2, "0.3");
        test.window.applyOptions();
        key(test, Qt::Key_Home);
        key(test, Qt::Key_Space);
        key(test, Qt::Key_Right);
        bool thirdTurned = true, tried = false;
        // Runs in the middle of the pause. Right and Enter there must leave slot 3 face down.
        QTimer::singleShot(100, [&] {
            key(test, Qt::Key_Right);
            key(test, Qt::Key_Enter);
            thirdTurned = test.game().table()[3].DrawMode == 0;
            tried = true;
        });
        // The timer can only fire while the event loop runs, which `QTRY_VERIFY` does while it
        // polls.
        key(test, Qt::Key_Space); // the second card: the evaluation waits 0.3 s
        QVERIFY(test.game().isPausing());
        QTRY_VERIFY(tried);
        QVERIFY(!thirdTurned);
        // Once the pause ends, neither evaluated card is left face up and present, whether they
        // were turned back or taken as a pair.
        QTRY_COMPARE(test.game().table().countFaceUpPresent(), 0);
    }

    void wholeGameByKeyboardAlone()
    {
        TestTable test(17);
        test.start();
        // Zero delays mean no evaluation pause blocks the keys for the next pair.
        for (int k = 1; k <= 4; ++k)
            test.options().setDelayCaption(k, "0");
        test.window.applyOptions();
        const CardTable& cards = test.game().table();
        // Each rank's four slots are collected, and two pairs are taken from them: the first and
        // second, then the third and fourth.
        for (int rank = 0; rank < 13; ++rank) {
            QList<int> ofRank;
            for (int slot = 1; slot <= 52; ++slot)
                if (cards[slot].CardRank == rank)
                    ofRank << slot;
            for (int pair = 0; pair < 2; ++pair) {
                // Space turns the first card of a pair and Return the second, so both keys are
                // exercised in every pair.
                steerTo(test, ofRank[2 * pair]);
                key(test, Qt::Key_Space);
                steerTo(test, ofRank[2 * pair + 1]);
                key(test, Qt::Key_Return);
            }
        }
        QVERIFY(!cards.anyPresent());
        // All 52 cards end up in the two players' scores.
        QCOMPARE(test.game().score(1) + test.game().score(2), 52);
        QVERIFY(test.window.winnersBox()->isVisible());
        QCOMPARE(test.window.table()->markedSlot(), 0);
        // With every card gone, the table reads out the winner.
        QCOMPARE(accessibleItems(test.window.table()), QStringList { "Congratulations\nPlayer One Wins!" });
    }

    void assistiveToolsSeeThePresentSlots()
    {
        TestTable test;
        test.start();
        // A writable table lets the test set a face and remove slot 52 directly. The accessible
        // list then has 51 items, and the items keep slot order.
        CardTable& cards = test.game().tableForTesting();
        cards[19].CardFace = 46; // the Queen of Hearts
        cards.turnUp(19);
        cards[52].Removed = 1;
        const QStringList items = accessibleItems(test.window.table());
        QCOMPARE(items.size(), 51);
        QCOMPARE(items[0], "Row 1, card 1, face down");
        QCOMPARE(items[18], "Row 3, card 3, Queen of Hearts");
        QCOMPARE(items[50], "Row 6, card 7, face down"); // slot 51; slot 52 is gone
        QCOMPARE(cardName(0), "Ace of Clubs");
        QCOMPARE(cardName(51), "King of Spades");
    }

    // On a full table, End marks slot 52. It must be the focused accessible child at index 51,
    // flagged as focused.
    void theMarkIsTheFocusedItem()
    {
        TestTable test;
        test.start();
        TableWidget* table = test.window.table();
        table->setFocus();
        key(test, Qt::Key_End);
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(table);
        QVERIFY(list->focusChild());
        QCOMPARE(list->focusChild()->text(QAccessible::Name), "Row 6, card 8, face down");
        QVERIFY(list->focusChild()->state().focused);
        QCOMPARE(list->indexOfChild(list->focusChild()), 51);
    }

    void arrowsChooseTheBackDesign()
    {
        TestTable test;
        test.start();
        OptionsDialog& options = test.dialog();
        options.TabStrip1->setCurrentIndex(1); // Deck
        test.openOptions();
        // The dialog is activated and waited for, so the simulated keys reach its focus widget.
        QApplication::setActiveWindow(&options);
        QVERIFY(QTest::qWaitForWindowActive(&options));
        options.CmdCancel->setFocus();
        QTest::keyClick(options.CmdCancel, Qt::Key_Tab);
        QWidget* grid = QApplication::focusWidget();
        QCOMPARE(grid->accessibleName(), "Card back designs");
        QTest::keyClick(grid, Qt::Key_Right); // from Island, in the lower row
        QCOMPARE(options.lblBackOfCardName->text(), "Handfull of Cards");
        QTest::keyClick(grid, Qt::Key_Right);
        QTest::keyClick(grid, Qt::Key_Right); // the row ends at The 'O'
        // The grid now rests on code 68, but Escape cancels the dialog, so the window keeps design
        // 64.
        QCOMPARE(options.cardBacks().codeForName(options.editedOptions().backName()), 68);
        QTest::keyClick(grid, Qt::Key_Up);
        QCOMPARE(options.lblBackOfCardName->text(), "Vine of the Day");
        QTest::keyClick(grid, Qt::Key_Escape);
        QCOMPARE(test.window.backDesign(), 64);
    }

    void ctrlTabSwitchesTheOptionsPages()
    {
        TestTable test;
        test.start();
        OptionsDialog& options = test.dialog();
        test.openOptions();
        QApplication::setActiveWindow(&options);
        QVERIFY(QTest::qWaitForWindowActive(&options));
        options.PlayerName[1]->setFocus();
        // From page 0, Ctrl+Tab goes to page 1. Two Ctrl+Shift+Tab presses then step back past
        // page 0 and wrap around to the last page, index 3.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(options.TabStrip1->currentIndex(), 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(options.TabStrip1->currentIndex(), 3);
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
