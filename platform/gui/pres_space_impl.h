// The state of a presentation space, shared by the drawing layer's sources. Not part of the
// layer's interface.
#pragma once

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRect>
#include <QRegion>
#include <QTransform>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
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

    // A path in page units, with the transform applied on top when `world`: stroked in the
    // line attributes, or filled in `rgb` with its boundary.
    void strokePath(const QPainterPath& pagePath, bool world);
    void fillPath(const QPainterPath& pagePath, bool world, QRgb rgb);
    static void drawThinOutline(QPainter& p, const QPainterPath& devicePath, bool solid);
};
