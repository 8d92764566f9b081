/*
 * Checks the glyph table that fOcraOcr1 builds for a given cell width and height. A coordinate in
 * it is the sum of a grid term, which scales with the cell in fortieths, and a fixed stroke term,
 * which does not. In a 40 by 40 cell the grid terms come out whole, so points can be compared
 * exactly; cells of other sizes, empty and negative ones included, then tell the two terms apart.
 * pointsOf reads one entry, numbered from 1, and windingAbout counts the outline's turns about a
 * point.
 */
#include "tests/ulk2win/ocrfont/glyph_test_support.h"

namespace {

// Builds a fresh table for each call, so cases with different cell sizes cannot affect one
// another.
std::vector<GraPoint> glyphIn(std::size_t glyph, double width, double height) {
    return pointsOf(fOcraOcr1(emptyTable(), width, height), glyph);
}

// Points per outline, glyph 1 first; they add up to the 174 checked below.
constexpr std::array<std::size_t, 13> kGridSizes{12, 12, 15, 15, 14, 14, 12,
                                                 20, 15, 11, 12, 10, 12};

TEST(StrokeGridTable, ThirteenOutlinesOnColumns7To33AndRows0To26) {
    const Array table = fOcraOcr1(emptyTable(), 40, 40);
    ASSERT_EQ(table.size(), kOcrGlyphCount);
    EXPECT_EQ(totalPoints(table), 174u);
    for (std::size_t k = 1; k <= kOcrGlyphCount; ++k) {
        SCOPED_TRACE(k);
        const auto points = pointsOf(table, k);
        EXPECT_EQ(points.size(), kGridSizes[k - 1]);
        // The last point does not repeat the first, so the closing edge is implied: the 0 ends on
        // (33, 4) and starts on (33, 0).
        EXPECT_FALSE(points.front() == points.back());
        // The 8 is a column wider on each side.
        const double left = k == 8 ? 6 : 7;
        // The bounds come as left, bottom, right, top. The outlines are centred in the 40 columns,
        // so the right edge is 40 - 7 = 33, or 40 - 6 = 34 for the 8.
        EXPECT_EQ(boundsOf(points), (std::array<double, 4>{left, 0, 40 - left, 26}));
    }
}

TEST(StrokeGridTable, CoordinatesAreGridTermsPlusStrokeTerms) {
    const struct {
        std::size_t glyph;
        double width, height;
        std::vector<GraPoint> points;
    } cases[] = {
        {10,
         40,
         40,
         {{33, 0},
          {7, 0},
          {7, 26},
          {33, 26},
          {33, 4},
          {29, 4},
          {11, 4},
          {11, 22},
          {29, 22},
          {29, 4},
          {33, 4}}},
        {1,
         40,
         40,
         {{33, 9},
          {33, 0},
          {7, 0},
          {7, 4},
          {18, 4},
          {18, 22},
          {7, 22},
          {7, 26},
          {22, 26},
          {22, 4},
          {29, 4},
          {29, 9}}},
        // Only the stroke terms are left in a cell of no size.
        {10,
         0,
         0,
         {{0, 0},
          {0, 0},
          {0, 0},
          {0, 0},
          {0, 4},
          {-4, 4},
          {4, 4},
          {4, -4},
          {-4, -4},
          {-4, 4},
          {0, 4}}},
        // Negative sizes turn the grid terms round and keep the stroke terms.
        {10,
         -40,
         -40,
         {{-33, 0},
          {-7, 0},
          {-7, -26},
          {-33, -26},
          {-33, 4},
          {-37, 4},
          {-3, 4},
          {-3, -30},
          {-37, -30},
          {-37, 4},
          {-33, 4}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(glyphIn(c.glyph, c.width, c.height), c.points)
            << c.glyph << " in " << c.width << " x " << c.height;
}

// The first point of the 1 is 33/40 of the width and 13/40 of the height less a stroke of 4: 30 *
// 33/40 = 24.75 and 50 * 13/40 - 4 = 12.25. Rounding to whole units would lose both.
TEST(StrokeGridTable, FractionsAreKept) {
    const GraPoint first = glyphIn(1, 30, 50)[0];
    EXPECT_EQ(first, (GraPoint{24.75, 12.25}));
}

TEST(StrokeGridTable, XFollowsOnlyTheWidthAndYOnlyTheHeight) {
    const Array square = fOcraOcr1(emptyTable(), 40, 40);
    const Array tall = fOcraOcr1(emptyTable(), 40, 100);
    const Array wide = fOcraOcr1(emptyTable(), 100, 40);
    for (std::size_t k = 1; k <= kOcrGlyphCount; ++k) {
        const auto s = pointsOf(square, k), t = pointsOf(tall, k), w = pointsOf(wide, k);
        for (std::size_t i = 0; i < s.size(); ++i) {
            EXPECT_EQ(t[i].x, s[i].x) << k << " point " << i + 1;
            EXPECT_EQ(w[i].y, s[i].y) << k << " point " << i + 1;
        }
    }
}

// Strokes keep 4 units however large the cell: the frame of the 0 in a cell of 400.
TEST(StrokeGridTable, StrokesKeepTheirWidthAsTheCellGrows) {
    // With 400 / 40 = 10 units to a grid step, the inner corner at column 7 and row 26 is 70 + 4 =
    // 74 and 260 - 4 = 256.
    const auto zero = glyphIn(10, 400, 400);
    EXPECT_EQ(zero[4], (GraPoint{330, 4}));
    EXPECT_EQ(zero[5], (GraPoint{326, 4}));
    EXPECT_EQ(zero[7], (GraPoint{74, 256}));
}

// Every outline runs clockwise; the counters of 0, 8 and 9 turn the same way, that of the 6 the
// other way, so that only the even-odd rule leaves them all empty.
TEST(StrokeGridTable, CountersLieInsideTheOneOutline) {
    const struct {
        std::size_t glyph;
        GraPoint counter;
        int winding;
    } cases[] = {
        {10, {20, 13}, -2},  {8, {20, 7.5}, -2}, {8, {20, 18.5}, -2},
        {9, {20, 19.5}, -2}, {6, {20, 6.5}, 0},
    };
    const Array table = fOcraOcr1(emptyTable(), 40, 40);
    for (const auto& c : cases) {
        const auto outline = pointsOf(table, c.glyph);
        EXPECT_EQ(windingAbout(outline, c.counter), c.winding) << c.glyph;
        // The point (32, 1) lies within the stroke at the lower right, where the outline passes
        // round once; -1 fixes the clockwise sense that the signs above rely on.
        EXPECT_EQ(windingAbout(outline, {32, 1}), -1) << c.glyph << ": the outside, clockwise";
    }
}

TEST(StrokeGridTable, EveryEntryIsReplaced) {
    // Starting from a table already filled with other outlines shows that nothing of them survives
    // and that the caller's own array is refilled and returned.
    Array other = fOcraOcrS(emptyTable());
    EXPECT_TRUE(fOcraOcr1(other, 40, 40).sameAs(other));
    EXPECT_EQ(show(other), show(fOcraOcr1(emptyTable(), 40, 40)));
}

}  // namespace
