// The X and Y column lists of a description, and their check against a row table.
#include "ulk2win/files/files.h"
#include "ulk2win/plot/plot.h"
#include "ulk2win/plot/plot_internal.h"

using plot_detail::columnIndex;

namespace {

Array columnList(const Value& text, std::string_view delimiter) {
    return fChAra2Num(fLine2Array(text.strOr(""), delimiter)).array();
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
