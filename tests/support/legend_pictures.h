// A graph's legend told from its curves on two pictures of the same graph, drawn with its legend
// and without it: the legend's ink is where the two differ, the curves' what the picture without
// it shows in colour (frame, ticks, labels, titles and grid are black or grey).
#pragma once

#include <QImage>
#include <QRect>
#include <algorithm>

class LegendPictures {
  public:
    LegendPictures(QImage withLegend, QImage withoutLegend) : without_(std::move(withoutLegend)) {
        const QImage with = std::move(withLegend).convertToFormat(QImage::Format_RGB32);
        without_ = without_.convertToFormat(QImage::Format_RGB32);
        if (with.size() != without_.size()) return;
        for (int y = 0; y < with.height(); ++y) {
            for (int x = 0; x < with.width(); ++x) {
                if (with.pixel(x, y) != without_.pixel(x, y)) legend_ |= QRect(x, y, 1, 1);
            }
        }
    }

    // The legend's ink, in the pictures' pixels from their top left; empty where none differ.
    QRect legend() const { return legend_; }
    // The pixels of the curves within a rectangle of the pictures.
    int curvesIn(const QRect& r) const {
        const QRect within = r.intersected(without_.rect());
        int n = 0;
        for (int y = within.top(); y <= within.bottom(); ++y) {
            for (int x = within.left(); x <= within.right(); ++x)
                n += coloured(without_.pixel(x, y));
        }
        return n;
    }
    int curvesUnderLegend() const { return legend_.isEmpty() ? 0 : curvesIn(legend_); }

  private:
    static bool coloured(QRgb c) {
        return std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)}) >
               40;
    }

    QImage without_;
    QRect legend_;
};
