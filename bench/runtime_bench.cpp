// The run-time's conversions and value copies on the data road: every data cell goes through
// VAL, every stored number through STR, and every table row is copied as values; and the look
// for temporary files left beside the settings file, which Quit adds.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/runtime/runtime.h"

namespace {

constexpr std::size_t kCount = 1'000'000;

// Cells as data files hold them: whole numbers, fractions, signs, blanks, text.
std::vector<std::string> mixedTexts() {
    static const char* const kShapes[] = {"12",       "  -3.25",         "1234567.891", "0.000125",
                                          "abc",      "+42 units",       "\t7",         "-0",
                                          "99999999", "3.14159265358979"};
    std::vector<std::string> texts;
    texts.reserve(kCount);
    for (std::size_t i = 0; i < kCount; ++i) {
        texts.push_back(kShapes[i % std::size(kShapes)] + std::to_string(i % 97));
    }
    return texts;
}

std::vector<double> mixedNumbers() {
    std::vector<double> numbers;
    numbers.reserve(kCount);
    RAND(1);
    for (std::size_t i = 0; i < kCount; ++i) {
        const double r = RAND();
        numbers.push_back(i % 2 == 0 ? static_cast<double>(i) - 500000 : (r - 0.5) * 1e6);
    }
    return numbers;
}

void BM_ValMixedTexts(benchmark::State& state) {
    const std::vector<std::string> texts = mixedTexts();
    for (auto _ : state) {
        double sum = 0;
        for (const std::string& t : texts)
            sum += VAL(t);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kCount));
}
BENCHMARK(BM_ValMixedTexts)->Unit(benchmark::kMillisecond);

void BM_StrMixedNumbers(benchmark::State& state) {
    const std::vector<double> numbers = mixedNumbers();
    for (auto _ : state) {
        std::size_t length = 0;
        for (double n : numbers)
            length += STR(n).size();
        benchmark::DoNotOptimize(length);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kCount));
}
BENCHMARK(BM_StrMixedNumbers)->Unit(benchmark::kMillisecond);

void BM_StrWidthDecimals(benchmark::State& state) {
    const std::vector<double> numbers = mixedNumbers();
    for (auto _ : state) {
        std::size_t length = 0;
        for (double n : numbers)
            length += STR(n, 12, 3).size();
        benchmark::DoNotOptimize(length);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kCount));
}
BENCHMARK(BM_StrWidthDecimals)->Unit(benchmark::kMillisecond);

void BM_CopyShortTextValues(benchmark::State& state) {
    std::vector<Value> values;
    values.reserve(kCount);
    for (std::size_t i = 0; i < kCount; ++i)
        values.emplace_back("cell " + std::to_string(i));
    for (auto _ : state) {
        std::vector<Value> copy = values;
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kCount));
}
BENCHMARK(BM_CopyShortTextValues)->Unit(benchmark::kMillisecond);

// What Quit adds once the settings are written: every temporary name a writer of the settings
// file may have left looked for, none there.
void BM_EraseLeftoversBesideTheSettings(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "vantor-bench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) return state.SkipWithError("no temporary folder");
    const std::string settings = folder + "/VantorWin.INI";
    MEMOWRIT(settings, "settings\r\n");
    for (auto _ : state)
        benchmark::DoNotOptimize(ReplacingWriter::eraseLeftovers(settings));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_EraseLeftoversBesideTheSettings)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
