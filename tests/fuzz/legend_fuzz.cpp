// The legend with fonts of any size in a plot room of any size: the renderer draws a graph of up
// to a dozen curves whose fonts field, curve labels and drawable area come from the input, and
// the legend's fitting alone fits those entries into a room of the input's size, in the titles
// font of the field. Both must end (a font of 6.7E43 points never did, since that size less 1
// is the same number); the renderer gives a point list for every curve; the fitting leaves all
// entries, or the first ones and then "...", in the font it began with or one smaller, of at
// least 6 points. The fonts field is the input's first line and the labels, split at ",", its
// second; the sizes and flags come from its last bytes.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <limits>

#include "tests/fuzz/fuzz_support.h"
#include "tests/platform/gui/canvas.h"
#include "ulk2win/files/files.h"
#include "ulk2win/graphics/graphics.h"
#include "ulk2win/render/render.h"

namespace {

constexpr std::size_t kMostCurves = 12;

// Any number: 0, NaN, an infinity or any finite double.
double anyNumber(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 4)) {
        case 0:
            return 0;
        case 1:
            return std::numeric_limits<double>::quiet_NaN();
        case 2:
            return std::numeric_limits<double>::infinity();
        case 3:
            return -std::numeric_limits<double>::infinity();
        default:
            return input.ConsumeFloatingPoint<double>();
    }
}

// Line `n` (from 1) of the text, without its line end; "" beyond the last.
std::string lineOf(const std::string& text, std::size_t n) {
    std::size_t start = 0;
    for (std::size_t k = 1; k < n; ++k) {
        start = text.find('\n', start);
        if (start == std::string::npos) return {};
        ++start;
    }
    const std::size_t end = text.find('\n', start);
    std::string line = text.substr(start, end == std::string::npos ? end : end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

// A table of five rows of `curves` rising curves over X 0 to 4.
Array risingCurves(std::size_t curves) {
    Array table;
    for (int x = 0; x <= 4; ++x) {
        Array row{double(x)};
        for (std::size_t c = 1; c <= curves; ++c)
            row.push(double(x) * double(c) / 2);
        table.push(row);
    }
    return table;
}

// What the fitting left: all entries in the font it began with, or in a smaller one; or the
// first entries and "..." (or nothing where not even the dots fit the room's width).
void checkFitted(const detail::LegendEntries& entries, const detail::LegendEntries& fitted,
                 const XbpFont& begun, const XbpFont& left) {
    const double size = left.nominalPointSize;
    if (&left != &begun) {
        fuzz::check(size >= detail::kLeastLegendPoints &&
                        size <= std::min(std::floor(begun.nominalPointSize) - 1, kMaxFitPointSize),
                    "a legend's font shrinks to a smaller size of at least 6 points",
                    std::to_string(begun.nominalPointSize) + " to " + std::to_string(size));
    }
    if (fitted.count == entries.count) return;
    fuzz::check(fitted.count < entries.count && fitted.count >= 1, "a cut legend is shorter",
                std::to_string(entries.count) + " to " + std::to_string(fitted.count));
    const std::string last = fitted.labels.get(fitted.labels.size()).strOr("");
    fuzz::check(last == "..." || last.empty(), "a cut legend ends with \"...\"", last);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const SizeWH room{anyNumber(input), anyNumber(input)};
    const double width = input.ConsumeFloatingPointInRange(-2000.0, 60000.0);
    const double height = input.ConsumeFloatingPointInRange(-2000.0, 60000.0);
    const GraPoint offset{input.ConsumeFloatingPointInRange(0.0, 600.0),
                          input.ConsumeFloatingPointInRange(0.0, 600.0)};
    const bool printer = input.ConsumeBool();
    const bool markers = input.ConsumeBool();
    const std::string text = input.ConsumeRemainingBytesAsString();
    const Array fonts = fLine2Array(lineOf(text, 1), ";");
    Array labels = fLine2Array(lineOf(text, 2), ",");
    if (labels.size() > kMostCurves) labels.resize(kMostCurves);
    const std::size_t curves = std::max<std::size_t>(labels.size(), 1);

    static Canvas canvas(120, 100);
    XbpPresSpace& ps = canvas.space();
    const Array paper{width, height, 0, 0, width, height, width, height};
    const Value styles = markers ? Value(Array{1, 2, 3}) : Value();
    const Value lines = markers ? Value() : Value(Array{0, 1, 2});
    const DrawnPoints drawn = fDrawPoints(
        ps, paper, {0, 0}, offset, risingCurves(curves), Array{"X", 0, 4, 1},
        Array{"Y", 0, double(curves) * 2, 1}, Array{kColorBlue, kColorRed}, labels, styles, true,
        "Title", fonts.empty() ? Value() : Value(fonts), true, {}, lines, {}, printer);
    fuzz::check(drawn.size() == curves, "a point list for every curve",
                std::to_string(drawn.size()) + " of " + std::to_string(curves));

    const Ref<XbpFont> font = fSetFontS(ps, fonts.get(2).strOr(fonts.get(1).strOr("")));
    GraSetFont(ps, font);
    const detail::LegendEntries entries{labels, Array{kColorBlue}, markers ? Array{1} : Array(),
                                        lines, double(curves)};
    const detail::LegendEntries fitted = detail::fitLegend(ps, entries, printer, room);
    checkFitted(entries, fitted, *font, *GraSetFont(ps));
    return 0;
}
