/*
 * Builds the engine around the shared variables, options and window, and makes deals. A deal asked
 * for while ComputerBusy is set is only flagged, and every delay is zero until the move ends.
 * Dealing resets the turn and scores, stops both timers, shuffles and redraws the cards, then
 * fills the status panels.
 */
#include "game/GameEngine.h"

#include "game/GameWindowControls.h"
#include "shared/CommonVariables.h"

GameEngine::GameEngine(
    CommonVariables& shared, RandomSource& random, const GameOptions& options, GameWindowControls& window)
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

// The options themselves stay as the player set them while a deal waits.
double GameEngine::delaySeconds(GameOptions::Delay delay) const
{
    return game.NewGamePending ? 0.0 : options.delaySeconds(delay);
}

// A deal asked for during a move is made by whoever ends the move.
void GameEngine::NewGame()
{
    if (game.ComputerBusy)
        game.NewGamePending = true;
    else
        dealNow();
}

void GameEngine::dealNow()
{
    game.NewGamePending = false;
    game.CurrentPlayer = 1;
    game.Score[1] = 0;
    game.Score[2] = 0;
    window.setWinnersBoxVisible(false);
    window.setTimer1(false);
    window.setTimer2(false);
    // The count lets a computer selection begun before this deal notice that it has been outlived.
    ++deals;
    cards.ShuffleTheDeck();
    cards.ResetCardStates();
    cards.DrawPlayTable(QStringLiteral("Clear"));
    UpdateStatusBar();
    // Player 1 always moves first, so Timer1 starts here only when that player is the computer.
    if (isComputer(game.CurrentPlayer))
        window.setTimer1(true);
}

void GameEngine::UpdateStatusBar()
{
    const auto& names = shared.PlayerNames;
    window.setPanelText(1, names[1] + QStringLiteral(" : ") + QString::number(game.Score[1]));
    // Any CurrentPlayer other than 1 names player 2.
    window.setPanelText(2, (game.CurrentPlayer == 1 ? names[1] : names[2]) + QStringLiteral("'s Turn"));
    window.setPanelText(3, names[2] + QStringLiteral(" : ") + QString::number(game.Score[2]));
}
