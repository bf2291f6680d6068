// The game's pauses on a real clock: a pause of no time ends at once, without the event loop; any
// other ends once its time is up, while the program's events go on being handled.

#include "support/FakeGame.h"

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
