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

using plot_detail::FileShape;

// How Select reads the shape of a data file: X as a number where the columns allow it, else as
// text, on the description's axes; the delimiter guessed unless `delimiter` is given.
FileShape selectedShape(const Array& aPoda, std::optional<std::string> delimiter = std::nullopt) {
    plot_detail::ShapeRules rules;
    rules.delimiter = std::move(delimiter);
    rules.textX = true;
    rules.logX = plot_detail::flagAt(aPoda, kPlotLog, 1);
    rules.logY = plot_detail::flagAt(aPoda, kPlotLog, 2);
    return plot_detail::fileShapeOf(plot_detail::fileNameAt(aPoda, kPlotDataFile), rules);
}

// The lines that the description reads from the file above its data: the title and the labels.
long fileTexts(const Array& aPoda) {
    return plot_detail::headerLineCount(aPoda) - plot_detail::skipCount(aPoda);
}

// The Skip lines that start the reading at the data line `first`, with the title and labels
// lines that the description reads just above it.
long skipAbove(const Array& aPoda, long first) {
    return std::max(first - 1 - fileTexts(aPoda), 0L);
}

// The Skip lines that start the reading of a file of that shape at its data, with the title and
// the labels that the shape has the reading take just above them: a header above a rule is
// skipped, as the rule is the labels line read.
long skipToTexts(const FileShape& shape) {
    const long top =
        shape.firstData > 0 ? shape.firstData : static_cast<long>(shape.lines.size()) + 1;
    const long texts = (shape.namesLine > 0 ? 1 : 0) + (shape.titleLine > 0 ? 1 : 0);
    return std::max(top - 1 - texts, 0L);
}

// The ticks of the title and the labels, in the pair that the form's boxes edit.
void readFromFile(Array aPoda, bool title, bool labels) {
    const Value& flags = aPoda.get(kPlotReadFromFile);
    if (!fIsArray(flags, 2)) {
        aPoda[kPlotReadFromFile] = Array{title, labels};
        return;
    }
    Array read = flags.array();
    read[1] = title;
    read[2] = labels;
}

// The ticks that Select proposes start for every file as a fresh start has them, so that
// what it proposes depends on the file at hand alone: the title and X as string unticked, the
// labels ticked.
void freshTicks(Array aPoda) {
    readFromFile(aPoda, false, true);
    aPoda[kPlotXAsString] = false;
}

// The columns that Select proposes from the data of a file's shape: X, and as Y every other
// column that holds numbers and that the header names where there is one; all columns after
// the first are Y where no other holds numbers, so that the boxes of the reading name them.
struct ColumnProposal {
    plot_detail::DataColumns numbers;
    plot_detail::XColumn x;
    std::size_t fields = 0;
    std::vector<bool> named;
    bool tabs = false;

    explicit ColumnProposal(const FileShape& shape)
        : numbers(shape.columns),
          x(shape.x),
          fields(shape.fields),
          named(shape.named),
          tabs(shape.delimiter == "\t") {
        // Dates and times in X would be drawn at the numbers they start with: as text, in order.
        x.asText = x.asText || numbers.dates(x.column);
    }

    bool nameless(std::size_t c) const {
        return !named.empty() && (c >= named.size() || !named[c]);
    }
    // The columns, counted from 1, that hold Y numbers beside X: those the header names, or
    // where it names none of them, all.
    std::vector<std::size_t> numberColumns(bool namedOnly) const {
        std::vector<std::size_t> columns;
        for (std::size_t c = 0; c < numbers.size(); ++c) {
            if (numbers.y(c) && c != x.column && !(namedOnly && nameless(c)))
                columns.push_back(c + 1);
        }
        return columns;
    }
    std::vector<std::size_t> yColumns() const {
        std::vector<std::size_t> columns = numberColumns(true);
        if (columns.empty()) columns = numberColumns(false);
        if (!columns.empty()) return columns;
        for (std::size_t k = 2; k <= fields; ++k)
            columns.push_back(k);
        return columns;
    }
    // The columns of numbers that the header does not name, left out of the proposal; none
    // where it names none of the columns of numbers.
    std::vector<double> unnamed() const {
        const std::vector<std::size_t> proposed = numberColumns(true);
        std::vector<double> columns;
        if (proposed.empty()) return columns;
        for (const std::size_t c : numberColumns(false)) {
            if (nameless(c - 1)) columns.push_back(static_cast<double>(c));
        }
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
    bool judgeUnfilled(const Array& table, bool comma) {
        bool filled = false;
        for (std::size_t c = 0; c < numbers.size(); ++c) {
            if (numbers.cells[c].filled > 0) continue;
            for (const Value& row : table) {
                const std::span<const Value> cells = row.elements();
                if (c < cells.size() && cells[c].isText())
                    numbers.addCell(c, cells[c].text(), comma, tabs);
                if (numbers.cells[c].filled >= plot_detail::kShapeLines) break;
            }
            filled = filled || numbers.cells[c].filled > 0;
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

// Select's proposal for a file of that shape, written into the description: its delimiter, the
// Skip lines and the title and labels lines read from it, and the X and Y columns; none where
// the head holds no line that tells them. The lines to skip belong to the file as the columns
// do: those of the last file would start the reading in the comments above the data, or in
// the data.
std::optional<ColumnProposal> propose(Array aPoda, const FileShape& shape) {
    if (shape.onlyComments() && shape.wholeFile) {
        // Nothing is read as the title, the labels or data: the reading tells that the file
        // holds no data line.
        freshTicks(aPoda);
        readFromFile(aPoda, false, false);
        aPoda[kPlotSkipLines] = std::to_string(shape.headLines);
        return std::nullopt;
    }
    if (shape.empty()) return std::nullopt;
    freshTicks(aPoda);
    readFromFile(aPoda, shape.titleLine > 0, shape.namesLine > 0);
    aPoda[kPlotSkipLines] = std::to_string(skipToTexts(shape));
    ColumnProposal proposal(shape);
    writeColumns(aPoda, proposal);
    return proposal;
}

// After the reading: the columns whose numbers start below the head join the proposal, and
// the note names the columns that hold numbers and are left out.
void completeProposal(Array aPoda, ColumnProposal& proposal, const Array& table,
                      ReadingNote& note) {
    if (proposal.judgeUnfilled(table, plot_detail::decimalComma(descriptionDelimiter(aPoda))))
        writeColumns(aPoda, proposal);
    note.leftOutColumns = proposal.leftOut();
    note.unnamedColumns = proposal.unnamed();
}

// Whether a Y column of the rows, their X and Y columns converted, holds a number; most files
// tell it by their first row.
bool yNumbers(const Array& table, const Array& yColumns) {
    for (const Value& row : table) {
        const std::span<const Value> cells = row.elements();
        for (const Value& column : yColumns) {
            const std::size_t c = plot_detail::columnIndex(column, cells.size());
            if (c != 0 && cells[c - 1].isNumber()) return true;
        }
    }
    return false;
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
    const FileShape shape = describedShape(aPoda);
    if (shape.firstData == 0) return std::nullopt;
    return skipAbove(aPoda, shape.firstData);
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
    // The lines that hold data tell it, not a comment or a header above them; where no line
    // tells it, it stays.
    const FileShape shape = selectedShape(aPoda);
    if (!shape.delimiter.empty()) aPoda[kPlotDelimiter] = shape.delimiter;
}

void fSuperPlotStolpAzur(Array aPoda) {
    propose(aPoda, selectedShape(aPoda, descriptionDelimiter(aPoda)));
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
        // The delimiter belongs to the file as the columns do: that of the last file, or the
        // comma of a fresh start, would split a file apart by ";" at its decimal commas.
        const FileShape shape = selectedShape(aPoda);
        if (!shape.delimiter.empty()) aPoda[kPlotDelimiter] = shape.delimiter;
        proposal = propose(aPoda, shape);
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
    note.yNumbers = yNumbers(aXYval, yColumns);
    plot_detail::tellReading(note);
    fSuperPlotMinMaxAzur(aPoda, oDlg, aXYval, &note);
}
