// Dealing a new game at once, and deferring it while a move is in progress.

#include "support/FakeGame.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Lays the faces 0, 1, 4, 8 into slots 1 to 4: 1-2 is a pair, 3-4 a miss.
void dealKnownTable(FakeGame& game)
{
    game.game.deal();
    const int faces[] = { 0, 1, 4, 8 };
    for (int slot = 1; slot <= 4; ++slot)
        for (int other = 1; other <= 52; ++other)
            if (game.table()[other].CardFace == faces[slot - 1])
                std::swap(game.table()[other].CardFace, game.table()[slot].CardFace);
    for (int s = 1; s <= 52; ++s)
        game.table()[s].CardRank = game.table()[s].CardFace / 4;
}

void play(FakeGame& game, int first, int second)
{
    game.press(first);
    game.press(second);
    game.runPauses();
}

} // namespace

class TestNewGame : public QObject {
    Q_OBJECT
private slots:
    void dealStartsWithPlayerOne_data()
    {
        QTest::addColumn<bool>("computerOpens");
        QTest::newRow("person opens") << false;
        QTest::newRow("computer opens") << true;
    }
    void dealStartsWithPlayerOne()
    {
        QFETCH(bool, computerOpens);
        FakeGame game;
        dealKnownTable(game);
        play(game, 1, 2);
        play(game, 3, 4);
        QCOMPARE(game.game.currentPlayer(), 2);
        QCOMPARE(game.game.score(1), 2);
        game.press(5);
        game.makeComputer(1, computerOpens);
        QSignalSpy dealt(&game.game, &Game::dealt);
        game.game.deal();
        QCOMPARE(dealt.count(), 1);
        QCOMPARE(game.game.currentPlayer(), 1);
        QCOMPARE(game.game.score(1), 0);
        QCOMPARE(game.game.score(2), 0);
        QCOMPARE(game.table().countFaceUpPresent(), 0);
        QCOMPARE(game.game.phase(), computerOpens ? Game::Phase::ComputerAboutToMove : Game::Phase::ChoosingFirstCard);
        QCOMPARE(game.game.isPausing(), computerOpens);
        for (int slot = 1; slot <= 52; ++slot)
            QVERIFY(game.table().isPresent(slot) && game.table()[slot].Unseen == 1);
    }

    // The move ends first, as it would have: the pair is taken and scored, then the deal comes.
    void dealDuringAMoveIsDeferred_data()
    {
        QTest::addColumn<int>("second");
        QTest::newRow("during a pair") << 2;
        QTest::newRow("during a miss") << 3;
    }
    void dealDuringAMoveIsDeferred()
    {
        QFETCH(int, second);
        FakeGame game;
        dealKnownTable(game);
        game.press(1);
        game.press(second);
        QSignalSpy scored(&game.game, &Game::scoreChanged);
        QSignalSpy passed(&game.game, &Game::turnPassed);
        QSignalSpy dealt(&game.game, &Game::dealt);
        game.game.deal();
        game.game.deal(); // a second request changes nothing
        QVERIFY(game.game.isDealPending());
        QCOMPARE(dealt.count(), 0);
        QCOMPARE(game.table().countFaceUpPresent(), 2);
        game.game.skipPause();
        QCOMPARE(scored.count() + passed.count(), 1);
        QCOMPARE(dealt.count(), 1);
        QVERIFY(!game.game.isDealPending());
        QCOMPARE(game.game.score(1), 0);
        QCOMPARE(game.game.currentPlayer(), 1);
        QCOMPARE(game.table().countFaceUpPresent(), 0);
    }
};

QTEST_MAIN(TestNewGame)
#include "tst_newgame.moc"
