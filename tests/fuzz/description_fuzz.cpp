// A graph description file, read by position into the description the program starts with,
// as the form's "Open" and the start-up read it. Every position keeps its type; the
// description written back and read again comes back the same; and the graph run's road
// takes it, over a small data file of its own, without a fault.
#include "tests/fuzz/fuzz_support.h"
#include "ulk2win/files/files.h"
#include "ulk2win/plot/plot.h"

namespace {

constexpr std::string_view kData =
    "Title line\r\n"
    "A,B,C,D\r\n"
    "1,2,3,4\r\n"
    "2,-4.5,0,1e3\r\n"
    "3,,-.5,7\r\n"
    "4,8,9,-2\r\n";

// A leaf comes back as it was written unless its line cannot hold it: a text with a line end
// in it, or a number that its cell does not hold whole.
bool comesBack(const Value& leaf) {
    if (leaf.isText()) return leaf.text().find_first_of("\r\n") == std::string_view::npos;
    return fuzz::cellHoldsNumber(leaf);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string name = fuzz::file("graph.ini", fuzz::text(data, size));
    Array pod = fSuperPlotStartUp();
    fSuperGumbBeriShraniA(name, Value(), pod, true);
    fuzz::checkLeaves(fSuperPlotStartUp(), pod, [](const Value&) { return false; });

    const std::string again = fuzz::file("again.ini", "");
    fSuperGumbBeriShraniA(again, Value(), pod, false);
    Array readAgain = fSuperPlotClear(fSuperPlotStartUp());
    fSuperGumbBeriShraniA(again, Value(), readAgain, true);
    fuzz::checkLeaves(pod, readAgain, comesBack);

    pod[kPlotDataFile] = fuzz::file("data.dat", kData);
    fSuperPlotGraph(pod);
    fuzz::forgetBoxes();
    return 0;
}
