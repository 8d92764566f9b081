// "Select" and "Min,Max": the data file's delimiter and column lists proposed from its first
// data lines, the data read, checked and converted, and the range finder, under the busy popup.
#include <algorithm>

#include "ulk2win/convert/convert.h"
#include "ulk2win/files/files.h"
#include "ulk2win/plot/plot.h"
#include "ulk2win/plot/plot_internal.h"
#include "ulk2win/toolkit/toolkit.h"

namespace {

// Select looks at the file's first lines, enough to pass over a block of comments above the
// data.
constexpr long kHeadLines = 64;

Array headLines(const Array& aPoda) {
    return fReadArray1(aPoda.get(kPlotDataFile).strOr(""), kHeadLines);
}

// The lines the column proposal looks at: those of the file's head that hold data and that
// the description's delimiter splits into as many fields as most of them.
std::vector<std::string_view> proposalLines(const Array& aPoda, const Array& head) {
    return plot_detail::alikeDataLines(plot_detail::dataLinesOf(head), descriptionDelimiter(aPoda));
}

// The columns, counted from 0, that hold numbers in the lines: numbers in nearly all (four in
// five) of their cells that hold more than blanks, so that a column of codes of which some read
// as numbers ("0E0" and "4E9" among "00M" and "ABQ") is one of texts, while gaps and now and
// then a mark such as "n/a" among numbers leave a column of numbers. For Y a number and nothing
// else, so that a code such as "00M" or a name that starts with digits is no number; for X also a
// date or a time, read by the number it starts with as X is read. Each as the conversion reads it
// on the axis (a zero is no number on a logarithmic one).
struct NumberColumns {
    std::vector<bool> x, y;
    bool yBeside(std::size_t column) const {
        for (std::size_t c = 0; c < y.size(); ++c) {
            if (y[c] && c != column) return true;
        }
        return false;
    }
};

// A column's cells in the lines: those that hold more than blanks, and of them the numbers
// of X and of Y.
struct CellCounts {
    std::size_t filled = 0, x = 0, y = 0;
};

bool mostlyNumbers(std::size_t numbers, std::size_t filled) {
    return numbers > 0 && 5 * numbers >= 4 * filled;
}

NumberColumns numberColumns(const std::vector<std::string_view>& lines, std::string_view delimiter,
                            bool logX, bool logY) {
    std::vector<CellCounts> counts;
    DataFields fields;
    for (const std::string_view line : lines) {
        splitDataLine(line, delimiter, false, fields);
        counts.resize(std::max(counts.size(), fields.texts.size()));
        for (std::size_t c = 0; c < fields.texts.size(); ++c) {
            const std::string_view text = fields.texts[c];
            if (EMPTY(text)) continue;
            ++counts[c].filled;
            const bool number = plot_detail::numberField(text);
            double read = 0;
            using plot_detail::CellNumber;
            if (number && plot_detail::textCellNumber(text, logY, read) == CellNumber::Number) {
                ++counts[c].y;
            }
            const CellNumber x = plot_detail::textCellNumber(text, logX, read);
            if ((number && x == CellNumber::Number) || x == CellNumber::DateStart) ++counts[c].x;
        }
    }
    NumberColumns columns;
    for (const CellCounts& c : counts) {
        columns.x.push_back(mostlyNumbers(c.x, c.filled));
        columns.y.push_back(mostlyNumbers(c.y, c.filled));
    }
    return columns;
}

NumberColumns numberColumns(const Array& aPoda, const std::vector<std::string_view>& lines) {
    return numberColumns(lines, descriptionDelimiter(aPoda),
                         plot_detail::flagAt(aPoda, kPlotLog, 1),
                         plot_detail::flagAt(aPoda, kPlotLog, 2));
}

// The X column of the proposal, counted from 0: the first column, when it holds numbers or is
// read as text; else the first that holds numbers beside a Y column that does; else the first.
std::size_t proposedX(const Array& aPoda, const NumberColumns& columns) {
    if (plot_detail::flagAt(aPoda, kPlotXAsString) || columns.x.empty() || columns.x[0]) return 0;
    for (std::size_t c = 0; c < columns.x.size(); ++c) {
        if (columns.x[c] && columns.yBeside(c)) return c;
    }
    return 0;
}

// Whether a cell holds a number as X reads one in a data line, on any axis: a number and
// nothing else, or a date or a time, read by the number it starts with.
bool dataNumber(std::string_view text) {
    double read = 0;
    return plot_detail::numberField(text) ||
           plot_detail::textCellNumber(text, false, read) == plot_detail::CellNumber::DateStart;
}

// No X column to look at: X is read as text.
constexpr std::size_t kTextX = std::string_view::npos;

// Whether a line of the file's head is a data line: no blank line or comment, a number in the
// X column of the proposal `x` (unless X is read as text), and numbers in at least half of the
// columns of numbers that the line has. A title or a header with a number among its words
// ("Table 3 of 1990", "x1;spirala 1") is none; a line with a gap or a mark among its numbers
// ("1,n/a") is one.
bool holdsData(std::string_view line, std::string_view delimiter, const NumberColumns& numbers,
               std::size_t x, DataFields& fields) {
    if (EMPTY(line) || plot_detail::isComment(line)) return false;
    splitDataLine(line, delimiter, false, fields);
    const std::vector<std::string_view>& cells = fields.texts;
    if (x != kTextX && (x >= cells.size() || !dataNumber(cells[x]))) return false;
    std::size_t columns = 0, held = 0;
    for (std::size_t c = 0; c < cells.size() && c < numbers.x.size(); ++c) {
        if (!numbers.x[c] && !numbers.y[c]) continue;
        ++columns;
        if (dataNumber(cells[c])) ++held;
    }
    return held > 0 && 2 * held >= columns;
}

// The Skip lines that start the reading at the first data line of the head, with the title
// and labels lines that the description reads just above it; none where the head holds no
// data line.
std::optional<long> skipToData(const Array& aPoda, const Array& head) {
    const std::string delimiter = descriptionDelimiter(aPoda);
    const std::vector<std::string_view> lines =
        plot_detail::alikeDataLines(plot_detail::dataLinesOf(head), delimiter);
    // On any axis: a zero in a data line is a number.
    const NumberColumns numbers = numberColumns(lines, delimiter, false, false);
    const std::size_t x =
        plot_detail::flagAt(aPoda, kPlotXAsString) ? kTextX : proposedX(aPoda, numbers);
    const long fileTexts = plot_detail::headerLineCount(aPoda) - plot_detail::skipCount(aPoda);
    DataFields fields;
    for (std::size_t line = 1; line <= head.size(); ++line) {
        const Value& text = head[line];
        if (!text.isText() || !holdsData(text.text(), delimiter, numbers, x, fields)) continue;
        return std::max(static_cast<long>(line) - 1 - fileTexts, 0L);
    }
    return std::nullopt;
}

// The busy popup, open while the data are read and the ranges found, and closed on every
// return.
class BusyPopup {
  public:
    explicit BusyPopup(const std::string& file) {
        fWorking1("Working...",
                  Array{"Branje in obdelava podatkov", "s", file, "...", "X,Y", "Min,Max,Korak"});
    }
    ~BusyPopup() { fWorking1(); }
    BusyPopup(const BusyPopup&) = delete;
    BusyPopup& operator=(const BusyPopup&) = delete;
};

// What the box of column lists that do not fit the first data line refers to; where no data
// line came, that.
plot_detail::RoadPlace wrongColumnsPlace(const ReadingNote& note, const Array& table,
                                         const Array& xColumns, const Array& yColumns) {
    const plot_detail::SplitLine first = plot_detail::splitLineOf(note.delimiter, table.get(1));
    if (!plot_detail::hasData(table)) return plot_detail::rowsPlace(note, table);
    if (std::optional<plot_detail::RoadPlace> comment = plot_detail::commentPlace(note))
        return std::move(*comment);
    return plot_detail::columnPlace(note.file, fAraConcatenate(xColumns, yColumns), note.header + 1,
                                    table[1].elements().size(), false, first);
}

}  // namespace

std::optional<long> plot_detail::proposedSkip(const Array& aPoda) {
    return skipToData(aPoda, headLines(aPoda));
}

void plot_detail::noteCommentAbove(const Array& aPoda, ReadingNote& note,
                                   std::string_view firstLine) {
    if (!isComment(firstLine)) return;
    // Skip lines that leave the comment to be read as data, or as the title or the labels, do
    // not cure it.
    const std::optional<long> skip = proposedSkip(aPoda);
    if (skip && *skip > note.header) note.skipToData = *skip;
}

void fSuperPlotDelimiter(Array aPoda) {
    // A blank, or any other character, is a delimiter of its own.
    const Value& delimiter = aPoda.get(kPlotDelimiter);
    if (!delimiter.isNil() && !(delimiter.isText() && delimiter.text().empty())) return;
    // The lines that hold data tell it, not a comment or a header above them; where no
    // candidate splits them, the first of them does as it stands.
    const Array lines = headLines(aPoda);
    const std::vector<std::string_view> data = plot_detail::dataLinesOf(lines);
    if (const std::optional<std::string> guess = plot_detail::guessDelimiter(data)) {
        aPoda[kPlotDelimiter] = *guess;
    } else if (!data.empty()) {
        aPoda[kPlotDelimiter] = fDelimiter(data.front());
    }
}

void fSuperPlotStolpAzur(Array aPoda) {
    const Array head = headLines(aPoda);
    const std::vector<std::string_view> lines = proposalLines(aPoda, head);
    if (lines.empty()) return;
    // The lines to skip belong to the file as the columns do: those of the last file would
    // start the reading in the comments above the data, or in the data.
    if (const std::optional<long> skip = skipToData(aPoda, head))
        aPoda[kPlotSkipLines] = std::to_string(*skip);
    const std::string delimiter = aPoda.get(kPlotDelimiter).strOr("");
    const NumberColumns numbers = numberColumns(aPoda, lines);
    const std::size_t x = proposedX(aPoda, numbers);
    std::string yColumns;
    for (std::size_t c = 0; c < numbers.y.size(); ++c) {
        if (numbers.y[c] && c != x) yColumns += std::to_string(c + 1) + delimiter;
    }
    if (yColumns.empty()) {
        // Nothing beside X holds a number: the columns of the first line, which the boxes of
        // the reading then tell to hold none.
        const std::size_t fields =
            dataLineFields(lines.front(), descriptionDelimiter(aPoda), true).size();
        for (std::size_t k = 2; k <= fields; ++k)
            yColumns += std::to_string(k) + delimiter;
    }
    aPoda[kPlotXColumns] = std::to_string(x + 1) + delimiter;
    aPoda[kPlotYColumns] = yColumns;
}

void fSuperPlotIzberi(const Ref<XbpDialog>& oDlg, Array aPoda, Array& aXYval, bool lAzurStol) {
    // What the status line told belongs to the last reading, not to this one.
    fxMsg("");
    // Judged as Plot judges it: the rows read would be told as from where the user never said.
    if (plot_detail::fieldsRefused(aPoda, "(Izberi)", plot_detail::JudgedFields::Reading)) return;
    const Value& file = aPoda.get(kPlotDataFile);
    if (!file.isText() || EMPTY(file)) {
        fConfirm("Empty file!", "Napaka, podatki(I0)!", kIconStop, kButtonsOk);
        // Nothing is read: the status line says why.
        plot_detail::tellReading(ReadingNote());
        return;
    }
    const BusyPopup popup(file.str());
    if (lAzurStol) {
        fSuperPlotDelimiter(aPoda);
        fSuperPlotStolpAzur(aPoda);
    }
    if (!plot_detail::columnTextsHoldNumbers(aPoda)) return;
    ReadingNote note;
    fSuperPlotVnesi(aPoda, aXYval, &note);
    Array xColumns, yColumns;
    fSuperPlotStolpAr(aPoda, xColumns, yColumns);
    if (note.missingFile || !fSuperPlotStolpArCheck(aXYval, xColumns, yColumns)) {
        // A missing file, or one without a row of two fields, has had its box from the
        // reading.
        const bool wrongColumns = !note.missingFile && plot_detail::hasData(aXYval);
        plot_detail::RoadPlace place;
        if (wrongColumns) {
            place = wrongColumnsPlace(note, aXYval, xColumns, yColumns);
            note.stop = std::move(place.what);
        }
        plot_detail::tellReading(note);
        if (wrongColumns) plot_detail::wrongColumnsError(place.text);
        // The set-up may have changed the column lists and the delimiter: the fields show
        // them, or their next key would write the old texts back.
        plot_detail::rebuildForm(oDlg, aPoda);
        return;
    }
    CellNotes cells;
    convertValueTable(aPoda, aXYval, xColumns, yColumns, &cells);
    plot_detail::takeCellNotes(note, cells, {note.file, note.header, 1}, nullptr);
    plot_detail::tellReading(note);
    fSuperPlotMinMaxAzur(aPoda, oDlg, aXYval, &note);
}
