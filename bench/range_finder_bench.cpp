// The range finder of "Select" and "Min,Max" on a large converted table: 1,000,000 rows of an X
// and two Y values, each counted cell also a line of the work log "MinMax.LOG" (3,000,000
// lines), written into a temporary folder.
#include <benchmark/benchmark.h>

#include <filesystem>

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

}  // namespace

BENCHMARK_MAIN();
