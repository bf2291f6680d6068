#pragma once

#include "shared/OneBased.h"

#include <QString>

// The options of a game as one plain value: each player's kind, name box text and skill, the four
// delays, the back design's name and whether the options are remembered on exit. The main window
// holds the current value, the options dialog edits a copy of it and the settings file reads and
// writes it. The delays are kept as the text their captions show, so the settings file gets back
// exactly what it held; the game reads them as seconds through delaySeconds.
//
// A new value holds the defaults that are numbers or choices; the players' names and the back
// design's name are names shown to the player and start empty until the user interface fills them.
class GameOptions {
public:
    // The four delays, numbered as the settings file orders them.
    enum Delay {
        FlipTimeOnMatch = 1,
        FlipTimeOnNoMatch,
        FlipTimeBetweenComputerSelections,
        TimeBetweenComputerMatches
    };
    static constexpr int DelayCount = 4;
    // The most seconds a delay's spinner sets; no wait is longer, whatever a caption says.
    static constexpr int longestDelay(int delay) { return delay == TimeBetweenComputerMatches ? 60 : 10; }
    // A delay's caption until one is set.
    static QString defaultDelayCaption(int delay);

    // The computer's skill: its range, which the options' slider offers, and its value for a new
    // player.
    static constexpr int LowestSkill = 0;
    static constexpr int HighestSkill = 10;
    static constexpr int DefaultSkill = 5;

    GameOptions();

    // Person or computer; a player is always exactly one of them.
    bool isPerson(int player) const { return players[player].person; }
    bool isComputer(int player) const { return !players[player].person; }
    void setPerson(int player, bool person) { players[player].person = person; }
    // The text of the player's name box, as it stands.
    QString playerName(int player) const { return players[player].name; }
    void setPlayerName(int player, const QString& name) { players[player].name = name; }
    int skill(int player) const { return players[player].skill; }
    // Kept within LowestSkill to HighestSkill.
    void setSkill(int player, int skill);
    QString delayCaption(int delay) const { return delays[delay]; }
    void setDelayCaption(int delay, const QString& caption) { delays[delay] = caption; }
    // The caption read as seconds, never more than the delay's longest: a caption from the settings
    // file may say anything, and two cards must not stay up for a day.
    double delaySeconds(Delay delay) const;
    QString backName() const { return back; }
    void setBackName(const QString& name) { back = name; }
    bool remembersOnExit() const { return remember; }
    void setRemembersOnExit(bool remember) { this->remember = remember; }

    friend bool operator==(const GameOptions&, const GameOptions&) = default;

private:
    struct Player {
        bool person = true;
        QString name;
        int skill = DefaultSkill;
        friend bool operator==(const Player&, const Player&) = default;
    };
    OneBased<Player, 2> players;
    OneBased<QString, DelayCount> delays;
    QString back;
    bool remember = false;
};
