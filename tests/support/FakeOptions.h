#pragma once

#include "rules/ComputerPlayer.h"
#include "shared/OneBased.h"
#include "shared/OptionValues.h"

#include <algorithm>

// The options held in plain members, for tests of the settings file that need no dialog. A skill
// is kept within the skill range, as the options dialog's slider keeps it.
struct FakeOptions : OptionValues {
    OneBased<bool, 2> person;
    OneBased<QString, 2> names;
    OneBased<int, 2> skills;
    OneBased<QString, 4> delays;
    QString back;
    bool remember = false;

    bool isPerson(int player) const override { return person[player]; }
    void setPerson(int player, bool isPerson) override { person[player] = isPerson; }
    QString playerName(int player) const override { return names[player]; }
    void setPlayerName(int player, const QString& name) override { names[player] = name; }
    int skill(int player) const override { return skills[player]; }
    void setSkill(int player, int skill) override { skills[player] = std::clamp(skill, ComputerPlayer::LowestSkill, ComputerPlayer::HighestSkill); }
    QString delayCaption(int delay) const override { return delays[delay]; }
    void setDelayCaption(int delay, const QString& caption) override { delays[delay] = caption; }
    QString backName() const override { return back; }
    void setBackName(const QString& name) override { back = name; }
    bool remembersOnExit() const override { return remember; }
    void setRemembersOnExit(bool on) override { remember = on; }
};
