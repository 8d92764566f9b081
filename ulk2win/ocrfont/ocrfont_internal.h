// What the glyph tables and renderers share inside the subsystem.
#pragma once

#include <span>

#include "platform/gui/gui.h"

namespace ocr {

// The run-time's quotient: one by zero is 0 and the computation goes on (an empty string has
// cells of width 0).
inline double quotient(double a, double b) {
    return b == 0 ? 0 : a / b;
}

// ---- Coordinates on a grid of 40 over the cell, with a stroke term ----------------------------
//
// A coordinate written as in the tables: a grid number g (g/40 of the cell's size) plus a
// multiple of the stroke width b, so that `13 - b / 2` reads as it does in the drawing. A few
// coordinates are a plain fraction of the cell instead.

struct Stroke {
    double widths = 0;
};
inline constexpr Stroke b{1};
constexpr Stroke operator*(double k, Stroke s) {
    return {k * s.widths};
}
constexpr Stroke operator/(Stroke s, double k) {
    return {s.widths / k};
}

struct GridTerm {
    double part = 0;
    double whole = 40;
    double strokes = 0;

    constexpr GridTerm(int grid) : part(grid) {}
    constexpr GridTerm(Stroke s) : strokes(s.widths) {}
    constexpr GridTerm(double part, double whole, double strokes)
        : part(part), whole(whole), strokes(strokes) {}

    // The product is taken before the division, and the stroke term added last.
    double at(double size, double strokeWidth) const {
        return size * part / whole + strokes * strokeWidth;
    }
};
constexpr GridTerm operator+(int grid, Stroke s) {
    return {static_cast<double>(grid), 40, s.widths};
}
constexpr GridTerm operator-(int grid, Stroke s) {
    return {static_cast<double>(grid), 40, -s.widths};
}
// A coordinate that is the fraction f of the cell's size.
constexpr GridTerm fraction(double f) {
    return {f, 1, 0};
}

struct GridPoint {
    GridTerm x;
    GridTerm y;

    // The point in a cell of width w and height h.
    GraPoint in(double w, double h, double strokeWidth) const {
        return {x.at(w, strokeWidth), y.at(h, strokeWidth)};
    }
};

// Makes sure a table has room for all its glyphs.
void makeRoomForGlyphs(Array& aOcr);

}  // namespace ocr
