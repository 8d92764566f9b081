// The shape of a data file, as the first lines of it tell: the delimiter of its data lines, what
// each line above the data is, and what each column of the data holds. Select proposes from it,
// and the notes of the reading and the advice of the boxes take it, so that what a line or a
// cell of a data file is, is decided here.
#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <initializer_list>

#include "ulk2win/convert/convert.h"
#include "ulk2win/files/files.h"
#include "ulk2win/plot/plot.h"
#include "ulk2win/plot/plot_internal.h"

using plot_detail::CellKind;
using plot_detail::ColumnCells;
using plot_detail::ColumnKind;
using plot_detail::DataColumns;
using plot_detail::FileShape;
using plot_detail::isLetter;
using plot_detail::LineKind;
using plot_detail::trimmed;

namespace {

// The characters a data file's fields may be apart by, the one to take first where several
// split the lines alike first (but for a comma between the digits of numbers that blanks split
// off). A colon comes last: times of day hold it in files apart by anything else.
constexpr std::array<char, 5> kCandidates{'\t', ';', ',', ' ', ':'};

bool holdsDigit(std::string_view line) {
    return std::any_of(line.begin(), line.end(), plot_detail::isDigit);
}

// The fields of a line as the reading splits it at `delimiter`, empty fields kept.
std::size_t fieldCount(std::string_view line, std::string_view delimiter) {
    DataFields fields;
    splitDataLine(line, delimiter, false, fields);
    return fields.texts.size();
}

// The number of fields, two at least, that most of the lines split into at a delimiter (the
// one met first where several are shared as often), and how many lines share it; no lines
// where the delimiter splits none.
struct Alike {
    std::size_t fields = 0;
    std::size_t lines = 0;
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
            shared.push_back({fields, 1});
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

// Whether most of the lines (half of them at least) hold a TAB: a TAB table, whose fields may
// hold blanks ("Tempel 1") and commas, as a spreadsheet writes it.
bool tabTable(const std::vector<std::string_view>& lines) {
    const auto tabs = std::count_if(lines.begin(), lines.end(), [](std::string_view line) {
        return line.find('\t') != std::string_view::npos;
    });
    return tabs > 0 && 2 * static_cast<std::size_t>(tabs) >= lines.size();
}

// The delimiter of the data lines: TAB where they hold TABs; else the candidate that splits the
// most of them into the same number of fields, two at least; else the character of the first
// of them that splits fields; none for no lines.
std::string dataDelimiter(const std::vector<std::string_view>& lines) {
    if (lines.empty()) return {};
    if (tabTable(lines)) return "\t";
    std::string best;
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
    return best.empty() ? fDelimiter(lines.front()) : best;
}

// The lines of the head that may hold data: no blank or comment line, and where some hold a
// digit, only those (a header of names is no data).
std::vector<std::string_view> dataLinesOf(const Array& head) {
    std::vector<std::string_view> kept, digits;
    for (const Value& line : head) {
        const std::string_view text = line.isText() ? line.text() : std::string_view();
        if (EMPTY(text) || plot_detail::isComment(text)) continue;
        kept.push_back(text);
        if (holdsDigit(text)) digits.push_back(text);
    }
    return digits.empty() ? kept : digits;
}

// Those of the lines that the delimiter splits into as many fields as most of them do, in
// order; the first of them alone where it splits none into two fields or more.
std::vector<std::string_view> alikeLines(const std::vector<std::string_view>& lines,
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

// Line `number` of the head, counted from 1; an empty text for a line the head lacks.
std::string_view headLine(const Array& head, long number) {
    const Value& text = head.get(static_cast<std::size_t>(std::max(number, 0L)));
    return text.isText() ? text.text() : std::string_view();
}

// Whether a line is no text of the file's own: a blank line or a comment.
bool passedOver(std::string_view line) {
    return EMPTY(line) || plot_detail::isComment(line);
}

// What the names of the months begin with, of which three letters or more name a month.
constexpr std::array<std::string_view, 12> kMonths{"january",   "february", "march",    "april",
                                                   "may",       "june",     "july",     "august",
                                                   "september", "october",  "november", "december"};

// A mark that data files write for a value not known or endless: no name.
bool missingMark(std::string_view text) {
    const std::string word = LOWER(ALLTRIM(text));
    return word == "na" || word == "n/a" || word == "nan" || word == "null" || word == "none" ||
           word == "inf" || word == "infinity" || word == "missing";
}

// Whether a cell is a name of a count line: a word that starts with a letter ("malignant",
// "class_0"), no mark for a value not known.
bool nameWord(std::string_view cell) {
    const std::string_view word = trimmed(cell);
    return !word.empty() && isLetter(word.front()) && !missingMark(word);
}

bool wholeNumber(std::string_view cell) {
    const std::string_view word = trimmed(cell);
    return !word.empty() && std::all_of(word.begin(), word.end(), plot_detail::isDigit);
}

// Whether two counts alone, the rows and the columns of a data set wider than them ("506,13"
// above rows of 14 fields), are a count line: more rows than columns, and the columns counted
// with the class column or without it. A first data line of two numbers ("1;2") counts fewer
// rows than columns.
bool bareCounts(const std::vector<double>& counts, std::size_t fields) {
    const auto columns = static_cast<double>(fields);
    return fields > 2 && counts[0] > counts[1] && counts[1] + 1 >= columns && counts[1] <= columns;
}

// Whether the fields of a line are a count line above a data set: the numbers of its rows and
// of its measured columns, no more than the `fields` of its data lines, then names and nothing
// else ("150,4,setosa,versicolor,virginica"), with a name where the data hold numbers, or a count
// of fields the data lines do not have, so that it is no data line of numbers and names; or the
// two counts alone (bareCounts). A header of years ("1990 2000 note") counts no columns.
bool countLine(const std::vector<std::string_view>& cells, const DataColumns& columns,
               std::size_t fields) {
    std::vector<double> counts;
    std::size_t names = 0;
    bool apart = cells.size() != fields;
    for (std::size_t c = 0; c < cells.size(); ++c) {
        if (EMPTY(cells[c])) continue;
        if (names == 0 && wholeNumber(cells[c])) {
            counts.push_back(VAL(cells[c]));
            continue;
        }
        if (!nameWord(cells[c])) return false;
        ++names;
        apart = apart || (c < columns.size() && columns.numbers(c));
    }
    if (counts.size() != 2) return false;
    if (names == 0) return bareCounts(counts, fields);
    return counts[1] <= static_cast<double>(fields) && apart;
}

// The columns, counted from 0, that a line names where it is a header: names apart by the
// delimiter, two at least, none of them a number, a date or a time (a count line above a data
// set, a title with a year), and none beyond the `fields` of the data lines. A header written as
// a comment ("# z c t") names each of as many columns as the data lines have, as a comment of
// other words ("#SPECIES = BLUEFIN") seldom does. None for any other line: a blank one, a rule,
// a comment of other words.
std::vector<bool> namedColumns(std::string_view line, std::string_view delimiter,
                               std::size_t fields) {
    if (EMPTY(line)) return {};
    DataFields split;
    splitDataLine(plot_detail::labelsText(line), delimiter, false, split);
    const bool comment = plot_detail::isComment(line);
    if (comment && split.texts.size() != fields) return {};
    const bool comma = plot_detail::decimalComma(delimiter);
    std::vector<bool> named;
    std::size_t names = 0;
    for (std::size_t c = 0; c < split.texts.size(); ++c) {
        const std::string_view field = split.texts[c];
        if (!plot_detail::holdsLettersOrDigits(field)) {
            if (comment) return {};
            if (c < fields) named.push_back(false);
            continue;
        }
        if (c >= fields || plot_detail::numberOrDate(field, comma)) return {};
        named.push_back(true);
        ++names;
    }
    if (names < 2) return {};
    return named;
}

// Whether a cell holds a blank between two other characters.
bool innerBlank(std::string_view cell) {
    const std::string_view word = trimmed(cell);
    return word.find_first_of(" \t") != std::string_view::npos;
}

// Whether a text, blanks around it apart, is letters and digits alone, with a letter, and no
// number or mark: a code ("ABQ", "K00M").
bool codeText(std::string_view text) {
    const std::string_view word = trimmed(text);
    const bool lettersAndDigits =
        !word.empty() && std::all_of(word.begin(), word.end(),
                                     [](char c) { return isLetter(c) || plot_detail::isDigit(c); });
    return lettersAndDigits && !plot_detail::numberField(word) && !missingMark(word);
}

// Whether a cell is a month's name alone ("Sep", "September").
bool monthWord(std::string_view cell) {
    const std::string_view word = trimmed(cell);
    return !word.empty() && std::all_of(word.begin(), word.end(), isLetter) &&
           plot_detail::monthNameAt(word, 0);
}

// Whether a cell is a whole number of one of the `sizes` of digits from `least` to `most`: a
// date's day or year.
bool datePart(std::string_view cell, std::initializer_list<std::size_t> sizes, double least,
              double most) {
    const std::size_t digits = trimmed(cell).size();
    if (!wholeNumber(cell) || std::find(sizes.begin(), sizes.end(), digits) == sizes.end())
        return false;
    const double number = VAL(trimmed(cell));
    return number >= least && number <= most;
}

bool dayNumber(std::string_view cell) {
    return datePart(cell, {1, 2}, 1, 31);
}
bool yearNumber(std::string_view cell) {
    return datePart(cell, {2, 4}, 0, 9999);
}
bool fullYear(std::string_view cell) {
    return datePart(cell, {4}, 0, 9999);
}

// Marks a column as one of dates, read as text in X and never as Y numbers.
void markDates(ColumnCells& column) {
    column = {.filled = column.filled, .x = column.filled, .dates = column.filled};
}

// How many cells of a column, where blanks split the lines, hold more than a gap, and of them
// how many read as a part of a date.
struct DateParts {
    std::size_t filled = 0, months = 0, days = 0, years = 0, fullYears = 0;
};

void addDateParts(std::vector<DateParts>& parts, const std::vector<std::string_view>& cells) {
    parts.resize(std::max(parts.size(), cells.size()));
    for (std::size_t c = 0; c < cells.size(); ++c) {
        if (EMPTY(cells[c])) continue;
        DateParts& column = parts[c];
        ++column.filled;
        column.months += static_cast<std::size_t>(monthWord(cells[c]));
        column.days += static_cast<std::size_t>(dayNumber(cells[c]));
        column.years += static_cast<std::size_t>(yearNumber(cells[c]));
        column.fullYears += static_cast<std::size_t>(fullYear(cells[c]));
    }
}

// Blanks split a date written with a month's name ("19 Sep 2003", "2003 Sep 19", "Sep 19 2003")
// into its day, month and year: those columns hold the date, which X reads as text, and no Y
// numbers such as the days or the years. Months without a day beside them hold dates alone
// ("Jan 12 30").
void joinSplitDates(DataColumns& columns, const std::vector<DateParts>& parts) {
    const auto all = [&parts](std::size_t c, std::size_t DateParts::*part) {
        return c < parts.size() && parts[c].filled > 0 && parts[c].*part == parts[c].filled;
    };
    for (std::size_t m = 0; m < parts.size(); ++m) {
        if (!all(m, &DateParts::months)) continue;
        std::size_t first = m, last = m;
        if (m > 0 && all(m - 1, &DateParts::days)) {
            first = m - 1;
            last = all(m + 1, &DateParts::years) ? m + 1 : m;
        } else if (m > 0 && all(m - 1, &DateParts::fullYears) && all(m + 1, &DateParts::days)) {
            first = m - 1;
            last = m + 1;
        } else if (all(m + 1, &DateParts::days) && all(m + 2, &DateParts::fullYears)) {
            last = m + 2;
        }
        for (std::size_t c = first; c <= last; ++c)
            markDates(columns.cells[c]);
    }
}

// Whether a line may be the last text of a head without data: no comment, blank line or rule.
bool lastText(LineKind kind) {
    return kind == LineKind::Title || kind == LineKind::Other || kind == LineKind::Count;
}

// The building of a file's shape from its head.
class ShapeReader {
  public:
    ShapeReader(const Array& head, const plot_detail::ShapeRules& rules)
        : head_(head), rules_(rules) {}

    FileShape read() {
        shape_.headLines = head_.size();
        shape_.wholeFile = head_.size() < plot_detail::kShapeLines;
        const std::vector<std::string_view> data = dataLinesOf(head_);
        if (data.empty()) {
            kindsAbove();
            return std::move(shape_);
        }
        shape_.delimiter = rules_.delimiter ? *rules_.delimiter : dataDelimiter(data);
        const std::vector<std::string_view> alike = alikeLines(data, shape_.delimiter);
        if (shape_.delimiter.empty() || alike.empty()) return std::move(shape_);
        judgeColumns(alike);
        shape_.firstData = firstDataLine(alike.size());
        if (shape_.firstData > 0) judgeColumns(block());
        kindsAbove();
        textsAbove();
        return std::move(shape_);
    }

  private:
    bool comma() const { return plot_detail::decimalComma(shape_.delimiter); }
    bool tabs() const { return shape_.delimiter == "\t"; }

    // The fields of a line; a quoted one's text is held by them.
    DataFields cells(std::string_view line) const {
        DataFields fields;
        splitDataLine(line, shape_.delimiter, false, fields);
        return fields;
    }

    // The columns of the lines that hold data, on the axes of the rules, the number of fields
    // of the first of them, and X as they propose it.
    void judgeColumns(const std::vector<std::string_view>& lines) {
        DataColumns columns;
        columns.logX = rules_.logX;
        columns.logY = rules_.logY;
        const bool blanks = shape_.delimiter == " ";
        std::vector<DateParts> dateParts;
        DataFields fields;
        for (const std::string_view line : lines) {
            splitDataLine(line, shape_.delimiter, false, fields);
            columns.add(fields.texts, comma(), tabs());
            if (blanks) addDateParts(dateParts, fields.texts);
        }
        if (blanks) joinSplitDates(columns, dateParts);
        shape_.columns = std::move(columns);
        shape_.fields = lines.empty() ? 0 : fieldCount(lines.front(), shape_.delimiter);
        shape_.x = proposedX();
    }

    // The first column, when it holds numbers or X is read as text; else the first that holds
    // numbers beside a Y column that does; else, beside a column of numbers and where the rules
    // allow it, the first column read as text, which X as string places by its rows; else the
    // first, whose lack of numbers the boxes of the reading then tell.
    plot_detail::XColumn proposedX() const {
        const DataColumns& columns = shape_.columns;
        if (rules_.xAsText) return {0, true};
        if (columns.size() == 0 || columns.x(0)) return {};
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (columns.x(c) && columns.yBeside(c)) return {c, false};
        }
        return {0, rules_.textX && columns.yBeside(0)};
    }

    // Whether a cell of the X column reads as X: a number, or the month that starts a date
    // that blanks split (joinSplitDates).
    bool xCell(std::string_view cell) const {
        return plot_detail::xNumber(cell, false, comma()) ||
               (shape_.columns.dates(shape_.x.column) && monthWord(cell));
    }

    // Whether a line of the head is a data line: no blank line or comment, a number in the X
    // column (unless X is read as text), numbers in at least half of the columns of numbers
    // that the line has, and no count line. A title or a header with a number among its words
    // ("Table 3 of 1990", "x1;spirala 1") is none; a line with a gap or a mark among its numbers
    // ("1,n/a") is one.
    bool holdsData(std::string_view line) const {
        if (passedOver(line)) return false;
        const DataFields fields = cells(line);
        const std::vector<std::string_view>& texts = fields.texts;
        const DataColumns& columns = shape_.columns;
        const plot_detail::XColumn& x = shape_.x;
        if (!x.asText && (x.column >= texts.size() || !xCell(texts[x.column]))) return false;
        std::size_t numbers = 0, held = 0;
        for (std::size_t c = 0; c < texts.size() && c < columns.size(); ++c) {
            if (!columns.numbers(c)) continue;
            ++numbers;
            if (plot_detail::xNumber(texts[c], false, comma())) ++held;
        }
        return held > 0 && 2 * held >= numbers && !countLine(texts, columns, shape_.fields);
    }

    // The first data line of the head, 0 for none; where no line holds a number, the first of
    // the lines that split alike, several of them, are data without numbers.
    long firstDataLine(std::size_t alike) const {
        const bool anyNumbers = shape_.anyNumbers();
        for (long line = 1; line <= static_cast<long>(head_.size()); ++line) {
            const std::string_view text = headLine(head_, line);
            if (anyNumbers ? holdsData(text) : alike > 1 && alikeLine(text)) return line;
        }
        return 0;
    }

    bool alikeLine(std::string_view line) const {
        return !passedOver(line) && fieldCount(line, shape_.delimiter) == shape_.fields;
    }

    // The data lines that the reading reads from the first one: down to the line of blanks that
    // ends them, comments left out, those that split as most of them do.
    std::vector<std::string_view> block() const {
        std::vector<std::string_view> lines;
        for (long line = shape_.firstData; line <= static_cast<long>(head_.size()); ++line) {
            const std::string_view text = headLine(head_, line);
            if (EMPTY(text)) break;
            if (!plot_detail::isComment(text)) lines.push_back(text);
        }
        return alikeLines(lines, shape_.delimiter);
    }

    // The lines above the data: down to the first data line, or in a head without one, down to
    // its last line that is no blank line.
    long linesAbove() const {
        if (shape_.firstData > 0) return shape_.firstData - 1;
        long last = static_cast<long>(head_.size());
        while (last > 0 && EMPTY(headLine(head_, last)))
            --last;
        return last;
    }

    void kindsAbove() {
        const long above = linesAbove();
        for (long line = 1; line <= above; ++line)
            shape_.lines.push_back(kindOf(line));
        if (shape_.firstData > 0) shape_.lines.push_back(LineKind::Data);
    }

    LineKind kindOf(long number) const {
        const std::string_view line = headLine(head_, number);
        if (EMPTY(line)) return LineKind::Blank;
        if (plot_detail::isRule(line)) return LineKind::Rule;
        if (!plot_detail::isComment(line) &&
            countLine(cells(line).texts, shape_.columns, shape_.fields))
            return LineKind::Count;
        if (!namedColumns(line, shape_.delimiter, shape_.fields).empty()) return LineKind::Names;
        if (plot_detail::isComment(line)) return LineKind::Comment;
        if (titleLine(number)) return LineKind::Title;
        return LineKind::Other;
    }

    // Whether line `number` of the head is the graph's title: the file's first text that is no
    // comment and is split by the delimiter otherwise than the data lines, which a row of the
    // table would not be. A line below other texts (below a description of the file) is none.
    bool titleLine(long number) const {
        for (long above = 1; above < number; ++above) {
            if (!passedOver(headLine(head_, above))) return false;
        }
        return fieldCount(headLine(head_, number), shape_.delimiter) != shape_.fields;
    }

    // The labels from a line that names the columns just above the data, or just above a rule
    // there (the reading takes the rule as the labels line and the header above it in its place),
    // and the graph title from a title line just above those, or just above the data where no
    // header stands.
    void textsAbove() {
        const long top = linesAbove() + 1;
        long names = top - 1;
        if (shape_.line(names) == LineKind::Rule && shape_.line(names - 1) == LineKind::Names) {
            --names;
            shape_.ruled = true;
        }
        if (shape_.line(names) == LineKind::Names) {
            shape_.namesLine = names;
            shape_.named = namedColumns(headLine(head_, names), shape_.delimiter, shape_.fields);
        } else if (shape_.firstData == 0 && lastText(shape_.line(names))) {
            // A head without a data line ends in its header, of whatever shape: the reading then
            // tells that no data line follows it.
            shape_.namesLine = names;
        }
        // The reading takes the title from the line just above the labels line it reads: with a
        // rule, that is the header. A line above the header that might name the columns too is
        // the title where it is one.
        if (shape_.ruled) return;
        const long title = shape_.namesLine > 0 ? shape_.namesLine - 1 : top - 1;
        const LineKind kind = shape_.line(title);
        if (kind != LineKind::Title && (kind != LineKind::Names || !titleLine(title))) return;
        shape_.titleLine = title;
        shape_.lines[static_cast<std::size_t>(title) - 1] = LineKind::Title;
    }

    const Array& head_;
    const plot_detail::ShapeRules& rules_;
    FileShape shape_;
};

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

bool numberField(std::string_view field, std::string_view exponents) {
    const std::string text = ALLTRIM(field);
    std::size_t at = 0;
    const auto sign = [&] {
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    };
    const auto digits = [&] {
        const std::size_t from = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
            ++at;
        return at - from;
    };
    sign();
    std::size_t mantissa = digits();
    if (at < text.size() && text[at] == '.') {
        ++at;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (at < text.size() && exponents.find(text[at]) != std::string_view::npos) {
        ++at;
        sign();
        if (digits() == 0) return false;
    }
    return at == text.size();
}

bool numberFieldOrComma(std::string_view field, bool comma) {
    PlainDecimal decimal;
    return numberField(field) || (comma && commaDecimalCell(field, decimal));
}

bool numberOrDate(std::string_view field, bool comma) {
    double read = 0;
    return numberFieldOrComma(field, comma) ||
           textCellNumber(field, false, comma, read) == CellNumber::DateStart ||
           monthFirstDate(field);
}

bool monthNameAt(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && isLetter(text[end]))
        ++end;
    if (end - at < 3) return false;
    if (end < text.size() && !isDigit(text[end]) &&
        std::string_view(" -/.,").find(text[end]) == std::string_view::npos)
        return false;
    const std::string word = LOWER(text.substr(at, end - at));
    return std::any_of(kMonths.begin(), kMonths.end(), [&word](std::string_view month) {
        return month.substr(0, std::min(word.size(), month.size())) == word &&
               word.size() <= month.size();
    });
}

bool monthFirstDate(std::string_view text) {
    const std::string_view word = trimmed(text);
    if (word.empty() || !isLetter(word.front()) || !monthNameAt(word, 0)) return false;
    std::size_t at = 0;
    while (at < word.size() && isLetter(word[at]))
        ++at;
    while (at < word.size() && std::string_view(" -/.,").find(word[at]) != std::string_view::npos)
        ++at;
    return at < word.size() && isDigit(word[at]);
}

bool hexGroups(std::string_view text) {
    const std::string_view word = trimmed(text);
    if (std::count(word.begin(), word.end(), ':') < 2) return false;
    const bool hex = std::all_of(word.begin(), word.end(), [](char c) {
        return c == ':' || std::isxdigit(static_cast<unsigned char>(c));
    });
    if (!hex) return false;
    // A time of day: hours of one or two digits, then minutes and seconds of two.
    std::size_t group = 0, from = 0;
    for (std::size_t at = 0; at <= word.size(); ++at) {
        if (at < word.size() && word[at] != ':') continue;
        const std::string_view digits = word.substr(from, at - from);
        const bool timeGroup =
            std::all_of(digits.begin(), digits.end(), isDigit) &&
            (group == 0 ? !digits.empty() && digits.size() <= 2 : digits.size() == 2);
        if (!timeGroup) return true;
        ++group;
        from = at + 1;
    }
    return group > 3;
}

bool dottedQuad(std::string_view text) {
    const std::string_view word = trimmed(text);
    std::size_t groups = 0, threeDigits = 0, at = 0;
    while (at <= word.size()) {
        std::size_t end = at;
        while (end < word.size() && isDigit(word[end]))
            ++end;
        const std::size_t digits = end - at;
        if (digits == 0 || digits > 3 || VAL(word.substr(at, digits)) > 255) return false;
        if (++groups > 4) return false;
        if (groups > 1 && digits == 3) ++threeDigits;
        if (end == word.size()) break;
        if (word[end] != '.') return false;
        at = end + 1;
    }
    // A number grouped by points has three digits in each group after the first ("1.000.000.000").
    return groups == 4 && threeDigits < 3;
}

CellKind cellKind(std::string_view text, bool comma, bool tabs) {
    if (!holdsLettersOrDigits(text)) return CellKind::Gap;
    if (hexGroups(text)) return CellKind::Text;
    if (monthFirstDate(text)) return CellKind::Date;
    double read = 0;
    switch (notedCellNumber(text, false, comma, read)) {
        case CellNumber::DecimalComma:
            return CellKind::CommaNumber;
        case CellNumber::DateStart:
            return CellKind::Date;
        case CellNumber::CodeStart:
            return CellKind::Code;
        case CellNumber::Number:
        case CellNumber::ExponentCode:
            return tabs && innerBlank(text) ? CellKind::Text : CellKind::Number;
        case CellNumber::GroupedStart:
        case CellNumber::Beyond:
            return CellKind::Number;
        case CellNumber::Gap:
            break;
    }
    return codeText(text) ? CellKind::Code : CellKind::Text;
}

ColumnKind ColumnCells::kind() const {
    if (filled == 0) return ColumnKind::Empty;
    if (mostly(commas, filled)) return ColumnKind::CommaNumbers;
    if (mostly(dates, filled)) return ColumnKind::Dates;
    if (mostly(y, filled)) return ColumnKind::Numbers;
    // Codes of which some read as numbers ("0E0" and "4E9" among "00M" and "ABQ") are codes.
    if (codes > 0 && mostly(codes + y, filled)) return ColumnKind::Codes;
    return ColumnKind::Text;
}

bool DataColumns::yBeside(std::size_t column) const {
    for (std::size_t c = 0; c < size(); ++c) {
        if (y(c) && c != column) return true;
    }
    return false;
}

void DataColumns::add(const std::vector<std::string_view>& texts, bool comma, bool tabs) {
    cells.resize(std::max(cells.size(), texts.size()));
    for (std::size_t c = 0; c < texts.size(); ++c)
        addCell(c, texts[c], comma, tabs);
}

void DataColumns::addCell(std::size_t c, std::string_view text, bool comma, bool tabs) {
    const CellKind kind = cellKind(text, comma, tabs);
    if (kind == CellKind::Gap) return;
    ColumnCells& column = cells[c];
    ++column.filled;
    double read = 0;
    const CellNumber number = textCellNumber(text, false, comma, read);
    const bool x = kind != CellKind::Text && xNumber(number);
    const bool y = kind != CellKind::Text && number == CellNumber::Number;
    const bool zero = read == 0;
    column.x += static_cast<std::size_t>(x);
    column.y += static_cast<std::size_t>(y);
    column.xZeros += static_cast<std::size_t>(x && zero);
    column.yZeros += static_cast<std::size_t>(y && zero);
    column.dates += static_cast<std::size_t>(kind == CellKind::Date);
    column.commas += static_cast<std::size_t>(kind == CellKind::CommaNumber);
    column.codes += static_cast<std::size_t>(kind == CellKind::Code);
}

LineKind FileShape::line(long number) const {
    if (number < 1) return LineKind::Other;
    if (static_cast<std::size_t>(number) > lines.size()) return LineKind::Data;
    return lines[static_cast<std::size_t>(number) - 1];
}

bool FileShape::onlyComments() const {
    return firstData == 0 && !lines.empty() &&
           std::all_of(lines.begin(), lines.end(), [](LineKind kind) {
               return kind == LineKind::Comment || kind == LineKind::Blank ||
                      kind == LineKind::Rule;
           });
}

bool FileShape::anyNumbers() const {
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (columns.numbers(c)) return true;
    }
    return false;
}

FileShape fileShape(const Array& head, const ShapeRules& rules) {
    return ShapeReader(head, rules).read();
}

FileShape fileShapeOf(std::string_view file, const ShapeRules& rules) {
    // A pipe gives its lines once, to the reading of its data.
    std::error_code error;
    if (!std::filesystem::is_regular_file(fileSystemName(file), error)) return {};
    return fileShape(fReadArray1(file, static_cast<long>(kShapeLines)), rules);
}

FileShape describedShape(const Array& aPoda) {
    ShapeRules rules;
    rules.delimiter = descriptionDelimiter(aPoda);
    rules.xAsText = flagAt(aPoda, kPlotXAsString);
    return fileShapeOf(fileNameAt(aPoda, kPlotDataFile), rules);
}

LineKind labelsLineKind(const std::vector<std::string_view>& fields, std::string_view first,
                        std::string_view delimiter) {
    DataColumns columns;
    const bool comma = decimalComma(delimiter);
    DataFields data;
    if (!EMPTY(first)) {
        splitDataLine(first, delimiter, false, data);
        columns.add(data.texts, comma, delimiter == "\t");
    }
    if (countLine(fields, columns, data.texts.size())) return LineKind::Count;
    if (EMPTY(first) || data.texts.size() != fields.size()) return LineKind::Names;
    for (std::size_t c = 0; c < data.texts.size(); ++c) {
        const std::string_view cell = data.texts[c];
        if (!EMPTY(cell) && xNumber(cell, false, comma) && !xNumber(fields[c], false, comma))
            return LineKind::Names;
    }
    return LineKind::Data;
}

}  // namespace plot_detail
