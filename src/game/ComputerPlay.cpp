#include "game/ComputerStrategies.h"
#include "game/GameEngine.h"

#include "game/GameWindowControls.h"
#include "options/OptionsStore.h"
#include "shared/CommonVariables.h"
#include "shared/RandomSource.h"

#include <algorithm>

void GameEngine::ComputerPlay()
{
    mostSelectionsAtOnce = std::max(mostSelectionsAtOnce, ++selectionsRunning);
    game.ComputerBusy = true;
    const int dealAtStart = deals;
    chooseComputerCards(singleFaceUpCard());
    cards.ShowCard(shared.ComputerFirstCard);
    window.waitSeconds(delaySeconds(OptionsStore::FlipTimeBetweenComputerSelections));
    // Events handled during the wait may have dealt a new game or turned cards; a selection
    // made for another table is dropped rather than turning a card that has left it.
    if (deals == dealAtStart && canTurnSecondCard(shared.ComputerSecondCard)) {
        cards.ShowCard(shared.ComputerSecondCard);
        EvalutePlayTable();
    }
    const bool pending = game.NewGamePending;
    game.ComputerBusy = false;
    --selectionsRunning;
    if (pending)
        NewGame();
}

// Draws against the current player's skill and lets the chosen strategy pick the two cards.
void GameEngine::chooseComputerCards(int faceUpCard)
{
    const double r = random.next();
    const int skill = options.skill(game.CurrentPlayer);
    if (r * 10 < skill)
        ComputerPlayStrategyWin(cards, random, shared, faceUpCard);
    else
        ComputerPlayStrategyLoose(cards, random, shared, faceUpCard);
}

// The one present card already face up when a selection starts (its player was made the
// computer in the middle of a turn), or 0.
int GameEngine::singleFaceUpCard() const
{
    for (int slot = 1; slot <= CardTable::SlotCount; ++slot)
        if (cards.isFaceUpAndPresent(slot))
            return slot;
    return 0;
}

bool GameEngine::canTurnSecondCard(int slot) const
{
    return cards.isPresent(slot) && cards[slot].DrawMode == CardTable::FaceDown
        && cards.countFaceUpPresent() < 2;
}
