// The table of 52 slots: dealing, the grid at a window's size, finding the slot under the mouse,
// what each drawing step reports to the view, and what the view then shows.

#include "support/FakeGame.h"
#include "support/PaintedTable.h"

#include <QTest>
#include <set>

namespace {

struct ReportedAreas : TableChanges {
    std::vector<QRect> areas;
    void tableChanged(const QRect& area) override { areas.push_back(area); }
};

} // namespace

class TestCardTable : public QObject {
    Q_OBJECT

    static bool isBackground(const QImage& image, int x, int y)
    {
        return QColor(image.pixel(x, y)) == TablePicture::Green;
    }
    static QImage slotPicture(const PaintedTable& screen, int slot)
    {
        return screen.image.copy(screen.table.slotArea(slot));
    }

private slots:
    void layout_data()
    {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<int>("cardWidth");
        QTest::addColumn<int>("cardHeight");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::newRow("design window, rows limit") << QSize(621, 385) << 47 << 64 << 75 << 0;
        QTest::newRow("tall window, columns limit") << QSize(400, 480) << 40 << 54 << 0 << 78;
        // Where the two areas are equal both fits give the very same card (no size gives two
        // different cards of equal area), so which one a tie takes cannot be seen.
        QTest::newRow("equal areas, one card") << QSize(710, 576) << 71 << 96 << 0 << 0;
        QTest::newRow("rows just the smaller area") << QSize(710, 575) << 70 << 95 << 5 << 2;
        QTest::newRow("columns just the smaller area") << QSize(709, 576) << 70 << 95 << 4 << 3;
        QTest::newRow("areas beyond 16 bits") << QSize(3840, 2100) << 259 << 350 << 625 << 0;
        QTest::newRow("odd leftover goes right and down") << QSize(623, 388) << 47 << 64 << 76 << 2;
        QTest::newRow("too small for a card") << QSize(5, 3) << 0 << 0 << 2 << 1;
    }
    void layout()
    {
        QFETCH(QSize, area);
        QFETCH(int, cardWidth);
        QFETCH(int, cardHeight);
        QFETCH(int, left);
        QFETCH(int, top);
        FakeGame game;
        game.table().setDrawingArea(area);
        game.table().LayOutTable();
        QCOMPARE(game.shared.CardWidth, cardWidth);
        QCOMPARE(game.shared.CardHeight, cardHeight);
        int slot = 0;
        for (int row = 0; row < 6; ++row)
            for (int column = 0; column < 10; ++column) {
                if (!CardTable::isUsedCell(row, column))
                    continue;
                const CardSlot& s = game.table()[++slot];
                QCOMPARE(s.SlotLeft, left + cardWidth * column);
                QCOMPARE(s.SlotRight, s.SlotLeft + cardWidth - 1);
                QCOMPARE(s.SlotTop, top + cardHeight * row);
                QCOMPARE(s.SlotBottom, s.SlotTop + cardHeight - 1);
            }
        QCOMPARE(slot, 52);
    }

    void designWindowSlots_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QRect>("edges");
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
        FakeGame game;
        game.table().LayOutTable();
        const CardSlot& s = game.table()[slot];
        QCOMPARE(QRect(QPoint(s.SlotLeft, s.SlotTop), QPoint(s.SlotRight, s.SlotBottom)), edges);
    }

    void locateCard_data()
    {
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<int>("removedSlot");
        QTest::addColumn<int>("expected"); // 53: nothing found
        QTest::newRow("top-left corner of slot 1") << QPointF(122, 0) << 0 << 1;
        QTest::newRow("bottom-right corner of slot 1") << QPointF(168, 63) << 0 << 1;
        QTest::newRow("one pixel right is slot 2") << QPointF(169, 63) << 0 << 2;
        QTest::newRow("between two slots by a fraction") << QPointF(168.5, 30) << 0 << 53;
        QTest::newRow("empty corner cell") << QPointF(100, 30) << 0 << 53;
        QTest::newRow("left margin") << QPointF(74, 150) << 0 << 53;
        QTest::newRow("side column slot 17") << QPointF(75, 128) << 0 << 17;
        QTest::newRow("right margin") << QPointF(545, 150) << 0 << 53;
        QTest::newRow("below the grid") << QPointF(300, 384) << 0 << 53;
        QTest::newRow("removed slot") << QPointF(140, 30) << 1 << 53;
        QTest::newRow("neighbour of a removed slot") << QPointF(170, 30) << 1 << 2;
    }
    void locateCard()
    {
        QFETCH(QPointF, at);
        QFETCH(int, removedSlot);
        QFETCH(int, expected);
        FakeGame game;
        game.table().LayOutTable();
        if (removedSlot)
            game.table()[removedSlot].Removed = 1;
        std::int16_t card = 0;
        bool found = true;
        game.table().LocateCard(float(at.x()), float(at.y()), card, found);
        QCOMPARE(found, expected != 53);
        QCOMPARE(int(card), expected);
    }

    void dealIsAPermutationFaceDownUnseen_data()
    {
        QTest::addColumn<quint64>("seed");
        for (quint64 seed : { 1ull, 2ull, 12345ull, 0xFFFFFFFFFFull })
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }
    void dealIsAPermutationFaceDownUnseen()
    {
        QFETCH(quint64, seed);
        FakeGame game(seed);
        game.table()[5].Removed = 1;
        game.table()[9].Unseen = 0;
        game.table().ShuffleTheDeck();
        game.table().ResetCardStates();
        std::set<int> faces;
        int perRank[13] = {};
        for (int slot = 1; slot <= 52; ++slot) {
            const CardSlot& s = game.table()[slot];
            faces.insert(s.CardFace);
            QCOMPARE(s.CardRank, s.CardFace / 4);
            ++perRank[s.CardRank];
            QCOMPARE(s.DrawMode, 1);
            QCOMPARE(s.Removed, 0);
            QCOMPARE(s.Unseen, 1);
        }
        QCOMPARE(int(faces.size()), 52);
        QCOMPARE(*faces.begin(), 0);
        QCOMPARE(*faces.rbegin(), 51);
        for (int count : perRank)
            QCOMPARE(count, 4);
    }

    void everyDealReseedsFromTheClock()
    {
        int seedsTaken = 0;
        CommonVariables shared;
        RandomSource random([&] { return std::uint64_t(++seedsTaken); });
        CardTable table(shared, random);
        table.ShuffleTheDeck();
        std::array<int, 53> first {};
        for (int slot = 1; slot <= 52; ++slot)
            first[slot] = table[slot].CardFace;
        table.ShuffleTheDeck();
        QCOMPARE(seedsTaken, 3);
        bool differs = false;
        for (int slot = 1; slot <= 52; ++slot)
            differs |= table[slot].CardFace != first[slot];
        QVERIFY(differs);
    }

    void removedCardVanishesAndNeighboursStay()
    {
        FakeGame game;
        PaintedTable screen(game.table(), QSize(621, 385));
        game.table().ShuffleTheDeck();
        game.table().ResetCardStates();
        game.table().DrawPlayTable("Clear");
        const CardSlot& s = game.table()[2];
        game.table().ShowCard(2);
        game.table().RemoveCard(2);
        QCOMPARE(game.table()[2].DrawMode, 0);
        for (int y = s.SlotTop; y <= s.SlotBottom; ++y)
            for (int x = s.SlotLeft; x <= s.SlotRight; ++x)
                QVERIFY(isBackground(screen.image, x, y));
        QCOMPARE(slotPicture(screen, 3), slotPicture(screen, 4));
        game.table().DrawPlayTable("Clear");
        QVERIFY(isBackground(screen.image, (s.SlotLeft + s.SlotRight) / 2, (s.SlotTop + s.SlotBottom) / 2));
    }

    void onlyExactClearPaintsTheBackground_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("clears");
        QTest::newRow("Clear") << "Clear" << true;
        QTest::newRow("clear") << "clear" << false;
        QTest::newRow("NoClear") << "NoClear" << false;
        QTest::newRow("empty") << "" << false;
    }
    void onlyExactClearPaintsTheBackground()
    {
        QFETCH(QString, command);
        QFETCH(bool, clears);
        FakeGame game;
        PaintedTable screen(game.table(), QSize(621, 385));
        game.table().ShuffleTheDeck();
        game.table().ResetCardStates();
        QPainter(&screen.image).fillRect(QRect(2, 2, 4, 4), Qt::red);
        game.table().DrawPlayTable(command);
        QCOMPARE(isBackground(screen.image, 3, 3), clears);
    }

    void newBackShowsOnFaceDownCardsOnly()
    {
        FakeGame game;
        PaintedTable screen(game.table(), QSize(621, 385));
        game.table().ShuffleTheDeck();
        game.table().ResetCardStates();
        game.table().DrawPlayTable("Clear");
        game.table().ShowCard(1);
        const QImage faceBefore = slotPicture(screen, 1);
        const QImage backBefore = slotPicture(screen, 2);
        game.shared.CardBack = 63;
        game.table().DrawPlayTable("NoClear");
        QCOMPARE(slotPicture(screen, 1), faceBefore);
        QVERIFY(slotPicture(screen, 2) != backBefore);
        game.table().HideCard(1);
        QCOMPARE(slotPicture(screen, 1), slotPicture(screen, 2));
        QCOMPARE(game.table()[1].Unseen, 0);
    }

    void tinyAreaDrawsNoCards()
    {
        FakeGame game;
        PaintedTable screen(game.table(), QSize(5, 3));
        game.table().ShuffleTheDeck();
        game.table().ResetCardStates();
        game.table().DrawPlayTable("Clear");
        game.table().ShowCard(1);
        game.table().RemoveCard(1);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                QVERIFY(isBackground(screen.image, x, y));
    }

    // The view repaints exactly what a step reports, so each report must cover what the step
    // changed on the design window's table.
    void eachDrawingStepReportsTheAreaItTouches_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QList<int>>("removed");
        QTest::addColumn<QRect>("area");
        QTest::newRow("show slot 1") << "show" << 1 << QList<int> {} << QRect(122, 0, 47, 64);
        QTest::newRow("hide slot 17") << "hide" << 17 << QList<int> {} << QRect(75, 128, 47, 64);
        QTest::newRow("remove slot 52") << "remove" << 52 << QList<int> {} << QRect(451, 320, 47, 64);
        QTest::newRow("Clear: the whole area")
            << "Clear" << 0 << QList<int> { 17, 27 } << QRect(0, 0, 621, 385);
        QTest::newRow("NoClear: the present cards")
            << "NoClear" << 0 << QList<int> {} << QRect(75, 0, 470, 384);
        QTest::newRow("NoClear without the left column")
            << "NoClear" << 0 << QList<int> { 17, 27 } << QRect(122, 0, 423, 384);
    }
    void eachDrawingStepReportsTheAreaItTouches()
    {
        QFETCH(QString, step);
        QFETCH(int, slot);
        QFETCH(QList<int>, removed);
        QFETCH(QRect, area);
        FakeGame game;
        game.table().ResetCardStates();
        game.table().LayOutTable();
        for (int gone : removed)
            game.table()[gone].Removed = 1;
        ReportedAreas reported;
        game.table().reportChangesTo(&reported);
        if (step == "show")
            game.table().ShowCard(std::int16_t(slot));
        else if (step == "hide")
            game.table().HideCard(std::int16_t(slot));
        else if (step == "remove")
            game.table().RemoveCard(std::int16_t(slot));
        else
            game.table().DrawPlayTable(step);
        QCOMPARE(reported.areas, std::vector<QRect> { area });
    }
};

QTEST_MAIN(TestCardTable)
#include "tst_cardtable.moc"
