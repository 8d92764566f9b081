// A column data file read into a row table by the three readers: by name, whole at once, and
// from an open handle. All three must give the same table, with the delimiter the plot engine
// would guess, with and without a header, the fields as texts and as numbers.
#include "tests/fuzz/fuzz_support.h"
#include "ulk2win/convert/convert.h"
#include "ulk2win/files/files.h"

namespace {

// The delimiter guess takes the last of the file's first three lines.
std::string guessedDelimiter(const std::string& name) {
    const Array first = fReadArray1(name, 3);
    return fDelimiter(first.empty() ? "" : first[first.size()].strOr(""));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string name = fuzz::file("data.dat", fuzz::text(data, size));
    const std::string delimiter = guessedDelimiter(name);
    for (const long skip : {0L, 2L}) {
        for (const bool convert : {false, true}) {
            const bool dropEmpty = convert;
            const Array byName = fReadFile2ArrayM(name, skip, delimiter, convert, dropEmpty);
            const Array whole = fReadFile2ArrayMemo(name, skip, delimiter, convert, dropEmpty);
            fuzz::checkSame(byName, whole, "the file read whole gives the same table");

            const int h = FOPEN(name);
            const Array open = fReadFile2ArrayM_Open(h, skip, delimiter, convert, dropEmpty);
            const long position = FSEEK(h, 0, kSeekCur);
            FCLOSE(h);
            fuzz::checkSame(byName, open, "the file read from a handle gives the same table");
            fuzz::check(position >= 0 && position <= static_cast<long>(size),
                        "the handle stays within the file");
            for (const Value& row : byName) {
                fuzz::check(row.isArray() && !row.array().empty(), "every row holds a field");
            }
        }
    }
    fuzz::forgetBoxes();
    return 0;
}
