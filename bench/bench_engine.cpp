// Whole games between two computer players on the engine alone: no window, no waits, the table
// drawn into a small canvas.

#include "BenchMain.h"

#include "support/FakeGame.h"

namespace {

void ComputerGames(benchmark::State& state)
{
    FakeGame game(42);
    game.canvas.resize(QSize(1, 1), 1.0);
    game.options.computer[1] = game.options.computer[2] = true;
    for (auto _ : state) {
        game.engine.NewGame();
        while (game.window.timer1)
            game.engine.onTimer1Tick();
        benchmark::DoNotOptimize(game.state().Score[1]);
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(ComputerGames)->Unit(benchmark::kMicrosecond);

TWINFLIP_BENCHMARK_MAIN()
