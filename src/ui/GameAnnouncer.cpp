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
    connect(&game, &Game::cardTurnedUp, this, &GameAnnouncer::announceTurnedUp);
    connect(&game, &Game::pairTaken, this, &GameAnnouncer::announcePair);
    connect(&game, &Game::nonPairTurnedBack, this, &GameAnnouncer::announceNonPair);
    connect(&game, &Game::dealt, this, &GameAnnouncer::announceDeal);
    connect(&game, &Game::gameOver, this, &GameAnnouncer::announceGameOver);
}

// The first sentence of a step asks for the message to be made once the step has ended.
void GameAnnouncer::say(const QString& sentence)
{
    if (collected.isEmpty())
        QTimer::singleShot(0, this, &GameAnnouncer::announceCollected);
    collected.append(sentence + QLatin1Char('.'));
}

// The frame's new place is said last, as the view has moved it by the time the step is over.
void GameAnnouncer::announceCollected()
{
    if (frameTaken && marked())
        collected.append(QStringLiteral("The frame moves to %1.").arg(place(marked())));
    frameTaken = false;
    const QString message = collected.join(QLatin1Char(' '));
    collected.clear();
    emit announced(message);
}

// A name goes into its sentence in the same substitution as the numbers, so that a name holding
// "%2" is said as it is.
void GameAnnouncer::announceTurnedUp(int slot)
{
    say(QStringLiteral("%1 turns up the %2, row %3, card %4")
            .arg(name(game.currentPlayer()), cardName(game.table()[slot].CardFace),
                QString::number(CardTable::cellOf(slot).row + 1), QString::number(placeInRow(slot))));
}

void GameAnnouncer::announcePair(int first, int second)
{
    frameTaken = frameTaken || marked() == first || marked() == second;
    const int player = game.currentPlayer();
    say(QStringLiteral("A pair: %1 takes the %2 and has %3")
            .arg(
                name(player), rankPlural(game.table()[first].CardFace), QString::number(game.score(player))));
}

void GameAnnouncer::announceNonPair()
{
    say(QStringLiteral("No pair: ") + turnOf(game.currentPlayer()));
}

void GameAnnouncer::announceDeal()
{
    say(QStringLiteral("New deal: ") + turnOf(game.currentPlayer()));
}

void GameAnnouncer::announceGameOver(int winner)
{
    if (winner) {
        const int loser = winner == 1 ? 2 : 1;
        say(QStringLiteral("%1 wins, %2 to %3")
                .arg(name(winner), QString::number(game.score(winner)), QString::number(game.score(loser))));
    } else {
        say(QStringLiteral("A tie, %1 each").arg(game.score(1)));
    }
    say(QStringLiteral("Press F2 for another game"));
}

void GameAnnouncer::announceFrame()
{
    if (marked())
        say(QStringLiteral("The frame is on %1").arg(place(marked())));
}

void GameAnnouncer::announceStatus()
{
    say(QStringLiteral("%1 has %2, %3 has %4")
            .arg(name(1), QString::number(game.score(1)), name(2), QString::number(game.score(2))));
    const Game::Phase phase = game.phase();
    if (phase == Game::Phase::GameOver || phase == Game::Phase::BetweenComputerGames) {
        say(QStringLiteral("Press F2 for another game"));
        return;
    }
    int present = 0;
    for (int slot = 1; slot <= CardTable::SlotCount; ++slot)
        present += game.table().isPresent(slot) ? 1 : 0;
    const int pairs = present / 2;
    say(turnOf(game.currentPlayer())
        + (pairs == 1 ? QStringLiteral(", 1 pair left") : QStringLiteral(", %1 pairs left").arg(pairs)));
}

// "row 2, card 5, face down" or "row 1, card 3, Queen of Hearts".
QString GameAnnouncer::place(int slot) const
{
    const CardSlot& card = game.table()[slot];
    return QStringLiteral("row %1, card %2, %3")
        .arg(CardTable::cellOf(slot).row + 1)
        .arg(placeInRow(slot))
        .arg(card.DrawMode == CardTable::FaceUp ? cardName(card.CardFace) : QStringLiteral("face down"));
}

QString GameAnnouncer::turnOf(int player) const
{
    return name(player) + QStringLiteral("'s turn");
}
