#pragma once

#include <QString>

// The controls of the game window that the rules switch and write: the two timers, the status
// bar's panels, the winner's banner, and the timed wait that keeps the window alive.
class GameWindowControls {
public:
    virtual ~GameWindowControls() = default;
    virtual void setTimer1(bool on) = 0;
    virtual void setTimer2(bool on) = 0;
    virtual bool isTimer2On() const = 0;
    virtual void setPanelText(int panel, const QString& text) = 0; // panels 1 to 3
    virtual void centrePanelText(int panel) = 0;
    virtual void setWinnersBoxVisible(bool visible) = 0;
    virtual void setWinnersCaption(const QString& caption) = 0;
    // Waits this many seconds while the window's events go on being handled.
    virtual void waitSeconds(double seconds) = 0;
};
