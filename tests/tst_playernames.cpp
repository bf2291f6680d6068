// The names the game shows for its players, the tidying of the name boxes, and the lookup of a
// back design by its name.

#include "options/CardBacks.h"
#include "options/PlayerNames.h"

#include <QTest>

class TestPlayerNames : public QObject {
    Q_OBJECT
private slots:
    void displayNames_data()
    {
        QTest::addColumn<bool>("person1");
        QTest::addColumn<QString>("box1");
        QTest::addColumn<bool>("person2");
        QTest::addColumn<QString>("box2");
        QTest::addColumn<QString>("shown1");
        QTest::addColumn<QString>("shown2");
        QTest::addColumn<QString>("tidied1");
        QTest::addColumn<QString>("tidied2");
        // clang-format off
        QTest::newRow("two persons") << true << "Ann" << true << "Bob" << "Ann" << "Bob" << "Ann" << "Bob";
        QTest::newRow("two computers") << false << "Ann" << false << "Bob" << "Chip" << "Meg" << "Ann" << "Bob";
        QTest::newRow("person Chip vs computer") << true << "Chip" << false << "x" << "Chip" << "Meg" << "Chip" << "x";
        QTest::newRow("computer vs person Chip") << false << "x" << true << "Chip" << "Meg" << "Chip" << "x" << "Chip";
        // Names are compared case for case, so a person called chip leaves Chip free for the
        // computer.
        QTest::newRow("case matters for Chip") << true << "chip" << false << "x" << "chip" << "Chip" << "chip" << "x";
        QTest::newRow("person Meg vs computer") << true << "Meg" << false << "x" << "Meg" << "Chip" << "Meg" << "x";
        // Equal names are told apart only on screen, where they are numbered in player order; the
        // boxes keep the bare name.
        QTest::newRow("same names numbered") << true << "Ann" << true << "Ann" << "Ann (1)" << "Ann (2)" << "Ann" << "Ann";
        QTest::newRow("case makes names differ") << true << "Ann" << true << "ann" << "Ann" << "ann" << "Ann" << "ann";
        QTest::newRow("blanks trimmed") << true << "  Bob  " << true << "Ann" << "Bob" << "Ann" << "Bob" << "Ann";
        // Only spaces are trimmed, since the last row keeps its tab. A box left empty takes its
        // seat's default name, Player One or Player Two, and that name then joins the clash check,
        // as the next row shows.
        QTest::newRow("only blanks") << true << "   " << true << "" << "Player One" << "Player Two" << "Player One" << "Player Two";
        QTest::newRow("empty box meets a namesake") << true << "" << true << "Player One" << "Player One (1)" << "Player One (2)" << "Player One" << "Player One";
        // A computer's empty box is still filled with the default, though the game shows Chip
        // instead.
        QTest::newRow("computer's empty box filled") << false << "" << true << "Bob" << "Chip" << "Bob" << "Player One" << "Bob";
        QTest::newRow("tabs are not blanks") << true << "\tBob" << true << "Ann" << "\tBob" << "Ann" << "\tBob" << "Ann";
        // clang-format on
    }
    void displayNames()
    {
        QFETCH(bool, person1);
        QFETCH(QString, box1);
        QFETCH(bool, person2);
        QFETCH(QString, box2);
        OneBased<PlayerNameInput, 2> players;
        players[1] = { person1, box1 };
        players[2] = { person2, box2 };
        const ResolvedNames names = resolveDisplayNames(players);
        QTEST(names.displayNames[1], "shown1");
        QTEST(names.displayNames[2], "shown2");
        QTEST(names.boxTexts[1], "tidied1");
        QTEST(names.boxTexts[2], "tidied2");
    }

    void backLookup_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code"); // 0: no design of that name
        QTest::newRow("first") << "Cross Hatch" << 53;
        QTest::newRow("Castle") << "Castle" << 63;
        QTest::newRow("default") << "Island" << 64;
        QTest::newRow("after the gap") << "The 'O'" << 68;
        QTest::newRow("case matters") << "castle" << 0;
        QTest::newRow("blank added") << "Castle " << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void backLookup()
    {
        QFETCH(QString, name);
        QFETCH(int, code);
        CardBacks backs;
        backs.fill();
        // An absent result becomes 0, so a 0 in the data means the lookup found nothing. The rows
        // show the match is exact, with no case folding or trimming.
        QCOMPARE(backs.codeForName(name).value_or(0), code);
    }

    // Two designs of one name would leave the second out of reach of the lookup.
    void everyDesignIsFoundByItsName()
    {
        CardBacks backs;
        backs.fill();
        for (int row = 1; row <= CardBacks::Count; ++row)
            QCOMPARE(backs.codeForName(backs[row].BackName).value_or(0), backs[row].BackCode);
    }
};

QTEST_MAIN(TestPlayerNames)
#include "tst_playernames.moc"
