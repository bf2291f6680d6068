#pragma once

// The game window as a test uses it: its files in a temporary directory, a seeded random source,
// and a shutdown that records that it ended the program instead of ending the test.

#include "game/GameEngine.h"
#include "game/PlayTable.h"
#include "game/TableWidget.h"
#include "options/OptionsDialog.h"

#include <QApplication>
#include <QBackingStore>
#include <QPixmap>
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
    // Shows the options dialog with the current options, as the Options command does, without its
    // modal loop.
    void openOptions()
    {
        window.editOptions();
        dialog().show();
    }
    // The same, the dialog then the active window.
    void showOptions()
    {
        openOptions();
        QApplication::setActiveWindow(&dialog());
        QVERIFY(QTest::qWaitForWindowActive(&dialog()));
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
    // The options the game plays by.
    GameOptions& options() { return window.currentOptions(); }
    OptionsDialog& dialog() { return window.optionsEditor(); }
    QString settingsPath() const { return dir.filePath("Twinflip.ini"); }

    // What the table widget has put on screen: its part of the window's backing store, which
    // keeps the pixels of every paint since the window was shown. Null while the table does not
    // lie wholly inside the window, as in a window too small for its menu and status bar.
    QImage shownTable()
    {
        const TableWidget* table = window.table();
        const qreal ratio = window.devicePixelRatioF();
        const QRect area(table->mapTo(&window, QPoint(0, 0)) * ratio, table->size() * ratio);
        // Only the table's pixels are copied: the monkey reads them after every event, up to 4K.
        QPaintDevice* store = window.backingStore()->paintDevice();
        if (!QRect(0, 0, store->width(), store->height()).contains(area))
            return {};
        const QImage shown = store->devType() == QInternal::Pixmap
            ? static_cast<QPixmap*>(store)->copy(area).toImage()
            : static_cast<QImage*>(store)->copy(area);
        return shown.convertToFormat(QImage::Format_RGB32);
    }
};
