#pragma once

// A game engine with no window and no view: the options at their defaults, the window's controls
// recorded, the random source seeded, the table laid out at the design size, and waits that run a
// chosen action instead of handling events.

#include "game/GameEngine.h"
#include "game/GameWindowControls.h"
#include "rules/GameOptions.h"
#include "shared/CommonVariables.h"
#include "shared/RandomSource.h"

#include <QStringList>
#include <functional>
#include <vector>

struct FakeWindow : GameWindowControls {
    bool timer1 = false;
    bool timer2 = false;
    OneBased<QString, 3> panels;
    bool winnersVisible = false;
    QString winnersCaption;
    std::vector<double> waits;
    // Runs during a wait, in place of the window's events; receives the wait's length.
    std::function<void(double)> duringWait;

    void setTimer1(bool on) override { timer1 = on; }
    void setTimer2(bool on) override { timer2 = on; }
    bool isTimer2On() const override { return timer2; }
    void setPanelText(int panel, const QString& text) override { panels[panel] = text; }
    void centrePanelText(int) override { }
    void setWinnersBoxVisible(bool visible) override { winnersVisible = visible; }
    void setWinnersCaption(const QString& caption) override { winnersCaption = caption; }
    void waitSeconds(double seconds) override
    {
        waits.push_back(seconds);
        if (duringWait)
            duringWait(seconds);
    }
};

struct FakeGame {
    CommonVariables shared;
    RandomSource random;
    GameOptions options;
    FakeWindow window;
    GameEngine engine;

    explicit FakeGame(std::uint64_t seed = 1)
        : random([seed] { return seed; })
        , engine(shared, random, options, window)
    {
        shared.CardWidth = 71;
        shared.CardHeight = 96;
        shared.CardAspect = float(96.0 / 71.0);
        shared.CardBack = 64;
        shared.PlayerNames[1] = "Player One";
        shared.PlayerNames[2] = "Player Two";
        engine.table().setDrawingArea(QSize(621, 385));
    }

    CardTable& table() { return engine.table(); }
    GameState& state() { return engine.state(); }

    // The centre of a slot, where a press turns it.
    QPointF centreOf(int slot)
    {
        const CardSlot& s = table()[slot];
        return QPointF((s.SlotLeft + s.SlotRight) / 2.0, (s.SlotTop + s.SlotBottom) / 2.0);
    }
    void press(int slot)
    {
        const QPointF at = centreOf(slot);
        engine.Form_MouseDown(1, 0, float(at.x()), float(at.y()));
    }
};
