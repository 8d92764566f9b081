// The polygon tool's line copy on a large data file: 1,000,000 data lines after a 10-line
// header (about 27 MB), from which two series select every tenth line and the second series
// also every line of its first 100,000, as a polygon over a dense part of a graph would.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/data_file.h"
#include "platform/runtime/runtime.h"
#include "ulk2win/plot/plot.h"

namespace {

constexpr std::uint32_t kLines = 1'000'000;
constexpr long kHeader = 10;

std::string makeDataFile() {
    std::string header;
    for (long i = 0; i < kHeader; ++i)
        header += "header line\r\n";
    return writeDataFile(
        "vantor-bench-selection.dat", header, kLines, [](long i, char* line, std::size_t size) {
            return std::snprintf(line, size, "%ld %.4f %.6f\r\n", i, static_cast<double>(i) * 0.001,
                                 static_cast<double>(i % 977) * 0.37);
        });
}

void BM_CopySelectedLines(benchmark::State& state) {
    const std::string path = makeDataFile();
    std::vector<std::vector<std::uint32_t>> lines(2);
    for (std::uint32_t n = 1; n <= kLines; n += 10)
        lines[0].push_back(n);
    for (std::uint32_t n = 1; n <= kLines; ++n) {
        if (n <= 100'000 || n % 10 == 1) lines[1].push_back(n);
    }
    std::size_t bytes = 0;
    for (auto _ : state) {
        const int handle = FOPEN(path);
        const SelectionText text = selectionText(handle, kHeader, lines);
        FCLOSE(handle);
        bytes = text.text.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["selection MiB"] = double(bytes) / (1 << 20);
    std::filesystem::remove(path);
}
BENCHMARK(BM_CopySelectedLines)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
