// Column data files read into row tables, lines split into fields, and line lists.
#include <algorithm>
#include <cstdint>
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

// How a field that starts with a double quote is read: as written (the texts of a description,
// a delimiter's other uses); as one field whatever it holds, the way spreadsheets write names
// that hold the delimiter (a data line); or not at all, the split stopping there (a data line
// that the loops for lines without quotes meet, which gives it to the split that knows them).
enum class Quotes : std::uint8_t { AsWritten, Field, Stop };

// How a line's split ended: every field given; a field in quotes that the line does not close
// given, running to the line's end; stopped at a field in quotes (Quotes::Stop), the fields
// given before it to be taken back.
enum class Split : std::uint8_t { Whole, OpenQuote, AtQuote };

// The field in double quotes at the start of `text`, its value appended to `value`: what the
// quotes enclose, two quotes in a row standing for one. Gives where the closing quote ends; npos
// when no quote closes it, and then the value runs to the end of the text.
std::size_t readQuoted(std::string_view text, std::string& value) {
    for (std::size_t from = 1;;) {
        const std::size_t quote = text.find('"', from);
        value.append(text.substr(from, quote - from));
        if (quote == std::string_view::npos) return quote;
        if (quote + 1 < text.size() && text[quote + 1] == '"') {
            value += '"';
            from = quote + 2;
            continue;
        }
        return quote + 1;
    }
}

// A field in double quotes at the start of `rest`, as forEachField reads it: its value, made
// in `unquoted` behind what it holds, what follows the delimiter after it (its blanks passed
// over), whether a quote closed it, and whether it is the line's last field.
struct QuotedField {
    std::string_view value;
    std::string_view rest;
    bool closed = true;
    bool last = true;
};

QuotedField quotedField(std::string_view rest, std::string_view delimiter, bool keepTabs,
                        std::string& unquoted) {
    QuotedField field;
    const std::size_t start = unquoted.size();
    const std::size_t closed = readQuoted(rest, unquoted);
    if (closed == std::string_view::npos) {
        field.value = std::string_view(unquoted).substr(start);
        field.closed = false;
        return field;
    }
    rest.remove_prefix(closed);
    const std::size_t at = findDelimiter(rest, delimiter);
    const std::string_view after = rest.substr(0, at);
    if (!EMPTY(after)) unquoted.append(after);
    field.value = std::string_view(unquoted).substr(start);
    if (at == std::string_view::npos) return field;
    field.rest = trimStart(rest.substr(at + 1), keepTabs);
    field.last = EMPTY(field.rest);
    return field;
}

// Splits a line into fields at the delimiter (fLine2Array's rules) and gives each to `add`.
// With `Quotes::Field`, a field whose first character (after its blanks) is a double quote
// is the value the quotes enclose, delimiters included, followed by whatever stands between
// the closing quote and the next delimiter unless that is blanks only; a quote anywhere else
// is a character like any other. The values of such fields are made in `unquoted`, emptied at
// the line's first one, so that those given to `add` stay valid until the next line with a
// quoted field is split. A quote that the line does not close makes the rest of the line that
// field's text.
template <Quotes quotes, class Add>
Split forEachField(std::string_view line, std::string_view delimiter, bool dropEmpty,
                   std::string* unquoted, Add add) {
    const bool keepTabs = !delimiter.empty() && delimiter.front() == '\t';
    std::string_view rest = trimStart(line, keepTabs);
    bool firstQuoted = true;
    for (;;) {
        if constexpr (quotes != Quotes::AsWritten) {
            if (!rest.empty() && rest.front() == '"') {
                if constexpr (quotes == Quotes::Stop) return Split::AtQuote;
                if (firstQuoted) {
                    // Every value is made of the line's own characters, one at most for each:
                    // the storage never moves while the line's fields are made.
                    unquoted->clear();
                    unquoted->reserve(line.size());
                    firstQuoted = false;
                }
                const QuotedField field = quotedField(rest, delimiter, keepTabs, *unquoted);
                add(field.value);
                if (!field.closed) return Split::OpenQuote;
                if (field.last) return Split::Whole;
                rest = field.rest;
                continue;
            }
        }
        const std::size_t at = findDelimiter(rest, delimiter);
        if (at == 0) {
            if (!dropEmpty) add({});
        } else if (at != std::string_view::npos) {
            add(rest.substr(0, at));
        }
        if (at != std::string_view::npos) rest = trimStart(rest.substr(at + 1), keepTabs);
        if (EMPTY(rest)) return Split::Whole;
        if (at == std::string_view::npos) {
            add(rest);
            return Split::Whole;
        }
    }
}

// The fields of a data line that holds a field in quotes, into `fields` (emptied first).
// Kept apart from the loops that split the other lines, which stop at such a line.
[[gnu::noinline]] Split splitQuotedLine(std::string_view line, std::string_view delimiter,
                                        bool dropEmpty, DataFields& fields) {
    fields.texts.clear();
    return forEachField<Quotes::Field>(
        line, delimiter, dropEmpty, &fields.unquoted,
        [&fields](std::string_view field) { fields.texts.emplace_back(field); });
}

// How far the data lines of a column data file have been read: the data lines so far, and
// whether the reading has ended, at the end of the file or at a line of blanks.
struct DataLineCount {
    long lines = 0;
    bool ended = false, blank = false;
};

// The data lines of a column data file from the reader's position after the header lines, each
// given to `line`, up to the end of the file or the first line of blanks; `line` may stop the
// reading at a line by returning false, and the next call goes on after it.
template <class Lines, class Line>
void forEachDataLine(Lines& reader, DataLineCount& count, Line line) {
    long lines = count.lines;
    while (!count.ended) {
        const std::optional<std::string_view> text = reader.next();
        if (!text || EMPTY(*text)) {
            count.ended = true;
            count.blank = text.has_value();
            break;
        }
        ++lines;
        if (!line(*text)) break;
    }
    count.lines = lines;
}

// The first data line, kept as it stands into `first` and handed to `line`; the next call of
// forEachDataLine goes on after it, so that the loop over the other lines is made as before.
template <class Lines, class Line>
void firstDataLine(Lines& reader, DataLineCount& count, std::string& first, Line line) {
    forEachDataLine(reader, count, [&](std::string_view text) {
        first = text;
        line(text);
        return false;
    });
}

// Where the data lines ended, after `headerLines` header lines, into `end` when it is given;
// only then are the lines after a line of blanks looked at, to be counted.
template <class Lines>
void dataEnd(Lines& reader, long nSkip, long headerLines, const DataLineCount& count,
             std::string first, DataEnd* end) {
    if (!end) return;
    *end = DataEnd();
    end->headerLines = headerLines;
    end->dataLines = count.lines;
    end->firstLine = std::move(first);
    if (!count.blank) {
        end->emptyFile = reader.consumed() == 0;
        return;
    }
    end->blankLine = std::max(nSkip, 0L) + count.lines + 1;
    while (const std::optional<std::string_view> text = reader.next()) {
        if (!EMPTY(*text)) ++end->linesAfter;
    }
}

// Whether a number's text could hold the delimiter: then a line is no plain decimals apart.
bool partOfNumbers(char delimiter) {
    return (delimiter >= '0' && delimiter <= '9') || delimiter == '.' || delimiter == '-' ||
           delimiter == '+' || delimiter == '\r' || delimiter == '\n';
}

// A row table as its rows are made: the table, the cells of the row at hand, how the cells are
// made, and the lines with a quote that the line does not close.
struct RowTableMaking {
    std::string_view delimiter;
    bool convert, dropEmpty;
    long headerBytes, bytesLeft;
    Array table;
    std::vector<Value> cells;
    DataFields quoted;
    long openQuoteLines = 0, firstOpenQuote = 0;

    Value cell(std::string_view field) const { return convert ? Value(VAL(field)) : Value(field); }

    // The cells made into a row, when there are any.
    template <class Lines>
    void addRow(const Lines& reader) {
        if (cells.empty()) return;
        // A row is made at its size, its fields in the allocation of the row itself.
        table.push(Array::of(std::move(cells)));
        if (table.size() == kSampleRows) {
            reserveRows(table, reader.consumed() - headerBytes, bytesLeft - reader.consumed());
        }
    }
};

// The rows of the data lines, up to the last or to a line with a field in quotes, which is
// given back for the split that knows quotes. Apart from that split, so that it makes no
// difference to how this loop, which most lines take, is made.
template <class Lines>
[[gnu::noinline]] std::optional<std::string_view> rowsWithoutQuotes(Lines& reader,
                                                                    DataLineCount& count,
                                                                    RowTableMaking& making) {
    std::vector<Value>& cells = making.cells;
    const bool convert = making.convert;
    std::optional<std::string_view> quoted;
    forEachDataLine(reader, count, [&](std::string_view line) {
        cells.clear();
        const Split split = forEachField<Quotes::Stop>(line, making.delimiter, making.dropEmpty,
                                                       nullptr, [&](std::string_view field) {
                                                           if (convert) {
                                                               cells.emplace_back(VAL(field));
                                                           } else {
                                                               cells.emplace_back(field);
                                                           }
                                                       });
        if (split == Split::AtQuote) {
            quoted = line;
            return false;
        }
        making.addRow(reader);
        return true;
    });
    return quoted;
}

// The row of a data line with a field in quotes, line `lineNumber` of the file.
template <class Lines>
[[gnu::noinline]] void rowWithQuotes(std::string_view line, long lineNumber, const Lines& reader,
                                     RowTableMaking& making) {
    making.cells.clear();
    const Split split = splitQuotedLine(line, making.delimiter, making.dropEmpty, making.quoted);
    if (split == Split::OpenQuote && making.openQuoteLines++ == 0) {
        making.firstOpenQuote = lineNumber;
    }
    for (const std::string_view field : making.quoted.texts)
        making.cells.push_back(making.cell(field));
    making.addRow(reader);
}

// The row table of a column data file. `bytesLeft` (from the start of the lines to the end of
// the file) sizes the table.
template <class Lines>
Array readRowTable(Lines& reader, long nSkip, std::string_view delimiter, bool convert,
                   bool dropEmpty, long bytesLeft, DataEnd* end = nullptr,
                   const HeaderLine& header = {}) {
    const long headerLines = detail::skipLines(reader, nSkip, header);
    RowTableMaking making{delimiter, convert, dropEmpty, reader.consumed(), bytesLeft, {}, {}, {}};
    DataLineCount count;
    std::string first;
    // The split that knows quotes splits a line without them as the other loop does.
    firstDataLine(reader, count, first, [&](std::string_view line) {
        rowWithQuotes(line, std::max(nSkip, 0L) + 1, reader, making);
    });
    while (const std::optional<std::string_view> line = rowsWithoutQuotes(reader, count, making))
        rowWithQuotes(*line, std::max(nSkip, 0L) + count.lines, reader, making);
    dataEnd(reader, nSkip, headerLines, count, std::move(first), end);
    if (end) {
        end->openQuoteLines = making.openQuoteLines;
        end->firstOpenQuote = making.firstOpenQuote;
    }
    // Room left by rows longer than the first ones, or by data that ended early, is given
    // back; storage of that size is shrunk where it lies, not copied.
    making.table.shrinkToFit();
    return std::move(making.table);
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
    forEachField<Quotes::AsWritten>(cLine, cChk, lPoln, nullptr, [&fields](std::string_view field) {
        fields.emplace_back(field);
    });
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
    const long headerLines = detail::skipLines(reader, nSkip, header);
    DataLineCount count;
    std::string first;
    firstDataLine(reader, count, first, line);
    forEachDataLine(reader, count, [&line](std::string_view text) {
        line(text);
        return true;
    });
    dataEnd(reader, nSkip, headerLines, count, std::move(first), end);
    FCLOSE(handle);
    return true;
}

bool splitDataLine(std::string_view line, std::string_view delimiter, bool dropEmpty,
                   DataFields& fields) {
    fields.texts.clear();
    Split split = forEachField<Quotes::Stop>(
        line, delimiter, dropEmpty, nullptr,
        [&fields](std::string_view field) { fields.texts.push_back(field); });
    if (split == Split::AtQuote) [[unlikely]]
        split = splitQuotedLine(line, delimiter, dropEmpty, fields);
    return split != Split::OpenQuote;
}

Array dataLineFields(std::string_view line, std::string_view delimiter, bool dropEmpty) {
    DataFields fields;
    splitDataLine(line, delimiter, dropEmpty, fields);
    return Array::of(std::vector<Value>(fields.texts.begin(), fields.texts.end()));
}

std::optional<std::string> quotedText(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos || text[first] != '"') return std::nullopt;
    std::string value;
    const std::size_t closed = readQuoted(text.substr(first), value);
    if (closed == std::string_view::npos ||
        text.find_first_not_of(' ', first + closed) != std::string_view::npos) {
        return std::nullopt;
    }
    return value;
}

std::string joinDataFields(const Array& fields, std::string_view delimiter) {
    const char d = delimiter.empty() ? '\0' : delimiter.front();
    std::string line;
    for (std::size_t i = 1; i <= fields.size(); ++i) {
        if (i > 1) line += delimiter;
        const std::string_view field = fields[i].isText() ? fields[i].text() : std::string_view();
        // An empty field between blanks, or at the end, would not be split off unquoted.
        const bool quoted = (d != '\0' && field.find(d) != std::string_view::npos) ||
                            field.find('"') != std::string_view::npos ||
                            (!field.empty() && isBlankChar(field.front())) ||
                            (field.empty() && (d == ' ' || i == fields.size()));
        if (!quoted) {
            line += field;
            continue;
        }
        line += '"';
        for (const char c : field) {
            line += c;
            if (c == '"') line += '"';
        }
        line += '"';
    }
    return line;
}

namespace {

// forEachField's steps, each field read as a decimal by `read` where it stands.
template <const char* (*read)(const char*, const char*, PlainDecimal&)>
bool decimalFields(std::string_view line, std::string_view delimiter, bool dropEmpty,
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
            at = read(at, end, field.number);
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

}  // namespace

bool plainDecimalFields(std::string_view line, std::string_view delimiter, bool dropEmpty,
                        std::vector<PlainField>& fields) {
    return decimalFields<readPlainDecimal>(line, delimiter, dropEmpty, fields);
}

bool commaDecimalFields(std::string_view line, std::string_view delimiter, bool dropEmpty,
                        std::vector<PlainField>& fields) {
    fields.clear();
    return delimiter != "," && decimalFields<readCommaDecimal>(line, delimiter, dropEmpty, fields);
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
