/*
 * Follows a path through its life: GraPathBegin() starts collecting, drawing calls add to it
 * without touching the pixels, GraPathEnd() ends it, and then it is filled, outlined or made the
 * clipping area. Clipping holds for later drawing until it is switched off. Each test works on its
 * own canvas and reads the pixels back.
 */
#include <gtest/gtest.h>

#include "platform/gui/gui.h"
#include "tests/platform/gui/canvas.h"

namespace {

// A triangle with corners {2, 2}, {22, 2} and {12, 20}, as a path.
void triangle(XbpPresSpace& ps) {
    // Each line starts where the one before ended, from the point set by GraPos(); the last
    // returns to {2, 2} and closes the shape.
    GraPathBegin(ps);
    GraPos(ps, GraPoint{2, 2});
    GraLine(ps, std::nullopt, {22, 2});
    GraLine(ps, std::nullopt, {12, 20});
    GraLine(ps, std::nullopt, {2, 2});
    GraPathEnd(ps);
}

TEST(GraPath, FillsInTheAreaColourAndUsesThePathUp) {
    Canvas canvas(25, 25);
    auto& ps = canvas.space();
    triangle(ps);
    EXPECT_EQ(canvas.inkCount(), 0);  // a path collects, it draws nothing
    GraSetAttrArea(ps, attrs(kAreaAttrCount, {{kAreaAttrColor, kColorGreen}}));
    EXPECT_TRUE(GraPathFill(ps));
    EXPECT_EQ(canvas.at(12, 8), 0x00ff00u);
    EXPECT_EQ(canvas.at(2, 2), 0x00ff00u);
    EXPECT_EQ(canvas.at(22, 2), 0x00ff00u);
    EXPECT_EQ(canvas.at(12, 20), 0x00ff00u);
    // Within the bounds but outside the triangle: at height 15 the left edge is at 2 + 10 * 13/18,
    // about 9.2.
    EXPECT_EQ(canvas.at(4, 15), 0xffffffu);
    EXPECT_EQ(canvas.inkBounds(), (std::array<int, 4>{2, 2, 22, 20}));
    // Filling has used the path up, so neither call finds one and both return false.
    EXPECT_FALSE(GraPathFill(ps));
    EXPECT_FALSE(GraPathOutline(ps));
}

TEST(GraPath, OutlinesInTheLineAttributes) {
    Canvas canvas(25, 25);
    auto& ps = canvas.space();
    triangle(ps);
    GraSetColor(ps, kColorRed);
    EXPECT_TRUE(GraPathOutline(ps));
    EXPECT_EQ(canvas.at(12, 2), 0xff0000u);
    EXPECT_EQ(canvas.at(12, 8), 0xffffffu);
    EXPECT_EQ(canvas.inkBounds(), (std::array<int, 4>{2, 2, 22, 20}));
}

TEST(GraPath, ClipsEveryKindOfDrawingUntilClippingIsRemoved) {
    Canvas canvas(40, 40);
    auto& ps = canvas.space();
    GraPathBegin(ps);
    GraBox(ps, {10, 10}, {19, 29}, kGraBoxFill);
    GraPathEnd(ps);
    ASSERT_TRUE(GraPathClip(ps, true));

    // Far larger than the clip, so the bounds that remain are those of the clip: 10 columns by 20
    // rows.
    GraBox(ps, {0, 0}, {39, 39}, kGraBoxFill);
    EXPECT_EQ(canvas.inkBounds(), (std::array<int, 4>{10, 10, 19, 29}));
    EXPECT_EQ(canvas.inkCount(), 10 * 20);

    GraPathClip(ps, false);
    GraSetColor(ps, kColorBlue);
    // Height 35 is above the old clip area and the colour is new, so 40 blue pixels can only come
    // from an unclipped line.
    GraLine(ps, GraPoint{0, 35}, {39, 35});
    EXPECT_EQ(canvas.count(0x0000ff), 40);
}

TEST(GraPath, ClipsTextAndLines) {
    Canvas canvas(100, 40);
    auto& ps = canvas.space();
    GraPathBegin(ps);
    GraBox(ps, {0, 0}, {49, 39});
    GraPathEnd(ps);
    GraPathClip(ps, true);
    GraStringAt(ps, GraPoint{30, 15}, "MMMMMMMMMM");
    GraLine(ps, GraPoint{0, 5}, {99, 5});
    // An upper limit only, since a letter may end short of the edge; the line below proves that
    // column 49 itself can be drawn.
    EXPECT_LE(canvas.inkBounds()[2], 49);
    EXPECT_TRUE(canvas.inked(49, 5));
}

TEST(GraPath, AnOpenPathCountsAsEnded) {
    Canvas canvas(25, 25);
    auto& ps = canvas.space();
    GraPathBegin(ps);
    GraBox(ps, {5, 5}, {9, 9});
    // Filling ends the open path by itself, so the GraPathEnd() afterwards has nothing left to end
    // and returns false. The box includes both corners: 5 x 5 pixels.
    EXPECT_TRUE(GraPathFill(ps));
    EXPECT_EQ(canvas.inkCount(), 25);
    EXPECT_FALSE(GraPathEnd(ps));
}

}  // namespace
