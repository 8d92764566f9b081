// "Min,Max" on a data file: the reading, the column check, the conversion, the range finder
// and the round scales. Every scale text it writes must show whole in its field, read back as
// a finite number and hold every finite value of its axis, exactly, in at most a dozen steps
// (whole decades on a logarithmic axis); an axis it leaves as it was must have been told in a
// box. The description's columns, delimiter and flags come from the input's last bytes, the
// data file is the rest.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <filesystem>

#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/fuzzed_description.h"
#include "ulk2win/plot/plot.h"
#include "ulk2win/plot/plot_internal.h"

namespace {

// A scale field's text before "Min,Max": no scale text reads as it.
constexpr std::string_view kUntouched = "untouched";

// Up to three columns from 0 to 5, and scale fields that no scale text reads as.
Array description(FuzzedDataProvider& input, const std::string& dataFile) {
    Array pod = fuzz::description(input, dataFile, 3, 5);
    pod[kPlotDoubleGraph] = input.ConsumeBool();
    for (const PlotDescriptionPos pos : {kPlotScaleFrom, kPlotScaleTo, kPlotScaleStep})
        pod[pos] = Array{std::string(kUntouched), std::string(kUntouched)};
    return pod;
}

// "Min,Max" as the form's button runs it, without the busy popup: false where a box stopped it
// before the ranges.
bool minMax(const Array& pod, Array& table) {
    fSuperPlotVnesi(pod, table);
    Array xColumns, yColumns;
    fSuperPlotStolpAr(pod, xColumns, yColumns);
    if (!fSuperPlotStolpArCheck(table, xColumns, yColumns)) return false;
    convertValueTable(pod, table, xColumns, yColumns);
    fSuperPlotMinMaxAzur(pod, {}, table);
    return true;
}

std::string scaleOf(const Array& pod, std::size_t member) {
    std::string texts;
    for (const PlotDescriptionPos pos : {kPlotScaleFrom, kPlotScaleTo, kPlotScaleStep})
        texts += " " + pod[pos].array()[member].str();
    return texts;
}

// The rules of one numeric axis's written scale over the values from lo to hi.
void checkScale(const Array& pod, std::size_t member, double lo, double hi, bool logarithmic) {
    const std::string written = scaleOf(pod, member);
    double number[3] = {};
    std::size_t i = 0;
    for (const PlotDescriptionPos pos : {kPlotScaleFrom, kPlotScaleTo, kPlotScaleStep}) {
        const std::string text = pod[pos].array()[member].str();
        fuzz::check(text.size() <= kScaleTextWidth, "a scale text shows whole", written);
        number[i] = scaleValue(text);
        fuzz::check(std::isfinite(number[i]), "a scale text reads back as a finite number",
                    written);
        ++i;
    }
    const auto [from, to, step] = number;
    const std::string detail = written + " over " + STR(lo) + " to " + STR(hi);
    fuzz::check(step > 0 && from < to, "a scale rises by a step", detail);
    // Exactly: no value lies outside by float noise, and an end at 0 has no slack.
    fuzz::check(from <= lo && to >= hi, "the scale holds every value", detail);
    fuzz::check(stepsBetween(from, to, step) <= 12 + 1e-6, "a scale of at most a dozen steps",
                detail);
    if (logarithmic) {
        fuzz::check(from == std::floor(from) && step == std::floor(step),
                    "a logarithmic scale of whole decades", detail);
    }
}

// An axis that kept its texts: only after a box.
void checkKept(const Array& pod, std::size_t member, bool toldInABox) {
    const bool kept = pod[kPlotScaleFrom].array()[member].str() == kUntouched;
    if (kept)
        fuzz::check(toldInABox, "an axis keeps its scale only after a box", scaleOf(pod, member));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string dataFile = fuzz::file("data.dat", "");
    const Array pod = description(input, dataFile);
    fuzz::file("data.dat", input.ConsumeRemainingBytesAsString());

    fuzz::forgetBoxes();
    Array table;
    // The range finder writes its work log into the current folder: the scratch folder's, and
    // the fuzzer's own again for its files.
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::path(dataFile).parent_path());
    const bool found = minMax(pod, table);
    std::filesystem::current_path(here);
    if (!found) return 0;
    const bool toldInABox = !fuzz::boxes().empty();
    fuzz::forgetBoxes();
    std::filesystem::current_path(std::filesystem::path(dataFile).parent_path());
    const PlotRanges ranges = fSuperPlotMinMax(pod, table);
    std::filesystem::current_path(here);
    const bool xAsText = plot_detail::flagAt(pod, kPlotXAsString);
    if (!xAsText && ranges.xCells > 0 && pod[kPlotScaleFrom].array()[1].str() != kUntouched) {
        checkScale(pod, 1, ranges.minX, ranges.maxX, plot_detail::flagAt(pod, kPlotLog, 1));
    }
    if (ranges.yCells > 0 && pod[kPlotScaleFrom].array()[2].str() != kUntouched) {
        checkScale(pod, 2, ranges.minY, ranges.maxY, plot_detail::flagAt(pod, kPlotLog, 2));
    }
    if (!xAsText) checkKept(pod, 1, toldInABox);
    checkKept(pod, 2, toldInABox);
    return 0;
}
