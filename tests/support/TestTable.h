#pragma once

// The game window as a test uses it: its files in a temporary directory, a seeded random source,
// and a shutdown that records that it ended the program instead of ending the test.

#include "ui/GameWindow.h"
#include "ui/TableWidget.h"
#include "options/OptionsDialog.h"
#include "rules/Game.h"
#include "shared/ProgramLanguage.h"

#include <QApplication>
#include <QBackingStore>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <utility>

// The program's English texts, as the program speaks them under an English desktop, whatever the
// language of the machine that runs the tests; installed once, before the first window.
struct EnglishTexts {
    EnglishTexts()
    {
        [[maybe_unused]] static const QString installed
            = ProgramLanguage::install(*QCoreApplication::instance(), QLocale(QLocale::English));
    }
};

struct TestTable {
    EnglishTexts english;
    QTemporaryDir dir;
    int programEnds = 0;
    GameWindow window;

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
        window.start();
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
    // Ends the game in progress, a person to move: every pair but one taken off, that one turned
    // by clicks, its pause ended. The prompt for a new game is in panel 2.
    void endGame()
    {
        const auto [first, second] = twoFaceDownCards(true);
        CardTable& cards = game().tableForTesting();
        for (int slot = 1; slot <= CardTable::SlotCount; ++slot)
            cards[slot].Removed = slot == first || slot == second ? 0 : 1;
        pressCard(first);
        pressCard(second);
        game().skipPause();
    }
    // The first present face-down card, and the next one of the same rank or of another.
    std::pair<int, int> twoFaceDownCards(bool sameRank)
    {
        const CardTable& cards = game().table();
        int first = 0;
        for (int slot = 1; slot <= CardTable::SlotCount; ++slot) {
            if (!cards.isPresent(slot) || cards[slot].DrawMode == CardTable::FaceUp)
                continue;
            if (!first)
                first = slot;
            else if ((cards[slot].CardRank == cards[first].CardRank) == sameRank)
                return { first, slot };
        }
        return { first, 0 };
    }
    // A click at the centre of a slot.
    void pressCard(int slot)
    {
        TableWidget* table = window.table();
        QTest::mouseClick(table, Qt::LeftButton, {}, table->slotRect(slot).center());
    }
    // The person to move turns two cards of different ranks, and the turn passes once their pause
    // has been ended.
    void missATurn()
    {
        const auto [first, second] = twoFaceDownCards(false);
        pressCard(first);
        pressCard(second);
        game().skipPause();
    }
    Game& game() { return window.game(); }
    // The options the game plays by; a change reaches the game through the window's applyOptions().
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
