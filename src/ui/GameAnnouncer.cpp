/*
 * Turns the game's signals into spoken sentences, sent as one message per step of the game. Each
 * handler builds its sentence from the game's current state and hands it to say, which collects it
 * and, on the first one, queues announceCollected with a zero timer; that runs once control
 * returns to the event loop, joins what was gathered with spaces and emits announced.
 */
#include "ui/GameAnnouncer.h"

#include "ui/SlotDescription.h"
#include "rules/CardTable.h"
#include "rules/Game.h"

#include <QTimer>

GameAnnouncer::GameAnnouncer(const Game& game, NameOf nameOf, MarkedSlot markedSlot, QObject* parent)
    : QObject(parent)
    , game(game)
    , name(std::move(nameOf))
    , marked(std::move(markedSlot))
{
    // Qt calls slots in the order they were connected, so these run before any slot the view
    // connects later, while the frame still lies on the card taken.
    connect(&game, &Game::cardTurnedUp, this, &GameAnnouncer::announceTurnedUp);
    connect(&game, &Game::pairTaken, this, &GameAnnouncer::announcePair);
    connect(&game, &Game::nonPairTurnedBack, this, &GameAnnouncer::announceNonPair);
    connect(&game, &Game::dealt, this, &GameAnnouncer::announceDeal);
    connect(&game, &Game::gameOver, this, &GameAnnouncer::announceGameOver);
}

// The first sentence of a step asks for the message to be made once the step has ended.
void GameAnnouncer::say(const QString& sentence)
{
    // An empty list means no call is queued yet, so however many sentences one step says, the
    // message is emitted once.
    if (collected.isEmpty())
        QTimer::singleShot(0, this, &GameAnnouncer::announceCollected);
    collected.append(tr("%1.", "Ends a spoken sentence").arg(sentence));
}

// The frame's new place is said last, as the view has moved it by the time the step is over.
void GameAnnouncer::announceCollected()
{
    if (frameTaken && marked())
        collected.append(tr("The frame moves to %1.", "Said when the card under the keyboard frame was taken: %1 is the frame's new place")
                             .arg(place(marked())));
    // Reset here so the next step starts with the frame not taken.
    frameTaken = false;
    const QString message = collected.join(QLatin1Char(' '));
    collected.clear();
    emit announced(message);
}

// A name goes into its sentence in the same substitution as the numbers, so that a name holding
// "%2" is said as it is.
void GameAnnouncer::announceTurnedUp(int slot)
{
    say(tr("%1 turns up the %2, row %3, card %4", "%1 is a player's name, %2 a card's name, %3 and %4 its place")
            .arg(name(game.currentPlayer()), cardName(game.table()[slot].CardFace),
                QString::number(CardTable::cellOf(slot).row + 1), QString::number(placeInRow(slot))));
}

void GameAnnouncer::announcePair(int first, int second)
{
    // Stays true once set within a step; marked() is 0 for no frame, which matches no slot, since
    // slots count from 1.
    frameTaken = frameTaken || marked() == first || marked() == second;
    const int player = game.currentPlayer();
    say(tr("A pair: %1 takes the %2 and has %3", "%1 is a player's name, %2 a rank in the plural (\"Queens\"), %3 the player's points")
            .arg(name(player), rankPlural(game.table()[first].CardFace), QString::number(game.score(player))));
}

void GameAnnouncer::announceNonPair()
{
    say(tr("No pair: %1", "%1 says whose turn it is now").arg(turnOf(game.currentPlayer())));
}

void GameAnnouncer::announceDeal()
{
    say(tr("New deal: %1", "%1 says whose turn it is").arg(turnOf(game.currentPlayer())));
}

void GameAnnouncer::announceGameOver(int winner)
{
    if (winner) {
        // Players are 1 and 2; a winner of 0 is a tie, said below.
        const int loser = winner == 1 ? 2 : 1;
        say(tr("%1 wins, %2 to %3", "%1 is the winner's name, %2 the winner's points, %3 the other player's")
                .arg(name(winner), QString::number(game.score(winner)), QString::number(game.score(loser))));
    } else {
        say(tr("A tie, %1 each", "%1 is the points each player has").arg(game.score(1)));
    }
    // The prompt goes out in the same message as the result, since both are said in this step.
    say(anotherGame());
}

void GameAnnouncer::announceFrame()
{
    if (marked())
        say(tr("The frame is on %1", "%1 is the place of the card under the keyboard frame").arg(place(marked())));
}

void GameAnnouncer::announceStatus()
{
    say(tr("%1 has %2, %3 has %4", "The scores: %1 and %3 are the players' names, %2 and %4 their points")
            .arg(name(1), QString::number(game.score(1)), name(2), QString::number(game.score(2))));
    const Game::Phase phase = game.phase();
    // After a game, or between computer games, there is no turn to report, only the prompt.
    if (phase == Game::Phase::GameOver || phase == Game::Phase::BetweenComputerGames) {
        say(anotherGame());
        return;
    }
    int present = 0;
    for (int slot = 1; slot <= CardTable::SlotCount; ++slot)
        present += game.table().isPresent(slot) ? 1 : 0;
    // Present cards count in pairs: 12 cards on the table give 6 pairs left, and %n picks the
    // plural form.
    const int pairs = present / 2;
    say(tr("%1, %n pair(s) left", "%1 says whose turn it is; %n counts the pairs still on the table", pairs)
            .arg(turnOf(game.currentPlayer())));
}

// "row 2, card 5, face down" or "row 1, card 3, Queen of Hearts".
QString GameAnnouncer::place(int slot) const
{
    const CardSlot& card = game.table()[slot];
    // Rows are said counted from 1, and the place in the row comes from placeInRow.
    return tr("row %1, card %2, %3", "A card's place inside a sentence: %1 its row, %2 its place in the row, %3 its name or \"face down\"")
        .arg(QString::number(CardTable::cellOf(slot).row + 1), QString::number(placeInRow(slot)), faceOf(card));
}

QString GameAnnouncer::turnOf(int player) const
{
    return tr("%1's turn", "%1 is the name of the player who plays now").arg(name(player));
}

QString GameAnnouncer::anotherGame()
{
    // Static, since the prompt depends on no game state.
    return tr("Press F2 for another game");
}
