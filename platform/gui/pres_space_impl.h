// The state of a presentation space, shared by the drawing layer's sources. Not part of the
// layer's interface.
#pragma once

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRect>
#include <QRegion>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/gui/gui.h"

namespace detail {

// The whole device point nearest to a point: the pixel an aliased thin line puts there.
inline QPointF nearestPixel(QPointF p) {
    return {std::floor(p.x() + 0.5), std::floor(p.y() + 0.5)};
}

// Pixels at 96 dpi per inch, the resolution of all text metrics, and that resolution in dots
// per metre, as images keep it.
inline constexpr double kMetricsDpi = 96.0;
inline constexpr int kMetricsDotsPerMeter = 3780;

// The palette's RGB values, index 0 to 15.
const std::array<QRgb, 16>& paletteRgb();
// The dialog background of the desktop scheme.
QRgb dialogBackgroundRgb();

// A GIF file of the image: exact colours up to 256, else a median cut to 256.
QByteArray encodeGif(const QImage& image, std::optional<QRgb> transparent);

// A marker symbol rasterised once for one pixel box: the pixels to set, relative to the
// pixel of the marked point.
struct MarkerMask {
    int symbol = -1;
    int width = 0;
    int height = 0;
    std::vector<QPoint> offsets;
    QRect bounds;  // of the offsets
};

// Qt's cosmetic stroker in 26.6 fixed point, for one aliased line with square caps between
// two whole device points: the same pixels, set directly. A graph of a large data file draws
// a line per point, and this spares the painter's work for each.
inline int fixedDiv16(int a, int b) {
    return static_cast<int>((static_cast<qint64>(a) << 16) / b);
}

template <class SetPixel>
void strokeThinLine(int x1, int y1, int x2, int y2, SetPixel set) {
    x1 *= 64;
    y1 *= 64;
    x2 *= 64;
    y2 *= 64;
    const bool steep = std::abs(x2 - x1) < std::abs(y2 - y1);
    if (steep) {
        std::swap(x1, y1);
        std::swap(x2, y2);
    }
    if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const int inc = x2 > x1 ? fixedDiv16(y2 - y1, x2 - x1) : 0;
    int minor = y1 * 1024 - (inc >> 1);
    x1 -= 32;
    x2 += 32;
    int major = (x1 + 32) >> 6;
    const int end = (x2 + 32) >> 6;
    minor += ((major * 64) + (inc > 0 ? 32 : 0) - x1) * inc >> 6;
    for (; major < end; ++major, minor += inc) {
        if (steep) {
            set(minor >> 16, major);
        } else {
            set(major, minor >> 16);
        }
    }
}

// Sets the symbol's pixels about the pixel {x, y}, inside `limit`, into the 32-bit pixels
// `bits` whose rows are `stride` bytes apart.
void stampMarker(uchar* bits, qsizetype stride, const MarkerMask& mask, int x, int y,
                 const QRect& limit, QRgb rgb);

class DrawnRepeats;

}  // namespace detail

struct XbpPresSpace::Impl {
    // Device and mapping.
    bool created = false;
    QPaintDevice* device = nullptr;
    Object* deviceObject = nullptr;
    QImage* raster = nullptr;  // the device, when it is a 32-bit image pixels can be set in
    int units = kGraUnitPixel;
    GraSize page;
    std::optional<GraRect> viewport;
    int deviceHeight = 0;
    QTransform pageMap;         // page to device area coordinates (Qt's, y downward)
    QTransform user;            // the transform set with setGraTransform
    QTransform worldMap;        // user, then pageMap
    QTransform strokeWorldMap;  // worldMap for aliased strokes (strokeMap(true))
    // The device, or the part the viewport shows; kept by updateMaps, since every marker and
    // line asks for it.
    QRect viewportRect;
    // The painter on the device: the space's own, or on a printer the document's painter,
    // which the printer ends; `painterPage` is the printer page it was set up for.
    QPainter* painter = nullptr;
    std::unique_ptr<QPainter> ownPainter;
    int painterPage = 0;
    bool painterFailed = false;

    // Attributes, as the setters return them, and as they are drawn.
    Array lineAttr;
    Array markerAttr;
    Array stringAttr;
    Array areaAttr;
    QRgb lineRgb = 0;
    QRgb markerRgb = 0;
    QRgb stringRgb = 0;
    QRgb stringBackRgb = 0;
    QRgb areaRgb = 0;
    double lineWidth = 0;
    int lineType = kLineSolid;
    int markerSymbol = kMarkerCross;
    GraSize markerBox{5, 5};
    int hAlign = kGraHAlignLeft;
    int vAlign = kGraVAlignBaseline;
    bool textBackOpaque = false;
    Ref<XbpFont> font;
    Ref<XbpFont> defaultFont;
    GraPoint position;

    // The path being built (in page coordinates, the transform applied) and the clipping.
    bool pathOpen = false;
    bool pathReady = false;
    QPainterPath path;
    // The clipping area in device coordinates: on a raster device exactly the pixels a fill
    // of the path sets, elsewhere the path itself.
    std::optional<QRegion> clipRegion;
    std::optional<QPainterPath> clipPath;
    bool clipped() const { return clipRegion || clipPath; }
    void setClip(const QPainterPath& pagePath);

    std::array<QRgb, 256> colorTable{};

    // The line pen as last made, and what it was made from.
    struct LinePenKey {
        QRgb rgb = 0;
        double width = -1;
        double normal = -1;
        int type = -1;
        bool operator==(const LinePenKey&) const = default;
    };
    mutable LinePenKey linePenKey;
    mutable QPen linePenCache;

    // The marker symbol as last rasterised, and its pixel sprite for clipped drawing.
    detail::MarkerMask mask;
    QImage maskSprite;
    QRgb maskSpriteRgb = 0;

    // Counts every change of the attributes, the mapping, the clipping and the device, so that
    // what is derived from them can tell that it is out of date.
    std::uint64_t epoch = 0;
    // The repeats of the drawing run open on this space (GraDrawingRun), or none.
    detail::DrawnRepeats* repeats = nullptr;

    Impl();

    void bind(QPaintDevice* dev, GraSize pageSize, int pageUnits, Object* owner);
    void updateMaps();
    // The painter on the device, begun when first needed; nullptr without a device.
    QPainter* activePainter();
    QPainter* printerPainter(const XbpPrinter& printer);
    void setUpPainter();
    void endPainter();
    void applyClip();

    // Device points: `world` points have the transform applied on top of the page mapping.
    QTransform strokeMap(bool world) const;  // aliased strokes hit the pixel of a point
    QTransform fillMap(bool world) const;    // a pixel is filled when its point is inside
    double deviceScale() const;              // device pixels per page unit, on average
    double deviceDpiX() const;
    double deviceDpiY() const;  // vertical
    // Device pixels of a line of width "normal": one pixel on screens and images, a pixel
    // at 96 dpi on printers.
    double normalLineWidth() const;
    QRect deviceRectOfViewport() const;  // what viewportRect keeps
    // The device rectangle of a page rectangle, without the transform.
    QRectF deviceArea(const GraRect& r) const;
    double pageUnitsPerMetricPixel() const;  // page units per pixel at 96 dpi

    std::optional<QRgb> resolveColor(double colorNumber) const;
    void refreshColors();
    // The pen of lines, made again only when the colour, width, type or scale changed: a
    // graph of a large data file draws a line per point.
    const QPen& linePen() const;
    XbpFont& currentFont();  // the space's font, or its default font
    // The marker mask of the symbol and box in force, rasterised when they changed.
    void ensureMask();

    // A path in page units, with the transform applied on top when `world`: stroked in the
    // line attributes, or filled in `rgb` with its boundary.
    void strokePath(const QPainterPath& pagePath, bool world);
    void fillPath(const QPainterPath& pagePath, bool world, QRgb rgb);
    static void drawThinOutline(QPainter& p, const QPainterPath& devicePath, bool solid);
};

namespace detail {

// What a drawing run (GraDrawingRun) has drawn straight into the image of a pixel device, in
// one colour since the last thing that could have set a pixel in another: the pixels on which
// markers of the current mask were stamped, and the lines recently drawn, each by its two end
// pixels. A line or marker asked for again sets no pixel that does not hold its colour already.
class DrawnRepeats {
  public:
    static constexpr int kSegmentSlotBits = 12;
    // Pixel coordinates of the lines remembered stay below this less one, so that a segment's
    // two ends fit a key of 56 bits, with the generation of the memory above them, and no key
    // has every bit set.
    static constexpr int kMostPixel = 1 << 14;

    explicit DrawnRepeats(XbpPresSpace::Impl& d);

    // The marker at the page point, stamped or left out as a repeat; false when it is not
    // one that goes straight into the image, for the general way to draw it.
    bool marker(GraPoint p);
    // The line between the page points, likewise.
    bool line(GraPoint from, GraPoint to);
    // Something else drew on the device: nothing drawn before counts as a repeat any more.
    void forget();

  private:
    void refresh() {
        if (epoch_ != d_.epoch) takeState();
    }
    void takeState();
    void drawIn(QRgb rgb) {
        if (!drawn_ || rgb != rgb_) startColour(rgb);
    }
    void startColour(QRgb rgb);
    void clearMarkers();
    bool inArea(int x, int y) const {
        return unsigned(x - area_.left()) < unsigned(area_.width()) &&
               unsigned(y - area_.top()) < unsigned(area_.height());
    }
    // The pixel of a line's end at the page point, from the last line's end when it is the
    // same point; false when the pixel lies outside the area.
    bool linePixel(GraPoint p, QPoint& pixel);
    // What is drawn when it is no repeat.
    void stampNew(int x, int y, QRgb rgb);
    void strokeNew(QPoint a, QPoint b, QRgb rgb);
    // Whether the vertical line between the rows y1 and y2 of column x, all in the area, sets
    // no pixel that does not hold the run's colour; when it does, what its column holds grows.
    bool verticalRepeat(int x, int y1, int y2);

    XbpPresSpace::Impl& d_;
    std::uint64_t epoch_ = ~std::uint64_t(0);  // of the space when the state below was taken
    // The device's pixels and the part that may be drawn on.
    uchar* bits_ = nullptr;
    qsizetype stride_ = 0;
    QRect area_;
    double left_ = 0, right_ = 0, top_ = 0, bottom_ = 0;  // of area_, its far edges outside
    // The end of the last line and its pixel.
    bool lastEnd_ = false;
    GraPoint lastPoint_;
    QPoint lastPixel_;
    // The world mapping of markers and of aliased strokes, where both are a scale and a shift.
    double mx_ = 1, my_ = 1, mdx_ = 0, mdy_ = 0;
    double sx_ = 1, sy_ = 1, sdx_ = 0, sdy_ = 0;
    bool markers_ = false;  // markers go straight into the image, nothing clipping them
    bool lines_ = false;    // lines do
    // What was drawn, all of it in `rgb_` (when `drawn_`).
    bool drawn_ = false;
    QRgb rgb_ = 0;
    int maskSymbol_ = -1, maskWidth_ = 0, maskHeight_ = 0;
    std::vector<std::uint64_t> stamped_;            // a bit per pixel of area_
    std::size_t stampedLow_ = 0, stampedHigh_ = 0;  // the words of stamped_ that may hold bits
    std::vector<std::uint64_t> segments_;           // keys by hash; every bit set is no segment
    std::uint8_t generation_ = 0;                   // of the segments and columns that count
    // Per column of area_, a run of rows from its top that vertical lines set:
    // generation << 32 | first << 16 | last. The lines between the points of a jumping series
    // stand mostly in one column each, and soon fall inside what their column holds.
    std::vector<std::uint64_t> columns_;
};

}  // namespace detail

// The repeats are asked for every line and marker of a graph's series, in GraLine and
// GraMarker: inline, so that a repeat costs little more than the question.
namespace detail {

// The whole part toward minus infinity of a number of less than 2^30 units either way.
inline int floorOf(double v) {
    const int whole = static_cast<int>(v);
    return whole - (v < whole);
}

// A line's key: the same for either end first, as the pixels it sets are.
inline std::uint64_t segmentKey(QPoint a, QPoint b, std::uint8_t generation) {
    if (a.x() > b.x() || (a.x() == b.x() && a.y() > b.y())) std::swap(a, b);
    return std::uint64_t(generation) << 56 | std::uint64_t(a.x()) << 42 |
           std::uint64_t(a.y()) << 28 | std::uint64_t(b.x()) << 14 | std::uint64_t(b.y());
}

inline bool DrawnRepeats::marker(GraPoint p) {
    // A point this far from any image sets none of its pixels.
    constexpr double kFar = 1 << 30;
    refresh();
    if (!markers_) return false;
    const double ax = mx_ * p.x + mdx_;
    const double ay = my_ * p.y + mdy_;
    if (!(std::abs(ax) < kFar && std::abs(ay) < kFar)) return false;
    const int x = floorOf(ax + 0.5);
    const int y = floorOf(ay - 0.5);
    const QRgb rgb = d_.markerRgb | 0xff000000u;
    drawIn(rgb);
    if (inArea(x, y)) {
        const std::size_t bit = std::size_t(y - area_.top()) * std::size_t(area_.width()) +
                                std::size_t(x - area_.left());
        const std::size_t word = bit / 64;
        const std::uint64_t mask = std::uint64_t(1) << (bit % 64);
        if (stamped_[word] & mask) return true;
        stamped_[word] |= mask;
        stampedLow_ = std::min(stampedLow_, word);
        stampedHigh_ = std::max(stampedHigh_, word + 1);
    }
    stampNew(x, y, rgb);
    return true;
}

// A pixel of the area, as the aliased stroke puts an end there: the nearest whole device
// point, tested on the unrounded position (whole bounds hold the same for both).
inline bool DrawnRepeats::linePixel(GraPoint p, QPoint& pixel) {
    if (lastEnd_ && p.x == lastPoint_.x && p.y == lastPoint_.y) {
        pixel = lastPixel_;
        return true;
    }
    const double x = sx_ * p.x + sdx_ + 0.5;
    const double y = sy_ * p.y + sdy_ + 0.5;
    if (!(x >= left_ && x < right_ && y >= top_ && y < bottom_)) return false;
    pixel = {floorOf(x), floorOf(y)};
    return true;
}

inline bool DrawnRepeats::line(GraPoint from, GraPoint to) {
    refresh();
    if (!lines_) return false;
    QPoint a, b;
    if (!linePixel(from, a) || !linePixel(to, b)) return false;
    lastEnd_ = true;
    lastPoint_ = to;
    lastPixel_ = b;
    const QRgb rgb = d_.lineRgb | 0xff000000u;
    drawIn(rgb);
    const std::uint64_t key = segmentKey(a, b, generation_);
    std::uint64_t& slot = segments_[static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >>
                                                             (64 - kSegmentSlotBits))];
    if (slot == key) return true;
    slot = key;
    if (a.x() == b.x() && verticalRepeat(a.x(), a.y(), b.y())) return true;
    strokeNew(a, b, rgb);
    return true;
}

inline bool DrawnRepeats::verticalRepeat(int x, int y1, int y2) {
    int first = std::min(y1, y2) - area_.top();
    int last = std::max(y1, y2) - area_.top();
    std::uint64_t& column = columns_[std::size_t(x - area_.left())];
    if ((column >> 32) == generation_) {
        const int heldFirst = int(column >> 16 & 0xFFFF);
        const int heldLast = int(column & 0xFFFF);
        if (heldFirst <= first && last <= heldLast) return true;
        if (first > heldLast + 1 || last < heldFirst - 1) {
            // Apart from what the column holds: the longer run is kept.
            if (heldLast - heldFirst > last - first) return false;
        } else {
            first = std::min(first, heldFirst);
            last = std::max(last, heldLast);
        }
    }
    column = std::uint64_t(generation_) << 32 | std::uint64_t(first) << 16 | std::uint64_t(last);
    return false;
}

}  // namespace detail
