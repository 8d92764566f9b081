/*
 * Checks how a plot area is fitted into a page so that axis steps take whole device units. Each
 * case gives a page array, an axes corner, a title size and two axis ranges; fKorekcijaKvadranta
 * returns the extents through its last two arguments and writes the new right and top edges into
 * the page array.
 */
#include <gtest/gtest.h>

#include "ulk2win/render/render.h"

namespace {

// Arrays count from 1, so the range sits at 2 and 3 and the step at 4.
Array axis(double minimum, double maximum, double step) {
    return Array{"", minimum, maximum, step};
}

struct FitCase {
    const char* what;
    Array paper;
    GraPoint corner;  // the axes corner: origin plus offset
    GraPoint offset;
    // The height sets the space kept on top: 16 keeps 20 and 32 keeps 40.
    SizeWH title;
    Array xAxis;
    Array yAxis;
    double extentX;
    double extentY;
    double right;
    double top;
};

TEST(PlotAreaFitting, WholeDeviceUnitsPerStep) {
    // In the first case 600 - 24 - 12 = 564 units remain across, so ten steps get 56 each and the
    // extent is 560; 10 / 3 steps get 169 each. The right edge is the area's left plus corner plus
    // extent: 100 + 24 + 560 = 684 in the fourth case. A page 20 wide leaves 20 - 24 - 12 = -16,
    // which stays negative.
    const FitCase cases[] = {
        {"a 600 x 500 window, ten steps a side",
         Array{600, 500, 0, 0, 600, 500, 600, 500},
         {24, 24},
         {24, 24},
         {16, 16},
         axis(0, 100, 10),
         axis(0, 100, 10),
         560,
         450,
         584,
         474},
        {"a range of 3.333 steps",
         Array{600, 500, 0, 0, 600, 500, 600, 500},
         {24, 24},
         {24, 24},
         {16, 16},
         axis(0, 10, 3),
         axis(0, 100, 10),
         169 * (10.0 / 3),
         450,
         169 * (10.0 / 3) + 24,
         474},
        {"a titles font 32 high keeps 40 on top",
         Array{600, 500, 0, 0, 600, 500},
         {24, 24},
         {24, 24},
         {100, 32},
         axis(0, 100, 10),
         axis(0, 100, 10),
         560,
         430,
         584,
         454},
        {"an area that does not start at the page's corner",
         Array{800, 600, 100, 50, 700, 550},
         {24, 24},
         {24, 24},
         {16, 16},
         axis(0, 100, 10),
         axis(0, 100, 10),
         560,
         450,
         684,
         524},
        {"an origin of its own",
         Array{600, 500, 0, 0, 600, 500},
         {64, 44},
         {24, 24},
         {16, 16},
         axis(0, 100, 10),
         axis(0, 100, 10),
         520,
         430,
         584,
         474},
        {"fewer units than steps: whole units between the ticks of every tenth step",
         Array{45, 500, 0, 0, 45, 500},
         {24, 24},
         {24, 24},
         {16, 16},
         axis(0, 100, 10),
         axis(0, 100, 10),
         9,
         450,
         33,
         474},
        {"steps closer than ticks stand: whole units between the ticks of every 50th step",
         Array{600, 500, 0, 0, 600, 500},
         {24, 24},
         {24, 24},
         {16, 16},
         axis(1, 21, 0.01),
         axis(0, 22, 0.001),
         560,
         440,
         584,
         464},
        {"a range beyond a double's reach",
         Array{600, 500, 0, 0, 600, 500},
         {24, 24},
         {24, 24},
         {16, 16},
         axis(0, 100, 10),
         axis(-1e308, 1e308, 5e307),
         560,
         456,
         584,
         480},
        {"an area smaller than the margins",
         Array{20, 500, 0, 0, 20, 500},
         {24, 24},
         {24, 24},
         {16, 16},
         axis(0, 100, 10),
         axis(0, 100, 10),
         -16,
         450,
         8,
         474},
        {"a negative range",
         Array{600, 500, 0, 0, 600, 500},
         {24, 24},
         {24, 24},
         {16, 16},
         axis(100, 0, -10),
         axis(-1, 1, 0.5),
         560,
         456,
         584,
         480},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The call changes the page array in place, so only a copy taken beforehand can show which
        // elements were left alone.
        const Array before = c.paper.clone();
        // No case expects -1, so an extent that is not written fails.
        double extentX = -1;
        double extentY = -1;
        const Array fitted = fKorekcijaKvadranta(c.paper, c.corner.x, c.corner.y, c.xAxis, c.yAxis,
                                                 c.offset, c.title, extentX, extentY);
        // The result must be the same array object, not an equal copy.
        EXPECT_TRUE(fitted.sameAs(c.paper));
        EXPECT_DOUBLE_EQ(extentX, c.extentX);
        EXPECT_DOUBLE_EQ(extentY, c.extentY);
        EXPECT_DOUBLE_EQ(fitted[kPaperRight].num(), c.right);
        EXPECT_DOUBLE_EQ(fitted[kPaperTop].num(), c.top);
        for (std::size_t pos = 1; pos <= before.size(); ++pos) {
            if (pos == kPaperRight || pos == kPaperTop) continue;
            EXPECT_TRUE(isExactEqual(fitted[pos], before[pos])) << "element " << pos;
        }
    }
}

}  // namespace
