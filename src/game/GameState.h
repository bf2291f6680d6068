#pragma once

#include "shared/OneBased.h"

#include <cstdint>

// Whose turn it is, the scores, and the flags that order a turn against a deal requested meanwhile.
struct GameState {
    std::int16_t CurrentPlayer = 0;
    OneBased<std::int16_t, 2> Score;
    bool LastTurnMatched = false;
    // A computer selection or the evaluation of two face-up cards is in progress.
    bool ComputerBusy = false;
    // A deal was asked for while ComputerBusy was set and is made when the move ends; until then
    // the move runs without pauses.
    bool NewGamePending = false;
};
