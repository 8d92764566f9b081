/*
 * Checks the point lists that the outline renderer draws from and the mapping of characters to
 * glyph numbers. Each table function fills a table handed to it with thirteen outlines, which the
 * helpers turn into plain points for comparing sizes, bounds, single points and windings. Glyph
 * and point numbers count from 1, while the C++ vectors count from 0. The cell size passed to
 * fOcraOcrP and fOcraOcrP0 has no effect.
 */
#include "tests/ulk2win/ocrfont/glyph_test_support.h"

namespace {

TEST(GlyphNumbers, DigitsSymbolsAndEverythingElse) {
    const struct {
        char c;
        int glyph;
    } cases[] = {
        {'1', 1},     {'5', 5},     {'9', 9},     {'0', 10},    {' ', 10},    {'-', 10},
        {'+', 10},    {'.', 10},    {'A', 10},    {'\0', 10},   {'\xA1', 11}, {'\xDE', 12},
        {'\xE0', 13}, {'\xA0', 10}, {'\xDF', 10}, {'\xFF', 10},
    };
    // char may be signed, which makes '\xA1' negative; the double cast prints 161 instead of a
    // negative number.
    for (const auto& c : cases)
        EXPECT_EQ(ocrGlyphNumber(c.c), c.glyph)
            << static_cast<int>(static_cast<unsigned char>(c.c));
}

// Points of glyphs 1 to 13, adding up to 321; a repeated closing point is counted too.
constexpr std::array<std::size_t, 13> kOutlineSizes{24, 30, 34, 24, 26, 28, 22,
                                                    33, 26, 20, 17, 17, 20};

TEST(OutlineTable, ThirteenOutlinesFillingTheWhole18By27Cell) {
    const Array table = fOcraOcrP(emptyTable(), 18, 27);
    ASSERT_EQ(table.size(), kOcrGlyphCount);
    EXPECT_EQ(totalPoints(table), 321u);
    for (std::size_t k = 1; k <= kOcrGlyphCount; ++k) {
        SCOPED_TRACE(k);
        const auto points = pointsOf(table, k);
        EXPECT_EQ(points.size(), kOutlineSizes[k - 1]);
        EXPECT_EQ(boundsOf(points), (std::array<double, 4>{0, 0, 18, 27}));
        // Glyphs 1, 2 and 11 to 13 repeat their first point at the end; the others leave the last
        // edge to be closed by whoever draws them.
        const bool closesItself = k <= 2 || k >= kOcrGlyphHook;
        EXPECT_EQ(points.front() == points.back(), closesItself);
        for (const GraPoint p : points)
            EXPECT_TRUE(p.x == std::floor(p.x) && p.y == std::floor(p.y));
    }
}

TEST(OutlineTable, PointsAsDrawnUp) {
    const struct {
        std::size_t glyph, position;
        GraPoint point;
    } cases[] = {
        {1, 1, {18, 3}},    {1, 10, {7, 23}},   {2, 26, {4, 12}},  {3, 34, {18, 12}},
        {4, 21, {18, 13}},  {5, 10, {7, 4}},    {6, 19, {4, 12}},  {7, 8, {14, 17}},
        {8, 20, {8, 23}},   {9, 26, {18, 3}},   {10, 20, {18, 1}}, {11, 9, {7, 27}},
        {12, 12, {14, 14}}, {13, 19, {11, 13}},
    };
    const Array table = fOcraOcrP(emptyTable(), 18, 27);
    for (const auto& c : cases)
        EXPECT_EQ(pointsOf(table, c.glyph)[c.position - 1], c.point)
            << "glyph " << c.glyph << " point " << c.position;
}

// One outline reaches every counter along a bridge. Around the counters of 8 and 0 it turns
// the same way as around the outside, so that only the even-odd rule leaves them empty; around
// those of 6 and 9 it turns the other way.
TEST(OutlineTable, CountersLieInsideTheOneOutline) {
    const struct {
        std::size_t glyph;
        GraPoint counter;
        int winding;
        GraPoint stroke;  // a point of a stroke, covered once
    } cases[] = {
        {10, {9, 13.5}, 2, {2, 13.5}}, {8, {9, 8}, 2, {2, 8}},    {8, {9, 19.5}, 2, {6, 20}},
        {6, {9, 6}, 0, {2, 13.5}},     {9, {9, 21}, 0, {16, 10}},
    };
    const Array table = fOcraOcrP(emptyTable(), 18, 27);
    for (const auto& c : cases) {
        const auto outline = pointsOf(table, c.glyph);
        // The sign only tells the direction of the outline, so it is dropped; 0 and 2 are even and
        // stay blank, 1 is odd and is filled.
        EXPECT_EQ(std::abs(windingAbout(outline, c.counter)), c.winding) << c.glyph;
        EXPECT_EQ(std::abs(windingAbout(outline, c.stroke)), 1) << c.glyph;
    }
}

TEST(OutlineTable, TheCellAskedForChangesNothingAndEveryEntryIsReplaced) {
    const Array plain = fOcraOcrP(emptyTable(), 1, 1);
    EXPECT_EQ(show(fOcraOcrP(emptyTable(), 100, 200)), show(plain));

    // Starts from a table filled with other outlines to show that nothing of them survives; sameAs
    // shows that the caller's own array comes back and not a copy.
    Array other = fOcraOcr1(emptyTable(), 40, 40);
    const Array returned = fOcraOcrP(other, 18, 27);
    EXPECT_TRUE(returned.sameAs(other));
    EXPECT_EQ(show(other), show(plain));

    // Two plain numbers instead of thirteen outlines: the call has to replace them and lengthen
    // the array.
    Array shortTable{1, 2};
    EXPECT_EQ(show(fOcraOcrP(shortTable, 0, 0)), show(plain));
}

TEST(EarlierOutlineTable, DiffersOnlyAtTheListedPoints) {
    // changed counts the points that differ from the current table. Where it is 0, the point given
    // is the same in both.
    const struct {
        std::size_t glyph;
        std::size_t changed;
        std::size_t position;
        GraPoint point;  // one of the changed points as the earlier table has it
    } cases[] = {
        {1, 12, 4, {3, 0}},   {2, 18, 29, {17, 3}}, {3, 20, 28, {14, 27}}, {4, 17, 24, {16, 9}},
        {5, 9, 25, {17, 14}}, {6, 10, 17, {5, 23}}, {7, 5, 21, {11, 10}},  {8, 0, 1, {18, 3}},
        {9, 2, 7, {13, 4}},   {10, 0, 1, {18, 3}},  {11, 4, 3, {0, 10}},   {12, 0, 1, {18, 1}},
        {13, 0, 1, {11, 1}},
    };
    const Array earlier = fOcraOcrP0(emptyTable(), 18, 27);
    const Array current = fOcraOcrP(emptyTable(), 18, 27);
    EXPECT_EQ(totalPoints(earlier), 321u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.glyph);
        const auto before = pointsOf(earlier, c.glyph);
        const auto now = pointsOf(current, c.glyph);
        // Must stop here on a mismatch, since the loop below reads both lists up to the length of
        // the first.
        ASSERT_EQ(before.size(), now.size());
        std::size_t changed = 0;
        for (std::size_t i = 0; i < before.size(); ++i)
            changed += !(before[i] == now[i]);
        EXPECT_EQ(changed, c.changed);
        EXPECT_EQ(before[c.position - 1], c.point);
    }
    EXPECT_EQ(show(fOcraOcrP0(emptyTable(), 5, 5)), show(earlier));
}

}  // namespace
