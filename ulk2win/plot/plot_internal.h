// What the engine's sources share and nobody else needs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/gui.h"
#include "platform/runtime/runtime.h"
#include "ulk2win/convert/convert.h"
#include "ulk2win/files/files.h"
#include "ulk2win/plot/plot.h"
#include "ulk2win/plot/plot_records.h"
#include "ulk2win/render/render.h"

namespace plot_detail {

// The title of the engine's data-error boxes, followed by the step's tag.
inline constexpr std::string_view kDataError = "Warning, data error!";

// Shows a data-error box of the road: the text, the title with the step's tag, a stop icon
// and an OK button.
void dataError(std::string_view text, std::string_view tag);

// The row test of the road: at least one row, and a first row of at least two cells.
bool hasData(const Value& table);

// The column numbers the graph takes from each row, in table order, and whether they are the
// edges of histogram bars.
struct ColumnSelection {
    Array order;
    bool histogram = false;
};
ColumnSelection selectionOf(const Array& aPoda);

// The title and labels lines that the description's flags ask for, taken from the data file's
// header lines as the reading of its data passes them, so that the file is read once.
class HeaderTexts {
  public:
    // Notes in `note` the file, its delimiter and the lines before the first data line: the
    // skipped ones, the title and labels lines.
    HeaderTexts(const Array& aPoda, ReadingNote& note);
    // What the reading hands its header lines to; it lives no longer than this.
    HeaderLine taker();
    // The title and labels into `note`, as the description's flags ask (a line the file did
    // not have gives an empty text), with the lines they came from.
    void noteInto(const Array& aPoda, ReadingNote& note) const;

  private:
    // The labels, their list and the line they came from, where the file gives a label.
    void noteLabels(const Array& aPoda, ReadingNote& note) const;

    long titleLine_ = 0, labelsLine_ = 0;
    std::optional<std::string> title_, labels_, aboveLabels_;
    bool onlyComments_ = true;
};

// A row table's longest row: its number (the first of the longest; 0 for no rows) and its
// number of fields.
struct LongestRow {
    std::size_t row = 0;
    std::size_t fields = 0;
};
LongestRow longestRow(const Array& table);
// Whether every column of the order has a value in at least one row: lies between 1 and the
// longest row's length.
bool columnsReachData(const Array& order, std::size_t longest);

// ---- The shape of a data file: what its lines and cells are

// Whether a line of a data file is a comment: it starts, after its blanks, with a character
// that begins comments in data files ("#", "%", "!" or "//").
bool isComment(std::string_view line);
// Whether a comment may start with the character, that of isComment after the blanks ("/" if
// another one follows).
inline bool commentStart(char c) {
    return c == '#' || c == '%' || c == '!' || c == '/';
}
// Whether a text holds more than marks: a letter or a digit, or a character beyond ASCII, of
// which names are made. An empty cell, or a mark such as "-" or "?" for a value not known, holds
// nothing.
bool holdsLettersOrDigits(std::string_view text);
// Whether a line is a rule drawn under a header ("#####", "-----", "# ===="): marks alone.
inline bool isRule(std::string_view line) {
    return !EMPTY(line) && !holdsLettersOrDigits(line);
}
// The names of a labels line that a comment mark starts ("# z c t"): the text after the mark
// and the blanks and TABs behind it, so that each name falls in its column's place; any other
// line as it stands.
std::string_view labelsText(std::string_view line);
// Whether a character is a decimal digit, whatever the locale.
inline bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
// Whether a character is a letter of the Latin alphabet, whatever the locale.
inline bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
// A text without the blanks and TABs around it.
inline std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}
// Whether a field is a number and nothing else: a sign, digits with at most one decimal point
// among them, and an exponent after one of `exponents`, blanks around them.
bool numberField(std::string_view field, std::string_view exponents = "EeDd");
// Whether a field is a number and nothing else, as numberField says, or with `comma` one
// written with a decimal comma between two digits ("0,41").
bool numberFieldOrComma(std::string_view field, bool comma);
// Whether a field is such a number, a date or a time, and so no name: a name that a number
// starts ("5.stolpec", the fifth column) is one.
bool numberOrDate(std::string_view field, bool comma);
// Whether a word of a text from `at` on is the name of a month, written out or cut to three
// letters or more ("Sep", "Sept", "September"), in any case, the word followed by nothing but a
// blank, a separator of a date or a digit.
bool monthNameAt(std::string_view text, std::size_t at);
// Whether a text, blanks around it apart, is a date written with a month's name before its
// numbers ("Sep-19-2003", "Sep 19 2003"); one whose numbers come first ("19-Sep-03") starts
// with a number, of which the reading tells that it reads it.
bool monthFirstDate(std::string_view text);
// Whether a text, blanks around it apart, is groups of hexadecimal digits joined by ":" (an
// address, "2001:4:112::"), which no number or time is: two ":" at least, and a group that a
// time of day would not have (a letter, an empty group, three or four digits after the first).
bool hexGroups(std::string_view text);
// Whether a text, blanks around it apart, is an address of four numbers up to 255 joined by "."
// ("1.0.0.255"), which no number grouped by points is: a group after the first without three
// digits.
bool dottedQuad(std::string_view text);

// What a cell of a data file holds: nothing (blanks, or a mark for a value not known such as "-"
// or "?"), a number (with a unit after it, or grouped), a number written with a decimal comma, a
// date or a time, a code of digits and letters ("00M", "ABQ"), or text. Where the fields are
// apart by TABs (`tabs`), a field with a blank inside is text unless it is a date or a grouped
// number: the blank belongs to a name ("Tempel 1", " JPL 26").
enum class CellKind : std::uint8_t { Gap, Number, CommaNumber, Date, Code, Text };
CellKind cellKind(std::string_view text, bool comma, bool tabs);

// What a column of a data file holds in most of its cells (four in five of those that hold more
// than a gap): numbers, numbers written with a decimal comma, dates or times, codes, or text;
// nothing where no cell holds more than a gap.
enum class ColumnKind : std::uint8_t { Empty, Numbers, CommaNumbers, Dates, Codes, Text };

// What a line of a data file's head is, down to its first data line: a comment, a blank line,
// a rule, the graph's title (the file's first text, split otherwise than the data lines), a line
// that names the columns (a header, also one written as a comment), a count line above a data
// set (the numbers of its rows and columns, then names: "569,30,malignant,benign"), the first
// data line, or some other text that the reading passes over.
enum class LineKind : std::uint8_t { Comment, Blank, Rule, Title, Names, Count, Data, Other };

// How a column's cells read in the lines of the file's head that hold data: those that hold more
// than a gap, and of them the numbers of X and of Y as the reading reads them on a linear axis
// (X also reads a date or a time by the number it starts with), the zeros among them, which a
// logarithmic axis reads as no number, the dates and times, the numbers with a decimal comma and
// the codes.
struct ColumnCells {
    std::size_t filled = 0, x = 0, y = 0, xZeros = 0, yZeros = 0;
    std::size_t dates = 0, commas = 0, codes = 0;
    ColumnKind kind() const;
};

// The numbers in nearly all (four in five) of the cells that hold more than a gap, so that a
// column of codes of which some read as numbers ("0E0" and "4E9" among "00M" and "ABQ") is one of
// texts, while now and then a mark such as "n/a" among numbers leaves a column of numbers.
inline bool mostly(std::size_t some, std::size_t filled) {
    return some > 0 && 5 * some >= 4 * filled;
}

// The columns of the data lines, counted from 0, as their cells read on the axes of `logX` and
// `logY`.
struct DataColumns {
    std::vector<ColumnCells> cells;
    bool logX = false, logY = false;

    std::size_t size() const { return cells.size(); }
    bool x(std::size_t c) const {
        const ColumnCells& k = cells[c];
        return mostly(logX ? k.x - k.xZeros : k.x, k.filled);
    }
    bool y(std::size_t c) const {
        const ColumnCells& k = cells[c];
        return mostly(logY ? k.y - k.yZeros : k.y, k.filled);
    }
    bool numbers(std::size_t c) const { return x(c) || y(c); }
    bool dates(std::size_t c) const {
        return c < size() && mostly(cells[c].dates, cells[c].filled);
    }
    // Whether a column other than `column` holds Y numbers.
    bool yBeside(std::size_t column) const;
    // Numbers in half of its cells at least, among texts that keep it from holding Y numbers:
    // the user may want it drawn all the same, its texts as gaps.
    bool textsAmongNumbers(std::size_t c) const {
        return !y(c) && cells[c].y > 0 && 2 * cells[c].y >= cells[c].filled;
    }
    ColumnKind kind(std::size_t c) const {
        return c < size() ? cells[c].kind() : ColumnKind::Empty;
    }
    // Adds a data line's cells, or a cell of column `c`.
    void add(const std::vector<std::string_view>& texts, bool comma, bool tabs);
    void addCell(std::size_t c, std::string_view text, bool comma, bool tabs);
};

// The lines of a file's head that tell its shape: enough to pass over a block of comments
// above the data.
inline constexpr std::size_t kShapeLines = 64;

// The X column, counted from 0, as the data's columns propose it, and whether X is read as text
// there.
struct XColumn {
    std::size_t column = 0;
    bool asText = false;
};

// How the head of a file is read: at the description's delimiter or at the one its data lines
// tell; X as the description reads it, as text or not, and whether X may be proposed as text
// (a column of names beside numbers); the axes the columns are judged on.
struct ShapeRules {
    std::optional<std::string> delimiter;
    bool xAsText = false;
    bool textX = false;
    bool logX = false, logY = false;
};

// The shape of a data file as the lines of its head tell it.
struct FileShape {
    // The delimiter of its data lines: the description's, or the one they tell (TAB where they
    // hold TABs, else the candidate that splits the most of them alike); empty where the head
    // holds no line that tells it.
    std::string delimiter;
    // What each line of the head is, from line 1 down to the first data line, or to the last
    // line of a head without one.
    std::vector<LineKind> lines;
    // The lines of the head, and whether they are the whole file.
    std::size_t headLines = 0;
    bool wholeFile = false;
    // The first data line, counted from 1; 0 where the head holds none. A head of lines that
    // split alike and hold no number at all is one of data that hold no numbers.
    long firstData = 0;
    // The lines that the reading takes from above the data: the line that names the columns
    // (just above the data, or above a rule there, `ruled`), and the title (just above it, or
    // above the data where no line names the columns); 0 for none. Which columns, counted from
    // 0, the names name.
    long namesLine = 0;
    bool ruled = false;
    long titleLine = 0;
    std::vector<bool> named;
    // The columns of the data lines read: those from the first data line down to the blank line
    // that ends the data, as many fields as most of them have (`fields`).
    DataColumns columns;
    std::size_t fields = 0;
    // The X column of the data, as the rules read X.
    XColumn x;

    // What line `number` (from 1) is: the line after the last one known is Data.
    LineKind line(long number) const;
    // Whether no line of the head holds data or a text that names something: nothing to propose.
    bool empty() const { return delimiter.empty() || fields == 0; }
    // Whether a column of the data holds numbers on its axis.
    bool anyNumbers() const;
    // Whether the whole file is comments, rules and blank lines.
    bool onlyComments() const;
};

// The shape of a file whose head is `head` (its first lines, without line ends).
FileShape fileShape(const Array& head, const ShapeRules& rules);
// The shape of a data file, its head read from it; that of no lines where it cannot be read.
FileShape fileShapeOf(std::string_view file, const ShapeRules& rules);
// The shape of the description's data file at the description's delimiter, X read as the
// description reads it.
FileShape describedShape(const Array& aPoda);
// What a line above the data is as a labels line that the description reads: a count line, a
// data line (as many fields as the first data line, `first`, and a number wherever that holds
// one), or a line of names; its fields split at the delimiter.
LineKind labelsLineKind(const std::vector<std::string_view>& fields, std::string_view first,
                        std::string_view delimiter);

// ---- Delimiters and column lists

// The Delimiter field's text for a delimiter: a TAB and a blank by name, any other as it is;
// and the delimiter that a text typed there stands for.
std::string shownDelimiter(std::string_view delimiter);
std::string typedDelimiter(std::string_view typed);
// "split at" and the delimiter, as the boxes name it.
std::string splitAt(std::string_view delimiter);

// A data line as the reading split it, for the boxes that name it: the delimiter and the text.
struct SplitLine {
    std::string delimiter;
    std::string text;
};
// The line of a row of fields split at the delimiter: the fields joined at it, so that it
// splits into them again.
SplitLine splitLineOf(std::string_view delimiter, const Value& row);
// Where the delimiter of the file's shape, which Select guesses, is another one and splits the
// line into more than `fields` fields: which, how many, and that Select on the file guesses it;
// else nothing.
std::string otherDelimiterNote(std::string_view file, const SplitLine& line, std::size_t fields);
// Whether the delimiter that Select guesses for the file is another one than `delimiter`.
bool fileTellsOtherDelimiter(std::string_view file, std::string_view delimiter);

// The column numbers a column list text names: its pieces apart by blanks, commas, semicolons,
// TABs or the description's delimiter, each read as a number (no empty pieces).
Array columnNumbers(std::string_view text, std::string_view delimiter);
// The X and Y column texts hold column numbers only, else a box says what and where, and false.
bool columnTextsHoldNumbers(const Array& aPoda);
// A column list text as the form shows it: TABs as commas.
std::string shownColumns(std::string_view text);

// The Skip lines that Select proposes for the description's data file: those that start the
// reading at the first data line of the file's head (the first line, after blank lines,
// comments and a header, that holds numbers in most of the columns that hold them below it),
// with the title and labels lines that the description reads just above it; none where the
// head holds no data line.
std::optional<long> proposedSkip(const Array& aPoda);
// Where the first data line read is a comment above the data: the Skip lines that pass over it
// and start the reading at the data, into the reading's note.
void noteCommentAbove(const Array& aPoda, ReadingNote& note);

// What a box of the data road refers to: what stopped the road, as the status line tells it
// after the rows read (empty where another of its notes tells it), and the text that the box
// adds after its own, which says the same as a sentence and goes on with the file and what
// else helps, so that a user who has only picked a file can tell what to change.
struct RoadPlace {
    std::string what;
    std::string text;
};
// A reading that gave no row of two fields: the first data line and its fields and the
// delimiter it was split at, the blank line that ended the data before it, the line after
// which no data line came, or a file without lines; and the file. `rows` are the rows read,
// `firstFields` the first one's fields; `first` is the first data line, which a wrong
// delimiter may have left in one field.
RoadPlace rowsPlace(const ReadingNote& note, std::size_t rows, std::size_t firstFields,
                    const SplitLine& first);
// The same of a row table as the reading left it.
RoadPlace rowsPlace(const ReadingNote& note, const Array& table);
// A column list that does not fit the data: the first column of `columns` that names no field
// of line `line`, which has `fields` fields (`longest`: the longest data line), how it was
// split; and the file.
RoadPlace columnPlace(std::string_view file, const Array& columns, long line, std::size_t fields,
                      bool longest, const SplitLine& split);
// A first data line read that is a comment above the data (the note's `skipToData`): that it
// is, and the Skip lines that pass over it; none for any other.
std::optional<RoadPlace> commentPlace(const ReadingNote& note);
// The box of a column list that does not fit the data, followed by what it refers to.
inline void wrongColumnsError(std::string_view place) {
    dataError("Wrong column values! " + std::string(place), "(Izberi)");
}
// The box of a reading that gave no row of two fields, followed by what it refers to.
inline void noRowsError(std::string_view place) {
    dataError("Column read, one data! " + std::string(place), "(Vnesi)");
}
// What the status line tells after a reading, after `before`: first, in red, what the user
// must act on, in one order for every action that reads: what a box stopped the road at; then
// what was not read or is not drawn: a line of blanks that ended the data before lines that
// hold more (its number and how many were not read), rows without a number in X or in their Y
// columns (how many of the rows read, and the first one's line), cells beyond a double's range (how
// many, and the first one's line); then what was read as something else than it shows: a date or a
// code in X read by its first digits, lines with a double quote they do not close (how many, and
// the first); then a labels line of numbers only (read as the labels, not drawn). Last the rows
// read from the file, named without its folder, and the lines the title and the labels came from,
// in blue where nothing else is told. In red alone, the file that the file check refused, or that
// none is named.
void tellReading(const ReadingNote& note, std::string_view before = {});
// The box of a selection that gave no row of two values, followed by what it refers to.
inline void noValuesError(std::string_view place = {}) {
    dataError(place.empty() ? std::string("Data conversion, one data in field!")
                            : "Data conversion, one data in field! " + std::string(place),
              "(Pretvorba)");
}
// What the boxes of a selection without a row of two values refer to: the first listed column
// that the first data line, `first` of `firstFields` fields, lacks.
RoadPlace valuesPlace(const ReadingNote& note, const Array& order, std::size_t firstFields,
                      const SplitLine& first);

// The tables of a graph: the one it is drawn from, and the lower one of a double graph; and
// its curves, the entries of the table's first row after the first one.
struct GraphTables {
    GraphTable points;
    Array lower;
    std::size_t series = 0;
    ReadingNote reading;  // what the reading of the data file tells
};
// The graph run's road of values: read, select, convert and, with `uncertainty`, the bounds,
// each step a table of values; none after the boxes of the step that stopped it.
std::optional<GraphTables> valueTables(const Array& aPoda, bool uncertainty);
// The steps of a road of values after the reading, on the rows read in `table` (with data):
// the selection and the conversion, in place, and what they noted into `note` and the status
// line, then the box of numberlessRefused (`tag`) and, with `uncertainty`, the bounds. The lower
// table of a double graph (empty for a single graph); none after the box of the step that
// stopped it.
std::optional<Array> selectedValues(const Array& aPoda, ReadingNote& note, Array& table,
                                    bool uncertainty, std::string_view tag);
// The same road for a graph that is no double graph, made line by line into a packed table, so
// that a large data file's rows are never held as values; the same tables and boxes.
std::optional<GraphTables> packedTables(const Array& aPoda, bool uncertainty);

// Where the graph run's road stops, and the table it leaves when it does not. Each stop has
// one box; `Told` is a stop whose box the reading has shown (a histogram line without its bar).
enum class RoadStop { None, NoRows, WrongColumns, NoValues, Told };
struct PackedOutcome {
    RoadStop stop = RoadStop::None;
    std::shared_ptr<const PackedTable> table;
    std::string place;    // what the boxes of the step where the road stops refer to
    ReadingNote reading;  // what the reading of the data file tells
    // Whether each column of the table holds a number in some row, as its cells read before
    // the uncertainty bounds.
    std::vector<bool> numbers;
};
// The packed table of a graph that is no double graph, read from its data file with the
// uncertainty bounds formed when `uncertainty`: the road of fSuperPlotVnesi, fSuperPlotSelect,
// the conversion and fSuperPlotNapaka, made line by line. The file check's and the histogram's
// boxes are shown on the way; the caller shows the boxes of the step where the road stops.
PackedOutcome readPackedTable(Array aPoda, bool uncertainty);

// Items as the subject of a sentence: "a", "a and b", "a, b and c".
std::string listText(const std::vector<std::string>& items);

// What a column of a graph's table holds, by its place: the number of X, the number of a Y
// value, or the field's text (X as text, and the column after the pairs of an odd first row of
// X-Y pairs, which no curve reads). `c` counts from 1 in a table `width` columns wide.
enum class TableColumn : std::uint8_t { X, Y, Text };
TableColumn tableColumnRole(bool pairs, bool xAsText, std::size_t c, std::size_t width);
// Whether a Y column of a graph's table holds a number, as `numbers` tells of each column.
bool yColumnsHoldNumbers(bool pairs, bool xAsText, const std::vector<bool>& numbers);

// The columns of the data file that give a graph's table no number: those of a linear axis,
// and those of a logarithmic one, on which a zero is no number; and those of them that are X
// columns, which X as string reads as texts.
struct NumberlessColumns {
    std::vector<double> linear;
    std::vector<double> logarithmic;
    std::vector<double> x;
    // Whether a Y column holds numbers, which X as string would draw against the X texts.
    bool yNumbers = false;
    bool empty() const { return linear.empty() && logarithmic.empty(); }
    // Adds a column once, as its axis is.
    void add(double column, bool onLogarithmicAxis, bool xColumn = false);
};
// The columns of the data file whose cells give no number to the columns of a graph's table
// for which `numbers` is false; columns that hold texts (X as text, the column after the pairs
// of an odd first row) are passed over.
NumberlessColumns numberlessColumns(const Array& aPoda, const std::vector<bool>& numbers);
// Whether a graph's table whose columns hold numbers as `numbers` says has no point to draw:
// its X (unless it is text) or every Y column without a number.
bool nothingToDraw(const Array& aPoda, const std::vector<bool>& numbers);
// Whether each column of a table of values holds a number in some row: a table as wide as its
// first row.
std::vector<bool> columnsWithNumbers(const Array& table, std::vector<bool> numbers = {});
// The curves (1-based, as the legend counts them) whose table columns hold no number.
std::vector<std::size_t> numberlessCurves(const Array& aPoda, const std::vector<bool>& numbers);
// The box that tells the columns of a graph's table without a number, read as `note` tells,
// with the step's tag; true when nothing is left to draw. Where the graph is drawn without
// them, `note` takes them and the status line tells them in red.
bool numberlessRefused(const Array& aPoda, ReadingNote& note, const std::vector<bool>& numbers,
                       std::string_view tag);
// The sentences of a box that tell the columns without a number, one for each kind of axis,
// with the data lines read (`lines` of them after `header`) and the file; where the first of
// them is a comment above the data (as `reading` tells), the Skip lines that pass over it; and,
// where X columns are among them, a Y column holds numbers and not every line read is a
// comment, that X as string reads them as text: without numbers in Y it draws nothing either.
std::string numberlessText(const NumberlessColumns& columns, std::string_view file, long header,
                           long lines, const ReadingNote* reading = nullptr);
// The same columns as the status line tells them where the graph is drawn without them.
std::string undrawnColumnsText(const NumberlessColumns& columns);
// The curve labels the legend draws: those the reading took from the data file (`fileLabels`,
// one for each Y column), or where it took none those the description holds.
Array legendLabels(const Array& aPoda, const Array& fileLabels);
// Blanks the legend labels of curves that are not drawn: the legend draws no entry for them.
void leaveOutOfLegend(Array& labels, const std::vector<std::size_t>& curves);

// The fonts a graph is drawn with, on the screen and on paper: the font pair split at ";", the
// default pair where the field is empty.
Array graphFonts(const Array& aPoda);
// The size of a font: the number before its point.
double fontPoints(std::string_view font);

// The form's fields that a button reads and that are judged before anything is read: those of
// the data file's reading (Skip lines), which "Select" and "Min,Max" read, or every field that
// a graph is drawn from, which "Plot" and "Print" read.
enum class JudgedFields : std::uint8_t { Reading, Graph };
// What the fields hold where the graph would read them as something the user did not type: a
// skip count that is no count of lines, a scale field that holds no number (or, in a double
// graph's Y, a part that is none), an axis whose ends are equal or whose increment is 0, a font
// without a size, a point and a face, a colour number or a picture size that is none. `told`
// names the fields, what they hold and what they take, in the words of the form, "" when all
// is well. Where it tells only of one graph of a double graph whose axis cannot be spanned, the
// other graph is drawn alone and `refused` is false.
struct FieldJudgement {
    std::string told;
    bool refused = false;
    // Refused where Min,Max would fill the scales from the data: the data are read first, so
    // that data which cannot fill them (a file not named, a column without numbers) are told
    // before the scales.
    bool readFirst = false;
    // Its box, with the step's tag, where it tells something.
    void tell(std::string_view tag) const {
        if (!told.empty()) dataError(told, tag);
    }
};
FieldJudgement judgeFields(const Array& aPoda, JudgedFields which);
// The judgement's box, with the step's tag, where it tells something; whether nothing may be
// read or drawn.
bool fieldsRefused(const Array& aPoda, std::string_view tag, JudgedFields which);

// Whether the description's two X columns are the left and right edges of histogram bars,
// each data line giving two rows of the table.
bool histogramEdges(const Array& aPoda);

// fSuperPlotSelect for the graph run, which needs the row table no more: the table becomes the
// selected table, made row by row in place of the rows, so that the run never holds both
// tables whole. A table that someone else holds too is left as it is and replaced. A line
// without both edges of a histogram's bar empties the table after the histogram box; what that
// box names is given, empty when the table was made.
RoadPlace selectInPlace(const Array& aPoda, Array& aXYval);
// The rows of a table of texts that are a comment's: their first cell starts as a comment does,
// after its blanks. Looked for before the selection, which may leave that cell out, and before
// the conversion, which makes it a gap.
std::vector<std::size_t> commentRows(const Array& table);

// What a data cell's text gives a graph's table: a number, a gap (an empty text, one without a
// number, a zero under the logarithm), a gap for a number beyond a double's range, the number
// that a date or a time, or a code of digits and letters ("00M"), starts with, the number
// that a code of digits and letters is read as through an exponent's letter ("4D9"), a number
// whose comma is read as its decimal sign ("0,41"), or the number that a number among several
// separators starts with ("1,234,567", "1.234,5").
enum class CellNumber : std::uint8_t {
    Number,
    Gap,
    Beyond,
    DateStart,
    CodeStart,
    ExponentCode,
    DecimalComma,
    GroupedStart
};
// Whether a comma between two digits of a cell is the decimal sign: where the cells are apart
// by a delimiter without a comma (";", a TAB, a blank), as many countries write numbers.
bool decimalComma(std::string_view delimiter);
// Takes what the conversion noted into the reading's note: the cells' table rows are data lines
// as `lines` makes them, and their table columns those of `selection` (the data file's own
// where none is given).
void takeCellNotes(ReadingNote& note, const CellNotes& cells, const DataLines& lines,
                   const ColumnSelection* selection);
// The number of a data cell's text as the conversion makes it for a graph's table, with
// `comma` a comma between digits as the decimal sign, into `number` when it is one; a text of
// digits and letters read through an exponent's letter, a number with a decimal comma and one
// among several separators are numbers, as they are in a column of numbers.
CellNumber textCellNumber(std::string_view text, bool lLog, bool comma, double& number);
// The same of a plain decimal cell, read already.
bool plainCellNumber(const PlainDecimal& plain, bool lLog, double& number);
// Whether X reads a number from a cell, as textCellNumber reads it: a number, or a date or a
// time by the number it starts with.
inline bool xNumber(CellNumber cell) {
    return cell == CellNumber::Number || cell == CellNumber::DateStart;
}
bool xNumber(std::string_view text, bool lLog, bool comma);
// textCellNumber where the notes tell a text of digits and letters read through an exponent's
// letter, a number with a decimal comma and a number among several separators apart.
CellNumber notedCellNumber(std::string_view text, bool lLog, bool comma, double& number);
// The number of a cell that is no plain decimal, where nothing is to be noted of it but a
// decimal comma: a number (a date's or a code's too), a number with a decimal comma, a gap, or a
// gap for a number beyond a double's range.
CellNumber unnotedCellNumber(std::string_view text, bool lLog, bool comma, double& number);
// Notes a cell of an X (`x`) or a Y column list that the conversion read as `read` (not a plain
// number) into `notes`: a number with a decimal comma; a cell read by its first digits (a date,
// a number among several separators, a code) and, in X, a code in exponent form and a code
// that holds no number. Where the cells of one row are noted before those of the next, each
// row's from its first column on, `notes.xSettled` then tells that no X cell to come can change
// the notes of the X cells.
void noteCell(CellNotes& notes, CellNumber read, bool x, const CellPlace& at,
              std::string_view text);
// Whether the notes of the X cells are settled: the first cell that the status line names as
// read as a number it does not show is found, and no cell after it can name an earlier one.
bool xNotesSettled(const CellNotes& cells);

// The header lines to skip: the whole part of the skip text's number; a negative count, or
// one beyond the largest, skips nothing.
inline constexpr double kMostSkippedLines = 999999999;
long skipCount(const Array& aPoda);
// The lines before the data file's first data line: the skipped ones, and the title and
// labels lines when the description reads them.
long headerLineCount(const Array& aPoda);

// The number a description text stands for (a number stays, anything else counts as 0).
double numberValue(const Value& v);
// A number as the boxes and notes of the road show it: as a scale field would, every decimal
// kept, in exponent form where the plain one would be long.
inline std::string scaleFieldText(double n) {
    constexpr int kEveryDecimal = 400;
    return scaleText(n, kEveryDecimal);
}

// The array position a column number names among `fields` cells: its whole part, 0 when it
// is no number or lies below 1 or above `fields`.
inline std::size_t columnIndex(double column, std::size_t fields) {
    return column >= 1 && column <= static_cast<double>(fields) ? static_cast<std::size_t>(column)
                                                                : 0;
}
inline std::size_t columnIndex(const Value& column, std::size_t fields) {
    return columnIndex(column.numOr(0), fields);
}

// A logical position or pair member of the description; a missing one counts as false.
bool flagAt(const Array& aPoda, std::size_t pos, std::size_t member = 0);

// Member 1 or 2 of a pair position; NIL when the position is no pair.
const Value& memberAt(const Array& aPoda, std::size_t pos, std::size_t member);

// The file a position of the description names: as written where that file is there, else
// without the blanks around it that a field keeps as they were typed; empty where it names none.
std::string fileNameAt(const Array& aPoda, std::size_t pos);

// A window's presentation space, locked for the lifetime of the guard; what is set on it stays.
class LockedSpace {
  public:
    explicit LockedSpace(const Ref<XbpWindow>& window) : window_(window), ps_(window->lockPS()) {}
    ~LockedSpace() { window_->unlockPS(ps_); }
    LockedSpace(const LockedSpace&) = delete;
    LockedSpace& operator=(const LockedSpace&) = delete;
    XbpPresSpace& ps() { return *ps_; }

  private:
    Ref<XbpWindow> window_;
    Ref<XbpPresSpace> ps_;
};

// Where a picture size is cut and how the box that tells it names it: "the screen" and "the
// graph window is", or "the paper" and "the graph is printed at"; no box unless `tell`.
struct PictureRoom {
    std::string_view room;
    std::string_view result;
    bool tell = true;
};

// The picture size of a description no larger than the room: a window larger than the screen
// could not be seen or closed whole and would take memory without bound (60000 x 50000 pixels
// are 12 GB a picture), a print larger than the paper would show a corner of the graph. A
// cut is told in a box before anything of the size is made; the description keeps its size.
SizeWH fittedPicture(SizeWH picture, SizeWH room, const PictureRoom& told);

// After a mouse tool's click: when the description asks for a picture (position 19), the
// graph window of the drawing area saves it into the capture file (position 17).
void captureAfterClick(const Ref<XbpWindow>& dA, const Array& aPoda);
// A new graph in the window: a capture of it that fails is told in a box again.
void tellCaptureAgain(const Ref<XbpDialog>& window);

// A cell grid of the description form over one of its boxes: INT(rows) rows of cells, row 1 at
// the top, one column per width fraction, gaps of 4 pixels, every cell 25 pixels high at most.
// `gaps` is the number of columns whose gaps the width reserves.
class FormCells {
  public:
    FormCells() = default;
    FormCells(const Ref<XbpWindow>& box, double rows, double gaps, const Array& fractions);
    // The `PosXY` and the `SizeWH` of a cell.
    Value pos(std::size_t row, std::size_t column) const { return off_[row].array()[column]; }
    Value size(std::size_t row, std::size_t column) const { return siz_[row].array()[column]; }

  private:
    Array off_, siz_;
};

// The main window's drawing area, the parent of the form's dialogs; empty before it is made.
Ref<XbpWindow> mainDrawingArea();

// After a change of the description as a whole: every control of the plot dialog destroyed
// and the form built anew, bound to the same description. Nothing without a dialog.
void rebuildForm(const Ref<XbpDialog>& oDlg, const Array& aPoda);

}  // namespace plot_detail
