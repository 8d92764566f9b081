// The polygon tool's copy of the selected points' data lines: a data file, a header count and
// lists of line numbers, all taken from the input. The copy must hold, for each list, the
// header and the numbered lines as the whole-file line list reads them, and say it is
// incomplete exactly when a line asked for is not there.
#include <fuzzer/FuzzedDataProvider.h>

#include <vector>

#include "tests/fuzz/fuzz_support.h"
#include "ulk2win/files/files.h"
#include "ulk2win/plot/plot.h"

namespace {

using Lines = std::vector<std::vector<std::uint32_t>>;

// Line numbers reach a little past a small file's end, so that missing lines are asked for.
Lines takeLines(FuzzedDataProvider& input) {
    Lines lines(input.ConsumeIntegralInRange<std::size_t>(0, 3));
    for (std::vector<std::uint32_t>& series : lines) {
        series.resize(input.ConsumeIntegralInRange<std::size_t>(0, 6));
        for (std::uint32_t& line : series)
            line = input.ConsumeIntegralInRange<std::uint32_t>(0, 40);
    }
    return lines;
}

SelectionText expectedText(const Array& fileLines, long header, const Lines& lines) {
    SelectionText expected;
    const auto lineAt = [&fileLines](std::size_t n) { return fileLines[n].str() + "\r\n"; };
    const long headerRead = std::min(header, static_cast<long>(fileLines.size()));
    // A header cut short by the file's end leaves the data lines out.
    const bool wholeHeader = headerRead == header;
    if (!lines.empty()) expected.complete = wholeHeader;
    for (const std::vector<std::uint32_t>& series : lines) {
        for (long n = 1; n <= headerRead; ++n)
            expected.text += lineAt(static_cast<std::size_t>(n));
        for (const std::uint32_t line : series) {
            const std::size_t n = static_cast<std::size_t>(header) + line;
            if (line == 0 || n > fileLines.size()) {
                expected.complete = false;
            } else if (wholeHeader) {
                expected.text += lineAt(n);
            }
        }
    }
    return expected;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const long header = input.ConsumeIntegralInRange<long>(0, 12);
    const Lines lines = takeLines(input);
    const std::string name = fuzz::file("data.dat", input.ConsumeRemainingBytesAsString());

    const int handle = FOPEN(name);
    const SelectionText copied = selectionText(handle, header, lines);
    FCLOSE(handle);

    const SelectionText expected = expectedText(ARREAD(name), header, lines);
    fuzz::checkSame(copied.text, expected.text,
                    "the copy holds the header and the lines asked for");
    fuzz::check(copied.complete == expected.complete,
                "the copy is incomplete exactly when a line asked for is missing");
    return 0;
}
