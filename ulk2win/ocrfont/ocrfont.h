// OCR-A glyph font: the digits and the three OCR symbols hook, chair and fork drawn from glyph
// tables, as filled outlines or as rectangle outlines, one glyph per character side by side.
//
// A glyph table (`OcrGlyphTable`) is an array of 13 glyphs under one numbering: 1 to 9 the
// digits "1" to "9", 10 the digit "0", 11 the hook, 12 the chair, 13 the fork. In an outline
// table a glyph is one closed outline, an array of points {x, y} from the lower-left corner of
// its cell, y upward; its area is what the outline encloses under the even-odd rule, so that a
// counter reached along a bridge of the outline stays empty.
//
// A builder fills the caller's table (entries 1 to 13, each a new glyph), returns the same
// array and does nothing else; the cell width and height it is given arrive by value.
//
// Nothing in the program calls these functions directly: expression texts reach them through
// the names that registerOcrFontFunctions gives them.
#pragma once

#include <array>
#include <string_view>

#include "platform/gui/gui.h"

inline constexpr std::size_t kOcrGlyphCount = 13;

enum OcrGlyph { kOcrGlyphZero = 10, kOcrGlyphHook = 11, kOcrGlyphChair = 12, kOcrGlyphFork = 13 };

// The character codes (code page 1250 bytes) of the three symbols.
inline constexpr unsigned char kOcrHookCode = 161;
inline constexpr unsigned char kOcrChairCode = 222;
inline constexpr unsigned char kOcrForkCode = 224;

// The glyph number of a character: "1" to "9" give 1 to 9, the three symbol codes 11 to 13, and
// every other character (a blank, a sign, a letter) the glyph of "0".
int ocrGlyphNumber(char c);

// ==== Outline tables =========================================================================

// The OCR-A outlines in whole units of an 18 x 27 cell, strokes 4 wide, ends bevelled. The
// width and height are ignored: the table is always the same.
Array fOcraOcrP(Array aOcr, double nWia = 0, double nHia = 0);
// An earlier drawing of the same outlines, whose stroke ends mostly come to a point.
Array fOcraOcrP0(Array aOcr, double nWia = 0, double nHia = 0);

// The outlines drawn up in font units with rounded corners and round stroke ends, mapped onto a
// cell 17 wide and 27 high whatever width and height are given.
Array fOcraOcrS(Array aOcr, double nWia = 0, double nHia = 0);
// Places the points strictly between positions n1I and n2I of the point list aOcrP, in place,
// on the quartic arc that leaves the point at n1I flat along the spacing axis and reaches the
// point at n2I: the axis is y for nk 1 or 2 and x for nk 3 or 4, and the points are spaced
// evenly along it. Returns the same list.
Array fxSpline(Array aOcrP, int n1I, int n2I, int nk);
// The y at nX of a curve through the points (aX[1], aY[1]) and (aX[2], aY[2]): the straight
// line; the parabola with its vertex at the first point; the cubic A x^3 + B x + C that is
// flat at the first point; the quartic that is flat at the first point. Equal x values give
// the first y (a quotient by zero is 0).
double fxX1(double nX, std::array<double, 2> aX, std::array<double, 2> aY);
double fxX2(double nX, std::array<double, 2> aX, std::array<double, 2> aY);
double fxX3(double nX, std::array<double, 2> aX, std::array<double, 2> aY);
double fxX4(double nX, std::array<double, 2> aX, std::array<double, 2> aY);

// The outlines on a grid of 40 x 40 over the cell nWia x nHia, each corner moved in or out by a
// stroke width of 4 units that does not scale: the glyphs grow with the cell, their strokes
// keep their width. Fractions are kept.
Array fOcraOcr1(Array aOcr, double nWia, double nHia);

// ==== Renderers ==============================================================================

// Draws cString on oPS as filled outline glyphs of fOcraOcrP, in its units (a glyph is 18 x 27
// whatever the box). The first glyph's cell starts at aOff {x, y}; each further one a cell width
// on, the width x2 - x1 of aBox {{x1, y1}, {x2, y2}} divided by the number of characters. aOff
// is advanced in the caller's array by that width for every character. Each outline is stroked
// in the line attributes in force, then filled in black by the even-odd rule; the fill leaves
// area, line and text in black and the line solid for what follows.
void fOCRFontLine(XbpPresSpace& oPS, Array aOff, const Array& aBox, std::string_view cString);

// Draws cString on oPS as rectangle outlines (GraBox, outline only, in the attributes in force)
// on a 40 x 40 grid over the string's average character cell in the current font, strokes 2
// units wide. aOff[1] ends at the right edge of the last cell, in the caller's array. Every
// rectangle is traced into the file "ppp." of the current directory when oPS's device is a
// printer, "vvv." otherwise, emptied at each call; a trace that cannot be written is left out
// and the string is drawn all the same.
void fOCRFontBox(XbpPresSpace& oPS, Array aOff, std::string_view cString);

// Makes the functions above callable from expression texts under their own names.
void registerOcrFontFunctions();

namespace detail {
// The outline renderer's drawing from any outline table: cells cellWidth apart from aOff on.
void drawOutlineGlyphs(XbpPresSpace& oPS, Array aOff, double cellWidth, const Array& table,
                       std::string_view cString);
}  // namespace detail
