// Plot engine: the graph description with its default sets, the road from a column data file
// to the value table of one graph (reading, column selection, conversion), the series styles
// and axis descriptions built from a description, and the graph run.
//
// Data errors on the road show a stop box titled "Warning, data error!" with the step's tag;
// the step then gives an empty result and its caller's own test follows, so one fault may
// show two or three boxes in a row.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/gui/gui.h"
#include "ulk2win/files/files.h"
#include "ulk2win/plot/plot_records.h"
#include "ulk2win/render/render.h"

// ==== The description and its default sets =================================================
//
// Every description the system makes has at least 28 positions; the form lengthens a shorter
// one to 36 before it shows it, so every action of the engine sees 36.

// A new description holding the start-up set: what the program starts with before it reads
// the settings file.
Array fSuperPlotStartUp();
// Writes the Clear set into the positions the description has (nested positions get new
// arrays); its length stays. Returns the same array.
Array fSuperPlotClear(Array aPoda);
// Lengthens a description of fewer than 36 positions in place, each added position taking its
// fill-up value. Returns the same array.
Array fSuperPlotFillUp(Array aPoda);
// Reads a description file (the settings file or one the form opens) into the description: a
// position the file does not reach takes its start-up value, not the one it held, and a file
// cut short is told in red in the status line; with `tellRead` a whole read is told there too.
// False, and nothing changed, for a file that is missing or cannot be read.
bool readDescriptionFile(const std::string& file, Array aPoda, bool tellRead = false);
// Why a file is no graph description of the shape of `aPoda`, as a sentence that names it: it
// ends before the description's first check box, or a line that falls on a check box holds
// something else than .T., .F. or NIL (a data file, or bytes that are no text). Nothing for a
// file that may be read as one, one cut short after the first check box among them, and for a
// file that cannot be read, which the reading leaves alone.
std::optional<std::string> whyNoDescription(const std::string& file, const Array& aPoda);
// The plot-time defaults of the picture size, offset, axes offset (an empty member takes its
// default), the delimiter (one of length 0 becomes one blank) and the fonts (empty takes the
// default pair), in place. Returns the same array.
Array fSuperPlotPlotDefault(Array aPoda);
// The curve colour list of position 31: the palette entries "1" to "15" and the custom colour
// 0.
Array fSuperPlotDefaultColors();

// The delimiter of the description's data file, column lists and curve labels; one of length 0
// (or none) splits as one blank.
std::string descriptionDelimiter(const Array& aPoda);

// ==== Column lists ==========================================================================

// The X and the Y column list of the description: its column texts split at the delimiter (no
// empty pieces) and read as numbers; an empty X list is {1}, an empty Y list {2}. Nothing else
// is checked.
void fSuperPlotStolpAr(const Array& aPoda, Array& aXstol, Array& aYstol);
// True when the lists fit the row table: a first row of at least two fields, at least one X
// column, and every column number from 1 to that row's field count. Later rows are not read.
bool fSuperPlotStolpArCheck(const Value& aArIn, const Array& aXstol, const Array& aYstol);
// Texts as numbers: an array walked in place at every depth and returned, a text its number,
// anything else unchanged.
Value fChAra2Num(const Value& aAra);

// ==== Data reading and column selection =====================================================

// A cell that a note of the reading names: its line (0 for none), its column and its text.
struct ToldCell {
    long line = 0;
    double column = 0;
    std::string text;
};
// What a reading of the data file tells the user in the status line, after "Select",
// "Min,Max" and "Plot": the rows read, the lines the title and the curve labels came from, and
// what the graph leaves out.
struct ReadingNote {
    std::string file;
    std::string delimiter;  // the one the data lines are split at
    long skip = 0;          // the Skip lines, the first of those lines
    long header = 0;        // the lines before the first data line
    long titleLine = 0;     // the line read for the graph title; 0 for none
    long labelsLine = 0;    // the line read for the curve labels; 0 for none
    // The graph title and the curve labels text taken from the data file where position 23
    // asks for them (empty for a line the file lacks); none where it does not ask, or where
    // no file was read.
    std::optional<std::string> title, labels;
    // The labels line holds nothing but numbers in the Y columns: most likely the file's first
    // data line, which the graph then lacks. Whether it holds more than numbers, dates and
    // times in its other fields (codes, names), so that it is no line of numbers only.
    bool labelsAreNumbers = false;
    bool labelsLineHoldsText = false;
    // Whether the labels line is shaped as the first data line: as many fields, and a number
    // wherever that line holds one. Only such a line is data that the labels took from the graph.
    bool labelsShapedAsData = false;
    // The curve labels as the legend takes them: one for each Y column in the order of the Y
    // list, empty for a column that the labels line does not name; empty where the file gave no
    // label, so that the labels typed in the form are drawn.
    Array labelList;
    DataEnd end;
    // Cells whose number lies beyond a double's range, gaps in the graph, and the line of the
    // first of them.
    std::size_t farCells = 0;
    long firstFarLine = 0;
    // The first X cell read as a number that it does not show: a date or a time, of which the
    // number before its first "/", ":" or "-" is read, a code of digits and letters read by the
    // digits it starts with ("00M" read as 0), or, in a column that holds codes that are no
    // numbers, one read through an exponent's letter ("4D9" read as 4000000000); line 0 for
    // none.
    ToldCell xReadAs;
    // The same of the first Y cell read by the digits it starts with: a date or a time, a code
    // ("12abc"), or a number among several separators ("1,234,567"); line 0 for none.
    ToldCell yReadAs;
    // The first cell whose comma was read as the decimal sign ("0,41"), and whether it is an X
    // cell; line 0 for none.
    ToldCell comma;
    bool commaInX = false;
    // The rows of which the graph draws no point: those whose X cell holds no number (how
    // many, the first one's line, the X column), and those with a number in X whose Y cells
    // hold none (how many, the first one's line).
    std::size_t xlessRows = 0;
    long firstXlessLine = 0;
    double xlessColumn = 0;
    // Whether a Y column of the rows read holds a number, which X as string would draw beside
    // the rows whose X holds none: else it cures nothing.
    bool yNumbers = true;
    std::size_t ylessRows = 0;
    long firstYlessLine = 0;
    // The data lines read that are comments, of which the graph draws no point: how many, and
    // the first one's line. Where the first data line read is a comment above the data, the
    // Skip lines that pass over it and start the reading at the data; 0 otherwise.
    std::size_t commentLines = 0;
    long firstCommentLine = 0;
    long skipToData = 0;
    // Every line before the data lines is a comment, a rule or a blank line.
    bool onlyComments = false;
    // Columns without a number beside columns that have them: the graph is drawn without
    // their curves. What the box told of them, in the words of the status line, and the
    // curves' numbers, which the legend leaves out.
    std::string undrawnColumns;
    std::vector<std::size_t> undrawnCurves;
    // The columns that hold numbers among texts and that Select left out of the columns it
    // proposed.
    std::vector<double> leftOutColumns;
    // The columns that hold numbers and that Select left out of the columns it proposed, as
    // the labels line names none of them.
    std::vector<double> unnamedColumns;
    // What a box stopped the road at, in the words of the status line (the file aside); empty
    // where the road went on, or where another note of the reading tells it.
    std::string stop;
    // The file check's box has told that the file is not there: nothing more is to be said.
    bool missingFile = false;
};

// Reads the description's data file: skips the header lines, takes the graph title and the
// curve labels from the lines after them when position 23 asks for it (into `note`, not into
// the description, whose positions 14 and 15 keep what the user typed), then reads the data
// rows into `aXYval`, field texts with empty fields kept. Returns that table, or an empty array
// after the box "Column read, one data!" (followed by the line and the file it refers to) when
// it has no row or a first row of one field; a missing file gives the file check's box alone.
// `note`, when given, receives what the reading tells.
Array fSuperPlotVnesi(Array aPoda, Array& aXYval, ReadingNote* note = nullptr);
// Writes the graph title and the curve labels that the reading took from the data file, those
// it took, into positions 14 and 15 of the description. Returns the same array.
Array fileTextsInto(Array aPoda, const ReadingNote& note);
// The description as its graph is drawn and printed: where the reading took the title or the
// labels from the data file, a copy holding those; else the description itself. The form's
// fields, "Save as" and the settings file keep the description's own texts, which the graph
// draws again once "Read from file:" is cleared.
Array drawnDescription(const Array& aPoda, const ReadingNote& note);
// A new PlotValueTable of field texts selected from the row table: X then Y columns, X-Y
// pairs, or, with two X columns, the histogram staircase. The row table stays unchanged.
Array fSuperPlotSelect(const Array& aPoda, const Array& aXYval);
// Where the rows of a graph's table came from: the data file and the lines before its first
// data line. Every data line, in file order, gives `rowsPerLine` rows: one, or two for the
// edges of a histogram's bar.
struct DataLines {
    std::string file;
    long header = 0;
    std::uint32_t rowsPerLine = 1;
};
// The data line of a table row, both counted from 1 (the line after the header); 0 for row 0.
std::uint32_t dataLineOf(const DataLines& source, std::uint32_t row);
// A new table whose row i holds the cells of row i at the column numbers of `aSelect`, in that
// order. A column that a row lacks (below 1 or beyond its end) is a gap (NIL) at its own
// place; the row ends with the last column it has. An empty `aSelect` gives `aXYval` itself.
Array fSelectAraM(const Array& aXYval, const Array& aSelect);

// ==== Value conversion ======================================================================

// Converts the table in place into numbers (X stays text with position 21): exponents, signed
// logarithms by position 12, "-." read as "-0.", empty cells and zeros as gaps. Columns: the
// pair layout with position 36, else the lists when both are given, else X column 1 and Y
// columns 2 up to the first row's length. A double graph (position 29) keeps the Y values above
// zero in the table and returns a table of those below zero; a single graph returns a separate
// copy of the converted table. NIL after the box "Data conversion, one data in field!" (the
// table unchanged) when the table has no row or a first row of fewer than two cells.
Value fSuperPlotPretvorba(const Array& aPoda, Array& aXYval, const Value& aXstol = {},
                          const Value& aYstol = {});
// Where a cell of a table being converted stands: its row, its place in its column list
// (counted from 0) and its column (counted from 1).
struct CellPlace {
    std::size_t row = 0;
    std::size_t place = 0;
    std::size_t column = 0;
};
// What the conversion notes of the cells it reads: those whose number lies beyond a double's
// range, which it makes gaps (how many, and the table row of the first), the first X cell
// that it reads by the digits it starts with, a date or a time (the number before the first
// "/", ":" or "-") or a code ("00M"): its table row, 0 for none; its table column; its text;
// and the codes of each X column.
struct CellNotes {
    std::size_t farCells = 0;
    std::size_t firstFarRow = 0;
    std::size_t firstDigitsRow = 0;
    std::size_t firstDigitsColumn = 0;
    std::string firstDigitsText;
    // The rows of which no point is drawn, where the table has one X column and no X-Y pairs:
    // those whose X cells hold no number (how many, the first one's table row, the X list's
    // first table column), and those with a number in X whose Y cells hold none.
    std::size_t xlessRows = 0;
    std::size_t firstXlessRow = 0;
    std::size_t xColumn = 0;
    std::size_t ylessRows = 0;
    std::size_t firstYlessRow = 0;
    // Those of them whose line is a comment, counted apart (how many, the first one's table row).
    std::size_t commentRows = 0;
    std::size_t firstCommentRow = 0;
    void addFar(std::size_t row) {
        if (farCells++ == 0) firstFarRow = row;
    }
    // Counts a row whose X cells hold a number or not, and its Y cells.
    void addRow(std::size_t row, bool xNumber, bool yNumber) {
        if (!xNumber) {
            if (xlessRows++ == 0) firstXlessRow = row;
        } else if (!yNumber && ylessRows++ == 0) {
            firstYlessRow = row;
        }
    }
    void addComment(std::size_t row) {
        if (commentRows++ == 0) firstCommentRow = row;
    }
    bool addFirstDigits(std::size_t row, std::size_t column, std::string_view text) {
        if (firstDigitsRow != 0) return false;
        firstDigitsRow = row;
        firstDigitsColumn = column;
        firstDigitsText = text;
        return true;
    }
    // What each X table column holds of codes: whether codes that are no numbers ("00M" read
    // by its first digits, "ABQ" without a number), and its first cell read through an
    // exponent's letter ("4D9", table row 0 for none), which is a code too where they are.
    struct XCodes {
        std::size_t column = 0;
        bool codes = false;
        std::size_t exponentRow = 0;
        std::string exponentText;
    };
    std::vector<XCodes> xCodes;
    // Whether the X cells to come can tell these notes nothing more: they are read for their
    // numbers alone.
    bool xSettled = false;
    // The first Y cell read by the digits it starts with (a date, a code, a number among
    // several separators: "1.234,5"), and the first X and the first Y cell whose comma is read
    // as the decimal sign; by table row, then by place in the column list.
    struct FirstCell {
        CellPlace at;
        std::string text;
        void add(const CellPlace& place, std::string_view cell) {
            if (at.row != 0 && std::pair(at.row, at.place) <= std::pair(place.row, place.place))
                return;
            at = place;
            text = cell;
        }
    };
    FirstCell yFirstDigits, xComma, yComma;
    XCodes& codesOf(std::size_t column) {
        for (XCodes& x : xCodes) {
            if (x.column == column) return x;
        }
        return xCodes.emplace_back(XCodes{column, false, 0, {}});
    }
};
// The same conversion without the single graph's copy, which no road reads: the lower table of
// a double graph, an empty table for a single graph, none after the box. The cells beyond a
// double's range, the dates and codes in X and the rows without a number in X or in Y (in neither
// table of a double graph) are noted into `notes` when it is given; of the latter, the rows whose
// lines are comments are counted apart: `comments`, where the table is a selection of the rows
// read, whose first cells no longer show a comment's line, else those its first cells show.
std::optional<Array> convertValueTable(const Array& aPoda, Array& aXYval, const Value& aXstol = {},
                                       const Value& aYstol = {}, CellNotes* notes = nullptr,
                                       const std::vector<std::size_t>* comments = nullptr);
// Converts the cells at the column numbers of `aSelect` in every row, in place: an empty text
// or the number 0 becomes NIL; a text becomes its number (or signed logarithm with `lLog`, NIL
// for zero); with `l2Graf` only values above zero (`lPlus`) or below zero are kept, the others
// become NIL. Other cells stay. Returns the same table.
Array fAraStr2Num(Array aAra, const Array& aSelect, bool lLog, bool l2Graf = false,
                  bool lPlus = true);
// Turns every triple (value, plus, minus) after X into (value, upper bound, lower bound), in
// place; a triple whose three members are not all numbers stays as it is. Returns the table.
Array fSuperPlotNapaka(Array aXYval);
// The numbers at the column numbers of `aSelect` as signed base-10 logarithms, in place; an
// empty text and the number 0 become NIL. Returns the same table.
Array fAraNum2Log(Array aAra, const Array& aSelect);

// ==== Series styles and axis descriptions ===================================================

// The four SeriesStyle lists of a graph of `nSeries` series, from the description: colours
// by position 31 (a NIL or empty position 31 becomes the default list first, written into the
// description; member 16 is the custom colour of palette entry 16), labels split from position
// 15 at the delimiter, and markers (position 20) or line types.
struct SeriesStyles {
    Array colors;
    Array labels;
    Array markers;
    Array lines;
};
SeriesStyles seriesStyles(Array aPoda, std::size_t nSeries);
// The legend's labels of a description: position 15 split at the delimiter, blanks before a
// label and empty labels dropped.
Array curveLabelList(const Array& aPoda);

// The AxisDescriptions of a graph: X and Y from the axis titles and scales (positions 13, 9,
// 10, 11), and for a double graph the lower Y axis, whose label factor -1.0 shows its values
// with the sign reversed; a Y text split at ";" gives its first part to the upper axis and its
// second to the lower one.
struct GraphAxes {
    Array x;
    Array y;
    Array lowerY;  // five NILs for a single graph
};
GraphAxes graphAxes(const Array& aPoda, bool doubleGraph);

// ==== The graph run =========================================================================

// Everything one graph is drawn from, built afresh by every "Plot" from the description and
// its data file; the graph window keeps it while it is open.
struct PlotGraph {
    std::string title;    // the graph title, also the window's title
    SizeWH pictureSize;   // the window's outer size in pixels
    GraPoint origin;      // the graph's origin from the drawing area's lower-left corner
    GraPoint axesOffset;  // from the origin to the crossing of the axes
    GraphTable points;    // the only table (packed), or the upper one of a double graph
    Array lowerPoints;    // the lower table of a double graph; empty otherwise
    GraphAxes axes;
    SeriesStyles styles;
    Array fonts;  // {numbers font, titles font}
    Value logXY;  // {X logarithmic, Y logarithmic}
    bool connect = true;
    bool grid = false;
    bool spline = false;
    bool histogram = false;
    bool uncertainty = false;
    bool doubleGraph = false;
    bool thickLine = false;
    bool oneLineType = false;
    bool xyPairs = false;
    bool slopeTool = false;
    bool polygonTool = false;  // wins over the slope tool for clicks
    // A box of Plot has told of the graph of a double graph whose axis cannot be spanned: the
    // renderer does not tell it again.
    bool halfTold = false;
    DataLines source;     // where the rows of `points` (and `lowerPoints`) came from
    ReadingNote reading;  // what the reading of the data file tells, after "Paint!"
};

// The graph run up to the window: the plot-time defaults, the data read afresh, selected and
// converted, the uncertainty bounds, the styles and the axes. The description is changed in
// place as the run writes into it. None after a data-error box.
std::optional<PlotGraph> fSuperPlotGraph(Array aPoda);

// ==== Drawing a graph =======================================================================

// A graph as its window shows it: the graph, and what the last repaint left for the mouse
// tools.
struct GraphView {
    PlotGraph graph;
    // The main graph's points of the last repaint, kept for the polygon tool only (none
    // without it).
    DrawnPoints drawn;
    // Where the last repaint placed the main graph and, for a double graph, the lower one;
    // the rows of the main graph's points with the polygon tool.
    std::vector<GraphPlacement> placements;
    // One per "Plot": a data error of the renderer shows once, and not at all after Plot's box
    // told it (`halfTold`).
    DrawRequest request;
};

// Draws the graph over a drawing area of `area` pixels, as every repaint of its window does:
// the main graph above the origin (above the middle for a double graph), then the lower graph
// of a double graph in the lower half, without labels or title.
void paintGraph(XbpPresSpace& ps, SizeWH area, GraphView& view);
// The lower graph of a double graph alone, in the lower half of the area.
void paintLowerGraph(XbpPresSpace& ps, SizeWH area, GraphView& view);

// ==== The graph window and its picture =====================================================

// Opens the graph window: a modal top-level dialog titled with the graph's title, of the
// graph's picture size, or the open graph window of the same title (ignoring case), emptied and
// reused at its size. It repaints the graph at every paint of its drawing area and writes
// "Paint!" into the status line; the mouse tools of positions 30 and 35 get its left clicks
// (the polygon tool when both are set) and redraw after every repaint, and building the window
// clears their state; a capture of the new graph that fails is told in a box again. A double
// graph writes its lower table to "Points2.LOG" in the working folder (cWrkDir) and draws the
// lower graph at once. The window keeps `aPoda` for its tools.
Ref<XbpDialog> fSuperWindowGraphS(const PlotGraph& graph, const Array& aPoda);

// Saves what the window's drawing area shows into the picture file cFileBmp, taken from the
// window's own drawing at the area's size of this call, after 2 seconds in which events are
// handled (so that the window paints); a window closed during them gives the picture it showed
// when the call came. The format follows the name as fPictureFormat reads it. The old file is
// replaced only once the new one is written; false when nothing was written, after a box that
// names the file and why, the first time for the graph in its window. A file that cannot be
// written there is found before the wait, which is then left out.
bool fSuperPlotBmp(const Ref<XbpDialog>& oDlg, const Value& cFileBmp);

// The "Plot" action: the form's fields judged, the graph run's road, the graph window, then
// with position 19 the capture into the file of position 17, and with position 26 that picture
// onto the clipboard when this run captured it. `aXYval`, the form's last raw table, is not
// read: the run reads the data file afresh. Returns the window, or an empty reference after a
// data error. A double graph one of whose graphs has an axis that cannot be spanned is drawn
// without it, the box that names it over the window.
Ref<XbpDialog> fSuperPlotPlot(Array aPoda, const Value& aXYval = {});

// ==== The description form ==================================================================
//
// The plot dialog's form edits a description in place: every entry field and check box is
// bound to one position (or pair member) and writes each edit into it at once. Its buttons run
// "Select", "View", "Min,Max", "Advanced", "Clear", "Open", "Save as", "Plot", "Print" and
// "Close". The raw table of the last "Select" or "Min,Max" is one for all forms.

// Builds the form into the plot dialog, whose drawing area holds no controls, after
// lengthening a shorter description to 36 positions in place; with `lVnesi` the data file is
// read first (the title and labels lines too, when position 23 asks for them). The layout is
// computed from the drawing area's size of this moment. Returns the dialog, shown.
Ref<XbpDialog> fSuperPlot(const Ref<XbpDialog>& oDlg, Array aPodaO, bool lVnesi = false);
// The plot dialog whose form stands bound to this description (the same array, not an equal
// one); none when no open form edits it.
Ref<XbpDialog> formDialogOf(const Array& aPoda);
// The form's 13 areas in the drawing area, each a `PosSize` on a grid of 160 x 150 units less a
// 5-pixel margin: the boxes "Data file", "Scale" and "Graph Attributes", the bottom row's eight
// button slots, then "Min,Max" and "Advanced". The button areas are 25 pixels high at most,
// their lower edges kept.
Array fOffElementiSuperPlot(const Ref<XbpWindow>& dA);

// Opens the Advanced dialog titled cTitle (the form's title followed by "/Advanced") on the
// description, owned by the form oOw, or focuses the open one; returns it. The form's
// "Advanced" and "Clear" reach it by name through the evaluator, as
// "fSuperPlotAdvanced(oDlg, cTitle, aPodaO)", so the Advanced dialog's unit registers it.
Ref<XbpDialog> fSuperPlotAdvanced(const Ref<XbpWindow>& oOw, std::string_view cTitle, Array aPodaO);

// ==== Select, Min,Max and the range finder ==================================================

// "Select" (`lAzurStol`) and "Min,Max": refuses a Skip lines that is no count of lines, as Plot
// does, and an empty data file name with a box; otherwise,
// for "Select", the delimiter guess and the column proposal, then the data read into aXYval,
// the column lists checked against its first row, the chosen columns converted in place and
// the range finder, which writes the scales and rebuilds the form in oDlg. A failed check
// shows "Wrong column values!" and rebuilds the form with what the description now holds.
void fSuperPlotIzberi(const Ref<XbpDialog>& oDlg, Array aPoda, Array& aXYval, bool lAzurStol);
// A delimiter of no characters (or none) takes the guess from the data lines of the file's
// head: the one that splits most of them alike, fields in double quotes read whole; a file
// without data lines leaves it as it is.
void fSuperPlotDelimiter(Array aPoda);
// The column lists proposed from the data lines of the file's head that the delimiter splits
// alike, each column number followed by the delimiter: as Y the columns that hold numbers there
// (in four in five of their cells that hold more than blanks), as X the first column when it
// holds numbers, dates or times or X is read as text, else the first that holds numbers beside
// a Y column; where nothing beside X holds numbers, X 1 and Y every further field of the first
// such line. A file without data lines leaves both as they are.
void fSuperPlotStolpAzur(Array aPoda);

// The axis ranges of a converted row table, with the number of cells each was found from and
// the columns of each in which no row holds a number (none for X as text).
struct PlotRanges {
    double minX = 0, maxX = 0, stepX = 0;
    double minY = 0, maxY = 0, stepY = 0;
    std::size_t xCells = 0, yCells = 0;
    std::vector<double> xWithoutNumbers, yWithoutNumbers;
};
// The ranges of the description's X and Y columns in the table: from every value of the
// columns, zeros too (1 to the row count for X as text), 0 to 0 for an axis without one; a
// tenth of the width as step, or 1 for an X width below 10. Cells that are no numbers are
// passed over. Writes the work log "MinMax.LOG" into the current directory; one that cannot be
// written is left out.
PlotRanges fSuperPlotMinMax(const Array& aPoda, const Array& aArIn);
// Writes round scales over the ranges of the table into the scale pairs (positions 9 to 11)
// as number texts (roundScale, on logarithmic axes in whole decades of exponents; X as text as
// its row numbers were found), replaces every "," of the fonts (position 16) by the delimiter,
// and rebuilds the form in oDlg. A column without a number, and an axis whose numbers lie too
// far apart for a scale, are told in one data-error box after the form is rebuilt, with the
// comments among the lines read as `reading` tells them; an axis without a number, or with
// such numbers, keeps the scale it had.
void fSuperPlotMinMaxAzur(Array aPoda, const Ref<XbpDialog>& oDlg, const Array& aXYval,
                          const ReadingNote* reading = nullptr);

// ==== Point in polygon =====================================================================
//
// Points and vertices are drawing-area positions; every comparison is exact. A polygon is its
// vertices in order, not closed by a repeated first vertex: its last side runs from the last
// vertex back to the first. Where a rule looks past the last vertex it counts on from the
// first again.

using Polygon = std::vector<GraPoint>;
// The box of a polygon's vertices; its maxima start at 0, so the box of a polygon that lies
// below or left of 0 reaches to 0.
struct PolygonBox {
    double minX = 0;
    double maxX = 0;
    double minY = 0;
    double maxY = 0;
};

// A new polygon in which coinciding consecutive vertices count as one, without the middle
// vertices of the vertical and horizontal runs of three or more vertices (also runs that wrap
// past the last vertex); a polygon on one vertical or horizontal line keeps no vertex.
Polygon fPolyIzloci(const Polygon& aPointS);
// The box of the vertices; that of an empty polygon holds no point of the drawing area.
PolygonBox fPolyMinMax(const Polygon& aPointS);
// Whether the point lies in the box, its edges included.
bool fZnotrajMinMax(const PolygonBox& aPolyMiMa, GraPoint aPoint);
// Whether the point lies inside the polygon or on its boundary, by the crossings of a ray
// towards +x. The polygon must be thinned first (a flat of more than one side at the ray's
// height counts wrong); one of fewer than three vertices encloses nothing.
bool fZnotrajPoligonaCN(const Polygon& aPointS, GraPoint aPoint);
// Whether the point lies on or left of every slanted side (horizontal and vertical sides
// exclude nothing); an empty polygon holds every point.
bool fZnotrajPoligona(const Polygon& aPointS, GraPoint aPoint);

// The side rules of the crossing-number test. Whether side A1-A2 spans the point's height,
// its start excluded and its end included:
bool fPolyGorDol2(GraPoint A1, GraPoint A2, GraPoint aPoint);
// whether A2 is a sharp peak or valley between A1 and A3:
bool fPolySpicGorDol(GraPoint A1, GraPoint A2, GraPoint A3);
// whether the horizontal side A2-A3 is a flat peak or valley between A1 and A4:
bool fPolyUorD(GraPoint A1, GraPoint A2, GraPoint A3, GraPoint A4);
// whether the side is horizontal:
bool fPolyVodo(GraPoint A1, GraPoint A2);
// whether the point's x lies between those of A1 and A2, both ends included.
bool fPolyNaDaljici(GraPoint A1, GraPoint A2, GraPoint aPoint);

// ==== The graph window's mouse tools ========================================================
//
// Each tool keeps one state for the whole program, shared by every graph window: the graph
// window resets a tool when it builds a window that uses it, lets it redraw what it drew after
// every repaint, and hands it the window's left clicks. Positions are the drawing area's
// pixels.

// The slope tool: two clicks make a segment, drawn in the style of its number, whose DeltaX,
// DeltaY and slope K, in the units of the axes of the graph under its first point, show in
// the status line and in a legend at the lowest graph's lower-left corner; K of a vertical
// segment is undefined (NIL). Ten segments at most until the next reset.
// Resets the tool.
void fSuperPlotlbClick();
// A click at `aPos`, or without one the repaint of the segments and their legend. `graphs` are
// the placements of the graphs the window's last repaint drew; `aFont2`, when it holds two
// fonts, makes the second one the legend's font.
void fSuperPlotlbClick(const Ref<XbpWindow>& dA, std::optional<GraPoint> aPos,
                       std::span<const GraphPlacement> graphs, const Array& aPoda,
                       const Value& aFont2 = {});

// The polygon selection tool: clicks make the vertices of a polygon, closed by a click within
// 5 pixels of the first vertex (from the third click on); the points inside it are marked and
// their data lines written to the selection file, the data file's name followed by ".sel".
// Resets the tool.
void fSuperPlotOmeji();
// A click at `aPos`, or without one the repaint of the polygon and, in the window it was
// closed in, of the marks of the points it took. `aPointG` are the points the window's last
// repaint drew of its main graph, `placement` where it placed them, and `source` where the rows
// of its table came from.
void fSuperPlotOmeji(const Ref<XbpWindow>& dA, std::optional<GraPoint> aPos, const Array& aPoda,
                     const DrawnPoints& aPointG, const GraphPlacement& placement,
                     const DataLines& source);

// The text of a selection file: for each list of `lines` in turn, the data file's first
// `header` lines and then the data lines that the list numbers (counted from 1 after the
// header), in its order, each followed by CR LF. Lines are read from the open data file's
// position in one pass and copied as their own bytes. `complete` is false when the file ended
// before a line that was asked for, which is then left out, or a number is 0.
struct SelectionText {
    std::string text;
    bool complete = true;
};
SelectionText selectionText(int dataHandle, long header,
                            const std::vector<std::vector<std::uint32_t>>& lines);

// ==== Graph printing ========================================================================

// The page painter's text for the printer dialog (PagePainter).
inline constexpr std::string_view kGraphPainterText =
    "fSuperPlotPrintS(cP1,cP2,cP3,cP4,cP5,cP6,cP7,cP8)";

// The form's "Print": reads the data file afresh into aXYval (the form's last table), selects
// and converts it as the graph run does, keeps copies for the page painter and opens the
// printer dialog on them: one page, or with position 24 one page per curve (a value column, an
// X-Y pair or an uncertainty triple). Nothing opens after a data-error box.
void fSuperPlotPrint(Array aPoda, Array& aXYval);
// The painter's set-up: deep copies of the description, the value table and the lower table
// of a double graph, which every painting call draws from until the next set-up.
void fSuperPlotPrintS(const Array& aPodaIn, const Array& aXYvalIn, const Array& aXYvalIn2);
// A painting call: the graph with the renderer's printer sizes in the PaperRect (or, with
// position 33, in the picture size), origin shifted by {nOriginX, nOriginY}; on a printer every
// page with a new page between them, elsewhere page nPageFhds brought into 1 to the count.
// nColBl 2 draws every curve black. Returns the page count.
double fSuperPlotPrintS(const Ref<XbpPresSpace>& oPS, const Array& aPaperSize, double nOriginX,
                        double nOriginY, double nPageFhds, double nPages, double nColBl);

// ==== Custom colour chooser =================================================================
//
// The platform's colour dialog, started on a colour with 16 custom colours that one memory
// keeps for the whole run (never saved), so that the custom colours a user leaves in one visit
// are offered again in the next.

// Lets the user choose a colour; gives it as an RGB ColorNumber, or the start colour in that
// form when the user cancels (with `chosen`, when given, telling which). `nColor` is the start
// colour: NIL for black, {R, G, B}, or a colour number R + G * 256 + B * 65536 (an RGB
// ColorNumber counts as its colour). The dialog belongs to `oDlg` (NIL: the application
// window's drawing area); `nFullOpen` 1 shows its custom colours at once, -1 forbids them.
// `nCustom` is the memory's mode: 0 to 2 use the memory as it is (filled by the first call: all
// white in mode 0, the 16 standard colours in mode 2), 3 to 12 empty it first, and 10 to 12
// then act as 0 to 2.
double MxColorDialog(const Value& nColor = {}, const Ref<XbpWindow>& oDlg = {},
                     const Value& nFullOpen = {}, const Value& nCustom = {},
                     bool* chosen = nullptr);

// ==== The Advanced dialog ===================================================================
//
// The form's secondary dialog for what the form does not show: the curves' colour numbers
// (position 31) with a colour legend and the custom colour, the picture size, offset and axes
// offset (positions 6 to 8), and four drawing and printing flags (32, 33, 24, 34). Its fields
// and check boxes are bound in place to the description, as the form's are; "Close" only
// closes it. fSuperPlotAdvanced above opens it.

// The four areas of the Advanced dialog's drawing area as `PosSize`s on a grid of 140 x 150
// units: the boxes "Colors/Curve" (the left half), "Picture" and "Advanced Graph Attributes"
// (right, top and middle thirds), and the "Close" button (bottom right, 25 pixels high at
// most).
Array fOffElementiAdvanced(const Ref<XbpWindow>& dA);
// Gives every colour-number field of the Advanced dialog (drawing area dA) that holds 16 the
// text colour aColors[16].
void fAzurPlotoSle16(const Array& aColors, const Ref<XbpWindow>& dA);
// Makes fSuperPlotAdvanced callable by name, as the form calls it.
void registerAdvancedDialog();
