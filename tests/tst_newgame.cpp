// Dealing a new game at once, and deferring it while a move is in progress.

#include "support/FakeGame.h"

#include <QTest>

// Drives the game engine through FakeGame, reading its state, timers and status-bar panels as
// plain fields.
class TestNewGame : public QObject {
    Q_OBJECT
private slots:
    void dealStartsWithPlayerOne_data()
    {
        QTest::addColumn<bool>("computerOpens");
        QTest::newRow("person opens") << false;
        QTest::newRow("computer opens") << true;
    }
    // The state is first set as if in the middle of a game: player two's turn, scores 10 and 42,
    // the winners' banner and the second timer on. A new deal must clear all of that. The first
    // timer runs only when player one is a computer and so must open.
    void dealStartsWithPlayerOne()
    {
        QFETCH(bool, computerOpens);
        FakeGame game;
        game.options.setPerson(1, !computerOpens);
        game.state().CurrentPlayer = 2;
        game.state().Score[1] = 10;
        game.state().Score[2] = 42;
        game.window.winnersVisible = true;
        game.window.timer2 = true;
        game.engine.NewGame();
        QCOMPARE(game.state().CurrentPlayer, 1);
        QCOMPARE(game.state().Score[1], 0);
        QCOMPARE(game.state().Score[2], 0);
        QVERIFY(!game.window.winnersVisible);
        QVERIFY(!game.window.timer2);
        QCOMPARE(game.window.timer1, computerOpens);
        QCOMPARE(game.table().countFaceUpPresent(), 0);
        QCOMPARE(game.window.panels[1], "Player One : 0");
        QCOMPARE(game.window.panels[2], "Player One's Turn");
        QCOMPARE(game.window.panels[3], "Player Two : 0");
    }

    // Panels 1 and 3 show "name : score" for each player, and panel 2 shows whose turn it is. With
    // player two current, panel 2 reads "Meg's Turn".
    void statusBarShowsNamesScoresAndTurn()
    {
        FakeGame game;
        game.shared.PlayerNames[1] = "Chip";
        game.shared.PlayerNames[2] = "Meg";
        game.state().CurrentPlayer = 2;
        game.state().Score[1] = 4;
        game.state().Score[2] = 10;
        game.engine.UpdateStatusBar();
        QCOMPARE(game.window.panels[1], "Chip : 4");
        QCOMPARE(game.window.panels[2], "Meg's Turn");
        QCOMPARE(game.window.panels[3], "Meg : 10");
    }

    // While the deal waits the move runs without pauses; the options are never changed, so the
    // delays stay exactly as the player set them, whatever their text, and a delay changed
    // meanwhile is kept.
    void dealDuringAMoveIsDeferred_data()
    {
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("defaults") << QStringList { "2", "3", "3", "15" };
        QTest::newRow("fractions") << QStringList { "2.5", "1.5", "2.5", "0.5" };
        QTest::newRow("beyond 16 bits") << QStringList { "86400", "1e308", "32768", "-40000" };
        QTest::newRow("not a number") << QStringList { "abc", "", " 7 ", "0x10" };
    }
    // ComputerBusy stands for a move in progress, so the second NewGame only marks the deal
    // pending. Card 7 keeps the draw mode ShowCard gave it (0) and the score stays 6, until the
    // real deal sets the card to 1 and the score to 0.
    void dealDuringAMoveIsDeferred()
    {
        QFETCH(QStringList, captions);
        FakeGame game;
        game.engine.NewGame();
        for (int k = 1; k <= 4; ++k)
            game.options.setDelayCaption(k, captions[k - 1]);
        game.table().ShowCard(7);
        game.state().Score[1] = 6;
        game.state().ComputerBusy = true;

        game.engine.NewGame();
        QVERIFY(game.state().NewGamePending);
        for (int k = 1; k <= 4; ++k) {
            // While the deal waits, every delay the engine uses is 0 whatever its caption, yet the
            // captions themselves stay as set, even "1e308" or "abc".
            QCOMPARE(game.engine.delaySeconds(GameOptions::Delay(k)), 0.0);
            QCOMPARE(game.options.delayCaption(k), captions[k - 1]);
        }
        QCOMPARE(game.table()[7].DrawMode, 0);
        QCOMPARE(game.state().Score[1], 6);

        // A caption changed while the deal waits is kept. A second NewGame neither deals nor
        // brings back any delay, so FlipTimeOnMatch still counts as 0.
        game.options.setDelayCaption(1, "9"); // changed meanwhile: kept
        game.engine.NewGame(); // a second request changes nothing
        QCOMPARE(game.options.delayCaption(1), "9");
        QCOMPARE(game.engine.delaySeconds(GameOptions::FlipTimeOnMatch), 0.0);

        // With the move over, the deal goes through once. Delays come from the captions again: "9"
        // now gives 9.0 seconds, and the others match what the options themselves make of their
        // text.
        game.state().ComputerBusy = false;
        const int dealsBefore = game.engine.dealCount();
        game.engine.NewGame();
        QVERIFY(!game.state().NewGamePending);
        QCOMPARE(game.engine.dealCount(), dealsBefore + 1);
        QCOMPARE(game.options.delayCaption(1), "9");
        QCOMPARE(game.engine.delaySeconds(GameOptions::FlipTimeOnMatch), 9.0);
        for (int k = 2; k <= 4; ++k) {
            QCOMPARE(game.options.delayCaption(k), captions[k - 1]);
            QCOMPARE(game.engine.delaySeconds(GameOptions::Delay(k)),
                game.options.delaySeconds(GameOptions::Delay(k)));
        }
        QCOMPARE(game.state().Score[1], 0);
        QCOMPARE(game.table()[7].DrawMode, 1);
    }
};

QTEST_MAIN(TestNewGame)
#include "tst_newgame.moc"
