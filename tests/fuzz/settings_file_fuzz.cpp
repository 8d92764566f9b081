// A settings-array file, plain and counted, read into the leaves of a description-like array.
// Every leaf keeps its type, and what was read, written back in the same form and read again,
// comes back the same.
#include "tests/fuzz/fuzz_support.h"
#include "ulk2win/files/files.h"

namespace {

// Two arrays of one shape, with the leaf types a description holds, and other values.
Array leaves() {
    return Array{"C:\\data\\run 1.dat",
                 Array{"1", "2;3"},
                 true,
                 Value(),
                 16777471,
                 Array{Array{}, Array{"x", false}},
                 "",
                 " trailing  ",
                 -7,
                 Array{1, 2, 3}};
}
Array otherLeaves() {
    return Array{
        "?", Array{"?", "?"}, false, Value(), 5, Array{Array{}, Array{"?", true}}, "?", "?",
        5,   Array{9, 9, 9}};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string name = fuzz::file("VantorWin.INI", fuzz::text(data, size));
    const std::string again = fuzz::file("again.ini", "");
    for (const bool counted : {false, true}) {
        Array read = leaves();
        fSuperGumbBeriShraniA(name, Value(), read, true, counted);
        fuzz::checkLeaves(leaves(), read, [](const Value&) { return false; });

        fSuperGumbBeriShraniA(again, Value(), read, false, counted);
        Array readAgain = otherLeaves();
        fSuperGumbBeriShraniA(again, Value(), readAgain, true, counted);
        fuzz::checkLeaves(read, readAgain, fuzz::cellHoldsNumber);
    }
    fuzz::forgetBoxes();
    return 0;
}
