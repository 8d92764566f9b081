// Markers are the renderer's hot path: a graph of a large data file places one per point.
// Each iteration draws 1,000,000 markers at scattered points into an 800 x 600 bitmap.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/gui/gui.h"

namespace {

constexpr int kMarkers = 1'000'000;

std::vector<GraPoint> scatteredPoints() {
    std::vector<GraPoint> points;
    points.reserve(kMarkers);
    unsigned state = 12345;
    const auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return (state >> 8) % 10000 / 10000.0;
    };
    for (int i = 0; i < kMarkers; ++i)
        points.push_back({next() * 800, next() * 600});
    return points;
}

void BM_MillionMarkers(benchmark::State& state) {
    const std::vector<GraPoint> points = scatteredPoints();
    auto bitmap = make<XbpBitmap>();
    auto ps = make<XbpPresSpace>();
    ps->create();
    bitmap->make(800, 600);
    bitmap->presSpace(ps);
    Array marker(kMarkerAttrCount);
    marker[kMarkerAttrSymbol] = static_cast<double>(state.range(0));
    marker[kMarkerAttrBox] = Array{5, 5};
    GraSetAttrMarker(*ps, marker);
    GraSetColor(*ps, kColorDarkBlue);
    for (auto _ : state) {
        for (const GraPoint& p : points)
            GraMarker(*ps, p);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kMarkers);
}
BENCHMARK(BM_MillionMarkers)
    ->Arg(kMarkerCross)
    ->Arg(kMarkerSolidSquare)
    ->Arg(kMarkerSmallCircle)
    ->Unit(benchmark::kMillisecond);

}  // namespace
