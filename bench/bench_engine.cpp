// Whole games between two computer players on the rules alone: no window, no view, no waits.

#include "support/FakeGame.h"

#include <benchmark/benchmark.h>

namespace {

void ComputerGames(benchmark::State& state)
{
    FakeGame game(42);
    game.options.setPerson(1, false);
    game.options.setPerson(2, false);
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

BENCHMARK_MAIN();
