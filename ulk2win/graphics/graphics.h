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
