#pragma once

#include <QString>

// The words of the status bar and the winner's banner, built from the game's numbers and the
// players' display names. A text about a player is a pattern whose "%1" holds the place of the
// name, so that the panel can shorten the name alone, wherever the language puts it.
namespace StatusTexts {

// "%1 : 12", a player's score in panel 1 or 3.
QString scorePattern(int score);
// "%1's Turn", panel 2 during a game.
QString turnPattern();
// Panel 2 once a game has ended.
QString newGamePrompt();
// The banner: the winner's name, or a tie when `winner` is empty. A carriage return starts its
// second line.
QString banner(const QString& winner);

} // namespace StatusTexts
