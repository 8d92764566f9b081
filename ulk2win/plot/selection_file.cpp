// The selection file's text: the data lines of selected points, copied from the data file.
#include <algorithm>
#include <utility>

#include "ulk2win/files/files.h"
#include "ulk2win/plot/plot.h"

namespace {

// Ends each line written to the text, the last one included.
constexpr std::string_view kLineEnd = "\r\n";

// The numbers of every line asked for, ascending, each once.
std::vector<std::uint32_t> wantedLines(const std::vector<std::vector<std::uint32_t>>& lines) {
    std::vector<std::uint32_t> wanted;
    for (const std::vector<std::uint32_t>& series : lines)
        wanted.insert(wanted.end(), series.begin(), series.end());
    // Sorting comes first because unique drops only adjacent duplicates. The ascending order also
    // lets the file be read forwards once.
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    return wanted;
}

}  // namespace

// Reads from the handle's current position: first the header lines, then data lines numbered from
// 1. The header is repeated before each series, whose lines keep their own order and repeats.
SelectionText selectionText(int dataHandle, long header,
                            const std::vector<std::vector<std::uint32_t>>& lines) {
    SelectionText result;
    if (lines.empty()) return result;
    std::vector<std::string> headerLines;
    for (long i = 0; i < header; ++i) {
        std::optional<std::string> line = FREADLINE(dataHandle);
        if (!line) {
            result.complete = false;
            break;
        }
        headerLines.push_back(std::move(*line));
    }
    // Only the lines asked for are kept, read in one pass however many series ask for them.
    std::vector<std::pair<std::uint32_t, std::string>> found;
    std::uint32_t read = 0;
    for (const std::uint32_t wanted : wantedLines(lines)) {
        // Number 0 names no line; it is never found, so the lookup below marks the result
        // incomplete.
        if (wanted == 0 || !result.complete) continue;
        std::optional<std::string> line;
        // The count carries over between numbers: for 3 and then 5, three lines are read, then two
        // more, and the last one read is kept.
        while (read < wanted && (line = FREADLINE(dataHandle)))
            ++read;
        // The file has ended, so the larger numbers still to come cannot be found either.
        if (read < wanted) break;
        found.emplace_back(wanted, std::move(*line));
    }
    for (const std::vector<std::uint32_t>& series : lines) {
        for (const std::string& line : headerLines)
            result.text.append(line).append(kLineEnd);
        for (const std::uint32_t number : series) {
            // The search relies on found being ascending, and it may stop at a larger number,
            // hence the equality check.
            const auto at = std::lower_bound(found.begin(), found.end(), number,
                                             [](const std::pair<std::uint32_t, std::string>& f,
                                                std::uint32_t n) { return f.first < n; });
            if (at == found.end() || at->first != number) {
                result.complete = false;
                continue;
            }
            result.text.append(at->second).append(kLineEnd);
        }
    }
    return result;
}
