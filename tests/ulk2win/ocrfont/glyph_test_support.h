// Reading glyph tables in the font's tests: points as plain numbers, outline sizes and
// bounds, and the winding of an outline about a point.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "tests/support/test_helpers.h"
#include "ulk2win/ocrfont/ocrfont.h"

// An outline's points as {x, y} pairs.
inline std::vector<GraPoint> pointsOf(const Array& outline) {
    std::vector<GraPoint> points;
    for (const Value& p : outline)
        points.push_back({p.array()[1].num(), p.array()[2].num()});
    return points;
}
inline std::vector<GraPoint> pointsOf(const Array& table, std::size_t glyph) {
    return pointsOf(table[glyph].array());
}

inline std::size_t totalPoints(const Array& table) {
    std::size_t n = 0;
    for (std::size_t k = 1; k <= table.size(); ++k)
        n += table[k].array().size();
    return n;
}

// {left, bottom, right, top} of a glyph.
inline std::array<double, 4> boundsOf(const std::vector<GraPoint>& points) {
    std::array<double, 4> b{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const GraPoint& p : points)
        b = {std::min(b[0], p.x), std::min(b[1], p.y), std::max(b[2], p.x), std::max(b[3], p.y)};
    return b;
}

// How often the closed outline winds about the point (counter-clockwise positive).
inline int windingAbout(const std::vector<GraPoint>& outline, GraPoint at) {
    int winding = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const GraPoint a = outline[i];
        const GraPoint b = outline[(i + 1) % outline.size()];
        const double side = (b.x - a.x) * (at.y - a.y) - (at.x - a.x) * (b.y - a.y);
        if (a.y <= at.y && b.y > at.y && side > 0) ++winding;
        if (a.y > at.y && b.y <= at.y && side < 0) --winding;
    }
    return winding;
}

// A fresh table of 13 empty entries.
inline Array emptyTable() {
    return Array(kOcrGlyphCount);
}
