#pragma once

#include <QString>

// The options as the settings file reads and writes them, one accessor pair each. The options
// dialog answers from its controls, so a value set here is at once what the game reads; a test
// holds them in plain members.
class OptionValues {
public:
    virtual ~OptionValues() = default;

    // Person or computer; choosing one clears the other.
    virtual bool isPerson(int player) const = 0;
    virtual void setPerson(int player, bool person) = 0;
    virtual QString playerName(int player) const = 0;
    virtual void setPlayerName(int player, const QString& name) = 0;
    // The computer's skill, kept within 0 to 10 as the slider keeps it.
    virtual int skill(int player) const = 0;
    virtual void setSkill(int player, int skill) = 0;
    // The four delays' captions, numbered 1 to 4 as OptionsStore numbers them.
    virtual QString delayCaption(int delay) const = 0;
    virtual void setDelayCaption(int delay, const QString& caption) = 0;
    virtual QString backName() const = 0;
    virtual void setBackName(const QString& name) = 0;
    virtual bool remembersOnExit() const = 0;
    virtual void setRemembersOnExit(bool remember) = 0;
};
