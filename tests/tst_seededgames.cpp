// Fixed answers for a fixed seed: the random draws, the deal and a whole game of two computers.
// Any change to how a draw is made, how the deck is shuffled or how the computer chooses shows
// here as a different list, even when every card is still dealt once and every move is legal.

#include "support/FakeGame.h"

#include <QTest>

namespace {

// A draw scaled by 2^53 is a whole number: the draw compared exactly, bit for bit.
quint64 drawBits(RandomSource& random)
{
    // Comparing whole numbers rather than doubles keeps QCOMPARE from its fuzzy floating-point
    // match, so a change in the last bit of a draw fails the test.
    return quint64(random.next() * 0x1.0p53);
}

// Gives the slot faces in slot order, separated by spaces, as one string that QCOMPARE can print
// whole when a deal differs.
QString faceList(const CardTable& table)
{
    QStringList faces;
    for (int slot = 1; slot <= CardTable::SlotCount; ++slot)
        faces << QString::number(table[slot].CardFace);
    return faces.join(' ');
}

// Records one game: the card pair read after each timer tick, then the final scores of players 1
// and 2.
struct GameRecord {
    QString selections; // "first-second" per computer selection, in order
    int score1 = 0;
    int score2 = 0;
};

// Deals and plays one game of two computers with the given skills until it ends.
GameRecord playOneGame(std::uint64_t seed, int skill1, int skill2)
{
    // The fake game is built from the seed. Both seats are then set to computers, so no input is
    // needed and the timer alone drives play.
    FakeGame game(seed);
    game.options.setPerson(1, false);
    game.options.setPerson(2, false);
    game.options.setSkill(1, skill1);
    game.options.setSkill(2, skill2);
    game.engine.NewGame();
    QStringList selections;
    // Play goes on while timer 1 is running. The cap of 1000 ticks ends a game that never stops,
    // which then fails on its long list instead of hanging the run.
    while (game.window.timer1 && selections.size() < 1000) {
        // One entry is added per tick, read from the shared first and second card after the tick,
        // so a tick that changes neither repeats the previous pair.
        game.engine.onTimer1Tick();
        selections
            << QStringLiteral("%1-%2").arg(game.shared.ComputerFirstCard).arg(game.shared.ComputerSecondCard);
    }
    // Scores are read from the game state once the timer has stopped or the cap is reached.
    return { selections.join(' '), game.state().Score[1], game.state().Score[2] };
}

} // namespace

class TestSeededGames : public QObject {
    Q_OBJECT
private slots:
    // Both lists come from one stream: the indices are the calls that follow the six draws, so any
    // change to the draws also shifts the indices.
    void draws_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<QList<quint64>>("bits"); // each draw times 2^53
        QTest::addColumn<QList<int>>("indices"); // then nextIndex(52), five times
        QTest::newRow("seed 1") << quint64(1)
                                << QList<quint64> { 1205853608176909ull, 1228645356299039ull,
                                       4064182545636552ull, 189369414526648ull, 3160609228955532ull,
                                       8208783529947757ull }
                                << QList<int> { 24, 3, 29, 33, 4 };
        QTest::newRow("seed 12345") << quint64(12345)
                                    << QList<quint64> { 3221242173473857ull, 3606866441805800ull,
                                           6209412899138209ull, 5041649814730680ull, 5174197267127137ull,
                                           1870709958765960ull }
                                    << QList<int> { 1, 35, 24, 10, 0 };
    }
    void draws()
    {
        QFETCH(quint64, seed);
        QFETCH(QList<quint64>, bits);
        QFETCH(QList<int>, indices);
        // The source takes a function that supplies its seed, and the lambda hands back this row's
        // seed.
        RandomSource random([seed] { return seed; });
        QList<quint64> drawn;
        for (int i = 0; i < 6; ++i)
            drawn << drawBits(random);
        QList<int> drawnIndices;
        for (int i = 0; i < 5; ++i)
            drawnIndices << random.nextIndex(52);
        QCOMPARE(drawn, bits);
        QCOMPARE(drawnIndices, indices);
    }

    void deal_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<QString>("faces"); // slots 1 to 52
        QTest::newRow("seed 1")
            << quint64(1)
            << QString(
                   "6 7 23 1 18 47 24 3 29 33 4 28 41 11 21 12 15 14 38 16 5 36 20 27 9 31 46 19 13 26 51 48 "
                   "45 8 25 37 0 2 39 49 34 35 40 50 30 42 44 22 17 10 32 43");
        QTest::newRow("seed 12345") << quint64(12345)
                                    << QString("18 20 35 29 10 1 24 0 21 32 46 13 5 19 48 47 41 31 25 45 51 "
                                               "22 6 40 36 33 8 12 50 27 4 17 "
                                               "3 34 7 11 37 26 2 38 23 44 43 30 49 42 14 39 28 16 9 15");
    }
    void deal()
    {
        QFETCH(quint64, seed);
        QFETCH(QString, faces);
        FakeGame game(seed);
        // Only the shuffle runs and no new game is started, so the faces test the shuffle apart
        // from the rest of a new game.
        game.table().ShuffleTheDeck();
        QCOMPARE(faceList(game.table()), faces);
    }

    void twoComputerGame_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<int>("skill1");
        QTest::addColumn<int>("skill2");
        QTest::addColumn<QString>("selections");
        QTest::addColumn<int>("score1");
        QTest::addColumn<int>("score2");
        // The seats differ only in skill, 10 against 0, so the lopsided 48 to 4 checks that skill
        // changes the choices. The other row plays two default skills of 5.
        QTest::newRow("expert against novice")
            << quint64(7) << 10 << 0
            << QString(
                   "49-4 50-34 39-30 30-34 21-12 7-6 19-12 47-28 1-28 7-28 48-32 9-6 1-9 35-51 39-11 50-51 "
                   "11-47 29-10 27-23 24-38 23-38 6-24 33-39 25-31 17-14 14-32 2-16 35-27 16-21 22-13 42-22 "
                   "20-45 20-31 13-25 40-43 15-52 35-43 15-45 5-3 36-17 26-52 18-40 44-41 46-2 48-44 27-41 "
                   "37-48 8-44")
            << 48 << 4;
        QTest::newRow("default skills")
            << quint64(3) << 5 << 5
            << QString(
                   "18-26 42-14 26-42 23-46 15-1 29-15 8-47 19-17 36-43 43-47 8-18 4-17 11-33 27-34 33-6 "
                   "6-27 "
                   "48-36 14-24 35-20 19-48 14-20 11-24 3-35 5-1 30-39 3-30 12-49 33-28 23-49 32-21 32-36 "
                   "16-35 12-46 28-50 1-40 2-9 31-22 9-39 1-22 45-41 33-41 10-34 44-40 44-45 38-52 52-5 "
                   "38-40 "
                   "13-52 13-21 21-52 50-31 37-31 13-50 51-28 2-31 31-51 2-37 25-28 5-7")
            << 14 << 38;
    }
    void twoComputerGame()
    {
        QFETCH(quint64, seed);
        QFETCH(int, skill1);
        QFETCH(int, skill2);
        QFETCH(QString, selections);
        QFETCH(int, score1);
        QFETCH(int, score2);
        // The selections are compared as one string, so a failure prints both whole games side by
        // side.
        const GameRecord record = playOneGame(seed, skill1, skill2);
        QCOMPARE(record.selections, selections);
        QCOMPARE(record.score1, score1);
        QCOMPARE(record.score2, score2);
    }
};

QTEST_MAIN(TestSeededGames)
#include "tst_seededgames.moc"
