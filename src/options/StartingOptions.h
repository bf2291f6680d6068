#pragma once

#include <functional>

class CardBacks;
class OptionValues;
struct CommonVariables;

// The options at start-up: every one at its default, then whatever `readSettings` takes from the
// settings file, then the players' display names worked out and the back design of the back's name
// chosen for the game. Written against the accessors alone, so the options dialog and a test's
// plain store load alike.
void loadStartingOptions(OptionValues& options, CommonVariables& shared, const CardBacks& backs,
    const std::function<void()>& readSettings);

// Tidies the name boxes and sets the names the game shows its players.
void resolvePlayerNames(OptionValues& options, CommonVariables& shared);
