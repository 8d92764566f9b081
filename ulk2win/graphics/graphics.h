// Graphics layer: fonts chosen by role and fitted to a size, text measured and drawn, drawing
// attributes and the plot style lists, plane geometry, and pictures of windows.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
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

// The first of `steps` sizes, a point apart in the order a fit tries them, at which `reached`
// holds, given that it holds at every size after the first that it holds at (a text measures
// wider the larger its font): found by halving, so that a fit makes a dozen fonts, not one a
// point; `steps` where it holds at none.
std::size_t firstStepReached(std::size_t steps, const std::function<bool(std::size_t)>& reached);

// A created font of cFont, at nFontSize points when given, in code page nCoPa when given and
// not 0; not made current. nWid and nHig are accepted and not used.
Ref<XbpFont> fSetFontS(XbpPresSpace& oPS, std::string_view cFont,
                       std::optional<double> nFontSize = std::nullopt, const Value& nWid = {},
                       const Value& nHig = {}, std::optional<double> nCoPa = std::nullopt);
// {width, height} of a text's box in the current font; with cFont, a font made of it becomes
// the current font first and stays so.
SizeWH fGraStrLenPS(XbpPresSpace& oPS, std::string_view cString,
                    std::optional<std::string_view> cFont = std::nullopt);
// The text when its box in the current font is at most `width` wide, else its longest
// beginning that is with "..." after it ("" where not even "..." is).
std::string fitTextWidth(XbpPresSpace& oPS, std::string_view cString, double width);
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

namespace detail {
// The same line formulas for points a caller already holds, so that a drawing loop makes no
// arrays: the y at x and the x at y of the line through a and b (none when it is vertical,
// horizontal), and the distance of two points.
std::optional<double> lineYAt(GraPoint a, GraPoint b, double x);
std::optional<double> lineXAt(GraPoint a, GraPoint b, double y);
double distance(GraPoint a, GraPoint b);
}  // namespace detail

// ==== Pictures of windows, picture files and the clipboard ===================================

// No format of the platform's picture writers.
inline constexpr int kPictureFormatNone = -1;
// The format of a picture file by its name: the one its extension names (.bmp, .jpg, .jpeg, .gif,
// .png, in any case), kPictureFormatNone for any other extension; for a name without one, JPEG
// when the upper-cased name holds "JPG" anywhere, else GIF for "GIF", else PNG for "PNG" when
// nBits is 1, else the default bitmap format.
int fPictureFormat(std::string_view cName, const Value& nBits = {});
// Why no picture may be written under the name: its extension names a format the program does
// not write (the sentence names the extensions it writes); nothing when it may.
std::optional<std::string> pictureFormatRefusal(std::string_view cName, const Value& nBits = {});
// The box that tells a picture not written and why (a sentence that names the file).
void pictureNotWritten(std::string_view why);

// The area aPos, aSize (pixels from the lower-left corner) of the space's image, magnified
// nPM times, as a new bitmap; nTransC marks its transparent colour. nBits is accepted and not
// used. Null when the space has no image or the area is empty.
Ref<XbpBitmap> GraSaveScreen(XbpPresSpace& oSourcePS, PosXY aPos, SizeWH aSize, double nPM = 1,
                             const Value& nBits = {}, std::optional<double> nTransC = std::nullopt);
// The picture of the area aPosBmp, aSizBmp ({x, y} and {width, height}, pixels from the
// lower-left corner) of the window oPareI (none: the main window's drawing area), taken from
// the window's own content, never from the screen; unless both are arrays, the area {-6, -22},
// {W, H - 2} by the main window's size W, H. Written to cNamBmp (NIL: the first free of
// zap001.bmp, zap002.bmp...) in the format fPictureFormat names; an old file is replaced only
// once the new one is written. nTransC marks a transparent colour; the first four arguments (an
// event handler's) are accepted and not used. False when no picture was written, after a box
// that names the file and why: a format that is not written, a folder that is not there...
bool fSaveScr2Bmp(const Value& nEvent = {}, const Value& mp1 = {}, const Value& mp2 = {},
                  const Value& oXbp = {}, const Value& aPosBmp = {}, const Value& aSizBmp = {},
                  const Value& cNamBmp = {}, const Ref<XbpWindow>& oPareI = {},
                  const Value& nBits = {}, std::optional<double> nTransC = std::nullopt);
// The picture of the area aPos, aSize (pixels from the lower-left corner) of the window's own
// content as it stands now, nTransC marking a transparent colour; null when the window is gone
// or the area is empty.
Ref<XbpBitmap> windowPicture(const Ref<XbpWindow>& oWindow, PosXY aPos, SizeWH aSize,
                             const Value& nBits = {}, std::optional<double> nTransC = std::nullopt);
// Writes the picture into the file cNamBmp, named and formatted as fSaveScr2Bmp does it; why
// nothing was written, for the caller to tell, when there is no picture or it was not written.
std::optional<std::string> writePictureFile(const Ref<XbpBitmap>& picture, const Value& cNamBmp,
                                            const Value& nBits = {});
// Draws the bitmap at aPos.
bool GraRestScreen(XbpPresSpace& oTargetPS, PosXY aPos, const XbpBitmap& oBitmap);
// Puts the picture of the file on the clipboard; false when there is no such picture.
bool fBmp2Clipboard(std::string_view cFileName);
// The whole of the space's image saved in a picture file; false, told in a box as
// fSaveScr2Bmp tells it, when it was not written.
bool fSave2FileMorle(XbpPresSpace& oPS, std::string_view cFilename, int nFormat,
                     int nCompression = 0);
bool fSaveBmp2FileQV(XbpPresSpace& oPS, std::string_view cFilename, int nFormat,
                     int nCompression = 0);
// A JPEG copy of a picture file scaled to aSize ({width, height}; NIL: its own size) under
// the file's name with "_tn.jpg" in place of its extension; gives that name, at once when
// the thumbnail exists already, and "" when it could not be made.
std::string ThumbNail_2(std::string_view cFileName, const Value& aSize = {}, int nCompr = 0);
// Writes every "*.JPG" file of the current directory again as JPEG of quality 80 under its
// name followed by ".NEW", showing each in the dialog's drawing area; false when one could
// not be read or written.
bool fCONV80(const Ref<XbpDialog>& oDlg);
// Gives true; for a dialog placed inside the main window, its position goes to nXof, nYof.
bool fOknoOffsset(double& nXof, double& nYof, const Ref<XbpWindow>& oXbp);

// ==== Drawing primitives and colour mapping ==================================================
//
// Points are arrays {x, y} in the units of the presentation space; a point that is not two
// numbers is not drawn. The functions that take a window lock its presentation space around
// their drawing; attributes they set stay set.

// Lines through the points of aPoint in turn, after fGraAttribut with the line type nALtype
// and the colour nFGcol.
void fxGraLine(const Ref<XbpWindow>& dA, const Array& aPoint,
               std::optional<double> nALtype = std::nullopt,
               std::optional<double> nFGcol = std::nullopt);
// The outline of the box with the opposite corners aPoint[1] and aPoint[2], in black of line
// type nALtype.
void fxGraBox(const Ref<XbpWindow>& dA, const Array& aPoint,
              std::optional<double> nALtype = std::nullopt);
// A line from aPos to aSiz, in the line colour nColor when given.
void fGralineLockPS(const Ref<XbpWindow>& oSta, const Array& aPos, const Array& aSiz,
                    std::optional<double> nColor = std::nullopt);
// nNum evenly spaced lines across the box with the opposite corners aFrom and aTo, the first
// one step from aFrom's edge and the last on aTo's: horizontal for nType 1, vertical for 2.
XbpPresSpace& fxGraLineFrTo(XbpPresSpace& oPS, const Array& aFrom, const Array& aTo, int nType,
                            double nNum);
// The outline of a band of half-width nDeb around the segment aFrom to aTo, its sides offset
// across the direction of nKot degrees (from +y towards +x), hatched every nPix units across the
// band (nTyp 1) or along it (nTyp 2). Where a side of the band gives no point for a hatch line,
// that line is left out.
void fGraLineBox(XbpPresSpace& oPS, const Array& aFrom, const Array& aTo, double nKot, double nDeb,
                 int nTyp = 0, double nPix = 0);
// Every number of aPom rounded to nR decimals, in place; the same array.
Array fRound(Array aPom, int nR = 0);
// A plus sign with arms of 2 in the current line attributes.
void fDrawCross(XbpPresSpace& oPS, double nPosX, double nPosY);
// The current marker at the point.
void fDrawDot(XbpPresSpace& oPS, double nPosX, double nPosY);
// An upward arrow of length 8 from the point, in solid black lines, which stay set.
void fDrawArrow(XbpPresSpace& oPS, double nPosX, double nPosY);
// A black filled upward arrow whose base centre is the point: a shaft nDeb wide and nVis
// high, a head 3 nDeb wide and 2 nDeb high. Areas, lines and texts stay black.
XbpPresSpace& fDrawPuscica(XbpPresSpace& oPS, double nPosX, double nPosY, double nVis, double nDeb);
// The bitmap stretched over the whole window, painted only inside aClip {x1, y1, x2, y2}
// grown by 1 on every side.
void PaintBMP(const Ref<XbpWindow>& oXbp, const XbpBitmap& oBmp, const Array& aClip);
// Makes the colour of aRGB the foreground colour of oPS: an RGB colour number on a space
// without a colour table, else the table's index for it, else index 16 redefined as it. With
// lBac it is the back colour too (white otherwise) and a text cS gets an outlined box. The text
// is drawn at aPos when given. Returns the colour.
double fxRGB(XbpPresSpace& oPS, const Array& aPos, const std::array<int, 3>& aRGB,
             const Value& cS = {}, bool lBac = false);
// The colour fxRGB would use for aRGB on the window's space, without extending the colour
// table: none when the table holds no entry for it. Sets no colour; nColor is not used.
std::optional<double> fxRGBdA(const Ref<XbpWindow>& dA, const std::array<int, 3>& aRGB,
                              const Value& nColor = {});

// ==== Caron marks and boxed strings ==========================================================
//
// Carons are drawn as a V of two strokes over the letters c, s and z (small or capital) at the
// positions of aKlju (1-based), placed from the measured boxes of the text: the mark of a small
// letter has its tip a quarter of the letter's height below its top and arms of 1 (2 above a
// height of 20), a capital's one arm below its top and arms of 2 (3). Other letters and
// positions outside the text get no mark.

// The text in the static, in the font cFont shrunk until the text fits the width aSiz[1],
// over the middle of the box at aOrig of that width, with its carons.
void fDrawString(const Ref<XbpWindow>& oSta, const Array& aSiz, const Array& aOrig,
                 std::string_view cString, const Array& aKlju, std::string_view cFont);
// Sets solid areas, black solid lines and black text on the dialog background, and draws the
// text in the current font 5 above the bottom of the box at {nPosX, nPosY} and over the middle
// of its width nDimX, with its carons. nDimY is not used.
void fGraBoxString(XbpPresSpace& oPS, double nPosX, double nPosY, double nDimX, const Value& nDimY,
                   std::string_view cString, const Array& aKlju);
// The carons of the positions aKlju of cString, drawn at aOff in the current font.
void fKljuka(XbpPresSpace& oPS, const Array& aOff, std::string_view cString, const Array& aKlju);
