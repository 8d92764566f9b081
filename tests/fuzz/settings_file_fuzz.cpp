// A settings-array file, plain and counted, read into the leaves of a description-like array.
// Every leaf keeps its type, and what was read, written back in the same form and read again,
// comes back the same.
#include <cmath>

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

// Numbers come back only as far as their cells hold them: whole numbers that fit.
bool comesBack(const Value& leaf) {
    return !leaf.isNumber() ||
           (leaf.num() == std::trunc(leaf.num()) && std::fabs(leaf.num()) < 1e8);
}

void checkLeaves(const Array& expected, const Array& read, bool compareValues) {
    fuzz::check(expected.size() == read.size(), "the array keeps its shape");
    for (std::size_t i = 1; i <= expected.size(); ++i) {
        const Value& a = expected[i];
        const Value& b = read[i];
        fuzz::check(a.type() == b.type(), "a leaf keeps its type", fuzz::show(read));
        if (a.isArray()) {
            checkLeaves(a.array(), b.array(), compareValues);
        } else if (compareValues && comesBack(a)) {
            fuzz::checkSame(a, b, "a leaf comes back as it was written");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string name = fuzz::file("VantorWin.INI", fuzz::text(data, size));
    const std::string again = fuzz::file("again.ini", "");
    for (const bool counted : {false, true}) {
        Array read = leaves();
        fSuperGumbBeriShraniA(name, Value(), read, true, counted);
        checkLeaves(leaves(), read, false);

        fSuperGumbBeriShraniA(again, Value(), read, false, counted);
        Array readAgain = otherLeaves();
        fSuperGumbBeriShraniA(again, Value(), readAgain, true, counted);
        checkLeaves(read, readAgain, true);
    }
    fuzz::forgetBoxes();
    return 0;
}
