// The GUI run-time over Qt 6: what the program calls by name to draw, measure text, keep
// pictures and use the clipboard. Texts handed to it are byte strings in code page 1250.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/runtime/value.h"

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
// The rectangle with opposite corners `a` and `b`: outlined in the line attributes, filled
// in the area attributes, or both.
bool GraBox(XbpPresSpace& ps, GraPoint a, GraPoint b, int mode = kGraBoxOutline);
// The current marker symbol centred in the marker box at `p` (the current position when
// nullopt); the current position ends at the marked point.
bool GraMarker(XbpPresSpace& ps, std::optional<GraPoint> p = std::nullopt);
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
// Serif and the console face map to metric-compatible faces; a trailing " Bold" or
// " Italic" sets the weight or style.
struct FontFace {
    QString family;
    bool bold = false;
    bool italic = false;
};
FontFace mapFontFace(std::string_view faceName);

// The face name of the run-time's console face.
inline constexpr std::string_view kConsoleFontFace = "Console";

class XbpFont : public Object {
  public:
    XbpFont();
    ~XbpFont() override;
    std::string className() const override { return "XbpFont"; }

    // Set before create or configure. A point size of 0 or less takes its size from
    // `height` (pixels at 96 dpi) when that is given, else it is 1 point.
    std::string familyName;
    double nominalPointSize = 0;
    bool bold = false;
    bool italic = false;
    int codePage = 0;   // accepted; texts are always read as code page 1250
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
// Every write to the clipboard goes through one replaceable service, so that tests record
// it instead of touching the system's clipboard.

class ClipboardService {
  public:
    virtual ~ClipboardService() = default;
    virtual void clear() = 0;
    virtual bool setImage(const QImage& image) = 0;
};
// Installs a service (nullptr: the system's clipboard through QClipboard); returns the one
// before.
ClipboardService* setClipboardService(ClipboardService* service);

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
