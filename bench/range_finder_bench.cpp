// The range finder of "Select" and "Min,Max" on a large converted table: 1,000,000 rows of an X
// and two Y values, each counted cell also a line of the work log "MinMax.LOG" (3,000,000
// lines), written into a temporary folder; and the round scales written after it, over spans
// from ordinary data to the limits of a double.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <iterator>

#include "platform/runtime/runtime.h"
#include "ulk2win/plot/plot.h"

namespace {

constexpr int kRows = 1'000'000;

Array convertedTable() {
    Array table;
    table.reserve(kRows);
    for (int i = 1; i <= kRows; ++i)
        table.push(Array{i * 0.001, (i % 977) * 0.37, -(i % 313) * 1.5});
    return table;
}

void BM_RangeFinder(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "vantor-bench-range-finder";
    std::filesystem::create_directories(folder);
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    Array pod = fSuperPlotFillUp(fSuperPlotStartUp());
    pod[kPlotYColumns] = "2,3";
    const Array table = convertedTable();
    for (auto _ : state) {
        const PlotRanges ranges = fSuperPlotMinMax(pod, table);
        benchmark::DoNotOptimize(ranges);
    }
    state.counters["log MiB"] = double(std::filesystem::file_size("MinMax.LOG")) / (1 << 20);
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RangeFinder)->Unit(benchmark::kMillisecond);

void BM_RoundScales(benchmark::State& state) {
    constexpr double kSpans[][2] = {
        {-3.041676, 3.036427}, {282, 7387494}, {0.1, 0.3},        {0, 50},
        {-154.76, 1e18},       {-0.5, 2.8e31}, {0, 5.0000000001}, {-1e308, 1e308}};
    for (auto _ : state) {
        for (const auto& span : kSpans)
            benchmark::DoNotOptimize(roundScale(span[0], span[1], false));
    }
    state.SetItemsProcessed(state.iterations() * std::ssize(kSpans));
}
BENCHMARK(BM_RoundScales)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
