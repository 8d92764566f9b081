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

// The curve labels of a labels line's fields, at the Y column numbers as written: the text,
// each field followed by the delimiter, empty fields kept so that a label keeps its column's
// place; and the list the legend takes, one label for each Y column, an empty one for a column
// that the line does not name, so that no curve takes another column's name.
struct CurveLabels {
    std::string text;
    Array list;
    bool any = false;  // a label that is not empty
};

CurveLabels curveLabels(const Array& aPoda, const Array& fields, std::string_view delimiter) {
    const Array columns = plot_detail::columnNumbers(aPoda.get(kPlotYColumns).strOr(""), delimiter);
    CurveLabels labels;
    for (const Value& column : columns) {
        const std::size_t c = columnIndex(column, fields.size());
        const std::string_view label =
            c == 0 ? std::string_view() : printablePart(fields[c].text());
        labels.list.push(std::string(label));
        labels.any = labels.any || !EMPTY(label);
        if (c == 0) continue;
        labels.text += label;
        labels.text += delimiter;
    }
    return labels;
}

// Whether the Y columns of a labels line, those it has, hold numbers and nothing else (with
// `comma`, decimals with a decimal comma too): a data line rather than one of labels. The X
// column does not count: a file's X column may hold a date or a name in its data lines as well.
bool numbersOnly(const Array& aPoda, const Array& fields, bool comma) {
    Array xColumns, yColumns;
    fSuperPlotStolpAr(aPoda, xColumns, yColumns);
    bool any = false;
    for (const Value& column : yColumns) {
        const std::size_t c = columnIndex(column, fields.size());
        if (c == 0) continue;
        if (!plot_detail::numberFieldOrComma(fields[c].text(), comma)) return false;
        any = true;
    }
    return any;
}

// Whether a line's fields hold more than numbers, dates and times: codes or names, so that it
// is no line of numbers only. An empty field holds nothing.
bool holdsText(const Array& fields, bool comma) {
    return std::any_of(fields.begin(), fields.end(), [comma](const Value& field) {
        const std::string_view text = field.text();
        return !EMPTY(text) && !plot_detail::numberOrDate(text, comma);
    });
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
    return n > 0 && n <= kMostSkippedLines ? static_cast<long>(n) : 0;
}

long headerLineCount(const Array& aPoda) {
    return skipCount(aPoda) + long(flagAt(aPoda, kPlotReadFromFile, 1)) +
           long(flagAt(aPoda, kPlotReadFromFile, 2));
}

}  // namespace plot_detail

plot_detail::SplitLine plot_detail::splitLineOf(std::string_view delimiter, const Value& row) {
    return {std::string(delimiter), row.isArray() ? joinDataFields(row.array(), delimiter) : ""};
}

plot_detail::HeaderTexts::HeaderTexts(const Array& aPoda, ReadingNote& note) {
    note.file = fileNameAt(aPoda, kPlotDataFile);
    note.delimiter = descriptionDelimiter(aPoda);
    note.header = note.skip = skipCount(aPoda);
    if (flagAt(aPoda, kPlotReadFromFile, 1)) titleLine_ = ++note.header;
    if (flagAt(aPoda, kPlotReadFromFile, 2)) labelsLine_ = ++note.header;
}

HeaderLine plot_detail::HeaderTexts::taker() {
    return [this](long number, std::string_view text) {
        if (number == titleLine_) title_ = std::string(text);
        if (number == labelsLine_) labels_ = std::string(text);
        // The line above the labels line, where it is a skipped one: the header of a rule.
        if (number == labelsLine_ - 1 && number != titleLine_) aboveLabels_ = std::string(text);
        onlyComments_ = onlyComments_ && (EMPTY(text) || isComment(text) || isRule(text));
    };
}

void plot_detail::HeaderTexts::noteLabels(const Array& aPoda, ReadingNote& note) const {
    if (labelsLine_ == 0 || !labels_) return;
    // A rule under a header names nothing: the header above it names the columns.
    const bool ruled = isRule(*labels_) && aboveLabels_;
    const std::string_view line = labelsText(ruled ? *aboveLabels_ : *labels_);
    const Array fields = dataLineFields(line, note.delimiter);
    CurveLabels labels = curveLabels(aPoda, fields, note.delimiter);
    // A line that names no Y column gives no labels: those typed in the form are drawn.
    if (!labels.any) return;
    note.labels = std::move(labels.text);
    note.labelList = std::move(labels.list);
    note.labelsLine = ruled ? labelsLine_ - 1 : labelsLine_;
    const bool comma = decimalComma(note.delimiter);
    DataFields texts;
    splitDataLine(line, note.delimiter, false, texts);
    const LineKind kind = labelsLineKind(texts.texts, note.end.firstLine, note.delimiter);
    note.labelsAreNumbers = kind == LineKind::Count || numbersOnly(aPoda, fields, comma);
    note.labelsLineHoldsText = note.labelsAreNumbers && holdsText(fields, comma);
    note.labelsShapedAsData = note.labelsAreNumbers && kind == LineKind::Data;
}

void plot_detail::HeaderTexts::noteInto(const Array& aPoda, ReadingNote& note) const {
    // A file that was not read gives no texts: the graph is not drawn.
    if (note.missingFile || EMPTY(std::string_view(note.file))) return;
    note.onlyComments = onlyComments_ && note.end.headerLines > 0;
    if (titleLine_ > 0) {
        // A title that a spreadsheet wrote in quotes reads as a quoted field does.
        const std::string_view title = printablePart(title_ ? *title_ : std::string_view());
        note.title = quotedText(title).value_or(std::string(title));
        if (title_) note.titleLine = titleLine_;
    }
    noteLabels(aPoda, note);
}

Array fSuperPlotVnesi(Array aPoda, Array& aXYval, ReadingNote* note) {
    ReadingNote read;
    plot_detail::HeaderTexts header(aPoda, read);
    aXYval = Array();
    read.missingFile = !EMPTY(std::string_view(read.file)) && !fFileExist(read.file);
    if (!read.missingFile && !EMPTY(std::string_view(read.file))) {
        aXYval = fReadFile2ArrayM(read.file, read.header, read.delimiter, false, false, &read.end,
                                  header.taker());
    }
    header.noteInto(aPoda, read);
    plot_detail::noteCommentAbove(aPoda, read);
    if (note) *note = read;
    if (read.missingFile) return Array();
    if (!plot_detail::hasData(aXYval)) {
        plot_detail::RoadPlace place = plot_detail::rowsPlace(read, aXYval);
        plot_detail::noRowsError(place.text);
        if (note) note->stop = std::move(place.what);
        return Array();
    }
    return aXYval;
}

Array fileTextsInto(Array aPoda, const ReadingNote& note) {
    if (note.title) aPoda[kPlotGraphTitle] = *note.title;
    if (note.labels) aPoda[kPlotCurveLabels] = *note.labels;
    return aPoda;
}

Array drawnDescription(const Array& aPoda, const ReadingNote& note) {
    if (!note.title && !note.labels) return aPoda;
    return fileTextsInto(Array::of(aPoda.items()), note);
}

namespace {

// A histogram's row table of which no staircase can be made: a line that lacks an edge of its
// bar or the last listed column. Shows the histogram box naming that line, and gives what it
// names; none when every line has them.
std::optional<plot_detail::RoadPlace> barlessLine(const Array& aPoda, const Array& aXYval,
                                                  const Array& order) {
    for (std::size_t row = 1; row <= aXYval.size(); ++row) {
        const std::size_t fields = aXYval[row].elements().size();
        const bool bar = columnIndex(order.get(1), fields) != 0 &&
                         columnIndex(order.get(2), fields) != 0 &&
                         columnIndex(order.get(order.size()), fields) != 0;
        if (bar) continue;
        plot_detail::RoadPlace place = plot_detail::columnPlace(
            plot_detail::fileNameAt(aPoda, kPlotDataFile), order,
            plot_detail::headerLineCount(aPoda) + static_cast<long>(row), fields, false,
            plot_detail::splitLineOf(descriptionDelimiter(aPoda), aXYval[row]));
        histogramRowError(place.text);
        return place;
    }
    return std::nullopt;
}

}  // namespace

Array fSuperPlotSelect(const Array& aPoda, const Array& aXYval) {
    const plot_detail::ColumnSelection selection = plot_detail::selectionOf(aPoda);
    if (selection.histogram && barlessLine(aPoda, aXYval, selection.order)) return Array();
    const Array table = fSelectAraM(aXYval, selection.order);
    return selection.histogram ? fAraHistogram(table, selection.order) : table;
}

plot_detail::RoadPlace plot_detail::selectInPlace(const Array& aPoda, Array& aXYval) {
    const ColumnSelection selection = selectionOf(aPoda);
    if (selection.histogram) {
        if (std::optional<RoadPlace> place = barlessLine(aPoda, aXYval, selection.order)) {
            aXYval = Array();
            return std::move(*place);
        }
    }
    if (!aXYval.unshared()) {
        aXYval = fSelectAraM(aXYval, selection.order);
    } else {
        selectRowsInPlace(aXYval, selection.order);
    }
    if (selection.histogram) aXYval = fAraHistogram(aXYval, selection.order);
    return {};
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
