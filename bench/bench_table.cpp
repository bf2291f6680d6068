// The table widget's full paint of a dealt table from the game's state, as after every resize and
// deal, at the design size and on a 4K screen; cold (card images rendered anew) and cached.

#include "BenchMain.h"

#include "support/FakeGame.h"

#include "cards/CardLibraryAccess.h"
#include "ui/TableLayout.h"
#include "ui/TablePicture.h"

#include <QImage>
#include <QPainter>

namespace {

void RedrawTable(benchmark::State& state, bool cached)
{
    FakeGame game;
    const QRect area(0, 0, int(state.range(0)), int(state.range(1)));
    QImage screen(area.size(), QImage::Format_RGB32);
    TableLayout layout;
    layout.layOut(area.size(), float(96.0 / 71.0));
    TablePicture::BacksDrawn backs {};
    backs.fill(64);
    game.game.deal();
    for (int slot = 1; slot <= 52; slot += 5)
        game.table().turnUp(slot);
    for (auto _ : state) {
        if (!cached) {
            state.PauseTiming();
            cdtTerm();
            state.ResumeTiming();
        }
        QPainter painter(&screen);
        TablePicture::paint(painter, game.table(), layout, backs, area);
    }
}

} // namespace

BENCHMARK_CAPTURE(RedrawTable, cold, false)
    ->Args({ 621, 385 })
    ->Args({ 3840, 2100 })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RedrawTable, cached, true)
    ->Args({ 621, 385 })
    ->Args({ 3840, 2100 })
    ->Unit(benchmark::kMillisecond);

TWINFLIP_BENCHMARK_MAIN()
