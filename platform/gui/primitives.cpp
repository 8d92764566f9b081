// The drawing primitives: the current position, lines, boxes, splines, text and its box,
// rotation, and block copies between presentation spaces.
#include <QFont>
#include <QImage>
#include <QPolygonF>
#include <cmath>
#include <numbers>

#include "platform/gui/pres_space_impl.h"

namespace {

QPointF qpoint(GraPoint p) {
    return {p.x, p.y};
}

// Where a text lies about its reference point, in page units: the left end of its
// baseline, its advance and the extents above and below the baseline.
struct TextGeometry {
    double left = 0;
    double baseline = 0;
    double width = 0;
    double ascent = 0;
    double descent = 0;
};

TextGeometry textGeometry(XbpPresSpace::Impl& d, const QString& text) {
    const QFontMetricsF& fm = d.currentFont().metrics();
    const double k = d.pageUnitsPerMetricPixel();
    TextGeometry g;
    g.width = fm.horizontalAdvance(text) * k;
    g.ascent = fm.ascent() * k;
    g.descent = fm.descent() * k;
    if (d.hAlign == kGraHAlignCenter) g.left = -g.width / 2;
    if (d.hAlign == kGraHAlignRight) g.left = -g.width;
    if (d.vAlign == kGraVAlignTop) g.baseline = -g.ascent;
    if (d.vAlign == kGraVAlignHalf) g.baseline = (g.descent - g.ascent) / 2;
    if (d.vAlign == kGraVAlignBottom) g.baseline = g.descent;
    return g;
}

// A text as the current font reads it.
QString fontText(XbpPresSpace::Impl& d, std::string_view text) {
    return toQString(text, d.currentFont().codePage);
}

GraTextBox boxOf(const TextGeometry& g) {
    const double top = g.baseline + g.ascent;
    const double bottom = g.baseline - g.descent;
    const double right = g.left + g.width;
    return {{g.left, top}, {g.left, bottom}, {right, top}, {right, bottom}};
}

// Makes the path being built go on from `from`: a new figure starts unless the last one
// ends there.
void continuePathAt(XbpPresSpace::Impl& d, GraPoint from) {
    const QPointF a = d.user.map(qpoint(from));
    if (d.path.elementCount() == 0 || d.path.currentPosition() != a) d.path.moveTo(a);
}

QPainterPath boxPath(GraPoint a, GraPoint b) {
    QPainterPath path;
    path.addPolygon(QPolygonF{QPointF(a.x, a.y), QPointF(b.x, a.y), QPointF(b.x, b.y),
                              QPointF(a.x, b.y), QPointF(a.x, a.y)});
    path.closeSubpath();
    return path;
}

// Draws a thin solid line straight into a 32-bit image when both ends lie in `limit`; false
// when it cannot.
bool rasterThinLine(QImage& image, QPointF a, QPointF b, const QRect& limit, QRgb rgb) {
    const QRectF area(limit);
    const auto within = [&area](QPointF p) {
        return p.x() >= area.left() && p.x() < area.right() && p.y() >= area.top() &&
               p.y() < area.bottom();
    };
    if (!within(a) || !within(b) || limit.right() >= 16384 || limit.bottom() >= 16384) return false;
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const int left = limit.left();
    const int top = limit.top();
    const auto width = static_cast<unsigned>(limit.width());
    const auto height = static_cast<unsigned>(limit.height());
    detail::strokeThinLine(int(a.x()), int(a.y()), int(b.x()), int(b.y()), [&](int x, int y) {
        if (static_cast<unsigned>(x - left) < width && static_cast<unsigned>(y - top) < height)
            *reinterpret_cast<QRgb*>(bits + y * stride + x * 4) = rgb;
    });
    return true;
}

GraMatrix multiply(const GraMatrix& a, const GraMatrix& b) {
    GraMatrix out;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            double sum = 0;
            for (int k = 0; k < 3; ++k)
                sum += a.m[r][k] * b.m[k][c];
            out.m[r][c] = sum;
        }
    return out;
}

}  // namespace

std::optional<GraPoint> graPointOf(const Value& v) {
    if (!v.isArray()) return std::nullopt;
    const Array a = v.array();
    if (a.size() < 2 || !a.get(1).isNumber() || !a.get(2).isNumber()) return std::nullopt;
    return GraPoint{a.get(1).num(), a.get(2).num()};
}

Array GraTextBox::toArray() const {
    Array out;
    for (const GraPoint p : {topLeft, bottomLeft, topRight, bottomRight})
        out.push(Array{p.x, p.y});
    return out;
}

GraPoint GraPos(XbpPresSpace& ps, std::optional<GraPoint> p) {
    auto& d = ps.impl();
    const GraPoint previous = d.position;
    if (!p) return previous;
    d.position = *p;
    if (d.pathOpen) d.path.moveTo(d.user.map(qpoint(*p)));
    return previous;
}

namespace {

// A line drawn on the device. Kept out of GraLine, so that the repeats of a drawing run, the
// most frequent lines, take no more than they need.
[[gnu::noinline]] bool strokeLine(XbpPresSpace::Impl& d, GraPoint start, GraPoint to) {
    QPainter* painter = d.activePainter();
    if (!painter) return false;
    const QTransform& map = d.strokeWorldMap;
    const QPen& pen = d.linePen();
    QPointF a = map.map(qpoint(start));
    QPointF b = map.map(qpoint(to));
    if (pen.widthF() == 0) {
        a = detail::nearestPixel(a);
        b = detail::nearestPixel(b);
        const bool direct = d.raster && !d.clipped() && pen.style() == Qt::SolidLine;
        if (direct && rasterThinLine(*d.raster, a, b, d.viewportRect, d.lineRgb | 0xff000000u))
            return true;
    }
    painter->setPen(pen);
    painter->drawLine(a, b);
    return true;
}

// GraLine's work on the points as four numbers. Taken as two points, they are kept in memory
// as they come and read back whole for the current position, which the processor cannot
// serve from the two stores just made: a stall on every line of a graph.
[[gnu::noinline]] bool lineBetween(XbpPresSpace::Impl& d, double fromX, double fromY, double toX,
                                   double toY) {
    const GraPoint from{fromX, fromY};
    const GraPoint to{toX, toY};
    d.position = to;
    if (d.pathOpen) {
        continuePathAt(d, from);
        d.path.lineTo(d.user.map(qpoint(to)));
        return true;
    }
    if (d.repeats && d.repeats->line(from, to)) return true;
    return strokeLine(d, from, to);
}

}  // namespace

bool GraLine(XbpPresSpace& ps, GraPoint from, GraPoint to) {
    return lineBetween(ps.impl(), from.x, from.y, to.x, to.y);
}

bool GraLine(XbpPresSpace& ps, std::optional<GraPoint> from, GraPoint to) {
    return GraLine(ps, from.value_or(ps.impl().position), to);
}

bool GraBox(XbpPresSpace& ps, GraPoint a, GraPoint b, int mode) {
    auto& d = ps.impl();
    const QPainterPath box = boxPath(a, b);
    if (d.pathOpen) {
        d.path.addPath(d.user.map(box));
        return true;
    }
    if (!d.activePainter()) return false;
    if (mode == kGraBoxFill || mode == kGraBoxFillOutline) d.fillPath(box, true, d.areaRgb);
    if (mode != kGraBoxFill) d.strokePath(box, true);
    return true;
}

bool GraSpline(XbpPresSpace& ps, std::span<const GraPoint> points, bool fromCurrentPos) {
    auto& d = ps.impl();
    const std::size_t n = points.size();
    const bool valid = fromCurrentPos ? n >= 3 && n % 3 == 0 : n >= 4 && (n - 1) % 3 == 0;
    if (!valid) return false;
    const GraPoint start = fromCurrentPos ? d.position : points[0];
    const std::size_t first = fromCurrentPos ? 0 : 1;
    QPainterPath curve(qpoint(start));
    for (std::size_t i = first; i + 2 < n; i += 3)
        curve.cubicTo(qpoint(points[i]), qpoint(points[i + 1]), qpoint(points[i + 2]));
    d.position = points[n - 1];
    if (d.pathOpen) {
        continuePathAt(d, start);
        d.path.connectPath(d.user.map(curve));
        return true;
    }
    if (!d.activePainter()) return false;
    d.strokePath(curve, true);
    return true;
}

GraTextBox GraQueryTextBox(XbpPresSpace& ps, std::string_view text) {
    return boxOf(textGeometry(ps.impl(), fontText(ps.impl(), text)));
}

GraTextBox GraQueryTextInk(XbpPresSpace& ps, std::string_view text) {
    auto& d = ps.impl();
    const QString qtext = fontText(d, text);
    const QRectF ink = d.currentFont().metrics().tightBoundingRect(qtext);
    if (ink.isEmpty()) return {};
    const TextGeometry g = textGeometry(d, qtext);
    const double k = d.pageUnitsPerMetricPixel();
    // Qt's rectangle runs downward from the baseline.
    const double left = g.left + ink.left() * k;
    const double right = g.left + ink.right() * k;
    const double top = g.baseline - ink.top() * k;
    const double bottom = g.baseline - ink.bottom() * k;
    return {{left, top}, {left, bottom}, {right, top}, {right, bottom}};
}

bool GraStringAt(XbpPresSpace& ps, std::optional<GraPoint> p, std::string_view text) {
    auto& d = ps.impl();
    const GraPoint at = p.value_or(d.position);
    const QString qtext = fontText(d, text);
    const TextGeometry g = textGeometry(d, qtext);
    d.position = {at.x + g.left + g.width, at.y};
    if (qtext.isEmpty()) return d.device != nullptr;
    QPainter* painter = d.activePainter();
    if (!painter) return false;
    if (d.textBackOpaque) {
        const GraTextBox box = boxOf(g);
        const GraPoint low{at.x + box.bottomLeft.x, at.y + box.bottomLeft.y};
        const GraPoint high{at.x + box.topRight.x, at.y + box.topRight.y};
        d.fillPath(boxPath(low, high), true, d.stringBackRgb);
    }
    // Glyphs are laid out at 96 dpi with y downward, then carried onto the page.
    const double k = d.pageUnitsPerMetricPixel();
    const QTransform layout(k, 0, 0, -k, at.x + g.left, at.y + g.baseline);
    QFont font = d.currentFont().qfont();
    font.setPointSizeF(font.pointSizeF() * detail::kMetricsDpi / d.device->logicalDpiY());
    painter->setWorldTransform(layout * d.worldMap);
    painter->setFont(font);
    painter->setPen(QColor::fromRgb(d.stringRgb));
    painter->drawText(QPointF(0, 0), qtext);
    painter->resetTransform();
    return true;
}

void GraRotate(XbpPresSpace&, GraMatrix& matrix, double degrees, GraPoint center, int mode) {
    const double rad = degrees * std::numbers::pi / 180;
    const double c = std::cos(rad);
    const double s = std::sin(rad);
    GraMatrix rotation;
    rotation.m = {
        {{c, s, 0},
         {-s, c, 0},
         {center.x - center.x * c + center.y * s, center.y - center.x * s - center.y * c, 1}}};
    matrix = mode == kGraTransformAdd ? multiply(matrix, rotation) : rotation;
}

bool GraBitBlt(XbpPresSpace& target, XbpPresSpace& source, const GraRect& targetRect,
               const GraRect& sourceRect, int scaling) {
    auto& s = source.impl();
    auto& t = target.impl();
    if (!s.device || s.device->devType() != QInternal::Image) return false;
    // The right and top edges lie outside the rectangles.
    const QRectF from = s.deviceArea(sourceRect);
    const QRectF to = t.deviceArea(targetRect);
    if (from.isEmpty() || to.isEmpty()) return false;
    QPainter* painter = t.activePainter();
    if (!painter) return false;
    const auto& image = *static_cast<const QImage*>(s.device);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, scaling == kGraBltSmooth);
    if (s.device == t.device) {
        const QRect part = from.toAlignedRect();
        painter->drawImage(to, image.copy(part),
                           QRectF(from.topLeft() - part.topLeft(), from.size()));
    } else {
        painter->drawImage(to, image, from);
    }
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    return true;
}
