// A white bitmap with a pixel presentation space on it, read back in page coordinates
// (origin at the bottom-left pixel, y upward).
#pragma once

#include <QImage>
#include <QRect>
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/gui/gui.h"

struct Canvas {
    Ref<XbpBitmap> bitmap = make<XbpBitmap>();
    Ref<XbpPresSpace> ps = make<XbpPresSpace>();
    int width;
    int height;

    Canvas(int w, int h) : width(w), height(h) {
        ps->create();
        bitmap->make(w, h);
        bitmap->presSpace(ps);
    }

    XbpPresSpace& space() { return *ps; }
    const QImage& image() const { return bitmap->image(); }

    QRgb at(int x, int y) const { return image().pixel(x, height - 1 - y) & 0xffffff; }
    bool inked(int x, int y) const { return at(x, y) != 0xffffff; }

    int count(QRgb rgb) const {
        int n = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                n += at(x, y) == (rgb & 0xffffff);
        return n;
    }
    int inkCount() const { return width * height - count(0xffffff); }

    // The smallest page rectangle holding every non-white pixel, as
    // {left, bottom, right, top} inclusive; all -1 when nothing is drawn.
    std::array<int, 4> inkBounds() const {
        std::array<int, 4> b{-1, -1, -1, -1};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                if (!inked(x, y)) continue;
                if (b[0] < 0) b = {x, y, x, y};
                b = {std::min(b[0], x), std::min(b[1], y), std::max(b[2], x), std::max(b[3], y)};
            }
        return b;
    }

    // Rows of '#' (drawn) and '.' (white) over a page rectangle, top row first.
    std::vector<std::string> art(int left, int bottom, int w, int h) const {
        std::vector<std::string> rows;
        for (int y = bottom + h - 1; y >= bottom; --y) {
            std::string row;
            for (int x = left; x < left + w; ++x)
                row += inked(x, y) ? '#' : '.';
            rows.push_back(row);
        }
        return rows;
    }
};

// A white image at 254 dpi, where one unit of a 0.1 mm page is one pixel.
inline QImage tenthMillimetreImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(10000);
    image.setDotsPerMeterY(10000);
    return image;
}

// Attribute arrays with only the given positions set.
inline Array attrs(std::size_t size, std::initializer_list<std::pair<std::size_t, Value>> set) {
    Array a(size);
    for (const auto& [pos, v] : set)
        a[pos] = v;
    return a;
}

// A number Value.
inline Value num(double v) {
    return Value(v);
}
