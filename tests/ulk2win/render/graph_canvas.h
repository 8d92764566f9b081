// A 600 x 500 pixel page to draw graphs on, with the records a graph window hands to the
// renderer, and reading of what was drawn.
#pragma once

#include <string>
#include <vector>

#include "tests/platform/gui/canvas.h"
#include "tests/support/gui_test.h"
#include "ulk2win/graphics/graphics.h"
#include "ulk2win/render/render.h"

inline Array axis(std::string_view title, double minimum, double maximum, double step) {
    return Array{title, minimum, maximum, step};
}

inline Array paperRect(double width, double height) {
    return Array{width, height, 0, 0, width, height, width, height};
}

// The RGB of a palette colour as the canvas reads it.
inline QRgb rgbOf(int colorNumber) {
    return colorFromNumber(colorNumber)->rgb() & 0xffffff;
}

// With an offset of 24 on both axes, both axes from 0 to 100 by 10, blank axis titles and no
// titles font, the plot rectangle of a 600 x 500 page runs from 24 to 584 across and from 24 to
// 474 upward.
struct PlotFrame {
    double left = 24;
    double bottom = 24;
    double right = 584;
    double top = 474;
};

class GraphTest : public GuiTest {
  protected:
    Canvas canvas{600, 500};
    Array paper = paperRect(600, 500);
    Array xAxis = axis(" ", 0, 100, 10);
    Array yAxis = axis(" ", 0, 100, 10);
    PlotFrame frame;

    XbpPresSpace& ps() { return canvas.space(); }

    // Pixels of one colour outside the rectangle from (left, bottom) to (right, top).
    int countOutside(QRgb rgb, int left, int bottom, int right, int top) const {
        int n = 0;
        for (int y = 0; y < canvas.height; ++y)
            for (int x = 0; x < canvas.width; ++x) {
                const bool inside = left <= x && x <= right && bottom <= y && y <= top;
                n += !inside && canvas.at(x, y) == rgb;
            }
        return n;
    }
    int countInside(QRgb rgb, int left, int bottom, int right, int top) const {
        int n = 0;
        for (int y = bottom; y <= top; ++y)
            for (int x = left; x <= right; ++x)
                n += canvas.at(x, y) == rgb;
        return n;
    }
};
