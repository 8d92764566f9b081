// Reading data cells: fNumStrExp2ValA beside std::strtod over the same million cells of mixed
// forms (plain, signed, with E, e, D and d exponents, with blanks around them).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "ulk2win/convert/convert.h"

namespace {

constexpr std::size_t kCells = 1'000'000;

// The cells end in a NUL in one buffer, so that strtod reads the same bytes in place.
class Cells {
  public:
    // Works in two passes: the texts go into buffer_ while only their offsets are noted, and the
    // views are made once it has stopped growing, because growth may move the bytes they point to.
    Cells() {
        // The fixed seed makes the generated numbers repeat from run to run, so that timings
        // compare.
        std::mt19937 random(20051123);
        std::uniform_real_distribution<double> mantissa(-1000.0, 1000.0);
        std::uniform_int_distribution<int> exponent(-30, 30);
        std::uniform_int_distribution<int> form(0, 9);
        std::vector<std::size_t> starts;
        char text[64];
        for (std::size_t i = 0; i < kCells; ++i) {
            const double m = mantissa(random);
            const int x = exponent(random);
            switch (form(random)) {
                case 0:
                    std::snprintf(text, sizeof text, "%d", static_cast<int>(m));
                    break;
                case 1:
                    std::snprintf(text, sizeof text, "%.3f", m);
                    break;
                case 2:
                    std::snprintf(text, sizeof text, "%+.6f", m / 7);
                    break;
                case 3:
                    std::snprintf(text, sizeof text, "%.6E", m * 1e5);
                    break;
                case 4:
                    std::snprintf(text, sizeof text, "%.4e", m / 1e3);
                    break;
                case 5:
                    // The exponent has its sign and at least two digits, 7 becoming "D+07"; the
                    // next form writes the same exponent as "d7".
                    std::snprintf(text, sizeof text, "%.5fD%+03d", m / 100, x);
                    break;
                case 6:
                    std::snprintf(text, sizeof text, "%.2fd%d", m, x);
                    break;
                case 7:
                    std::snprintf(text, sizeof text, "  %.4f  ", m);
                    break;
                case 8:
                    std::snprintf(text, sizeof text, " %.9E ", m);
                    break;
                default:
                    std::snprintf(text, sizeof text, "%.12g", m * 12345.678);
                    break;
            }
            starts.push_back(buffer_.size());
            buffer_ += text;
            buffer_ += '\0';
        }
        // One offset more than there are cells, so that the last cell's length is found like the
        // others. Cells starting at 0 and 4 give 4 - 0 - 1 = 3 characters, the NUL left out.
        starts.push_back(buffer_.size());
        for (std::size_t i = 0; i < kCells; ++i)
            cells_.emplace_back(buffer_.data() + starts[i], starts[i + 1] - starts[i] - 1);
    }
    const std::vector<std::string_view>& cells() const { return cells_; }

  private:
    // The views in cells_ point into this text, so it must neither change nor go away while they
    // are in use.
    std::string buffer_;
    std::vector<std::string_view> cells_;
};

// Made at the first call and shared by the three benchmarks, which call it ahead of their timed
// loops, so that making the cells is not measured.
const Cells& cells() {
    static const Cells made;
    return made;
}

void BM_NumStrExp2ValA(benchmark::State& state) {
    const auto& all = cells().cells();
    for (auto _ : state) {
        for (const std::string_view cell : all)
            benchmark::DoNotOptimize(fNumStrExp2ValA(cell));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * all.size()));
}

// The same loop with the third argument set, so the difference to BM_NumStrExp2ValA is the cost of
// that option.
void BM_NumStrExp2ValA_Log(benchmark::State& state) {
    const auto& all = cells().cells();
    for (auto _ : state) {
        for (const std::string_view cell : all)
            benchmark::DoNotOptimize(fNumStrExp2ValA(cell, std::nullopt, true));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * all.size()));
}

void BM_Strtod(benchmark::State& state) {
    const auto& all = cells().cells();
    for (auto _ : state) {
        for (const std::string_view cell : all)
            benchmark::DoNotOptimize(std::strtod(cell.data(), nullptr));
    }
    // Counts cells, not passes, so that the report gives a rate per cell.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * all.size()));
}

BENCHMARK(BM_NumStrExp2ValA)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NumStrExp2ValA_Log)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Strtod)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
