// The delimiter of a data file: guessed from its data lines, named in the form and in the
// boxes, and what another one would make of a line that the description's splits wrongly.
#include <algorithm>
#include <array>
#include <cctype>

#include "ulk2win/files/files.h"
#include "ulk2win/plot/plot.h"
#include "ulk2win/plot/plot_internal.h"

namespace {

// The characters a data file's fields may be apart by, the one to take first where several
// split the lines alike first (but for a comma between the digits of numbers that blanks split
// off). A colon comes last: times of day hold it in files apart by anything else.
constexpr std::array<char, 5> kCandidates{'\t', ';', ',', ' ', ':'};

// Names that the Delimiter field shows for the characters that cannot be seen or typed there,
// and reads back, in any case; "Space" is read too.
constexpr std::string_view kTabName = "TAB";
constexpr std::string_view kBlankName = "Blank";

bool holdsDigit(std::string_view line) {
    return std::any_of(line.begin(), line.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// The fields of a line as the reading splits it at `delimiter`, empty fields kept.
std::size_t fieldCount(std::string_view line, std::string_view delimiter) {
    DataFields fields;
    splitDataLine(line, delimiter, false, fields);
    return fields.texts.size();
}

// The number of fields, two at least, that most of the lines split into at a delimiter (the
// one met first where several are shared as often), how many lines share it, and the first
// of them; no lines where the delimiter splits none.
struct Alike {
    std::size_t fields = 0;
    std::size_t lines = 0;
    std::string_view first;
};

Alike mostAlike(const std::vector<std::string_view>& lines, std::string_view delimiter) {
    std::vector<Alike> shared;
    for (const std::string_view line : lines) {
        const std::size_t fields = fieldCount(line, delimiter);
        if (fields < 2) continue;
        const auto known = std::find_if(shared.begin(), shared.end(),
                                        [fields](const Alike& a) { return a.fields == fields; });
        if (known != shared.end()) {
            ++known->lines;
        } else {
            shared.push_back({fields, 1, line});
        }
    }
    Alike most;
    for (const Alike& a : shared) {
        if (a.lines > most.lines) most = a;
    }
    return most;
}

// Whether the lines hold commas, each inside a field that `delimiter` splits off and that is a
// number with a decimal comma ("1 0,41 19,1"), where a split at the comma would cut numbers.
bool decimalCommasApart(const std::vector<std::string_view>& lines, std::string_view delimiter) {
    DataFields fields;
    bool any = false;
    for (const std::string_view line : lines) {
        splitDataLine(line, delimiter, false, fields);
        for (const std::string_view field : fields.texts) {
            if (field.find(',') == std::string_view::npos) continue;
            double read = 0;
            if (plot_detail::notedCellNumber(field, false, true, read) !=
                plot_detail::CellNumber::DecimalComma)
                return false;
            any = true;
        }
    }
    return any;
}

}  // namespace

namespace plot_detail {

bool isComment(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos) return false;
    const char c = line[first];
    return commentStart(c) && (c != '/' || line.substr(first, 2) == "//");
}

bool holdsLettersOrDigits(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b >= 0x80 || std::isalnum(b);
    });
}

std::string_view labelsText(std::string_view line) {
    if (!isComment(line)) return line;
    std::size_t at = line.find_first_not_of(" \t");
    while (at < line.size() && commentStart(line[at]))
        ++at;
    at = line.find_first_not_of(" \t", at);
    return at == std::string_view::npos ? std::string_view() : line.substr(at);
}

std::optional<std::string> guessDelimiter(const std::vector<std::string_view>& lines) {
    std::optional<std::string> best;
    std::size_t bestAlike = 0;
    for (const char candidate : kCandidates) {
        const std::string_view delimiter(&candidate, 1);
        const std::size_t alike = mostAlike(lines, delimiter).lines;
        // A comma that splits the lines as blanks do is a decimal comma where the blanks leave
        // numbers with a decimal comma.
        const bool decimalCommas = candidate == ' ' && alike > 0 && alike == bestAlike &&
                                   best == "," && decimalCommasApart(lines, delimiter);
        if (alike > bestAlike || decimalCommas) {
            best = std::string(1, candidate);
            bestAlike = alike;
        }
    }
    return best;
}

std::vector<std::string_view> dataLinesOf(const Array& lines) {
    std::vector<std::string_view> kept, digits;
    for (const Value& line : lines) {
        const std::string_view text = line.isText() ? line.text() : std::string_view();
        if (EMPTY(text) || isComment(text)) continue;
        kept.push_back(text);
        if (holdsDigit(text)) digits.push_back(text);
    }
    return digits.empty() ? kept : digits;
}

std::vector<std::string_view> alikeDataLines(const std::vector<std::string_view>& lines,
                                             std::string_view delimiter) {
    if (lines.empty()) return {};
    const Alike most = mostAlike(lines, delimiter);
    if (most.lines == 0) return {lines.front()};
    std::vector<std::string_view> alike;
    for (const std::string_view line : lines) {
        if (fieldCount(line, delimiter) == most.fields) alike.push_back(line);
    }
    return alike;
}

std::string shownDelimiter(std::string_view delimiter) {
    if (delimiter == "\t") return std::string(kTabName);
    if (delimiter == " ") return std::string(kBlankName);
    return std::string(delimiter);
}

std::string typedDelimiter(std::string_view typed) {
    // A blank typed alone is the blank itself; blanks around a name are not part of it.
    const std::string name = UPPER(ALLTRIM(typed));
    if (name == UPPER(kTabName)) return "\t";
    if (name == UPPER(kBlankName) || name == "SPACE") return " ";
    return std::string(typed);
}

std::string splitAt(std::string_view delimiter) {
    if (delimiter == "\t") return "split at TABs";
    if (delimiter == " ") return "split at blanks";
    return "split at \"" + std::string(delimiter) + "\"";
}

std::string otherDelimiterNote(const SplitLine& line, std::size_t fields) {
    const std::optional<std::string> other = guessDelimiter({line.text});
    if (!other || *other == line.delimiter) return {};
    const std::size_t otherFields = fieldCount(line.text, *other);
    if (otherFields <= fields) return {};
    return "; " + splitAt(*other) + " it has " + std::to_string(otherFields) +
           " fields, and Select on the file guesses the delimiter";
}

}  // namespace plot_detail
