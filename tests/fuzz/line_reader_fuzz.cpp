// A text file read line by line through the windowed reader, with small and usual windows,
// against a reading of the whole text by the reader's rules; the file-wide readers (the line
// list, the line count, the first and last line, the header skip) must agree with it.
#include <vector>

#include "tests/fuzz/fuzz_support.h"
#include "ulk2win/files/files.h"

namespace {

struct Line {
    std::string text;
    long end;  // the position after the line and its line end
};

// A line ends at LF, at CR LF or at a lone CR; after the last line end an end-of-file mark
// (CHR(26), else CHR(0)) ends one too, and the next starts at the second byte after the mark.
std::vector<Line> wholeTextLines(std::string_view text) {
    std::vector<Line> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t stop = text.find_first_of("\r\n", at);
        if (stop != std::string_view::npos) {
            const bool crLf = text.substr(stop, 2) == "\r\n";
            const std::size_t next = stop + (crLf ? 2 : 1);
            lines.push_back({std::string(text.substr(at, stop - at)), static_cast<long>(next)});
            at = next;
            continue;
        }
        std::size_t mark = text.find('\x1a', at);
        if (mark == std::string_view::npos) mark = text.find('\0', at);
        const std::size_t end = mark == std::string_view::npos ? text.size() : mark;
        const std::size_t next =
            mark == std::string_view::npos ? text.size() : std::min(mark + 2, text.size());
        lines.push_back({std::string(text.substr(at, end - at)), static_cast<long>(next)});
        at = next;
    }
    return lines;
}

std::string numbers(long a, long b) {
    return std::to_string(a) + " against " + std::to_string(b);
}

void checkWindow(const std::string& name, const std::vector<Line>& expected, int window) {
    const int h = FOPEN(name);
    for (const Line& line : expected) {
        const std::optional<std::string> read = FREADLINE(h, window);
        fuzz::check(read.has_value(), "the windowed reader gives every line");
        fuzz::check(*read == line.text, "the windowed reader gives the line's text",
                    fuzz::show(*read) + " against " + fuzz::show(line.text));
        const long position = FSEEK(h, 0, kSeekCur);
        fuzz::check(position == line.end, "the position follows the line end",
                    numbers(position, line.end));
    }
    fuzz::check(!FREADLINE(h, window), "the windowed reader ends with the file");
    FCLOSE(h);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::text(data, size);
    const std::string name = fuzz::file("lines.txt", bytes);
    const std::vector<Line> expected = wholeTextLines(bytes);
    for (const int window : {1, 3, 512}) {
        checkWindow(name, expected, window);
    }

    Array list;
    for (const Line& line : expected) {
        list.push(line.text);
    }
    fuzz::checkSame(ARREAD(name), list, "the line list holds every line");

    Array untilMark;
    for (const Line& line : expected) {
        if (line.text == "\x1a") break;
        untilMark.push(line.text);
    }
    fuzz::checkSame(fReadArray1(name), untilMark, "the first lines stop at a line of CHR(26)");

    const int h = FOPEN(name);
    const long count = static_cast<long>(expected.size());
    fuzz::check(fNoOfLinesFile(h) == count, "the line count counts every line");
    fuzz::check(FSEEK(h, 0, kSeekCur) == 0, "counting lines goes back to the start");
    for (const long skip : {1L, 2L, 5L}) {
        FSEEK(h, 0, kSeekSet);
        fSkipNoOfLinesFile(h, skip);
        const long after = skip <= count ? expected[skip - 1].end : static_cast<long>(size);
        const long position = FSEEK(h, 0, kSeekCur);
        fuzz::check(position == after, "skipping lines stops after the last one skipped",
                    numbers(position, after));
    }
    FCLOSE(h);

    std::string first = "?", last = "?";
    fuzz::check(fFileFirstLastLine(name, first, last) == count + 1,
                "the first and last line count every read");
    fuzz::check(first == (expected.empty() ? "" : expected.front().text), "the first line");
    if (expected.size() >= 2) fuzz::check(last == expected.back().text, "the last line");
    return 0;
}
