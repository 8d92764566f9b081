// The data file read as a description says, and the graph's columns selected from its rows.
#include <algorithm>

#include "ulk2win/files/files.h"
#include "ulk2win/plot/plot.h"
#include "ulk2win/plot/plot_internal.h"

using plot_detail::columnIndex;

namespace {

// A title or label read from a file, up to its first control character other than TAB: a
// binary file's bytes never reach the graph's title, its window's name or its legend.
std::string_view printablePart(std::string_view text) {
    const auto control = std::find_if(text.begin(), text.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return (b < 0x20 && c != '\t') || b == 0x7F;
    });
    return text.substr(0, static_cast<std::size_t>(control - text.begin()));
}

// A label enclosed in one pair of double quotes, as spreadsheets and statistics packages write
// a CSV header's names, without them; any other text as it stands.
std::string_view unquoted(std::string_view label) {
    const std::size_t last = label.find_last_not_of(' ');
    if (last == std::string_view::npos || last < 1) return label;
    const std::string_view inner = label.substr(1, last - 1);
    const bool onePair =
        label.front() == '"' && label[last] == '"' && inner.find('"') == std::string_view::npos;
    return onePair ? inner : label;
}

// Line `n` of the file, or none when it has fewer lines.
std::optional<std::string> headerLine(std::string_view file, long n) {
    const Array lines = fReadArray1(file, n);
    if (lines.size() < static_cast<std::size_t>(n)) return std::nullopt;
    return lines[static_cast<std::size_t>(n)].str();
}

// The fields of the labels line at the Y column numbers as written, each followed by the
// delimiter; empty fields are kept, so a label keeps its column's place.
std::string curveLabels(const Array& aPoda, std::string_view line, std::string_view delimiter) {
    const Array fields = fLine2Array(line, delimiter, false);
    const Array columns = plot_detail::columnNumbers(aPoda.get(kPlotYColumns).strOr(""), delimiter);
    std::string labels;
    for (const Value& column : columns) {
        const std::size_t c = columnIndex(column, fields.size());
        if (c == 0) continue;
        labels += unquoted(printablePart(fields[c].text()));
        labels += delimiter;
    }
    return labels;
}

// The cells of the row at the column numbers of `aSelect`, into `cells`: a gap (NIL) for a
// column the row lacks, up to the last column it has.
void selectCells(const Value& rowValue, const Array& aSelect, std::vector<Value>& cells) {
    cells.clear();
    const std::span<const Value> row =
        rowValue.isArray() ? rowValue.array().items() : std::span<const Value>();
    std::size_t length = 0;
    for (std::size_t i = 1; i <= aSelect.size(); ++i) {
        const std::size_t c = columnIndex(aSelect[i], row.size());
        cells.emplace_back(c == 0 ? Value() : row[c - 1]);
        if (c != 0) length = i;
    }
    cells.resize(length);
}

// Whether the columns are 1, 2, 3 ... in order: the selection of a row of no more cells than
// that is the row as it stands.
bool firstColumnsInOrder(const Array& aSelect) {
    for (std::size_t i = 1; i <= aSelect.size(); ++i) {
        if (aSelect[i].numOr(0) != double(i)) return false;
    }
    return true;
}

// fSelectAraM made in the place of the row table: each row becomes its selection, in the row
// itself when no one else holds it and the selection is no longer than the row.
void selectRowsInPlace(Array& aXYval, const Array& aSelect) {
    if (aSelect.empty()) return;
    const bool inOrder = firstColumnsInOrder(aSelect);
    std::vector<Value> cells;
    for (Value& slot : aXYval) {
        if (inOrder && slot.isArray() && slot.elements().size() <= aSelect.size()) continue;
        selectCells(slot, aSelect, cells);
        Array row = slot.isArray() ? slot.array() : Array();
        slot = Value();
        if (!row.unshared() || cells.size() > row.size()) {
            slot = Array::of(std::move(cells));
            continue;
        }
        row.resize(cells.size());
        std::move(cells.begin(), cells.end(), row.begin());
        slot = row;
    }
}

}  // namespace

namespace plot_detail {

void dataError(std::string_view text, std::string_view tag) {
    fConfirm(text, std::string(kDataError) + std::string(tag), kIconStop, kButtonsOk);
}

bool hasData(const Value& table) {
    return fIsArray(table, 1) && fIsArray(table.array()[1], 2);
}

ColumnSelection selectionOf(const Array& aPoda) {
    Array xColumns, yColumns;
    fSuperPlotStolpAr(aPoda, xColumns, yColumns);
    const bool pairs = flagAt(aPoda, kPlotXYPairs);
    return {pairs ? fAraConcatePare(xColumns, yColumns) : fAraConcatenate(xColumns, yColumns),
            histogramEdges(aPoda)};
}

LongestRow longestRow(const Array& table) {
    LongestRow longest;
    for (std::size_t row = 1; row <= table.size(); ++row) {
        const std::size_t fields = table[row].elements().size();
        if (fields > longest.fields) longest = {row, fields};
    }
    return longest;
}

bool columnsReachData(const Array& order, std::size_t longest) {
    for (const Value& column : order) {
        if (columnIndex(column, longest) == 0) return false;
    }
    return true;
}

bool histogramEdges(const Array& aPoda) {
    Array xColumns, yColumns;
    fSuperPlotStolpAr(aPoda, xColumns, yColumns);
    return !flagAt(aPoda, kPlotXYPairs) && xColumns.size() == 2;
}

long skipCount(const Array& aPoda) {
    const double n = INT(numberValue(aPoda.get(kPlotSkipLines)));
    return n > 0 && n < 1e9 ? static_cast<long>(n) : 0;
}

long headerLineCount(const Array& aPoda) {
    return skipCount(aPoda) + long(flagAt(aPoda, kPlotReadFromFile, 1)) +
           long(flagAt(aPoda, kPlotReadFromFile, 2));
}

}  // namespace plot_detail

namespace {

std::string fieldsText(std::size_t fields) {
    return std::to_string(fields) + (fields == 1 ? " field" : " fields");
}

}  // namespace

std::string plot_detail::rowsPlace(std::string_view file, long header, std::size_t rows,
                                   std::size_t firstFields, const SplitLine& first) {
    const std::string in = file.empty() ? "no data file" : "file " + std::string(file);
    if (rows == 0) return "No data line after line " + std::to_string(header) + ", " + in;
    return "Line " + std::to_string(header + 1) + " has " + fieldsText(firstFields) + ", " +
           splitAt(first.delimiter) + ", " + in + otherDelimiterNote(first, firstFields);
}

std::string plot_detail::columnPlace(std::string_view file, const Array& columns, long line,
                                     std::size_t fields, bool longest, const SplitLine& split) {
    const auto beyond = std::find_if(columns.begin(), columns.end(), [fields](const Value& c) {
        return columnIndex(c, fields) == 0;
    });
    const std::string column =
        beyond == columns.end() ? std::string() : ALLTRIM(STR(beyond->numOr(0)));
    const std::string lineText =
        "line " + std::to_string(line) + (longest ? ", the longest data line" : "");
    return "Column " + column + " is no field of the " + fieldsText(fields) + " of " + lineText +
           ", " + splitAt(split.delimiter) +
           (file.empty() ? ", no data file" : ", file " + std::string(file)) +
           otherDelimiterNote(split, fields);
}

plot_detail::SplitLine plot_detail::splitLineOf(std::string_view delimiter, const Value& row) {
    SplitLine line{std::string(delimiter), {}};
    if (!row.isArray()) return line;
    const Array fields = row.array();
    for (std::size_t i = 1; i <= fields.size(); ++i) {
        if (i > 1) line.text += line.delimiter;
        line.text += fields[i].strOr("");
    }
    return line;
}

void plot_detail::tellReading(std::string_view file, const DataEnd& end, std::string_view before) {
    std::string text(before);
    text += std::to_string(end.dataLines) + (end.dataLines == 1 ? " row" : " rows") +
            " read from " + std::string(file);
    if (end.linesAfter == 0) {
        fxMsg(text);
        return;
    }
    text += "; the blank line at line " + std::to_string(end.blankLine) + " ended the data, " +
            std::to_string(end.linesAfter) + (end.linesAfter == 1 ? " line" : " lines") +
            " after it not read";
    fxMsg(text, "R");
}

long plot_detail::readHeaderTexts(Array aPoda) {
    const std::string file = aPoda.get(kPlotDataFile).strOr("");
    const long n = skipCount(aPoda);
    long extra = 0;
    if (flagAt(aPoda, kPlotReadFromFile, 1)) {
        extra = 1;
        aPoda[kPlotGraphTitle] = printablePart(headerLine(file, n + extra).value_or(""));
    }
    if (flagAt(aPoda, kPlotReadFromFile, 2)) {
        extra += 1;
        const std::optional<std::string> line = headerLine(file, n + extra);
        aPoda[kPlotCurveLabels] =
            line ? curveLabels(aPoda, *line, descriptionDelimiter(aPoda)) : std::string();
    }
    return n + extra;
}

Array fSuperPlotVnesi(Array aPoda, Array& aXYval, DataEnd* end) {
    const std::string file = aPoda.get(kPlotDataFile).strOr("");
    const long header = plot_detail::readHeaderTexts(aPoda);
    aXYval = EMPTY(std::string_view(file))
                 ? Array()
                 : fReadFile2ArrayM(file, header, descriptionDelimiter(aPoda), false, false, end);
    if (!plot_detail::hasData(aXYval)) {
        plot_detail::noRowsError(plot_detail::rowsPlace(
            file, header, aXYval.size(), aXYval.empty() ? 0 : aXYval[1].elements().size(),
            plot_detail::splitLineOf(descriptionDelimiter(aPoda), aXYval.get(1))));
        return Array();
    }
    return aXYval;
}

Array fSuperPlotSelect(const Array& aPoda, const Array& aXYval) {
    const plot_detail::ColumnSelection selection = plot_detail::selectionOf(aPoda);
    const Array table = fSelectAraM(aXYval, selection.order);
    return selection.histogram ? fAraHistogram(table, selection.order) : table;
}

void plot_detail::selectInPlace(const Array& aPoda, Array& aXYval) {
    if (!aXYval.unshared()) {
        aXYval = fSuperPlotSelect(aPoda, aXYval);
        return;
    }
    const ColumnSelection selection = selectionOf(aPoda);
    selectRowsInPlace(aXYval, selection.order);
    if (selection.histogram) aXYval = fAraHistogram(aXYval, selection.order);
}

std::uint32_t dataLineOf(const DataLines& source, std::uint32_t row) {
    const std::uint32_t perLine = std::max<std::uint32_t>(source.rowsPerLine, 1);
    return row == 0 ? 0 : (row - 1) / perLine + 1;
}

Array fSelectAraM(const Array& aXYval, const Array& aSelect) {
    if (aSelect.empty()) return aXYval;
    Array table;
    table.reserve(aXYval.size());
    std::vector<Value> cells;
    for (const Value& rowValue : aXYval) {
        selectCells(rowValue, aSelect, cells);
        table.push(Array::of(std::move(cells)));
    }
    return table;
}
