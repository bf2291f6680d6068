// The game as a player meets it, step by step, through the window alone: the settings file sets
// the players and the delays, the mouse and the menu commands play, and the status bar, the
// winner's banner, the table as assistive tools read it and the options dialog's delay captions
// are what is seen. Fixed lists pin the order of what is shown through whole seeded games, and
// what a deal asked for in the middle of a move does and when.
//
// What is seen is sampled before every event the program handles: a text that is set and replaced
// within one handler never reaches the screen and is not in the lists.

#include "support/SettingsFileBytes.h"
#include "support/TestTable.h"

#include "game/TableWidget.h"
#include "options/UpDownSpinner.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <functional>

namespace {

struct Players {
    QString kind1, name1, skill1;
    QString kind2, name2, skill2;
};

// The 23 lines of a settings file with the given players and delays.
QStringList settingsValues(const Players& players, const QStringList& delays)
{
    return { "", "", players.kind1, players.name1, players.skill1, "", players.kind2, players.name2,
        players.skill2, "", delays.value(0), delays.value(1), delays.value(2), delays.value(3), "", "Island",
        "", "No", "", "6915", "9435", "1005", "105" };
}

void startWith(TestTable& test, const Players& players, const QStringList& delays)
{
    QVERIFY(writeSettingsFile(test.settingsPath(), settingsValues(players, delays)));
    test.start();
}

// The present cards in the order assistive tools list them, each as its screen rectangle and name.
QList<QAccessibleInterface*> presentCards(TableWidget* table)
{
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(table);
    QList<QAccessibleInterface*> cards;
    for (int i = 0; i < list->childCount(); ++i)
        if (QAccessibleInterface* item = list->child(i); item && item->role() == QAccessible::ListItem)
            cards << item;
    return cards;
}

int faceUpCount(const QList<QAccessibleInterface*>& cards)
{
    int up = 0;
    for (QAccessibleInterface* card : cards)
        up += card->text(QAccessible::Name).endsWith(QLatin1String("face down")) ? 0 : 1;
    return up;
}

void clickCard(TableWidget* table, QAccessibleInterface* card)
{
    QTest::mouseClick(table, Qt::LeftButton, {}, table->mapFromGlobal(card->rect().center()));
}

QAction* gameCommand(PlayTable& window, const QString& caption)
{
    for (QAction* menu : window.menuBar()->actions())
        for (QAction* command : menu->menu()->actions())
            if (command->text() == caption)
                return command;
    return nullptr;
}

// The three panels and, while it is shown, the banner.
QString statusState(PlayTable& window)
{
    QStringList parts;
    for (int panel = 1; panel <= 3; ++panel)
        parts << window.statusPanel(panel)->text();
    if (window.winnersBox()->isVisible())
        parts << "banner: " + window.winnersBox()->text();
    return parts.join(" | ");
}

// The table's present and face-up cards, then the status bar.
QString tableState(PlayTable& window)
{
    const QList<QAccessibleInterface*> cards = presentCards(window.table());
    return QStringLiteral("%1 cards, %2 up | ").arg(cards.size()).arg(faceUpCount(cards))
        + statusState(window);
}

QLabel* delayCaption(QWidget* dialog, const char* name)
{
    return dialog->findChild<QLabel*>(QLatin1String(name));
}

// The four delay captions of the open options dialog, as one text.
QString shownDelays(QWidget* dialog)
{
    QStringList captions;
    for (const char* name : { "FlipTimeOnMatch", "FlipTimeOnNoMatch", "FlipTimeBetweenComputerSelections",
             "TimeBetweenComputerMatches" })
        captions << delayCaption(dialog, name)->text();
    return "dialog shows " + captions.join(' ');
}

QWidget* openOptionsDialog()
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal && modal->isVisible() && delayCaption(modal, "FlipTimeOnMatch") ? modal : nullptr;
}

// Keeps each new state of what is seen, in order, with notes of what the test did between them.
// A state is read once the program has handled an event and its event loop comes round to the
// queue of posted events again, where it also paints: a text that is set and replaced within one
// handler never reaches the screen and is not kept. A script of steps, each run once its condition
// first holds, acts at such a moment, whichever event loop is running: the program's own waits
// included.
class SeenStates : public QObject {
public:
    explicit SeenStates(std::function<QString()> seen)
        : read(std::move(seen))
    {
        QCoreApplication::instance()->installEventFilter(this);
        sample();
    }
    ~SeenStates() override
    {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeEventFilter(this);
    }

    void then(std::function<bool()> condition, std::function<void()> action)
    {
        steps << Step { std::move(condition), std::move(action) };
    }
    // Ends the record when a state is first seen that `condition` accepts.
    void until(std::function<bool(const QString&)> condition) { last = std::move(condition); }
    // Notes an action of the test, and what is seen right after it.
    void note(const QString& what)
    {
        states << what;
        states << read();
    }
    // Ends the record; the steps left still run, so that a program that went another way than
    // the record expected is not left waiting in a dialog the script was to close.
    void stop() { stopped = true; }
    bool isStopped() const { return stopped; }
    const QStringList& list() const { return states; }

protected:
    bool eventFilter(QObject* watched, QEvent*) override
    {
        if (watched != this && !samplePosted && (!stopped || next < steps.size())) {
            samplePosted = true;
            QMetaObject::invokeMethod(
                this, [this] { sampleAndStep(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    struct Step {
        std::function<bool()> condition;
        std::function<void()> action;
    };

    void sampleAndStep()
    {
        samplePosted = false;
        if (!stopped)
            sample();
        if (next < steps.size() && steps[next].condition()) {
            const Step step = steps[next++];
            step.action();
        }
    }
    void sample()
    {
        const QString state = read();
        if (states.isEmpty() || states.last() != state)
            states << state;
        if (last && last(state))
            stop();
    }

    std::function<QString()> read;
    std::function<bool(const QString&)> last;
    QStringList states;
    QList<Step> steps;
    qsizetype next = 0;
    bool samplePosted = false;
    bool stopped = false;
};

// Reads the delay captions through the Options command and leaves the dialog with Cancel.
QString delaysThroughTheOptionsDialog(PlayTable& window)
{
    QString shown;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QWidget* dialog = openOptionsDialog(); dialog && shown.isEmpty()) {
            shown = shownDelays(dialog);
            dialog->findChild<QPushButton*>("CmdCancel")->click();
        }
    });
    poll.start();
    gameCommand(window, "&Options")->trigger();
    [&] { QVERIFY(QTest::qWaitFor([&] { return !shown.isEmpty() && !openOptionsDialog(); }, 20000)); }();
    return shown;
}

// Compares a record with its fixed list; a difference prints the whole record, one state a line.
void verifyStates(const QStringList& seen, const QStringList& expected)
{
    if (seen != expected)
        qInfo().noquote() << "seen:\n" + seen.join('\n');
    QCOMPARE(seen, expected);
}

// A table state as a deal leaves it: every card face down, both scores 0, player one to move.
bool isFreshDeal(const QString& state)
{
    const QStringList parts = state.split(" | ");
    return parts.size() == 4 && parts[0] == "52 cards, 0 up" && parts[1].endsWith(" : 0")
        && parts[3].endsWith(" : 0") && parts[2] == parts[1].section(" : ", 0, 0) + "'s Turn";
}

const Players AnnAgainstBob { "Person", "Ann", "5", "Person", "Bob", "5" };
const Players ComputerAnnAgainstBob { "Computer", "Ann", "5", "Person", "Bob", "5" };

} // namespace

class TestGameSequence : public QObject {
    Q_OBJECT
private slots:
    // The status bar through whole seeded games: the names and scores beside the turn, a pair
    // adding 2 to the mover's score and keeping the turn, a non-pair passing it, and at the end the
    // prompt for another game and the winner's banner until the next deal. A person turns the
    // first card the table lists and another that moves along the list from move to move.
    void statusTextsThroughAWholeGame_data();
    void statusTextsThroughAWholeGame()
    {
        QFETCH(quint64, seed);
        QFETCH(QStringList, settings);
        QFETCH(QStringList, expected);
        TestTable test(seed);
        const Players players { settings[0], settings[1], settings[2], settings[3], settings[4],
            settings[5] };
        const bool twoComputers = players.kind1 == "Computer" && players.kind2 == "Computer";
        startWith(test, players, { "0.1", "0.1", "0.1", "0.2" });
        PlayTable& window = test.window;
        SeenStates seen([&window] { return statusState(window); });
        bool ended = false;
        seen.until([&ended](const QString& state) {
            ended = ended || state.contains("banner: ");
            return ended && !state.contains("banner: ");
        });
        if (twoComputers) {
            QVERIFY(QTest::qWaitFor([&] { return seen.isStopped(); }, 240000));
        } else {
            playAsPerson(test, seen);
            gameCommand(window, "&Deal")->trigger();
            QVERIFY(QTest::qWaitFor([&] { return seen.isStopped(); }, 20000));
        }
        verifyStates(seen.list(), expected);
    }

    // A deal asked for while a move is in progress waits for the move's pause to end, is made
    // then, and finds the move's result gone: the scores at 0, player one to move, every card
    // face down, and the delays still as they were set.
    void dealAskedForDuringAMoveIsMadeWhenItsPauseEnds_data();
    void dealAskedForDuringAMoveIsMadeWhenItsPauseEnds()
    {
        QFETCH(bool, computerOpens);
        QFETCH(QList<int>, clicks);
        QFETCH(QStringList, delays);
        QFETCH(QString, pausing);
        QFETCH(QString, dealt);
        TestTable test(1);
        startWith(test, computerOpens ? ComputerAnnAgainstBob : AnnAgainstBob, delays);
        PlayTable& window = test.window;
        SeenStates seen([&window] { return tableState(window); });
        seen.then(
            [&] { return tableState(window) == pausing; }, [&] { askForADealInThePause(window, seen); });
        seen.until(
            [&seen](const QString& state) { return seen.list().contains("Deal") && isFreshDeal(state); });
        clickCards(window, clicks);
        QVERIFY(QTest::qWaitFor([&] { return seen.isStopped(); }, 20000));
        // The pause runs on, and the deal comes when it ends, in the same step as the move's end:
        // the move's own result (the pair taken, the turn passed) is never seen.
        verifyStates(
            seen.list(), { dealt, pausing, "Deal", pausing, "a quarter of the pause", pausing, dealt });
        QCOMPARE(delaysThroughTheOptionsDialog(window), "dialog shows " + delays.join(' '));
    }

    // The options dialog opened while a deal waits for the move to end shows the four delays as
    // the player set them. Cancel or OK, the deal comes once the dialog has gone and the move's
    // pause has ended, and the dialog opened next shows the delays as they were set, or as they
    // were changed in the dialog before OK; a change made there is written on exit. The move does
    // not end while the dialog is open, however long it stays.
    void optionsDialogOpenedWhileADealWaits_data();
    void optionsDialogOpenedWhileADealWaits()
    {
        QFETCH(QString, button);
        QFETCH(bool, raiseTheMatchDelay);
        const QString pausing = "52 cards, 2 up | Ann : 0 | Ann's Turn | Bob : 0";
        const QStringList expected { "52 cards, 0 up | Ann : 0 | Ann's Turn | Bob : 0", pausing, "Deal",
            pausing, "Options", pausing, "dialog shows 1 4 5 15", pausing, button, pausing,
            "52 cards, 0 up | Ann : 0 | Ann's Turn | Bob : 0" };
        TestTable test(1);
        const QStringList delays { "1", "4", "5", "15" };
        startWith(test, AnnAgainstBob, delays);
        PlayTable& window = test.window;
        SeenStates seen([&window] { return tableState(window); });
        const QString pause = "52 cards, 2 up";
        seen.then([&] { return tableState(window).startsWith(pause); },
            [&] {
                seen.note("Deal");
                gameCommand(window, "&Deal")->trigger();
                seen.note("Options");
                gameCommand(window, "&Options")->trigger();
            });
        seen.then([&] { return openOptionsDialog() != nullptr; },
            [&] {
                seen.note(shownDelays(openOptionsDialog()));
                // Twice the pause: the dialog stays open past the moment the pause would end.
                QTimer::singleShot(2000, &seen, [&] {
                    seen.note(button);
                    QWidget* dialog = openOptionsDialog();
                    if (raiseTheMatchDelay) {
                        dialog->findChild<UpDownSpinner*>("SpinMatch")->stepUp();
                        dialog->findChild<QCheckBox*>("SaveOptionsOnExitCheck")->setChecked(true);
                    }
                    dialog->findChild<QPushButton*>(button == "OK" ? "CmdOK" : "CmdCancel")->click();
                });
            });
        seen.until(
            [&seen](const QString& state) { return seen.list().contains("Deal") && isFreshDeal(state); });
        clickCards(window, { 1, 2 });
        QVERIFY(QTest::qWaitFor([&] { return seen.isStopped(); }, 20000));
        verifyStates(seen.list(), expected);
        const QString matchDelay = raiseTheMatchDelay ? "2" : "1";
        QCOMPARE(delaysThroughTheOptionsDialog(window), "dialog shows " + matchDelay + " 4 5 15");
        gameCommand(window, "&Exit")->trigger();
        QCOMPARE(test.programEnds, 1);
        QFile file(test.settingsPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().split('\n').at(10), "Match Flip Time = " + matchDelay.toUtf8() + "\r");
    }

private:
    // Plays player one's moves by mouse until the game ends, each time it is player one's turn and
    // no card is up.
    static void playAsPerson(TestTable& test, SeenStates& seen)
    {
        PlayTable& window = test.window;
        const QString turn = window.statusPanel(1)->text().section(" : ", 0, 0) + "'s Turn";
        const auto ended = [&seen] { return seen.list().join('\n').contains("banner: "); };
        for (int move = 0; !ended(); ++move) {
            QVERIFY2(move < 500, "the game does not end");
            QVERIFY(QTest::qWaitFor(
                [&] {
                    return ended()
                        || (window.statusPanel(2)->text() == turn
                            && faceUpCount(presentCards(window.table())) == 0);
                },
                20000));
            if (ended())
                break;
            const QList<QAccessibleInterface*> cards = presentCards(window.table());
            clickCard(window.table(), cards[0]);
            clickCard(window.table(), cards[1 + move % (cards.size() - 1)]);
        }
    }

    // Clicks the cards at these places in the table's list, one after another, the list as it
    // stands before the first click.
    static void clickCards(PlayTable& window, const QList<int>& places)
    {
        const QList<QAccessibleInterface*> cards = presentCards(window.table());
        for (int place : places)
            clickCard(window.table(), cards[place - 1]);
    }

    // Asks for a deal by the Deal command and marks a quarter of the one-second pause from then on.
    static void askForADealInThePause(PlayTable& window, SeenStates& seen)
    {
        seen.note("Deal");
        gameCommand(window, "&Deal")->trigger();
        QTimer::singleShot(250, &seen, [&seen] { seen.note("a quarter of the pause"); });
    }
};

void TestGameSequence::statusTextsThroughAWholeGame_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<QStringList>("settings"); // kind, name and skill of each player
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("person against computer")
        << quint64(1) << QStringList { "Person", "Ann", "5", "Computer", "Bob", "5" }
        << QStringList {
               "Ann : 0 | Ann's Turn | Chip : 0",
               "Ann : 2 | Ann's Turn | Chip : 0",
               "Ann : 2 | Chip's Turn | Chip : 0",
               "Ann : 2 | Ann's Turn | Chip : 0",
               "Ann : 2 | Chip's Turn | Chip : 0",
               "Ann : 2 | Chip's Turn | Chip : 2",
               "Ann : 2 | Ann's Turn | Chip : 2",
               "Ann : 2 | Chip's Turn | Chip : 2",
               "Ann : 2 | Ann's Turn | Chip : 2",
               "Ann : 2 | Chip's Turn | Chip : 2",
               "Ann : 2 | Ann's Turn | Chip : 2",
               "Ann : 2 | Chip's Turn | Chip : 2",
               "Ann : 2 | Chip's Turn | Chip : 4",
               "Ann : 2 | Ann's Turn | Chip : 4",
               "Ann : 2 | Chip's Turn | Chip : 4",
               "Ann : 2 | Chip's Turn | Chip : 6",
               "Ann : 2 | Ann's Turn | Chip : 6",
               "Ann : 2 | Chip's Turn | Chip : 6",
               "Ann : 2 | Chip's Turn | Chip : 8",
               "Ann : 2 | Ann's Turn | Chip : 8",
               "Ann : 2 | Chip's Turn | Chip : 8",
               "Ann : 2 | Ann's Turn | Chip : 8",
               "Ann : 2 | Chip's Turn | Chip : 8",
               "Ann : 2 | Chip's Turn | Chip : 10",
               "Ann : 2 | Chip's Turn | Chip : 12",
               "Ann : 2 | Chip's Turn | Chip : 14",
               "Ann : 2 | Ann's Turn | Chip : 14",
               "Ann : 2 | Chip's Turn | Chip : 14",
               "Ann : 2 | Chip's Turn | Chip : 16",
               "Ann : 2 | Ann's Turn | Chip : 16",
               "Ann : 2 | Chip's Turn | Chip : 16",
               "Ann : 2 | Chip's Turn | Chip : 18",
               "Ann : 2 | Chip's Turn | Chip : 20",
               "Ann : 2 | Chip's Turn | Chip : 22",
               "Ann : 2 | Chip's Turn | Chip : 24",
               "Ann : 2 | Ann's Turn | Chip : 24",
               "Ann : 2 | Chip's Turn | Chip : 24",
               "Ann : 2 | Chip's Turn | Chip : 26",
               "Ann : 2 | Chip's Turn | Chip : 28",
               "Ann : 2 | Ann's Turn | Chip : 28",
               "Ann : 2 | Chip's Turn | Chip : 28",
               "Ann : 2 | Chip's Turn | Chip : 30",
               "Ann : 2 | Chip's Turn | Chip : 32",
               "Ann : 2 | Ann's Turn | Chip : 32",
               "Ann : 2 | Chip's Turn | Chip : 32",
               "Ann : 2 | Chip's Turn | Chip : 34",
               "Ann : 2 | Ann's Turn | Chip : 34",
               "Ann : 2 | Chip's Turn | Chip : 34",
               "Ann : 2 | Ann's Turn | Chip : 34",
               "Ann : 2 | Chip's Turn | Chip : 34",
               "Ann : 2 | Chip's Turn | Chip : 36",
               "Ann : 2 | Ann's Turn | Chip : 36",
               "Ann : 2 | Chip's Turn | Chip : 36",
               "Ann : 2 | Chip's Turn | Chip : 38",
               "Ann : 2 | Ann's Turn | Chip : 38",
               "Ann : 2 | Chip's Turn | Chip : 38",
               "Ann : 2 | Ann's Turn | Chip : 38",
               "Ann : 2 | Chip's Turn | Chip : 38",
               "Ann : 2 | Ann's Turn | Chip : 38",
               "Ann : 2 | Chip's Turn | Chip : 38",
               "Ann : 2 | Chip's Turn | Chip : 40",
               "Ann : 2 | Ann's Turn | Chip : 40",
               "Ann : 2 | Chip's Turn | Chip : 40",
               "Ann : 2 | Chip's Turn | Chip : 42",
               "Ann : 2 | Ann's Turn | Chip : 42",
               "Ann : 2 | Chip's Turn | Chip : 42",
               "Ann : 2 | Chip's Turn | Chip : 44",
               "Ann : 2 | Chip's Turn | Chip : 46",
               "Ann : 2 | Ann's Turn | Chip : 46",
               "Ann : 4 | Ann's Turn | Chip : 46",
               "Ann : 6 | Please press [F2] if you would like to play another game. | Chip : 46 | banner: "
               "Congratulations\nChip Wins!",
               "Ann : 0 | Ann's Turn | Chip : 0",
           };
    QTest::newRow("two computers") << quint64(7) << QStringList { "Computer", "", "10", "Computer", "", "0" }
                                   << QStringList {
                                          "Chip : 0 | Chip's Turn | Meg : 0",
                                          "Chip : 2 | Chip's Turn | Meg : 0",
                                          "Chip : 2 | Meg's Turn | Meg : 0",
                                          "Chip : 2 | Chip's Turn | Meg : 0",
                                          "Chip : 4 | Chip's Turn | Meg : 0",
                                          "Chip : 4 | Meg's Turn | Meg : 0",
                                          "Chip : 4 | Chip's Turn | Meg : 0",
                                          "Chip : 6 | Chip's Turn | Meg : 0",
                                          "Chip : 6 | Meg's Turn | Meg : 0",
                                          "Chip : 6 | Chip's Turn | Meg : 0",
                                          "Chip : 8 | Chip's Turn | Meg : 0",
                                          "Chip : 8 | Meg's Turn | Meg : 0",
                                          "Chip : 8 | Chip's Turn | Meg : 0",
                                          "Chip : 10 | Chip's Turn | Meg : 0",
                                          "Chip : 10 | Meg's Turn | Meg : 0",
                                          "Chip : 10 | Chip's Turn | Meg : 0",
                                          "Chip : 12 | Chip's Turn | Meg : 0",
                                          "Chip : 14 | Chip's Turn | Meg : 0",
                                          "Chip : 16 | Chip's Turn | Meg : 0",
                                          "Chip : 16 | Meg's Turn | Meg : 0",
                                          "Chip : 16 | Chip's Turn | Meg : 0",
                                          "Chip : 18 | Chip's Turn | Meg : 0",
                                          "Chip : 20 | Chip's Turn | Meg : 0",
                                          "Chip : 22 | Chip's Turn | Meg : 0",
                                          "Chip : 22 | Meg's Turn | Meg : 0",
                                          "Chip : 22 | Chip's Turn | Meg : 0",
                                          "Chip : 24 | Chip's Turn | Meg : 0",
                                          "Chip : 24 | Meg's Turn | Meg : 0",
                                          "Chip : 24 | Chip's Turn | Meg : 0",
                                          "Chip : 26 | Chip's Turn | Meg : 0",
                                          "Chip : 26 | Meg's Turn | Meg : 0",
                                          "Chip : 26 | Meg's Turn | Meg : 2",
                                          "Chip : 26 | Chip's Turn | Meg : 2",
                                          "Chip : 28 | Chip's Turn | Meg : 2",
                                          "Chip : 30 | Chip's Turn | Meg : 2",
                                          "Chip : 30 | Meg's Turn | Meg : 2",
                                          "Chip : 30 | Chip's Turn | Meg : 2",
                                          "Chip : 32 | Chip's Turn | Meg : 2",
                                          "Chip : 34 | Chip's Turn | Meg : 2",
                                          "Chip : 36 | Chip's Turn | Meg : 2",
                                          "Chip : 38 | Chip's Turn | Meg : 2",
                                          "Chip : 40 | Chip's Turn | Meg : 2",
                                          "Chip : 42 | Chip's Turn | Meg : 2",
                                          "Chip : 42 | Meg's Turn | Meg : 2",
                                          "Chip : 42 | Meg's Turn | Meg : 4",
                                          "Chip : 42 | Chip's Turn | Meg : 4",
                                          "Chip : 44 | Chip's Turn | Meg : 4",
                                          "Chip : 46 | Chip's Turn | Meg : 4",
                                          "Chip : 48 | Please press [F2] if you would like to play another "
                                          "game. | Meg : 4 | banner: Congratulations\nChip Wins!",
                                          "Chip : 0 | Chip's Turn | Meg : 0",
                                      };
}

void TestGameSequence::dealAskedForDuringAMoveIsMadeWhenItsPauseEnds_data()
{
    QTest::addColumn<bool>("computerOpens");
    QTest::addColumn<QList<int>>("clicks"); // places in the table's list of cards
    QTest::addColumn<QStringList>("delays"); // the one the move pauses for is 1 second
    QTest::addColumn<QString>("pausing"); // what is seen while the move pauses
    QTest::addColumn<QString>("dealt"); // what is seen before the move and after the deal
    const QString annPausing = "52 cards, 2 up | Ann : 0 | Ann's Turn | Bob : 0";
    const QString annDealt = "52 cards, 0 up | Ann : 0 | Ann's Turn | Bob : 0";
    QTest::newRow("after a pair") << false << QList<int> { 1, 2 } << QStringList { "1", "4", "5", "15" }
                                  << annPausing << annDealt;
    QTest::newRow("after a non-pair")
        << false << QList<int> { 3, 4 } << QStringList { "4", "1", "5", "15" } << annPausing << annDealt;
    QTest::newRow("between the computer's two cards")
        << true << QList<int> {} << QStringList { "4", "5", "1", "15" }
        << "52 cards, 1 up | Chip : 0 | Chip's Turn | Bob : 0"
        << "52 cards, 0 up | Chip : 0 | Chip's Turn | Bob : 0";
}

void TestGameSequence::optionsDialogOpenedWhileADealWaits_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("raiseTheMatchDelay"); // and tick Save Options on Exit
    QTest::newRow("Cancel") << "Cancel" << false;
    QTest::newRow("OK") << "OK" << false;
    QTest::newRow("OK after raising the match delay") << "OK" << true;
}

QTEST_MAIN(TestGameSequence)
#include "tst_gamesequence.moc"
