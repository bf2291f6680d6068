// Turning cards with the mouse, evaluating a turn, scoring, the end of a game, the two timers,
// and deals requested in the middle of a move.

#include "support/FakeGame.h"

#include <QTest>

namespace {

// Deals, then lays the given faces into the first slots so a test knows where the pairs are.
void dealWithFaces(FakeGame& game, std::initializer_list<int> faces)
{
    // NewGame deals first; the swaps below only rearrange that deal.
    game.engine.NewGame();
    int slot = 1;
    for (int face : faces) {
        // Moves the slot that holds the wanted face into the current slot. For example, {0, 4}
        // puts face 0 in slot 1 and face 4 in slot 2.
        for (int other = 1; other <= 52; ++other)
            if (game.table()[other].CardFace == face)
                std::swap(game.table()[other].CardFace, game.table()[slot].CardFace);
        ++slot;
    }
    // Ranks are recomputed for every slot as face / 4, so faces 0 to 3 share rank 0. Faces 0 and 1
    // make a pair; faces 0 and 4 do not.
    for (int s = 1; s <= 52; ++s)
        game.table()[s].CardRank = game.table()[s].CardFace / 4;
}

// Removes every slot but the listed ones, as if their pairs had been played.
void leaveOnly(FakeGame& game, std::initializer_list<int> kept)
{
    // Marks every slot removed first, then restores only the listed ones.
    for (int s = 1; s <= 52; ++s)
        game.table()[s].Removed = 1;
    for (int s : kept)
        game.table()[s].Removed = 0;
}

// The slots of a perfect order of play: the four cards of each rank one after another.
std::vector<int> slotsByRank(FakeGame& game)
{
    // Gathers the slots rank by rank in slot order. Each rank's four slots are therefore next to
    // each other, and the slots at positions 2k and 2k+1 always share a rank.
    std::vector<int> order;
    for (int rank = 0; rank < 13; ++rank)
        for (int s = 1; s <= 52; ++s)
            if (game.table()[s].CardRank == rank)
                order.push_back(s);
    return order;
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
        QTest::newRow("margin") << "margin";
        QTest::newRow("card already face up") << "faceUp";
    }
    // In each case the press must turn nothing beyond any earlier card, start no wait and leave
    // the turn with player 1.
    void pressesThatTurnNothing()
    {
        QFETCH(QString, situation);
        FakeGame game;
        dealWithFaces(game, { 0, 4 });
        if (situation == "computer")
            game.options.setPerson(1, false);
        if (situation == "removed")
            game.table()[1].Removed = 1;
        if (situation == "faceUp")
            game.press(1);
        // A press at pixel (5, 5) with button 1, which the test takes as a point in the margin
        // outside every card.
        if (situation == "margin")
            game.engine.Form_MouseDown(1, 0, 5, 5);
        else
            game.press(1);
        // Only the faceUp case has a card up: its own first press turned slot 1.
        QCOMPARE(game.table().countFaceUpPresent(), situation == "faceUp" ? 1 : 0);
        QVERIFY(game.window.waits.empty());
        QCOMPARE(game.state().CurrentPlayer, 1);
    }

    void anyButtonAndShiftTurnACard()
    {
        FakeGame game;
        dealWithFaces(game, {});
        const QPointF at = game.centreOf(5);
        game.engine.Form_MouseDown(
            int(Qt::RightButton), int(Qt::ShiftModifier | Qt::ControlModifier), float(at.x()), float(at.y()));
        // DrawMode 0 and Unseen 0 are what this test takes as a turned card; the check at 310
        // reads DrawMode 1 as a card still down.
        QCOMPARE(game.table()[5].DrawMode, 0);
        QCOMPARE(game.table()[5].Unseen, 0);
    }

    void pairKeepsTheTurnNonPairPassesIt_data()
    {
        QTest::addColumn<int>("player");
        QTest::addColumn<int>("secondFace");
        QTest::addColumn<int>("score1");
        QTest::addColumn<int>("score2");
        QTest::addColumn<int>("nextPlayer");
        QTest::addColumn<double>("delay");
        // Face 1 has rank 0 like face 0, so player 2 pairs: 6 + 2 = 8, keeps the turn and waits
        // 2.0. Faces 4 and 51 have other ranks, so the scores stay 4 and 6, the turn passes and
        // the wait is 3.0.
        QTest::newRow("player 2 pairs at 4 to 6") << 2 << 1 << 4 << 8 << 2 << 2.0;
        QTest::newRow("player 1 pairs") << 1 << 3 << 6 << 6 << 1 << 2.0;
        QTest::newRow("player 1 misses") << 1 << 4 << 4 << 6 << 2 << 3.0;
        QTest::newRow("player 2 misses") << 2 << 51 << 4 << 6 << 1 << 3.0;
    }
    void pairKeepsTheTurnNonPairPassesIt()
    {
        QFETCH(int, player);
        QFETCH(int, secondFace);
        QFETCH(double, delay);
        FakeGame game;
        dealWithFaces(game, { 0, secondFace });
        game.state().CurrentPlayer = std::int16_t(player);
        game.state().Score[1] = 4;
        game.state().Score[2] = 6;
        bool pressIgnored = true;
        // Runs inside the delay after the second card. A third press then must leave slot 3 down
        // while ComputerBusy is set.
        game.window.duringWait = [&](double) {
            QVERIFY(game.state().ComputerBusy);
            game.press(3); // a third card during the delay
            pressIgnored = game.table()[3].DrawMode == 1;
        };
        game.press(1);
        // The first card of a turn starts no wait.
        QVERIFY(game.window.waits.empty());
        game.press(2);
        QVERIFY(pressIgnored);
        // Exactly one wait, of the row's length.
        QCOMPARE(game.window.waits, std::vector<double> { delay });
        QTEST(int(game.state().Score[1]), "score1");
        QTEST(int(game.state().Score[2]), "score2");
        QTEST(int(game.state().CurrentPlayer), "nextPlayer");
        const bool pair = secondFace / 4 == 0;
        QCOMPARE(game.table()[1].Removed, pair ? 1 : 0);
        QCOMPARE(game.table()[2].Removed, pair ? 1 : 0);
        QCOMPARE(game.table().countFaceUpPresent(), 0);
        QVERIFY(!game.state().ComputerBusy);
        QVERIFY(game.window.timer1);
        QCOMPARE(game.window.panels[3], QString("Player Two : %1").arg(game.state().Score[2]));
        QCOMPARE(game.window.panels[2],
            game.state().CurrentPlayer == 1 ? "Player One's Turn" : "Player Two's Turn");
    }

    void lastPairEndsTheGame_data()
    {
        QTest::addColumn<int>("score1");
        QTest::addColumn<int>("score2");
        QTest::addColumn<QString>("banner");
        // The last pair adds 2 to the current player, who is player 1 on a fresh deal. So in the
        // tie row 24 + 2 = 26 matches player 2's 26.
        QTest::newRow("player one wins") << 30 << 20 << "Congratulations\rAnn Wins!";
        QTest::newRow("player two wins") << 20 << 30 << "Congratulations\rBob Wins!";
        QTest::newRow("tie") << 24 << 26 << "A Tie!";
    }
    void lastPairEndsTheGame()
    {
        QFETCH(int, score1);
        QFETCH(int, score2);
        FakeGame game;
        game.shared.PlayerNames[1] = "Ann";
        game.shared.PlayerNames[2] = "Bob";
        dealWithFaces(game, { 0, 1 });
        leaveOnly(game, { 1, 2 });
        game.state().Score[1] = std::int16_t(score1);
        game.state().Score[2] = std::int16_t(score2);
        // Switched off first, so the check at 359 shows that the game's end left it off.
        game.window.timer1 = false;
        game.press(1);
        game.press(2);
        QCOMPARE(game.state().Score[1] + game.state().Score[2], score1 + score2 + 2);
        QVERIFY(game.window.winnersVisible);
        QTEST(game.window.winnersCaption, "banner");
        QCOMPARE(game.window.panels[2], "Please press [F2] if you would like to play another game.");
        QVERIFY(game.window.timer2);
        QVERIFY(!game.window.timer1);
    }

    void twoPersonsPlayAWholeGame()
    {
        FakeGame game(7);
        game.engine.NewGame();
        const std::vector<int> order = slotsByRank(game);
        // Before every pair, a miss with a card of the next rank.
        for (size_t i = 0; i < order.size(); i += 2) {
            if (i + 4 < order.size()) {
                game.press(order[i]);
                game.press(order[i + 4]);
            }
            game.press(order[i]);
            game.press(order[i + 1]);
        }
        QVERIFY(!game.table().anyPresent());
        // 26 pairs of 2 points each.
        QCOMPARE(game.state().Score[1] + game.state().Score[2], 52);
        QVERIFY(game.window.winnersVisible);
    }

    // A delay from the settings file that no spinner could set waits as long as its spinner's
    // maximum: 10 seconds, or 60 between two computer games. The caption keeps its text.
    void delaysAreCappedAtTheSpinnersMaximum_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("turnWait");
        QTest::addColumn<double>("betweenGames");
        QTest::newRow("a day") << "86400" << 10.0 << 60.0;
        QTest::newRow("near the largest double") << "1e308" << 10.0 << 60.0;
        QTest::newRow("within both ranges") << "9.5" << 9.5 << 9.5;
        // 45 is over the 10-second turn maximum but under the 60-second maximum between games, so
        // only the turn waits are capped.
        QTest::newRow("between the two maxima") << "45" << 10.0 << 45.0;
    }
    void delaysAreCappedAtTheSpinnersMaximum()
    {
        QFETCH(QString, caption);
        QFETCH(double, turnWait);
        QFETCH(double, betweenGames);
        FakeGame game(11);
        game.options.setPerson(1, false);
        game.options.setPerson(2, false);
        // All four delay captions get the same text.
        for (int k = 1; k <= 4; ++k)
            game.options.setDelayCaption(k, caption);
        game.engine.NewGame();
        // Ticks until the game's end switches timer1 off; the 10000 ticks bound the loop if it
        // never does.
        for (int ticks = 0; game.window.timer1 && ticks < 10000; ++ticks)
            game.engine.onTimer1Tick();
        QVERIFY(!game.window.waits.empty());
        for (double wait : game.window.waits)
            QCOMPARE(wait, turnWait);
        game.window.waits.clear();
        // A timer2 tick starts the next game after the wait between games.
        game.engine.onTimer2Tick();
        QCOMPARE(game.window.waits, std::vector<double> { betweenGames });
        QCOMPARE(game.options.delayCaption(1), caption);
    }

    void twoComputersPlayGameAfterGame()
    {
        FakeGame game(11);
        game.options.setPerson(1, false);
        game.options.setPerson(2, false);
        game.engine.NewGame();
        QVERIFY(game.window.timer1);
        int ticks = 0;
        while (game.window.timer1 && ticks < 10000) {
            game.engine.onTimer1Tick();
            ++ticks;
        }
        QVERIFY(!game.table().anyPresent());
        QCOMPARE(game.state().Score[1] + game.state().Score[2], 52);
        QVERIFY(game.window.timer2);
        const int deals = game.engine.dealCount();
        game.window.waits.clear();
        game.engine.onTimer2Tick();
        // The tick waits once, for 15 seconds, then deals one game and hands over from timer2 to
        // timer1.
        QCOMPARE(game.window.waits, std::vector<double> { 15.0 });
        QCOMPARE(game.engine.dealCount(), deals + 1);
        QVERIFY(!game.window.timer2);
        QVERIFY(game.window.timer1);
        QCOMPARE(game.table().countFaceUpPresent(), 0);
    }

    void timer2WaitsForTwoComputers()
    {
        FakeGame game;
        game.options.setPerson(1, false);
        game.engine.NewGame();
        const int deals = game.engine.dealCount();
        game.window.timer2 = true;
        // With only one computer, the tick neither waits nor deals, and timer2 stays on for later
        // ticks.
        game.engine.onTimer2Tick();
        QCOMPARE(game.engine.dealCount(), deals);
        QVERIFY(game.window.waits.empty());
        QVERIFY(game.window.timer2);
        game.options.setPerson(2, false);
        game.engine.onTimer2Tick();
        QCOMPARE(game.engine.dealCount(), deals + 1);
    }

    void dealDuringTimer2WaitDealsOnce()
    {
        FakeGame game;
        game.options.setPerson(1, false);
        game.options.setPerson(2, false);
        game.engine.NewGame();
        game.window.timer2 = true;
        const int deals = game.engine.dealCount();
        // A reentrant timer2 tick and a NewGame inside the wait must together still give a single
        // deal and a single wait.
        game.window.duringWait = [&](double) {
            game.engine.onTimer2Tick(); // its ticks go on during the wait
            game.engine.NewGame();
        };
        game.engine.onTimer2Tick();
        QCOMPARE(game.engine.dealCount(), deals + 1);
        QCOMPARE(game.window.waits.size(), size_t(1));
    }

    void dealDuringAPersonsEvaluationIsDeferred()
    {
        FakeGame game;
        dealWithFaces(game, { 0, 4 });
        int dealsDuringWait = -1;
        // NewGame during a person's miss is deferred. While it waits, the no-match delay reads 0
        // even though its caption still shows "3".
        game.window.duringWait = [&](double) {
            game.engine.NewGame();
            dealsDuringWait = game.engine.dealCount();
            QCOMPARE(game.engine.delaySeconds(GameOptions::FlipTimeOnNoMatch), 0.0);
            QCOMPARE(game.options.delayCaption(2), "3");
        };
        const int deals = game.engine.dealCount();
        game.press(1);
        game.press(2);
        QCOMPARE(dealsDuringWait, deals);
        QCOMPARE(game.engine.dealCount(), deals + 1);
        QCOMPARE(game.options.delayCaption(2), "3");
        QCOMPARE(game.state().CurrentPlayer, 1);
        QVERIFY(!game.state().NewGamePending);
    }

    void dealDuringTheComputersPauseFinishesTheMoveWithoutDelay()
    {
        FakeGame game(3);
        game.options.setPerson(1, false);
        game.engine.NewGame();
        const int deals = game.engine.dealCount();
        game.window.duringWait = [&](double) {
            // Only the first wait, the computer's pause, deals twice and ticks again; the later
            // 0.0 wait runs the hook without effect.
            if (game.window.waits.size() == 1) {
                game.engine.NewGame();
                game.engine.NewGame();
                game.engine.onTimer1Tick(); // no second selection starts inside this one
            }
        };
        game.engine.onTimer1Tick();
        // The pause of 3.0 runs first. After the deal request the move finishes with a wait of
        // 0.0, and the captions keep their values.
        QCOMPARE(game.window.waits, (std::vector<double> { 3.0, 0.0 }));
        QCOMPARE(game.engine.dealCount(), deals + 1);
        QCOMPARE(game.options.delayCaption(1), "2");
        QCOMPARE(game.options.delayCaption(3), "3");
        QCOMPARE(game.table().countFaceUpPresent(), 0);
        QVERIFY(!game.state().ComputerBusy);
    }

    void timer1TickDuringAMoveStartsNothing()
    {
        FakeGame game;
        game.options.setPerson(1, false);
        game.engine.NewGame();
        game.state().ComputerBusy = true;
        game.engine.onTimer1Tick();
        QCOMPARE(game.table().countFaceUpPresent(), 0);
        // The busy tick leaves timer1 running, so the move starts at a later tick.
        QVERIFY(game.window.timer1); // it asks again at its next tick
        game.state().ComputerBusy = false;
        game.engine.onTimer1Tick();
        QVERIFY(game.window.waits.size() >= 1);
    }

    void personMadeComputerMidTurnNeverShowsThreeCards()
    {
        FakeGame game(5);
        game.engine.NewGame();
        // Slot 9 is turned while player 1 is still a person, then player 1 is made a computer.
        game.press(9);
        game.options.setPerson(1, false);
        int mostFaceUp = 0;
        game.window.duringWait
            = [&](double) { mostFaceUp = std::max(mostFaceUp, game.table().countFaceUpPresent()); };
        game.engine.onTimer1Tick();
        QCOMPARE(int(game.shared.ComputerFirstCard), 9);
        // The computer keeps slot 9 as its first card and turns only one more, so at most two
        // cards are up during any wait.
        QCOMPARE(mostFaceUp, 2);
        QCOMPARE(game.table().countFaceUpPresent(), 0);
    }
};

QTEST_MAIN(TestTurns)
#include "tst_turns.moc"
