// "Select" and "Min,Max": the data file's delimiter and column lists proposed from its first
// data lines, the data read, checked and converted, and the range finder, under the busy popup.
#include <algorithm>
#include <cctype>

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

// Whether a cell holds more than a gap: a letter or a digit, or a character beyond ASCII, of
// which names are made. An empty cell, or a mark such as "-" or "?" for a value not known,
// holds nothing: the reading makes it a gap, and a column of numbers with such gaps is one of
// numbers still.
bool filledCell(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b >= 0x80 || std::isalnum(b);
    });
}

// Whether a cell gives Y a number as the reading reads it on the axis ("48.86°" is 48.86),
// and whether it gives X one, which also reads a date or a time by the number it starts with.
// A code of digits and letters ("00M"), which the reading reads by its first digits too, gives
// neither: a column of codes is one of texts.
bool yNumber(std::string_view text, bool log) {
    double read = 0;
    return plot_detail::textCellNumber(text, log, read) == plot_detail::CellNumber::Number;
}

bool xNumber(std::string_view text, bool log) {
    double read = 0;
    const plot_detail::CellNumber cell = plot_detail::textCellNumber(text, log, read);
    return cell == plot_detail::CellNumber::Number || cell == plot_detail::CellNumber::DateStart;
}

// A column's cells that hold more than a gap, and of them the numbers of X and of Y.
struct CellCounts {
    std::size_t filled = 0, x = 0, y = 0;
    void add(std::string_view text, bool logX, bool logY) {
        if (!filledCell(text)) return;
        ++filled;
        x += static_cast<std::size_t>(xNumber(text, logX));
        y += static_cast<std::size_t>(yNumber(text, logY));
    }
};

// Numbers in nearly all (four in five) of the cells that hold more than a gap, so that a column
// of codes of which some read as numbers ("0E0" and "4E9" among "00M" and "ABQ") is one of
// texts, while now and then a mark such as "n/a" among numbers leaves a column of numbers.
bool mostlyNumbers(std::size_t numbers, std::size_t filled) {
    return numbers > 0 && 5 * numbers >= 4 * filled;
}

// What the columns, counted from 0, hold in the lines looked at: the numbers of X and of Y,
// each as the reading reads them on its axis (a zero is no number on a logarithmic one).
struct NumberColumns {
    std::vector<CellCounts> counts;
    std::size_t size() const { return counts.size(); }
    bool x(std::size_t c) const { return mostlyNumbers(counts[c].x, counts[c].filled); }
    bool y(std::size_t c) const { return mostlyNumbers(counts[c].y, counts[c].filled); }
    bool numbers(std::size_t c) const { return x(c) || y(c); }
    bool yBeside(std::size_t column) const {
        for (std::size_t c = 0; c < size(); ++c) {
            if (y(c) && c != column) return true;
        }
        return false;
    }
    // Numbers in half of its cells at least, among texts that keep it from holding Y numbers:
    // the user may want it drawn all the same, its texts as gaps.
    bool textsAmongNumbers(std::size_t c) const {
        return !y(c) && counts[c].y > 0 && 2 * counts[c].y >= counts[c].filled;
    }
};

NumberColumns numberColumns(const std::vector<std::string_view>& lines, std::string_view delimiter,
                            bool logX, bool logY) {
    NumberColumns columns;
    DataFields fields;
    for (const std::string_view line : lines) {
        splitDataLine(line, delimiter, false, fields);
        columns.counts.resize(std::max(columns.size(), fields.texts.size()));
        for (std::size_t c = 0; c < fields.texts.size(); ++c)
            columns.counts[c].add(fields.texts[c], logX, logY);
    }
    return columns;
}

// The X column of the proposal, counted from 0, and whether X as string reads it as text.
struct XProposal {
    std::size_t column = 0;
    bool asText = false;
};

// The first column, when it holds numbers or X is read as text; else the first that holds
// numbers beside a Y column that does; else, beside a column of numbers and where `textX`
// allows it, the first column read as text, which X as string places by its rows; else the
// first, whose lack of numbers the boxes of the reading then tell.
XProposal proposedX(const Array& aPoda, const NumberColumns& columns, bool textX) {
    if (plot_detail::flagAt(aPoda, kPlotXAsString)) return {0, true};
    if (columns.size() == 0 || columns.x(0)) return {};
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (columns.x(c) && columns.yBeside(c)) return {c, false};
    }
    return {0, textX && columns.yBeside(0)};
}

// Whether a line of the file's head is a data line: no blank line or comment, a number in the
// X column of the proposal `x` (unless X is read as text), and numbers in at least half of the
// columns of numbers that the line has. A title or a header with a number among its words
// ("Table 3 of 1990", "x1;spirala 1") is none; a line with a gap or a mark among its numbers
// ("1,n/a") is one.
bool holdsData(std::string_view line, std::string_view delimiter, const NumberColumns& numbers,
               const XProposal& x, DataFields& fields) {
    if (EMPTY(line) || plot_detail::isComment(line)) return false;
    splitDataLine(line, delimiter, false, fields);
    const std::vector<std::string_view>& cells = fields.texts;
    if (!x.asText && (x.column >= cells.size() || !xNumber(cells[x.column], false))) return false;
    std::size_t columns = 0, held = 0;
    for (std::size_t c = 0; c < cells.size() && c < numbers.size(); ++c) {
        if (!numbers.numbers(c)) continue;
        ++columns;
        if (xNumber(cells[c], false)) ++held;
    }
    return held > 0 && 2 * held >= columns;
}

// Whether a line is shaped as the data lines are: a number, or nothing but a gap, in each
// column that holds numbers, and a number in one of them. A title or a header has a text where
// the data hold numbers.
bool shapedAsData(std::string_view line, std::string_view delimiter, const NumberColumns& numbers,
                  DataFields& fields) {
    if (EMPTY(line) || plot_detail::isComment(line)) return false;
    splitDataLine(line, delimiter, false, fields);
    bool number = false;
    for (std::size_t c = 0; c < fields.texts.size() && c < numbers.size(); ++c) {
        const std::string_view cell = fields.texts[c];
        if (!numbers.numbers(c) || !filledCell(cell)) continue;
        if (!xNumber(cell, false)) return false;
        number = true;
    }
    return number;
}

// The data of the file's head, on any axis (a zero in a data line is a number): the columns
// that hold numbers in the lines of the proposal and the first data line, counted from 1 (0
// where the head holds none), as X is proposed, read as text where `textX` allows it.
struct HeadData {
    std::string delimiter;
    NumberColumns numbers;
    long first = 0;
};

HeadData headData(const Array& aPoda, const Array& head, const std::vector<std::string_view>& lines,
                  bool textX) {
    HeadData data{descriptionDelimiter(aPoda), {}, 0};
    data.numbers = numberColumns(lines, data.delimiter, false, false);
    const XProposal x = proposedX(aPoda, data.numbers, textX);
    DataFields fields;
    for (std::size_t line = 1; line <= head.size(); ++line) {
        const Value& text = head[line];
        if (!text.isText() || !holdsData(text.text(), data.delimiter, data.numbers, x, fields))
            continue;
        data.first = static_cast<long>(line);
        break;
    }
    return data;
}

// The lines that the description reads from the file above its data: the title and the labels.
long fileTexts(const Array& aPoda) {
    return plot_detail::headerLineCount(aPoda) - plot_detail::skipCount(aPoda);
}

// The Skip lines that start the reading at the data line `first`, with the title and labels
// lines just above it.
long skipAbove(const Array& aPoda, long first) {
    return std::max(first - 1 - fileTexts(aPoda), 0L);
}

// Where fewer lines stand above the first data line than the title and labels lines that the
// description reads from the file, the reading would take data lines as those: the lowest of
// them that is shaped as the data lines are is read as data instead, the labels before the
// title, so that no row is lost to them. A title or a header judged a data line (a text where
// the data hold numbers) stays what it is read as; a line beyond the file, which gives an
// empty text, is not read either.
void readNoDataLineAsText(Array aPoda, const Array& head, const HeadData& data) {
    const Value& flags = aPoda.get(kPlotReadFromFile);
    if (!flags.isArray()) return;
    Array read = flags.array();
    DataFields fields;
    for (long texts = fileTexts(aPoda); texts > data.first - 1; --texts) {
        const Value& line = head.get(static_cast<std::size_t>(texts));
        if (line.isText() && !shapedAsData(line.text(), data.delimiter, data.numbers, fields))
            return;
        read[plot_detail::flagAt(aPoda, kPlotReadFromFile, 2) ? 2 : 1] = false;
    }
}

// The Skip lines that start the reading at the first data line of the head, with the title
// and labels lines that the description reads just above it, X read as the description reads
// it; none where the head holds no data line.
std::optional<long> skipToData(const Array& aPoda, const Array& head) {
    const HeadData data = headData(aPoda, head, proposalLines(aPoda, head), false);
    if (data.first == 0) return std::nullopt;
    return skipAbove(aPoda, data.first);
}

// The columns that Select proposes, from the lines of the file's head that hold data, on the
// description's axes: X, and as Y every other column that holds numbers; `fields` is the
// number of fields of the first of the lines, all of whose columns after the first are Y
// where no other holds numbers.
struct ColumnProposal {
    NumberColumns numbers;
    XProposal x;
    std::size_t fields = 0;

    std::vector<std::size_t> yColumns() const {
        std::vector<std::size_t> columns;
        for (std::size_t c = 0; c < numbers.size(); ++c) {
            if (numbers.y(c) && c != x.column) columns.push_back(c + 1);
        }
        if (!columns.empty()) return columns;
        for (std::size_t k = 2; k <= fields; ++k)
            columns.push_back(k);
        return columns;
    }
    // The columns, counted from 1, that hold numbers and are left out of the proposal, each
    // for the texts among its numbers; none where no column but X holds numbers, whose Y are
    // every column then.
    std::vector<double> leftOut() const {
        std::vector<double> columns;
        if (!numbers.yBeside(x.column)) return columns;
        for (std::size_t c = 0; c < numbers.size(); ++c) {
            if (c != x.column && numbers.textsAmongNumbers(c))
                columns.push_back(static_cast<double>(c + 1));
        }
        return columns;
    }
    // Columns that hold nothing but gaps in the head's lines, as one does whose numbers start
    // further down, are judged by the rows read: by as many of their cells that hold more than
    // a gap as the head has lines. Whether one of them holds anything there.
    bool judgeUnfilled(const Array& table, bool logX, bool logY) {
        bool filled = false;
        for (std::size_t c = 0; c < numbers.size(); ++c) {
            CellCounts& counts = numbers.counts[c];
            if (counts.filled > 0) continue;
            for (const Value& row : table) {
                const std::span<const Value> cells = row.elements();
                if (c < cells.size() && cells[c].isText()) counts.add(cells[c].text(), logX, logY);
                if (counts.filled >= static_cast<std::size_t>(kHeadLines)) break;
            }
            filled = filled || counts.filled > 0;
        }
        return filled;
    }
};

void writeColumns(Array aPoda, const ColumnProposal& proposal) {
    const std::string delimiter = aPoda.get(kPlotDelimiter).strOr("");
    std::string yColumns;
    for (const std::size_t c : proposal.yColumns())
        yColumns += std::to_string(c) + delimiter;
    aPoda[kPlotXColumns] = std::to_string(proposal.x.column + 1) + delimiter;
    aPoda[kPlotYColumns] = yColumns;
    if (proposal.x.asText) aPoda[kPlotXAsString] = true;
}

// Select's proposal for the description's data file: the Skip lines and the title and labels
// lines read from it, and the X and Y columns, written into the description; none where the
// head holds no line of data.
std::optional<ColumnProposal> proposeColumns(Array aPoda) {
    const Array head = headLines(aPoda);
    const std::vector<std::string_view> lines = proposalLines(aPoda, head);
    if (lines.empty()) return std::nullopt;
    // The lines to skip belong to the file as the columns do: those of the last file would
    // start the reading in the comments above the data, or in the data.
    const HeadData data = headData(aPoda, head, lines, true);
    if (data.first > 0) {
        readNoDataLineAsText(aPoda, head, data);
        aPoda[kPlotSkipLines] = std::to_string(skipAbove(aPoda, data.first));
    }
    ColumnProposal proposal;
    proposal.numbers = numberColumns(lines, data.delimiter, plot_detail::flagAt(aPoda, kPlotLog, 1),
                                     plot_detail::flagAt(aPoda, kPlotLog, 2));
    proposal.x = proposedX(aPoda, proposal.numbers, true);
    proposal.fields = dataLineFields(lines.front(), data.delimiter, true).size();
    writeColumns(aPoda, proposal);
    return proposal;
}

// After the reading: the columns whose numbers start below the head join the proposal, and
// the note names the columns that hold numbers and are left out.
void completeProposal(Array aPoda, ColumnProposal& proposal, const Array& table,
                      ReadingNote& note) {
    if (proposal.judgeUnfilled(table, plot_detail::flagAt(aPoda, kPlotLog, 1),
                               plot_detail::flagAt(aPoda, kPlotLog, 2)))
        writeColumns(aPoda, proposal);
    note.leftOutColumns = proposal.leftOut();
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

void plot_detail::noteCommentAbove(const Array& aPoda, ReadingNote& note) {
    // The line as the file holds it: its fields, joined again, may put a quote before a comment.
    if (!isComment(note.end.firstLine)) return;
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
    proposeColumns(aPoda);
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
    std::optional<ColumnProposal> proposal;
    if (lAzurStol) {
        fSuperPlotDelimiter(aPoda);
        proposal = proposeColumns(aPoda);
    }
    if (!plot_detail::columnTextsHoldNumbers(aPoda)) return;
    ReadingNote note;
    fSuperPlotVnesi(aPoda, aXYval, &note);
    if (proposal) completeProposal(aPoda, *proposal, aXYval, note);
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
