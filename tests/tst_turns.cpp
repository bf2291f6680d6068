// Turning cards, evaluating a turn, scoring, the end of a game, the pauses and the computer's
// moment, and deals requested in the middle of a move.

#include "support/FakeGame.h"

#include <QTest>

namespace {

using Phase = Game::Phase;

// Deals, then lays the given faces into the first slots so a test knows where the pairs are.
void dealWithFaces(FakeGame& game, std::initializer_list<int> faces)
{
    game.game.deal();
    int slot = 1;
    for (int face : faces) {
        for (int other = 1; other <= 52; ++other)
            if (game.table()[other].CardFace == face)
                std::swap(game.table()[other].CardFace, game.table()[slot].CardFace);
        ++slot;
    }
    for (int s = 1; s <= 52; ++s)
        game.table()[s].CardRank = game.table()[s].CardFace / 4;
}

// Removes every slot but the listed ones, as if their pairs had been played.
void leaveOnly(FakeGame& game, std::initializer_list<int> kept)
{
    for (int s = 1; s <= 52; ++s)
        game.table()[s].Removed = 1;
    for (int s : kept)
        game.table()[s].Removed = 0;
}

// The slots of a perfect order of play: the four cards of each rank one after another.
std::vector<int> slotsByRank(FakeGame& game)
{
    std::vector<int> order;
    for (int rank = 0; rank < 13; ++rank)
        for (int s = 1; s <= 52; ++s)
            if (game.table()[s].CardRank == rank)
                order.push_back(s);
    return order;
}

void play(FakeGame& game, int first, int second)
{
    game.press(first);
    game.press(second);
    game.runPauses();
}

} // namespace

class TestTurns : public QObject {
    Q_OBJECT
private slots:
    void pressesThatTurnNothing_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::newRow("computer to move") << "computer";
        QTest::newRow("removed slot") << "removed";
        QTest::newRow("card already face up") << "faceUp";
        QTest::newRow("no slot") << "noSlot";
    }
    void pressesThatTurnNothing()
    {
        QFETCH(QString, situation);
        FakeGame game;
        dealWithFaces(game, { 0, 4 });
        if (situation == "computer")
            game.makeComputer(1);
        if (situation == "removed")
            game.table()[1].Removed = 1;
        if (situation == "faceUp")
            game.press(1);
        if (situation == "noSlot") {
            game.press(0);
            game.press(53);
        } else {
            game.press(1);
        }
        QCOMPARE(game.table().countFaceUpPresent(), situation == "faceUp" ? 1 : 0);
        QCOMPARE(game.game.isPausing(), situation == "computer");
        QCOMPARE(game.game.currentPlayer(), 1);
    }

    void pairKeepsTheTurnNonPairPassesIt_data()
    {
        QTest::addColumn<int>("player");
        QTest::addColumn<int>("secondFace");
        QTest::addColumn<int>("score1");
        QTest::addColumn<int>("score2");
        QTest::addColumn<int>("nextPlayer");
        QTest::addColumn<int>("pauseMs");
        QTest::newRow("player 2 pairs") << 2 << 1 << 0 << 2 << 2 << 2000;
        QTest::newRow("player 1 pairs") << 1 << 3 << 2 << 0 << 1 << 2000;
        QTest::newRow("player 1 misses") << 1 << 4 << 0 << 0 << 2 << 3000;
        QTest::newRow("player 2 misses") << 2 << 51 << 0 << 0 << 1 << 3000;
    }
    void pairKeepsTheTurnNonPairPassesIt()
    {
        QFETCH(int, player);
        QFETCH(int, secondFace);
        FakeGame game;
        dealWithFaces(game, { 0, secondFace, 50, 9 });
        if (player == 2)
            play(game, 3, 4); // player 1 misses, the turn passes
        QCOMPARE(game.game.currentPlayer(), player);
        game.press(1);
        QVERIFY(!game.game.isPausing());
        game.press(2);
        QTEST(game.game.pauseLength(), "pauseMs");
        game.press(5); // a third card during the pause
        QCOMPARE(game.table()[5].DrawMode, 1);
        game.game.skipPause();
        QTEST(game.game.score(1), "score1");
        QTEST(game.game.score(2), "score2");
        QTEST(game.game.currentPlayer(), "nextPlayer");
        const bool pair = secondFace / 4 == 0;
        QCOMPARE(game.table()[1].Removed, pair ? 1 : 0);
        QCOMPARE(game.table()[2].Removed, pair ? 1 : 0);
        QCOMPARE(game.table().countFaceUpPresent(), 0);
        QCOMPARE(game.game.phase(), Phase::ChoosingFirstCard);
    }

    // Moves as pairs of slots on a table of four pairs: 1-2, 3-4, 5-6 and 7-8; 5-7 misses.
    void lastPairEndsTheGame_data()
    {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<int>("score1");
        QTest::addColumn<int>("winner");
        QTest::newRow("player one wins") << "12 34 56 78" << 8 << 1;
        QTest::newRow("player two wins") << "57 12 34 56 78" << 0 << 2;
        QTest::newRow("tie") << "12 34 57 56 78" << 4 << 0;
    }
    void lastPairEndsTheGame()
    {
        QFETCH(QString, moves);
        QFETCH(int, winner);
        FakeGame game;
        dealWithFaces(game, { 0, 1, 4, 5, 8, 9, 12, 13 });
        leaveOnly(game, { 1, 2, 3, 4, 5, 6, 7, 8 });
        for (const QString& move : moves.split(' '))
            play(game, move[0].digitValue(), move[1].digitValue());
        QVERIFY(!game.table().anyPresent());
        QTEST(game.game.score(1), "score1");
        QCOMPARE(game.game.score(1) + game.game.score(2), 8);
        QCOMPARE(game.game.phase(), Phase::GameOver);
        QCOMPARE(game.winners, std::vector<int> { winner });
        QVERIFY(!game.game.isPausing());
    }

    void twoPersonsPlayAWholeGame()
    {
        FakeGame game(7);
        game.game.deal();
        const std::vector<int> order = slotsByRank(game);
        // Before every pair, a miss with a card of the next rank.
        for (size_t i = 0; i < order.size(); i += 2) {
            if (i + 4 < order.size())
                play(game, order[i], order[i + 4]);
            play(game, order[i], order[i + 1]);
        }
        QVERIFY(!game.table().anyPresent());
        QCOMPARE(game.game.score(1) + game.game.score(2), 52);
        QCOMPARE(game.winners.size(), size_t(1));
    }

    void twoComputersPlayGameAfterGame()
    {
        FakeGame game(11);
        game.makeComputer(1);
        game.makeComputer(2);
        game.game.deal();
        QCOMPARE(game.game.phase(), Phase::ComputerAboutToMove);
        QCOMPARE(game.game.pauseLength(), 500);
        game.runPauses();
        QVERIFY(!game.table().anyPresent());
        QCOMPARE(game.game.score(1) + game.game.score(2), 52);
        QCOMPARE(game.game.phase(), Phase::BetweenComputerGames);
        QCOMPARE(game.game.pauseLength(), 15000);
        const int deals = game.deals;
        game.game.skipPause();
        QCOMPARE(game.deals, deals + 1);
        QCOMPARE(game.game.phase(), Phase::ComputerAboutToMove);
        QCOMPARE(game.table().countFaceUpPresent(), 0);
    }

    // After a game with a person, the next deal waits for the player; two computers put in
    // meanwhile deal after their pause.
    void theNextGameWaitsForTwoComputers()
    {
        FakeGame game;
        dealWithFaces(game, { 0, 1 });
        leaveOnly(game, { 1, 2 });
        play(game, 1, 2);
        QCOMPARE(game.game.phase(), Phase::GameOver);
        game.makeComputer(1);
        QVERIFY(!game.game.isPausing());
        const int deals = game.deals;
        game.makeComputer(2);
        QCOMPARE(game.game.phase(), Phase::BetweenComputerGames);
        game.game.skipPause();
        QCOMPARE(game.deals, deals + 1);
    }

    void dealDuringThePauseBetweenGamesDealsOnce()
    {
        FakeGame game(11);
        game.makeComputer(1);
        game.makeComputer(2);
        game.game.deal();
        game.runPauses();
        QCOMPARE(game.game.phase(), Phase::BetweenComputerGames);
        const int deals = game.deals;
        game.game.deal();
        QCOMPARE(game.deals, deals + 1);
        QCOMPARE(game.game.phase(), Phase::ComputerAboutToMove);
        QCOMPARE(game.game.pauseLength(), 500);
    }

    void dealDuringAPersonsEvaluationIsDeferred()
    {
        FakeGame game;
        dealWithFaces(game, { 0, 4, 8, 12 });
        const int deals = game.deals;
        game.press(1);
        game.press(2);
        game.game.deal();
        QVERIFY(game.game.isDealPending());
        QCOMPARE(game.deals, deals);
        QCOMPARE(game.table().countFaceUpPresent(), 2);
        game.game.skipPause();
        QCOMPARE(game.deals, deals + 1);
        QCOMPARE(game.game.currentPlayer(), 1);
        QVERIFY(!game.game.isDealPending());
        // The next move pauses again as long as before.
        play(game, 3, 4);
        game.press(5);
        game.press(6);
        QCOMPARE(game.game.pauseLength(), game.table()[5].CardRank == game.table()[6].CardRank ? 2000 : 3000);
    }

    void dealDuringTheComputersPauseFinishesTheMoveWithoutDelay()
    {
        FakeGame game(3);
        game.makeComputer(1);
        game.game.deal();
        const int deals = game.deals;
        game.game.skipPause();
        QCOMPARE(game.game.phase(), Phase::BetweenComputerCards);
        QCOMPARE(game.game.pauseLength(), 3000);
        game.game.deal();
        game.game.deal();
        game.game.skipPause();
        QCOMPARE(game.turnedUp.size(), size_t(2));
        QCOMPARE(game.deals, deals + 1);
        QCOMPARE(game.table().countFaceUpPresent(), 0);
        QCOMPARE(game.game.phase(), Phase::ComputerAboutToMove);
    }

    void personMadeComputerMidTurnNeverShowsThreeCards()
    {
        FakeGame game(5);
        game.game.deal();
        game.press(9);
        game.makeComputer(1);
        QCOMPARE(game.game.phase(), Phase::ComputerAboutToMove);
        game.game.skipPause();
        QCOMPARE(game.game.phase(), Phase::BetweenComputerCards);
        QCOMPARE(game.table().countFaceUpPresent(), 1);
        game.game.skipPause();
        QCOMPARE(game.turnedUp.size(), size_t(2));
        QCOMPARE(game.turnedUp[0], 9);
        QCOMPARE(game.table().countFaceUpPresent(), 2);
        game.game.skipPause();
        QCOMPARE(game.table().countFaceUpPresent(), 0);
    }

    // A modal dialog holds the game: a pause that runs out meanwhile ends when it is released,
    // and a computer's turn waits for it.
    void aHeldGameMovesOnlyWhenReleased()
    {
        FakeGame game;
        dealWithFaces(game, { 0, 4 });
        game.press(1);
        game.press(2);
        game.game.hold();
        game.game.skipPause();
        QCOMPARE(game.table().countFaceUpPresent(), 2);
        game.makeComputer(2);
        game.game.release();
        QCOMPARE(game.table().countFaceUpPresent(), 0);
        QCOMPARE(game.game.phase(), Phase::ComputerAboutToMove);
        game.game.hold();
        QVERIFY(!game.game.isPausing());
        game.game.release();
        QCOMPARE(game.game.pauseLength(), 500);
        QVERIFY(game.game.isPausing());
    }
};

QTEST_MAIN(TestTurns)
#include "tst_turns.moc"
