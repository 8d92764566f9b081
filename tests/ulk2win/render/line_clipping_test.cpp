#include <gtest/gtest.h>

#include "ulk2win/render/render.h"

namespace {

PlotCorners rectangle(double left, double bottom, double right, double top) {
    return {GraPoint{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

struct RegionCase {
    GraPoint point;
    int region;
};

TEST(LineClipping, RegionCodesRunCounterClockwiseFromBelowLeft) {
    const PlotCorners plot = rectangle(100, 100, 500, 400);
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
    const RegionCase cases[] = {
        {{300, 100.7}, kRegionInside}, {{300, 100.5}, kRegionInside},
        {{300, 101}, kRegionInside},   {{300, 100.4}, kRegionBelow},
        {{50, 100.7}, kRegionLeft},    {{50, 100.4}, kRegionBelowLeft},
        {{600, 100.5}, kRegionRight},  {{600, 100}, kRegionBelowRight},
    };
    for (const RegionCase& c : cases)
        EXPECT_EQ(fKamPade(plot, c.point), c.region) << c.point.x << ", " << c.point.y;
}

TEST(LineClipping, IntervalTestsAreClosed) {
    EXPECT_TRUE(fMedTockama(1, 1, 2));
    EXPECT_TRUE(fMedTockama(2, 1, 2));
    EXPECT_FALSE(fMedTockama(1.5, 2, 1));  // the bounds are not swapped
    EXPECT_TRUE(fMedTockamaObe(GraPoint{2, 3}, {4, 1}, {2, 3}));
    EXPECT_TRUE(fMedTockamaObe(GraPoint{3, 2}, {4, 1}, {2, 3}));
    EXPECT_FALSE(fMedTockamaObe(GraPoint{1, 2}, {4, 1}, {2, 3}));
    EXPECT_FALSE(fMedTockamaObe(GraPoint{3, 0}, {4, 1}, {2, 3}));
    EXPECT_FALSE(fMedTockamaObe(std::nullopt, {4, 1}, {2, 3}));
}

}  // namespace
