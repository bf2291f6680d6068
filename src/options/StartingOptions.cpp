/*
 * Builds the game options from their defaults, then lets a caller-supplied reader overwrite them
 * from stored settings.
 */
#include "options/StartingOptions.h"

#include "options/CardBacks.h"
#include "options/PlayerNames.h"
#include "rules/GameOptions.h"

GameOptions defaultOptions(const CardBacks& backs)
{
    GameOptions options;
    for (int player = 1; player <= 2; ++player)
        options.setPlayerName(player, defaultPlayerName(player));
    options.setBackName(backs[CardBacks::DefaultRow].BackName);
    return options;
}

GameOptions loadStartingOptions(const CardBacks& backs, const std::function<void(GameOptions&)>& readSettings)
{
    GameOptions options = defaultOptions(backs);
    // This runs after the defaults are set, so any option the reader leaves alone keeps its
    // default.
    readSettings(options);
    return options;
}
