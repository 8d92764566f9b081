// Markers. A graph draws up to millions of them, so on an image the symbol is rasterised
// once per box size and colour and then set pixel by pixel; other devices get the outline.
#include <QImage>
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "platform/gui/pres_space_impl.h"

namespace {

constexpr double c30 = 0.8660254037844386;  // cos 30°

struct Stroke {
    QPointF from;
    QPointF to;
};

// The strokes of a symbol, drawn on images and on other devices alike, in a box of half-size
// {1, 1} about its centre (every symbol is symmetric, so y may run either way); the dots and
// circles have none. A closed figure runs on from stroke to stroke back to its start.
std::vector<Stroke> strokesOf(int symbol) {
    switch (symbol) {
        case kMarkerBlank:
        case kMarkerDot:
        case kMarkerSmallCircle:
            return {};
        case kMarkerPlus:
            return {{{-1, 0}, {1, 0}}, {{0, -1}, {0, 1}}};
        case kMarkerDiamond:
        case kMarkerSolidDiamond:
            return {{{-1, 0}, {0, 1}}, {{0, 1}, {1, 0}}, {{1, 0}, {0, -1}}, {{0, -1}, {-1, 0}}};
        case kMarkerSquare:
        case kMarkerSolidSquare:
            return {{{-1, -1}, {1, -1}}, {{1, -1}, {1, 1}}, {{1, 1}, {-1, 1}}, {{-1, 1}, {-1, -1}}};
        case kMarkerSixPointStar:
            return {{{0, -1}, {0, 1}}, {{-c30, -0.5}, {c30, 0.5}}, {{-c30, 0.5}, {c30, -0.5}}};
        case kMarkerEightPointStar:
            return {{{-1, 0}, {1, 0}}, {{0, -1}, {0, 1}}, {{-1, -1}, {1, 1}}, {{-1, 1}, {1, -1}}};
        default:
            return {{{-1, -1}, {1, 1}}, {{-1, 1}, {1, -1}}};
    }
}

// The symbol's shape for vector devices, in a box of half-size {1, 1} about the origin;
// `filled` tells whether the shape is filled rather than stroked.
QPainterPath markerPath(int symbol, bool& filled) {
    filled = symbol == kMarkerSolidDiamond || symbol == kMarkerSolidSquare || symbol == kMarkerDot;
    QPainterPath path;
    if (symbol == kMarkerDot) path.addEllipse(QPointF(0, 0), 0.5, 0.5);
    if (symbol == kMarkerSmallCircle) path.addEllipse(QPointF(0, 0), 1, 1);
    QPointF start;
    for (const Stroke& s : strokesOf(symbol)) {
        if (path.elementCount() == 0 || path.currentPosition() != s.from) {
            path.moveTo(s.from);
            start = s.from;
        }
        path.lineTo(s.to);
        if (s.to == start) path.closeSubpath();
    }
    return path;
}

// The pixels of a symbol in a box of width x height pixels.
detail::MarkerMask rasteriseMarker(int symbol, int width, int height) {
    detail::MarkerMask mask;
    mask.symbol = symbol;
    mask.width = width;
    mask.height = height;
    // Coordinates about the box centre, y upward, in pixels. Strokes run through the
    // outermost pixel centres, so a box n pixels wide is n pixels wide. An even extent has
    // its centre between two pixels; it is drawn about the pixel right of (above) it.
    const double hx = (width - 1) / 2.0;
    const double hy = (height - 1) / 2.0;
    const double shiftX = width % 2 == 0 ? 0.5 : 0;
    const double shiftY = height % 2 == 0 ? 0.5 : 0;
    std::set<std::pair<int, int>> pixels;
    const auto put = [&](double x, double y) {
        pixels.emplace(static_cast<int>(std::lround(x + shiftX)),
                       static_cast<int>(std::lround(y + shiftY)));
    };
    // A segment between two points of the unit box: one pixel for each pixel column (or
    // row) along its longer extent. Rounding half away from zero keeps symbols symmetric.
    const auto segment = [&](double x0, double y0, double x1, double y1) {
        const double ax = x0 * hx, ay = y0 * hy, bx = x1 * hx, by = y1 * hy;
        const bool alongX = std::abs(bx - ax) >= std::abs(by - ay);
        const double from = alongX ? std::min(ax, bx) : std::min(ay, by);
        const double to = alongX ? std::max(ax, bx) : std::max(ay, by);
        const double shift = alongX ? shiftX : shiftY;
        const double length = alongX ? bx - ax : by - ay;
        for (long k = std::lround(from + shift); k <= std::lround(to + shift); ++k) {
            const double along = k - shift;
            const double t =
                length == 0 ? 0 : std::clamp((along - (alongX ? ax : ay)) / length, 0.0, 1.0);
            if (alongX)
                put(along, ay + t * (by - ay));
            else
                put(ax + t * (bx - ax), along);
        }
    };
    // Every pixel whose centre satisfies `inside` (given in unit-box coordinates).
    const auto fill = [&](auto inside) {
        const int nx = static_cast<int>(std::ceil(hx));
        const int ny = static_cast<int>(std::ceil(hy));
        for (int j = -ny; j <= ny; ++j)
            for (int i = -nx; i <= nx; ++i) {
                const double x = i - shiftX;
                const double y = j - shiftY;
                if (inside(hx > 0 ? x / hx : 0.0, hy > 0 ? y / hy : 0.0)) pixels.emplace(i, j);
            }
    };
    constexpr double eps = 1e-9;
    for (const Stroke& s : strokesOf(symbol))
        segment(s.from.x(), s.from.y(), s.to.x(), s.to.y());
    switch (symbol) {
        case kMarkerSolidDiamond:
            fill([](double x, double y) { return std::abs(x) + std::abs(y) <= 1 + eps; });
            break;
        case kMarkerSolidSquare:
            fill([](double x, double y) {
                return std::abs(x) <= 1 + eps && std::abs(y) <= 1 + eps;
            });
            break;
        case kMarkerDot:
            pixels.emplace(0, 0);
            fill([](double x, double y) { return x * x + y * y <= 0.25 + eps; });
            break;
        case kMarkerSmallCircle: {
            // The pixels within half a pixel of the circle through the box's edges.
            const double r = std::max(std::min(hx, hy), 0.5);
            fill([r](double x, double y) { return std::abs(std::hypot(x, y) - 1) * r < 0.5; });
            break;
        }
        default:
            break;
    }
    for (const auto& [x, y] : pixels) {
        mask.offsets.emplace_back(x, -y);
        mask.bounds |= QRect(x, -y, 1, 1);
    }
    return mask;
}

int boxPixels(double pageExtent, double scale) {
    return std::max(1, static_cast<int>(std::lround(std::abs(pageExtent * scale))));
}

}  // namespace

void XbpPresSpace::Impl::ensureMask() {
    const int width = boxPixels(markerBox.width, pageMap.m11());
    const int height = boxPixels(markerBox.height, pageMap.m22());
    if (mask.symbol == markerSymbol && mask.width == width && mask.height == height) return;
    mask = rasteriseMarker(markerSymbol, width, height);
    maskSprite = QImage();
}

void detail::stampMarker(uchar* bits, qsizetype stride, const MarkerMask& mask, int x, int y,
                         const QRect& limit, QRgb rgb) {
    const QRect placed = mask.bounds.translated(x, y);
    if (limit.contains(placed)) {
        uchar* origin = bits + y * stride + x * 4;
        for (const QPoint o : mask.offsets)
            *reinterpret_cast<QRgb*>(origin + o.y() * stride + o.x() * 4) = rgb;
        return;
    }
    if (!limit.intersects(placed)) return;
    for (const QPoint o : mask.offsets) {
        const int px = x + o.x();
        const int py = y + o.y();
        if (limit.contains(px, py)) *reinterpret_cast<QRgb*>(bits + py * stride + px * 4) = rgb;
    }
}

namespace {

// Under a clipping path the painter sets the pixels, so the clipping applies exactly.
bool drawSprite(XbpPresSpace::Impl& d, int x, int y) {
    QPainter* painter = d.activePainter();
    if (!painter) return false;
    if (d.mask.offsets.empty()) return true;
    if (d.maskSprite.isNull() || d.maskSpriteRgb != d.markerRgb) {
        d.maskSprite = QImage(d.mask.bounds.size(), QImage::Format_ARGB32_Premultiplied);
        d.maskSprite.fill(Qt::transparent);
        for (const QPoint o : d.mask.offsets)
            d.maskSprite.setPixel(o - d.mask.bounds.topLeft(), d.markerRgb | 0xff000000u);
        d.maskSpriteRgb = d.markerRgb;
    }
    painter->drawImage(QPoint(x, y) + d.mask.bounds.topLeft(), d.maskSprite);
    return true;
}

bool drawOutline(XbpPresSpace::Impl& d, QPointF at) {
    QPainter* painter = d.activePainter();
    if (!painter) return false;
    bool filled = false;
    const QPainterPath unit = markerPath(d.markerSymbol, filled);
    const double hx = std::abs(d.markerBox.width * d.pageMap.m11()) / 2;
    const double hy = std::abs(d.markerBox.height * d.pageMap.m22()) / 2;
    const QTransform place =
        QTransform::fromScale(hx, hy) * QTransform::fromTranslate(at.x(), at.y() - 1);
    const QColor color = QColor::fromRgb(d.markerRgb);
    const double width = d.normalLineWidth();
    painter->setPen(QPen(color, width <= 1 ? 0 : width, Qt::SolidLine, Qt::SquareCap));
    painter->setBrush(filled ? QBrush(color) : QBrush(Qt::NoBrush));
    painter->drawPath(place.map(unit));
    return true;
}

// A marker drawn on the device at the current position. Kept out of GraMarker, so that the
// repeats of a drawing run, the most frequent markers, take no more than they need.
[[gnu::noinline]] bool markPosition(XbpPresSpace::Impl& d) {
    if (!d.device) return false;
    if (d.markerSymbol == kMarkerBlank) return true;
    const QPointF at = d.worldMap.map(QPointF(d.position.x, d.position.y));
    if (!d.raster) return drawOutline(d, at);
    // A point this far from any image sets none of its pixels, and no pixel number holds it.
    constexpr double kFar = 1 << 30;
    if (!(std::abs(at.x()) < kFar && std::abs(at.y()) < kFar)) return true;
    d.ensureMask();
    const int x = static_cast<int>(std::floor(at.x() + 0.5));
    const int y = static_cast<int>(std::floor(at.y() - 0.5));
    if (d.clipped()) return drawSprite(d, x, y);
    detail::stampMarker(d.raster->bits(), d.raster->bytesPerLine(), d.mask, x, y, d.viewportRect,
                        d.markerRgb | 0xff000000u);
    return true;
}

// GraMarker's work on the point as two numbers: taken as a point, it is kept in memory as it
// comes and read back whole, which the processor cannot serve from the two stores just made.
[[gnu::noinline]] bool markAt(XbpPresSpace::Impl& d, double x, double y) {
    const GraPoint p{x, y};
    d.position = p;
    if (d.repeats && d.repeats->marker(p)) return true;
    return markPosition(d);
}

}  // namespace

bool GraMarker(XbpPresSpace& ps, std::optional<GraPoint> p) {
    auto& d = ps.impl();
    if (p) d.position = *p;
    if (d.repeats && d.repeats->marker(d.position)) return true;
    return markPosition(d);
}

bool GraMarker(XbpPresSpace& ps, GraPoint p) {
    return markAt(ps.impl(), p.x, p.y);
}
