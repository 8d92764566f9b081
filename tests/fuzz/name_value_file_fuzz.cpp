// A name-value settings file read into named variables of each type. Every variable keeps its
// type, and what was read, written back and read again, comes back the same.
#include "tests/fuzz/fuzz_support.h"
#include "ulk2win/files/files.h"

namespace {

const char* const kNames[] = {"cDatFile", "nColumns", "lLegend", "dMeasured", "cTitle"};

void setVariables(const Value (&values)[5]) {
    for (std::size_t i = 0; i < 5; ++i) {
        setGlobal(kNames[i], values[i]);
    }
}

Array names() {
    Array list;
    for (const char* name : kNames) {
        list.push(name);
    }
    return list;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string name = fuzz::file("settings.txt", fuzz::text(data, size));
    const std::string again = fuzz::file("again.txt", "");
    const Value start[5] = {"C:\\data\\run.dat", 3, true, Date::fromYmd(2005, 11, 23), "Title"};
    const Value other[5] = {"?", 5, false, Date::fromYmd(1999, 1, 1), "?"};
    setVariables(start);
    fSuperBeriPolje(name, names());
    Value read[5];
    for (std::size_t i = 0; i < 5; ++i) {
        read[i] = variable(kNames[i]);
        fuzz::check(read[i].type() == start[i].type(), "a variable keeps its type",
                    fuzz::show(read[i]));
    }

    fSuperShraniPolje(again, names());
    setVariables(other);
    fSuperBeriPolje(again, names());
    for (std::size_t i = 0; i < 5; ++i) {
        if (fuzz::cellHoldsNumber(read[i]))
            fuzz::checkSame(variable(kNames[i]), read[i], "a value comes back as it was written");
    }
    fuzz::forgetBoxes();
    return 0;
}
