/*
 * Runs a game of pairs between two players as a sequence of phases. Each turn asks the mover for a
 * first and then a second card, shows the two for a pause, and then removes a pair or turns a
 * non-pair back and passes the turn. A single-shot timer measures every pause, and pauseEnded
 * moves play to the next phase. hold and release postpone that step. A deal asked for during a
 * computer's move or while two cards are shown waits until the move ends.
 */
#include "rules/Game.h"

#include "rules/GameOptions.h"
#include "rules/Player.h"

#include <cmath>

Game::Game(RandomSource& random, QObject* parent)
    : QObject(parent)
    , cards(random)
{
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, this, &Game::pauseEnded);
}

Game::Delays Game::delaysOf(const GameOptions& options)
{
    // Reads the four delays in this order: on match, on no match, between computer selections,
    // between computer matches.
    return { options.delaySeconds(GameOptions::FlipTimeOnMatch), options.delaySeconds(GameOptions::FlipTimeOnNoMatch),
        options.delaySeconds(GameOptions::FlipTimeBetweenComputerSelections),
        options.delaySeconds(GameOptions::TimeBetweenComputerMatches) };
}

int Game::winner() const
{
    // Scores are indexed by player minus 1. A score of 28 to 24 gives 1, and a tie gives 0.
    return scores[0] > scores[1] ? 1 : scores[1] > scores[0] ? 2 : 0;
}

bool Game::isComputer(int player) const
{
    return playerOf(player) && playerOf(player)->isComputer();
}

// A computer's two cards and two cards face up are one move, which a deal does not interrupt.
bool Game::isBusy() const
{
    return current == Phase::BetweenComputerCards || current == Phase::ShowingPair
        || current == Phase::ShowingNonPair;
}

void Game::setPhase(Phase phase)
{
    current = phase;
    emit phaseChanged(phase);
}

// A player put in during a turn is asked for the turn's card; two computers put in after a game
// deal the next one.
void Game::setPlayers(Player* one, Player* two)
{
    // The old players' connections are dropped first, so a replaced player's late choices no
    // longer reach the game.
    for (Player* player : players)
        if (player)
            disconnect(player, nullptr, this, nullptr);
    players = { one, two };
    for (Player* player : players)
        connect(player, &Player::cardChosen, this, [this, player](int slot) {
            // Only the mover's choices are taken; the other player's are ignored.
            if (player == playerOf(mover))
                cardChosen(slot);
        });
    switch (current) {
    case Phase::ComputerAboutToMove:
    case Phase::ChoosingFirstCard:
    case Phase::ChoosingSecondCard:
        startTurn();
        break;
    case Phase::GameOver:
        endGame();
        break;
    default:
        break;
    }
}

void Game::deal()
{
    if (isBusy())
        dealPending = true;
    else
        dealNow();
}

void Game::dealNow()
{
    // The timer and every player's plan are stopped first, so no pause or choice from the old game
    // acts on the new deal.
    dealPending = false;
    pauseRanOut = false;
    timer.stop();
    for (Player* player : players)
        if (player)
            player->stopChoosing();
    mover = 1;
    scores = {};
    turned = {};
    cards.shuffle();
    // shuffle lays out the new cards, and resetStates then makes every slot face down, present and
    // unseen before dealt is emitted.
    cards.resetStates();
    emit dealt();
    startTurn();
}

void Game::hold()
{
    held = true;
    // Only the pause before a computer's move is stopped here. Other pauses run on, and if one
    // ends while the game is held, pauseEnded records it in pauseRanOut.
    if (current == Phase::ComputerAboutToMove)
        timer.stop();
}

void Game::release()
{
    held = false;
    if (pauseRanOut) {
        pauseRanOut = false;
        pauseEnded();
    } else if (current == Phase::ComputerAboutToMove && !timer.isActive()) {
        timer.start(TurnMomentMs);
    }
}

void Game::skipPause()
{
    if (!timer.isActive())
        return;
    timer.stop();
    pauseEnded();
}

// A pause of no time, and every pause of a move that a deal waits for, ends at once.
void Game::pauseFor(double seconds, Phase phase)
{
    setPhase(phase);
    // The negated test also ends a NaN pause at once. Otherwise 1.0001 seconds becomes 1001 ms
    // after rounding up.
    if (dealPending || !(seconds > 0))
        return pauseEnded();
    timer.start(int(std::ceil(seconds * 1000)));
}

void Game::pauseEnded()
{
    if (held) {
        pauseRanOut = true;
        return;
    }
    switch (current) {
    case Phase::ComputerAboutToMove:
        return askForCard();
    case Phase::BetweenComputerCards:
        setPhase(Phase::ChoosingSecondCard);
        return playerOf(mover)->chooseSecondCard(cards, turned[0]);
    case Phase::ShowingPair:
    case Phase::ShowingNonPair:
        return endMove();
    case Phase::BetweenComputerGames:
        return dealNow();
    default:
        return;
    }
}

void Game::startTurn()
{
    if (!isComputer(mover))
        return askForCard();
    setPhase(Phase::ComputerAboutToMove);
    if (!held)
        timer.start(TurnMomentMs);
}

// The one card face up when a turn starts (its player was changed in the middle of the turn), or 0.
int Game::faceUpCard() const
{
    for (int slot = 1; slot <= CardTable::SlotCount; ++slot)
        if (cards.isFaceUpAndPresent(slot))
            return slot;
    return 0;
}

// A person with a card already face up turns the second; a computer takes that card as its first.
void Game::askForCard()
{
    Player* player = playerOf(mover);
    if (!player)
        return;
    const int up = faceUpCard();
    turned = { up, 0 };
    // A card already face up when the turn starts counts as the person's first card, so the person
    // is asked straight away for the second.
    if (up && !player->isComputer()) {
        setPhase(Phase::ChoosingSecondCard);
        return player->chooseSecondCard(cards, up);
    }
    setPhase(Phase::ChoosingFirstCard);
    player->chooseFirstCard(cards, up);
}

void Game::cardChosen(int slot)
{
    if (slot < 1 || slot > CardTable::SlotCount || !cards.isPresent(slot))
        return;
    if (current == Phase::ChoosingFirstCard)
        takeFirstCard(slot);
    else if (current == Phase::ChoosingSecondCard)
        takeSecondCard(slot);
}

void Game::takeFirstCard(int slot)
{
    const bool faceDown = cards[slot].DrawMode == CardTable::FaceDown;
    // A face-up card is accepted as the first card only from a computer, which takes the card
    // already up as its own first. cardTurnedUp is emitted only when a card actually turns.
    if (!faceDown && !isComputer(mover))
        return;
    cards.turnUp(slot);
    turned[0] = slot;
    if (faceDown)
        emit cardTurnedUp(slot);
    if (isComputer(mover))
        return pauseFor(pauses.betweenComputerCards, Phase::BetweenComputerCards);
    setPhase(Phase::ChoosingSecondCard);
    playerOf(mover)->chooseSecondCard(cards, slot);
}

// A computer whose second card cannot be turned starts its turn again.
void Game::takeSecondCard(int slot)
{
    // Rejects a card that is already face up, or any card once two are face up. For a person the
    // phase stays ChoosingSecondCard, so their next choice is taken as the second card.
    if (cards[slot].DrawMode == CardTable::FaceUp || cards.countFaceUpPresent() >= 2) {
        if (isComputer(mover))
            startTurn();
        return;
    }
    cards.turnUp(slot);
    turned[1] = slot;
    emit cardTurnedUp(slot);
    showTwoCards();
}

void Game::showTwoCards()
{
    playerOf(mover)->stopChoosing();
    const bool pair = cards[turned[0]].CardRank == cards[turned[1]].CardRank;
    if (pair)
        pauseFor(pauses.onMatch, Phase::ShowingPair);
    else
        pauseFor(pauses.onNoMatch, Phase::ShowingNonPair);
}

void Game::endMove()
{
    const auto [first, second] = turned;
    turned = {};
    if (current == Phase::ShowingPair) {
        cards.remove(first);
        cards.remove(second);
        // A pair scores two and the mover keeps the turn; a non-pair passes the turn to the other
        // player.
        scores[mover - 1] += 2;
        emit pairTaken(first, second);
        emit scoreChanged(mover, scores[mover - 1]);
    } else {
        cards.turnDown(first);
        cards.turnDown(second);
        mover = mover == 1 ? 2 : 1;
        emit nonPairTurnedBack(first, second);
        emit turnPassed(mover);
    }
    // A deal that waited for this move runs first, before the game could end.
    if (dealPending)
        dealNow();
    else if (cards.anyPresent())
        startTurn();
    else
        endGame();
}

// Two computers play the next game after a while.
void Game::endGame()
{
    // gameOver is emitted once per game, even though setPlayers can call endGame again.
    if (current != Phase::GameOver) {
        setPhase(Phase::GameOver);
        emit gameOver(winner());
    }
    if (isComputer(1) && isComputer(2))
        pauseFor(pauses.betweenComputerGames, Phase::BetweenComputerGames);
}
