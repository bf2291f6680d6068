#pragma once

#include <QString>

// The options as the game reads them, at the moment it needs them. The options dialog is the
// store: each answer is the current state of one of its controls, confirmed or not.
class OptionsStore {
public:
    // The four delay labels, numbered as the game saves and restores them.
    enum Delay {
        FlipTimeOnMatch = 1,
        FlipTimeOnNoMatch,
        FlipTimeBetweenComputerSelections,
        TimeBetweenComputerMatches
    };
    static constexpr int DelayCount = 4;
    // The most seconds a delay's spinner sets; no wait is longer, whatever a caption says.
    static constexpr int longestDelay(int delay) { return delay == TimeBetweenComputerMatches ? 60 : 10; }

    virtual ~OptionsStore() = default;
    virtual bool isComputer(int player) const = 0; // PlayerComputer(player) selected
    virtual int skill(int player) const = 0; // Slider(player), 0..10
    virtual QString delayCaption(int delay) const = 0; // seconds, as text
    virtual void setDelayCaption(int delay, const QString& caption) = 0;
    // A delay that the game zeroed for a deal it put off comes back as the player set it. A store
    // that keeps values to return to (the options dialog's Cancel) keeps this one, never the zero.
    virtual void putBackDelayCaption(int delay, const QString& caption) { setDelayCaption(delay, caption); }
};
