// Graphics layer: fonts chosen by role and fitted to a size, text measured and drawn, drawing
// attributes and the plot style lists, plane geometry, and pictures of windows.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/gui/gui.h"

// ==== Font roles =============================================================================

// The `CompoundFontName` of a `FontRole` for the running Windows version (judged afresh from
// the operating-system text at every call); a role the table does not name, or none, gives
// "8.Courier New". iReso is a resolution class (default 1), iTerminal 1 (the default) chooses
// the Terminal face for roles 9, 90, 91 and 92, and nDim (default 30) is the size figure of
// the roles chosen by size.
std::string fBuiFont(const Value& nBui = {}, const Value& iReso = {}, const Value& iTerminal = {},
                     const Value& nDim = {});
// A `CompoundFontName` by size figure: larger figures give larger fonts.
std::string fBuiFontDim(double nDim);
// A resource or window number by role: 0 becomes 101 (the program's icon), others stay.
double fBuiLogo(double nBui);
// The character height of a console font: 8 for "8.Terminal" (also Bold), 12 for
// "9.Terminal", 16 for every other name.
int fFontHight(std::string_view cFont);
// The point size of cFont. The font is made on the application window's presentation space;
// its average character width, line height (pixels at 96 dpi) and compound name come back
// through the pointers that are given.
double fFontAttrib(std::string_view cFont, double* nWidth = nullptr, double* nHeight = nullptr,
                   std::string* cFontComp = nullptr);

// ==== Fonts fitted to a size, text measured and drawn ========================================
//
// A `CompoundFontName` splits at its first ".": the number before it is the point size (0 when
// there is none), all text after it the face name, style words included ("10.Arial Bold").
// Sizes go in steps of one point and never above kMaxFitPointSize.

inline constexpr double kMaxFitPointSize = 1000;

// A created font of cFont, at nFontSize points when given, in code page nCoPa when given and
// not 0; not made current. nWid and nHig are accepted and not used.
Ref<XbpFont> fSetFontS(XbpPresSpace& oPS, std::string_view cFont,
                       std::optional<double> nFontSize = std::nullopt, const Value& nWid = {},
                       const Value& nHig = {}, std::optional<double> nCoPa = std::nullopt);
// {width, height} of a text's box in the current font; with cFont, a font made of it becomes
// the current font first and stays so.
SizeWH fGraStrLenPS(XbpPresSpace& oPS, std::string_view cString,
                    std::optional<std::string_view> cFont = std::nullopt);
// {width, height} of a text's box in the window's font, through a lock of its space.
SizeWH fGraStrLen(const Ref<XbpWindow>& dA, std::string_view cString);
// Draws a text (not an empty or blank one) at {nPosX, nPosY}. With nAngle the space's
// transform becomes a rotation by nAngle degrees about that point and stays so: a call with
// angle 0 and an empty text ends it.
void fGraString(XbpPresSpace& oPs, double nPosX, double nPosY, std::string_view cString,
                std::optional<double> nAngle = std::nullopt);
// The lines of aString inside the static oSta, line 1 on top and the last with its baseline 2
// above the bottom, in the font cFont shrunk until the line with the most characters fits the
// width (lines at 0 or 180 degrees) or the height (90 or 270); aligned left ("L"), right ("R")
// or centred, rotated by nAngle, in the text colour nColor when given.
void fGraStringlockPS(const Ref<XbpWindow>& oSta, const Array& aString, std::string_view cFont,
                      std::string_view cLCR = "", double nAngle = 0,
                      std::optional<double> nColor = std::nullopt, bool lBold = false,
                      double nCoPa = 238);
// The font of cFontIn (20 points when it names none), made smaller a point at a time until
// cText is at most nDim wide, or it has reached size 0; it is the current font of oPS.
Ref<XbpFont> fGetSetFont(XbpPresSpace& oPS, double nDim, std::string_view cText,
                         std::string_view cFontIn, std::optional<double> nCoPa = std::nullopt,
                         bool lBold = false, bool lItalic = false);
// The largest size, reached a point at a time from the size of cFont, at which the width
// (lH true) or the height of cText does not exceed nDim; 1 point when even that is too
// large, kMaxFitPointSize when the text never reaches nDim. A size 0 name, and lStop, give
// the first font unfitted. The font is the current font of oPS.
Ref<XbpFont> fGetSetFontFit(XbpPresSpace& oPS, double nDim, std::string_view cText,
                            std::string_view cFont, bool lH = true,
                            std::optional<double> nCoPa = std::nullopt, bool lBold = false,
                            bool lItalic = false, bool lStop = false);
// How many leading characters of cText are at most nWidthP wide in the font cFontIn on the
// window obj (0 when not even one is).
int fFontWidthC(const Ref<XbpWindow>& obj, std::string_view cFontIn, std::string_view cText,
                double nWidthP);
// The number of "M"s in the shortest run of "M" wider than nWidthP in the font cFontIn on the
// window obj; the length of cText when one "M" is already wider.
int fFontWidthCA(const Ref<XbpWindow>& obj, std::string_view cFontIn, std::string_view cText,
                 double nWidthP);
// A created, not current, "Courier New" font 20 pixels high; nBui is accepted and not used.
Ref<XbpFont> fSetFont(XbpPresSpace& oPS, const Value& nBui = {});
// The `CompoundFontName` of the window's current font ("8.Arial").
std::string fGetFontName(const Ref<XbpWindow>& dA);

// ==== Drawing attributes and plot style lists ================================================

// A row of the marker table: the platform's marker constant name padded to 26 characters, and
// the symbol code it stands for. A `MarkerCode` is a row number 1 to 12.
struct MarkerRow {
    std::string_view name;
    int symbol;
};
extern const std::array<MarkerRow, 12> kMarkerTable;

// The 16 curve colours (`ColorNumber`s) cut or cycled to nNo entries, all black when nBlack is
// 2; aColorName, when given, receives the 16 colour names in palette order.
Array fColorsPlot(int nNo = 16, int nBlack = 0, Array* aColorName = nullptr);
// nNo curve colours: curve i takes aColors[VAL(aSelect[i])] (NIL when that names no entry)
// for i up to nLenC; later curves repeat the first nLenC.
Array fColorsPlotSelect(const Array& aColors, const Array& aSelect, int nNo, int nLenC);
// The curve `MarkerCode`s 2, 3, 10, 11, 4, 5, 6, 7, 8, 9 cut or cycled to nNo entries.
Array fMarkersPlot(int nNo);
// The curve line types 0 to 4 cut or cycled to nNo entries.
Array fLinesPlot(int nNo);

// Each setter changes only the attributes it fills in.
// The line attributes of the first four elements of aTypeS that are not NIL.
void fSetAttrLine(XbpPresSpace& oPS, const Array& aTypeS);
// Line type and colour, each when given.
void fxSetAttrLine(XbpPresSpace& oPS, std::optional<double> nAtt = std::nullopt,
                   std::optional<double> nColor = std::nullopt);
// The marker symbol of the `MarkerCode` nSym; a code outside 1 to 12 changes nothing.
void fxSetAttrMarker(XbpPresSpace& oPS, int nSym);
// The marker box aMarkerT[6], when it is not NIL.
void fSetAttrMarker(XbpPresSpace& oPS, const Array& aMarkerT);
// Text colour nCol (red when not given) on the dialog background colour.
void fxSetAttrString(XbpPresSpace& oPS, std::optional<double> nCol = std::nullopt);
// Fill colour, back colour and symbol, each when given; with none, black on white, solid.
void fxSetAttrArea(XbpPresSpace& oPS, std::optional<double> nFGc = std::nullopt,
                   std::optional<double> nBGc = std::nullopt,
                   std::optional<double> nSym = std::nullopt);
// Areas, lines and text in nFGcol (black when not given): areas solid on white, or nSymbol,
// both area colours nAAcolor when given; line type nALtype (solid when not given); text on
// black.
void fGraAttribut(XbpPresSpace& oPs, std::optional<double> nAAcolor = std::nullopt,
                  std::optional<double> nALtype = std::nullopt,
                  std::optional<double> nSymbol = std::nullopt,
                  std::optional<double> nFGcol = std::nullopt);
// Lines from the current position to each point {x, y} of aPoints in turn, or, when
// aSubScript is an array, to the points it numbers in its order. Positions that name no
// point are passed over.
void DrawPolyLine(XbpPresSpace& oPS, const Array& aPoints, const Value& aSubScript = {});

// ==== Plane geometry =========================================================================
//
// Points are arrays {x, y}; a coordinate that is not a number is missing, and a formula that
// needs it gives no result. Numbers compare exactly.

// The y of the line through A1 and A2 at nX; none when the line is vertical.
std::optional<double> fPremica(const Array& A1, const Array& A2, double nX);
// The x of the line through A1 and A2 at nY; none when the line is horizontal.
std::optional<double> fPremicaY(const Array& A1, const Array& A2, double nY);
// The distance of two points.
std::optional<double> fDistance(const Array& aA1, const Array& aA2);
// 1 when aTocka lies left of the directed line aA1 to aA2 or on it, -1 when right of it, 0
// when a coordinate is missing or the two points are one.
int fOrientTocke(const Array& aA1, const Array& aA2, const Array& aTocka);
// Where the line through aA1 and aA2 meets the line through aB1 and aB2; none for parallel
// lines (and for two points that make no line).
std::optional<GraPoint> fPresecisce(const Array& aA1, const Array& aA2, const Array& aB1,
                                    const Array& aB2);
// The foot of the perpendicular from aB1 onto the line through aA1 and aA2; none when the two
// points make no line.
std::optional<GraPoint> fPresekOrto(const Array& aA1, const Array& aA2, const Array& aB1);
// Whether the x of aB1 lies between the x values of aA1 and aA2, ends included.
bool fTockaNaDaljici(const Array& aA1, const Array& aA2, const Array& aB1);
// Copies of the two points of the polyline aPom (x ascending) whose segment serves nX into
// aP1 and aP2; they stay as they were when none does or aPom has fewer than two points.
void fPremicaK(const Array& aPom, double nX, Array& aP1, Array& aP2);
// The polynomial of the coefficients aCoef (constant first) at nX.
double fPolinom(const Array& aCoef, double nX);
