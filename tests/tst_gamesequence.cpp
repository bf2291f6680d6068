// The game as a player meets it, step by step, through the window alone: the settings file sets
// the players and the delays, the mouse and the menu commands play, and the status bar, the
// winner's banner, the table as assistive tools read it and the options dialog's delay captions
// are what is seen. Fixed lists pin the order of what is shown through whole seeded games (a tie
// among them, by mouse and by keyboard), what a deal asked for in the middle of a move or between
// two computer games does and when, and what the options dialog opened during a move's pause, or
// used to make the player with a card up the computer, does to the move.
//
// What is seen is sampled before every event the program handles: a text that is set and replaced
// within one handler never reaches the screen and is not in the lists.

#include "support/SettingsFileBytes.h"
#include "support/TestTable.h"

#include "ui/TableWidget.h"
#include "options/UpDownSpinner.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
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

QAction* gameCommand(GameWindow& window, const QString& caption)
{
    for (QAction* menu : window.menuBar()->actions())
        for (QAction* command : menu->menu()->actions())
            if (command->text() == caption)
                return command;
    return nullptr;
}

// The three panels and, while it is shown, the banner.
QString statusState(GameWindow& window)
{
    QStringList parts;
    for (int panel = 1; panel <= 3; ++panel)
        parts << window.statusPanel(panel)->text();
    if (window.winnersBox()->isVisible())
        parts << "banner: " + window.winnersBox()->text();
    return parts.join(" | ");
}

// The table's present and face-up cards, then the status bar.
QString tableState(GameWindow& window)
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

// A card's place on the table ("Row 2, card 3") and what it shows: its name, or "face down".
QString placeOf(QAccessibleInterface* card)
{
    return card->text(QAccessible::Name).section(", ", 0, 1);
}

QString faceOf(QAccessibleInterface* card)
{
    return card->text(QAccessible::Name).section(", ", 2);
}

QString rankOf(const QString& face)
{
    return face.section(" of ", 0, 0);
}

QAccessibleInterface* cardAt(TableWidget* table, const QString& place)
{
    for (QAccessibleInterface* card : presentCards(table))
        if (placeOf(card) == place)
            return card;
    return nullptr;
}

// The table's present and face-up cards, the face-up ones by place and name, then the status bar.
QString faceUpState(GameWindow& window)
{
    const QList<QAccessibleInterface*> cards = presentCards(window.table());
    QStringList up;
    for (QAccessibleInterface* card : cards)
        if (faceOf(card) != "face down")
            up << card->text(QAccessible::Name);
    return QStringLiteral("%1 cards, up: %2 | ").arg(cards.size()).arg(up.isEmpty() ? "none" : up.join(" + "))
        + statusState(window);
}

// Everything the table lists for assistive tools: its cards, or the banner once they are gone.
QStringList tableReadOut(TableWidget* table)
{
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(table);
    QStringList names;
    for (int i = 0; i < list->childCount(); ++i)
        names << list->child(i)->text(QAccessible::Name);
    return names;
}

// The score of the player whose turn panel 2 names.
int moverScore(GameWindow& window)
{
    const QString mover = window.statusPanel(2)->text().section("'s Turn", 0, 0);
    for (int panel : { 1, 3 })
        if (window.statusPanel(panel)->text().section(" : ", 0, 0) == mover)
            return window.statusPanel(panel)->text().section(" : ", 1).toInt();
    return -1;
}

// A player who remembers every face seen and aims at a score: below it, it takes a pair whenever
// it knows one; once there, it passes the turn on with two cards it knows do not match. Unknown
// cards are tried in the table's order.
class RememberingPlayer {
public:
    // Notes the faces of the cards up now.
    void look(TableWidget* table)
    {
        for (QAccessibleInterface* card : presentCards(table))
            if (faceOf(card) != "face down")
                faces[placeOf(card)] = faceOf(card);
    }
    QString firstCard(TableWidget* table, bool wantsPair) const
    {
        const QStringList places = presentPlaces(table);
        if (wantsPair)
            for (const QString& place : places)
                if (!matchFor(places, place).isEmpty())
                    return place;
        const QString unknown = firstUnknown(places, {});
        return unknown.isEmpty() ? places.first() : unknown;
    }
    QString secondCard(TableWidget* table, const QString& first, bool wantsPair) const
    {
        const QStringList places = presentPlaces(table);
        const QString known = wantsPair ? matchFor(places, first) : nonMatchFor(places, first);
        if (!known.isEmpty())
            return known;
        const QString unknown = firstUnknown(places, first);
        if (!unknown.isEmpty())
            return unknown;
        for (const QString& place : places)
            if (place != first)
                return place;
        return {};
    }

private:
    static QStringList presentPlaces(TableWidget* table)
    {
        QStringList places;
        for (QAccessibleInterface* card : presentCards(table))
            places << placeOf(card);
        return places;
    }
    QString firstUnknown(const QStringList& places, const QString& besides) const
    {
        for (const QString& place : places)
            if (place != besides && !faces.contains(place))
                return place;
        return {};
    }
    QString matchFor(const QStringList& places, const QString& of) const
    {
        for (const QString& place : places)
            if (place != of && faces.contains(place) && faces.contains(of)
                && rankOf(faces[place]) == rankOf(faces[of]))
                return place;
        return {};
    }
    QString nonMatchFor(const QStringList& places, const QString& of) const
    {
        for (const QString& place : places)
            if (place != of && faces.contains(place) && rankOf(faces[place]) != rankOf(faces[of]))
                return place;
        return {};
    }

    QHash<QString, QString> faces; // place -> card name
};

// Reads the delay captions through the Options command and leaves the dialog with Cancel.
QString delaysThroughTheOptionsDialog(GameWindow& window)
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

// Waits for the record's last state and compares it with its fixed list; a record that never
// reaches its end is compared as far as it went, so what the program did instead is printed.
void verifyRecordToItsEnd(const SeenStates& seen, const QStringList& expected)
{
    QTest::qWaitFor([&] { return seen.isStopped(); }, 10000);
    verifyStates(seen.list(), expected);
    QVERIFY(seen.isStopped());
}

// Compares a record that a note cut short at a moment the test chose: with the note taken out,
// the record must follow the fixed list from its start, and the note must come before the list
// runs out, so everything seen up to that moment is pinned.
void verifyStatesUpTo(QStringList seen, const QString& note, const QStringList& expected)
{
    const qsizetype at = seen.indexOf(note);
    QVERIFY(at > 0);
    seen.removeAt(at);
    if (at < seen.size() && seen[at] == seen[at - 1])
        seen.removeAt(at);
    QVERIFY2(seen.size() <= expected.size(), qPrintable("seen:\n" + seen.join('\n')));
    verifyStates(seen, expected.mid(0, seen.size()));
}

// A table state as a deal leaves it: every card face down, both scores 0, player one to move.
bool isFreshDeal(const QString& state)
{
    const QStringList parts = state.split(" | ");
    return parts.size() == 4 && parts[0] == "52 cards, 0 up" && parts[1].endsWith(" : 0")
        && parts[3].endsWith(" : 0") && parts[2] == parts[1].section(" : ", 0, 0) + "'s Turn";
}

const Players AnnAgainstBob { "Person", "Ann", "5", "Person", "Bob", "5" };
// A seed whose deal lets two persons who remember every face end level.
constexpr quint64 TieSeed = 3;
// When the record of a deal between two computer games ends: well after the wait would have run out.
constexpr int WaitOverMs = 2500;
// Two computers through a whole seeded game (seed 7, skills 10 and 0), from the deal to the next
// deal the wait between games makes.
const QStringList SeedSevenComputersGame {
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
// The first game's end, the Deal command, the new deal at once, and the new game's opening: the
// same deck again, as the seeded source gives every deal the same seed.
const QString BetweenGamesEnd = SeedSevenComputersGame[SeedSevenComputersGame.size() - 2];
const QStringList BetweenGamesSeen = QStringList {
    BetweenGamesEnd, "Deal", BetweenGamesEnd, SeedSevenComputersGame.first(), "a quarter second later"
} + SeedSevenComputersGame.first(17);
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
        GameWindow& window = test.window;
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
        GameWindow& window = test.window;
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
        GameWindow& window = test.window;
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

    // Both persons play from memory, each aiming at half the points: the game ends level, the
    // banner says so and the empty table reads it out. The keyboard (the arrow keys steer the mark
    // to the card, Space turns the first, Enter the second) plays exactly as the mouse does.
    void aTiePlayedThroughTheWindow_data();
    void aTiePlayedThroughTheWindow()
    {
        QFETCH(bool, byKeyboard);
        QFETCH(QStringList, expected);
        TestTable test(TieSeed);
        startWith(test, AnnAgainstBob, { "0.1", "0.1", "0.1", "0.2" });
        GameWindow& window = test.window;
        TableWidget* table = window.table();
        RememberingPlayer player;
        // The second card of a move is up only during the move's pause, while its press is handled.
        SeenStates seen([&] {
            player.look(table);
            return statusState(window);
        });
        seen.until([](const QString& state) { return state.contains("banner: "); });
        if (byKeyboard)
            table->setFocus(Qt::TabFocusReason);
        const auto ended = [&window] { return window.winnersBox()->isVisible(); };
        for (int move = 0; !ended(); ++move) {
            QVERIFY2(move < 200, "the game does not end");
            // The next move waits for the last one to end: its pause over, its cards gone or face down.
            QVERIFY2(QTest::qWaitFor([&] { return ended() || faceUpCount(presentCards(table)) == 0; }, 10000),
                "the last move does not end");
            if (ended())
                break;
            const bool wantsPair = moverScore(window) < 26;
            const QString first = player.firstCard(table, wantsPair);
            turnCard(table, first, byKeyboard ? Qt::Key_Space : Qt::Key_unknown);
            player.look(table);
            turnCard(table, player.secondCard(table, first, wantsPair),
                byKeyboard ? Qt::Key_Return : Qt::Key_unknown);
        }
        QVERIFY(QTest::qWaitFor([&] { return seen.isStopped(); }, 20000));
        verifyStates(seen.list(), expected);
        QCOMPARE(tableReadOut(table), QStringList { "A Tie!" });
    }

    // The options dialog opened while a move pauses, with no deal waiting: the move stays as it is
    // while the dialog is open, however long, and goes on as soon as OK or Cancel has closed it.
    void optionsDialogOpenedDuringAPause_data();
    void optionsDialogOpenedDuringAPause()
    {
        QFETCH(bool, computerOpens);
        QFETCH(QList<int>, clicks);
        QFETCH(QStringList, delays);
        QFETCH(QString, dealt);
        QFETCH(QString, pausing);
        QFETCH(QString, button);
        QFETCH(QStringList, afterwards);
        const QStringList expected = QStringList { dealt, pausing, "Options", pausing, "dialog open", pausing,
            button, pausing, "window active again" }
            + afterwards;
        TestTable test(1);
        startWith(test, computerOpens ? ComputerAnnAgainstBob : AnnAgainstBob, delays);
        GameWindow& window = test.window;
        SeenStates seen([&window] { return tableState(window); });
        seen.then([&] { return tableState(window) == pausing; },
            [&] {
                seen.note("Options");
                optionsThenBackToTheWindow(window, seen);
            });
        seen.then([&] { return openOptionsDialog() != nullptr; },
            [&] {
                seen.note("dialog open");
                // Twice the pause: the dialog stays open past the moment the pause would end.
                QTimer::singleShot(2000, &seen, [&] {
                    seen.note(button);
                    clickDialogButton(button);
                });
            });
        seen.until([&seen, button](const QString& state) {
            return seen.list().contains(button) && state.contains(" 0 up");
        });
        clickCards(window, clicks);
        verifyRecordToItsEnd(seen, expected);
    }

    // A player made the computer in the options dialog while one card of its move is up: once the
    // dialog is gone the computer goes on with that move, the card up as its first.
    void playerMadeTheComputerWithACardUp_data();
    void playerMadeTheComputerWithACardUp()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(int, player);
        QFETCH(QStringList, before);
        QFETCH(QString, oneUp);
        QFETCH(QStringList, afterwards);
        const QStringList expected = before
            + QStringList { oneUp, "Options", oneUp, "Computer", oneUp, "OK", oneUp, "window active again",
                  oneUp }
            + afterwards;
        TestTable test(1);
        startWith(test, AnnAgainstBob, { "0.1", "0.1", "0.1", "15" });
        GameWindow& window = test.window;
        const QString turn = (player == 1 ? "Ann" : "Bob") + QStringLiteral("'s Turn");
        SeenStates seen([&window] { return faceUpState(window); });
        seen.then(
            [&] {
                return window.statusPanel(2)->text() == turn
                    && faceUpCount(presentCards(window.table())) == 1;
            },
            [&] {
                seen.note("Options");
                optionsThenBackToTheWindow(window, seen);
            });
        seen.then([&] { return openOptionsDialog() != nullptr; },
            [&] {
                seen.note("Computer");
                openOptionsDialog()
                    ->findChild<QRadioButton*>(QStringLiteral("PlayerComputer%1").arg(player))
                    ->click();
                seen.note("OK");
                clickDialogButton("OK");
            });
        seen.until([&seen](const QString& state) {
            return seen.list().contains("OK") && state.contains("up: none");
        });
        clickCards(window, clicks);
        verifyRecordToItsEnd(seen, expected);
    }

    // Deal asked for while two computers wait between games: the deal comes at once, and the end
    // of the wait deals no second time.
    void dealAskedForBetweenComputerGames()
    {
        TestTable test(7);
        startWith(test, { "Computer", "", "10", "Computer", "", "0" }, { "0.1", "0.1", "0.1", "2" });
        GameWindow& window = test.window;
        SeenStates seen([&window] { return statusState(window); });
        const QString over = "the wait between games is over";
        seen.then([&] { return window.winnersBox()->isVisible(); },
            [&] {
                // Half the wait between games, which begins at the timer's next tick after the end.
                QTimer::singleShot(1000, &seen, [&] {
                    seen.note("Deal");
                    gameCommand(window, "&Deal")->trigger();
                    QTimer::singleShot(250, &seen, [&seen] { seen.note("a quarter second later"); });
                    QTimer::singleShot(WaitOverMs, &seen, [&seen, over] { seen.note(over); });
                });
            });
        seen.until([&seen, over](const QString&) { return seen.list().contains(over); });
        QVERIFY(QTest::qWaitFor([&] { return seen.isStopped(); }, 240000));
        const QStringList& all = seen.list();
        verifyStatesUpTo(all.mid(all.indexOf(BetweenGamesEnd)), over, BetweenGamesSeen);
    }

private:
    // Plays player one's moves by mouse until the game ends, each time it is player one's turn and
    // no card is up.
    static void playAsPerson(TestTable& test, SeenStates& seen)
    {
        GameWindow& window = test.window;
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

    // Turns the card at this place: a click at its centre, or with `press` once the keyboard's
    // mark has been steered to it by the arrow keys.
    static void turnCard(TableWidget* table, const QString& place, Qt::Key press)
    {
        QVERIFY2(cardAt(table, place), qPrintable("no card at " + place));
        if (press == Qt::Key_unknown)
            return clickCard(table, cardAt(table, place));
        steerMarkTo(table, place);
        QTest::keyClick(table, press);
    }

    // Steers the mark to the row of the card at `place`, then along the row to it; the mark is the
    // item assistive tools see focused.
    static void steerMarkTo(TableWidget* table, const QString& place)
    {
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(table);
        const auto rowOf = [](const QString& at) { return at.section(", ", 0, 0).mid(4).toInt(); };
        for (int keys = 0; keys < 40; ++keys) {
            QAccessibleInterface* mark = list->focusChild();
            if (mark && placeOf(mark) == place)
                return;
            const int row = mark ? rowOf(placeOf(mark)) : 0;
            const int targetRow = rowOf(place);
            const bool leftOfMark
                = mark && cardAt(table, place)->rect().center().x() < mark->rect().center().x();
            QTest::keyClick(table,
                !mark                 ? Qt::Key_Home
                    : row < targetRow ? Qt::Key_Down
                    : row > targetRow ? Qt::Key_Up
                    : leftOfMark      ? Qt::Key_Left
                                      : Qt::Key_Right);
        }
        QFAIL("the mark does not reach the card");
    }

    // The Options command; once its dialog has gone, the window is made active again as a window
    // manager does (the offscreen platform gives the activation back to no window).
    // The Options command, and the game window made active again once the dialog has closed.
    static void optionsThenBackToTheWindow(GameWindow& window, SeenStates& seen)
    {
        gameCommand(window, "&Options")->trigger();
        QObject::connect(
            qobject_cast<QDialog*>(openOptionsDialog()), &QDialog::finished, &seen,
            [&window, &seen] {
                seen.note("window active again");
                window.activateWindow();
            },
            Qt::SingleShotConnection);
    }

    static void clickDialogButton(const QString& button)
    {
        openOptionsDialog()->findChild<QPushButton*>(button == "OK" ? "CmdOK" : "CmdCancel")->click();
    }

    // Clicks the cards at these places in the table's list, one after another, the list as it
    // stands before the first click; a click waits until fewer than two cards are up.
    static void clickCards(GameWindow& window, const QList<int>& places)
    {
        const QList<QAccessibleInterface*> cards = presentCards(window.table());
        for (int place : places) {
            QVERIFY(QTest::qWaitFor([&] { return faceUpCount(presentCards(window.table())) < 2; }, 10000));
            clickCard(window.table(), cards[place - 1]);
        }
    }

    // Asks for a deal by the Deal command and marks a quarter of the one-second pause from then on.
    static void askForADealInThePause(GameWindow& window, SeenStates& seen)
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
                                   << SeedSevenComputersGame;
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

void TestGameSequence::aTiePlayedThroughTheWindow_data()
{
    QTest::addColumn<bool>("byKeyboard");
    QTest::addColumn<QStringList>("expected");
    const QStringList expected {
        "Ann : 0 | Ann's Turn | Bob : 0",
        "Ann : 0 | Bob's Turn | Bob : 0",
        "Ann : 0 | Bob's Turn | Bob : 2",
        "Ann : 0 | Ann's Turn | Bob : 2",
        "Ann : 0 | Bob's Turn | Bob : 2",
        "Ann : 0 | Bob's Turn | Bob : 4",
        "Ann : 0 | Bob's Turn | Bob : 6",
        "Ann : 0 | Ann's Turn | Bob : 6",
        "Ann : 0 | Bob's Turn | Bob : 6",
        "Ann : 0 | Bob's Turn | Bob : 8",
        "Ann : 0 | Ann's Turn | Bob : 8",
        "Ann : 0 | Bob's Turn | Bob : 8",
        "Ann : 0 | Bob's Turn | Bob : 10",
        "Ann : 0 | Ann's Turn | Bob : 10",
        "Ann : 2 | Ann's Turn | Bob : 10",
        "Ann : 4 | Ann's Turn | Bob : 10",
        "Ann : 4 | Bob's Turn | Bob : 10",
        "Ann : 4 | Bob's Turn | Bob : 12",
        "Ann : 4 | Ann's Turn | Bob : 12",
        "Ann : 6 | Ann's Turn | Bob : 12",
        "Ann : 8 | Ann's Turn | Bob : 12",
        "Ann : 10 | Ann's Turn | Bob : 12",
        "Ann : 12 | Ann's Turn | Bob : 12",
        "Ann : 14 | Ann's Turn | Bob : 12",
        "Ann : 14 | Bob's Turn | Bob : 12",
        "Ann : 14 | Ann's Turn | Bob : 12",
        "Ann : 16 | Ann's Turn | Bob : 12",
        "Ann : 18 | Ann's Turn | Bob : 12",
        "Ann : 20 | Ann's Turn | Bob : 12",
        "Ann : 20 | Bob's Turn | Bob : 12",
        "Ann : 20 | Bob's Turn | Bob : 14",
        "Ann : 20 | Bob's Turn | Bob : 16",
        "Ann : 20 | Bob's Turn | Bob : 18",
        "Ann : 20 | Ann's Turn | Bob : 18",
        "Ann : 22 | Ann's Turn | Bob : 18",
        "Ann : 24 | Ann's Turn | Bob : 18",
        "Ann : 26 | Ann's Turn | Bob : 18",
        "Ann : 26 | Bob's Turn | Bob : 18",
        "Ann : 26 | Bob's Turn | Bob : 20",
        "Ann : 26 | Ann's Turn | Bob : 20",
        "Ann : 26 | Bob's Turn | Bob : 20",
        "Ann : 26 | Bob's Turn | Bob : 22",
        "Ann : 26 | Bob's Turn | Bob : 24",
        "Ann : 26 | Please press [F2] if you would like to play another game. | Bob : 26 | banner: A Tie!",
    };
    QTest::newRow("by mouse") << false << expected;
    QTest::newRow("by keyboard") << true << expected;
}

void TestGameSequence::optionsDialogOpenedDuringAPause_data()
{
    QTest::addColumn<bool>("computerOpens");
    QTest::addColumn<QList<int>>("clicks"); // places in the table's list of cards
    QTest::addColumn<QStringList>("delays"); // the one the move pauses for is 1 second
    QTest::addColumn<QString>("dealt"); // what is seen before the move
    QTest::addColumn<QString>("pausing"); // what is seen while the move pauses
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("afterwards"); // what is seen once the dialog has closed
    for (const QString button : { "Cancel", "OK" }) {
        QTest::addRow("a person's non-pair, %s", qPrintable(button))
            << false << QList<int> { 3, 4 } << QStringList { "0.1", "1", "0.1", "15" }
            << "52 cards, 0 up | Ann : 0 | Ann's Turn | Bob : 0"
            << "52 cards, 2 up | Ann : 0 | Ann's Turn | Bob : 0" << button
            << QStringList { "52 cards, 0 up | Ann : 0 | Bob's Turn | Bob : 0" };
        QTest::addRow("between the computer's two cards, %s", qPrintable(button))
            << true << QList<int> {} << QStringList { "0.1", "0.1", "1", "15" }
            << "52 cards, 0 up | Chip : 0 | Chip's Turn | Bob : 0"
            << "52 cards, 1 up | Chip : 0 | Chip's Turn | Bob : 0" << button
            << QStringList { "52 cards, 2 up | Chip : 0 | Chip's Turn | Bob : 0",
                   "52 cards, 0 up | Chip : 0 | Bob's Turn | Bob : 0" };
    }
}

void TestGameSequence::playerMadeTheComputerWithACardUp_data()
{
    QTest::addColumn<QList<int>>("clicks"); // places in the table's list of cards
    QTest::addColumn<int>("player"); // the one made the computer, to move with a card up
    QTest::addColumn<QStringList>("before"); // what is seen before the card is up
    QTest::addColumn<QString>("oneUp"); // what is seen while the card is up and the dialog is used
    QTest::addColumn<QStringList>("afterwards"); // what is seen once the dialog has closed
    const QString fresh = "52 cards, up: none | Ann : 0 | Ann's Turn | Bob : 0";
    QTest::newRow("player one")
        << QList<int> { 1 } << 1 << QStringList { fresh }
        << "52 cards, up: Row 1, card 1, Two of Hearts | Ann : 0 | Ann's Turn | Bob : 0"
        << QStringList { "52 cards, up: Row 1, card 1, Two of Hearts | Chip : 0 | Chip's Turn | Bob : 0",
               "52 cards, up: Row 1, card 1, Two of Hearts + Row 6, card 3, Queen of Clubs | Chip : 0 | "
               "Chip's Turn | Bob : 0",
               "52 cards, up: none | Chip : 0 | Bob's Turn | Bob : 0" };
    QTest::newRow("player two")
        << QList<int> { 3, 4, 5 } << 2
        << QStringList { fresh,
               "52 cards, up: Row 1, card 3, Six of Spades + Row 1, card 4, Ace of Diamonds | Ann : 0 | "
               "Ann's Turn | Bob : 0" }
        << "52 cards, up: Row 1, card 5, Five of Hearts | Ann : 0 | Bob's Turn | Bob : 0"
        << QStringList { "52 cards, up: Row 1, card 5, Five of Hearts | Ann : 0 | Chip's Turn | Chip : 0",
               "52 cards, up: Row 1, card 5, Five of Hearts + Row 6, card 3, Queen of Clubs | Ann : 0 | "
               "Chip's Turn | Chip : 0",
               "52 cards, up: none | Ann : 0 | Ann's Turn | Chip : 0" };
}

QTEST_MAIN(TestGameSequence)
#include "tst_gamesequence.moc"
