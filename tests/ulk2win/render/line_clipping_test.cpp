/*
 * Checks how a point is classed against a plot rectangle and how a segment is cut at its edges.
 * Tables of points and segments run through fKamPade and fZnotrajRobov, and the region codes or
 * clipped ends are compared with the expected ones. Edges belong to the inside throughout, and
 * coordinates are compared without rounding. The last test covers the closed interval checks on
 * numbers and points.
 */
#include <gtest/gtest.h>

#include "ulk2win/render/render.h"

namespace {

// Corners go counter-clockwise from the lower left.
PlotCorners rectangle(double left, double bottom, double right, double top) {
    return {GraPoint{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

struct RegionCase {
    GraPoint point;
    int region;
};

TEST(LineClipping, RegionCodesRunCounterClockwiseFromBelowLeft) {
    const PlotCorners plot = rectangle(100, 100, 500, 400);
    // Points on an edge or corner count as inside, such as (100, 100) and (500, 400). The last
    // four lie just past one edge: 99.99 is already left of 100.
    const RegionCase cases[] = {
        {{50, 50}, kRegionBelowLeft},    {{300, 50}, kRegionBelow},
        {{600, 50}, kRegionBelowRight},  {{600, 200}, kRegionRight},
        {{600, 450}, kRegionAboveRight}, {{300, 450}, kRegionAbove},
        {{50, 450}, kRegionAboveLeft},   {{50, 200}, kRegionLeft},
        {{100, 100}, kRegionInside},     {{500, 400}, kRegionInside},
        {{300, 100}, kRegionInside},     {{300, 250}, kRegionInside},
        {{300, 99.5}, kRegionBelow},     {{500.5, 400}, kRegionRight},
        {{100, 400.01}, kRegionAbove},   {{99.99, 100}, kRegionLeft},
    };
    for (const RegionCase& c : cases)
        EXPECT_EQ(fKamPade(plot, c.point), c.region) << c.point.x << ", " << c.point.y;
}

// A bottom edge between two whole units (the upper graph of a double graph in a window of
// odd height): a point on or just above it is inside.
TEST(LineClipping, AFractionalBottomEdgeComparesPlainCoordinates) {
    const PlotCorners plot = rectangle(100, 100.5, 500, 400);
    // 100.7 is inside and 100.4 is below the edge at 100.5; cutting both to whole units would give
    // 100 twice and lose the difference.
    const RegionCase cases[] = {
        {{300, 100.7}, kRegionInside}, {{300, 100.5}, kRegionInside},
        {{300, 101}, kRegionInside},   {{300, 100.4}, kRegionBelow},
        {{50, 100.7}, kRegionLeft},    {{50, 100.4}, kRegionBelowLeft},
        {{600, 100.5}, kRegionRight},  {{600, 100}, kRegionBelowRight},
    };
    for (const RegionCase& c : cases)
        EXPECT_EQ(fKamPade(plot, c.point), c.region) << c.point.x << ", " << c.point.y;
}

// Both directions are listed because one call returns only its first point, moved; no value means
// the segment misses the plot.
struct SegmentCase {
    const char* what;
    GraPoint p;
    GraPoint q;
    std::optional<GraPoint> p1;  // p clipped toward q
    std::optional<GraPoint> q1;  // q clipped toward p
};

TEST(LineClipping, EachEndMovesOntoTheEdgeNextToItsRegion) {
    const PlotCorners plot = rectangle(100, 100, 500, 400);
    const std::nullopt_t none = std::nullopt;
    // The fourth case falls 400 over 550 units: it meets y = 400 at x = 50 + 50 * 550 / 400 =
    // 118.75. The fifth reaches x = 100 at y = 76.25, already below the plot, so it yields nothing
    // although its ends lie in different regions.
    const SegmentCase cases[] = {
        {"from the left into the plot",
         {50, 200},
         {300, 200},
         GraPoint{100, 200},
         GraPoint{300, 200}},
        {"from below left through the corner",
         {50, 50},
         {300, 300},
         GraPoint{100, 100},
         GraPoint{300, 300}},
        {"across the plot", {50, 200}, {600, 200}, GraPoint{100, 200}, GraPoint{500, 200}},
        {"from above left to right, through the top and the right edge",
         {50, 450},
         {600, 50},
         GraPoint{118.75, 400},
         GraPoint{500, 50 + 400 * 100.0 / 550}},
        {"past the lower left corner", {50, 120}, {130, 50}, none, none},
        {"vertical, left of the plot", {50, 50}, {50, 300}, none, none},
        {"horizontal, below the plot", {50, 50}, {300, 50}, none, none},
        {"vertical, out through the top",
         {300, 200},
         {300, 600},
         GraPoint{300, 200},
         GraPoint{300, 400}},
        {"both ends in one region", {600, 200}, {700, 300}, none, none},
        {"touching the corner only", {50, 150}, {150, 50}, GraPoint{100, 100}, GraPoint{100, 100}},
        {"zero length inside", {200, 300}, {200, 300}, GraPoint{200, 300}, GraPoint{200, 300}},
        {"zero length outside", {50, 50}, {50, 50}, none, none},
    };
    for (const SegmentCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<GraPoint> p1 = fZnotrajRobov(plot, c.p, c.q);
        const std::optional<GraPoint> q1 = fZnotrajRobov(plot, c.q, c.p);
        // A mismatch ends the test here, since the checks below dereference the expected point
        // whenever a clipped one exists.
        ASSERT_EQ(p1.has_value(), c.p1.has_value());
        ASSERT_EQ(q1.has_value(), c.q1.has_value());
        if (p1) {
            EXPECT_DOUBLE_EQ(p1->x, c.p1->x);
            EXPECT_DOUBLE_EQ(p1->y, c.p1->y);
        }
        if (q1) {
            EXPECT_DOUBLE_EQ(q1->x, c.q1->x);
            EXPECT_DOUBLE_EQ(q1->y, c.q1->y);
        }
    }
}

// Just above a bottom edge between two whole units a segment is inside and drawn whole.
TEST(LineClipping, ASegmentJustAboveAFractionalBottomEdgeIsKept) {
    const PlotCorners plot = rectangle(100, 100.5, 500, 400);
    EXPECT_EQ(fZnotrajRobov(plot, {300, 100.7}, {300, 300}), (GraPoint{300, 100.7}));
    EXPECT_EQ(fZnotrajRobov(plot, {300, 300}, {300, 100.7}), (GraPoint{300, 300}));
    // The outside end lands on 100.5 itself, not on a whole unit.
    EXPECT_EQ(fZnotrajRobov(plot, {300, 50}, {300, 300}), (GraPoint{300, 100.5}));
}

TEST(LineClipping, IntervalTestsAreClosed) {
    EXPECT_TRUE(fMedTockama(1, 1, 2));
    EXPECT_TRUE(fMedTockama(2, 1, 2));
    EXPECT_FALSE(fMedTockama(1.5, 2, 1));  // the bounds are not swapped
    // The corners may come in either order on each axis: (4, 1) and (2, 3) span x 2 to 4 and y 1
    // to 3. An absent point counts as outside.
    EXPECT_TRUE(fMedTockamaObe(GraPoint{2, 3}, {4, 1}, {2, 3}));
    EXPECT_TRUE(fMedTockamaObe(GraPoint{3, 2}, {4, 1}, {2, 3}));
    EXPECT_FALSE(fMedTockamaObe(GraPoint{1, 2}, {4, 1}, {2, 3}));
    EXPECT_FALSE(fMedTockamaObe(GraPoint{3, 0}, {4, 1}, {2, 3}));
    EXPECT_FALSE(fMedTockamaObe(std::nullopt, {4, 1}, {2, 3}));
}

}  // namespace
