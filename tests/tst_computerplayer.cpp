// The computer's two strategies on crafted tables, and the skill draw that picks between them.

#include "support/FakeGame.h"

#include "game/ComputerPlayer.h"

#include <QTest>
#include <set>

namespace {

// One present slot for craftTable: its slot number, its rank, and whether the computer has seen
// it.
struct Slot {
    int slot;
    int rank;
    bool seen;
};

// A table on which only the listed slots are present, with the given ranks and memory.
void craftTable(CardTable& table, std::initializer_list<Slot> present)
{
    // Every slot starts removed and unseen with rank 100 + s, so absent slots hold ranks 101 to
    // 152, which none of the small ranks the tests list can match.
    for (int s = 1; s <= 52; ++s) {
        table[s].Removed = 1;
        table[s].Unseen = 1;
        table[s].DrawMode = 1;
        table[s].CardRank = 100 + s;
    }
    // Only the listed slots come back present with their ranks; a seen slot clears Unseen, so the
    // computer's memory holds just these.
    for (const Slot& p : present) {
        table[p.slot].Removed = 0;
        table[p.slot].CardRank = p.rank;
        table[p.slot].Unseen = p.seen ? 0 : 1;
    }
}

// Every slot present and unseen, each rank in four slots; then the listed slots are seen with the
// given ranks (a slot listed here takes the rank of a slot whose rank it displaces).
void fullTableWithSeen(CardTable& table, std::initializer_list<std::pair<int, int>> seen)
{
    // Ranks run 21 to 72, one per slot and above the small ranks the tests give, so the only pairs
    // are the ones a test writes in.
    for (int s = 1; s <= 52; ++s) {
        table[s].Removed = 0;
        table[s].Unseen = 1;
        table[s].DrawMode = 1;
        table[s].CardRank = 20 + s; // all different: no pair unless a test makes one
    }
    for (auto [slot, rank] : seen) {
        table[slot].CardRank = rank;
        table[slot].Unseen = 0;
    }
}

// The slots the computer turns, in the order it turns them.
std::pair<int, int> choice(const CommonVariables& shared)
{
    return { shared.ComputerFirstCard, shared.ComputerSecondCard };
}

} // namespace

class TestComputerPlayer : public QObject {
    Q_OBJECT
private slots:
    // Each QPoint carries a slot in x and a rank in y. With pairs at 2/30 and 10/12, the pair
    // whose lower slot is 10 wins. With three or four of a rank, the two highest slots are played,
    // e.g. 8 and 15.
    void knownPairIsPlayedWithoutADraw_data()
    {
        QTest::addColumn<QList<QPoint>>("seen"); // slot, rank
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("two pairs: highest lower slot")
            << QList<QPoint> { { 2, 1 }, { 30, 1 }, { 10, 2 }, { 12, 2 } } << 10 << 12;
        QTest::newRow("three of a rank") << QList<QPoint> { { 4, 1 }, { 8, 1 }, { 15, 1 } } << 8 << 15;
        QTest::newRow("four of a rank") << QList<QPoint> { { 1, 1 }, { 2, 1 }, { 3, 1 }, { 4, 1 } } << 3 << 4;
        QTest::newRow("single pair far apart") << QList<QPoint> { { 52, 5 }, { 1, 5 }, { 30, 6 } } << 1 << 52;
    }
    void knownPairIsPlayedWithoutADraw()
    {
        QFETCH(QList<QPoint>, seen);
        QFETCH(int, first);
        QFETCH(int, second);
        FakeGame game;
        fullTableWithSeen(game.table(), {});
        for (const QPoint& p : seen) {
            game.table()[p.x()].CardRank = p.y();
            game.table()[p.x()].Unseen = 0;
        }
        // The copy is taken before the move. Afterwards the game's source must give the same next
        // number as the copy, which holds only if the known pair was played without a draw.
        RandomSource twin = game.random;
        ComputerPlayer(game.table(), game.random, game.shared).ComputerPlayStrategyWin();
        QCOMPARE(int(game.shared.ComputerFirstCard), first);
        QCOMPARE(int(game.shared.ComputerSecondCard), second);
        QCOMPARE(game.random.next(), twin.next());
    }

    void rememberingStrategyDrawsInOrder()
    {
        // Slots 3 and 40 are seen at different ranks, so no pair is known and the strategy must
        // turn unseen cards picked by the source.
        FakeGame game(99);
        fullTableWithSeen(game.table(), { { 3, 1 }, { 40, 2 } });
        game.table()[7].Removed = game.table()[8].Removed = 1;
        RandomSource twin = game.random;
        // The expected picks replay the draws on the copy. Each draw indexes the present unseen
        // slots, 48 here after two seen and two removed, and the second is redrawn while it equals
        // the first.
        std::vector<int> unseen;
        for (int s = 1; s <= 52; ++s)
            if (game.table().isPresent(s) && game.table()[s].Unseen == 1)
                unseen.push_back(s);
        const int first = unseen[twin.nextIndex(int(unseen.size()))];
        int second = unseen[twin.nextIndex(int(unseen.size()))];
        while (second == first)
            second = unseen[twin.nextIndex(int(unseen.size()))];
        ComputerPlayer(game.table(), game.random, game.shared).ComputerPlayStrategyWin();
        QCOMPARE(choice(game.shared), std::make_pair(first, second));
        QCOMPARE(game.random.next(), twin.next());
    }

    void rememberingStrategyCompletesAPairFromMemory()
    {
        // Slot 20 is the seen partner of unseen slot 33. Across 60 seeds the seen card is never
        // turned first, and whenever 33 comes first the second pick must be 20 from memory.
        // Counting these completions makes sure some seed actually reached that case.
        int completed = 0;
        for (std::uint64_t seed = 1; seed <= 60; ++seed) {
            FakeGame game(seed);
            craftTable(
                game.table(), { { 20, 7, true }, { 33, 7, false }, { 40, 8, false }, { 41, 8, false } });
            ComputerPlayer(game.table(), game.random, game.shared).ComputerPlayStrategyWin();
            QVERIFY(game.shared.ComputerFirstCard != 20);
            if (game.shared.ComputerFirstCard == 33) {
                QCOMPARE(int(game.shared.ComputerSecondCard), 20);
                ++completed;
            }
        }
        QVERIFY(completed > 0);
    }

    void twoCardsLeft_data()
    {
        QTest::addColumn<bool>("seenA");
        QTest::addColumn<bool>("seenB");
        QTest::addColumn<bool>("remembering");
        QTest::addColumn<int>("onlyFirst"); // the slot always turned first, or 0 when either is
        // The remembering strategy turns an unseen card first, then its partner from memory; with
        // both seen it plays the known pair lower slot first.
        QTest::newRow("remembering, lower unseen, upper seen") << false << true << true << 5;
        QTest::newRow("remembering, lower seen, upper unseen") << true << false << true << 44;
        QTest::newRow("remembering, both seen") << true << true << true << 5;
        QTest::newRow("remembering, both unseen") << false << false << true << 0;
        QTest::newRow("random, both seen") << true << true << false << 0;
        QTest::newRow("random, both unseen") << false << false << false << 0;
    }
    void twoCardsLeft()
    {
        QFETCH(bool, seenA);
        QFETCH(bool, seenB);
        QFETCH(bool, remembering);
        QFETCH(int, onlyFirst);
        // Forty seeds gather every order played. A nonzero onlyFirst demands that one order alone,
        // e.g. 5 then 44; zero demands that both 5,44 and 44,5 appear.
        std::set<std::pair<int, int>> orders;
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            FakeGame game(seed);
            craftTable(game.table(), { { 5, 3, seenA }, { 44, 3, seenB } });
            if (remembering)
                ComputerPlayer(game.table(), game.random, game.shared).ComputerPlayStrategyWin();
            else
                ComputerPlayer(game.table(), game.random, game.shared).ComputerPlayStrategyLoose();
            orders.insert(choice(game.shared));
        }
        const std::set<std::pair<int, int>> both { { 5, 44 }, { 44, 5 } };
        const std::set<std::pair<int, int>> fixed { { onlyFirst, onlyFirst == 5 ? 44 : 5 } };
        QCOMPARE(orders, onlyFirst ? fixed : both);
    }

    void randomStrategyPicksTwoDifferentPresentSlots()
    {
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            FakeGame game(seed);
            // Slots 1 and 2 share rank 0 and slots 51 and 52 share rank 9, with seen and unseen
            // mixed. The losing strategy must still pick two distinct present slots on every seed.
            craftTable(game.table(), { { 1, 0, true }, { 2, 0, false }, { 51, 9, false }, { 52, 9, true } });
            ComputerPlayer(game.table(), game.random, game.shared).ComputerPlayStrategyLoose();
            const auto [first, second] = choice(game.shared);
            QVERIFY(first != second);
            QVERIFY(game.table().isPresent(first) && game.table().isPresent(second));
        }
    }

    // The engine draws once against the skill: below skill / 10 the remembering strategy plays.
    void skillDecidesTheStrategy_data()
    {
        QTest::addColumn<int>("skill");
        QTest::addColumn<int>("minRemembered");
        QTest::addColumn<int>("maxRemembered");
        QTest::newRow("novice never remembers") << 0 << 0 << 0;
        QTest::newRow("default remembers about half") << 5 << 10 << 30;
        QTest::newRow("expert always remembers") << 10 << 40 << 40;
    }
    void skillDecidesTheStrategy()
    {
        QFETCH(int, skill);
        QFETCH(int, minRemembered);
        QFETCH(int, maxRemembered);
        int remembered = 0;
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            FakeGame game(seed);
            game.options.setPerson(1, false);
            game.options.setSkill(1, skill);
            game.engine.NewGame();
            // The table is rebuilt after NewGame with a known pair at 6 and 16, so a remembering
            // turn has a single certain answer.
            fullTableWithSeen(game.table(), { { 6, 1 }, { 16, 1 } });
            RandomSource twin = game.random;
            CommonVariables predicted = game.shared;
            // The choice is predicted from the engine's first draw: remembering when next() * 10
            // is below the skill, so skill 0 never remembers. The move is then replayed on copies
            // of the source and shared state to learn both slots.
            const bool win = twin.next() * 10 < skill;
            if (win)
                ComputerPlayer(game.table(), twin, predicted).ComputerPlayStrategyWin();
            else
                ComputerPlayer(game.table(), twin, predicted).ComputerPlayStrategyLoose();
            std::pair<int, int> played;
            // The slots are read at the tick's first wait, while the engine is playing them, not
            // after the tick returns.
            game.window.duringWait = [&](double) {
                if (game.window.waits.size() == 1)
                    played = choice(game.shared);
            };
            game.engine.onTimer1Tick();
            QCOMPARE(played, choice(predicted));
            remembered += win ? 1 : 0;
            if (win)
                QCOMPARE(played, std::make_pair(6, 16));
        }
        // At skill 5 roughly half of the 40 seeds should remember; the range 10 to 30 leaves room
        // for the draws.
        QVERIFY(remembered >= minRemembered);
        QVERIFY(remembered <= maxRemembered);
    }
};

QTEST_MAIN(TestComputerPlayer)
#include "tst_computerplayer.moc"
