// The shape of a data file as Select reads it from the file's first lines, and what Select
// proposes from it. The delimiter is one of those the form offers, or none where no line tells
// it; each line down to the first data line has one kind, the first data line the last of them;
// the lines that the reading takes above the data lie above it, the title above the labels; and
// the Skip lines, title and labels that Select proposes start the reading at the first data line.
#include <algorithm>

#include "tests/fuzz/fuzz_support.h"
#include "ulk2win/plot/plot.h"
#include "ulk2win/plot/plot_internal.h"

namespace {

using plot_detail::LineKind;

void checkShape(const plot_detail::FileShape& shape) {
    const std::string_view offered[] = {"", "\t", ";", ",", " ", ":"};
    fuzz::check(std::find(std::begin(offered), std::end(offered), shape.delimiter) !=
                    std::end(offered),
                "the delimiter is one the form offers", shape.delimiter);
    const long lines = static_cast<long>(shape.lines.size());
    fuzz::check(lines <= static_cast<long>(shape.headLines), "a kind for each line of the head");
    const long data = std::count(shape.lines.begin(), shape.lines.end(), LineKind::Data);
    if (shape.firstData > 0) {
        fuzz::check(lines == shape.firstData && shape.lines.back() == LineKind::Data && data == 1,
                    "the first data line ends the lines above the data");
    } else {
        fuzz::check(data == 0, "no data line where the head has none");
    }
    const long top = shape.firstData > 0 ? shape.firstData : lines + 1;
    fuzz::check(shape.namesLine < top && shape.titleLine < top,
                "the title and the labels lie above the data");
    fuzz::check(shape.titleLine == 0 || shape.namesLine == 0 || shape.titleLine < shape.namesLine,
                "the title lies above the labels");
    fuzz::check(shape.columns.size() == 0 || shape.x.column < shape.columns.size(),
                "X is a column of the data");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file = fuzz::file("shape.dat", fuzz::text(data, size));
    plot_detail::ShapeRules rules;
    rules.textX = true;
    const plot_detail::FileShape shape = plot_detail::fileShapeOf(file, rules);
    checkShape(shape);

    Array pod = fSuperPlotStartUp();
    pod[kPlotDataFile] = file;
    pod[kPlotDelimiter] = "";
    fSuperPlotDelimiter(pod);
    fSuperPlotStolpAzur(pod);
    fuzz::check(pod[kPlotDelimiter].strOr("") == shape.delimiter,
                "Select's delimiter is the shape's");
    if (shape.firstData > 0) {
        Array table;
        ReadingNote note;
        fSuperPlotVnesi(pod, table, &note);
        fuzz::check(note.header == shape.firstData - 1,
                    "Select's proposal starts the reading at the first data line",
                    std::to_string(note.header) + " " + std::to_string(shape.firstData));
    }
    fuzz::forgetBoxes();
    return 0;
}
