#pragma once

#include <QString>

// The words of the status bar and the winner's banner, built from the game's numbers and the
// players' display names.
namespace StatusTexts {

// "Ann : 12", a player's score in panel 1 or 3.
QString score(const QString& name, int score);
// "Ann's Turn", panel 2 during a game.
QString turn(const QString& name);
// Panel 2 once a game has ended.
QString newGamePrompt();
// The banner: the winner's name, or a tie when `winner` is empty. A carriage return starts its
// second line.
QString banner(const QString& winner);

} // namespace StatusTexts
