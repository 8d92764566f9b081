// Plot renderer: draws one graph from a value table into any presentation space (a window's
// drawing area, a bitmap, a 0.1 mm printer or preview page), in that space's units.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/gui.h"
#include "ulk2win/plot/plot.h"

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

// ==== Plot-area fitting =====================================================================

// Fits the plot rectangle into aPaperSizeN (a PaperRect, changed in place and returned):
// leaves a right margin of half the X offset and a top margin of five quarters of the title
// height, then shortens both extents so that one axis step covers a whole number of device
// units. nPaSiX4N and nPaSiY4N receive the fitted extents, measured from the axes corner
// {nIzhodX, nIzhodY}. aOff00 is the offset from the graph's origin to that corner; aFontSiz
// the title's size ({16, 16} without a titles font).
Array fKorekcijaKvadranta(Array aPaperSizeN, double nIzhodX, double nIzhodY, const Array& aXos,
                          const Array& aYos, GraPoint aOff00, SizeWH aFontSiz, double& nPaSiX4N,
                          double& nPaSiY4N);

// ==== Line clipping =========================================================================

// The RegionCode of a point. The closed rectangle is inside.
int fKamPade(const PlotCorners& aVogali, GraPoint aTocka);
// nY1 <= nY <= nY2, the bounds taken in the order given.
bool fMedTockama(double nY, double nY1, double nY2);
// Whether the point lies in the bounding box of aTocka1 and aTocka2 (closed); false for a
// point that is not there (a crossing that was not found).
bool fMedTockamaObe(std::optional<GraPoint> aTocka, GraPoint aTocka1, GraPoint aTocka2);

// ==== Legend ================================================================================

// The legend box {W, H} for nLenY entries, measured in the current font: the widest label
// (trimmed) plus the label gap and the line sample, or plus the larger gap after a marker
// when there are markers; H is nLenY label heights. aLabels is a list or one non-empty text,
// aMarker a list or one non-zero MarkerCode; aLines is not read.
SizeWH fBoxSizLeg(XbpPresSpace& oPS, const Value& aLabels, const Value& aLines,
                  const Value& aMarker, double nLenY, bool l2Printer);

// Counts a point for every corner whose area (the box plus the 8-unit gap, measured from the
// corner and open toward the outside) holds it. aX0Y0 is the plot's lower-left corner, aSizGra
// its upper-right corner, aSizVog the legend box. Updates aVogal and returns it.
LegendCounts& fKateriVogal(LegendCounts& aVogal, GraPoint aPoint, GraPoint aX0Y0, GraPoint aSizGra,
                           SizeWH aSizVog);
// With nToc 1: aTocka1 lies at or right of and at or above aTocka2; with 2 the other way
// round; false for any other nToc.
bool fTockaVecja(GraPoint aTocka1, GraPoint aTocka2, int nToc);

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

namespace detail {

// The legend corner of the counts: the fewest points, ties to the first of 3, 2, 4, 1.
int fewestPointsCorner(const LegendCounts& counts);

// The tick labels of a numeric axis. A label is the trimmed default text of a number; the
// first is the minimum's text, every next one the text of the previous text's value plus the
// step. The walk ends when the next text reads back greater than the maximum, or when it does
// not advance past the current one (a step of 0, a negative one, or one too small to change
// the text).
class AxisLabelWalk {
  public:
    AxisLabelWalk(double minimum, double maximum, double step);
    const std::string& text() const { return text_; }
    // Makes the next text; false when the axis ends there, text() then being the text that
    // ended it.
    bool next();

  private:
    double maximum_;
    double step_;
    std::string text_;
};

// Every label that a numeric axis shows, in order.
std::vector<std::string> axisLabelTexts(double minimum, double maximum, double step);

}  // namespace detail
