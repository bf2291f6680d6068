#pragma once

// The game window as a test uses it: its files in a temporary directory, a seeded random source,
// and a shutdown that records that it ended the program instead of ending the test.

#include "game/GameEngine.h"
#include "game/PlayTable.h"
#include "options/frmOptions.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

struct TestTable {
    QTemporaryDir dir;
    int programEnds = 0;
    PlayTable window;

    explicit TestTable(std::uint64_t seed = 1)
        : TestTable(RandomSource::SeedFunction([seed] { return seed; }))
    {
    }
    explicit TestTable(RandomSource::SeedFunction seeds)
        : window(dir.path(), std::move(seeds))
    {
        window.setProgramEnd([this] { ++programEnds; });
    }

    // Loads and shows the window as at start-up.
    void start()
    {
        window.Form_Load();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    // Shows the options dialog as the active window, without the modal loop of the Options command.
    void showOptions()
    {
        options().show();
        QApplication::setActiveWindow(&options());
        QVERIFY(QTest::qWaitForWindowActive(&options()));
    }
    // Ends the game in progress: every pair taken, the prompt for a new game in panel 2.
    void endGame()
    {
        CardTable& cards = engine().table();
        for (int slot = 1; slot <= CardTable::SlotCount; ++slot)
            cards[slot].Removed = 1;
        engine().state().LastTurnMatched = true;
        engine().UpdateScore();
    }
    GameEngine& engine() { return window.engine(); }
    frmOptions& options() { return window.options(); }
    QString settingsPath() const { return dir.filePath("Twinflip.ini"); }
};
