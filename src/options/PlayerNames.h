#pragma once

#include "shared/OneBased.h"

class GameOptions;

#include <QString>

// The names under which the game shows its two players, worked out from each player's kind and
// the text of the name box. The boxes' texts come back tidied: blanks around them removed, an
// empty box filled with "Player One" or "Player Two".
struct PlayerNameInput {
    bool isPerson = true;
    QString boxText;
};

struct ResolvedNames {
    OneBased<QString, 2> boxTexts;
    OneBased<QString, 2> displayNames;
};

// "Player One" or "Player Two": a player's name until one is given, as the settings file keeps it
// whatever the language.
QString defaultPlayerName(int player);
// The same in the player's language.
QString translatedDefaultName(int player);
// A kept name as the player sees it: the default one in the player's language, any other as it is.
QString shownPlayerName(const QString& kept, int player);
// A name as the player typed or saw it, as it is kept: the default in the player's language is
// kept as the default, so the file reads the same under every language.
QString keptPlayerName(const QString& shown, int player);

// A name box's text as it is kept: without the blanks around it, an empty box being the player's
// default name.
QString tidiedBoxText(const QString& text, int player);

ResolvedNames resolveDisplayNames(const OneBased<PlayerNameInput, 2>& players);

// Tidies the name boxes' texts of `options` and gives the names the game shows its players.
OneBased<QString, 2> resolvePlayerNames(GameOptions& options);
