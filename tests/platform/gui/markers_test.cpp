/*
 * Compares the pixels that markers leave: the shape of each symbol, size and colour from the
 * attributes, the cut at image edges and clipping paths, the place under a transform, and the
 * drawing on an image of another format. Attributes stay in the presentation space, so setMarker()
 * comes first and the GraMarker() calls after it share the setting. Coordinates count from the
 * bottom left, and bounds are left, bottom, right, top with both ends included.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/gui/gui.h"
#include "tests/platform/gui/canvas.h"

namespace {

void setMarker(XbpPresSpace& ps, int symbol, double box) {
    GraSetAttrMarker(ps, attrs(kMarkerAttrCount,
                               {{kMarkerAttrSymbol, symbol}, {kMarkerAttrBox, Array{box, box}}}));
}

// Each symbol in its 5 x 5 box, as drawn at the box's middle pixel.
TEST(GraMarker, DrawsEachSymbolInItsBox) {
    using Art = std::vector<std::string>;
    // The shapes are the same upside down, so it does not matter whether the rows are listed from
    // the top or from the bottom.
    const std::pair<int, Art> cases[] = {
        {kMarkerDefault, {"#...#", ".#.#.", "..#..", ".#.#.", "#...#"}},
        {kMarkerCross, {"#...#", ".#.#.", "..#..", ".#.#.", "#...#"}},
        {kMarkerPlus, {"..#..", "..#..", "#####", "..#..", "..#.."}},
        {kMarkerDiamond, {"..#..", ".#.#.", "#...#", ".#.#.", "..#.."}},
        {kMarkerSquare, {"#####", "#...#", "#...#", "#...#", "#####"}},
        {kMarkerSixPointStar, {"..#..", "#####", "..#..", "#####", "..#.."}},
        {kMarkerEightPointStar, {"#.#.#", ".###.", "#####", ".###.", "#.#.#"}},
        {kMarkerSolidDiamond, {"..#..", ".###.", "#####", ".###.", "..#.."}},
        {kMarkerSolidSquare, {"#####", "#####", "#####", "#####", "#####"}},
        {kMarkerDot, {".....", "..#..", ".###.", "..#..", "....."}},
        {kMarkerSmallCircle, {".###.", "#...#", "#...#", "#...#", ".###."}},
        {kMarkerBlank, {".....", ".....", ".....", ".....", "....."}},
    };
    for (const auto& [symbol, art] : cases) {
        // A box of 5 around pixel 4 covers 2 to 6, exactly the area read below, with two free
        // pixels on each side.
        Canvas canvas(9, 9);
        setMarker(canvas.space(), symbol, 5);
        EXPECT_TRUE(GraMarker(canvas.space(), GraPoint{4, 4}));
        EXPECT_EQ(canvas.art(2, 2, 5, 5), art) << "symbol " << symbol;
        // All ink is pure black, so no edge was smoothed into grey.
        EXPECT_EQ(canvas.inkCount(), canvas.count(0x000000)) << "symbol " << symbol;
    }
}

TEST(GraMarker, BoxSizeAndColourFollowTheAttributes) {
    // An even box such as 20 has no middle pixel, so only its extent is checked and not where it
    // lies.
    const std::pair<double, int> boxes[] = {{1, 1}, {3, 3}, {9, 9}, {20, 20}};
    for (const auto& [box, extent] : boxes) {
        Canvas canvas(41, 41);
        setMarker(canvas.space(), kMarkerSolidSquare, box);
        GraSetColor(canvas.space(), kColorDarkGreen);
        GraMarker(canvas.space(), GraPoint{20, 20});
        // Both bounds are inked pixels, hence the + 1: a box of 3 around 20 covers 19 to 21, and
        // 21 - 19 + 1 = 3. A count equal to the extent squared then shows it filled without gaps.
        const auto b = canvas.inkBounds();
        EXPECT_EQ(b[2] - b[0] + 1, extent) << "box " << box;
        EXPECT_EQ(b[3] - b[1] + 1, extent) << "box " << box;
        EXPECT_EQ(canvas.count(0x008000), extent * extent) << "box " << box;
    }
}

TEST(GraMarker, SetsOnlyThePixelsInsideTheImageAtItsEdges) {
    Canvas canvas(10, 10);
    setMarker(canvas.space(), kMarkerSolidSquare, 5);
    // The box reaches two pixels to each side, so a marker at x = -2 keeps only column 0. The
    // points are spaced so that no two markers share a pixel; otherwise the sum below would be too
    // high. The last point leaves nothing.
    const GraPoint corners[] = {{0, 0}, {9, 9}, {-2, 5}, {11, 4}, {5, -2}, {4, 11}, {-100, -100}};
    for (const GraPoint p : corners)
        EXPECT_TRUE(GraMarker(canvas.space(), p));
    // Nine pixels at each of two corners, one column at each of the other four.
    EXPECT_EQ(canvas.inkCount(), 9 + 9 + 4 * 5);

    // Points that no pixel number holds set nothing.
    Canvas far(10, 10);
    setMarker(far.space(), kMarkerSolidSquare, 5);
    // Converting such values to int is undefined in C++, so they have to be caught while still
    // doubles. The call reports success all the same.
    for (const GraPoint p : {GraPoint{1e300, 5}, GraPoint{5, -1e300}, GraPoint{NAN, 5}})
        EXPECT_TRUE(GraMarker(far.space(), p));
    EXPECT_EQ(far.inkCount(), 0);
}

TEST(GraMarker, HonoursTheClippingPath) {
    Canvas clipped(30, 30);
    auto& ps = clipped.space();
    setMarker(ps, kMarkerSolidSquare, 5);
    GraPathBegin(ps);
    GraBox(ps, {0, 0}, {14, 29});
    GraPathEnd(ps);
    ASSERT_TRUE(GraPathClip(ps, true));
    GraMarker(ps, GraPoint{7, 15});   // inside
    GraMarker(ps, GraPoint{14, 5});   // across the edge
    GraMarker(ps, GraPoint{25, 15});  // outside
    // The clip keeps columns 0 to 14. The marker at x = 14 covers 12 to 16 and keeps three columns
    // of five, 15 pixels. Of the bounds, 5 and 17 come from the first marker, 3 from the second
    // and 14 from the clip.
    EXPECT_EQ(clipped.inkCount(), 25 + 15);
    EXPECT_EQ(clipped.inkBounds(), (std::array<int, 4>{5, 3, 14, 17}));

    GraPathClip(ps, false);
    GraMarker(ps, GraPoint{25, 15});
    EXPECT_EQ(clipped.inkCount(), 25 + 15 + 25);
}

TEST(GraMarker, FollowsTheTransformButIsNotTurned) {
    Canvas canvas(40, 40);
    auto& ps = canvas.space();
    setMarker(ps, kMarkerPlus, 5);
    GraMatrix m;
    // The offset {10, 0} from the centre becomes {0, 10}, so the marker's box starts at {8, 18}.
    GraRotate(ps, m, 90, {10, 10});
    ps.setGraTransform(m);
    GraMarker(ps, GraPoint{20, 10});  // turns to {10, 20}
    EXPECT_EQ(canvas.art(8, 18, 5, 5),
              (std::vector<std::string>{"..#..", "..#..", "#####", "..#..", "..#.."}));
}

TEST(GraMarker, OnOtherDevicesDrawsTheOutlineInTheBox) {
    // An image whose pixels are not set directly goes the painter's way.
    QImage image(40, 40, QImage::Format_RGB16);
    image.fill(Qt::white);
    XbpPresSpace ps;
    ps.create(&image);
    setMarker(ps, kMarkerSquare, 11);
    EXPECT_TRUE(GraMarker(ps, GraPoint{20, 20}));
    // Painting has to end before the image's pixels are read.
    ps.endPaint();
    // Starts with the limits crossed over, so the first inked pixel sets both; with no ink at all
    // the width comes out negative and the check fails.
    int left = 40, right = -1;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if ((image.pixel(x, y) & 0xffffff) != 0xffffff) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    EXPECT_NEAR(right - left + 1, 11, 1);
    // QImage counts rows from the top: height 20 in an image of 40 rows is row 39 - 20 = 19.
    EXPECT_EQ(image.pixel(20, 19) & 0xffffff, 0xffffffu);  // an outline: the middle stays white
}

}  // namespace
