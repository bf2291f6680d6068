#include "game/GameEngine.h"

#include "game/GameWindowControls.h"
#include "shared/CommonVariables.h"

#include <algorithm>

void GameEngine::ComputerPlay()
{
    mostSelectionsAtOnce = std::max(mostSelectionsAtOnce, ++selectionsRunning);
    game.ComputerBusy = true;
    const int dealAtStart = deals;
    computer.chooseCards(options.skill(game.CurrentPlayer), singleFaceUpCard());
    cards.ShowCard(shared.ComputerFirstCard);
    window.waitSeconds(delaySeconds(GameOptions::FlipTimeBetweenComputerSelections));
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
