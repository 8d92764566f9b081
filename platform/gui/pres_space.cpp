// A presentation space: its device, the mapping from page units to device pixels, the
// painter on the device, and the clipping.
#include <QBitmap>
#include <QImage>
#include <QPaintDevice>
#include <cmath>

#include "platform/gui/pres_space_impl.h"

namespace {

// These formats keep a pixel in 32 bits with the colour in the lower 24, which lets inkWithin read
// scan lines as QRgb.
bool isSettableRaster(const QImage& image) {
    switch (image.format()) {
        case QImage::Format_RGB32:
        case QImage::Format_ARGB32:
        case QImage::Format_ARGB32_Premultiplied:
            return true;
        default:
            return false;
    }
}

bool isRasterDevice(const QPaintDevice* device) {
    const int type = device->devType();
    return type == QInternal::Image || type == QInternal::Pixmap || type == QInternal::Widget;
}

}  // namespace

XbpPresSpace::Impl::Impl() {
    lineAttr = Array{kColorBlack, kGraMixOverpaint, 0, kLineSolid};
    markerAttr = Array{kColorBlack,           kColorWhite,  kGraMixOverpaint,
                       kGraBackMixLeaveAlone, kMarkerCross, Array{5, 5}};
    stringAttr =
        Array{kColorBlack, kColorWhite, kGraMixOverpaint, kGraBackMixLeaveAlone, Value(), Value(),
              Value(),     Value(),     kGraHAlignLeft,   kGraVAlignBaseline,    Value(), Value()};
    areaAttr =
        Array{kColorBlack, kColorWhite, kGraMixOverpaint, kGraBackMixLeaveAlone, kGraFillSolid};
    const auto& palette = detail::paletteRgb();
    // Entries beyond the palette stay black.
    colorTable.fill(qRgb(0, 0, 0));
    std::copy(palette.begin(), palette.end(), colorTable.begin());
    refreshColors();
}

// Moves the space to another device, or to none when `dev` is null. The old painter ends first,
// while its device is still expected to stand. Viewport, clipping and any collected path go with
// the old device; the user transform and the drawing attributes stay.
void XbpPresSpace::Impl::bind(QPaintDevice* dev, GraSize pageSize, int pageUnits, Object* owner) {
    endPainter();
    painterFailed = false;
    device = dev;
    deviceObject = owner;
    units = pageUnits == kGraUnitTenthMm ? kGraUnitTenthMm : kGraUnitPixel;
    viewport.reset();
    clipRegion.reset();
    clipPath.reset();
    pathOpen = false;
    pathReady = false;
    path = QPainterPath();
    raster = nullptr;
    deviceHeight = 0;
    page = pageSize;
    if (dev) {
        deviceHeight = dev->height();
        if (dev->devType() == QInternal::Image) {
            auto* image = static_cast<QImage*>(dev);
            if (isSettableRaster(*image)) raster = image;
        }
        if (page.width <= 0 || page.height <= 0) {
            const bool pixels = units == kGraUnitPixel;
            // A page without a size takes the whole device, in page units. At 300 dpi, 3000 pixels
            // give 3000 / (300 / 254) = 2540 tenths of a millimetre. The device and units must be
            // set by now, as the resolution is read from them.
            page = {dev->width() / (pixels ? 1.0 : deviceDpiX() / 254.0),
                    dev->height() / (pixels ? 1.0 : deviceDpiY() / 254.0)};
        }
    }
    updateMaps();
}

// Derives every map from the viewport, page, units and user transform, so it must run after a
// change to any of them. A viewport on a page with a size decides the scale alone: 200 pixels for
// a page 100 wide give 2, whatever the units.
void XbpPresSpace::Impl::updateMaps() {
    ++epoch;
    double sx = 1;
    double sy = 1;
    double left = 0;
    double bottom = 0;
    if (viewport && page.width > 0 && page.height > 0) {
        sx = (viewport->right - viewport->left) / page.width;
        sy = (viewport->top - viewport->bottom) / page.height;
        left = viewport->left;
        bottom = viewport->bottom;
    } else if (units == kGraUnitTenthMm && device) {
        sx = deviceDpiX() / 254.0;
        sy = deviceDpiY() / 254.0;
    }
    // The page's y runs upward and the device's downward, hence the negative scale. Without a
    // viewport, on a device 480 high in pixel units, page y 0 maps to 480 and y 1 to 479.
    pageMap = QTransform(sx, 0, 0, -sy, left, deviceHeight - bottom);
    // Qt applies the left factor first: the user transform, then the page map.
    worldMap = user * pageMap;
    strokeWorldMap = worldMap * QTransform::fromTranslate(0, -1);
    viewportRect = deviceRectOfViewport();
}

double XbpPresSpace::Impl::deviceDpiX() const {
    if (!device) return detail::kMetricsDpi;
    // Taken from the dots per metre to keep the fraction, which the whole-numbered logicalDpiX
    // would lose: 3780 dots give 96.012.
    if (device->devType() == QInternal::Image)
        return static_cast<const QImage*>(device)->dotsPerMeterX() * 0.0254;
    return device->logicalDpiX();
}

double XbpPresSpace::Impl::deviceDpiY() const {
    if (!device) return detail::kMetricsDpi;
    if (device->devType() == QInternal::Image)
        return static_cast<const QImage*>(device)->dotsPerMeterY() * 0.0254;
    return device->logicalDpiY();
}

double XbpPresSpace::Impl::normalLineWidth() const {
    if (!device || isRasterDevice(device)) return 1;
    // Off the raster a line grows with the resolution to stay visible: at three times kMetricsDpi
    // it is 3 device units wide.
    return std::max(1.0, deviceDpiY() / detail::kMetricsDpi);
}

double XbpPresSpace::Impl::pageUnitsPerMetricPixel() const {
    return units == kGraUnitTenthMm ? 254.0 / detail::kMetricsDpi : 1.0;
}

double XbpPresSpace::Impl::deviceScale() const {
    // The geometric mean of the two scales, so 2 across and 8 down give 4. The flipped y makes the
    // determinant negative, hence the absolute value.
    return std::sqrt(std::abs(worldMap.determinant()));
}

QTransform XbpPresSpace::Impl::strokeMap(bool world) const {
    return world ? strokeWorldMap : pageMap * QTransform::fromTranslate(0, -1);
}

// Fills aim at pixel centres, strokes at pixel numbers. On a device 480 high, page point (0, 0)
// becomes (0.5, 479.5) here and (0, 479) in strokeMap: the same bottom left pixel.
QTransform XbpPresSpace::Impl::fillMap(bool world) const {
    return (world ? worldMap : pageMap) * QTransform::fromTranslate(0.5, -0.5);
}

// Opens the painter on first use and keeps it until endPainter. Null means that nothing can be
// drawn, so callers must test for it. A failed begin is remembered until the next bind, so later
// calls do not try again.
QPainter* XbpPresSpace::Impl::activePainter() {
    // The painter may set pixels in any colour: a drawing run's repeats are over.
    if (repeats) repeats->forget();
    if (auto* printer = dynamic_cast<XbpPrinter*>(deviceObject)) return printerPainter(*printer);
    if (painter) return painter;
    if (!device || painterFailed) return nullptr;
    auto p = std::make_unique<QPainter>();
    if (!p->begin(device)) {
        painterFailed = true;
        return nullptr;
    }
    ownPainter = std::move(p);
    painter = ownPainter.get();
    setUpPainter();
    return painter;
}

// A printer's pages are painted by its document's painter, opened by startDoc; every new page
// gets the space's clipping again.
QPainter* XbpPresSpace::Impl::printerPainter(const XbpPrinter& printer) {
    QPainter* p = device == printer.paintDevice() ? printer.documentPainter() : nullptr;
    if (p != painter || printer.pageNumber() != painterPage) {
        painter = p;
        painterPage = printer.pageNumber();
        if (painter) setUpPainter();
    }
    return painter;
}

void XbpPresSpace::Impl::setUpPainter() {
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    applyClip();
}

void XbpPresSpace::Impl::endPainter() {
    painter = nullptr;
    painterPage = 0;
    // A printer's document painter is only let go, since the printer owns it; just the space's own
    // painter is ended.
    if (!ownPainter) return;
    ownPainter->end();
    ownPainter.reset();
}

QRect XbpPresSpace::Impl::deviceRectOfViewport() const {
    if (!device) return {};
    const QRect whole(0, 0, device->width(), device->height());
    if (!viewport) return whole;
    const QRectF area = QRectF(QPointF(viewport->left, deviceHeight - viewport->top),
                               QPointF(viewport->right, deviceHeight - viewport->bottom))
                            .normalized();
    // Rounded outward, so a pixel the viewport covers in part belongs to it, then cut to the
    // device.
    return area.toAlignedRect().intersected(whole);
}

QRectF XbpPresSpace::Impl::deviceArea(const GraRect& r) const {
    return QRectF(pageMap.map(QPointF(r.left, r.bottom)), pageMap.map(QPointF(r.right, r.top)))
        .normalized();
}

void XbpPresSpace::Impl::applyClip() {
    if (!painter) return;
    // Paths are mapped to device pixels before they are drawn, and the clips are held in device
    // pixels too, so the painter must have no transform of its own.
    painter->resetTransform();
    painter->setClipping(false);
    if (viewport) painter->setClipRect(viewportRect);
    // A clip narrows the viewport where there is one; otherwise it stands alone.
    const Qt::ClipOperation op = viewport ? Qt::IntersectClip : Qt::ReplaceClip;
    if (clipRegion) painter->setClipRegion(*clipRegion, op);
    if (clipPath) painter->setClipPath(*clipPath, op);
}

// Stores the clip in device pixels, so later changes of viewport or transform do not move it. It
// reaches an open painter only through applyClip. At most one of clipRegion and clipPath is set.
void XbpPresSpace::Impl::setClip(const QPainterPath& pagePath) {
    ++epoch;
    clipRegion.reset();
    clipPath.reset();
    if (!device || !isRasterDevice(device)) {
        clipPath = fillMap(false).map(pagePath);
        return;
    }
    // On a raster the path is filled and outlined into a mask, and the painted pixels become the
    // region. The clip thereby includes its boundary pixels, as fillPath does.
    QImage mask(device->width(), device->height(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(fillMap(false).map(pagePath));
    p.setPen(QPen(Qt::black, 0, Qt::SolidLine, Qt::SquareCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(strokeMap(false).map(pagePath));
    p.end();
    clipRegion = QRegion(QBitmap::fromImage(mask.createAlphaMask()));
}

const QPen& XbpPresSpace::Impl::linePen() const {
    const double normal = normalLineWidth();
    // Only a width above 1 follows the scale: 3 at scale 2 gives 6. Other widths mean the device's
    // normal line.
    const LinePenKey key{lineRgb, lineWidth > 1 ? lineWidth * deviceScale() : normal, normal,
                         lineType};
    if (key == linePenKey) return linePenCache;
    linePenKey = key;
    const double width = key.width;
    // Qt draws a pen of width 0 one pixel wide, and strokePath tells thin lines by that 0.
    QPen pen(QColor::fromRgb(lineRgb), width <= 1 ? 0 : width);
    pen.setCapStyle(width <= 1 ? Qt::SquareCap : Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    static const std::array<QList<qreal>, 5> patterns{{
        {},
        {1, 2},
        {5, 3},
        {9, 3, 1, 3},
        {9, 3, 1, 3, 1, 3},
    }};
    if (lineType > kLineSolid && lineType <= kLineDashDoubleDot) {
        // Qt measures dashes in pen widths, so a pen thinner than the normal line would shrink
        // them. With normal 6 and width 2 the factor is 3, and a dash of 5 comes to 5 * 3 * 2 = 30
        // pixels, five normal widths.
        const double factor = std::max(1.0, normal / std::max(1.0, width));
        QList<qreal> dashes = patterns[lineType];
        for (qreal& d : dashes)
            d *= factor;
        // This also changes the pen's style from SolidLine, by which strokePath picks the unbroken
        // polyline.
        pen.setDashPattern(dashes);
    }
    linePenCache = pen;
    return linePenCache;
}

void XbpPresSpace::Impl::strokePath(const QPainterPath& pagePath, bool world) {
    QPainter* p = activePainter();
    if (!p) return;
    const QPainterPath devicePath = strokeMap(world).map(pagePath);
    const QPen pen = linePen();
    p->setPen(pen);
    p->setBrush(Qt::NoBrush);
    if (pen.widthF() > 0) {
        p->drawPath(devicePath);
        return;
    }
    drawThinOutline(*p, devicePath, pen.style() == Qt::SolidLine);
}

void XbpPresSpace::Impl::drawThinOutline(QPainter& p, const QPainterPath& devicePath, bool solid) {
    // Each corner goes to its nearest pixel. A polyline leaves out the pixels of its inner
    // corners, so solid lines go piece by piece; dashes run on along a polyline.
    for (QPolygonF polygon : devicePath.toSubpathPolygons()) {
        for (QPointF& point : polygon)
            point = detail::nearestPixel(point);
        if (!solid) {
            p.drawPolyline(polygon);
            continue;
        }
        // A figure of a single point has no segment to draw and would otherwise leave no mark.
        if (polygon.size() == 1) p.drawPoint(polygon[0]);
        for (qsizetype i = 1; i < polygon.size(); ++i)
            p.drawLine(polygon[i - 1], polygon[i]);
    }
}

void XbpPresSpace::Impl::fillPath(const QPainterPath& pagePath, bool world, QRgb rgb) {
    QPainter* p = activePainter();
    if (!p) return;
    const QColor color = QColor::fromRgb(rgb);
    p->setPen(Qt::NoPen);
    p->setBrush(color);
    p->drawPath(fillMap(world).map(pagePath));
    // The boundary belongs to the area, as it does to an outline.
    p->setPen(QPen(color, 0, Qt::SolidLine, Qt::SquareCap));
    p->setBrush(Qt::NoBrush);
    drawThinOutline(*p, strokeMap(world).map(pagePath), true);
}

XbpPresSpace::XbpPresSpace() : impl_(std::make_unique<Impl>()) {}

// A painter must end before its device goes, so a device that goes earlier has to be released
// first, through destroy or endPaint.
XbpPresSpace::~XbpPresSpace() {
    impl_->endPainter();
}

// Binds no device: until configure gives one, a new space has nothing to draw on.
bool XbpPresSpace::create() {
    impl_->created = true;
    return true;
}

bool XbpPresSpace::create(QPaintDevice* device, GraSize pageSize, int units, Object* deviceObject) {
    return configure(device, pageSize, units, deviceObject);
}

bool XbpPresSpace::configure(QPaintDevice* device, GraSize pageSize, int units,
                             Object* deviceObject) {
    impl_->bind(device, pageSize, units, deviceObject);
    impl_->created = true;
    return true;
}

void XbpPresSpace::destroy() {
    impl_->bind(nullptr, {}, kGraUnitPixel, nullptr);
    impl_->created = false;
}

int XbpPresSpace::status() const {
    return impl_->created ? 1 : 0;
}

Object* XbpPresSpace::device() const {
    return impl_->deviceObject;
}

QPaintDevice* XbpPresSpace::paintDevice() const {
    return impl_->device;
}

int XbpPresSpace::units() const {
    return impl_->units;
}

GraSize XbpPresSpace::pageSize() const {
    return impl_->page;
}

bool XbpPresSpace::setViewport(const GraRect& r) {
    // A side of no length would give a scale of 0 and a map that cannot be inverted, as inkWithin
    // needs. Swapped sides are accepted and mirror the picture.
    if (r.right == r.left || r.top == r.bottom) return false;
    impl_->viewport = r;
    impl_->updateMaps();
    // Must follow updateMaps, which works out the viewportRect used here.
    impl_->applyClip();
    return true;
}

void XbpPresSpace::setGraTransform(const GraMatrix& matrix, int mode) {
    const auto& m = matrix.m;
    const QTransform t(m[0][0], m[0][1], m[1][0], m[1][1], m[2][0], m[2][1]);
    // Adding applies the old transform first and the new one to its result: after a doubling, an
    // added shift of 10 takes x 5 to 20. The matrix works on row vectors, with the shift in its
    // third row; its third column is not read.
    impl_->user = mode == kGraTransformAdd ? impl_->user * t : t;
    impl_->updateMaps();
}

GraMatrix XbpPresSpace::graTransform() const {
    const QTransform& t = impl_->user;
    GraMatrix out;
    out.m = {{{t.m11(), t.m12(), 0}, {t.m21(), t.m22(), 0}, {t.dx(), t.dy(), 1}}};
    return out;
}

void XbpPresSpace::endPaint() {
    impl_->endPainter();
}

// Finds the smallest page rectangle around the pixels that differ from the background colour.
// Empty when the device is no readable image, the colour is outside 0 to 15, or nothing else is
// found.
std::optional<GraRect> XbpPresSpace::inkWithin(const GraRect& area, int background) const {
    const Impl& d = *impl_;
    if (!d.raster || d.raster->isNull() || background < 0 || background > 15) return std::nullopt;
    const QRectF edges =
        d.pageMap.mapRect(QRectF(QPointF(area.left, area.bottom), QPointF(area.right, area.top)));
    // Leaves out two pixels along each edge. QRect's right and bottom are inclusive, hence the 3:
    // edges at 10 and 20 cover pixels 10 to 19, and 12 to 17 are searched. An area too narrow for
    // that gives an empty rectangle and the loops do not run.
    const QRect inside = QRect(QPoint(static_cast<int>(std::floor(edges.left())) + 2,
                                      static_cast<int>(std::floor(edges.top())) + 2),
                               QPoint(static_cast<int>(std::ceil(edges.right())) - 3,
                                      static_cast<int>(std::ceil(edges.bottom())) - 3))
                             .intersected(d.raster->rect());
    // Alpha is masked off here and below, so only the colour is compared.
    const QRgb paper = detail::paletteRgb()[static_cast<std::size_t>(background)] & 0xffffff;
    QRect ink;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(d.raster->constScanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if ((line[x] & 0xffffff) != paper) ink |= QRect(x, y, 1, 1);
        }
    }
    if (ink.isEmpty()) return std::nullopt;
    // As a QRectF the ink spans whole pixels, so one pixel comes back one pixel wide and not as a
    // point.
    const QRectF page = d.pageMap.inverted().mapRect(QRectF(ink));
    // The page's y runs upward: Qt's top is its bottom.
    return GraRect{page.left(), page.top(), page.right(), page.bottom()};
}
