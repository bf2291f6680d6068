// Drawing all 52 faces at the table's default size and at a large size, with an empty cache
// (every card rendered) and with a warm one (every card copied).

#include "BenchMain.h"

#include "cards/CardLibraryAccess.h"

#include <QImage>
#include <QPainter>

namespace {

void drawDeck(QPainter& painter, int width, int height)
{
    for (int card = 0; card < 52; ++card)
        cdtDrawExt(&painter, (card % 13) * width, (card / 13) * height, width, height, card, 0, 65535);
}

void DrawDeck(benchmark::State& state, bool cached)
{
    const int width = int(state.range(0)), height = int(state.range(1));
    QImage image(13 * width, 4 * height, QImage::Format_RGB32);
    QPainter painter(&image);
    drawDeck(painter, width, height);
    for (auto _ : state) {
        if (!cached) {
            state.PauseTiming();
            cdtTerm();
            state.ResumeTiming();
        }
        drawDeck(painter, width, height);
    }
    state.SetItemsProcessed(state.iterations() * 52);
}

} // namespace

BENCHMARK_CAPTURE(DrawDeck, cold, false)->Args({ 47, 64 })->Args({ 300, 400 })->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawDeck, cached, true)
    ->Args({ 47, 64 })
    ->Args({ 300, 400 })
    ->Unit(benchmark::kMillisecond);

TWINFLIP_BENCHMARK_MAIN()
