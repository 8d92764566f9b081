// The X and Y column lists of a description, and their check against a row table.
#include <algorithm>

#include "ulk2win/files/files.h"
#include "ulk2win/plot/plot.h"
#include "ulk2win/plot/plot_internal.h"

using plot_detail::columnIndex;

namespace {

// A column list holds numbers only, so any of these may stand between them, whatever the
// delimiter of the data: a user types commas or blanks, a list written for a TAB file keeps
// its TABs.
constexpr std::string_view kListSeparators = " ,;\t";

// The pieces of a column list text, in order, none empty.
std::vector<std::string_view> listPieces(std::string_view text, std::string_view delimiter) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    const auto separates = [delimiter](char c) {
        return kListSeparators.find(c) != std::string_view::npos ||
               delimiter.find(c) != std::string_view::npos;
    };
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !separates(text[i])) continue;
        if (i > start) pieces.push_back(text.substr(start, i - start));
        start = i + 1;
    }
    return pieces;
}

Array columnList(const Value& text, std::string_view delimiter) {
    return plot_detail::columnNumbers(text.strOr(""), delimiter);
}

// A column number as a user writes it: digits, naming column 1 or a later one.
bool isColumnNumber(std::string_view piece) {
    return std::all_of(piece.begin(), piece.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
           piece.find_first_not_of('0') != std::string_view::npos;
}

// The first piece of the field's text that is no column number, in a box naming the field.
bool listHoldsNumbers(std::string_view field, const Value& text, std::string_view delimiter) {
    const std::string list = text.strOr("");
    for (const std::string_view piece : listPieces(list, delimiter)) {
        if (isColumnNumber(piece)) continue;
        plot_detail::wrongColumnsError(std::string(field) + " \"" + std::string(piece) +
                                       "\" is no column number; columns are counted from 1 and "
                                       "written apart by commas or blanks");
        return false;
    }
    return true;
}

bool fitsRow(const Array& columns, std::size_t fields) {
    for (const Value& column : columns) {
        if (columnIndex(column, fields) == 0) return false;
    }
    return true;
}

}  // namespace

void fSuperPlotStolpAr(const Array& aPoda, Array& aXstol, Array& aYstol) {
    const std::string delimiter = descriptionDelimiter(aPoda);
    aXstol = columnList(aPoda.get(kPlotXColumns), delimiter);
    aYstol = columnList(aPoda.get(kPlotYColumns), delimiter);
    if (aXstol.empty()) aXstol = Array{1};
    if (aYstol.empty()) aYstol = Array{2};
}

bool fSuperPlotStolpArCheck(const Value& aArIn, const Array& aXstol, const Array& aYstol) {
    if (!plot_detail::hasData(aArIn)) return false;
    if (aXstol.empty()) return false;
    const std::size_t fields = aArIn.array()[1].array().size();
    return fitsRow(aXstol, fields) && fitsRow(aYstol, fields);
}

Value fChAra2Num(const Value& aAra) {
    if (aAra.isText()) return VAL(aAra.text());
    if (!aAra.isArray()) return aAra;
    Array elements = aAra.array();
    for (Value& element : elements)
        element = fChAra2Num(element);
    return aAra;
}

Array plot_detail::columnNumbers(std::string_view text, std::string_view delimiter) {
    Array numbers;
    for (const std::string_view piece : listPieces(text, delimiter))
        numbers.push(VAL(piece));
    return numbers;
}

bool plot_detail::columnTextsHoldNumbers(const Array& aPoda) {
    const std::string delimiter = descriptionDelimiter(aPoda);
    return listHoldsNumbers("X column:", aPoda.get(kPlotXColumns), delimiter) &&
           listHoldsNumbers("Y column:", aPoda.get(kPlotYColumns), delimiter);
}

std::string plot_detail::shownColumns(std::string_view text) {
    std::string shown(text);
    std::replace(shown.begin(), shown.end(), '\t', ',');
    return shown;
}
