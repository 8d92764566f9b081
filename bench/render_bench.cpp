// The renderer's data road: one graph of a large data file, drawn as the graph window draws it
// on every repaint. Each iteration renders a value table of 2 series x 1,000,000 points with
// markers and connecting lines into an 800 x 600 bitmap; with the argument 1 the renderer also
// gives every drawn point and the graph's placement with the row of every point, as for the
// polygon tool, with 0 neither, as for a window without it.
#include <benchmark/benchmark.h>

#include <cmath>

#include "ulk2win/graphics/graphics.h"
#include "ulk2win/render/render.h"

namespace {

constexpr int kRows = 1'000'000;

// X from 0 to 1000; a slow wave and a noisy ramp, a few points outside the Y range.
Array valueTable() {
    Array table;
    table.reserve(kRows);
    unsigned state = 12345;
    for (int i = 0; i < kRows; ++i) {
        state = state * 1103515245u + 12345u;
        const double x = i * 1000.0 / kRows;
        const double noise = double((state >> 8) % 1000) / 100;
        table.push(Array{x, 50 + 55 * std::sin(x / 40), x / 10 + noise});
    }
    return table;
}

void BM_RenderTwoMillionPoints(benchmark::State& state) {
    const Array table = valueTable();
    auto bitmap = make<XbpBitmap>();
    auto ps = make<XbpPresSpace>();
    ps->create();
    bitmap->make(800, 600);
    bitmap->presSpace(ps);
    const Array paper{800, 600, 0, 0, 800, 600, 800, 600};
    const Array xAxis{"X", 0, 1000, 100};
    const Array yAxis{"Y", 0, 100, 10};
    GraphPlacement placement;
    const bool keepPoints = state.range(0) == 1;
    for (auto _ : state) {
        const DrawnPoints drawn =
            fDrawPoints(*ps, paper, {0, 0}, {48, 40}, table, xAxis, yAxis,
                        Array{kColorDarkBlue, kColorDarkRed}, Array{"wave", "ramp"}, Array{2, 3},
                        true, "Two series of a million points", Array{"8.Arial", "10.Arial"}, {},
                        {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, nullptr, &placement, keepPoints);
        benchmark::DoNotOptimize(drawn.size());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 2 * kRows);
}
BENCHMARK(BM_RenderTwoMillionPoints)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What the preview looks for once a page of a paper shows whole, so that a zoomed page opens
// where the painter drew: the ink inside the printable area of an A4 sheet in a page area of a
// 1280 x 1024 screen, this graph drawn at the picture's size at its foot.
void BM_InkOfAPreviewPage(benchmark::State& state) {
    const Array table = valueTable();
    auto bitmap = make<XbpBitmap>();
    auto ps = make<XbpPresSpace>();
    ps->create();
    bitmap->make(1170, 950);
    bitmap->presSpace(ps);
    ps->configure(bitmap->presSpace()->paintDevice(), {2100, 2970}, kGraUnitTenthMm);
    ps->setViewport({250, 10, 250 + 664, 10 + 939});
    const Array paper{600, 500, 0, 0, 600, 500};
    fDrawPoints(*ps, paper, {80, 80}, {30, 30}, table, Array{"X", 0, 1000, 100},
                Array{"Y", 0, 100, 10}, Array{kColorDarkBlue, kColorDarkRed}, Array{"wave", "ramp"},
                Array{2, 3}, true, "At the picture's size", Array{"8.Arial", "10.Arial"});
    ps->endPaint();
    for (auto _ : state) {
        const std::optional<GraRect> ink = ps->inkWithin({50, 50, 2050, 2920}, kColorWhite);
        benchmark::DoNotOptimize(ink);
    }
}
BENCHMARK(BM_InkOfAPreviewPage)->Unit(benchmark::kMicrosecond);

}  // namespace

// What one fit of a font costs from 1,000 points, the largest the fitting starts at: a legend
// of eleven entries fitted into a 600 x 500 plot, and a text shrunk to a width it never fits.
void BM_FitLegendFrom1000Points(benchmark::State& state) {
    auto ps = make<XbpPresSpace>();
    ps->create();
    Array labels;
    for (int s = 1; s <= 11; ++s)
        labels.push("graf" + std::to_string(s));
    const detail::LegendEntries entries{labels, Array(), Array{1}, Value(), 11};
    for (auto _ : state) {
        GraSetFont(*ps, fSetFontS(*ps, "1000.Tahoma"));
        const detail::LegendEntries fitted = detail::fitLegend(*ps, entries, false, {600, 500});
        benchmark::DoNotOptimize(fitted.count);
    }
}
BENCHMARK(BM_FitLegendFrom1000Points)->Unit(benchmark::kMillisecond);

void BM_ShrinkTextFrom1000Points(benchmark::State& state) {
    auto ps = make<XbpPresSpace>();
    ps->create();
    for (auto _ : state) {
        const Ref<XbpFont> font = fGetSetFont(*ps, 1, "Vantor graph", "1000.Arial");
        benchmark::DoNotOptimize(font->nominalPointSize);
    }
}
BENCHMARK(BM_ShrinkTextFrom1000Points)->Unit(benchmark::kMillisecond);
