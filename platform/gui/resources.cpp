// The program's own pictures, painted here when first asked for, so the program carries no
// picture files.
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <numbers>

#include "platform/gui/pres_space_impl.h"

namespace {

QColor paletteColor(int index) {
    return QColor::fromRgb(detail::paletteRgb()[index]);
}

// A sine wave across `width` pixels about the line y = `middle`.
QPainterPath wave(double left, double width, double middle, double amplitude, double periods) {
    QPainterPath path;
    for (int i = 0; i <= 64; ++i) {
        const double t = i / 64.0;
        const QPointF p(left + t * width,
                        middle - amplitude * std::sin(t * periods * 2 * std::numbers::pi));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    return path;
}

// A graph: a white sheet, axes, a curve and its markers.
QImage paintIcon() {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(paletteColor(kColorDarkGray), 0));
    p.setBrush(paletteColor(kColorWhite));
    p.drawRect(1, 1, 29, 29);
    p.setPen(QPen(paletteColor(kColorBlack), 0));
    p.drawLine(6, 4, 6, 26);
    p.drawLine(6, 26, 28, 26);
    p.setPen(QPen(paletteColor(kColorBlue), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wave(7, 20, 15, 7, 1));
    p.setPen(Qt::NoPen);
    p.setBrush(paletteColor(kColorRed));
    for (const int x : {9, 17, 24}) {
        const double y = 15 - 7 * std::sin((x - 7) / 20.0 * 2 * std::numbers::pi);
        p.drawRect(QRectF(x - 1.5, y - 1.5, 3, 3));
    }
    return image;
}

// A blue wavy curve on a white ground, in the 16 colours of the palette.
QImage paintAboutLogo() {
    QImage image(32, 31, QImage::Format_RGB32);
    image.fill(paletteColor(kColorWhite));
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(paletteColor(kColorPaleGray), 0));
        p.drawLine(1, 15, 30, 15);
        p.setPen(QPen(paletteColor(kColorBlue), 2));
        p.drawPath(wave(2, 28, 15, 10, 1.5));
    }
    QList<QRgb> colors(detail::paletteRgb().begin(), detail::paletteRgb().end());
    return image.convertToFormat(QImage::Format_Indexed8, colors, Qt::ThresholdDither);
}

}  // namespace

QImage resourceImage(int id) {
    switch (id) {
        case kResourceIcon: {
            static const QImage icon = paintIcon();
            return icon;
        }
        case kResourceAboutLogo: {
            static const QImage logo = paintAboutLogo();
            return logo;
        }
        default:
            return {};
    }
}
