/*
 * Checks how point lists are cut and accepted for splines, and what shape the error-bar glyph
 * takes. With the flag false a curve needs 1 + 3k points, with it true 3k, where k is at least 1.
 * The glyph tests draw on a small canvas and compare its pixels or the bounds of its ink.
 */
#include <gtest/gtest.h>

#include "tests/platform/gui/canvas.h"
#include "ulk2win/render/render.h"

namespace {

std::vector<GraPoint> points(std::size_t n) {
    std::vector<GraPoint> list;
    for (std::size_t i = 0; i < n; ++i)
        list.push_back({double(i), double(i * i)});
    return list;
}

TEST(Splines, ListsAreCutToTheLengthsTheCurveTakes) {
    // The index is the number of points given and the value the number left: 6 points become 4 and
    // 9 become 7, while 2 or 3 shrink to a single point, which cannot be drawn.
    const std::size_t fromFirstPoint[] = {0, 1, 1, 1, 4, 4, 4, 7, 7, 7};
    const std::size_t fromPen[] = {0, 0, 0, 3, 3, 3, 6};
    for (std::size_t n = 0; n < std::size(fromFirstPoint); ++n) {
        std::vector<GraPoint> list = points(n);
        EXPECT_EQ(&fResizaSpline(false, list), &list);
        EXPECT_EQ(list.size(), fromFirstPoint[n]) << n << " points";
        EXPECT_EQ(list, points(list.size()));  // the first points are kept
        EXPECT_EQ(fCanDrawSpline(false, list), list.size() == 4 || list.size() == 7);
    }
    for (std::size_t n = 0; n < std::size(fromPen); ++n) {
        std::vector<GraPoint> list = points(n);
        fResizaSpline(true, list);
        EXPECT_EQ(list.size(), fromPen[n]) << n << " points";
        EXPECT_EQ(fCanDrawSpline(true, list), list.size() == 3 || list.size() == 6);
    }
}

TEST(Splines, OnlyListsOfTheRightLengthMayBeDrawn) {
    for (std::size_t n = 0; n < 11; ++n) {
        EXPECT_EQ(fCanDrawSpline(false, points(n)), n >= 4 && n % 3 == 1) << n;
        EXPECT_EQ(fCanDrawSpline(true, points(n)), n >= 3 && n % 3 == 0) << n;
    }
}

struct GlyphCase {
    int column;
    double factor;
    std::vector<std::string> art;  // around (100, 50), top row first
};

TEST(ErrorBars, AFirstBoundHangsDownAndASecondStandsUp) {
    const GlyphCase cases[] = {
        {3,
         1,
         {".........", ".........", ".........", ".........", ".........", ".........", ".........",
          ".#######.", "....#....", "....#....", "....#....", "....#....", "....#....", "....#....",
          "........."}},
        {4,
         1,
         {".........", "....#....", "....#....", "....#....", "....#....", "....#....", "....#....",
          ".#######.", ".........", ".........", ".........", ".........", ".........", ".........",
          "........."}},
        {5,
         1,
         {".........", ".........", ".........", ".........", ".........", ".........", ".........",
          ".#######.", ".........", ".........", ".........", ".........", ".........", ".........",
          "........."}},
    };
    for (const GlyphCase& c : cases) {
        Canvas canvas(200, 100);
        fGraZnakNapaka(canvas.space(), {100, 50}, c.factor, c.column);
        // The 9 x 15 cut starts at (96, 43), so the point (100, 50) falls in the middle column of
        // the eighth row; the arm reaches 3 pixels to each side and a bar 6 up or down.
        EXPECT_EQ(canvas.art(96, 43, 9, 15), c.art) << "column " << c.column;
    }
}

TEST(ErrorBars, APrinterGlyphIsFourTimesAsLarge) {
    Canvas canvas(200, 100);
    fGraZnakNapaka(canvas.space(), {100, 50}, 4, 4);
    // The bounds are left, bottom, right and top: the arm reaches 3 * 4 = 12 to each side of 100,
    // and the bar 6 * 4 = 24 above 50.
    EXPECT_EQ(canvas.inkBounds(), (std::array<int, 4>{88, 50, 112, 74}));
}

}  // namespace
