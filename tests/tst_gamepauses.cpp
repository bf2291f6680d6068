// The game's pauses on a real clock: a pause of no time ends at once, without the event loop; any
// other ends once its time is up, while the program's events go on being handled.

#include "support/FakeGame.h"

#include "rules/GameOptions.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <cmath>

namespace {

// Player one turns two cards of different ranks.
void missATurn(FakeGame& game)
{
    int second = 2;
    while (game.table()[second].CardRank == game.table()[1].CardRank)
        ++second;
    game.press(1);
    game.press(second);
}

} // namespace

class TestGamePauses : public QObject {
    Q_OBJECT
private slots:
    void noTimeEndsAtOnce_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::newRow("zero") << 0.0;
        QTest::newRow("negative") << -5.0;
        QTest::newRow("not a number") << std::nan("");
    }
    void noTimeEndsAtOnce()
    {
        QFETCH(double, seconds);
        FakeGame game;
        game.game.setDelays({ 2, seconds, 3, 15 });
        game.game.deal();
        missATurn(game);
        QVERIFY(!game.game.isPausing());
        QCOMPARE(game.game.currentPlayer(), 2);
        QCOMPARE(game.table().countFaceUpPresent(), 0);
    }

    // A delay from the settings file that no spinner could set waits as long as its spinner's
    // maximum: 10 seconds, or 60 between two computer games. The caption keeps its text.
    void delaysAreCappedAtTheSpinnersMaximum_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("turnMs");
        QTest::addColumn<int>("betweenGamesMs");
        QTest::newRow("a day") << "86400" << 10000 << 60000;
        QTest::newRow("near the largest double") << "1e308" << 10000 << 60000;
        QTest::newRow("within both ranges") << "9.5" << 9500 << 9500;
        QTest::newRow("between the two maxima") << "45" << 10000 << 45000;
    }
    void delaysAreCappedAtTheSpinnersMaximum()
    {
        QFETCH(QString, caption);
        GameOptions options;
        for (int k = 1; k <= GameOptions::DelayCount; ++k)
            options.setDelayCaption(k, caption);
        FakeGame game(11);
        game.game.setDelays(Game::delaysOf(options));
        game.makeComputer(1);
        game.makeComputer(2);
        game.game.deal();
        while (game.game.phase() != Game::Phase::BetweenComputerGames) {
            game.game.skipPause();
            const Game::Phase phase = game.game.phase();
            if (phase == Game::Phase::BetweenComputerCards || phase == Game::Phase::ShowingPair
                || phase == Game::Phase::ShowingNonPair)
                QTEST(game.game.pauseLength(), "turnMs");
        }
        QTEST(game.game.pauseLength(), "betweenGamesMs");
        QCOMPARE(options.delayCaption(1), caption);
    }

    void aPauseEndsWhenItsTimeIsUp()
    {
        FakeGame game;
        game.game.setDelays({ 2, 0.15, 3, 15 });
        game.game.deal();
        int ticks = 0;
        QTimer other;
        connect(&other, &QTimer::timeout, [&] { ++ticks; });
        other.start(10);
        QElapsedTimer clock;
        clock.start();
        missATurn(game);
        QCOMPARE(game.game.pauseLength(), 150);
        QVERIFY(QTest::qWaitFor([&] { return game.game.currentPlayer() == 2; }, 5000));
        QVERIFY(clock.nsecsElapsed() >= 150'000'000);
        QVERIFY(ticks >= 3);
        QCOMPARE(game.table().countFaceUpPresent(), 0);
    }
};

QTEST_MAIN(TestGamePauses)
#include "tst_gamepauses.moc"
