// The table of 52 slots: dealing, the grid laid out at a window's size, finding the slot under the
// mouse and what a press there does, the area each drawing step repaints, and what the view then
// shows.

#include "support/FakeGame.h"
#include "support/PaintedTable.h"
#include "support/TestTable.h"

#include <QSignalSpy>
#include <QTest>
#include <set>

class TestCardTable : public QObject {
    Q_OBJECT

    static bool isBackground(const QImage& image, int x, int y)
    {
        // Only an exact match with TablePicture::Green counts, so any tint left by a card fails.
        return QColor(image.pixel(x, y)) == TablePicture::Green;
    }
    static TableLayout designLayout()
    {
        TableLayout layout;
        // The 621 by 385 design window gives 47 by 64 cards with the grid starting at x 75, y 0,
        // the numbers the slot and press tests below rely on.
        layout.layOut(QSize(621, 385), PaintedTable::CardAspect);
        return layout;
    }
    static void deal(CardTable& table)
    {
        // Shuffle first, then reset states: the deal test shows every slot afterwards face down,
        // present and unseen, even when flags were changed before.
        table.shuffle();
        table.resetStates();
    }

private slots:
    void layout_data()
    {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<int>("cardWidth");
        QTest::addColumn<int>("cardHeight");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        // Rows limit: 385 / 6 gives height 64 and width 47 at the card aspect; ten columns take
        // 470 of 621 pixels, so left is (621 - 470) / 2 = 75 rounded down and top (385 - 384) / 2
        // = 0.
        QTest::newRow("design window, rows limit") << QSize(621, 385) << 47 << 64 << 75 << 0;
        // Columns limit: 400 / 10 gives width 40 and height 54, so six rows take 324 and top is
        // (480 - 324) / 2 = 78.
        QTest::newRow("tall window, columns limit") << QSize(400, 480) << 40 << 54 << 0 << 78;
        // Where the two areas are equal both fits give the very same card (no size gives two
        // different cards of equal area), so which one a tie takes cannot be seen.
        QTest::newRow("equal areas, one card") << QSize(710, 576) << 71 << 96 << 0 << 0;
        // 575 / 6 rounds down to height 95, width 70; left (710 - 700) / 2 = 5, top (575 - 570) /
        // 2 = 2.
        QTest::newRow("rows just the smaller area") << QSize(710, 575) << 70 << 95 << 5 << 2;
        QTest::newRow("columns just the smaller area") << QSize(709, 576) << 70 << 95 << 4 << 3;
        // 2100 / 6 = 350 high, 259 wide; left (3840 - 2590) / 2 = 625.
        QTest::newRow("areas beyond 16 bits") << QSize(3840, 2100) << 259 << 350 << 625 << 0;
        // A horizontal leftover of 153 puts 76 pixels on the left and 77 on the right.
        QTest::newRow("odd leftover goes right and down") << QSize(623, 388) << 47 << 64 << 76 << 2;
        // With no room for a card the size is 0 by 0 and the whole area is leftover, halved to 2
        // and 1.
        QTest::newRow("too small for a card") << QSize(5, 3) << 0 << 0 << 2 << 1;
    }
    void layout()
    {
        QFETCH(QSize, area);
        QFETCH(int, cardWidth);
        QFETCH(int, cardHeight);
        QFETCH(int, left);
        QFETCH(int, top);
        TableLayout layout;
        layout.layOut(area, PaintedTable::CardAspect);
        QCOMPARE(layout.cardSize(), QSize(cardWidth, cardHeight));
        // Cells are walked row by row, left to right; the pre-increment numbers the first used
        // cell slot 1, every used cell lies on the exact grid, and 52 of the 60 cells are used.
        int slot = 0;
        for (int row = 0; row < 6; ++row)
            for (int column = 0; column < 10; ++column) {
                if (!CardTable::isUsedCell(row, column))
                    continue;
                QCOMPARE(layout.slotRect(++slot),
                    QRect(left + cardWidth * column, top + cardHeight * row, cardWidth, cardHeight));
            }
        QCOMPARE(slot, 52);
    }

    void designWindowSlots_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QRect>("edges");
        // Edges are inclusive corners. Slot 1 in column 1 and slot 17 in column 0 of row 2 show
        // the top row's first cell is empty; slot 26 in column 9 makes row 2 a full ten.
        QTest::newRow("1") << 1 << QRect(QPoint(122, 0), QPoint(168, 63));
        QTest::newRow("8") << 8 << QRect(QPoint(451, 0), QPoint(497, 63));
        QTest::newRow("17") << 17 << QRect(QPoint(75, 128), QPoint(121, 191));
        QTest::newRow("26") << 26 << QRect(QPoint(498, 128), QPoint(544, 191));
        QTest::newRow("52") << 52 << QRect(QPoint(451, 320), QPoint(497, 383));
    }
    void designWindowSlots()
    {
        QFETCH(int, slot);
        QFETCH(QRect, edges);
        QCOMPARE(designLayout().slotRect(slot), edges);
    }

    void locateCard_data()
    {
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<int>("removedSlot");
        QTest::addColumn<int>("expected"); // 0: nothing found
        QTest::newRow("top-left corner of slot 1") << QPointF(122, 0) << 0 << 1;
        QTest::newRow("bottom-right corner of slot 1") << QPointF(168, 63) << 0 << 1;
        QTest::newRow("one pixel right is slot 2") << QPointF(169, 63) << 0 << 2;
        // 168.5 is past slot 1's last column, 168, and before slot 2's first, 169, so a fractional
        // point there finds no slot.
        QTest::newRow("between two slots by a fraction") << QPointF(168.5, 30) << 0 << 0;
        // x 100 in row 0 is column 0, pixels 75 to 121, a cell with no slot.
        QTest::newRow("empty corner cell") << QPointF(100, 30) << 0 << 0;
        QTest::newRow("left margin") << QPointF(74, 150) << 0 << 0;
        QTest::newRow("side column slot 17") << QPointF(75, 128) << 0 << 17;
        // 75 + 470 = 545 is the first column past the grid, as 384 is the first row below it.
        QTest::newRow("right margin") << QPointF(545, 150) << 0 << 0;
        QTest::newRow("below the grid") << QPointF(300, 384) << 0 << 0;
        QTest::newRow("removed slot") << QPointF(140, 30) << 1 << 0;
        // A removed slot is skipped without hiding the slot beside it.
        QTest::newRow("neighbour of a removed slot") << QPointF(170, 30) << 1 << 2;
    }
    void locateCard()
    {
        QFETCH(QPointF, at);
        QFETCH(int, removedSlot);
        QFETCH(int, expected);
        FakeGame game;
        if (removedSlot)
            game.table().remove(removedSlot);
        QCOMPARE(designLayout().slotAt(game.table(), at), expected);
    }

    void dealIsAPermutationFaceDownUnseen_data()
    {
        QTest::addColumn<quint64>("seed");
        // 0xFFFFFFFFFF needs 40 bits, so seeds above 32 bits are covered.
        for (quint64 seed : { 1ull, 2ull, 12345ull, 0xFFFFFFFFFFull })
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }
    void dealIsAPermutationFaceDownUnseen()
    {
        QFETCH(quint64, seed);
        FakeGame game(seed);
        // Slot 5 is removed and slot 9 marked seen before the deal, so the checks below show the
        // deal resets both.
        game.table()[5].Removed = 1;
        game.table()[9].Unseen = 0;
        deal(game.table());
        std::set<int> faces;
        int perRank[13] = {};
        for (int slot = 1; slot <= 52; ++slot) {
            const CardSlot& s = game.table()[slot];
            faces.insert(s.CardFace);
            // The rank is the face divided by 4, so faces 4r to 4r + 3 share rank r.
            QCOMPARE(s.CardRank, s.CardFace / 4);
            ++perRank[s.CardRank];
            QCOMPARE(s.DrawMode, 1);
            QCOMPARE(s.Removed, 0);
            QCOMPARE(s.Unseen, 1);
        }
        // 52 distinct faces between 0 and 51 make the deal a permutation of the deck.
        QCOMPARE(int(faces.size()), 52);
        QCOMPARE(*faces.begin(), 0);
        QCOMPARE(*faces.rbegin(), 51);
        for (int count : perRank)
            QCOMPARE(count, 4);
    }

    void everyDealReseedsFromTheClock()
    {
        int seedsTaken = 0;
        // The lambda counts each time the RandomSource asks for a seed and hands back that count,
        // so every seed differs.
        RandomSource random([&] { return std::uint64_t(++seedsTaken); });
        CardTable table(random);
        table.shuffle();
        std::array<int, 53> first {};
        for (int slot = 1; slot <= 52; ++slot)
            first[slot] = table[slot].CardFace;
        table.shuffle();
        QCOMPARE(seedsTaken, 3);
        bool differs = false;
        for (int slot = 1; slot <= 52; ++slot)
            differs |= table[slot].CardFace != first[slot];
        // Different seeds must give a different order in at least one slot.
        QVERIFY(differs);
    }

    void removedCardVanishesAndNeighboursStay()
    {
        FakeGame game;
        deal(game.table());
        PaintedTable screen(game.table(), QSize(621, 385));
        // A whole-table redraw first, so every slot shows its card before slot 2 changes.
        screen.widget.redrawCards(true);
        const QRect s = screen.layout().slotRect(2);
        game.table().turnUp(2);
        screen.widget.showSlot(2);
        game.table().remove(2);
        screen.widget.showSlot(2);
        QCOMPARE(game.table()[2].DrawMode, 0);
        const QImage image = screen.image();
        for (int y = s.top(); y <= s.bottom(); ++y)
            for (int x = s.left(); x <= s.right(); ++x)
                QVERIFY(isBackground(image, x, y));
        // Slots 3 and 4 are both face down, so their pictures match only if the removal left the
        // neighbours' backs intact.
        QCOMPARE(screen.slotPicture(3), screen.slotPicture(4));
        screen.widget.redrawCards(true);
        // A later whole-table redraw keeps the removed slot bare.
        QVERIFY(isBackground(screen.image(), s.center().x(), s.center().y()));
    }

    // Slots 17 and 27, the left column, leave the table without the widget being told, so they
    // still show their cards: only a redraw of the whole table paints bare table over them.
    void onlyTheWholeTableRedrawPaintsTheBackground_data()
    {
        QTest::addColumn<bool>("wholeTable");
        QTest::newRow("whole table") << true;
        QTest::newRow("cards only") << false;
    }
    void onlyTheWholeTableRedrawPaintsTheBackground()
    {
        QFETCH(bool, wholeTable);
        FakeGame game;
        deal(game.table());
        PaintedTable screen(game.table(), QSize(621, 385));
        const QPoint inSlot17 = screen.layout().slotRect(17).center();
        // Slot 17 shows a card before the removal, so a green centre afterwards comes from the
        // redraw.
        QVERIFY(!isBackground(screen.image(), inSlot17.x(), inSlot17.y()));
        game.table().remove(17);
        game.table().remove(27);
        screen.widget.redrawCards(wholeTable);
        QCOMPARE(isBackground(screen.image(), inSlot17.x(), inSlot17.y()), wholeTable);
    }

    void newBackShowsOnFaceDownCardsOnly()
    {
        FakeGame game;
        deal(game.table());
        PaintedTable screen(game.table(), QSize(621, 385));
        screen.widget.redrawCards(true);
        game.table().turnUp(1);
        screen.widget.showSlot(1);
        const QImage faceBefore = screen.slotPicture(1);
        const QImage backBefore = screen.slotPicture(2);
        screen.widget.setBack(63);
        // A cards-only redraw after setBack repaints face-down slots with the new back and leaves
        // face-up slot 1 as it was.
        screen.widget.redrawCards(false);
        QCOMPARE(screen.slotPicture(1), faceBefore);
        QVERIFY(screen.slotPicture(2) != backBefore);
        game.table().turnDown(1);
        screen.widget.showSlot(1);
        // Turned down again, slot 1 shows the same new back as slot 2, and stays marked seen.
        QCOMPARE(screen.slotPicture(1), screen.slotPicture(2));
        QCOMPARE(game.table()[1].Unseen, 0);
    }

    void tinyAreaDrawsNoCards()
    {
        FakeGame game;
        deal(game.table());
        // At 5 by 3 the layout's card size is 0 by 0, so no step, not even a turn or a removal,
        // may leave a non-green pixel.
        PaintedTable screen(game.table(), QSize(5, 3));
        screen.widget.redrawCards(true);
        game.table().turnUp(1);
        screen.widget.showSlot(1);
        game.table().remove(1);
        screen.widget.showSlot(1);
        const QImage image = screen.image();
        QCOMPARE(image.size(), QSize(5, 3));
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                QVERIFY(isBackground(image, x, y));
    }

    // Each drawing step repaints exactly the area it changed on the design window's table, in one
    // paint: a slot it turned or took off, the whole area, or the present cards' bounds.
    void eachDrawingStepRepaintsTheAreaItTouches_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QList<int>>("removed");
        QTest::addColumn<QRect>("area");
        // Rows give the step, the slot it acts on or 0 for a redraw, the slots removed beforehand
        // and the bounds the single paint must have.
        QTest::newRow("show slot 1") << "show" << 1 << QList<int> {} << QRect(122, 0, 47, 64);
        QTest::newRow("hide slot 17") << "hide" << 17 << QList<int> {} << QRect(75, 128, 47, 64);
        QTest::newRow("remove slot 52") << "remove" << 52 << QList<int> {} << QRect(451, 320, 47, 64);
        QTest::newRow("whole table: the whole area")
            << "whole table" << 0 << QList<int> { 17, 27 } << QRect(0, 0, 621, 385);
        // Present cards span x 75 to 544, ten columns of 47, and y 0 to 383, six rows of 64,
        // inside the 621 by 385 widget.
        QTest::newRow("cards: the present cards") << "cards" << 0 << QList<int> {} << QRect(75, 0, 470, 384);
        // With slots 17 and 27 gone, the bounds start at column 1, x 122, and are nine columns or
        // 423 pixels wide.
        QTest::newRow("cards without the left column")
            << "cards" << 0 << QList<int> { 17, 27 } << QRect(122, 0, 423, 384);
    }
    void eachDrawingStepRepaintsTheAreaItTouches()
    {
        QFETCH(QString, step);
        QFETCH(int, slot);
        QFETCH(QList<int>, removed);
        QFETCH(QRect, area);
        FakeGame game;
        // States are reset without a shuffle; only the slot states matter here.
        game.table().resetStates();
        for (int gone : removed)
            game.table().remove(gone);
        PaintedTable screen(game.table(), QSize(621, 385));
        // Paints done while the screen was set up are counted first, so the step's own paint can
        // be singled out.
        const std::size_t before = screen.watch.paints().size();
        if (step == "show")
            game.table().turnUp(slot);
        else if (step == "hide")
            game.table().turnDown(slot);
        else if (step == "remove")
            game.table().remove(slot);
        if (slot)
            screen.widget.showSlot(slot);
        else
            screen.widget.redrawCards(step == "whole table");
        QVERIFY(screen.watch.waitForPaintAfter(before));
        QCOMPARE(screen.watch.paints().size(), before + 1);
        const QRegion painted = screen.watch.paints().back();
        QCOMPARE(painted.boundingRect(), area);
        // One rectangle, not a region of several pieces, so a step must not repaint scattered
        // slots.
        QCOMPARE(painted.rectCount(), 1);
    }

    // A press on a present card with any button, Shift and Control held or not, turns it; a
    // press on the margin, an empty corner cell or the line between two cards turns nothing.
    void anyButtonAndModifierTurnACard_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("right, Shift and Control")
            << Qt::RightButton << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::ControlModifier);
        QTest::newRow("middle, Shift") << Qt::MiddleButton << Qt::KeyboardModifiers(Qt::ShiftModifier);
        QTest::newRow("left, Control") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("right alone") << Qt::RightButton << Qt::KeyboardModifiers();
    }
    void anyButtonAndModifierTurnACard()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        TestTable test;
        test.start();
        TableWidget* table = test.window.table();
        // Slot 5's centre lies inside a present card on the started table.
        QTest::mouseClick(table, button, modifiers, table->slotRect(5).center());
        QCOMPARE(test.game().table()[5].DrawMode, CardTable::FaceUp);
        QCOMPARE(test.game().table()[5].Unseen, 0);
        // Only the pressed card is face up, so the press turned exactly one card.
        QCOMPARE(test.game().table().countFaceUpPresent(), 1);
    }

    void pressOffTheCardsTurnsNothing_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::newRow("left margin") << QPoint(74, 150);
        QTest::newRow("right margin") << QPoint(545, 150);
        QTest::newRow("below the grid") << QPoint(300, 384);
        QTest::newRow("empty corner cell") << QPoint(100, 30);
    }
    void pressOffTheCardsTurnsNothing()
    {
        QFETCH(QPoint, at);
        TestTable test;
        test.start();
        TableWidget* table = test.window.table();
        // At the design size the points above are margin and an empty corner cell, as in the slot
        // lookup rows.
        QCOMPARE(table->size(), QSize(621, 385));
        QSignalSpy pressed(table, &TableWidget::cardPressed);
        QTest::mouseClick(table, Qt::LeftButton, Qt::ShiftModifier, at);
        // No cardPressed signal, no turned card and the phase still ChoosingFirstCard: the press
        // had no effect at all.
        QCOMPARE(pressed.count(), 0);
        QCOMPARE(test.game().table().countFaceUpPresent(), 0);
        QCOMPARE(test.game().phase(), Game::Phase::ChoosingFirstCard);
    }
};

QTEST_MAIN(TestCardTable)
#include "tst_cardtable.moc"
