#pragma once

#include "game/CardTable.h"
#include "game/ComputerPlayer.h"
#include "game/GameState.h"
#include "rules/GameOptions.h"

#include <QString>
#include <cstdint>

class GameWindowControls;
class RandomSource;
struct CommonVariables;

// The rules of the game, free of any window: dealing, turning cards, scoring, the end of a game
// and the computer player. The game window forwards its events here, and the engine reaches the
// window's timers, status bar and banner through GameWindowControls.
//
// Its definitions are spread over three files:
//   GameEngine.cpp   construction, dealing, the status bar, the delays and the redraw handlers
//   TurnRules.cpp    a press on a card, the evaluation of two face-up cards, scoring, the timers
//   ComputerPlay.cpp one computer selection, from its choice of cards to its evaluation
class GameEngine {
public:
    GameEngine(CommonVariables& shared, RandomSource& random, const GameOptions& options,
        GameWindowControls& window);

    CardTable& table() { return cards; }
    const CardTable& table() const { return cards; }
    GameState& state() { return game; }
    const GameState& state() const { return game; }

    // Dealing and the status bar.
    void NewGame();
    void UpdateStatusBar();

    // Turns and scoring.
    void Form_MouseDown(int Button, int Shift, float X, float Y);
    void EvalutePlayTable();
    void UpdateScore();
    bool TheGameIsOver();
    // What panel 2 asks for once a game has ended.
    static QString newGamePrompt();

    // Timer ticks as the window delivers them. A tick that arrives while its handler is still
    // running (inside a wait) is passed over.
    void onTimer1Tick();
    void onTimer2Tick();
    void Timer1_Timer();
    void Timer2_Timer();

    // One computer selection: two cards, a pause between them, then the evaluation.
    void ComputerPlay();

    // How long a delay pauses the game now: as the options say, or not at all while a deal waits
    // for the move in progress to end.
    double delaySeconds(GameOptions::Delay delay) const;

    // How many deals have been made; a computer selection outlived by a deal is abandoned.
    int dealCount() const { return deals; }
    // The most computer selections that were ever in progress at one time: one, unless a
    // selection started inside another.
    int selectionsAtOnceMost() const { return mostSelectionsAtOnce; }

private:
    bool isComputer(int player) const;
    void dealNow();
    int singleFaceUpCard() const;
    bool canTurnSecondCard(int slot) const;

    CommonVariables& shared;
    const GameOptions& options;
    GameWindowControls& window;
    CardTable cards;
    ComputerPlayer computer;
    GameState game;
    bool timer1Running = false;
    bool timer2Running = false;
    int deals = 0;
    int selectionsRunning = 0;
    int mostSelectionsAtOnce = 0;
};
