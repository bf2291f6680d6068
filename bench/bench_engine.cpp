// Whole games between two computer players on the rules alone: no window, no view, every pause
// ended at once.

#include "support/FakeGame.h"

#include <benchmark/benchmark.h>

namespace {

void ComputerGames(benchmark::State& state)
{
    FakeGame game(42);
    game.makeComputer(1);
    game.makeComputer(2);
    for (auto _ : state) {
        game.game.deal();
        game.runPauses();
        benchmark::DoNotOptimize(game.game.score(1));
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(ComputerGames)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
