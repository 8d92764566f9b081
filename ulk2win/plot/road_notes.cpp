// What the data road tells the user: the places its boxes name, the columns that give a graph
// no number, and the status line after a reading.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <utility>

#include "ulk2win/files/files.h"
#include "ulk2win/plot/plot.h"
#include "ulk2win/plot/plot_internal.h"

using plot_detail::columnIndex;
using plot_detail::flagAt;

namespace {

std::string counted(std::size_t n, std::string_view one, std::string_view many) {
    return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

// The parts of a reading's status line, each after the one before it, "; " between them.
std::string joined(std::string text, const std::vector<std::string>& parts) {
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? "" : "; ") + parts[i];
    return text;
}

std::string fieldsText(std::size_t fields) {
    return counted(fields, "field", "fields");
}

std::string numberText(double n) {
    return ALLTRIM(STR(n));
}

// "Columns 7 to 27", "Columns 2, 4 and 7 to 9": runs of three or more as their ends.
std::string columnRangesText(const std::vector<double>& columns) {
    std::vector<std::string> parts;
    for (std::size_t i = 0; i < columns.size();) {
        std::size_t j = i;
        while (j + 1 < columns.size() && columns[j + 1] == columns[j] + 1)
            ++j;
        if (j >= i + 2) {
            parts.push_back(numberText(columns[i]) + " to " + numberText(columns[j]));
        } else {
            for (std::size_t k = i; k <= j; ++k)
                parts.push_back(numberText(columns[k]));
        }
        i = j + 1;
    }
    const bool one = columns.size() == 1;
    return (one ? "Column " : "Columns ") + plot_detail::listText(parts);
}

// "Column 2", "Columns 1 and 2", "Columns 1, 2 and 5".
std::string columnsText(const std::vector<double>& columns) {
    std::vector<std::string> numbers;
    for (const double column : columns)
        numbers.push_back(numberText(column));
    return (columns.size() == 1 ? "Column " : "Columns ") + plot_detail::listText(numbers);
}

// The data file's columns of table column `c` (1-based): the column order's, where a
// histogram's first table column holds both edges.
std::vector<double> fileColumns(const Array& order, bool histogram, std::size_t c) {
    if (!histogram) return {order.get(c).numOr(0)};
    if (c == 1) return {order.get(1).numOr(0), order.get(2).numOr(0)};
    return {order.get(c + 1).numOr(0)};
}

// A note of the status line as the start of a sentence of a box.
std::string capitalized(std::string text) {
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

// The place of a box: what stopped the road, and the box's text, which starts with it as a
// sentence and goes on with `after`.
plot_detail::RoadPlace placeOf(std::string what, std::string_view after) {
    std::string text = capitalized(what) + std::string(after);
    return {std::move(what), std::move(text)};
}

// "X as string reads column 1 as text." for the X columns among those without a number, where a
// Y column holds numbers that it then draws.
std::string xAsStringSentence(const plot_detail::NumberlessColumns& numberless) {
    const std::vector<double>& columns = numberless.x;
    if (columns.empty() || !numberless.yNumbers) return {};
    std::string text = columnsText(columns);
    text[0] = 'c';
    return " X as string reads " + text + " as text.";
}

// "2 of 5 rows".
std::string rowsOf(std::size_t rows, long read) {
    return std::to_string(rows) + " of " +
           counted(static_cast<std::size_t>(std::max(read, 0L)), "row", "rows");
}

// "line 2 is a comment: Skip lines 6 passes over lines 1 to 6": the first data line read, a
// comment above the data, and the Skip lines that pass over it.
std::string commentAbove(const ReadingNote& note) {
    const std::string skip = std::to_string(note.skipToData);
    return "line " + std::to_string(note.header + 1) + " is a comment: Skip lines " + skip +
           " passes over " + (note.skipToData == 1 ? "line 1" : "lines 1 to " + skip);
}

// The comments among the data lines read, of which the graph draws no point: the first, where
// Skip lines passes over it; else how many, and the first.
std::string commentsRead(const ReadingNote& note) {
    if (note.skipToData > 0 && note.firstCommentLine == note.header + 1) return commentAbove(note);
    const std::string first = std::to_string(note.firstCommentLine);
    if (note.commentLines == 1) return "line " + first + " is a comment, not drawn";
    return counted(note.commentLines, "comment line", "comment lines") + ", the first line " +
           first + ", not drawn";
}

// Where no line of the file is left for data after the header lines: "Skip lines 100 passes
// the end of the file, which has 6 lines", or, where the last line of the file was read as the
// title or the labels, "no data line after the labels line 1, the last line of the file"; or,
// where every line is a comment, that the file holds no data line.
std::string noLineLeft(const ReadingNote& note) {
    const long lines = note.end.headerLines;
    if (note.onlyComments) return "the file holds no data line, only comments";
    if (note.skip < lines) {
        const std::string text = note.titleLine == lines ? "title" : "labels";
        return "no data line after the " + text + " line " + std::to_string(lines) +
               ", the last line of the file";
    }
    return "Skip lines " + std::to_string(note.skip) +
           (lines < note.skip ? " passes the end of the file"
                              : " passes over every line of the file") +
           ", which has " + counted(static_cast<std::size_t>(lines), "line", "lines");
}

// What the status line says of a file that the file check's box refused.
std::string unreadFile(const std::string& file) {
    const std::string name = fOkleFilD(file);
    if (ISDIR(file)) return name + " is a folder, not a file: nothing read";
    if (!FILEEXISTS(file)) return name + " is not there: nothing read";
    return name + " cannot be opened, it may be busy: nothing read";
}

// A cell's text as a note quotes it: trimmed, and where it is long its first characters and
// "...", so that a note that quotes a cell stays short enough to be read at a glance.
std::string quotedCell(std::string_view cell) {
    constexpr std::size_t kLongest = 32;
    constexpr std::size_t kKept = kLongest - 3;
    std::string text = ALLTRIM(cell);
    if (text.size() > kLongest) {
        std::size_t cut = kKept;
        // A letter of several bytes stays whole.
        if (isValidUtf8(text)) {
            while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
                --cut;
        }
        text = text.substr(0, cut) + "...";
    }
    return "\"" + text + "\"";
}

// What the notes of the X cells advise.
constexpr char kXAsString[] = "; X as string reads it as text";

// What cures a cell read as a number it does not show: a cell that holds a ";" or a TAB, which
// no number holds, is fields that the delimiter left together, and the file's own delimiter,
// which Select guesses, parts them where it is another one; an X cell of any other text is read
// as such by X as string.
std::string_view readAsCure(const ReadingNote& note, std::string_view cell, bool x) {
    const bool together = std::any_of(cell.begin(), cell.end(), [&note](char c) {
        return (c == ';' || c == '\t') && note.delimiter.find(c) == std::string::npos;
    });
    if (together && plot_detail::fileTellsOtherDelimiter(note.file, note.delimiter))
        return "; Select on the file guesses its delimiter";
    return x ? kXAsString : "";
}

// The number that the conversion of a reading read a cell's text as, as a scale field would show
// it: a code in exponent form may stand for a number of a hundred digits.
std::string readNumber(const ReadingNote& note, std::string_view cell) {
    double number = 0;
    plot_detail::textCellNumber(cell, false, plot_detail::decimalComma(note.delimiter), number);
    return plot_detail::scaleFieldText(number);
}

// "Y column 3 holds "12abc" in line 4, read as 12", how it was read told by `read`.
std::string readAsText(const ReadingNote& note, char axis, const ToldCell& cell,
                       std::string_view read = "read as ") {
    return std::string(1, axis) + " column " + numberText(cell.column) + " holds " +
           quotedCell(cell.text) + " in line " + std::to_string(cell.line) + ", " +
           std::string(read) + readNumber(note, cell.text);
}

// The first X cell read as a number that it does not show: the first read by its first digits,
// or a first read through an exponent's letter in a column that holds codes, whichever comes
// first (by table row, then column).
struct ReadAsCell {
    std::size_t row = 0;
    std::size_t column = 0;
    std::string_view text;
};
ReadAsCell firstReadAs(const CellNotes& cells) {
    ReadAsCell first{cells.firstDigitsRow, cells.firstDigitsColumn, cells.firstDigitsText};
    for (const CellNotes::XCodes& x : cells.xCodes) {
        if (!x.codes || x.exponentRow == 0) continue;
        const bool earlier = first.row == 0 || std::pair(x.exponentRow, x.column) <
                                                   std::pair(first.row, first.column);
        if (earlier) first = {x.exponentRow, x.column, x.exponentText};
    }
    return first;
}

// What a note of a reading is about, in the order in which the status line tells the notes:
// first what the user must act on before anything else.
enum class NoteKind : std::uint8_t {
    Stop,    // what stopped the reading
    Unread,  // lines not read; rows, curves and cells not drawn
    ReadAs,  // a cell or a line read as something else than it shows
    Labels,  // a line taken as the curve labels
};

// The notes of a reading, each after those of the kinds before its own and after those of its
// own kind added before it.
class Notes {
  public:
    void add(NoteKind kind, std::string text) {
        byKind_[static_cast<std::size_t>(kind)].push_back(std::move(text));
    }
    std::vector<std::string> ordered() const {
        std::vector<std::string> all;
        for (const std::vector<std::string>& kind : byKind_)
            all.insert(all.end(), kind.begin(), kind.end());
        return all;
    }

  private:
    std::array<std::vector<std::string>, 4> byKind_;
};

// "column 2 holds texts among its numbers, left out of the Y columns".
std::string leftOutText(const std::vector<double>& columns) {
    std::string text = columnsText(columns);
    text[0] = 'c';
    return text +
           (columns.size() == 1 ? " holds texts among its numbers"
                                : " hold texts among their numbers") +
           ", left out of the Y columns";
}

// "columns 7 to 27, not named in line 1, left out of the Y columns".
std::string unnamedText(const std::vector<double>& columns, long labelsLine) {
    std::string text = columnRangesText(columns);
    text[0] = 'c';
    return text + ", not named in line " + std::to_string(labelsLine) +
           ", left out of the Y columns";
}

// A labels line of numbers, and what draws the graph as the file means it: where the line is
// shaped as the data lines, taking it as data; else (a count line above a data set) passing
// over it, with the data still read from the line after it.
std::string numberLabels(const ReadingNote& note) {
    const std::string line = "line " + std::to_string(note.labelsLine);
    if (!note.labelsShapedAsData) {
        const long skip = note.header - (note.titleLine > 0 ? 1 : 0);
        return line + ", no data line, read as the curve labels: untick Read from file of the " +
               "labels and set Skip lines " + std::to_string(skip);
    }
    return line + (note.labelsLineHoldsText ? ", numbers in the Y columns" : ", only numbers") +
           ", read as the curve labels, not as data; untick Read from file of the labels to draw "
           "it";
}

Notes readingNotes(const ReadingNote& note) {
    Notes notes;
    if (!note.stop.empty()) notes.add(NoteKind::Stop, note.stop);
    if (note.commentLines > 0) notes.add(NoteKind::Stop, commentsRead(note));
    if (!note.undrawnColumns.empty()) notes.add(NoteKind::Unread, note.undrawnColumns);
    if (note.end.linesAfter > 0) {
        notes.add(NoteKind::Unread,
                  "the blank line at line " + std::to_string(note.end.blankLine) +
                      " ended the data, " +
                      counted(static_cast<std::size_t>(note.end.linesAfter), "line", "lines") +
                      " after it not read");
    }
    // X as string cures both notes of X: it is advised once, after the last of them.
    const bool readAs = note.xReadAs.line > 0;
    if (note.xlessRows > 0) {
        notes.add(NoteKind::Unread, rowsOf(note.xlessRows, note.end.dataLines) +
                                        " without a number in X column " +
                                        numberText(note.xlessColumn) + ", the first in line " +
                                        std::to_string(note.firstXlessLine) + ", not drawn" +
                                        (readAs || !note.yNumbers ? "" : kXAsString));
    }
    if (note.ylessRows > 0) {
        notes.add(NoteKind::Unread, rowsOf(note.ylessRows, note.end.dataLines) +
                                        " without a number in their Y columns, the first in line " +
                                        std::to_string(note.firstYlessLine) + ", not drawn");
    }
    if (note.farCells > 0) {
        notes.add(NoteKind::Unread, counted(note.farCells, "cell", "cells") +
                                        " beyond the largest number, the first in line " +
                                        std::to_string(note.firstFarLine) + ", left out");
    }
    if (!note.leftOutColumns.empty()) notes.add(NoteKind::Unread, leftOutText(note.leftOutColumns));
    if (!note.unnamedColumns.empty())
        notes.add(NoteKind::Unread, unnamedText(note.unnamedColumns, note.labelsLine));
    if (readAs) {
        notes.add(NoteKind::ReadAs, readAsText(note, 'X', note.xReadAs) +
                                        std::string(readAsCure(note, note.xReadAs.text, true)));
    }
    if (note.yReadAs.line > 0) {
        notes.add(NoteKind::ReadAs, readAsText(note, 'Y', note.yReadAs) +
                                        std::string(readAsCure(note, note.yReadAs.text, false)));
    }
    if (note.end.openQuoteLines > 0) {
        notes.add(NoteKind::ReadAs,
                  counted(static_cast<std::size_t>(note.end.openQuoteLines), "line", "lines") +
                      " with a double quote not closed, the first line " +
                      std::to_string(note.end.firstOpenQuote) +
                      ", its field read to the line's end");
    }
    if (note.labelsLine > 0 && note.labelsAreNumbers)
        notes.add(NoteKind::Labels, numberLabels(note));
    return notes;
}

// What the reading read: the rows, named by the file without its folder so that the text
// stays short, the lines the title and the labels came from, and the first cell whose decimal
// comma was read, which is read as written and so no note to act on.
std::vector<std::string> whatWasRead(const ReadingNote& note) {
    std::vector<std::string> read{
        counted(static_cast<std::size_t>(note.end.dataLines), "row", "rows") + " read from " +
        fOkleFilD(note.file)};
    if (note.titleLine > 0) read.push_back("title from line " + std::to_string(note.titleLine));
    if (note.labelsLine > 0 && !note.labelsAreNumbers)
        read.push_back("labels from line " + std::to_string(note.labelsLine));
    if (note.comma.line > 0) {
        read.push_back(readAsText(note, note.commaInX ? 'X' : 'Y', note.comma,
                                  "read with a decimal comma as "));
    }
    return read;
}

}  // namespace

std::string plot_detail::listText(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
        text += items[i];
    }
    return text;
}

plot_detail::TableColumn plot_detail::tableColumnRole(bool pairs, bool xAsText, std::size_t c,
                                                      std::size_t width) {
    const bool x = pairs ? c % 2 == 1 : c == 1;
    if ((pairs && c > width / 2 * 2) || (x && xAsText)) return TableColumn::Text;
    return x ? TableColumn::X : TableColumn::Y;
}

bool plot_detail::yColumnsHoldNumbers(bool pairs, bool xAsText, const std::vector<bool>& numbers) {
    for (std::size_t c = 1; c <= numbers.size(); ++c) {
        if (numbers[c - 1] && tableColumnRole(pairs, xAsText, c, numbers.size()) == TableColumn::Y)
            return true;
    }
    return false;
}

void plot_detail::NumberlessColumns::add(double column, bool onLogarithmicAxis, bool xColumn) {
    const auto addOnce = [column](std::vector<double>& list) {
        if (std::find(list.begin(), list.end(), column) == list.end()) list.push_back(column);
    };
    addOnce(onLogarithmicAxis ? logarithmic : linear);
    if (xColumn) addOnce(x);
}

plot_detail::NumberlessColumns plot_detail::numberlessColumns(const Array& aPoda,
                                                              const std::vector<bool>& numbers) {
    const ColumnSelection selection = selectionOf(aPoda);
    const bool pairs = flagAt(aPoda, kPlotXYPairs);
    const bool xAsText = flagAt(aPoda, kPlotXAsString);
    NumberlessColumns numberless;
    numberless.yNumbers = yColumnsHoldNumbers(pairs, xAsText, numbers);
    for (std::size_t c = 1; c <= numbers.size(); ++c) {
        const TableColumn role = tableColumnRole(pairs, xAsText, c, numbers.size());
        if (numbers[c - 1] || role == TableColumn::Text) continue;
        const bool x = role == TableColumn::X;
        const bool logarithmic = flagAt(aPoda, kPlotLog, x ? 1 : 2);
        for (const double column : fileColumns(selection.order, selection.histogram, c))
            numberless.add(column, logarithmic, x);
    }
    return numberless;
}

std::vector<std::size_t> plot_detail::numberlessCurves(const Array& aPoda,
                                                       const std::vector<bool>& numbers) {
    const bool pairs = flagAt(aPoda, kPlotXYPairs);
    const bool xAsText = flagAt(aPoda, kPlotXAsString);
    std::vector<std::size_t> curves;
    for (std::size_t c = 1; c <= numbers.size(); ++c) {
        const TableColumn role = tableColumnRole(pairs, xAsText, c, numbers.size());
        if (numbers[c - 1] || role == TableColumn::Text) continue;
        // A pair's X and Y columns are one curve; without pairs each column after X is one.
        const std::size_t curve = pairs ? (c + 1) / 2 : c - 1;
        if (curve > 0 && std::find(curves.begin(), curves.end(), curve) == curves.end())
            curves.push_back(curve);
    }
    return curves;
}

void plot_detail::leaveOutOfLegend(Array& labels, const std::vector<std::size_t>& curves) {
    for (const std::size_t curve : curves) {
        // A label list shorter than the curves would give this curve the last label again.
        if (labels.size() < curve) labels.resize(curve);
        labels[curve] = "";
    }
}

bool plot_detail::nothingToDraw(const Array& aPoda, const std::vector<bool>& numbers) {
    const bool pairs = flagAt(aPoda, kPlotXYPairs);
    const bool xAsText = flagAt(aPoda, kPlotXAsString);
    bool anyX = false, anyY = false;
    for (std::size_t c = 1; c <= numbers.size(); ++c) {
        switch (tableColumnRole(pairs, xAsText, c, numbers.size())) {
            case TableColumn::X:
                anyX = anyX || numbers[c - 1];
                break;
            case TableColumn::Y:
                anyY = anyY || numbers[c - 1];
                break;
            case TableColumn::Text:
                anyX = anyX || c == 1;
                break;
        }
    }
    return !anyX || !anyY;
}

std::vector<bool> plot_detail::columnsWithNumbers(const Array& table, std::vector<bool> numbers) {
    if (table.empty() || !table[1].isArray()) return numbers;
    numbers.resize(std::max(numbers.size(), table[1].array().size()), false);
    std::size_t missing =
        static_cast<std::size_t>(std::count(numbers.begin(), numbers.end(), false));
    // Most tables hold a number in every column of their first row.
    for (const Value& row : table) {
        if (missing == 0) break;
        const std::span<const Value> cells = row.elements();
        for (std::size_t c = 0; c < numbers.size() && c < cells.size(); ++c) {
            if (numbers[c] || !cells[c].isNumber()) continue;
            numbers[c] = true;
            --missing;
        }
    }
    return numbers;
}

std::string plot_detail::numberlessText(const NumberlessColumns& columns, std::string_view file,
                                        long header, long lines, const ReadingNote* reading) {
    const std::string where =
        lines == 1 ? "in line " + std::to_string(header + 1) + ", the data line read!"
                   : "in lines " + std::to_string(header + 1) + " to " +
                         std::to_string(header + lines) + ", the data lines read!";
    std::string text;
    const auto sentence = [&](const std::vector<double>& list, std::string_view what) {
        if (list.empty()) return;
        if (!text.empty()) text += " ";
        text += columnsText(list) + " of " + std::string(file) +
                (list.size() == 1 ? " holds " : " hold ") + std::string(what) + " " + where;
    };
    sentence(columns.linear, "no numbers");
    sentence(columns.logarithmic, "no number above 0 for a logarithmic scale");
    if (!reading) return text + xAsStringSentence(columns);
    if (reading->skipToData > 0)
        text.append(" ").append(capitalized(commentAbove(*reading))) += '.';
    // Where every line read is a comment, no column holds text in the data.
    const bool textRead = static_cast<long>(reading->commentLines) < lines;
    return text + (textRead ? xAsStringSentence(columns) : std::string());
}

std::string plot_detail::undrawnColumnsText(const NumberlessColumns& columns) {
    std::vector<std::string> told;
    const auto tell = [&told](const std::vector<double>& list, std::string_view what) {
        if (list.empty()) return;
        std::string text = columnsText(list);
        text[0] = 'c';
        told.push_back(text + (list.size() == 1 ? " holds " : " hold ") + std::string(what) +
                       ", not drawn");
    };
    tell(columns.linear, "no numbers");
    tell(columns.logarithmic, "no number above 0 for a logarithmic scale");
    return joined({}, told);
}

plot_detail::RoadPlace plot_detail::rowsPlace(const ReadingNote& note, std::size_t rows,
                                              std::size_t firstFields, const SplitLine& first) {
    if (EMPTY(std::string_view(note.file))) return {"", "No data file is named"};
    const std::string in = ", file " + note.file;
    if (rows == 0 && note.end.emptyFile) return placeOf("the file is empty", in);
    if (rows == 0 && note.end.linesAfter > 0) {
        // The status line tells that blank line with the lines after it.
        return {"", "The blank line at line " + std::to_string(note.end.blankLine) +
                        " ended the data before a data line" + in};
    }
    if (rows == 0 && note.end.dataLines == 0 && note.end.blankLine == 0)
        return placeOf(noLineLeft(note), in);
    if (rows == 0) return placeOf("no data line after line " + std::to_string(note.header), in);
    if (std::optional<RoadPlace> comment = commentPlace(note)) return std::move(*comment);
    return placeOf("line " + std::to_string(note.header + 1) + " has " + fieldsText(firstFields) +
                       ", " + splitAt(first.delimiter),
                   in + otherDelimiterNote(note.file, first, firstFields));
}

plot_detail::RoadPlace plot_detail::rowsPlace(const ReadingNote& note, const Array& table) {
    return rowsPlace(note, table.size(), table.empty() ? 0 : table[1].elements().size(),
                     splitLineOf(note.delimiter, table.get(1)));
}

plot_detail::RoadPlace plot_detail::valuesPlace(const ReadingNote& note, const Array& order,
                                                std::size_t firstFields, const SplitLine& first) {
    if (std::optional<RoadPlace> comment = commentPlace(note)) return std::move(*comment);
    return columnPlace(note.file, order, note.header + 1, firstFields, false, first);
}

std::optional<plot_detail::RoadPlace> plot_detail::commentPlace(const ReadingNote& note) {
    if (note.skipToData == 0) return std::nullopt;
    return placeOf(commentAbove(note), ", file " + note.file);
}

plot_detail::RoadPlace plot_detail::columnPlace(std::string_view file, const Array& columns,
                                                long line, std::size_t fields, bool longest,
                                                const SplitLine& split) {
    const auto beyond = std::find_if(columns.begin(), columns.end(), [fields](const Value& c) {
        return columnIndex(c, fields) == 0;
    });
    const std::string column =
        beyond == columns.end() ? std::string() : ALLTRIM(STR(beyond->numOr(0)));
    const std::string lineText =
        "line " + std::to_string(line) + (longest ? ", the longest data line" : "");
    return placeOf("column " + column + " is no field of the " + fieldsText(fields) + " of " +
                       lineText + ", " + splitAt(split.delimiter),
                   (file.empty() ? ", no data file" : ", file " + std::string(file)) +
                       otherDelimiterNote(file, split, fields));
}

void plot_detail::takeCellNotes(ReadingNote& note, const CellNotes& cells, const DataLines& lines,
                                const ColumnSelection* selection) {
    const auto line = [&](std::size_t row) {
        return note.header + static_cast<long>(dataLineOf(lines, static_cast<std::uint32_t>(row)));
    };
    // The data file's column of a table column.
    const auto column = [selection](std::size_t c) {
        return selection ? fileColumns(selection->order, selection->histogram, c).front()
                         : static_cast<double>(c);
    };
    note.farCells = cells.farCells;
    note.firstFarLine = cells.farCells == 0 ? 0 : line(cells.firstFarRow);
    note.xlessRows = cells.xlessRows;
    note.firstXlessLine = cells.xlessRows == 0 ? 0 : line(cells.firstXlessRow);
    note.xlessColumn = cells.xlessRows == 0 ? 0 : column(cells.xColumn);
    note.ylessRows = cells.ylessRows;
    note.firstYlessLine = cells.ylessRows == 0 ? 0 : line(cells.firstYlessRow);
    note.commentLines = cells.commentRows;
    note.firstCommentLine = cells.commentRows == 0 ? 0 : line(cells.firstCommentRow);
    const auto told = [&](const CellNotes::FirstCell& cell) {
        if (cell.at.row == 0) return ToldCell();
        return ToldCell{line(cell.at.row), column(cell.at.column), cell.text};
    };
    note.yReadAs = told(cells.yFirstDigits);
    // The X cell where an X and a Y cell of one line are the first.
    const ToldCell xComma = told(cells.xComma), yComma = told(cells.yComma);
    note.commaInX = xComma.line > 0 && (yComma.line == 0 || xComma.line <= yComma.line);
    note.comma = note.commaInX ? xComma : yComma;
    const ReadAsCell readAs = firstReadAs(cells);
    if (readAs.row == 0) return;
    note.xReadAs = {line(readAs.row), column(readAs.column), std::string(readAs.text)};
}

bool plot_detail::xNotesSettled(const CellNotes& cells) {
    const ReadAsCell first = firstReadAs(cells);
    if (first.row == 0) return false;
    // An earlier cell in exponent form counts once a code of its column is found.
    return std::none_of(cells.xCodes.begin(), cells.xCodes.end(), [&first](const auto& x) {
        return !x.codes && x.exponentRow != 0 &&
               std::pair(x.exponentRow, x.column) < std::pair(first.row, first.column);
    });
}

void plot_detail::tellReading(const ReadingNote& note, std::string_view before) {
    if (EMPTY(std::string_view(note.file))) {
        fxMsg(std::string(before) + "No data file is named", "R");
        return;
    }
    if (note.missingFile) {
        fxMsg(std::string(before) + unreadFile(note.file), "R");
        return;
    }
    // What the user should act on, in red, and what was read after it.
    std::vector<std::string> parts = readingNotes(note).ordered();
    const bool red = !parts.empty();
    for (std::string& read : whatWasRead(note))
        parts.push_back(std::move(read));
    fxMsg(joined(std::string(before), parts), red ? Value("R") : Value());
}
