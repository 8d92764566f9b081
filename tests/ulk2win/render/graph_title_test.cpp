/*
 * Checks where fDrawTitle puts a graph's title, which font it leaves active and how its result
 * tells a missing title from an empty one.
 */
#include <gtest/gtest.h>

#include "tests/ulk2win/render/graph_canvas.h"

namespace {

// The plot from (24, 24) 560 wide and 450 high.
TEST(GraphTitle, CentredAboveThePlotAQuarterOfItsHeightUp) {
    Canvas canvas(600, 500);
    const std::optional<GraPoint> at =
        fDrawTitle(canvas.space(), "A title", Array{"8.Arial", "12.Arial"}, 24, 24, 560, 450);
    // Measured after drawing, because the length is taken in the font in force, which fDrawTitle
    // has by then set to the second of the two.
    const SizeWH size = fGraStrLenPS(canvas.space(), "A title");
    ASSERT_TRUE(at);
    EXPECT_DOUBLE_EQ(at->x, 24 + (560 - size.width) / 2);
    EXPECT_DOUBLE_EQ(at->y, 474 + size.height / 4);
    const auto ink = canvas.inkBounds();
    EXPECT_GE(ink[0], int(at->x) - 1);
    EXPECT_LE(ink[2], int(at->x + size.width) + 1);
    EXPECT_GE(ink[1], 474);
}

TEST(GraphTitle, ATitleWiderThanThePlotStartsLeftOfIt) {
    Canvas canvas(600, 500);
    const std::optional<GraPoint> at =
        fDrawTitle(canvas.space(), "A title much wider than the plot", Array{"8.Arial", "10.Arial"},
                   24, 24, 60, 450);
    EXPECT_LT(at->x, 24);
}

TEST(GraphTitle, WithoutATitleNothingIsDrawnButTheTitlesFontIsMadeActive) {
    Canvas canvas(600, 500);
    // A title without a value gives no point, while the empty string below gives one without ink.
    // Both calls share one canvas, so the 20-point font set here is still in force for the second.
    EXPECT_FALSE(
        fDrawTitle(canvas.space(), Value(), Array{"8.Arial", "20.Arial"}, 24, 24, 560, 450));
    EXPECT_EQ(GraSetFont(canvas.space())->compoundName(), "20.Arial");
    const std::optional<GraPoint> empty =
        fDrawTitle(canvas.space(), "", Array{"8.Arial"}, 24, 24, 560, 450);
    ASSERT_TRUE(empty);
    EXPECT_EQ(canvas.inkCount(), 0);
    // With one font only, the title keeps the font in force.
    EXPECT_EQ(GraSetFont(canvas.space())->compoundName(), "20.Arial");
}

}  // namespace
