/*
 * Carries out a turn. A person's press turns one card; once two cards are up, EvalutePlayTable
 * waits, removes or hides them, scores, and restarts timer 1 so a computer can move. When the
 * table empties the result is shown and timer 2 starts, which begins a new game after a pause when
 * both players are computers. Timer ticks guard against re-entry because the waits run the event
 * loop.
 */
#include "game/GameEngine.h"

#include "game/GameWindowControls.h"
#include "shared/CommonVariables.h"

#include <array>

void GameEngine::Form_MouseDown(int /*Button*/, int /*Shift*/, float X, float Y)
{
    // Presses do nothing on a computer's turn or while two cards are already up.
    if (isComputer(game.CurrentPlayer))
        return;
    if (cards.countFaceUpPresent() >= 2)
        return;
    std::int16_t Card = 0;
    bool CardFound = false;
    cards.LocateCard(X, Y, Card, CardFound);
    if (!CardFound)
        return;
    cards.ShowCard(Card);
    EvalutePlayTable();
}

void GameEngine::EvalutePlayTable()
{
    // Only the first two ranks are kept, but the count goes on, so any count other than two
    // returns.
    std::array<std::int32_t, 2> ranks {};
    int faceUp = 0;
    for (int slot = 1; slot <= CardTable::SlotCount; ++slot)
        if (cards.isFaceUpAndPresent(slot)) {
            if (faceUp < 2)
                ranks[faceUp] = cards[slot].CardRank;
            ++faceUp;
        }
    if (faceUp != 2)
        return;
    // ComputerBusy holds through the wait, so a timer tick during it does not start a computer
    // move.
    game.ComputerBusy = true;
    const bool pair = ranks[0] == ranks[1];
    window.waitSeconds(delaySeconds(pair ? GameOptions::FlipTimeOnMatch : GameOptions::FlipTimeOnNoMatch));
    game.LastTurnMatched = pair;
    for (int slot = 1; slot <= CardTable::SlotCount; ++slot)
        if (cards.isFaceUpAndPresent(slot)) {
            if (pair)
                cards.RemoveCard(std::int16_t(slot));
            else
                cards.HideCard(std::int16_t(slot));
        }
    UpdateScore();
    game.ComputerBusy = false;
    // A new game asked for during the wait starts only once this turn is scored.
    if (game.NewGamePending)
        NewGame();
}

void GameEngine::UpdateScore()
{
    // A match keeps the turn and adds 2 to the current player's score; a miss turns 1 into 2 and
    // any other value into 1.
    if (game.LastTurnMatched)
        game.Score[game.CurrentPlayer == 1 ? 1 : 2] += 2;
    else
        game.CurrentPlayer = game.CurrentPlayer == 1 ? 2 : 1;
    UpdateStatusBar();
    // Timer 1 restarts only while cards remain.
    if (!TheGameIsOver())
        window.setTimer1(true);
}

QString GameEngine::newGamePrompt()
{
    return QStringLiteral("Please press [F2] if you would like to play another game.");
}

bool GameEngine::TheGameIsOver()
{
    if (cards.anyPresent())
        return false;
    window.centrePanelText(2);
    window.setPanelText(2, newGamePrompt());
    window.setWinnersBoxVisible(true);
    const auto& names = shared.PlayerNames;
    // The higher score wins; for example 10 against 8 names player 1, and equal scores are a tie.
    if (game.Score[1] > game.Score[2])
        window.setWinnersCaption(QStringLiteral("Congratulations\r") + names[1] + QStringLiteral(" Wins!"));
    else if (game.Score[2] > game.Score[1])
        window.setWinnersCaption(QStringLiteral("Congratulations\r") + names[2] + QStringLiteral(" Wins!"));
    else
        window.setWinnersCaption(QStringLiteral("A Tie!"));
    window.setTimer2(true);
    return true;
}

void GameEngine::onTimer1Tick()
{
    // While a move is in progress the timer stays on and asks again at its next tick.
    if (timer1Running || game.ComputerBusy)
        return;
    timer1Running = true;
    Timer1_Timer();
    timer1Running = false;
}

void GameEngine::onTimer2Tick()
{
    if (timer2Running)
        return;
    timer2Running = true;
    Timer2_Timer();
    timer2Running = false;
}

void GameEngine::Timer1_Timer()
{
    // The timer goes off first, so each restart gives at most one computer move.
    window.setTimer1(false);
    const bool CardsRemain = cards.anyPresent();
    if (CardsRemain && isComputer(game.CurrentPlayer))
        ComputerPlay();
}

void GameEngine::Timer2_Timer()
{
    // With a person playing, the tick does nothing.
    if (!(isComputer(1) && isComputer(2)))
        return;
    window.waitSeconds(delaySeconds(GameOptions::TimeBetweenComputerMatches));
    // If timer 2 was turned off during the wait, no game is started.
    if (window.isTimer2On()) {
        NewGame();
        window.setTimer2(false);
    }
}
