// Whole games between two computer players on the rules alone: no window, no view, every pause
// ended at once.

#include "support/FakeGame.h"

#include <QCoreApplication>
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
        if (game.game.score(1) + game.game.score(2) != 52)
            state.SkipWithError("a game did not end");
        benchmark::DoNotOptimize(game.game.score(1));
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(ComputerGames)->Unit(benchmark::kMicrosecond);

// The game's pauses are timers, which need the application's event dispatcher.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
