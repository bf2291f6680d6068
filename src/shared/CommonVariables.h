#pragma once

#include "shared/OneBased.h"

#include <QString>
#include <cstdint>

// The values shared across the program: the card size every card is drawn at, the back design of
// face-down cards and the players' display names.
struct CommonVariables {
    // The card library's natural size at start-up, then the size of one slot of the last layout.
    std::int32_t CardWidth = 0;
    std::int32_t CardHeight = 0;
    // The natural height divided by the natural width, fixed at start-up.
    float CardAspect = 0;
    std::int32_t CardBack = 0;
    OneBased<QString, 2> PlayerNames;
};
