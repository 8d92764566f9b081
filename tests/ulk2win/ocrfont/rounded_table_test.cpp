#include "tests/ulk2win/ocrfont/glyph_test_support.h"

namespace {

constexpr double kNear = 1e-9;

constexpr std::array<std::size_t, 13> kRoundedSizes{31, 32, 46, 32, 33, 30, 30,
                                                    37, 30, 22, 23, 25, 27};

TEST(RoundedTable, ThirteenOutlinesInA17By27Cell) {
    const Array table = fOcraOcrS(emptyTable(), 17, 27);
    ASSERT_EQ(table.size(), kOcrGlyphCount);
    EXPECT_EQ(totalPoints(table), 398u);
    for (std::size_t k = 1; k <= kOcrGlyphCount; ++k) {
        SCOPED_TRACE(k);
        const auto points = pointsOf(table, k);
        EXPECT_EQ(points.size(), kRoundedSizes[k - 1]);
        const bool closesItself = k == 1 || k == 2 || k == 8 || k == kOcrGlyphHook;
        EXPECT_EQ(points.front() == points.back(), closesItself);
        // The 4 is narrower than its box: 60 to 840 of 870 units.
        const double left = k == 4 ? 17.0 * 60 / 870 : 0;
        const double right = k == 4 ? 17.0 * 840 / 870 : 17;
        const auto bounds = boundsOf(points);
        EXPECT_NEAR(bounds[0], left, kNear);
        EXPECT_NEAR(bounds[1], 0, kNear);
        EXPECT_NEAR(bounds[2], right, kNear);
        EXPECT_NEAR(bounds[3], 27, kNear);
    }
}

TEST(RoundedTable, RunsPlaceTheCornerPointsOnAQuarticArc) {
    const auto one = pointsOf(fOcraOcrS(emptyTable(), 17, 27), 1);
    // The run 5,2,4: from (780, 0) along x to (870, 120), a third and two thirds of the way.
    const struct {
        std::size_t position;
        double fontX, fontY;
    } cases[] = {
        {2, 870, 120},
        {3, 840, 120 * 16.0 / 81},
        {4, 810, 120 / 81.0},
        {5, 780, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_NEAR(one[c.position - 1].x, 17 * (c.fontX / 870), kNear);
        EXPECT_NEAR(one[c.position - 1].y, 27 * (c.fontY / 1815), kNear);
    }
    EXPECT_NEAR(one[3].x, 15.828, 1e-3);
    EXPECT_NEAR(one[3].y, 0.022, 1e-3);
    EXPECT_NEAR(one[2].x, 16.414, 1e-3);
    EXPECT_NEAR(one[2].y, 0.353, 1e-3);
    // The defining points keep their places exactly.
    EXPECT_EQ(one[1], (GraPoint{17, 120.0 / 1815 * 27}));
    EXPECT_EQ(one[4], (GraPoint{780.0 / 870 * 17, 0}));
}

TEST(RoundedTable, SymbolsAreMovedOntoTheirBoxCorner) {
    const Array table = fOcraOcrS(emptyTable(), 17, 27);
    EXPECT_EQ(pointsOf(table, kOcrGlyphHook)[1], (GraPoint{0, 0}));
    // The chair's point 16 and the fork's point 9 lie on the left edge, point 4 of both on the
    // baseline.
    EXPECT_EQ(pointsOf(table, kOcrGlyphChair)[15].x, 0);
    EXPECT_EQ(pointsOf(table, kOcrGlyphChair)[3].y, 0);
    EXPECT_EQ(pointsOf(table, kOcrGlyphFork)[8].x, 0);
    EXPECT_EQ(pointsOf(table, kOcrGlyphFork)[3].y, 0);
}

// Around the counters of 6, 9 and 0 and the upper one of 8 the outline turns the same way as
// around the outside, around the lower one of 8 the other way: only the even-odd rule leaves
// them all empty.
TEST(RoundedTable, CountersLieInsideTheOneOutline) {
    const struct {
        std::size_t glyph;
        double fontX, fontY;  // a counter's middle in font units
        int winding;
    } cases[] = {
        {6, 435, 395, 2}, {9, 435, 1402, 2}, {10, 435, 907, 2}, {8, 435, 1300, 2}, {8, 435, 512, 0},
    };
    const Array table = fOcraOcrS(emptyTable(), 17, 27);
    const auto cell = [](double fontX, double fontY) {
        return GraPoint{17 * fontX / 870, 27 * fontY / 1815};
    };
    for (const auto& c : cases) {
        const auto outline = pointsOf(table, c.glyph);
        EXPECT_EQ(std::abs(windingAbout(outline, cell(c.fontX, c.fontY))), c.winding) << c.glyph;
        EXPECT_EQ(std::abs(windingAbout(outline, cell(800, 400))), 1) << c.glyph;
    }
}

TEST(RoundedTable, TheCellAskedForChangesNothingAndEveryEntryIsReplaced) {
    const Array plain = fOcraOcrS(emptyTable(), 1, 1);
    EXPECT_EQ(show(fOcraOcrS(emptyTable(), 40, 60)), show(plain));
    Array other = fOcraOcrP(emptyTable());
    EXPECT_TRUE(fOcraOcrS(other, 17, 27).sameAs(other));
    EXPECT_EQ(show(other), show(plain));
}

// A list of four points whose inner two a run places.
Array corner(GraPoint from, GraPoint to) {
    Array list;
    for (const GraPoint p : {from, GraPoint{-1, -1}, GraPoint{-2, -2}, to})
        list.push(Array{p.x, p.y});
    return list;
}

TEST(Spline, ThePointsBetweenFollowTheArcFlatAtTheFirstPoint) {
    const struct {
        int n1I, n2I, nk;
        GraPoint second, third;
    } cases[] = {
        // Spaced along x from (0, 0) to (3, 81): flat at the first.
        {1, 4, 3, {1, 1}, {2, 16}},
        {1, 4, 4, {1, 1}, {2, 16}},
        // Spaced along y from (0, 0) to (3, 81).
        {1, 4, 1, {3.0 / 81, 27}, {3.0 * 16 / 81, 54}},
        {1, 4, 2, {3.0 / 81, 27}, {3.0 * 16 / 81, 54}},
        // From the other end, flat at (3, 81): the arc turned half a turn about the middle.
        {4, 1, 3, {1, 81 - 16}, {2, 81 - 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n1I << "," << c.n2I << "," << c.nk);
        Array list = corner({0, 0}, {3, 81});
        EXPECT_TRUE(fxSpline(list, c.n1I, c.n2I, c.nk).sameAs(list));
        const std::vector<GraPoint> placed = pointsOf(list);
        EXPECT_EQ(placed[0], (GraPoint{0, 0}));
        EXPECT_NEAR(placed[1].x, c.second.x, kNear);
        EXPECT_NEAR(placed[1].y, c.second.y, kNear);
        EXPECT_NEAR(placed[2].x, c.third.x, kNear);
        EXPECT_NEAR(placed[2].y, c.third.y, kNear);
        EXPECT_EQ(placed[3], (GraPoint{3, 81}));
    }
}

TEST(Spline, NeighboursAndEqualPositionsLeaveTheListAlone) {
    for (const auto& [n1I, n2I] : {std::pair{2, 3}, std::pair{3, 2}, std::pair{2, 2}}) {
        Array list = corner({0, 0}, {3, 81});
        const std::string before = show(list);
        fxSpline(list, n1I, n2I, 3);
        EXPECT_EQ(show(list), before) << n1I << "," << n2I;
    }
}

TEST(Spline, AnAxisOutsideOneToFourOrAPositionOutsideTheListIsAnError) {
    Array list = corner({0, 0}, {3, 81});
    EXPECT_THROW(fxSpline(list, 1, 4, 0), RuntimeError);
    EXPECT_THROW(fxSpline(list, 1, 4, 5), RuntimeError);
    EXPECT_THROW(fxSpline(list, 1, 7, 3), RuntimeError);
    EXPECT_THROW(fxSpline(list, -1, 2, 3), RuntimeError);
}

using Curve = double (*)(double, std::array<double, 2>, std::array<double, 2>);

TEST(Curves, ThroughBothPointsAndAtTheMiddle) {
    const struct {
        const char* name;
        Curve curve;
        double middle;  // the share of y2 - y1 reached half-way
    } curves[] = {
        {"fxX1", fxX1, 0.5},
        {"fxX2", fxX2, 0.25},
        {"fxX4", fxX4, 1.0 / 16},
    };
    const std::array<std::array<double, 4>, 3> pairs{
        {{0, 4, 10, 30}, {2, -6, 5, -3}, {-1, 1, 0, 8}}};
    for (const auto& c : curves)
        for (const auto& [x1, x2, y1, y2] : pairs) {
            SCOPED_TRACE(testing::Message() << c.name << " " << x1 << "," << x2);
            EXPECT_NEAR(c.curve(x1, {x1, x2}, {y1, y2}), y1, kNear);
            EXPECT_NEAR(c.curve(x2, {x1, x2}, {y1, y2}), y2, kNear);
            EXPECT_NEAR(c.curve((x1 + x2) / 2, {x1, x2}, {y1, y2}), y1 + (y2 - y1) * c.middle,
                        kNear);
        }
}

TEST(Curves, TheCubicIsFlatAtTheFirstPointAndDependsOnTheOrigin) {
    EXPECT_DOUBLE_EQ(fxX3(1.5, {1, 2}, {0, 1}), 0.21875);
    EXPECT_DOUBLE_EQ(fxX3(2, {1, 2}, {0, 1}), 1);
    EXPECT_DOUBLE_EQ(fxX3(1, {1, 2}, {0, 1}), 0);
    // The same two points moved one unit to the right give another curve in between.
    EXPECT_NE(fxX3(2.5, {2, 3}, {0, 1}), 0.21875);
    EXPECT_NEAR(fxX3(2.5, {2, 3}, {0, 1}), 0.25 * 6.5 / 7, kNear);
}

TEST(Curves, TwoPointsAtOneXGiveTheFirstY) {
    for (const Curve curve : {fxX1, fxX2, fxX3, fxX4})
        EXPECT_EQ(curve(5, {2, 2}, {7, 9}), 7);
}

}  // namespace
