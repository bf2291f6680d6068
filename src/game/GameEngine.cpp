#include "game/GameEngine.h"

#include "game/GameWindowControls.h"
#include "options/OptionsStore.h"
#include "shared/CommonVariables.h"
#include "shared/NumberText.h"

#include <algorithm>

GameEngine::GameEngine(
    CommonVariables& shared, RandomSource& random, OptionsStore& options, GameWindowControls& window)
    : shared(shared)
    , options(options)
    , window(window)
    , cards(shared, random)
    , computer(cards, random, shared)
{
}

bool GameEngine::isComputer(int player) const
{
    return options.isComputer(player);
}

// A caption from the settings file may say anything; the wait is never longer than its spinner's
// range allows, so two cards cannot stay up for a day and a deal never waits long.
double GameEngine::delaySeconds(int delay) const
{
    const double seconds = NumberText::secondsFromCaption(options.delayCaption(delay));
    return std::min(seconds, double(OptionsStore::longestDelay(delay)));
}

void GameEngine::NewGame()
{
    if (game.ComputerBusy)
        deferDeal();
    else
        dealNow();
}

// Saves the four delays and zeroes them, so the move in progress finishes without pauses; whoever
// ends the move deals then. The captions are saved as the text they are, so the delays come back
// exactly as the player set them, fractions and all.
void GameEngine::deferDeal()
{
    if (game.NewGamePending)
        return;
    for (int k = 1; k <= OptionsStore::DelayCount; ++k)
        game.SavedDelays[k] = options.delayCaption(k);
    for (int k = 1; k <= OptionsStore::DelayCount; ++k)
        options.setDelayCaption(k, QStringLiteral("0"));
    game.NewGamePending = true;
}

void GameEngine::restoreSavedDelays()
{
    for (int k = 1; k <= OptionsStore::DelayCount; ++k)
        options.putBackDelayCaption(k, game.SavedDelays[k]);
}

void GameEngine::dealNow()
{
    if (game.NewGamePending) {
        game.NewGamePending = false;
        restoreSavedDelays();
    }
    game.CurrentPlayer = 1;
    game.Score[1] = 0;
    game.Score[2] = 0;
    window.setWinnersBoxVisible(false);
    window.setTimer1(false);
    window.setTimer2(false);
    ++deals;
    cards.ShuffleTheDeck();
    cards.ResetCardStates();
    cards.DrawPlayTable(QStringLiteral("Clear"));
    UpdateStatusBar();
    if (isComputer(game.CurrentPlayer))
        window.setTimer1(true);
}

void GameEngine::UpdateStatusBar()
{
    const auto& names = shared.PlayerNames;
    window.setPanelText(1, names[1] + QStringLiteral(" : ") + QString::number(game.Score[1]));
    window.setPanelText(2, (game.CurrentPlayer == 1 ? names[1] : names[2]) + QStringLiteral("'s Turn"));
    window.setPanelText(3, names[2] + QStringLiteral(" : ") + QString::number(game.Score[2]));
}
