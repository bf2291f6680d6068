// A full "Clear" redraw of the dealt table, as on every resize and deal, at the design size and
// on a 4K screen; cold (card images rendered anew) and cached.

#include "BenchMain.h"

#include "support/FakeGame.h"

#include "cards/CardLibraryAccess.h"

namespace {

void RedrawTable(benchmark::State& state, bool cached)
{
    FakeGame game;
    game.canvas.resize(QSize(int(state.range(0)), int(state.range(1))), 1.0);
    game.engine.NewGame();
    for (int slot = 1; slot <= 52; slot += 5)
        game.table().ShowCard(std::int16_t(slot));
    for (auto _ : state) {
        if (!cached) {
            state.PauseTiming();
            cdtTerm();
            state.ResumeTiming();
        }
        game.table().DrawPlayTable("Clear");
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
