// Plot renderer: draws one graph from a value table into any presentation space (a window's
// drawing area, a bitmap, a 0.1 mm printer or preview page), in that space's units.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/gui.h"
#include "ulk2win/plot/plot_records.h"

// ==== Shared types ==========================================================================

// The plot frame's four corners in this order; the axes painter returns them, and the inside
// test and the clipping take them as the plot rectangle.
enum PlotCorner { kCornerBottomLeft, kCornerBottomRight, kCornerTopRight, kCornerTopLeft };
using PlotCorners = std::array<GraPoint, 4>;

// Where a point lies relative to the plot rectangle: 0 inside or on the boundary, 1 to 8 the
// outside regions counter-clockwise from below-left.
enum RegionCode {
    kRegionInside,
    kRegionBelowLeft,
    kRegionBelow,
    kRegionBelowRight,
    kRegionRight,
    kRegionAboveRight,
    kRegionAbove,
    kRegionAboveLeft,
    kRegionLeft,
};

// The corner of the plot rectangle that takes the legend, and the number of points counted
// near each corner (element LegendCorner - 1).
enum LegendCorner {
    kLegendBottomLeft = 1,
    kLegendBottomRight,
    kLegendTopRight,
    kLegendTopLeft,
};
using LegendCounts = std::array<int, 4>;

// The device positions of the points a graph placed: one list per series pass (per Y column,
// or per (X, Y) pair; error-bound columns have lists of their own), holding in row order the
// position of every row with both its X value and that column's value, also outside the plot
// rectangle. Rows with a gap add nothing.
using DrawnPoints = std::vector<std::vector<GraPoint>>;

// Where the renderer placed one graph, so that a caller can turn device positions back into
// the graph's terms: the plot area's lower-left corner (the crossing of the axes) and the device
// units that the axis ranges span from there, as the points were placed (a histogram of text
// categories spans its categories), and, for every point of DrawnPoints, its table row.
struct AxisSpan {
    double from = 0;  // the axis value at the corner
    double to = 0;    // the axis value at the end of the extent
    int digits = 1;   // the most significant digits that a tick label of the axis shows
};
struct GraphPlacement {
    GraPoint corner;
    SizeWH extent;
    AxisSpan x;
    AxisSpan y;
    // Per series of DrawnPoints, the 1-based table row of each of its points.
    std::vector<std::vector<std::uint32_t>> rows;
};

// One draw request of a caller: one graph from the moment it is built until it is closed
// (its window repaints it again and again), or one print job. A data error that stops the
// drawing is shown once per request; the caller keeps the request for as long as it draws.
struct DrawRequest {
    bool errorShown = false;
};

// ==== Packed value tables ===================================================================
//
// A PlotValueTable of a large data file, held in a few bytes a cell: every row as wide as the
// first (a cell a row lacks is a gap, cells beyond the first row's width are never drawn and
// are not kept), the rows in large blocks that the table owns, each column of a block in 4
// bytes a cell while its cells are decimal numbers of a few digits, in 8 bytes otherwise. The
// renderer draws it as it draws the table of values it stands for.

// The exact powers of ten that a decimal cell's digits are divided by.
inline constexpr std::array<double, 16> kDecimalPowers = {
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// A cell: a number, a decimal number (its digits and decimals, the number the quotient of
// both), a gap, or a text of the table's texts. Gaps, decimals and texts are NaNs of kinds
// that no arithmetic makes; a number that is a NaN is kept as the ordinary NaN.
class PackedCell {
  public:
    PackedCell() = default;  // unset, to be overwritten
    static PackedCell gap() { return PackedCell(kGap); }
    static PackedCell number(double v) {
        if (v != v) v = std::numeric_limits<double>::quiet_NaN();
        return PackedCell(std::bit_cast<std::uint64_t>(v));
    }
    // The most digits a decimal cell holds, of either sign.
    static constexpr std::int32_t kMostDigits = std::numeric_limits<std::int32_t>::max();

    // `digits` / 10^`decimals`, decimals below 16.
    static PackedCell decimal(std::int32_t digits, int decimals) {
        return PackedCell(kDecimal | std::uint64_t(decimals) << 32 | std::uint32_t(digits));
    }
    static PackedCell text(std::uint32_t index) { return PackedCell(kGap + 1 + index); }

    bool isNumber() const { return (bits_ >> 48) != (kGap >> 48); }
    bool isDecimal() const { return (bits_ >> 48) == (kDecimal >> 48); }
    bool isGap() const { return bits_ == kGap; }
    bool isText() const { return !isNumber() && !isGap(); }
    double num() const {
        if (isDecimal()) return double(digits()) / kDecimalPowers[decimals()];
        return std::bit_cast<double>(bits_);
    }
    std::int32_t digits() const { return static_cast<std::int32_t>(bits_ & 0xFFFFFFFFu); }
    int decimals() const { return static_cast<int>(bits_ >> 32 & 0xFF); }
    std::uint32_t textIndex() const { return static_cast<std::uint32_t>(bits_ - kGap - 1); }

  private:
    static constexpr std::uint64_t kGap = 0xFFFA000000000000u;
    static constexpr std::uint64_t kDecimal = 0xFFFB000000000000u;
    explicit PackedCell(std::uint64_t bits) : bits_(bits) {}
    std::uint64_t bits_;
};

class PackedTable {
  public:
    // A column of a block: while `scaled`, its cells are whole numbers of 4 bytes, each the
    // digits of a decimal cell with `decimals` decimals (kGapDigits a gap); otherwise cells.
    struct Column {
        bool scaled = true;
        int decimals = 0;
        std::int64_t largest = 0;  // the largest digits held, without their sign
    };
    static constexpr std::int32_t kGapDigits = std::numeric_limits<std::int32_t>::min();

    // Rows of one block, read in place.
    struct Block {
        std::unique_ptr<std::uint64_t[]> storage;  // a region of `capacity` slots per column
        std::vector<Column> columns;
        std::size_t capacity = 0;
        std::size_t rows = 0;

        std::int32_t* digits(std::size_t c) const {
            return reinterpret_cast<std::int32_t*>(storage.get() + c * capacity);
        }
        PackedCell* cells(std::size_t c) const {
            return reinterpret_cast<PackedCell*>(storage.get() + c * capacity);
        }
        PackedCell cell(std::size_t c, std::size_t row) const;
    };

    explicit PackedTable(std::size_t width);
    PackedTable(const PackedTable&) = delete;
    PackedTable& operator=(const PackedTable&) = delete;
    PackedTable(PackedTable&&) = default;
    PackedTable& operator=(PackedTable&&) = default;

    std::size_t width() const { return width_; }
    std::size_t size() const { return rows_; }  // rows
    // Adds a row of `width` cells at the end.
    void addRow(std::span<const PackedCell> cells);
    // Calls `visit(block, row)` for every row in order, block by block.
    template <class Visit>
    void forEachRow(Visit visit) const {
        for (const Block& block : blocks_) {
            for (std::size_t r = 0; r < block.rows; ++r)
                visit(block, r);
        }
    }

    // Keeps a text for a text cell, and gives its index.
    std::uint32_t addText(std::string_view text);
    const std::string& text(std::uint32_t index) const { return texts_[index]; }

    // The table as the values it stands for: numbers, NIL for gaps, and texts.
    Array values() const;

  private:
    void put(Block& block, std::size_t c, PackedCell cell);
    bool putScaled(Block& block, std::size_t c, PackedCell cell);
    void widen(Block& block, std::size_t c);

    std::size_t width_;
    std::size_t rowsPerBlock_;
    std::size_t rows_ = 0;
    std::vector<Block> blocks_;
    std::vector<std::string> texts_;
};

// The table a graph is drawn from: a PlotValueTable of values, or one packed.
class GraphTable {
  public:
    GraphTable() = default;
    GraphTable(const Value& values) : values_(values) {}
    GraphTable(const Array& values) : values_(values) {}
    GraphTable(std::shared_ptr<const PackedTable> packed) : packed_(std::move(packed)) {}

    const PackedTable* packed() const { return packed_.get(); }
    // The table as values: the values' own, or the packed table's values.
    Value values() const { return packed_ ? Value(packed_->values()) : values_; }

  private:
    Value values_;
    std::shared_ptr<const PackedTable> packed_;
};

// ==== The renderer ==========================================================================

// Draws one graph into oPS and returns the positions of its points; {} after a data error.
//   aPaperSize  PaperRect, the drawable area (a copy is fitted)
//   aOrigin     lower-left origin of the graph; aOff00 from there to the axes corner
//   aPoints1    PlotValueTable, of values or packed
//   aXos, aYos  AxisDescription of X and Y
//   aColors, aLabels, aMarker, aLines
//               SeriesStyle lists by series number; a non-zero colour or MarkerCode, or a
//               non-empty label, alone counts as a list of one; a short list carries its last
//               entry over to the later series
//   lLine       join consecutive points (NIL: true); cTitle the graph title
//   aFont2      FontPair {tick-label font, titles font}; NIL: the main window's font for the
//               tick labels and a 16-unit title height
//   lMreza      grid; nOffLabel legend entries shifted by that many label heights
//   lSpline     a spline over each series, cut at the frame; l2Printer printer sizes
//   aLogXY      {lLogX, lLogY}: minor ticks of logarithmic axes
//   lHisto      histogram; lNapaka uncertainty triples; lThick lines 2 wide on the screen;
//   lLineT      line type 0 for every series; lXYpara columns in (X, Y) pairs
//   request     the caller's draw request; without one every call is a request of its own
//   placement   receives where the graph was placed; an empty placement after a data error
//   keepPoints  false: the points are placed and drawn, but neither returned nor their rows
//               given to the placement, for a caller that has no use for them (a graph of
//               millions of rows would hold tens of megabytes of them)
// The flags take NIL as false unless said otherwise.
DrawnPoints fDrawPoints(XbpPresSpace& oPS, const Array& aPaperSize, GraPoint aOrigin,
                        GraPoint aOff00, const GraphTable& aPoints1, const Array& aXos,
                        const Array& aYos, const Value& aColors = {}, const Value& aLabels = {},
                        const Value& aMarker = {}, const Value& lLine = {},
                        std::string_view cTitle = "", const Value& aFont2 = {},
                        const Value& lMreza = {}, const Value& nOffLabel = {},
                        const Value& aLines = {}, const Value& lSpline = {},
                        const Value& l2Printer = {}, const Value& aLogXY = {},
                        const Value& lHisto = {}, const Value& lNapaka = {},
                        const Value& lThick = {}, const Value& lLineT = {},
                        const Value& lXYpara = {}, DrawRequest* request = nullptr,
                        GraphPlacement* placement = nullptr, bool keepPoints = true);

// ==== Plot-area fitting =====================================================================

// Fits the plot rectangle into aPaperSizeN (a PaperRect, changed in place and returned):
// leaves a right margin of half the X offset and a top margin of five quarters of the title
// height, then shortens both extents so that one axis step covers a whole number of device
// units; where steps come closer than kLeastTickGap, the steps between two ticks do (see
// tickEvery), so that the plot keeps its size. An axis of more steps than a double counts keeps
// its whole extent. nPaSiX4N and nPaSiY4N receive the fitted extents, measured from the axes corner
// {nIzhodX, nIzhodY}. aOff00 is the offset from the graph's origin to that corner; aFontSiz
// the title's size ({16, 16} without a titles font).
Array fKorekcijaKvadranta(Array aPaperSizeN, double nIzhodX, double nIzhodY, const Array& aXos,
                          const Array& aYos, GraPoint aOff00, SizeWH aFontSiz, double& nPaSiX4N,
                          double& nPaSiY4N);

// ==== Axes and title ========================================================================

// Where the renderer puts the axes: their crossing, the plot's top-right corner, and the
// drawable area's left and right edges, between which the titles stay.
struct AxesPlace {
    GraPoint corner;
    GraPoint topRight;
    double left = 0;
    double right = 0;
};

// The left end of a text `width` wide centred on `centre`, moved inside the edges where it
// would cross one and fits between them (else at the left edge).
double centredWithin(double centre, double width, double left, double right);

// Draws the plot frame, the ticks and labels of both axes (minor ticks on logarithmic ones),
// the grid and the axis titles, and returns the frame's corners. aPaperSize is the fitted
// PaperRect: the plot's right edge is at [5] - [3], its top at [6] - [4]. The numbers font
// is aFont2[1] when aFont2 is given, else cFont fitted to half the height of aOff00 (or, without
// it, the X title to half of nOriginY); the titles font aFont2[2] when there is one. aXoznake
// holds the X category texts (none: numeric X labels). The Y labels end left of the axis, or
// with lYright start right of it, and the X labels stand below it, their ink kept
// detail::labelClearance from the frame. aColor is {frame and grid, ticks, labels and titles}.
// aPlace, when given, puts the axes' crossing in place of the origin plus aOff00 (the renderer
// moves it in where the labels need more room than aOff00 leaves; the fonts still follow aOff00)
// and keeps the X title between the drawable area's edges, cut at its end with "..." where it is
// wider. Tick labels that would come nearer each other than a quarter of their height are
// thinned to every 2nd, 5th, 10th ... (crowded X labels take two rows only where those keep
// that gap between them); the first X label and the lowest Y label, which meet at the plot's
// lower-left corner, keep the gap that labels of one axis keep: the X labels go a little lower
// where that leaves them above the origin, else the lowest Y label a little up where that keeps
// it clear of the next one, else the lowest Y label is left out. The Y title keeps clear of the
// widest Y label drawn. aPlace's top-right corner stands for the plot's, in place of the one
// aPaperSize gives.
PlotCorners fDrawAxis(XbpPresSpace& oPS, const Array& aPaperSize, double nOriginX, double nOriginY,
                      const Array& aXos, const Array& aYos, bool lYright = false,
                      std::string_view cFont = "10.Tahoma",
                      std::optional<GraPoint> aOff00 = std::nullopt, const Value& aFont2 = {},
                      const std::vector<std::string>& aXoznake = {}, bool lMreza = false,
                      std::array<bool, 2> aLogXY = {}, bool lHisto = false,
                      std::array<int, 2> aColor = {kColorPaleGray, kColorBlack},
                      const std::optional<AxesPlace>& aPlace = std::nullopt);

// Writes cTitle centred above the plot, its baseline a quarter of its height above the top
// edge, in aFont2[2] when there is one (made active also without a title), else in the font
// in force; between the edges aAcross {left, right} when they are given, clear of them by the
// edge's gap, and cut at its end with "..." where it is wider than that. Returns the text's
// point; none when cTitle is NIL.
std::optional<GraPoint> fDrawTitle(XbpPresSpace& oPS, const Value& cTitle, const Value& aFont2,
                                   double nIzhodX, double nIzhodY, double nPaSiX4, double nPaSiY4,
                                   std::optional<std::array<double, 2>> aAcross = std::nullopt);

// ==== Scales ================================================================================

// Ticks stand at least this many device units apart, a major tick's length: where the steps of
// an axis come closer, only every 2nd, 5th, 10th, 20th ... step has a tick.
inline constexpr double kLeastTickGap = 8;

// The number of steps from minimum to maximum, also where their difference lies beyond a
// double's range (-1E308 to 1E308 by 5E307 is 4 steps).
double stepsBetween(double minimum, double maximum, double step);
// The device units that `amount` of an axis's values spans where the axis from minimum to
// maximum spans `extent` device units, also where their difference lies beyond a double's range.
double deviceDistance(double amount, double extent, double minimum, double maximum);
// The device positions of an axis's values where the axis from minimum to maximum is drawn
// over `extent` device units from `start`: the minimum stands on first() and the maximum on
// last(), which are start and start + extent but for a rounding, and a value between them
// between the two, so that a point on an edge of the plot is on it whatever the units, the
// scale and the place of the plot, where the plot's edges are first() and last(); also where
// the values' differences lie beyond a double's range.
class AxisPositions {
  public:
    AxisPositions(double start, double extent, double minimum, double maximum);

    // Inline: the renderer places every point of a table of millions with it: the distance from
    // the start that the value's product with the scale gives, less the minimum's. The ends are
    // where this puts the minimum and the maximum, however it rounds.
    double at(double value) const { return start_ + value * scale_ - minimumDistance_; }
    double first() const { return at(minimum_); }
    double last() const { return at(maximum_); }
    // The same scale with every position `distance` further on.
    AxisPositions movedBy(double distance) const;

  private:
    double start_;
    double scale_;
    double minimum_;
    double maximum_;
    double minimumDistance_;  // the minimum times the scale
};
// The axis values that `distance` device units span, the inverse of deviceDistance; beyond a
// double's range only where the values themselves are.
double valueDistance(double distance, double extent, double minimum, double maximum);
// The steps from one tick to the next on an axis of `steps` steps over `extent` device units:
// 1, or the fewest of 2, 5, 10, 20, 50 ... that keep the ticks kLeastTickGap apart, or that
// reach past the axis's end from its first tick. 1 for a number of steps that is not positive
// and finite.
double tickEvery(double steps, double extent);

// The ticks of a numeric axis over `extent` device units: the minimum and every further step
// up to the maximum (one on it included), thinned to every `every`-th step as tickEvery says, or
// the minimum alone when the step does not advance toward the maximum. Each label shows its
// tick's value times `factor` with the fewest decimals that keep it within a hundredth of a
// tick's step of that value (float noise and digits a tick does not need left out), and never
// with more than 6 significant digits; where one of them would be longer than ten characters,
// or a fraction with more than three zeros after the point ("0.00045" has three), all but "0"
// take the exponent form ("1E18", "4.5E-7").
struct AxisTicks {
    std::vector<double> values;
    std::vector<std::string> texts;
    std::string ending;  // the label of the next tick, past the maximum, without the factor
    double every = 1;    // steps from one tick to the next
};
AxisTicks axisTicks(double minimum, double maximum, double step, double extent, double factor = 1);

// A round scale over data from lo to hi: a step of 1, 2, 2.5 or 5 times a power of ten that
// gives 4 to 10 intervals, and the multiples of it at or below lo and at or above hi, whose
// texts read back at or below lo and at or above hi: only the rounding of the quotient of a
// value and the step counts a value as on a multiple, so no value is left outside. The
// exponents of a logarithmic axis take a step of whole decades instead (1, 2 or 5 times a power
// of ten), which may give fewer intervals, so that its minor ticks stand for real values. One
// value alone is widened by a tenth of itself on either side, 0 by 1. The texts are those of
// the numbers, with the step's decimals. The scale's width may lie beyond what a double holds
// (-1E308 to 1E308). None when lo or hi is no finite number, or when no round end beyond them
// is one (data up to the largest double).
struct RoundScale {
    std::string from;
    std::string to;
    std::string step;
};
std::optional<RoundScale> roundScale(double lo, double hi, bool logarithmic);

// The longest scale text that an entry field of the description form shows whole.
inline constexpr std::size_t kScaleTextWidth = 20;

// A number rounded to `decimals` decimals (a negative count rounds to tens, hundreds, ...), in
// the short form that tick labels take: the default number text without blanks and trailing
// zeros; where that text is longer than ten characters or a fraction with more than three
// zeros after the point, the exponent form with 15 significant digits, or up to 17 where it
// takes them to read back as the same number ("-2E17", "4.5E-7", "-2.5E-300"), unless that is
// the longer of the two ("1234567890100"). Infinities and NaN give the default number text's
// asterisks.
std::string scaleText(double value, int decimals);

// A number with `digits` significant digits, as the labels of an axis write it: the exponent form
// where the plain one is longer than ten characters or a fraction with more than three zeros
// after the point.
std::string significantText(double value, int digits);
// The significant digits that a number text shows: "0.25" two, "1500" and "1.5E18" two, "0" one.
int significantDigits(std::string_view text);

// The number of a scale text as a user or scaleText writes it: VAL's reading, and an exponent
// after E or e (with its sign) when one follows the digits at once, read to the nearest double.
double scaleValue(std::string_view text);

// ==== Line clipping =========================================================================

// The RegionCode of a point. The closed rectangle is inside.
int fKamPade(const PlotCorners& aVogali, GraPoint aTocka);
// nY1 <= nY <= nY2, the bounds taken in the order given.
bool fMedTockama(double nY, double nY1, double nY2);
// Whether the point lies in the bounding box of aTocka1 and aTocka2 (closed); false for a
// point that is not there (a crossing that was not found).
bool fMedTockamaObe(std::optional<GraPoint> aTocka, GraPoint aTocka1, GraPoint aTocka2);
// The end aTocka1 of the segment to aTocka2, clipped to the rectangle: itself when inside,
// else the segment's crossing with an edge next to its region; none when there is no such
// crossing. The renderer draws a segment only when both of its ends give a point.
std::optional<GraPoint> fZnotrajRobov(const PlotCorners& aVogali, GraPoint aTocka1,
                                      GraPoint aTocka2);

// ==== Legend ================================================================================

// The legend box {W, H} for nLenY entries, measured in the current font: the widest label
// (trimmed) plus the label gap and the line sample, or plus the larger gap after a marker
// when there are markers; H is nLenY label heights. aLabels is a list or one non-empty text,
// aMarker a list or one non-zero MarkerCode; aLines is not read.
SizeWH fBoxSizLeg(XbpPresSpace& oPS, const Value& aLabels, const Value& aLines,
                  const Value& aMarker, double nLenY, bool l2Printer);

// How a legend's entries stand wherever it goes, measured in the current font and marker box:
// their box (fBoxSizLeg), the distance from one row to the next, the gap before a label by which
// a row in a right-hand corner starts further left (the larger gap after a marker where an entry
// has one), how far their ink reaches left of where their rows start (the half of a marker that
// no line sample stands before) and below the first row's baseline (its label's descent or the
// lower half of its marker), and how far the rows are moved toward the plot's middle.
struct LegendInk {
    SizeWH box;
    double pitch = 0;
    double gap = 0;
    double left = 0;
    double below = 0;
    double shift = 0;
};
// The entries' style lists as fLegenda takes them; `raise` the text height that raises the
// samples and markers above their baselines, nOffLabel the rows' shift in rows.
LegendInk legendInk(XbpPresSpace& oPS, SizeWH aBoxSizLeg, const Array& aLabels,
                    const Array& aMarkers, const Array& aLines, double raise,
                    std::optional<double> nOffLabel = std::nullopt);
// The rectangle that the legend covers in `corner` of the plot from aX0Y0 (lower left) to
// aSizGra (upper right): its entries' ink with the samples, the markers and the gaps before the
// labels, 8 units in from the frame, and on the left and at the bottom, where the ticks stand
// inside the plot, from their ends. Both left-hand corners give the same right edge, both lower
// ones the same top, and so on: the legend's size is the same in every corner.
GraRect legendCover(const LegendInk& ink, int corner, GraPoint aX0Y0, GraPoint aSizGra);

// Where the points and the lines of a graph count for the legend's corners: each corner's area
// is the rectangle the legend would cover there, grown by `reach` (how far a point's ink reaches
// from its place: half a marker, an error bar's stem; more than half a line's width), and open
// toward the plot's outside, so that a point beyond the frame counts too.
class LegendAreas {
  public:
    LegendAreas(const LegendInk& ink, GraPoint aX0Y0, GraPoint aSizGra, double reach);

    static constexpr unsigned kLeftSide = 1;
    static constexpr unsigned kRightSide = 2;
    static constexpr unsigned kLowerSide = 4;
    static constexpr unsigned kUpperSide = 8;
    static constexpr unsigned kAcross = kLeftSide | kRightSide;
    static constexpr unsigned kUpward = kLowerSide | kUpperSide;
    // The sides of a point that lies in a corner's area, indexed by LegendCorner - 1.
    static constexpr std::array<unsigned, 4> kCorners{
        kLeftSide | kLowerSide, kRightSide | kLowerSide, kRightSide | kUpperSide,
        kLeftSide | kUpperSide};

    // The edges of the areas within which a point lies, as kLeftSide ... bits.
    unsigned sides(GraPoint p) const {
        return unsigned(p.x <= left_) | unsigned(p.x >= right_) << 1 |
               unsigned(p.y <= bottom_) << 2 | unsigned(p.y >= top_) << 3;
    }
    // Adds 1 for every corner whose area the segment from `a` to `b` (of those sides) crosses with
    // neither end in it; where an end lies in an area, the segment counts there as that point.
    // Only the ends of a segment that lie on different sides of both edges of an area can cross
    // it.
    void countCrossing(LegendCounts& counts, GraPoint a, unsigned aSides, GraPoint b,
                       unsigned bSides) const {
        const unsigned differ = aSides ^ bSides;
        if ((differ & kAcross) && (differ & kUpward)) countCrossings(counts, a, aSides, b, bSides);
    }

  private:
    void countCrossings(LegendCounts& counts, GraPoint a, unsigned aSides, GraPoint b,
                        unsigned bSides) const;

    double left_ = 0;
    double right_ = 0;
    double bottom_ = 0;
    double top_ = 0;
};

// The counts of the legend's corners, taken point by point while a graph is drawn: a point is
// kept by the sides of the areas' edges it lies within, so that it costs one addition however
// many corners it counts for, and the corners' counts are summed once at the end.
struct LegendTally {
    std::array<int, 16> bySides{};
    LegendCounts crossings{};  // the segments across an area with neither end in it
    GraPoint last;             // the point counted last, and its sides
    unsigned lastSides = 0;

    LegendCounts counts() const;
};

// Counts a point for every corner whose area holds it and, where `joined` says that a line runs
// to it from the point counted before, that line for every corner whose area it crosses. The
// short segments of a smooth curve, whose ends lie within the same edges, are passed at once.
// Updates aVogal and returns it.
inline LegendTally& fKateriVogal(LegendTally& aVogal, GraPoint aPoint, const LegendAreas& aAreas,
                                 bool joined = false) {
    const unsigned sides = aAreas.sides(aPoint);
    ++aVogal.bySides[sides];
    if (joined)
        aAreas.countCrossing(aVogal.crossings, aVogal.last, aVogal.lastSides, aPoint, sides);
    aVogal.last = aPoint;
    aVogal.lastSides = sides;
    return aVogal;
}

// With nToc 1: aTocka1 lies at or right of and at or above aTocka2; with 2 the other way
// round; false for any other nToc.
bool fTockaVecja(GraPoint aTocka1, GraPoint aTocka2, int nToc);
// Draws the legend entries 1 to nLen in the corner with the fewest counted points (ties to
// the first of top-right, bottom-right, top-left, bottom-left): per entry its colour, a line
// sample when aLines holds its line type, its marker and its label, entry 1 lowest. Short
// label and marker lists carry their last entry over; an entry with an empty label keeps its
// row empty. The entries stand in the rectangle that legendCover gives for the corner. aX0Y0 and
// aSizGra are the plot's lower-left and upper-right corners, aFontS a text size whose height raises
// the samples and markers (none: measured from the labels). The sample width is 2 on the printer,
// else nLineWidth, else nLineT3, else 0; lLineT draws every sample in line type 0.
void fLegenda(XbpPresSpace& oPS, GraPoint aX0Y0, GraPoint aSizGra, SizeWH aBoxSizLeg,
              const LegendCounts& aVogal, const Value& aLabels, const Value& aColors,
              const Value& aMarkers, const Value& aLines, std::optional<SizeWH> aFontS,
              bool l2printer, double nLen, std::optional<double> nLineT3 = std::nullopt,
              std::optional<double> nLineWidth = std::nullopt, bool lLineT = false,
              std::optional<double> nOffLabel = std::nullopt);

// ==== Error-bar glyphs and splines ==========================================================

// The glyph of a point of an error-bound column iPl: a cap 6 x nFak wide centred on the point
// and a stem 6 x nFak long, downward for a column divisible by 3, upward for the next one.
void fGraZnakNapaka(XbpPresSpace& oPS, GraPoint aPos, double nFak, int iPl);
// Cuts a spline's point list in place, from its end, to the largest length that the curve
// call takes: 3k + 1 points, or 3k with lPenPos (the curve starting at the pen).
std::vector<GraPoint>& fResizaSpline(bool lPenPos, std::vector<GraPoint>& aSpline);
// Whether a curve may be drawn through the list: at least 3 points, of the length above.
bool fCanDrawSpline(bool lPenPos, const std::vector<GraPoint>& aPoints);

// ==== Value-table dump ======================================================================

// Writes a value to the open file nLog at its current position: an array as its elements by
// these rules followed by CR LF, NIL as " ,", a text or number as its value text and ",",
// anything else as nothing. A handle that cannot be written receives nothing.
void fZapisiLogC(int nLog, const Value& aAra);

// ==== Capture ===============================================================================

// Saves what the drawing area of oDlg shows into the picture file cNameJpg, taken from the own
// content of oParent (the window oDlg's position refers to: its parent, the desktop for a
// top-level dialog), never from the screen, after 2 seconds in which the windows repaint. The
// format follows the upper-cased name: JPEG for "JPG", GIF for "GIF", PNG for "PNG", else the
// default bitmap format; NIL takes the first free numbered name "zap001.bmp" and on. The old
// file is replaced only once the new one is written. False, told in red in the status line,
// when no picture was written.
bool fSaveScr2BmpSuper(const Ref<XbpWindow>& oParent, const Ref<XbpDialog>& oDlg,
                       const Value& cNameJpg);

namespace detail {

// The least size of the legend's font, in points: the size of the tick labels that a fresh
// start's description gives, still read on the screen and on paper.
inline constexpr double kLeastLegendPoints = 6;

// The legend entries as they fit inside a plot of `plot` size, with the gap the legend keeps
// to its edges: the style lists and the number of entries (nLen of fLegenda), the labels cut
// with "..." where they are wider than the plot. Where the entries do not fit, the current
// font is replaced by the largest smaller one of its face, down to kLeastLegendPoints and from
// no more than kMaxFitPointSize, with which they do (found in a dozen fonts, whatever the size);
// where they do not fit at the least size either, the last entries are left out and
// an entry "..." (black, with no sample, its label in line with the others) ends the legend. The
// font the entries fit in is left current.
struct LegendEntries {
    Array labels;
    Array colors;
    Array markers;
    Value lines;
    double count = 0;
};
LegendEntries fitLegend(XbpPresSpace& ps, const LegendEntries& entries, bool printer, SizeWH plot);

// The legend corner of the counts: the fewest points, ties to the first of 3, 2, 4, 1.
int fewestPointsCorner(const LegendCounts& counts);
// A number of a SeriesStyle marker list as the marker setter takes it: codes outside the
// marker table, however large, select nothing.
int markerCode(const Value& marker);

// The room kept between any text of a graph and the drawable area's edge: 3 pixels on the
// screen, 0.8 mm on a page.
double edgeGap(const XbpPresSpace& ps);

// The major ticks' length, from the plot's left and bottom edges into it, on every device.
inline constexpr double kMajorTick = 8;

// The width and stem length of an error bar's glyph on the screen; a printer's are 4 times that.
inline constexpr double kErrorBarGlyph = 6;

// The box of the markers at a graph's points: 5 pixels on the screen, 2 mm on a printer page.
inline constexpr double kScreenMarkerBox = 5;
inline constexpr double kPrinterMarkerBox = 20;
// The room kept between the tick labels and the plot's frame: half the marker box of the
// space's units, so that a point on the frame covers no label, and the edge's gap beyond it.
double labelClearance(const XbpPresSpace& ps);

// The X labels of one call as their layout reads them: the first one's width and height (the
// crowding test of the axes takes these), the widest label and the height of all their ink.
struct XLabelSizes {
    double firstWidth = 0;
    double height = 0;
    double widest = 0;
    double inkHeight = 0;
    double inkBottom = 0;  // from the baseline, at most 0
};
// How the X labels stand at ticks `tickStep` apart: all in one row; every second one a row
// lower when the first is wider than five sixths of a step, as long as the two rows keep a
// quarter of a label's height between neighbours, across or up; or else only every `every`-th
// label (2, 5, 10, 20 ...) in one row.
struct XLabelRows {
    int every = 1;
    bool twoRows = false;
};
XLabelRows xLabelRows(const XLabelSizes& sizes, double tickStep);
// The fewest of 1, 2, 5, 10, 20, 50 ... tick steps that span `needed` device units.
int labelEvery(double needed, double tickStep);
// The first of 1, 2, 5, 10, 20, 50 ... for which `enough` holds; it must hold for some.
template <class Enough>
double firstRoundCount(Enough enough) {
    for (double power = 1;; power *= 10) {
        for (const double k : {1.0, 2.0, 5.0}) {
            if (enough(power * k)) return power * k;
        }
    }
}

// What the tick labels and titles of both axes take around the plot, measured in the fonts
// that the axes painter draws them in (from its arguments of the same names), with the gap to
// the drawable area's edge: the room left of the plot and below it, from the graph's origin,
// and right of it, to the drawable area's edge; the ticks of each axis thinned as over a plot
// of `plot` size (see axisTicks).
class AxesRoom {
  public:
    AxesRoom(XbpPresSpace& ps, const Array& aXos, const Array& aYos, std::string_view cFont,
             GraPoint aOff00, const Value& aFont2, const std::vector<std::string>& aXoznake,
             bool lHisto, double nOriginY, SizeWH plot);
    double left() const { return left_; }
    double right() const { return right_; }
    // Below the plot, for a plot of that width: narrow X steps crowd the X labels into two rows,
    // and the X labels go lower where the first one would come near the lowest Y label.
    double bottom(double plotWidth) const;

  private:
    Array xAxis_;
    bool histogramCategories_ = false;
    double gap_ = 0;
    double clearance_ = 0;
    double left_ = 0;
    double right_ = 0;
    XLabelSizes xLabels_;
    double below_ = 0;       // under the X labels' first row: the title or the labels' descent
    double originDrop_ = 0;  // how far the X labels go down to keep clear of the lowest Y label
};

// The device distance between the X ticks over a plot of that width, thinned as tickEvery
// says; histogram categories take two rows a step.
double xTickStep(const Array& aXos, bool histogramCategories, double plotWidth);

}  // namespace detail
