// The column data reader on a large file: 1,000,000 rows of three TAB-separated columns
// (about 28 MB), read into a row table as the plot engine reads it. Reports the time of the
// read alone and, from the first read, the process's peak resident memory and the memory the
// table holds.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/data_file.h"
#include "platform/runtime/runtime.h"
#include "ulk2win/files/files.h"

namespace {

constexpr int kRows = 1'000'000;

std::string makeDataFile() {
    return writeDataFile("vantor-bench-columns.dat", "", kRows,
                         [](long i, char* line, std::size_t size) {
                             const double x = static_cast<double>(i) * 0.001;
                             return std::snprintf(line, size, "%.4f\t%.6f\t%.3f\r\n", x,
                                                  std::sin(x), 1000 * std::cos(x / 7) + i % 100);
                         });
}

// A figure of /proc/self/status in MiB ("VmRSS", "VmHWM").
double statusMiB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == std::string(field) + ":") {
            double kib = 0;
            status >> kib;
            return kib / 1024;
        }
        status.ignore(1 << 10, '\n');
    }
    return 0;
}

// Starts the peak resident memory again from the current one.
void resetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

void BM_ReadColumnFile(benchmark::State& state) {
    static const std::string path = makeDataFile();
    const double fileMiB = static_cast<double>(std::filesystem::file_size(path)) / (1 << 20);
    bool first = true;
    for (auto _ : state) {
        state.PauseTiming();
        malloc_trim(0);
        resetPeakMemory();
        const double before = statusMiB("VmRSS");
        state.ResumeTiming();

        Array table = fReadFile2ArrayM(path, 0, "\t", false, false);

        state.PauseTiming();
        if (first) {
            state.counters["rows"] = static_cast<double>(table.size());
            state.counters["file_MiB"] = fileMiB;
            state.counters["table_MiB"] = statusMiB("VmRSS") - before;
            state.counters["peak_rss_MiB"] = statusMiB("VmHWM");
            first = false;
        }
        table = Array();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ReadColumnFile)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
