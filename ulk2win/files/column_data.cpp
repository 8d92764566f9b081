// Column data files read into row tables, lines split into fields, and line lists.
#include <algorithm>
#include <cstring>
#include <limits>

#include "ulk2win/convert/convert.h"
#include "ulk2win/files/detail.h"
#include "ulk2win/files/files.h"

namespace {

// Data files are read in blocks of this size.
constexpr std::size_t kDataBlock = 1 << 16;
// Line lists are read with this first read size.
constexpr std::size_t kListWindow = 1024;
// Rows read before the table is sized from the bytes they took.
constexpr std::size_t kSampleRows = 256;

inline std::string_view trimStart(std::string_view s, bool keepTabs) {
    std::size_t i = 0;
    while (i < s.size() &&
           (s[i] == ' ' || s[i] == '\r' || s[i] == '\n' || (s[i] == '\t' && !keepTabs))) {
        ++i;
    }
    return s.substr(i);
}

std::size_t findDelimiter(std::string_view s, std::string_view delimiter) {
    if (delimiter.size() != 1) {
        return delimiter.empty() ? std::string_view::npos : s.find(delimiter);
    }
    // The library's search straight away, without the view's checks around it; an empty rest
    // may have no bytes to point at.
    if (s.empty()) return std::string_view::npos;
    const void* at = std::memchr(s.data(), delimiter.front(), s.size());
    return at ? static_cast<std::size_t>(static_cast<const char*>(at) - s.data())
              : std::string_view::npos;
}

// The count line of a counted group as a number of lines. A count beyond what a whole number
// holds takes every line that is left; a count below 1 takes none.
long groupLineCount(std::string_view line) {
    const double count = VAL(line);
    if (!(count >= 1)) return 0;
    constexpr double kMost = static_cast<double>(std::numeric_limits<long>::max() / 2);
    return count >= kMost ? static_cast<long>(kMost) : static_cast<long>(count);
}

// Gives the table room for the rows still to come, judged by the bytes the first rows took.
void reserveRows(Array& table, long bytesUsed, long bytesLeft) {
    if (bytesUsed <= 0 || bytesLeft <= 0) return;
    const double perRow = static_cast<double>(bytesUsed) / static_cast<double>(table.size());
    const auto expected =
        table.size() + static_cast<std::size_t>(static_cast<double>(bytesLeft) / perRow * 1.02);
    table.reserve(expected + 16);
}

// Splits a line into fields at the delimiter (fLine2Array's rules) and gives each to `add`.
template <class Add>
void forEachField(std::string_view line, std::string_view delimiter, bool dropEmpty, Add add) {
    const bool keepTabs = !delimiter.empty() && delimiter.front() == '\t';
    std::string_view rest = trimStart(line, keepTabs);
    for (;;) {
        const std::size_t at = findDelimiter(rest, delimiter);
        if (at == 0) {
            if (!dropEmpty) add({});
        } else if (at != std::string_view::npos) {
            add(rest.substr(0, at));
        }
        if (at != std::string_view::npos) rest = trimStart(rest.substr(at + 1), keepTabs);
        if (EMPTY(rest)) return;
        if (at == std::string_view::npos) {
            add(rest);
            return;
        }
    }
}

// The data lines of a column data file from the reader's position after `nSkip` header
// lines, each given to `line`: up to the end of the file or the first line of blanks. Where
// they ended goes to `end` when it is given; only then are the lines after a line of blanks
// looked at, to be counted.
template <class Lines, class Line>
void forEachDataLine(Lines& reader, long nSkip, DataEnd* end, Line line) {
    long lines = 0;
    bool blank = false;
    while (const std::optional<std::string_view> text = reader.next()) {
        if (EMPTY(*text)) {
            blank = true;
            break;
        }
        ++lines;
        line(*text);
    }
    if (!end) return;
    *end = {lines, 0, 0};
    if (!blank) return;
    end->blankLine = std::max(nSkip, 0L) + lines + 1;
    while (const std::optional<std::string_view> text = reader.next()) {
        if (!EMPTY(*text)) ++end->linesAfter;
    }
}

// Whether a number's text could hold the delimiter: then a line is no plain decimals apart.
bool partOfNumbers(char delimiter) {
    return (delimiter >= '0' && delimiter <= '9') || delimiter == '.' || delimiter == '-' ||
           delimiter == '+' || delimiter == '\r' || delimiter == '\n';
}

// The row table of a column data file. `bytesLeft` (from the start of the lines to the end of
// the file) sizes the table.
template <class Lines>
Array readRowTable(Lines& reader, long nSkip, std::string_view delimiter, bool convert,
                   bool dropEmpty, long bytesLeft, DataEnd* end = nullptr,
                   const HeaderLine& header = {}) {
    detail::skipLines(reader, nSkip, header);
    const long headerBytes = reader.consumed();
    Array table;
    std::vector<Value> cells;
    forEachDataLine(reader, nSkip, end, [&](std::string_view line) {
        cells.clear();
        forEachField(line, delimiter, dropEmpty, [&](std::string_view field) {
            if (convert) {
                cells.emplace_back(VAL(field));
            } else {
                cells.emplace_back(field);
            }
        });
        if (cells.empty()) return;
        // A row is made at its size, its fields in the allocation of the row itself.
        table.push(Array::of(std::move(cells)));
        if (table.size() == kSampleRows) {
            reserveRows(table, reader.consumed() - headerBytes, bytesLeft - reader.consumed());
        }
    });
    // Room left by rows longer than the first ones, or by data that ended early, is given
    // back; storage of that size is shrunk where it lies, not copied.
    table.shrinkToFit();
    return table;
}

// The bytes from the handle's position to the end of the file; 0 for a pipe, whose end no one
// knows.
long bytesToEnd(int handle) {
    const long here = FSEEK(handle, 0, kSeekCur);
    const long end = FSEEK(handle, 0, kSeekEnd);
    FSEEK(handle, here, kSeekSet);
    return here < 0 || end < here ? 0 : end - here;
}

}  // namespace

Array fLine2Array(std::string_view cLine, std::string_view cChk, bool lPoln) {
    std::vector<Value> fields;
    forEachField(cLine, cChk, lPoln,
                 [&fields](std::string_view field) { fields.emplace_back(field); });
    return Array::of(std::move(fields));
}

Array fReadFile2ArrayM(std::string_view cFile, long nSkip, std::string_view cChk, bool lConvert,
                       bool lPoln, DataEnd* end, const HeaderLine& header) {
    if (!fFileExist(cFile)) return {};
    const int handle = FOPEN(cFile, kOpenRead);
    Array table = fReadFile2ArrayM_Open(handle, nSkip, cChk, lConvert, lPoln, end, header);
    FCLOSE(handle);
    return table;
}

Array fReadFile2ArrayMemo(std::string_view cFile, long nSkip, std::string_view cChk, bool lConvert,
                          bool lPoln) {
    if (!fFileExist(cFile)) return {};
    const std::string text = MEMOREAD(cFile);
    detail::TextLines lines(text);
    return readRowTable(lines, nSkip, cChk, lConvert, lPoln, static_cast<long>(text.size()));
}

Array fReadFile2ArrayM_Open(int nOpen, long nSkip, std::string_view cChk, bool lConvert, bool lPoln,
                            DataEnd* end, const HeaderLine& header) {
    if (!detail::readable(nOpen)) return {};
    const long size = bytesToEnd(nOpen);
    return detail::withReader(nOpen, kDataBlock, [&](detail::LineReader& reader) {
        return readRowTable(reader, nSkip, cChk, lConvert, lPoln, size, end, header);
    });
}

bool readDataLines(std::string_view cFile, long nSkip,
                   const std::function<void(std::string_view)>& line, DataEnd* end,
                   const HeaderLine& header) {
    if (!fFileExist(cFile)) return false;
    const int handle = FOPEN(cFile, kOpenRead);
    detail::LineReader reader(handle, kDataBlock);
    detail::skipLines(reader, nSkip, header);
    forEachDataLine(reader, nSkip, end, line);
    FCLOSE(handle);
    return true;
}

void splitDataLine(std::string_view line, std::string_view delimiter, bool dropEmpty,
                   std::vector<std::string_view>& fields) {
    fields.clear();
    forEachField(line, delimiter, dropEmpty,
                 [&fields](std::string_view field) { fields.push_back(field); });
}

// forEachField's steps, each field read as a plain decimal where it stands.
bool plainDecimalFields(std::string_view line, std::string_view delimiter, bool dropEmpty,
                        std::vector<PlainField>& fields) {
    fields.clear();
    if (delimiter.size() != 1 || partOfNumbers(delimiter.front())) return false;
    const char d = delimiter.front();
    const bool keepTabs = d == '\t';
    std::string_view rest = trimStart(line, keepTabs);
    if (rest.empty()) return true;
    for (;;) {
        const char* const end = rest.data() + rest.size();
        const char* at = rest.data();
        if (*at == d) {
            if (!dropEmpty) fields.push_back({true, {}});
        } else {
            // After the trim a field starts with its number, and blanks may follow it.
            PlainField field;
            at = readPlainDecimal(at, end, field.number);
            if (!at) return false;
            while (at < end && *at != d && isBlankChar(*at))
                ++at;
            if (at < end && *at != d) return false;
            fields.push_back(field);
            if (at == end) return true;
        }
        rest =
            trimStart(std::string_view(at + 1, static_cast<std::size_t>(end - at - 1)), keepTabs);
        if (EMPTY(rest)) return true;
    }
}

Array faAd8(Array aAraVal, const Array& aPom) {
    if (!aPom.empty()) aAraVal.push(aPom.clone());
    return aAraVal;
}

Array fReadArray1(std::string_view cFile, std::optional<long> nMaxLin, bool lNumLines) {
    Array entries;
    const int handle = FOPEN(cFile, kOpenRead);
    if (handle < 0) return entries;
    detail::LineReader reader(handle, kListWindow);
    while (const std::optional<std::string_view> line = reader.next()) {
        if (*line == "\x1a") break;
        if (!lNumLines) {
            entries.push(*line);
        } else {
            const long count = groupLineCount(*line);
            std::string entry;
            bool complete = true;
            for (long i = 0; i < count; ++i) {
                const std::optional<std::string_view> part = reader.next();
                if (!part) {
                    complete = false;
                    break;
                }
                if (i > 0) entry += "\r\n";
                entry += *part;
            }
            entries.push(entry);
            if (!complete) break;
        }
        if (nMaxLin && static_cast<long>(entries.size()) >= *nMaxLin) break;
    }
    FCLOSE(handle);
    return entries;
}

Array fReadArray(std::string_view cFile, Array aAra) {
    const int handle = FOPEN(cFile, kOpenRead);
    if (handle < 0) return aAra;
    detail::LineReader reader(handle, kListWindow);
    for (Value& element : aAra) {
        const std::optional<std::string_view> line = reader.next();
        element = !line || EMPTY(*line) ? Value(" ") : Value(*line);
    }
    FCLOSE(handle);
    return aAra;
}

bool fSaveArray(std::string_view cFile, const Array& aAra) {
    std::string text;
    for (const Value& element : aAra) {
        text.append(element.text()).append("\r\n");
    }
    return MEMOWRIT(cFile, text);
}

bool fSearchFileString(int nOpen, std::string_view cString, long nSkip, std::string& cLineOut) {
    return detail::withReader(nOpen, kDataBlock, [&](detail::LineReader& reader) {
        while (const std::optional<std::string_view> line = reader.next()) {
            if (SUBSTR(*line, nSkip + 1, static_cast<long>(cString.size())) == cString) {
                cLineOut = *line;
                return true;
            }
        }
        return false;
    });
}

Array fReadFile2ArrayM2S(std::string_view cFile, long nSkip, long nSir, long nLen, Array aCom1) {
    Array sections(static_cast<std::size_t>(std::max(nLen, 0L)));
    const int log = FCREATE("ReadArr.LOG");
    if (!fFileExist(cFile)) {
        FCLOSE(log);
        return sections;
    }
    const int handle = FOPEN(cFile, kOpenRead);
    detail::LineReader reader(handle, kListWindow);
    for (Value& section : sections) {
        if (const std::optional<std::string_view> title = reader.next()) {
            aCom1.push(ALLTRIM(*title));
        }
        detail::skipLines(reader, nSkip - 1);
        Array pairs;
        while (const std::optional<std::string_view> line = reader.next()) {
            if (EMPTY(*line)) break;
            const std::string first = SUBSTR(*line, 1, nSir),
                              second = SUBSTR(*line, nSir + 1, nSir);
            pairs.push(Array{first, second});
            FWRITE(log, first + " , " + second + "\r\n");
        }
        if (!pairs.empty()) section = pairs;
    }
    FCLOSE(handle);
    FCLOSE(log);
    return sections;
}
