// What the game says to a screen reader as it happens: the messages it raises as accessibility
// events, in order, for a person's card, the computer's cards, a pair, a non-pair, a deal and the
// end of a game, and where they are said.

#include "support/HeardEvents.h"
#include "support/SwitchAway.h"
#include "support/TestTable.h"

namespace {

// The card faces used below, by rank * 4 + suit.
constexpr int QueenOfHearts = 46, QueenOfSpades = 47, FiveOfClubs = 16, FiveOfDiamonds = 17, NineOfClubs = 32,
              NineOfDiamonds = 33, KingOfClubs = 48, KingOfDiamonds = 49;

// What the accessibility events of the game say: the name of each notification shown, and whether
// it lies in the status bar, where a screen reader says it without a role.
std::vector<HeardEvent> notifications()
{
    std::vector<HeardEvent> shown;
    for (const HeardEvent& heard : heardEvents())
        if (heard.type == QAccessible::ObjectShow && heard.role == QAccessible::Notification)
            shown.push_back(heard);
    return shown;
}

QStringList messages()
{
    QStringList said;
    for (const HeardEvent& one : notifications())
        said << one.name;
    return said;
}

// Only the given faces lie on the table, in slots 1, 2, 3 and so on, face down; no faces leave the
// table as dealt.
void layOut(TestTable& test, const QList<int>& faces)
{
    if (faces.isEmpty())
        return; // the table as dealt
    CardTable& cards = test.game().tableForTesting();
    for (int slot = 1; slot <= CardTable::SlotCount; ++slot) {
        const bool present = slot <= faces.size();
        cards[slot].Removed = present ? 0 : 1;
        cards[slot].DrawMode = CardTable::FaceDown;
        if (present) {
            cards[slot].CardFace = faces[slot - 1];
            cards[slot].CardRank = faces[slot - 1] / 4;
        }
    }
}

// "press N" clicks slot N, "key K" presses key K on the table, "away and back" takes the focus to
// another window and back, "wait" ends the pause running, "deal" gives the Deal command,
// "name N X" names player N X, "computer N" makes player N the computer, named Chip; with the seed of
// TestTable its cards are always the same.
void act(TestTable& test, const QString& action)
{
    const QString what = action.section(QLatin1Char(' '), 0, 0);
    const int number = action.section(QLatin1Char(' '), 1, 1).toInt();
    if (what == QLatin1String("press"))
        test.pressCard(number);
    else if (what == QLatin1String("key"))
        QTest::keyClick(
            test.window.table(), QKeySequence::fromString(action.section(QLatin1Char(' '), 1))[0].key());
    else if (action == QLatin1String("away and back"))
        switchAwayAndBack(test.window);
    else if (what == QLatin1String("wait"))
        test.game().skipPause();
    else if (what == QLatin1String("deal"))
        test.window.deal();
    else if (what == QLatin1String("name")) {
        test.options().setPlayerName(number, action.section(QLatin1Char(' '), 2));
        test.window.applyOptions();
    } else if (what == QLatin1String("computer")) {
        test.options().setPerson(number, false);
        test.window.applyOptions();
    } else
        QFAIL(qPrintable(QStringLiteral("unknown action ") + action));
    QCoreApplication::processEvents();
}

} // namespace

class TestAnnouncements : public QObject {
    Q_OBJECT
private slots:
    void init() { startListening(); }
    void cleanup() { stopListening(); }

    void whatIsSaid_data()
    {
        QTest::addColumn<QList<int>>("faces");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QStringList>("said");
        const QList<int> fourCards { QueenOfHearts, QueenOfSpades, FiveOfClubs, NineOfDiamonds };
        const QString queen = QStringLiteral("Player One turns up the Queen of Hearts, row 1, card 1.");
        const QString otherQueen = QStringLiteral("Player One turns up the Queen of Spades, row 1, card 2.");
        QTest::newRow("a person's card") << fourCards << QStringList { "press 1" } << QStringList { queen };
        QTest::newRow("a pair") << fourCards << QStringList { "press 1", "press 2", "wait" }
                                << QStringList { queen, otherQueen,
                                       "A pair: Player One takes the Queens and has 2." };
        QTest::newRow("a non-pair") << fourCards << QStringList { "press 1", "press 3", "wait", "press 4" }
                                    << QStringList { queen,
                                           "Player One turns up the Five of Clubs, row 1, card 3.",
                                           "No pair: Player Two's turn.",
                                           "Player Two turns up the Nine of Diamonds, row 1, card 4." };
        QTest::newRow("the computer's cards")
            << QList<int> { QueenOfHearts, FiveOfClubs, QueenOfSpades }
            << QStringList { "computer 1", "wait", "wait", "wait" }
            << QStringList { "Chip turns up the Queen of Spades, row 1, card 3.",
                   "Chip turns up the Queen of Hearts, row 1, card 1.",
                   "A pair: Chip takes the Queens and has 2." };
        QTest::newRow("a deal") << fourCards << QStringList { "press 1", "deal" }
                                << QStringList { queen, "New deal: Player One's turn." };
        QTest::newRow("a deal asked for during a pause")
            << fourCards << QStringList { "press 1", "press 3", "deal", "wait" }
            << QStringList { queen, "Player One turns up the Five of Clubs, row 1, card 3.",
                   "No pair: Player Two's turn. New deal: Player One's turn." };
        QTest::newRow("a win")
            << QList<int> { QueenOfHearts, QueenOfSpades } << QStringList { "press 1", "press 2", "wait" }
            << QStringList { queen, otherQueen,
                   "A pair: Player One takes the Queens and has 2. Player One wins, 2 to 0. "
                   "Press F2 for another game." };
        QTest::newRow("names that look like place markers")
            << QList<int> { QueenOfHearts, QueenOfSpades }
            << QStringList { "name 1 %2 %3", "press 1", "press 2", "wait" }
            << QStringList {
                   "%2 %3 turns up the Queen of Spades, row 1, card 2.",
                   "A pair: %2 %3 takes the Queens and has 2. %2 %3 wins, 2 to 0. Press F2 for another game."
               };
        QTest::newRow("the card under the frame taken")
            << QList<int> { QueenOfHearts, QueenOfSpades, FiveOfClubs }
            << QStringList { "key Home", "key Space", "key Right", "key Space", "wait" }
            << QStringList { "A pair: Player One takes the Queens and has 2. The frame moves to row 1, card "
                             "3, face down." };
        QTest::newRow("a pair away from the frame")
            << QList<int> { FiveOfClubs, QueenOfHearts, QueenOfSpades }
            << QStringList { "key Home", "press 2", "press 3", "wait" }
            << QStringList { "A pair: Player One takes the Queens and has 2." };
        QTest::newRow("the focus back on the table")
            << fourCards << QStringList { "key Home", "key Space", "key Right", "away and back" }
            << QStringList { queen, "The frame is on row 1, card 2, face down." };
        QTest::newRow("the focus back with no frame")
            << fourCards << QStringList { "press 1", "away and back" } << QStringList { queen };
        QTest::newRow("the state of the game asked for")
            << fourCards << QStringList { "press 1", "press 2", "wait", "press 3", "press 4", "wait", "key F5" }
            << QStringList { "Player One has 2, Player Two has 0. Player Two's turn, 1 pair left." };
        QTest::newRow("the state asked for at the start")
            << QList<int> {} << QStringList { "key F5" }
            << QStringList { "Player One has 0, Player Two has 0. Player One's turn, 26 pairs left." };
        QTest::newRow("the state asked for after a game")
            << QList<int> { QueenOfHearts, QueenOfSpades } << QStringList { "press 1", "press 2", "wait", "key F5" }
            << QStringList { "Player One has 2, Player Two has 0. Press F2 for another game." };
        // Player One takes two pairs and misses, Player Two takes the last two pairs.
        QTest::newRow("a tie")
            << QList<int> { QueenOfHearts, QueenOfSpades, FiveOfClubs, FiveOfDiamonds, NineOfClubs,
                   KingOfClubs, NineOfDiamonds, KingOfDiamonds }
            << QStringList { "press 1", "press 2", "wait", "press 3", "press 4", "wait", "press 5", "press 6",
                   "wait", "press 5", "press 7", "wait", "press 6", "press 8", "wait" }
            << QStringList {
                   "Player Two turns up the Nine of Diamonds, row 1, card 7.",
                   "A pair: Player Two takes the Nines and has 2.",
                   "Player Two turns up the King of Clubs, row 1, card 6.",
                   "Player Two turns up the King of Diamonds, row 1, card 8.",
                   "A pair: Player Two takes the Kings and has 4. A tie, 4 each. Press F2 for another game."
               };
    }
    void whatIsSaid()
    {
        QFETCH(QList<int>, faces);
        QFETCH(QStringList, actions);
        QFETCH(QStringList, said);
        TestTable test;
        test.start();
        layOut(test, faces);
        test.window.table()->setFocus();
        QCoreApplication::processEvents();
        heardEvents().clear();
        for (const QString& action : actions)
            act(test, action);
        QVERIFY(messages().size() >= said.size());
        QCOMPARE(messages().mid(messages().size() - said.size()), said);
    }

    // A screen reader speaks a notification of the status bar that shows, wherever the focus is.
    void saidInTheStatusBar()
    {
        TestTable test;
        test.start();
        layOut(test, { QueenOfHearts, QueenOfSpades, FiveOfClubs });
        test.window.table()->setFocus();
        QTest::keyClick(test.window.table(), Qt::Key_Home);
        QTest::keyClick(test.window.table(), Qt::Key_Right);
        heardEvents().clear();
        QTest::keyClick(test.window.table(), Qt::Key_Space);
        QCoreApplication::processEvents();
        QCOMPARE(messages(), QStringList { "Player One turns up the Queen of Spades, row 1, card 2." });
        QVERIFY(notifications().front().inStatusBar);
    }

    // When the card under the frame is taken, the notice says why and then where the frame went; no
    // focus event says where first (a screen reader speaks a focus at once, before the notice, or
    // cuts the notice short).
    void takenCardUnderTheFrameIsExplainedFirst()
    {
        TestTable test;
        test.start();
        layOut(test, { QueenOfHearts, QueenOfSpades, FiveOfClubs });
        test.window.table()->setFocus();
        for (const QString& action : QStringList { "key Home", "key Space", "key Right", "key Space" })
            act(test, action);
        heardEvents().clear();
        act(test, "wait");
        QCOMPARE(namesHeard(QAccessible::Focus), QStringList());
        QCOMPARE(messages(), QStringList { "A pair: Player One takes the Queens and has 2. The frame moves to row 1, "
                                           "card 3, face down." });
        QCOMPARE(test.window.table()->markedSlot(), 3);
    }

    // A screen reader reads a notification's name only when it comes to the event, which may be
    // after the next message, when the computer plays on while it is still busy with the frame's
    // move: each message is still read as it was given.
    void readLate()
    {
        TestTable test;
        test.start();
        layOut(test, { QueenOfHearts, FiveOfClubs, QueenOfSpades });
        heardEvents().clear();
        for (const QString& action : QStringList { "computer 1", "wait", "wait", "wait" })
            act(test, action);
        QCOMPARE(notifications().size(), 3u);
        for (const HeardEvent& said : notifications())
            QCOMPARE(said.source->text(QAccessible::Name), said.name);
    }

    // Qt 6.4 sends a reorder of a list's children to AT-SPI as one children-changed signal per
    // child, each malformed (the child's path as a bare string where a variant belongs), which the
    // screen reader's accessibility library drops with a warning. Turning cards, taking a pair and
    // dealing raise none; the focus and the notifications say what changed.
    void noReorderOfTheTable()
    {
        TestTable test;
        test.start();
        layOut(test, { QueenOfHearts, QueenOfSpades, FiveOfClubs, NineOfDiamonds });
        test.window.table()->setFocus();
        for (const QString& action : QStringList { "key Home", "key Space", "key Right", "key Space", "wait",
                 "press 3", "press 4", "wait", "deal" })
            act(test, action);
        QCOMPARE(std::count_if(heardEvents().begin(), heardEvents().end(),
                     [](const HeardEvent& heard) { return heard.type == QAccessible::ObjectReorder; }),
            0);
        QCOMPARE(messages(),
            QStringList({ "New deal: Player One's turn.",
                "Player One turns up the Queen of Hearts, row 1, card 1.",
                "Player One turns up the Queen of Spades, row 1, card 2.",
                "A pair: Player One takes the Queens and has 2. The frame moves to row 1, card 3, face down.",
                "Player One turns up the Five of Clubs, row 1, card 3.",
                "Player One turns up the Nine of Diamonds, row 1, card 4.", "No pair: Player Two's turn.",
                "New deal: Player One's turn." }));
    }
};

QTEST_MAIN(TestAnnouncements)
#include "tst_announcements.moc"
