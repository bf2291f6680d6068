#pragma once

#include "rules/Game.h"
#include "rules/GameOptions.h"
#include "rules/RandomSource.h"
#include "settings/SettingsFile.h"

#include <QObject>
#include <array>

class Player;
class WindowPlacement;

// One sitting at the game: the options the game is played by, the game, its two players, built
// from the options, and the settings file that carries the options from one run to the next.
class GameSession : public QObject {
    Q_OBJECT
public:
    GameSession(RandomSource::SeedFunction seeds, SettingsLocation settings, QObject* parent = nullptr);

    Game& game() { return play; }
    const Game& game() const { return play; }
    // The options played by; a change reaches the game through applyOptions().
    GameOptions& options() { return current; }
    const GameOptions& options() const { return current; }
    const SettingsFile& settingsFile() const { return file; }

    // Plays by these options from now on.
    void setOptions(const GameOptions& options);
    // Gives the game the options as they now are: its delays, and players built anew where their
    // kind changed; a computer takes its new skill.
    void applyOptions();
    // A card pressed on the table, for the person whose card the game waits for, if any.
    void pressCard(int slot);
    // Writes the settings file: everything when the options say to remember them, else only the
    // window's placement.
    void saveSettings(const WindowPlacement& window) const;

signals:
    // The options were applied: the names shown for the players and the back design may differ.
    void optionsApplied();

private:
    RandomSource random;
    GameOptions current;
    Game play;
    std::array<Player*, 2> players {};
    SettingsFile file;
};
