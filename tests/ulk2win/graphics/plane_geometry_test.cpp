/*
 * Checks the plane geometry helpers with points given as arrays of x and y, counted from 1. Most
 * tests are tables of inputs and expected results, and the shown helpers turn an optional result
 * into text so that a number, a point and "none" fit the same column. Vertical, horizontal and
 * degenerate lines and missing coordinates stand beside the ordinary cases, because a slope
 * formula alone would divide by zero or read a value that is not there.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/test_helpers.h"
#include "ulk2win/graphics/graphics.h"

namespace {

// Stands for a missing coordinate in the tables. The functions answer it with no result, or with 0
// in fOrientTocke.
const Value nil;

// An absent result becomes "none", which keeps it apart from a real 0.
std::string shown(std::optional<double> v) {
    return v ? show(*v) : "none";
}
std::string shown(std::optional<GraPoint> p) {
    return p ? show(Array{p->x, p->y}) : "none";
}

// The line runs on past its two points: through (2, 4) and (0, 0) the slope is 2, so x = -1 gives
// y = -2 and y = -1 gives x = -0.5. A vertical line has no single y and a horizontal one no single
// x, hence "none".
TEST(PlaneGeometry, PointsOnALine) {
    const struct {
        Array a1, a2;
        double at;
        const char* y;  // fPremica at x = at
        const char* x;  // fPremicaY at y = at
    } cases[] = {
        {{0, 0}, {2, 4}, 1, "2", "0.5"},     {{0, 0}, {2, 4}, 2, "4", "1"},
        {{2, 4}, {0, 0}, -1, "-2", "-0.5"},  {{1, 0}, {1, 5}, 3, "none", "1"},  // vertical
        {{0, 3}, {5, 3}, 3, "3", "none"},  // horizontal, also at its own height
        {{2, 2}, {2, 2}, 2, "none", "none"}, {{nil, 0}, {2, 4}, 1, "none", "none"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shown(fPremica(c.a1, c.a2, c.at)), c.y) << show(c.a1) << show(c.a2) << c.at;
        EXPECT_EQ(shown(fPremicaY(c.a1, c.a2, c.at)), c.x) << show(c.a1) << show(c.a2) << c.at;
    }
}

// Two equal points are 0 apart, which is a result, while an empty array or a missing coordinate
// gives none.
TEST(PlaneGeometry, Distances) {
    const struct {
        Array a1, a2;
        const char* expected;
    } cases[] = {
        {{0, 0}, {3, 4}, "5"},      {{3, 4}, {0, 0}, "5"},      {{1, 1}, {1, 1}, "0"},
        {{nil, 0}, {3, 4}, "none"}, {{0, 0}, {3, nil}, "none"}, {{0, 0}, {}, "none"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shown(fDistance(c.a1, c.a2)), c.expected) << show(c.a1) << show(c.a2);
}

// The sign depends on the order of the two line points: (0, 1) is at 1 seen from (0, 0) to (2, 2)
// and at -1 when the ends are swapped. A point on the line counts as 1, so 0 is left to mean that
// a coordinate is missing.
TEST(PlaneGeometry, SidesOfADirectedLine) {
    const struct {
        Array a1, a2, point;
        int expected;
    } cases[] = {
        {{0, 0}, {2, 2}, {0, 1}, 1},
        {{0, 0}, {2, 2}, {1, 0}, -1},
        {{2, 2}, {0, 0}, {0, 1}, -1},
        {{2, 2}, {0, 0}, {1, 0}, 1},
        {{0, 0}, {2, 2}, {1, 1}, 1},  // on the line
        {{0, 2}, {2, 0}, {2, 2}, 1},  // falling line, point above
        {{0, 2}, {2, 0}, {0, 0}, -1},
        {{2, 0}, {0, 2}, {2, 2}, -1},
        {{2, 0}, {0, 2}, {0, 0}, 1},
        // A horizontal or vertical line puts every point on its left.
        {{0, 0}, {2, 0}, {1, -1}, 1},
        {{2, 0}, {0, 0}, {1, -1}, 1},
        {{0, 0}, {0, 2}, {1, 1}, 1},
        {{0, 2}, {0, 0}, {-1, 1}, 1},
        {{nil, 0}, {2, 2}, {0, 1}, 0},
        {{0, 0}, {2, 2}, {0, nil}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fOrientTocke(c.a1, c.a2, c.point), c.expected)
            << show(c.a1) << show(c.a2) << show(c.point);
    }
}

TEST(PlaneGeometry, IntersectionsAndFeet) {
    // In the fifth row the lines are y = x / 2 and y = 3 - x / 2, which meet at x = 3, y = 1.5.
    // Lines that coincide share more than one point and so give none, like parallel ones.
    const struct {
        Array a1, a2, b1, b2;
        const char* expected;
    } crossings[] = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, "{1, 1}"},
        {{1, 0}, {1, 5}, {0, 0}, {2, 2}, "{1, 1}"},  // A vertical
        {{0, 0}, {2, 2}, {1, 0}, {1, 5}, "{1, 1}"},  // B vertical
        {{1, 0}, {1, 5}, {0, 2}, {4, 2}, "{1, 2}"},  // vertical and horizontal
        {{0, 0}, {4, 2}, {0, 3}, {6, 0}, "{3, 1.5}"},
        {{0, 0}, {2, 2}, {0, 1}, {2, 3}, "none"},  // parallel
        {{0, 0}, {2, 2}, {3, 3}, {5, 5}, "none"},  // one line
        {{1, 0}, {1, 5}, {3, 0}, {3, 1}, "none"},  // both vertical
        {{0, 1}, {5, 1}, {0, 4}, {2, 4}, "none"},  // both horizontal
        {{1, 1}, {1, 1}, {0, 2}, {2, 0}, "none"},  // A is a point
        {{0, 0}, {2, nil}, {0, 2}, {2, 0}, "none"},
    };
    for (const auto& c : crossings) {
        EXPECT_EQ(shown(fPresecisce(c.a1, c.a2, c.b1, c.b2)), c.expected)
            << show(c.a1) << show(c.a2) << show(c.b1) << show(c.b2);
    }
    // The foot is where the perpendicular from b meets the line. For b = (0, 5) and the line
    // through (4, 2) the share along it is (0 * 4 + 5 * 2) / 20 = 0.5, which gives (2, 1). Two
    // equal line points have no direction and give none.
    const struct {
        Array a1, a2, b;
        const char* expected;
    } feet[] = {
        {{0, 0}, {2, 2}, {0, 2}, "{1, 1}"},  {{0, 0}, {2, 2}, {1, 1}, "{1, 1}"},  // on the line
        {{0, 0}, {4, 2}, {0, 5}, "{2, 1}"},  {{1, 0}, {1, 5}, {4, 3}, "{1, 3}"},  // vertical
        {{0, 3}, {5, 3}, {2, -1}, "{2, 3}"},                                      // horizontal
        {{1, 1}, {1, 1}, {4, 3}, "none"},    {{0, 0}, {2, 2}, {nil, 2}, "none"},
    };
    for (const auto& c : feet) {
        EXPECT_EQ(shown(fPresekOrto(c.a1, c.a2, c.b)), c.expected)
            << show(c.a1) << show(c.a2) << show(c.b);
    }
}

// Only x decides, with both ends included and in either order: (2, 7) lies far above the segment
// and still counts, and so does (1, 9) beside a vertical segment that ends at y = 5.
TEST(PlaneGeometry, BetweenTheEndsOfASegment) {
    const struct {
        Array a1, a2, b;
        bool expected;
    } cases[] = {
        {{0, 0}, {2, 2}, {2, 7}, true},   {{2, 0}, {0, 0}, {1, 9}, true},
        {{0, 0}, {2, 2}, {0, -4}, true},  {{0, 0}, {2, 2}, {2.5, 1}, false},
        {{2, 0}, {0, 0}, {-1, 0}, false}, {{1, 0}, {1, 5}, {1, 9}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fTockaNaDaljici(c.a1, c.a2, c.b), c.expected) << show(c.b);
}

TEST(PlaneGeometry, TheSegmentOfAPolylineForAnAbscissa) {
    const Array polyline{Array{0, 10}, Array{1, 11}, Array{2, 12}, Array{3, 13}};
    // An inner point belongs to the segment that ends there, so x = 1 gives the first segment and
    // 1.5 the second. An x outside the polyline takes the nearest end segment.
    const struct {
        double x;
        const char* expected;
    } cases[] = {
        {-1, "{0, 10} {1, 11}"},  {0, "{0, 10} {1, 11}"}, {1, "{0, 10} {1, 11}"},
        {1.5, "{1, 11} {2, 12}"}, {2, "{1, 11} {2, 12}"}, {2.5, "{2, 12} {3, 13}"},
        {3, "{2, 12} {3, 13}"},   {5, "{2, 12} {3, 13}"},
    };
    for (const auto& c : cases) {
        Array p1, p2;
        fPremicaK(polyline, c.x, p1, p2);
        EXPECT_EQ(show(p1) + " " + show(p2), c.expected) << c.x;
    }
    // The points are copies, and a polyline without a segment for the abscissa leaves them
    // alone.
    Array p1, p2;
    fPremicaK(polyline, 0.5, p1, p2);
    p1[2] = 99;
    EXPECT_EQ(polyline[1].array()[2].num(), 10);
    // The middle point has no x, so neither neighbouring segment can be tested against 2 and the
    // old contents must survive.
    const Array gap{Array{0, 0}, Array{nil, 0}, Array{4, 0}};
    Array q1{"old"}, q2{"old"};
    fPremicaK(gap, 2, q1, q2);
    EXPECT_EQ(show(q1) + show(q2), "{\"old\"}{\"old\"}");
    // A single point forms no segment. The outputs still hold "old" from the call above, which
    // shows that nothing was written.
    fPremicaK(Table{Array{0, 0}}, 1, q1, q2);
    EXPECT_EQ(show(q1), "{\"old\"}");
}

// Coefficients start at the constant term: {1, 2, 3} at 2 is 1 + 2 * 2 + 3 * 4 = 17. Read from the
// highest power down, it would be 11. No coefficients give 0.
TEST(PlaneGeometry, Polynomials) {
    const struct {
        Array coefficients;
        double x;
        double expected;
    } cases[] = {
        {{1, 2, 3}, 2, 17}, {{}, 5, 0}, {{4}, 9, 4}, {{0, 0, 1}, -3, 9}, {{1, -1}, 0.5, 0.5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fPolinom(c.coefficients, c.x), c.expected) << show(c.coefficients);
}

}  // namespace
