#pragma once

#include <functional>

class CardBacks;
class GameOptions;

// Every option at its default, the players' names and the back design's name included.
GameOptions defaultOptions(const CardBacks& backs);

// The options at start-up: every one at its default, then whatever `readSettings` takes from the
// settings file into them. Their name boxes are tidied with the display names (resolvePlayerNames).
GameOptions loadStartingOptions(
    const CardBacks& backs, const std::function<void(GameOptions&)>& readSettings);
