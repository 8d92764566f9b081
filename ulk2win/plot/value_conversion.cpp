// The selected field texts turned into the numbers a graph is drawn from.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/gui/long_work.h"
#include "ulk2win/convert/convert.h"
#include "ulk2win/plot/plot.h"
#include "ulk2win/plot/plot_internal.h"

using plot_detail::CellNumber;
using plot_detail::columnIndex;
using plot_detail::flagAt;
using plot_detail::isDigit;
using plot_detail::isLetter;

namespace {

struct Columns {
    Array x;
    Array y;
};

// The columns converted: the pair layout, the lists given, or X 1 and Y 2 up to the first
// row's length. An odd first row of pairs leaves its last, unpaired column alone.
Columns columnsToConvert(const Array& aPoda, const Array& firstRow, const Value& aXstol,
                         const Value& aYstol) {
    Columns columns;
    if (flagAt(aPoda, kPlotXYPairs)) {
        for (std::size_t c = 2; c <= firstRow.size(); c += 2) {
            columns.x.push(c - 1);
            columns.y.push(c);
        }
        return columns;
    }
    if (aXstol.isArray() && aYstol.isArray()) return {aXstol.array(), aYstol.array()};
    columns.x.push(1);
    for (std::size_t c = 2; c <= firstRow.size(); ++c)
        columns.y.push(c);
    return columns;
}

// Whether the text holds "-.". Every cell of a table is asked.
bool hasDashDot(std::string_view text) {
    for (std::size_t at = text.find('-'); at != std::string_view::npos;
         at = text.find('-', at + 1)) {
        if (at + 1 < text.size() && text[at + 1] == '.') return true;
    }
    return false;
}

// The number of a data cell's text; a gap for a text that holds no number, and a cell beyond a
// double's range (an exponent of fifty digits), which no scale or position could hold.
CellNumber finiteCellNumber(std::string_view text, bool lLog, double& number) {
    double read = 0;
    if (!dataCellNumber(text, lLog, read)) return CellNumber::Gap;
    if (!std::isfinite(read)) return CellNumber::Beyond;
    number = read;
    return CellNumber::Number;
}

// Whether a text, blanks around it apart, is letters and digits alone.
bool lettersAndDigits(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return false;
    const std::size_t end = text.find_last_not_of(' ') + 1;
    return std::all_of(text.begin() + first, text.begin() + end,
                       [](char c) { return isDigit(c) || isLetter(c); });
}

// Whether the number that a text holds from `at` on (digits, a point, decimals) is followed at
// once by a separator and a digit: a number among separators of which the reading cannot tell
// which is the decimal sign, if any ("1,234,567", "1.234,5", "1 234", "01.06.1993"), or the
// first of several numbers ("1;0,41" split at a comma that is none), of which the reading reads
// the digits before the separator that ends its number.
bool amongSeparators(std::string_view text, std::size_t at) {
    while (at < text.size() && isDigit(text[at]))
        ++at;
    if (at < text.size() && text[at] == '.') {
        ++at;
        while (at < text.size() && isDigit(text[at]))
            ++at;
    }
    if (at + 1 >= text.size() || !isDigit(text[at + 1])) return false;
    const char c = text[at];
    return c == ',' || c == '.' || c == ';' || c == ' ' || c == '\t';
}

// Whether a text from `at` on is a date written day.month.year ("01.06.1993", "1.6.93"), a time
// after it or not: one or two digits, a point, one or two digits, a point, and two or four
// digits. A number grouped by points ("1.234.567") has three digits in each group after the
// first.
bool dottedDate(std::string_view text, std::size_t at) {
    const auto digits = [&text, &at] {
        const std::size_t from = at;
        while (at < text.size() && isDigit(text[at]))
            ++at;
        return at - from;
    };
    const auto point = [&text, &at] { return at < text.size() && text[at++] == '.'; };
    const std::size_t day = digits();
    if (day < 1 || day > 2 || !point()) return false;
    const std::size_t month = digits();
    if (month < 1 || month > 2 || !point()) return false;
    const std::size_t year = digits();
    return (year == 2 || year == 4) && (at == text.size() || text[at] == ' ' || text[at] == 'T');
}

// What a text that the reading takes a number from holds after the digits it starts with: a
// date or a time, its digits followed by "/", ":" or "-" and a digit ("2015/01/01 01:00:00",
// "01:30", "2015-01-01", "01.06.1993"), or by a separator and a month's name ("19-Sep-03",
// "19 Sep 2003", "2003-Sep-19"); or no number at all where the text is an address: groups of
// hexadecimal digits joined by ":" ("2001:4:112::", "2d93:1::", "2a01:4f8::") or four numbers
// joined by "." ("1.0.0.255"); or a code, its digits followed at once by a letter that begins no
// exponent ("00M", "1A3"), of which the number is read all the same; or a code of digits and
// letters whose digits an exponent's letter follows ("4D9", "1E5"), read through the exponent;
// or a number among separators (amongSeparators); else the number, a unit after it or not
// ("12 m", "12.5km", "48.86°").
CellNumber numberStart(std::string_view text) {
    std::size_t at = text.find_first_not_of(' ');
    if (at == std::string_view::npos) return CellNumber::Number;
    const bool sign = text[at] == '-' || text[at] == '+';
    if (!sign && dottedDate(text, at)) return CellNumber::DateStart;
    if (amongSeparators(text, sign ? at + 1 : at))
        return plot_detail::dottedQuad(text) ? CellNumber::Gap : CellNumber::GroupedStart;
    // A number with a sign is no date and no code.
    const std::size_t digits = at;
    while (at < text.size() && isDigit(text[at]))
        ++at;
    if (at == digits || at == text.size()) return CellNumber::Number;
    const char c = text[at];
    const bool separator = c == '/' || c == ':' || c == '-';
    if ((separator || c == ' ' || c == '.') && plot_detail::monthNameAt(text, at + 1))
        return CellNumber::DateStart;
    // An address's first group runs into a ":" or, as often, into a letter ("2a01:4f8::").
    if ((c == ':' || isLetter(c)) && plot_detail::hexGroups(text)) return CellNumber::Gap;
    if (separator) {
        const bool date = at + 1 < text.size() && isDigit(text[at + 1]);
        return date ? CellNumber::DateStart : CellNumber::Number;
    }
    if (!isLetter(c)) return CellNumber::Number;
    const bool exponent = c == 'E' || c == 'e' || c == 'D' || c == 'd';
    if (!exponent) return CellNumber::CodeStart;
    return lettersAndDigits(text.substr(at)) ? CellNumber::ExponentCode : CellNumber::Number;
}

// Whether a text without a number is a code: letters and digits alone, with a letter ("ABQ",
// "K00M"); not a number that a logarithmic axis makes a gap ("0E0"), nor a mark that numeric
// data write for a number that is missing or endless.
bool isCode(std::string_view text) {
    if (!lettersAndDigits(text) || plot_detail::numberField(text)) return false;
    const std::string word = LOWER(ALLTRIM(text));
    return word != "na" && word != "nan" && word != "inf" && word != "infinity";
}

CellNumber numberOrGap(bool number) {
    return number ? CellNumber::Number : CellNumber::Gap;
}

// How the cells of a column list are read: their signed logarithms (fAraStr2Num's `lLog`),
// only the numbers of one sign (`l2Graf`, above zero with `lPlus`), and whether a comma between
// digits is the decimal sign. Small enough to be handed on in one register.
struct CellRules {
    bool lLog = false;
    bool l2Graf = false;
    bool lPlus = true;
    bool comma = false;
};

// A number text converted; with `l2Graf` only one of the sign `lPlus` asks for.
[[gnu::always_inline]] inline CellNumber convertedNumber(std::string_view text, CellRules rules,
                                                         double& number) {
    if (!rules.l2Graf) return finiteCellNumber(text, rules.lLog, number);
    const double sign = VAL(text);
    return (rules.lPlus ? sign > 0 : sign < 0) ? finiteCellNumber(text, rules.lLog, number)
                                               : CellNumber::Gap;
}

// The number of a plain decimal cell converted as convertedNumber converts its text; a zero
// is the positive one that the reading of an exponent's text gives.
bool convertedPlain(double v, CellRules rules, double& number) {
    if (rules.l2Graf && !(rules.lPlus ? v > 0 : v < 0)) return false;
    if (v == 0) {
        number = 0.0;
        return !rules.lLog;
    }
    number = !rules.lLog ? v : v > 0 ? LOG10(v) : -LOG10(-v);
    return true;
}

// The text of a number whose decimal sign is a comma without doubt, with a point in its place:
// the comma stands between two digits after the blanks and the sign that the text starts with,
// and the text holds no other comma and no point ("1,5E3", "48,86°"); none for any other text.
std::optional<std::string> pointedText(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos || comma == 0 || comma + 1 == text.size() ||
        !isDigit(text[comma - 1]) || !isDigit(text[comma + 1]))
        return std::nullopt;
    if (text.find_first_of(",.", comma + 1) != std::string_view::npos) return std::nullopt;
    std::size_t at = text.find_first_not_of(" \t\r\n");
    if (text[at] == '-' || text[at] == '+') ++at;
    while (isDigit(text[at]))
        ++at;
    if (at != comma) return std::nullopt;
    std::string pointed(text);
    pointed[comma] = '.';
    return pointed;
}

// A text cell that is no plain decimal converted, "-." read as "-0."; a gap for an empty one.
// With `comma`, a comma between digits is the decimal sign (pointedText).
CellNumber convertedNonPlain(std::string_view text, CellRules rules, double& number) {
    if (EMPTY(text)) return CellNumber::Gap;
    if (rules.comma) {
        if (const std::optional<std::string> pointed = pointedText(text)) {
            // It holds no point: no "-." to read.
            const CellNumber read = convertedNumber(*pointed, rules, number);
            return read == CellNumber::Number ? CellNumber::DecimalComma : read;
        }
    }
    return hasDashDot(text) ? convertedNumber(STRTRAN(text, "-.", "-0."), rules, number)
                            : convertedNumber(text, rules, number);
}

// A text cell converted, and what the text of a number holds after its first digits.
CellNumber convertedText(std::string_view text, CellRules rules, double& number) {
    PlainDecimal plain;
    if (plainDecimalCell(text, plain))
        return numberOrGap(convertedPlain(plain.value(), rules, number));
    if (rules.comma && commaDecimalCell(text, plain)) {
        const bool read = convertedPlain(plain.value(), rules, number);
        return read ? CellNumber::DecimalComma : CellNumber::Gap;
    }
    const CellNumber read = convertedNonPlain(text, rules, number);
    return read == CellNumber::Number ? numberStart(text) : read;
}

// Notes an X cell that is no number with a decimal comma as noteCell does; whether the notes
// learned something of it.
bool learnedOfXCell(CellNotes& notes, CellNumber read, std::size_t row, std::size_t column,
                    std::string_view text) {
    if (read == CellNumber::Number || read == CellNumber::Beyond) return false;
    if (read == CellNumber::DateStart || read == CellNumber::GroupedStart)
        return notes.addFirstDigits(row, column, text);
    CellNotes::XCodes& codes = notes.codesOf(column);
    if (read == CellNumber::ExponentCode) {
        if (codes.exponentRow != 0) return false;
        codes.exponentRow = row;
        codes.exponentText = text;
        return true;
    }
    const bool codesBefore = codes.codes;
    if (read == CellNumber::CodeStart) {
        codes.codes = true;
        return notes.addFirstDigits(row, column, text) || !codesBefore;
    }
    // A gap: one code is enough to tell, and the rows of a column of codes are many.
    if (!codesBefore) codes.codes = isCode(text);
    return codes.codes != codesBefore;
}

// The distinct whole column numbers of a list, in order.
std::vector<double> distinctColumns(const Array& columns) {
    std::vector<double> distinct;
    for (const Value& column : columns) {
        const double c = std::floor(column.numOr(0));
        if (std::find(distinct.begin(), distinct.end(), c) == distinct.end()) distinct.push_back(c);
    }
    return distinct;
}

// A bound beyond a double's range is a gap, as a cell beyond it is.
Value finiteOrGap(double n) {
    return std::isfinite(n) ? Value(n) : Value();
}

double signedLog(double v) {
    return v > 0 ? LOG10(v) : -LOG10(-v);
}

// What the cells of a column list hold in a row once converted: a number, and a number beyond
// a double's range, which the note of such cells tells.
struct RowCells {
    bool number = false;
    bool beyond = false;
};

}  // namespace

// Apart from the conversion, so that the conversion's loop stays as lean.
[[gnu::noinline]] std::vector<std::size_t> plot_detail::commentRows(const Array& table) {
    std::vector<std::size_t> rows;
    std::size_t r = 0;
    for (const Value& row : table) {
        ++r;
        const std::span<const Value> cells = row.elements();
        if (cells.empty() || !cells[0].isText()) continue;
        const std::string_view first = cells[0].text();
        if (first.empty()) continue;
        // The reading drops the blanks before a field, but not those inside its quotes.
        const char c = first[0];
        const bool maybe = plot_detail::commentStart(c) || c == ' ' || c == '\t';
        if (maybe && plot_detail::isComment(first)) rows.push_back(r);
    }
    return rows;
}

namespace {

// Counts a row of which no point is drawn, a comment's apart; `comment` is the next of the rows
// that are a comment's, moved on to this row.
void countPointless(CellNotes& notes, std::size_t r, bool x, bool y,
                    std::vector<std::size_t>::const_iterator& comment,
                    std::vector<std::size_t>::const_iterator end) {
    while (comment != end && *comment < r)
        ++comment;
    if (comment != end && *comment == r) {
        notes.addComment(r);
    } else {
        notes.addRow(r, x, y);
    }
}

// The cells of one column list to convert, and how: fAraStr2Num's arguments, the column
// numbers read once for all rows.
struct CellConversion {
    std::vector<double> columns;
    CellRules rules;
    bool x = false;  // an X list

    CellConversion(const Array& aSelect, CellRules cellRules, bool xList = false)
        : rules(cellRules), x(xList) {
        for (const Value& column : aSelect)
            columns.push_back(column.numOr(0));
    }

    // Converts the cells of row `rowNumber`; those beyond a double's range, and those read as
    // noteCell notes them, are noted into `notes` when it is given. Whether a cell of the list
    // holds a number then, and whether one lay beyond a double's range.
    RowCells convertRow(std::span<Value> row, std::size_t rowNumber, CellNotes* notes) const {
        RowCells cells;
        for (std::size_t place = 0; place < columns.size(); ++place) {
            const std::size_t c = columnIndex(columns[place], row.size());
            if (c == 0) continue;
            Value& cell = row[c - 1];
            if (cell.isNumber() && cell.num() == 0) {
                cell = Value();
            } else if (cell.isText()) {
                double number = 0;
                const CellNumber read = convertedText(cell.text(), rules, number);
                cells.beyond = cells.beyond || read == CellNumber::Beyond;
                if (notes && read == CellNumber::Beyond) notes->addFar(rowNumber);
                if (notes && read != CellNumber::Number)
                    plot_detail::noteCell(*notes, read, x, {rowNumber, place, c}, cell.text());
                const bool kept = read != CellNumber::Gap && read != CellNumber::Beyond;
                cell = kept ? Value(number) : Value();
            }
            cells.number = cells.number || cell.isNumber();
        }
        return cells;
    }

    // Whether a cell of the list holds a number in a row converted already.
    bool holdsNumber(std::span<const Value> row) const {
        for (const double column : columns) {
            const std::size_t c = columnIndex(column, row.size());
            if (c != 0 && row[c - 1].isNumber()) return true;
        }
        return false;
    }
};

// Converts the X and then the Y columns of one table, row by row (each cell is converted by
// the rules of its own column lists alone, so this is what converting the whole table by the
// X list and then by the Y list gives); `sign` > 0 keeps the Y values above zero, < 0 those
// below, 0 all of them. The cells beyond a double's range and a date or a code in X are noted
// into `notes`, and with `countRows` the rows without a number in X or in Y, comments apart
// (`comments`, else those the table's first cells show), by the last table converted: the lower
// one of a double graph, whose rows keep their Y values in `upper`.
void convertTable(const Array& aPoda, Array table, const Columns& columns, int sign,
                  CellNotes& notes, bool countRows, const std::vector<std::size_t>* comments,
                  const Array& upper = {}) {
    const bool x = !flagAt(aPoda, kPlotXAsString);
    const bool comma = plot_detail::decimalComma(descriptionDelimiter(aPoda));
    const CellConversion xCells(columns.x, {flagAt(aPoda, kPlotLog, 1), false, true, comma}, true);
    const CellConversion yCells(columns.y,
                                {flagAt(aPoda, kPlotLog, 2), sign != 0, sign > 0, comma});
    // Both tables of a double graph hold the X cells: the lower one's are told once already.
    CellNotes* const xNotes = sign < 0 ? nullptr : &notes;
    const bool counted = countRows && sign <= 0;
    if (counted && !columns.x.empty())
        notes.xColumn = columnIndex(columns.x[1], std::numeric_limits<std::size_t>::max());
    const std::vector<std::size_t> commented = !counted   ? std::vector<std::size_t>()
                                               : comments ? *comments
                                                          : plot_detail::commentRows(table);
    auto comment = commented.begin();
    std::size_t r = 0;
    for (Value& row : table) {
        ++r;
        const RowCells xs = x ? xCells.convertRow(row.elements(), r, xNotes) : RowCells{true};
        const RowCells ys = yCells.convertRow(row.elements(), r, &notes);
        // A row with a cell beyond a double's range is told as such, and a comment's as one.
        if (counted && !xs.beyond && !ys.beyond) {
            const bool y = ys.number || (sign < 0 && yCells.holdsNumber(upper[r].elements()));
            if (!xs.number || !y) countPointless(notes, r, xs.number, y, comment, commented.end());
        }
        keepWindowsPainted();
    }
}

// Whether the rows without a number are counted: a table of one X column without X-Y pairs,
// whose rows are the data lines (no histogram's bars).
bool rowsCounted(const Array& aPoda) {
    return !flagAt(aPoda, kPlotXYPairs) && !plot_detail::histogramEdges(aPoda);
}

}  // namespace

std::optional<Array> convertValueTable(const Array& aPoda, Array& aXYval, const Value& aXstol,
                                       const Value& aYstol, CellNotes* notes,
                                       const std::vector<std::size_t>* comments) {
    if (!plot_detail::hasData(aXYval)) {
        plot_detail::noValuesError();
        return std::nullopt;
    }
    CellNotes noted;
    CellNotes& beyond = notes ? *notes : noted;
    const Columns columns = columnsToConvert(aPoda, aXYval[1].array(), aXstol, aYstol);
    const bool countRows = notes && rowsCounted(aPoda);
    if (!flagAt(aPoda, kPlotDoubleGraph)) {
        convertTable(aPoda, aXYval, columns, 0, beyond, countRows, comments);
        return Array();
    }
    // The lower table starts from the texts, before the upper one loses its negative values.
    // A cell beyond a double's range has one sign, and so is counted in one of the two.
    Array lower = aXYval.clone();
    convertTable(aPoda, aXYval, columns, 1, beyond, countRows, comments);
    convertTable(aPoda, lower, columns, -1, beyond, countRows, comments, aXYval);
    return lower;
}

bool plot_detail::plainCellNumber(const PlainDecimal& plain, bool lLog, double& number) {
    return convertedPlain(plain.value(), {lLog, false, true, false}, number);
}

bool plot_detail::decimalComma(std::string_view delimiter) {
    return delimiter.find(',') == std::string_view::npos;
}

CellNumber plot_detail::textCellNumber(std::string_view text, bool lLog, bool comma,
                                       double& number) {
    const CellNumber read = notedCellNumber(text, lLog, comma, number);
    const bool readAsNumber = read == CellNumber::ExponentCode ||
                              read == CellNumber::DecimalComma || read == CellNumber::GroupedStart;
    return readAsNumber ? CellNumber::Number : read;
}

bool plot_detail::xNumber(std::string_view text, bool lLog, bool comma) {
    double read = 0;
    return xNumber(textCellNumber(text, lLog, comma, read));
}

CellNumber plot_detail::notedCellNumber(std::string_view text, bool lLog, bool comma,
                                        double& number) {
    return convertedText(text, {lLog, false, true, comma}, number);
}

CellNumber plot_detail::unnotedCellNumber(std::string_view text, bool lLog, bool comma,
                                          double& number) {
    return convertedNonPlain(text, {lLog, false, true, comma}, number);
}

void plot_detail::noteCell(CellNotes& notes, CellNumber read, bool x, const CellPlace& at,
                           std::string_view text) {
    switch (read) {
        case CellNumber::DecimalComma:
            (x ? notes.xComma : notes.yComma).add(at, text);
            return;
        case CellNumber::DateStart:
        case CellNumber::CodeStart:
        case CellNumber::GroupedStart:
            if (!x) notes.yFirstDigits.add(at, text);
            break;
        case CellNumber::Number:
        case CellNumber::Gap:
        case CellNumber::Beyond:
        case CellNumber::ExponentCode:
            break;
    }
    if (x && learnedOfXCell(notes, read, at.row, at.column, text))
        notes.xSettled = xNotesSettled(notes);
}

Value fSuperPlotPretvorba(const Array& aPoda, Array& aXYval, const Value& aXstol,
                          const Value& aYstol) {
    const std::optional<Array> lower = convertValueTable(aPoda, aXYval, aXstol, aYstol);
    if (!lower) return {};
    return flagAt(aPoda, kPlotDoubleGraph) ? *lower : aXYval.clone();
}

Array fAraStr2Num(Array aAra, const Array& aSelect, bool lLog, bool l2Graf, bool lPlus) {
    const CellConversion cells(aSelect, {lLog, l2Graf, lPlus, false});
    for (Value& row : aAra)
        cells.convertRow(row.elements(), 0, nullptr);
    return aAra;
}

Array fSuperPlotNapaka(Array aXYval) {
    for (Value& rowValue : aXYval) {
        if (!rowValue.isArray()) continue;
        Array row = rowValue.array();
        for (std::size_t v = 2; v + 2 <= row.size(); v += 3) {
            const Value& value = row[v];
            Value& upper = row[v + 1];
            Value& lower = row[v + 2];
            // A gap or a text in a triple has no bounds to form.
            if (!value.isNumber() || !upper.isNumber() || !lower.isNumber()) continue;
            upper = finiteOrGap(value.num() + upper.num());
            lower = finiteOrGap(value.num() - lower.num());
        }
    }
    return aXYval;
}

Array fAraNum2Log(Array aAra, const Array& aSelect) {
    const std::vector<double> columns = distinctColumns(aSelect);
    for (Value& rowValue : aAra) {
        if (!rowValue.isArray()) continue;
        Array row = rowValue.array();
        // Each cell once, by the sign it had before.
        for (const double column : columns) {
            const std::size_t c = columnIndex(column, row.size());
            if (c == 0) continue;
            Value& cell = row[c];
            if (cell.isText() && EMPTY(cell.text())) {
                cell = Value();
            } else if (cell.isNumber()) {
                // The logarithm of 0 is not defined: a gap, as a zero read from a text.
                cell = cell.num() == 0 ? Value() : Value(signedLog(cell.num()));
            }
        }
    }
    return aAra;
}
