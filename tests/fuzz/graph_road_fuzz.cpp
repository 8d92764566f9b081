// A data file drawn as a graph that is no double graph: the graph run's packed table, made line
// by line, must hold what the road of values makes table by table (read, select, convert, the
// bounds), every row as wide as the first, the two roads must show the same boxes, and their
// notes must name the same cells. The description's columns, delimiter and flags come from the
// input's last bytes, the data file is the rest.
#include <fuzzer/FuzzedDataProvider.h>

#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/fuzzed_description.h"
#include "tests/support/wide_table.h"
#include "ulk2win/plot/plot.h"
#include "ulk2win/plot/plot_internal.h"

namespace {

// Up to four columns from 0 to 6, with or without uncertainties.
Array description(FuzzedDataProvider& input, const std::string& dataFile) {
    Array pod = fuzz::description(input, dataFile, 4, 6);
    pod[kPlotUncertainty] = input.ConsumeBool();
    return pod;
}

bool sameCell(const ToldCell& a, const ToldCell& b) {
    return a.line == b.line && a.column == b.column && a.text == b.text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string dataFile = fuzz::file("data.dat", "");
    const Array pod = description(input, dataFile);
    fuzz::file("data.dat", input.ConsumeRemainingBytesAsString());
    const bool uncertainty = plot_detail::flagAt(pod, kPlotUncertainty);

    fuzz::forgetBoxes();
    const std::optional<plot_detail::GraphTables> values =
        plot_detail::valueTables(pod.clone(), uncertainty);
    const std::vector<std::string> valueBoxes = fuzz::boxes();
    fuzz::forgetBoxes();
    const std::optional<plot_detail::GraphTables> packed =
        plot_detail::packedTables(pod.clone(), uncertainty);
    fuzz::check(fuzz::boxes() == valueBoxes, "both roads show the same boxes");
    fuzz::forgetBoxes();
    fuzz::check(packed.has_value() == values.has_value(), "both roads stop at the same step");
    if (!packed) return 0;
    fuzz::check(packed->points.packed() != nullptr, "the graph's table is packed");
    fuzz::checkSame(packed->points.values(), asWide(values->points.values().array()),
                    "the packed table holds the values' table");
    fuzz::check(packed->series == values->series, "both tables have the same curves");
    const ReadingNote& a = values->reading;
    const ReadingNote& b = packed->reading;
    fuzz::check(sameCell(a.xReadAs, b.xReadAs),
                "both roads name the same X cell read as a number it does not show");
    fuzz::check(sameCell(a.yReadAs, b.yReadAs),
                "both roads name the same Y cell read by its first digits");
    fuzz::check(sameCell(a.comma, b.comma) && a.commaInX == b.commaInX,
                "both roads name the same cell read with a decimal comma");
    return 0;
}
