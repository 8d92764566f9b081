// The GUI run-time over Qt 6: what the program calls by name to draw, measure text, keep
// pictures and use the clipboard; its windows and controls with their callback slots, the
// application event queue, and message boxes, file dialogs and tones behind a replaceable
// service. Texts handed to it are byte strings in code page 1250, converted at the Qt edge.
//
// Everything here runs on the one GUI thread and needs a QApplication. Window geometry is in
// the platform's terms: pixels, origin at the lower-left corner of the parent's client area,
// y upward; only this layer converts to Qt's top-left coordinates.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/gui/color_choice.h"
#include "platform/gui/printer.h"
#include "platform/runtime/runtime.h"

class QPaintDevice;
class XbpFont;

// ==== Presentation spaces and drawing primitives ============================================
//
// A presentation space draws on any QPaintDevice: a bitmap's image, a window's backing image,
// a printer page. Page coordinates have their origin at the lower-left corner of the device
// and grow upward; they stay fractional until they reach the device. A whole-numbered point
// of a pixel page names one pixel: {0, 0} is the bottom-left pixel.

struct GraPoint {
    double x = 0;
    double y = 0;
    friend bool operator==(GraPoint, GraPoint) = default;
};

struct GraSize {
    double width = 0;
    double height = 0;
};

// A rectangle by its lower-left and upper-right corners.
struct GraRect {
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;
};

// A point {x, y} of the program's values; nullopt unless `v` is an array of two numbers.
std::optional<GraPoint> graPointOf(const Value& v);

// Page units of a presentation space.
enum GraPageUnit { kGraUnitPixel = 1, kGraUnitTenthMm = 12 };

// A 3 x 3 transform for row vectors: [x y 1] * m; m[2][0] and m[2][1] translate.
struct GraMatrix {
    std::array<std::array<double, 3>, 3> m{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
};

// How a new transform meets the one in force: it replaces it, or it is applied after it.
enum GraTransformMode { kGraTransformReplace = 0, kGraTransformAdd = 1 };

class XbpPresSpace : public Object {
  public:
    XbpPresSpace();
    ~XbpPresSpace() override;
    std::string className() const override { return "XbpPresSpace"; }

    // A presentation space without a device (a memory presentation space that a bitmap
    // takes), or one on `device`. `pageSize` empty means the device's own size. In 0.1 mm
    // units the device's resolution turns page units into pixels. `deviceObject` is what
    // device() reports (the bitmap, window or printer owning the device); the owner calls
    // configure(nullptr) before the device goes away.
    bool create();
    bool create(QPaintDevice* device, GraSize pageSize = {}, int units = kGraUnitPixel,
                Object* deviceObject = nullptr);
    bool configure(QPaintDevice* device, GraSize pageSize = {}, int units = kGraUnitPixel,
                   Object* deviceObject = nullptr);
    void destroy();
    int status() const;  // 1 once created, 0 before create and after destroy
    Object* device() const;
    QPaintDevice* paintDevice() const;
    int units() const;
    GraSize pageSize() const;

    // Shows the whole page in the device rectangle `r` (pixels, origin at the device's
    // lower-left corner) and clips to it, until the next configure.
    bool setViewport(const GraRect& r);

    // The transform of everything drawn from now on; it stays in force until set again.
    void setGraTransform(const GraMatrix& matrix, int mode = kGraTransformReplace);
    GraMatrix graTransform() const;

    // The colour table: indexes 0 to 15 start as the palette, 16 to 255 as black.
    int maxColorIndex(bool physical = false) const;
    // The first index holding exactly `rgb` (nullopt when none), or with `exact` false the
    // nearest one.
    std::optional<int> mapColor(const std::array<int, 3>& rgb, bool exact = false) const;
    bool setColorIndex(int index, const std::array<int, 3>& rgb);

    // Ends painting on the device: a window may then show its image, and a printer's
    // document ends. The next drawing call starts painting again.
    void endPaint();

    // Where the device shows anything but the palette colour `background` within the page
    // rectangle `area`, leaving out the pixels next to its edges, where lines along them fall:
    // the page rectangle around those pixels, nullopt where there are none or the device has
    // no pixels to look at (a printer). Painting should have ended.
    std::optional<GraRect> inkWithin(const GraRect& area, int background) const;

    // The layer's own sources reach the state through this.
    struct Impl;
    Impl& impl() { return *impl_; }

  private:
    std::unique_ptr<Impl> impl_;
};

// Fill modes of GraBox.
enum GraBoxMode { kGraBoxOutline = 1, kGraBoxFill = 2, kGraBoxFillOutline = 3 };

// Scaling of GraBitBlt when the rectangles differ in size.
enum GraBltScaling { kGraBltNearest = 0, kGraBltSmooth = 3 };

// The current position; moved to `p` when given. Returns the position before the call.
GraPoint GraPos(XbpPresSpace& ps, std::optional<GraPoint> p = std::nullopt);
// A line from `from`, or from the current position when `from` is nullopt; the current
// position ends at `to`. Inside a path the line is added to the path.
bool GraLine(XbpPresSpace& ps, std::optional<GraPoint> from, GraPoint to);
// The same from a given point, both points passed in registers: the form a graph's series
// calls for each of its points.
bool GraLine(XbpPresSpace& ps, GraPoint from, GraPoint to);
// The rectangle with opposite corners `a` and `b`: outlined in the line attributes, filled
// in the area attributes, or both.
bool GraBox(XbpPresSpace& ps, GraPoint a, GraPoint b, int mode = kGraBoxOutline);
// The current marker symbol centred in the marker box at `p` (the current position when
// nullopt); the current position ends at the marked point.
bool GraMarker(XbpPresSpace& ps, std::optional<GraPoint> p = std::nullopt);
// The same at a given point: the form a graph's series calls for each of its points, which
// builds no optional for the call (stored in parts and read back whole, a stall each time).
bool GraMarker(XbpPresSpace& ps, GraPoint p);
// Cubic Bezier pieces: 3k + 1 points starting at the first, or with `fromCurrentPos` 3k
// points starting at the current position. Any other count draws nothing and gives false.
bool GraSpline(XbpPresSpace& ps, std::span<const GraPoint> points, bool fromCurrentPos = false);
// A text whose reference point (by default the start of its baseline) is `p`, or the
// current position; the current position ends after the text.
bool GraStringAt(XbpPresSpace& ps, std::optional<GraPoint> p, std::string_view text);

// The corners of a text in the current font and string alignment, relative to the point
// at which it would be drawn, in page units, before any transform.
struct GraTextBox {
    GraPoint topLeft;      // point 1
    GraPoint bottomLeft;   // point 2
    GraPoint topRight;     // point 3
    GraPoint bottomRight;  // point 4
    double width() const { return bottomRight.x - bottomLeft.x; }
    double height() const { return topLeft.y - bottomLeft.y; }
    // {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}} in the order above.
    Array toArray() const;
};
GraTextBox GraQueryTextBox(XbpPresSpace& ps, std::string_view text);
// The box of a text's ink, placed as GraQueryTextBox places the text: its glyphs' own outlines,
// without the room the font leaves beside, above and below them; all zero for a text without
// ink.
GraTextBox GraQueryTextInk(XbpPresSpace& ps, std::string_view text);

// A rotation by `degrees` (counter-clockwise) about `center`, written into `matrix`
// (replacing it, or applied after it). `ps` is not changed: setGraTransform does that.
void GraRotate(XbpPresSpace& ps, GraMatrix& matrix, double degrees, GraPoint center,
               int mode = kGraTransformReplace);

// A path collects lines, boxes and splines between GraPathBegin and GraPathEnd (texts and
// markers are drawn at once); filling, outlining or clipping uses it up, and a path still
// open counts as ended. Clipping keeps the pixels a fill of the path would set;
// GraPathClip(ps, false) removes it.
bool GraPathBegin(XbpPresSpace& ps);
bool GraPathEnd(XbpPresSpace& ps);
bool GraPathFill(XbpPresSpace& ps);
bool GraPathOutline(XbpPresSpace& ps);
bool GraPathClip(XbpPresSpace& ps, bool on);

// Copies the pixels of `sourceRect` of the source's image into `targetRect` of the target,
// stretching when the sizes differ. Rectangles are in each space's page units; a
// rectangle's right and top edges are not part of it. False when the source has no image.
bool GraBitBlt(XbpPresSpace& target, XbpPresSpace& source, const GraRect& targetRect,
               const GraRect& sourceRect, int scaling = kGraBltNearest);

// ==== Attributes and colours ================================================================
//
// The attribute setters take the attribute arrays by position; a NIL element (or a missing
// one) leaves that attribute as it was. Each returns the attributes in force before it.

enum LineAttrPos { kLineAttrColor = 1, kLineAttrMixMode, kLineAttrWidth, kLineAttrType };
inline constexpr std::size_t kLineAttrCount = 4;

enum MarkerAttrPos {
    kMarkerAttrColor = 1,
    kMarkerAttrBackColor,
    kMarkerAttrMixMode,
    kMarkerAttrBackMixMode,
    kMarkerAttrSymbol,
    kMarkerAttrBox  // {width, height} in page units
};
inline constexpr std::size_t kMarkerAttrCount = 6;

// Positions 5 to 8, 11 and 12 are kept and returned but do not change the drawing.
enum StringAttrPos {
    kStringAttrColor = 1,
    kStringAttrBackColor,
    kStringAttrMixMode,
    kStringAttrBackMixMode,
    kStringAttrHAlign = 9,
    kStringAttrVAlign = 10
};
inline constexpr std::size_t kStringAttrCount = 12;

enum AreaAttrPos {
    kAreaAttrColor = 1,
    kAreaAttrBackColor,
    kAreaAttrMixMode,
    kAreaAttrBackMixMode,
    kAreaAttrSymbol
};
inline constexpr std::size_t kAreaAttrCount = 5;

// Line types; widths are page units, 0 and 1 both meaning one device pixel.
enum GraLineType {
    kLineSolid = 0,
    kLineDot = 1,
    kLineShortDash = 2,
    kLineDashDot = 3,
    kLineDashDoubleDot = 4
};

enum GraMarkerSymbol {
    kMarkerDefault = 0,  // drawn as the cross
    kMarkerCross = 1,
    kMarkerPlus = 2,
    kMarkerDiamond = 3,
    kMarkerSquare = 4,
    kMarkerSixPointStar = 5,
    kMarkerEightPointStar = 6,
    kMarkerSolidDiamond = 7,
    kMarkerSolidSquare = 8,
    kMarkerDot = 9,
    kMarkerSmallCircle = 10,
    kMarkerBlank = 64
};

// Mix modes are accepted and kept; only the background mix of text changes the drawing:
// with kGraBackMixOverpaint the text box is filled with the text's back colour first.
enum GraMix { kGraMixOverpaint = 2 };
enum GraBackMix { kGraBackMixLeaveAlone = 1, kGraBackMixOverpaint = 2 };

// Text alignment about the reference point.
enum GraHAlign { kGraHAlignLeft = 1, kGraHAlignRight = 2, kGraHAlignCenter = 6 };
enum GraVAlign {
    kGraVAlignTop = 8,
    kGraVAlignHalf = 12,
    kGraVAlignBottom = 16,
    kGraVAlignBaseline = 24
};

// Area fill symbols: every symbol fills solid.
enum GraFillSymbol { kGraFillSolid = 0 };

Array GraSetAttrLine(XbpPresSpace& ps, const Array& attrs = Array());
Array GraSetAttrMarker(XbpPresSpace& ps, const Array& attrs = Array());
Array GraSetAttrString(XbpPresSpace& ps, const Array& attrs = Array());
Array GraSetAttrArea(XbpPresSpace& ps, const Array& attrs = Array());

// The foreground colour of lines, markers, texts and areas, and when given their back
// colour. A number that names no colour leaves the colour as it was.
void GraSetColor(XbpPresSpace& ps, std::optional<double> foreground,
                 std::optional<double> background = std::nullopt);

// ColorNumber: 0 to 15 the palette, R + G*256 + B*65536 + 16777216 an RGB colour, -2 the
// desktop scheme's dialog background.
enum GraColor {
    kColorWhite = 0,
    kColorBlack,
    kColorBlue,
    kColorRed,
    kColorPink,
    kColorGreen,
    kColorCyan,
    kColorYellow,
    kColorDarkGray,
    kColorDarkBlue,
    kColorDarkRed,
    kColorDarkPink,
    kColorDarkGreen,
    kColorDarkCyan,
    kColorBrown,
    kColorPaleGray,
    kColorDialogBackground = -2
};
inline constexpr int kRgbColorBase = 16777216;

// The colour a ColorNumber names outside any presentation space's colour table.
std::optional<QColor> colorFromNumber(double colorNumber);
// {R, G, B}, each cut into 0..255, as an RGB ColorNumber.
int GraMakeRGBColor(const std::array<int, 3>& rgb);
// {R, G, B} of an RGB ColorNumber; nullopt for any other number.
std::optional<std::array<int, 3>> GraGetRGBIntensity(double colorNumber);

// ==== Fonts =================================================================================
//
// Text metrics are taken at a fixed 96 dpi, so layouts are the same on every machine: a
// point is 96/72 of a pixel on a pixel page and 254/72 of a unit on a 0.1 mm page.

// An installed face for a face name: Arial, Courier New, Times New Roman, Tahoma, MS Sans
// Serif and the console face map to metric-compatible faces, the Windows faces that Linux
// lacks (System, Fixedsys, Terminal, Modern, Roman, Script) to faces of their kind; a trailing
// " Bold" or " Italic" sets the weight or style.
struct FontFace {
    QString family;
    bool bold = false;
    bool italic = false;
};
FontFace mapFontFace(std::string_view faceName);

// The face name of the run-time's console face.
inline constexpr std::string_view kConsoleFontFace = "Console";

// The largest point size a font is made at. Qt measures fonts right up to about 13,000
// points; beyond that its line heights overflow into negative numbers, and from 50,000 points
// on it gives a fallback font of its own, so that every fitting and layout measured nonsense.
inline constexpr double kLargestFontPoints = 10000;

class XbpFont : public Object {
  public:
    XbpFont();
    ~XbpFont() override;
    std::string className() const override { return "XbpFont"; }

    // Set before create or configure. A point size of 0 or less takes its size from
    // `height` (pixels at 96 dpi) when that is given, else it is 1 point; one beyond
    // kLargestFontPoints becomes that.
    std::string familyName;
    double nominalPointSize = 0;
    bool bold = false;
    bool italic = false;
    int codePage = 0;   // kCodePageOem reads texts in the OEM set, any other as code page 1250
    double width = 0;   // average character width after create, pixels at 96 dpi
    double height = 0;  // line height after create, pixels at 96 dpi

    // Realises the font from a CompoundFontName ("8.Arial", "10.Arial Bold": the size is
    // the text before the first ".", the face all text after it) or, without one, from the
    // members above.
    bool create(std::string_view compoundName = {});
    bool configure();
    void destroy();
    bool isCreated() const { return created_; }
    std::string compoundName() const;

    const QFont& qfont() const { return qfont_; }
    const QFontMetricsF& metrics() const;  // at 96 dpi; valid once created

  private:
    bool created_ = false;
    QFont qfont_;
    std::optional<QFontMetricsF> metrics_;
};

// The font of the presentation space, made current when given; returns the one before.
// A space without a font of its own draws in "8.Arial".
Ref<XbpFont> GraSetFont(XbpPresSpace& ps, Ref<XbpFont> font = {});

// ==== Bitmaps and picture files =============================================================

enum BitmapFormat {
    kBitmapFormatDefault = 0,  // BMP
    kBitmapFormatGif = 4096,
    kBitmapFormatJpeg = 8192,
    kBitmapFormatPng = 16384
};

class XbpBitmap : public Object {
  public:
    XbpBitmap();
    ~XbpBitmap() override;
    std::string className() const override { return "XbpBitmap"; }

    bool create(XbpPresSpace* compatible = nullptr);
    void destroy();

    // The presentation space that draws on this bitmap's image.
    Ref<XbpPresSpace> presSpace() const;
    bool presSpace(const Ref<XbpPresSpace>& ps);

    // A white image of that size, 96 dpi. Planes and bits are accepted; images hold 32 bits.
    bool make(int width, int height, int planes = 0, int bits = 0);
    bool loadFile(std::string_view fileName);
    // Writes the image in the format of the code; the file is replaced only once the new
    // one is complete. JPEG takes the compression value as its quality (0: the default).
    // False when the format is unknown or the file cannot be written.
    bool saveFile(std::string_view fileName, int format = kBitmapFormatDefault,
                  int compression = 0) const;

    // Draws the image stretched into `target` (page units of `ps`), or at its own size with
    // its lower-left corner at `at` ({0, 0} when neither is given).
    bool draw(XbpPresSpace& ps, const GraRect& target) const;
    bool draw(XbpPresSpace& ps, GraPoint at = {}) const;

    int xSize() const;
    int ySize() const;
    int planes() const;
    int bits() const;
    // A ColorNumber that GIF and PNG files mark as transparent.
    std::optional<double> transparentClr() const;
    void setTransparentClr(std::optional<double> colorNumber);

    const QImage& image() const;
    bool setImage(const QImage& image);

  private:
    void rebind();
    QImage image_;
    Ref<XbpPresSpace> ps_;
    std::optional<double> transparent_;
};

// ==== Clipboard =============================================================================
//
// Every write to the clipboard goes through the interaction service (GuiService below), so
// that tests record it instead of touching the system's clipboard.

class XbpClipboard : public Object {
  public:
    std::string className() const override { return "XbpClipboard"; }
    bool create();
    void destroy();
    bool open();
    bool close();
    bool clear();                             // needs the clipboard open
    bool setBuffer(const XbpBitmap& bitmap);  // needs the clipboard open

  private:
    bool created_ = false;
    bool open_ = false;
};

// ==== Resources =============================================================================
//
// The program's own pictures, painted by this layer: the main window's icon (32 x 32) and
// the About box's logo (32 x 31, 16 colours, a blue wavy curve on a white ground).

enum ProgramResource { kResourceIcon = 101, kResourceAboutLogo = 201 };
// The picture of a resource number; a null image for any other number.
QImage resourceImage(int id);

// ==== Text conversion ======================================================================

// A text that is valid UTF-8 shows as UTF-8; any other byte string is read as code page 1250.
QString toQString(std::string_view text);
// The code page of a font (XbpFont::codePage) that reads its texts as the OEM set: code page
// 852, with the console's pictures for the control codes. Every other font reads them as
// toQString does.
inline constexpr int kCodePageOem = 255;
QString toQString(std::string_view text, int codePage);
// The text of what Qt holds, as fromUtf8 gives it: code page 1250 where that reads back as the
// same characters, otherwise UTF-8 (nothing is lost).
std::string fromQString(const QString& text);

// ==== Colours and fonts of windows =======================================================

// Beside the colour numbers above, windows know two codes of the platform's colour scheme:
// nothing set (the scheme's colour for that kind of window) and the scheme's text colour.
inline constexpr int kColorDefault = -1;
inline constexpr int kColorSchemeText = -3;
// The colour of a colour number; schemeDefault (or the scheme's text colour) for a number
// that names none.
QColor qColorOf(int colorNumber, QColor schemeDefault = QColor());

// The font of a window from a `CompoundFontName`: the mapped face at the point size before the
// first ".", sized in pixels at a fixed 96 dpi so that layouts are the same everywhere.
QFont qFontOf(std::string_view compoundName);
// The font a window has when nobody set one.
inline constexpr std::string_view kDefaultWindowFont = "8.Arial";

// ==== Geometry ==============================================================================

struct PosXY {
    double x = 0;
    double y = 0;
    Array toArray() const { return Array{x, y}; }
    static PosXY from(const Value& pair);  // {x, y}; NIL or missing elements count as 0
    friend bool operator==(const PosXY&, const PosXY&) = default;
};

struct SizeWH {
    double width = 0;
    double height = 0;
    Array toArray() const { return Array{width, height}; }
    static SizeWH from(const Value& pair);
    friend bool operator==(const SizeWH&, const SizeWH&) = default;
};

// A dialog's frame around its client area: a border on every side and, with a title bar, the
// title bar above. The outer size of a dialog is its client size plus these (plus the menu
// bar's height when it has one); top-level windows use the same figures, whatever the window
// manager draws.
inline constexpr int kDialogBorder = 4;
inline constexpr int kDialogTitleHeight = 24;

// Where a window of `size` whose lower-left corner the program puts at `pos` stands wholly
// inside `area` (its parent's client area, or the screen): at `pos` where it fits there, else
// moved left, up or down just enough. One larger than the area keeps its top-left corner in it,
// where its title bar and menu are. An area without room places nothing: `pos` stays.
PosXY placedInside(PosXY pos, SizeWH size, SizeWH area);

// ==== Events ================================================================================

// Event codes of the queue, with what mp1 and mp2 hold. Positions are {x, y} in the window,
// from its lower-left corner.
inline constexpr int kEventNone = 0;            // AppEvent's time-out
inline constexpr int kEventMotion = 1048577;    // mouse moved: mp1 position
inline constexpr int kEventLbDown = 1048578;    // left button pressed: mp1 position
inline constexpr int kEventRbDown = 1048579;    // right button pressed: mp1 position
inline constexpr int kEventKeyboard = 1048580;  // key: mp1 key code (below)
inline constexpr int kEventLbUp = 1048581;      // left button released: mp1 position
inline constexpr int kEventRbUp = 1048582;      // right button released: mp1 position
inline constexpr int kEventLbClick = 1048583;   // left click, after the release: mp1 position
inline constexpr int kEventRbClick = 1048584;   // right click, after the release: mp1 position
// The mouse wheel turned over the window: mp1 position, mp2 {x, y} the turn in notches (15
// degrees), above 0 towards what lies left and above, fractions from a fine wheel or a pad.
inline constexpr int kEventWheel = 1048585;
inline constexpr int kEventActivate = 1048609;  // a push button pressed
inline constexpr int kEventSelected = 1048610;  // check box, radio button: mp1 the new state
// A list entry chosen (double click, Enter) or a menu entry: mp1 its number.
inline constexpr int kEventItemSelected = 1048611;
inline constexpr int kEventItemMarked = 1048612;        // list entry marked: mp1 its number
inline constexpr int kEventTabActivate = 1048613;       // a tab page's tab clicked
inline constexpr int kEventScroll = 1048614;            // scroll bar: mp1 {position, command}
inline constexpr int kEventMove = 1048624;              // moved: mp1 old {x, y}, mp2 new
inline constexpr int kEventResize = 1048625;            // resized: mp1 old {w, h}, mp2 new
inline constexpr int kEventPaint = 1048626;             // repaint: mp1 {x1, y1, x2, y2}
inline constexpr int kEventSetInputFocus = 1048627;     // the window got the input focus
inline constexpr int kEventKillInputFocus = 1048628;    // the window lost the input focus
inline constexpr int kEventKillDisplayFocus = 1048629;  // the dialog is no more the active one
inline constexpr int kEventClose = 1048632;             // close request (the close box)

// Key codes of keyboard events: a character as its code page 1250 byte (a character outside
// the code page as its Unicode number), and these for the keys without a character.
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEsc = 27;
inline constexpr int kKeyLeft = 0x110001;
inline constexpr int kKeyRight = kKeyLeft + 1;
inline constexpr int kKeyUp = kKeyRight + 1;
inline constexpr int kKeyDown = kKeyUp + 1;
inline constexpr int kKeyHome = kKeyDown + 1;
inline constexpr int kKeyEnd = kKeyHome + 1;
inline constexpr int kKeyPageUp = kKeyEnd + 1;
inline constexpr int kKeyPageDown = kKeyPageUp + 1;
inline constexpr int kKeyInsert = kKeyPageDown + 1;
inline constexpr int kKeyDelete = kKeyInsert + 1;
inline constexpr int kKeyBacktab = kKeyDelete + 1;
inline constexpr int kKeyF1 = 0x110021;  // F1 to F12 follow in order

// Scroll commands of kEventScroll.
inline constexpr int kScrollPrevLine = 1;
inline constexpr int kScrollNextLine = 2;
inline constexpr int kScrollPrevPage = 3;
inline constexpr int kScrollNextPage = 4;
inline constexpr int kScrollTrack = 6;     // the slider is dragged (only with autoTrack)
inline constexpr int kScrollPosition = 7;  // the slider was dropped or sent to an end

// ==== Windows ===============================================================================

class XbpWindow;
class XbpDialog;
class XbpDrawingArea;
class XbpHelpLabel;

// A callback slot: the event's two parameters and the window it is for.
using Slot = std::function<void(const Value& mp1, const Value& mp2, const Ref<XbpWindow>& self)>;

// Base of every window. Made with make<T>(parent, owner, position, size, visible), given its
// members, then `create()`d: only then does it appear and join its parent's child list.
// `destroy()` removes it (with its children) from the screen and from the parent's child list
// at once; a reference that outlives it sees a destroyed window whose methods do nothing. Its
// Qt widget goes at once too, or, when a callback of the program is running (which may be the
// widget's own), hidden and cut off from the window, once the outermost callback has returned.
class XbpWindow : public Object {
  public:
    // An empty parent means the desktop.
    explicit XbpWindow(Ref<XbpWindow> parent = {}, Ref<XbpWindow> owner = {}, PosXY pos = {},
                       SizeWH size = {}, bool visible = true);
    ~XbpWindow() override;

    std::string className() const override { return "XbpWindow"; }

    // ---- Life cycle
    void create();
    void create(Ref<XbpWindow> parent, Ref<XbpWindow> owner, PosXY pos, SizeWH size,
                bool visible = true);
    // Applies members changed after `create()` (type, options, border and the like).
    void configure();
    virtual void destroy();
    bool isCreated() const { return created_ && !destroyed_; }
    bool isDestroyed() const { return destroyed_; }
    int status() const { return isCreated() ? 1 : 0; }  // 1 created, 0 not (or no more)

    // ---- The window tree
    Ref<XbpWindow> parent() const;
    void setParent(Ref<XbpWindow> parent);
    Ref<XbpWindow> owner() const { return owner_; }
    void setOwner(Ref<XbpWindow> owner) { owner_ = std::move(owner); }
    // The direct children in the order they were created.
    std::vector<Ref<XbpWindow>> childList() const { return children_; }
    // Takes a child out of the child list without destroying it.
    void delChild(const Ref<XbpWindow>& child);
    void setName(Value name) { name_ = std::move(name); }
    const Value& name() const { return name_; }
    // The first direct child that carries the name (number or text); empty when none.
    Ref<XbpWindow> childFromName(const Value& name) const;
    Value cargo;

    // ---- Texts
    const Value& caption() const { return caption_; }
    void setCaption(Value caption);
    // The tip: a text shown beside the mouse pointer while it rests on the window, so that a
    // text the window cuts at its edge can be read whole; empty for none.
    const std::string& tipText() const { return tip_; }
    void setTipText(std::string_view text);

    // ---- State
    virtual void show();
    void hide();
    bool isVisible() const { return visible_; }
    void toFront();
    void enable();
    void disable();
    bool isEnabled() const { return enabled_; }

    // ---- Geometry: pixels in the parent's client area, origin lower left, y up. Positions and
    // sizes are rounded to whole pixels when they are set.
    PosXY currentPos() const { return pos_; }
    SizeWH currentSize() const { return size_; }
    void setPos(PosXY pos);
    void setSize(SizeWH size);
    void setPosAndSize(PosXY pos, SizeWH size);

    // ---- Colours (`ColorNumber`s) and font (`CompoundFontName`); each setter returns the old
    // value, and without an argument the current one.
    int setColorFG() const { return colorFG_; }
    int setColorFG(int colorNumber);
    int setColorBG() const { return colorBG_; }
    int setColorBG(int colorNumber);
    // The window's own font, else its parent's, else kDefaultWindowFont.
    std::string setFontCompoundName() const;
    std::string setFontCompoundName(std::string_view compoundName);

    // ---- Data: `getData()` gives the control's value and hands it to the data link too;
    // `setData(v)` shows v, and with NIL the value the data link gives.
    std::function<Value(const Value&)> dataLink;
    Value getData();
    void setData(const Value& value);

    // ---- Events: runs the callback slot of the event code, then the window's own handling.
    // An error raised by a callback goes to the run-time's `reportError`.
    virtual void handleEvent(int code, const Value& mp1, const Value& mp2);
    Slot close, move, resize, paint, keyboard, motion, lbDown, lbUp, lbClick, rbDown, rbUp, rbClick,
        wheel, activate, selected, itemSelected, itemMarked, tabActivate, scroll, setInputFocus,
        killInputFocus, killDisplayFocus;
    // F1 in this window or in one inside it shows the help of the nearest link (help.h).
    Ref<XbpHelpLabel> helpLink;

    // ---- The drawing half: windows that the program draws on (a dialog's drawing area and
    // XbpStatic) keep a backing image at their current size; Qt's paint only copies it to the
    // screen. Row 0 of the image is the window's top; platform y is height - 1 - row.
    QImage* backingImage() { return backing_.get(); }
    // The backing image changed (all of it, or a rectangle in image coordinates): painting on
    // it ends and it shows.
    void flushBacking(const QRect& imageRect = {});
    // The window's one presentation space, made on the first call and kept until the window
    // goes, so that attributes, font and transform last from one lock to the next. It draws
    // on the backing image in pixels and follows it when the window is resized; on a window
    // without one it has no device (texts measure, drawing does nothing). Its font starts as
    // the window's font and follows setFontCompoundName. After destroy it has no device.
    Ref<XbpPresSpace> lockPS();
    // Ends the painting of a lock and shows what it drew; a space not the window's is ignored.
    void unlockPS(const Ref<XbpPresSpace>& ps);
    // What the window shows, rendered from its own content and its children's (never from the
    // screen), at its size; row 0 is its top. A null image when it is not shown anywhere.
    virtual QImage snapshot();
    // Asks for a repaint of a rectangle {x1, y1, x2, y2} in platform coordinates (the whole
    // window when NIL): a paint event goes to the queue.
    void invalidateRect(const Value& rect = {});

    // The Qt widget, empty before `create()` and after `destroy()`.
    QWidget* widget() const { return destroyed_ ? nullptr : widget_.data(); }

  protected:
    // Makes the Qt widget as a child of qtParent (null for a top-level window).
    virtual QWidget* createWidget(QWidget* qtParent) = 0;
    // Applies caption, type, options and the like to the made widget.
    virtual void applyMembers() {}
    // The widget that holds the children and the size of the area they are placed in.
    virtual QWidget* clientWidget() const { return widget_; }
    virtual SizeWH clientArea() const { return size_; }
    // Whether the program's placements keep the window wholly inside its parent's client area
    // (the screen for a window on the desktop): where it opens, where the program moves it and
    // where it stands when that area shrinks. The user may still drag it partly out.
    virtual bool keptInside() const { return false; }
    virtual void placeWidget();
    // The size changed from `old`: moves the children that keep their distance from the bottom.
    virtual void sizeChanged(SizeWH old);
    // Called at the end of `create()`, when the widget stands and the window is a child.
    virtual void afterCreate() {}
    virtual Value currentValue() { return {}; }
    virtual void showValue(const Value&) {}
    // A window that keeps a backing image fills it with what it shows before the program
    // draws (background, frame, caption).
    virtual bool keepsBackingImage() const { return false; }
    virtual void renderBacking(QImage& image) { image.fill(backgroundColor()); }
    QColor backgroundColor() const;
    QColor foregroundColor() const;
    void renderAndFlush();
    void setGeometryFromUser(PosXY pos, SizeWH size);
    // Places the window as it is told, also partly out of its parent: where the user drags it.
    void placeAt(PosXY pos, SizeWH size);
    // Places the children again, each kept inside this window's client area where it must be.
    void placeChildren();

    PosXY pos_;
    SizeWH size_;
    bool visible_ = true;

  private:
    friend class XbpDesktop;
    friend struct GuiCore;

    void addChild(const Ref<XbpWindow>& child);
    // Follows a change of the geometry from the old one: what depends on the size, and the
    // move and resize events.
    void geometryChanged(PosXY oldPos, SizeWH oldSize);
    // `pos` moved inside the parent's client area where a window of `size` is kept inside.
    PosXY insideParent(PosXY pos, SizeWH size) const;
    // Moves the window inside its parent's client area where it stands out of it, with a move
    // event; the widget is placed by the caller.
    void moveInsideParent();
    void applyColors();
    void resizeBacking();
    void endPainting();
    void releaseBacking();
    void deleteWidget();

    // A parent holds its children, and a child its parent, until destroy().
    Ref<XbpWindow> parent_;
    Ref<XbpWindow> owner_;
    std::vector<Ref<XbpWindow>> children_;
    Value name_;
    Value caption_;
    std::string tip_;
    bool enabled_ = true;
    bool created_ = false;
    bool destroyed_ = false;
    int colorFG_ = kColorDefault;
    int colorBG_ = kColorDefault;
    std::string font_;
    QPointer<QWidget> widget_;
    // The presentation space is bound to the image, so a new image takes it over before the
    // old one goes.
    std::unique_ptr<QImage> backing_;
    Ref<XbpPresSpace> ps_;
};

// The desktop: the screen, parent of every top-level window.
class XbpDesktop : public XbpWindow {
  public:
    XbpDesktop();
    std::string className() const override { return "XbpDesktop"; }
    void destroy() override {}
    // The top-level windows at their places, in the order they were made; transparent between.
    QImage snapshot() override;

  protected:
    QWidget* createWidget(QWidget*) override { return nullptr; }
    void placeWidget() override {}
};

// The client area of a dialog, where the program places its controls and draws.
class XbpDrawingArea : public XbpWindow {
  public:
    using XbpWindow::XbpWindow;
    std::string className() const override { return "XbpDrawingArea"; }

  protected:
    QWidget* createWidget(QWidget* qtParent) override;
    bool keepsBackingImage() const override { return true; }
};

class XbpMenuBar;

// Border codes of XbpDialog: 2 and 5 can be resized by the user, the others are fixed.
inline constexpr int kBorderSizeable = 2;
inline constexpr int kBorderFixedDialog = 4;
inline constexpr int kBorderSizeableDialog = 5;
inline constexpr int kBorderFixed = 9;
// Modal states: 1 modeless, 2 application-modal (no other window of the program takes input).
inline constexpr int kModeless = 1;
inline constexpr int kAppModal = 2;

// A dialog window: top-level when its parent is the desktop, otherwise a frame inside its
// parent that can be moved, resized and closed. Its size is the outer size; its drawing area
// fills the client area and keeps its distance from the client area's edges when the dialog
// is resized. Whatever control inside has the focus, Esc closes a dialog with a close box (not
// the main window) as that box does, Enter presses a focused push button, and Tab and
// Shift+Tab follow the controls in the order they stand on the screen, a radio group reached
// at its checked button.
class XbpDialog : public XbpWindow {
  public:
    using XbpWindow::XbpWindow;
    std::string className() const override { return "XbpDialog"; }

    // Members read at `create()` (and `configure()`).
    int border = kBorderSizeable;
    bool titleBar = true;
    bool sysMenu = true;  // the close box
    bool minButton = true;
    bool maxButton = true;
    SizeWH minSize;
    SizeWH maxSize;  // an element 0 sets no limit in that direction
    int icon = 0;    // a program resource (ProgramResource), 0 for none

    const std::string& title() const { return title_; }
    void setTitle(std::string title);

    // Child 1, made with the dialog.
    Ref<XbpDrawingArea> drawingArea() const { return drawingArea_; }
    // Made on the first call; the next child in the child list.
    Ref<XbpMenuBar> menuBar();

    void setModalState(int state);
    int modalState() const { return modalState_; }
    int getFrameState() const;  // 1 normal, 2 maximized, 3 minimized

    void show() override;
    // At the outer size also for a top-level dialog, whose frame the window manager draws:
    // a plain border and title bar in the window colour around the client area.
    QImage snapshot() override;

    bool isTopLevel() const;
    bool isSizeable() const { return border == kBorderSizeable || border == kBorderSizeableDialog; }
    // The height of the frame above the client area (title bar, border, menu bar).
    int frameTop() const;
    SizeWH clientSize() const;

  protected:
    QWidget* createWidget(QWidget* qtParent) override;
    void applyMembers() override;
    QWidget* clientWidget() const override { return client_; }
    SizeWH clientArea() const override { return clientSize(); }
    bool keptInside() const override { return true; }
    void placeWidget() override;
    void sizeChanged(SizeWH old) override;
    void afterCreate() override;

  private:
    // The client area changed: the drawing area keeps its distance from the edges.
    void clientChanged();
    void layoutFrame();
    void applyWindowFlags();
    void standOverBlocked();

    std::string title_;
    int modalState_ = kModeless;
    Ref<XbpDrawingArea> drawingArea_;
    Ref<XbpMenuBar> menuBar_;
    QPointer<QWidget> client_;
    SizeWH lastClient_;
};

// Static types and text options.
inline constexpr int kStaticText = 1;
inline constexpr int kStaticGroupBox = 2;
inline constexpr int kStaticBitmap = 5;
inline constexpr int kStaticBackground = 7;
inline constexpr int kStaticRaisedBox = 12;
inline constexpr int kStaticRecessedBox = 13;
inline constexpr int kStaticRecessedRect = 15;
inline constexpr int kStaticRaisedLine = 16;
inline constexpr int kStaticRecessedLine = 17;
inline constexpr int kTextLeft = 0;
inline constexpr int kTextCenter = 1;
inline constexpr int kTextRight = 2;
inline constexpr int kTextTop = 0;
inline constexpr int kTextVCenter = 4;
inline constexpr int kTextBottom = 8;
inline constexpr int kTextWordBreak = 16;

// A static: text, group box, boxes, lines, a program resource's picture (type 5, the caption
// is the resource number); also a surface to draw on and a container for other controls.
// What its type shows is drawn into its backing image.
class XbpStatic : public XbpWindow {
  public:
    using XbpWindow::XbpWindow;
    std::string className() const override { return "XbpStatic"; }

    int type = kStaticText;
    int options = kTextLeft | kTextTop;

    // The size a text static's caption takes, drawn in its font as its options break it into
    // lines, in a room `width` pixels wide: wider than the room where a word is.
    SizeWH captionExtent(double width) const;

  protected:
    QWidget* createWidget(QWidget* qtParent) override;
    void applyMembers() override { renderAndFlush(); }
    bool keepsBackingImage() const override { return true; }
    void renderBacking(QImage& image) override;
};

class XbpPushButton : public XbpWindow {
  public:
    using XbpWindow::XbpWindow;
    std::string className() const override { return "XbpPushButton"; }

  protected:
    QWidget* createWidget(QWidget* qtParent) override;
    void applyMembers() override;
};

// A check box; its value is its state (logical).
class XbpCheckBox : public XbpWindow {
  public:
    using XbpWindow::XbpWindow;
    std::string className() const override { return "XbpCheckBox"; }
    bool selection = false;  // the state at `create()`

  protected:
    QWidget* createWidget(QWidget* qtParent) override;
    void applyMembers() override;
    Value currentValue() override;
    void showValue(const Value& v) override;
};

// A radio button; the radio buttons of one parent form a group in which one is selected.
class XbpRadioButton : public XbpWindow {
  public:
    using XbpWindow::XbpWindow;
    std::string className() const override { return "XbpRadioButton"; }
    bool selection = false;

  protected:
    QWidget* createWidget(QWidget* qtParent) override;
    void applyMembers() override;
    Value currentValue() override;
    void showValue(const Value& v) override;
};

// A one-line entry field; its value is its text. Its keyboard slot runs after the key has
// changed the text.
class XbpSLE : public XbpWindow {
  public:
    using XbpWindow::XbpWindow;
    std::string className() const override { return "XbpSLE"; }
    int bufferLength = 32;
    bool autoTab = false;  // the focus moves on when the buffer is full
    bool editable = true;
    bool unReadable = false;  // the characters are hidden
    // Its place in a group of fields: 1 begins one, 2 within, 3 ends it. Kept for the program;
    // the dialog's tab order already leads from field to field.
    int group = 0;

  protected:
    QWidget* createWidget(QWidget* qtParent) override;
    void applyMembers() override;
    Value currentValue() override;
    void showValue(const Value& v) override;
};

// A multi-line edit; its value is its text, lines ended by CR LF. Its text scrolled sideways
// gives kEventScroll with mp1 {the pixels it is scrolled by, kScrollPosition}.
class XbpMLE : public XbpWindow {
  public:
    using XbpWindow::XbpWindow;
    std::string className() const override { return "XbpMLE"; }
    bool border = true;
    bool horizScroll = true;
    bool vertScroll = true;
    bool wordWrap = true;
    bool editable = true;

    // The width of a digit in its font, in pixels: of a column of a fixed-pitch font. 0 before
    // `create()`.
    double charWidth() const;

  protected:
    QWidget* createWidget(QWidget* qtParent) override;
    void applyMembers() override;
    Value currentValue() override;
    void showValue(const Value& v) override;

  private:
    // The value last given, NIL once the text has changed since: every key and every loss of
    // the focus reads the value, which for a long text costs a copy of the whole of it.
    Value lastValue_;
};

// A list box; its value is the array of the marked entries' numbers.
class XbpListBox : public XbpWindow {
  public:
    using XbpWindow::XbpWindow;
    std::string className() const override { return "XbpListBox"; }
    int markMode = 1;  // 1 one entry, 2 several

    int addItem(std::string_view text);    // the new number of entries
    std::string getItem(int index) const;  // 1-based; "" outside
    int numItems() const;
    void delItem(int index);
    void clear();
    // Marks (or unmarks) the entries of an array of numbers; a number marks one entry.
    void setData(const Value& indexes, bool mark);
    using XbpWindow::setData;

  protected:
    QWidget* createWidget(QWidget* qtParent) override;
    void applyMembers() override;
    Value currentValue() override;
    void showValue(const Value& v) override { setData(v, true); }

  private:
    std::vector<std::string> items_;
};

// A combo box: type 2 a drop-down list with an entry field, 3 a drop-down list to choose from.
// Its value is the entry field's text (type 2) or the chosen entry's text.
class XbpComboBox : public XbpWindow {
  public:
    using XbpWindow::XbpWindow;
    std::string className() const override { return "XbpComboBox"; }
    int type = 3;
    int bufferLength = 32;

    int addItem(std::string_view text);
    std::string getItem(int index) const;
    int numItems() const;
    void delItem(int index);
    void clear();

  protected:
    QWidget* createWidget(QWidget* qtParent) override;
    void applyMembers() override;
    Value currentValue() override;
    void showValue(const Value& v) override;

  private:
    std::vector<std::string> items_;
};

// Tab pages of one parent lie on top of each other; a minimized page shows only its tab. The
// tab sits at the top, from preOffset to 100 - postOffset percent of the width.
class XbpTabPage : public XbpWindow {
  public:
    using XbpWindow::XbpWindow;
    std::string className() const override { return "XbpTabPage"; }
    bool minimized = false;
    int tabHeight = 0;  // 0: from the font
    double preOffset = 0;
    double postOffset = 80;

    void maximize();
    void minimize();
    bool isMinimized() const { return minimized; }
    QRect tabRect() const;  // in Qt coordinates of the page

  protected:
    QWidget* createWidget(QWidget* qtParent) override;
    void applyMembers() override;
};

// A scroll bar: type 1 horizontal, 2 vertical; its value is the slider's position.
class XbpScrollBar : public XbpWindow {
  public:
    using XbpWindow::XbpWindow;
    std::string className() const override { return "XbpScrollBar"; }
    int type = 1;
    Array range{1, 100};
    bool autoTrack = true;

    void setScrollBoxSize(int size);

  protected:
    QWidget* createWidget(QWidget* qtParent) override;
    void applyMembers() override;
    Value currentValue() override;
    void showValue(const Value& v) override;

  private:
    int boxSize_ = 10;
};

// ---- Menus
// A menu line `MenuLine`: {caption or submenu (an XbpMenu), action block, style, attribute};
// a NIL caption or style 4 is a separator, attribute 8192 a check mark, "~" marks the
// mnemonic letter. Choosing an entry calls its block with the entry's number (separators
// counted) and then the menu's itemSelected slot.
inline constexpr std::size_t kMenuCaption = 1;
inline constexpr std::size_t kMenuBlock = 2;
inline constexpr std::size_t kMenuStyle = 3;
inline constexpr std::size_t kMenuAttribute = 4;
inline constexpr int kMenuStyleSeparator = 4;
inline constexpr int kMenuAttrChecked = 8192;

class XbpMenuBase : public XbpWindow {
  public:
    using XbpWindow::XbpWindow;
    int addItem(const Array& menuLine);  // the new number of entries
    void insItem(int index, const Array& menuLine);
    void setItem(int index, const Array& menuLine);
    Array getItem(int index) const;  // an empty array outside
    void delItem(int index);
    int numItems() const { return static_cast<int>(items_.size()); }
    void handleEvent(int code, const Value& mp1, const Value& mp2) override;

  protected:
    void placeWidget() override {}
    void applyMembers() override { rebuild(); }
    void rebuild();

  private:
    std::vector<Array> items_;
};

class XbpMenuBar : public XbpMenuBase {
  public:
    using XbpMenuBase::XbpMenuBase;
    std::string className() const override { return "XbpMenuBar"; }

  protected:
    QWidget* createWidget(QWidget* qtParent) override;
};

// A menu (a submenu of a menu bar or of another menu).
class XbpMenu : public XbpMenuBase {
  public:
    // A menu shows only when its entry is opened.
    explicit XbpMenu(Ref<XbpWindow> parent = {})
        : XbpMenuBase(std::move(parent), {}, {}, {}, false) {}
    std::string className() const override { return "XbpMenu"; }
    const std::string& title() const { return title_; }
    void setTitle(std::string title);

  protected:
    QWidget* createWidget(QWidget* qtParent) override;

  private:
    std::string title_;
};

// ---- File dialog
// `open` and `saveAs` show the file dialog through the interaction service and give the chosen
// path, or NIL on cancel. Filters are {text shown, mask} pairs; NIL offers every file. Made
// without a parent it belongs to the application window's drawing area.
class XbpFileDialog : public XbpWindow {
  public:
    explicit XbpFileDialog(Ref<XbpWindow> parent = {});
    std::string className() const override { return "XbpFileDialog"; }
    std::string title;
    Value fileFilters;

    Value open(std::string_view proposedName = "");
    Value saveAs(std::string_view proposedName = "");

  protected:
    QWidget* createWidget(QWidget*) override { return nullptr; }
    void placeWidget() override {}

  private:
    Value run(bool save, std::string_view proposedName);
};

// ==== The application's event queue and windows ==============================================

Ref<XbpWindow> AppDesktop();

// Waits for the next event and gives its code, its parameters and its window. The time-out is
// in hundredths of a second, 0 waits for ever; a time-out gives kEventNone and no window.
// Qt's events are processed while waiting. Events for destroyed windows are dropped.
int AppEvent(Value& mp1, Value& mp2, Ref<XbpWindow>& window, int timeout = 0);
// Queues an event for after the current action.
bool PostAppEvent(int code, const Value& mp1, const Value& mp2, const Ref<XbpWindow>& window);
// How many events wait in the queue (after processing Qt's pending events).
std::size_t pendingAppEvents();

// The application window; the desktop until one is set. A destroyed one falls back to the
// first window that was made the application window (the main window), then to the desktop.
Ref<XbpWindow> SetAppWindow();
Ref<XbpWindow> SetAppWindow(const Ref<XbpWindow>& window);  // returns the previous one
// The window with the input focus; a destroyed one falls back to the application window.
// A dialog that holds frames and is given the focus passes it on to its active frame, the one
// where the keys were last in it (else the one in front), unless they were last on its own
// area or controls. A window that goes while it has the focus hands it to the window that had
// it before, else to its owner, else to the main window.
Ref<XbpWindow> SetAppFocus();
Ref<XbpWindow> SetAppFocus(const Ref<XbpWindow>& window);  // returns the previous one

// Destroys every window, empties the queue and forgets the application window and the focus;
// the program calls it before it ends, tests between cases.
void resetGui();

// ==== Interaction service ===================================================================

// Buttons and answers of ConfirmBox (the codes of `ConfirmBoxCodes`); the style adds an icon.
inline constexpr int kButtonsOk = 0;
inline constexpr int kButtonsOkCancel = 1;
inline constexpr int kButtonsAbortRetryIgnore = 2;
inline constexpr int kButtonsYesNoCancel = 3;
inline constexpr int kButtonsYesNo = 4;
inline constexpr int kButtonsRetryCancel = 5;
inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerCancel = 2;
inline constexpr int kAnswerAbort = 3;
inline constexpr int kAnswerRetry = 4;
inline constexpr int kAnswerIgnore = 5;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;
inline constexpr int kIconStop = 16;
inline constexpr int kIconQuestion = 32;
inline constexpr int kIconWarning = 48;
inline constexpr int kIconInfo = 64;
// A style bit of ConfirmBox: the second button is the default one, which Enter presses (the
// first is, without it). A question whose Yes can lose the user's work makes its No the default.
inline constexpr int kDefaultButton2 = 256;

struct FileDialogRequest {
    enum Kind { Open, Save };
    Kind kind = Open;
    std::string title;
    std::string folder;        // where the dialog starts (the current directory)
    std::string proposedName;  // a name or a mask, possibly with a folder
    std::vector<std::pair<std::string, std::string>> filters;  // {text shown, mask}
};

// Everything that waits for a person or the outside world. Tests replace it with a script.
class GuiService {
  public:
    virtual ~GuiService() = default;
    virtual void msgBox(const std::string& text, const std::string& title) = 0;
    // The answer code of the button pressed; `defaultButton` counts the buttons from 0.
    virtual int confirmBox(const Ref<XbpWindow>& owner, const std::string& text,
                           const std::string& title, int buttons, int icon, int defaultButton) = 0;
    // The chosen path, "" on cancel.
    virtual std::string fileDialog(const FileDialogRequest& request) = 0;
    virtual void tone(double frequency, double duration) = 0;
    // Puts a copy of the picture on the clipboard, or empties the clipboard when `image` is
    // null; false when the clipboard cannot take it.
    virtual bool setClipboard(const QImage& image) = 0;
    // The printers that can be chosen, and the name of the default one ("" for none); the
    // system's queues unless a service offers others.
    virtual std::vector<PrinterEntry> printers() { return systemPrinters(); }
    virtual std::string defaultPrinter() { return systemDefaultPrinter(); }
    // The printer's own settings dialog; true when the settings were accepted.
    virtual bool printerSetup(XbpPrinter& printer);
    // The colour dialog, starting from `choice`; true when the user chose a colour, which is
    // then in `choice` with the custom colours as the user left them. The owner may be empty.
    virtual bool chooseColor(const Ref<XbpWindow>& owner, ColorChoice& choice);
};

GuiService& guiService();
// Installs a service (null: the default one with Qt's dialogs); returns the previous one.
GuiService* setGuiService(GuiService* service);

// A modal message box with an OK button.
void MsgBox(std::string_view text, std::string_view title = "");
// A modal box with the text, the title, the buttons code and the style (the icon code, plus
// kDefaultButton2 for a second default button, plus modality flags, which are ignored: every box
// is application-modal); gives the answer code.
int ConfirmBox(const Ref<XbpWindow>& owner, std::string_view text, std::string_view title = "",
               int buttons = kButtonsOk, int style = 0);
void TONE(double frequency, double duration = 1);

#include "platform/gui/drawing_run.h"
#include "platform/gui/help.h"
#include "platform/gui/modality.h"
#include "platform/gui/weak_window.h"
