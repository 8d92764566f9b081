#include <gtest/gtest.h>

#include "ulk2win/render/render.h"

namespace {

struct CornerCase {
    LegendCounts counts;
    int corner;
};

TEST(Legend, TheCornerWithTheFewestPointsTiesInTheOrder3241) {
    const CornerCase cases[] = {
        {{0, 0, 0, 0}, kLegendTopRight},    {{2, 2, 2, 2}, kLegendTopRight},
        {{1, 0, 5, 0}, kLegendBottomRight}, {{3, 3, 4, 3}, kLegendBottomRight},
        {{5, 5, 5, 4}, kLegendTopLeft},     {{0, 1, 1, 1}, kLegendBottomLeft},
        {{0, 1, 3, 2}, kLegendBottomLeft},  {{9, 9, 8, 9}, kLegendTopRight},
        {{7, 8, 9, 7}, kLegendTopLeft},
    };
    for (const CornerCase& c : cases) {
        EXPECT_EQ(detail::fewestPointsCorner(c.counts), c.corner)
            << c.counts[0] << " " << c.counts[1] << " " << c.counts[2] << " " << c.counts[3];
    }
}

struct CountCase {
    GraPoint point;
    GraSize box;
    LegendCounts counted;
};

// Plot rectangle 100, 100 to 500, 400; a box {47, 28} makes the areas x <= 155 or >= 445 and
// y <= 136 or >= 364.
TEST(Legend, APointCountsForEveryCornerWhoseAreaHoldsIt) {
    const CountCase cases[] = {
        {{300, 250}, {47, 28}, {0, 0, 0, 0}},   {{155, 136}, {47, 28}, {1, 0, 0, 0}},
        {{155.1, 136}, {47, 28}, {0, 0, 0, 0}}, {{445, 136}, {47, 28}, {0, 1, 0, 0}},
        {{445, 364}, {47, 28}, {0, 0, 1, 0}},   {{155, 364}, {47, 28}, {0, 0, 0, 1}},
        {{50, 50}, {47, 28}, {1, 0, 0, 0}},     {{600, 500}, {47, 28}, {0, 0, 1, 0}},
        {{300, 250}, {250, 200}, {1, 1, 1, 1}}, {{300, 380}, {250, 28}, {0, 0, 1, 1}},
    };
    for (const CountCase& c : cases) {
        LegendCounts counts{1, 1, 1, 1};
        LegendCounts& result = fKateriVogal(counts, c.point, {100, 100}, {500, 400}, c.box);
        EXPECT_EQ(&result, &counts);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(counts[i], 1 + c.counted[i])
                << "corner " << i + 1 << " of " << c.point.x << ", " << c.point.y;
    }
}

TEST(Legend, PointOrder) {
    EXPECT_TRUE(fTockaVecja({5, 5}, {5, 5}, 1));
    EXPECT_TRUE(fTockaVecja({6, 7}, {5, 5}, 1));
    EXPECT_FALSE(fTockaVecja({6, 4}, {5, 5}, 1));
    EXPECT_TRUE(fTockaVecja({5, 5}, {6, 7}, 2));
    EXPECT_FALSE(fTockaVecja({6, 7}, {5, 5}, 2));
    EXPECT_FALSE(fTockaVecja({6, 7}, {5, 5}, 3));
}

}  // namespace
