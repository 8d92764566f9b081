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
    return fReadArray1(plot_detail::fileNameAt(aPoda, kPlotDataFile), kHeadLines);
}

// The lines the column proposal looks at: those of the file's head that hold data and that
// the description's delimiter splits into as many fields as most of them.
std::vector<std::string_view> proposalLines(const Array& aPoda, const Array& head) {
    return plot_detail::alikeDataLines(plot_detail::dataLinesOf(head), descriptionDelimiter(aPoda));
}

// Whether a cell holds more than a gap: a mark such as "-" or "?" for a value not known holds
// nothing, the reading makes it a gap, and a column of numbers with such gaps is one of numbers
// still.
bool filledCell(std::string_view text) {
    return plot_detail::holdsLettersOrDigits(text);
}

// Line `number` of the head, counted from 1; an empty text for a line the head lacks.
std::string_view headLine(const Array& head, long number) {
    const Value& text = head.get(static_cast<std::size_t>(std::max(number, 0L)));
    return text.isText() ? text.text() : std::string_view();
}

// Whether a cell gives Y a number as the reading reads it on the axis ("48.86°" is 48.86, and
// "0,41" 0.41 with `comma`); X also reads a date or a time by the number it starts with
// (plot_detail::xNumber). A code of digits and letters ("00M"), which the reading reads by its
// first digits too, gives neither: a column of codes is one of texts.
bool yNumber(std::string_view text, bool log, bool comma) {
    double read = 0;
    return plot_detail::textCellNumber(text, log, comma, read) == plot_detail::CellNumber::Number;
}

// A column's cells that hold more than a gap, and of them the numbers of X and of Y, and the
// dates and times, which X reads by the number they start with.
struct CellCounts {
    std::size_t filled = 0, x = 0, y = 0, dates = 0;
    void add(std::string_view text, bool logX, bool logY, bool comma) {
        if (!filledCell(text)) return;
        ++filled;
        double read = 0;
        const plot_detail::CellNumber cell = plot_detail::textCellNumber(text, logX, comma, read);
        x += static_cast<std::size_t>(plot_detail::xNumber(cell));
        dates += static_cast<std::size_t>(cell == plot_detail::CellNumber::DateStart);
        y += static_cast<std::size_t>(yNumber(text, logY, comma));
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
    bool dates(std::size_t c) const {
        return c < size() && mostlyNumbers(counts[c].dates, counts[c].filled);
    }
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
    const bool comma = plot_detail::decimalComma(delimiter);
    for (const std::string_view line : lines) {
        splitDataLine(line, delimiter, false, fields);
        columns.counts.resize(std::max(columns.size(), fields.texts.size()));
        for (std::size_t c = 0; c < fields.texts.size(); ++c)
            columns.counts[c].add(fields.texts[c], logX, logY, comma);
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
    const bool comma = plot_detail::decimalComma(delimiter);
    if (!x.asText &&
        (x.column >= cells.size() || !plot_detail::xNumber(cells[x.column], false, comma)))
        return false;
    std::size_t columns = 0, held = 0;
    for (std::size_t c = 0; c < cells.size() && c < numbers.size(); ++c) {
        if (!numbers.numbers(c)) continue;
        ++columns;
        if (plot_detail::xNumber(cells[c], false, comma)) ++held;
    }
    return held > 0 && 2 * held >= columns;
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

// The Skip lines that start the reading at the first data line of the head, with the title
// and labels lines that the description reads just above it, X read as the description reads
// it; none where the head holds no data line.
std::optional<long> skipToData(const Array& aPoda, const Array& head) {
    const HeadData data = headData(aPoda, head, proposalLines(aPoda, head), false);
    if (data.first == 0) return std::nullopt;
    return skipAbove(aPoda, data.first);
}

// The columns, counted from 0, that a line names where it is a header: names apart by the
// delimiter, two at least, none of them a number, a date or a time (a count line above a data
// set, a title with a year), and none beyond the `fields` of the data lines. A header written as
// a comment ("# z c t") names as many columns as the data lines have, as a comment of other
// words seldom does. None for any other line: a blank one, a rule, a comment of other words.
std::vector<bool> namedColumns(std::string_view line, std::string_view delimiter,
                               std::size_t fields) {
    if (EMPTY(line)) return {};
    DataFields split;
    splitDataLine(plot_detail::labelsText(line), delimiter, false, split);
    if (plot_detail::isComment(line) && split.texts.size() != fields) return {};
    std::vector<bool> named;
    std::size_t names = 0;
    for (std::size_t c = 0; c < split.texts.size(); ++c) {
        const std::string_view field = split.texts[c];
        if (!filledCell(field)) {
            if (c < fields) named.push_back(false);
            continue;
        }
        if (c >= fields || plot_detail::numberOrDate(field, plot_detail::decimalComma(delimiter)))
            return {};
        named.push_back(true);
        ++names;
    }
    if (names < 2) return {};
    return named;
}

// The lines that the reading takes from the file above the first data line of the head: the
// labels from a header just above it, or from a header above a rule there (the reading takes
// the rule as the labels line and the header above it in its place), and the graph title from
// a title line just above those, or just above the data where no header stands. `named` tells
// which columns, counted from 0, the header names; empty for none.
struct HeadTexts {
    std::vector<bool> named;
    bool ruled = false;
    bool title = false;
    // The lines before the first data line that the reading skips: a header above a rule
    // among them, as the rule is the labels line read.
    long skip(long first) const {
        const long texts = (named.empty() ? 0 : 1) + (title ? 1 : 0);
        return std::max(first - 1 - texts, 0L);
    }
};

// Whether a line is no text of the file's own: a blank line or a comment.
bool passedOver(std::string_view line) {
    return EMPTY(line) || plot_detail::isComment(line);
}

// Whether line `number` of the head is the graph's title: the file's first text that is no
// comment, no rule, and split by the delimiter otherwise than the data lines, which a count
// line or a row of the table would not be. A line below other texts (below a description of
// the file) is none.
bool titleLine(const Array& head, long number, std::string_view delimiter, std::size_t fields) {
    if (number < 1) return false;
    for (long above = 1; above < number; ++above) {
        if (!passedOver(headLine(head, above))) return false;
    }
    const std::string_view line = headLine(head, number);
    if (passedOver(line) || plot_detail::isRule(line)) return false;
    return dataLineFields(line, delimiter).size() != fields;
}

HeadTexts headTexts(const Array& head, const HeadData& data) {
    const auto line = [&head](long number) { return headLine(head, number); };
    HeadTexts texts;
    const std::size_t fields = dataLineFields(line(data.first), data.delimiter).size();
    const std::string_view above = line(data.first - 1);
    texts.named = namedColumns(above, data.delimiter, fields);
    if (texts.named.empty() && plot_detail::isRule(above)) {
        texts.named = namedColumns(line(data.first - 2), data.delimiter, fields);
        texts.ruled = !texts.named.empty();
    }
    // The reading takes the title from the line just above the labels line it reads: with a
    // rule, that is the header.
    if (!texts.ruled) {
        const long title = data.first - (texts.named.empty() ? 1 : 2);
        texts.title = titleLine(head, title, data.delimiter, fields);
    }
    return texts;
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

// The columns that Select proposes, from the lines of the file's head that hold data, on the
// description's axes: X, and as Y every other column that holds numbers and that the header
// names where there is one (`named`, counted from 0; empty for none); `fields` is the number
// of fields of the first of the lines, all of whose columns after the first are Y where no
// other holds numbers.
struct ColumnProposal {
    NumberColumns numbers;
    XProposal x;
    std::size_t fields = 0;
    std::vector<bool> named;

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
    bool judgeUnfilled(const Array& table, bool logX, bool logY, bool comma) {
        bool filled = false;
        for (std::size_t c = 0; c < numbers.size(); ++c) {
            CellCounts& counts = numbers.counts[c];
            if (counts.filled > 0) continue;
            for (const Value& row : table) {
                const std::span<const Value> cells = row.elements();
                if (c < cells.size() && cells[c].isText())
                    counts.add(cells[c].text(), logX, logY, comma);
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
    freshTicks(aPoda);
    // The lines to skip belong to the file as the columns do: those of the last file would
    // start the reading in the comments above the data, or in the data. The labels come only
    // from a header just above the data, or just above a rule there, and the title from a line
    // of its own above them.
    const HeadData data = headData(aPoda, head, lines, true);
    ColumnProposal proposal;
    if (data.first > 0) {
        const HeadTexts texts = headTexts(head, data);
        proposal.named = texts.named;
        readFromFile(aPoda, texts.title, !texts.named.empty());
        aPoda[kPlotSkipLines] = std::to_string(texts.skip(data.first));
    }
    proposal.numbers = numberColumns(lines, data.delimiter, plot_detail::flagAt(aPoda, kPlotLog, 1),
                                     plot_detail::flagAt(aPoda, kPlotLog, 2));
    proposal.x = proposedX(aPoda, proposal.numbers, true);
    // Dates and times in X would be drawn at the numbers they start with: as text, in order.
    proposal.x.asText = proposal.x.asText || proposal.numbers.dates(proposal.x.column);
    proposal.fields = dataLineFields(lines.front(), data.delimiter, true).size();
    writeColumns(aPoda, proposal);
    return proposal;
}

// After the reading: the columns whose numbers start below the head join the proposal, and
// the note names the columns that hold numbers and are left out.
void completeProposal(Array aPoda, ColumnProposal& proposal, const Array& table,
                      ReadingNote& note) {
    if (proposal.judgeUnfilled(table, plot_detail::flagAt(aPoda, kPlotLog, 1),
                               plot_detail::flagAt(aPoda, kPlotLog, 2),
                               plot_detail::decimalComma(descriptionDelimiter(aPoda))))
        writeColumns(aPoda, proposal);
    note.leftOutColumns = proposal.leftOut();
    note.unnamedColumns = proposal.unnamed();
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
    plot_detail::guessFilesDelimiter(aPoda);
}

void plot_detail::guessFilesDelimiter(Array aPoda) {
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
        // The delimiter belongs to the file as the columns do: that of the last file, or the
        // comma of a fresh start, would split a file apart by ";" at its decimal commas.
        plot_detail::guessFilesDelimiter(aPoda);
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
