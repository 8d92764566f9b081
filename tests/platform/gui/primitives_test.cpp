/*
 * Checks the basic drawing calls by the pixels they leave: lines, boxes, splines, rotation and
 * copying between spaces, and then the presentation space with its page units, viewports and
 * devices. Tests on a Canvas count from the bottom left; those that read a QImage directly turn
 * the row round themselves. Attributes, position and transform belong to the space and last from
 * call to call, so the cases in a loop each get a new canvas. Where a test calls endPaint(), it
 * does so before it reads the result.
 */
#include <gtest/gtest.h>

#include <QPageSize>
#include <QPrinter>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include "platform/gui/gui.h"
#include "tests/platform/gui/canvas.h"
#include "tests/support/temp_folder.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;

// Collects into a set, so two drawings compare equal whatever order their pixels were found in.
Pixels inkedPixels(const Canvas& c) {
    Pixels out;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            if (c.inked(x, y)) out.emplace(x, y);
    return out;
}

struct LineCase {
    GraPoint from;
    GraPoint to;
    Pixels expected;
};

TEST(GraLine, HitsThePixelsOfItsPointsFromTheBottomLeft) {
    // Both end points belong to the line: 0 to 4 is five pixels, and a line from a point to itself
    // is one. Fractions go to the pixel that holds them, 2.4 to 2 and 8.4 to 8.
    const LineCase cases[] = {
        {{0, 0}, {4, 0}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        {{7, 2}, {7, 5}, {{7, 2}, {7, 3}, {7, 4}, {7, 5}}},
        {{1, 1}, {3, 3}, {{1, 1}, {2, 2}, {3, 3}}},
        {{5, 6}, {5, 6}, {{5, 6}}},
        {{2.4, 8.4}, {4.4, 8.4}, {{2, 8}, {3, 8}, {4, 8}}},
    };
    for (const auto& c : cases) {
        Canvas canvas(10, 10);
        EXPECT_TRUE(GraLine(canvas.space(), c.from, c.to));
        EXPECT_EQ(inkedPixels(canvas), c.expected) << c.from.x << "," << c.from.y;
    }
}

// Thin solid lines on a bitmap are set straight into its pixels; under a clipping path that
// keeps every pixel the painter draws them. Both must give the same pixels, also for ends
// beyond the bitmap's edges.
TEST(GraLine, ThinLinesSetTheSamePixelsAsThePainter) {
    // A fixed seed repeats the same lines on each run, so a failure can be looked into.
    std::mt19937 random(7);
    // The bitmap has pixels 0 to 63, so ends fall outside it on all four sides.
    std::uniform_real_distribution<double> coordinate(-4, 68);
    for (int i = 0; i < 4000; ++i) {
        const GraPoint from{coordinate(random), coordinate(random)};
        GraPoint to{coordinate(random), coordinate(random)};
        // Makes every third line short, with steps from -0.25 to 4.25 pixels, where rounding
        // decides most of the shape.
        if (i % 3 == 0) to = {from.x + coordinate(random) / 16, from.y + coordinate(random) / 16};
        Canvas direct(64, 64);
        GraLine(direct.space(), from, to);
        Canvas painted(64, 64);
        GraPathBegin(painted.space());
        // Reaches beyond the bitmap on each side, so clipping to it removes nothing and only
        // changes the way the line is drawn.
        GraBox(painted.space(), {-10, -10}, {80, 80});
        GraPathEnd(painted.space());
        GraPathClip(painted.space(), true);
        GraLine(painted.space(), from, to);
        ASSERT_EQ(direct.art(0, 0, 64, 64), painted.art(0, 0, 64, 64))
            << from.x << ", " << from.y << " to " << to.x << ", " << to.y;
    }
}

TEST(GraLine, ContinuesFromTheCurrentPositionAndLeavesItAtTheEnd) {
    Canvas canvas(12, 12);
    auto& ps = canvas.space();
    // GraPos() sets a new position and returns the one before, which is {0, 0} in a new space.
    EXPECT_EQ(GraPos(ps, GraPoint{2, 2}), (GraPoint{0, 0}));
    GraLine(ps, std::nullopt, {8, 2});
    GraLine(ps, std::nullopt, {8, 9});
    EXPECT_EQ(GraPos(ps), (GraPoint{8, 9}));
    EXPECT_TRUE(canvas.inked(2, 2));
    EXPECT_TRUE(canvas.inked(8, 5));
    EXPECT_FALSE(canvas.inked(2, 5));

    // Markers move the current position as well, and so does text, even an empty string that draws
    // nothing.
    GraMarker(ps, GraPoint{4, 6});
    EXPECT_EQ(GraPos(ps), (GraPoint{4, 6}));
    GraStringAt(ps, GraPoint{1, 1}, "");
    EXPECT_EQ(GraPos(ps), (GraPoint{1, 1}));
}

TEST(GraLine, EachLineTypeHasItsOwnDashes) {
    // Runs of drawn and white pixels along a line 61 pixels long.
    const std::pair<int, std::vector<int>> cases[] = {
        {kLineSolid, {61}},
        {kLineDot, {1, 2, 1, 2, 1, 2}},
        {kLineShortDash, {5, 3, 5, 3}},
        {kLineDashDot, {9, 3, 1, 3, 9, 3, 1, 3}},
        {kLineDashDoubleDot, {9, 3, 1, 3, 1, 3, 9}},
    };
    // Turns the line into lengths of alternating runs, beginning with a drawn one, and compares
    // only as many as the case lists, since the line's end may cut the last dash.
    for (const auto& [type, runs] : cases) {
        Canvas canvas(70, 5);
        GraSetAttrLine(canvas.space(), attrs(kLineAttrCount, {{kLineAttrType, type}}));
        GraLine(canvas.space(), GraPoint{0, 2}, {60, 2});
        std::vector<int> found;
        bool on = true;
        int run = 0;
        for (int x = 0; x <= 60; ++x) {
            // While the pixel matches the present run the run grows; otherwise it is stored and a
            // new one of length 1 begins. Drawn, white, white, drawn stores 1 and then 2.
            if (canvas.inked(x, 2) == on) {
                ++run;
                continue;
            }
            found.push_back(run);
            on = !on;
            run = 1;
        }
        // The last run is ended by no change of colour, so the loop has not stored it.
        found.push_back(run);
        // Must stop the test on failure, because the comparison takes runs.size() elements from
        // found.
        ASSERT_GE(found.size(), runs.size()) << "type " << type;
        EXPECT_EQ(std::vector<int>(found.begin(), found.begin() + runs.size()), runs)
            << "type " << type;
    }
}

TEST(GraLine, WidthIsInPageUnits) {
    // Width 0 still draws a line one pixel thick.
    const std::pair<double, int> cases[] = {{0, 1}, {1, 1}, {2, 2}, {4, 4}, {6, 6}};
    for (const auto& [width, rows] : cases) {
        Canvas canvas(40, 20);
        GraSetAttrLine(canvas.space(), attrs(kLineAttrCount, {{kLineAttrWidth, width}}));
        GraLine(canvas.space(), GraPoint{10, 10}, {30, 10});
        // Counts the inked rows at x = 20, halfway along the line, where the shape of its ends
        // plays no part.
        int thickness = 0;
        for (int y = 0; y < 20; ++y)
            thickness += canvas.inked(20, y);
        EXPECT_EQ(thickness, rows) << "width " << width;
    }
}

TEST(GraBox, OutlinesInLineColourAndFillsInAreaColour) {
    const QRgb red = 0xff0000;
    const QRgb blue = 0x0000ff;
    struct Case {
        int mode;
        int border;  // expected colour of the border pixels, -1 white
        int inside;  // expected colour inside
    };
    const Case cases[] = {
        {kGraBoxOutline, int(red), 0xffffff},
        {kGraBoxFill, int(blue), int(blue)},
        {kGraBoxFillOutline, int(red), int(blue)},
    };
    for (const auto& c : cases) {
        Canvas canvas(12, 12);
        auto& ps = canvas.space();
        // Both colours are set for every mode, so a mode that takes the wrong one shows it.
        GraSetAttrLine(ps, attrs(kLineAttrCount, {{kLineAttrColor, kColorRed}}));
        GraSetAttrArea(ps, attrs(kAreaAttrCount, {{kAreaAttrColor, kColorBlue}}));
        // Both corners belong to the box. {2, 3}, {8, 7} and {5, 3} lie on its border, {5, 5}
        // inside; in plain fill mode the border has the area colour too.
        GraBox(ps, {2, 3}, {8, 7}, c.mode);
        EXPECT_EQ(canvas.at(2, 3), QRgb(c.border)) << "mode " << c.mode;
        EXPECT_EQ(canvas.at(8, 7), QRgb(c.border)) << "mode " << c.mode;
        EXPECT_EQ(canvas.at(5, 3), QRgb(c.border)) << "mode " << c.mode;
        EXPECT_EQ(canvas.at(5, 5), QRgb(c.inside)) << "mode " << c.mode;
        EXPECT_EQ(canvas.inkBounds(), (std::array<int, 4>{2, 3, 8, 7})) << "mode " << c.mode;
    }
}

TEST(GraSpline, DrawsBezierPiecesOfThreePointsEach) {
    Canvas canvas(120, 60);
    auto& ps = canvas.space();
    const GraPoint points[] = {{10, 10}, {10, 50}, {110, 50}, {110, 10}};
    EXPECT_TRUE(GraSpline(ps, points));
    EXPECT_TRUE(canvas.inked(10, 10));
    EXPECT_TRUE(canvas.inked(110, 10));
    // The middle of a Bezier piece weighs its four points 1, 3, 3, 1 in eighths: x is (10 + 30 +
    // 330 + 110) / 8 = 60.
    EXPECT_TRUE(canvas.inked(60, 40));   // the curve's middle: 10 + 40 * 3/4
    EXPECT_FALSE(canvas.inked(60, 50));  // control points are not on the curve
    EXPECT_EQ(GraPos(ps), (GraPoint{110, 10}));
}

TEST(GraSpline, RefusesCountsThatAreNoWholePieces) {
    const GraPoint five[] = {{1, 1}, {2, 5}, {3, 1}, {4, 5}, {5, 1}};
    struct Case {
        std::size_t count;
        bool fromCurrent;
        bool drawn;
    };
    // A piece takes three new points after its start. Without a current position the start is in
    // the list, so 4 fits and 3 or 5 do not; from the current position 3 fits and 2 does not. An
    // empty list is refused.
    const Case cases[] = {{0, false, false}, {3, false, false}, {4, false, true},
                          {5, false, false}, {2, true, false},  {3, true, true}};
    for (const auto& c : cases) {
        Canvas canvas(10, 10);
        GraPos(canvas.space(), GraPoint{0, 0});
        EXPECT_EQ(GraSpline(canvas.space(), std::span(five, c.count), c.fromCurrent), c.drawn)
            << c.count << " " << c.fromCurrent;
        // A refused list must leave no pixel, not even those of the pieces that would have been
        // whole.
        EXPECT_EQ(canvas.inkCount() > 0, c.drawn) << c.count << " " << c.fromCurrent;
    }
}

TEST(GraRotate, StaysInForceUntilTheTransformIsSetAgain) {
    Canvas canvas(60, 60);
    auto& ps = canvas.space();
    GraMatrix m;
    // Only fills in the matrix; drawing changes when setGraTransform() hands it to the space.
    GraRotate(ps, m, 90, {20, 20});
    ps.setGraTransform(m);
    GraLine(ps, GraPoint{20, 20}, {30, 20});  // drawn upward
    EXPECT_EQ(canvas.inkBounds(), (std::array<int, 4>{20, 20, 20, 30}));

    GraRotate(ps, m, 0, {20, 20});
    // Replacing drops the quarter turn. The new matrix turns by 0 degrees, so the next line stays
    // where its points say.
    ps.setGraTransform(m, kGraTransformReplace);
    GraLine(ps, GraPoint{40, 40}, {50, 40});
    EXPECT_TRUE(canvas.inked(50, 40));
}

TEST(GraRotate, AddsToAMatrixOrReplacesIt) {
    XbpPresSpace ps;
    GraMatrix m;
    GraRotate(ps, m, 30, {0, 0});
    // 30 and 60 degrees add up to 90, whose cosine is 0 and sine 1. Row 0 of the matrix says where
    // the x direction goes.
    GraRotate(ps, m, 60, {0, 0}, kGraTransformAdd);
    EXPECT_NEAR(m.m[0][0], 0, 1e-12);
    EXPECT_NEAR(m.m[0][1], 1, 1e-12);  // x goes to y: a quarter turn
    GraRotate(ps, m, 180, {10, 0});
    // Row 2 holds the shift: half a turn about x = 10 takes 0 to 2 * 10.
    EXPECT_NEAR(m.m[2][0], 20, 1e-12);  // {0, 0} turns about {10, 0} to {20, 0}
    EXPECT_NEAR(m.m[2][1], 0, 1e-12);
}

TEST(PresSpace, TenthMillimetrePagesUseTheDevicesResolution) {
    // 254 dpi: one unit of 0.1 mm is one pixel.
    QImage image = tenthMillimetreImage(300, 200);
    XbpPresSpace ps;
    ps.create(&image, {}, kGraUnitTenthMm);
    EXPECT_NEAR(ps.pageSize().width, 300, 1e-9);
    GraSetAttrLine(ps, attrs(kLineAttrCount, {{kLineAttrWidth, 10}}));
    GraLine(ps, GraPoint{50, 100}, {150, 100});  // 1 cm long, 1 mm wide
    ps.endPaint();
    int thickness = 0;
    // Each comparison adds 0 or 1, so the sum is the number of inked rows in column 100, the
    // middle of the line.
    for (int y = 0; y < 200; ++y)
        thickness += (image.pixel(100, y) & 0xffffff) != 0xffffff;
    EXPECT_EQ(thickness, 10);
    int length = 0;
    for (int x = 0; x < 300; ++x)
        length += (image.pixel(x, 199 - 100) & 0xffffff) != 0xffffff;
    EXPECT_NEAR(length, 100 + 10, 1);  // round caps add half the width at each end
}

TEST(PresSpace, AViewportShowsTheWholePageInItsRectangleAndClipsToIt) {
    Canvas canvas(100, 100);
    auto& ps = canvas.space();
    // Sets the canvas's own space up anew on its own device, now with a page of 1000 x 1000 units
    // instead of pixels.
    ps.configure(canvas.bitmap->presSpace()->paintDevice(), {1000, 1000}, kGraUnitTenthMm);
    ASSERT_TRUE(ps.setViewport({20, 10, 70, 60}));  // 1000 units onto 50 pixels
    GraBox(ps, {0, 0}, {1000, 1000}, kGraBoxFill);
    // Starts and ends beyond the page, so without clipping it would show left and right of the
    // viewport.
    GraLine(ps, GraPoint{-500, 500}, {2000, 500});
    // The viewport is the area of 50 x 50 pixels from pixel {20, 10}.
    EXPECT_EQ(canvas.inkBounds(), (std::array<int, 4>{20, 10, 69, 59}));
    EXPECT_EQ(canvas.inkCount(), 50 * 50);
}

// Where something else than the background shows inside a page rectangle, in page units: not
// the lines along its edges, nor what lies outside it; nothing on a device without pixels.
TEST(PresSpace, FindsWhereItDrewInsideAnArea) {
    Canvas canvas(100, 100);
    auto& ps = canvas.space();
    ps.configure(canvas.bitmap->presSpace()->paintDevice(), {1000, 1000}, kGraUnitTenthMm);
    ASSERT_TRUE(ps.setViewport({0, 0, 100, 100}));  // ten units a pixel
    const GraRect area{100, 100, 900, 900};
    EXPECT_FALSE(ps.inkWithin(area, kColorWhite)) << "nothing drawn";
    // Draws along all four edges of the area and right across the page, so the lines also touch
    // its corners.
    for (const double at : {100.0, 900.0}) {
        GraLine(ps, GraPoint{at, 0}, {at, 1000});
        GraLine(ps, GraPoint{0, at}, {1000, at});
    }
    GraBox(ps, {0, 0}, {60, 60}, kGraBoxFill);
    // Ends painting so that the drawing can be read; the space can still be drawn on afterwards,
    // as the next box shows.
    ps.endPaint();
    EXPECT_FALSE(ps.inkWithin(area, kColorWhite)) << "the edges' lines and what lies outside";

    GraBox(ps, {300, 200}, {500, 400}, kGraBoxFill);
    ps.endPaint();
    const std::optional<GraRect> ink = ps.inkWithin(area, kColorWhite);
    ASSERT_TRUE(ink);
    // The tolerance of 10 units is one pixel, the finest that reading pixels can tell.
    EXPECT_NEAR(ink->left, 300, 10);
    EXPECT_NEAR(ink->bottom, 200, 10);
    EXPECT_NEAR(ink->right, 500, 10);
    EXPECT_NEAR(ink->top, 400, 10);

    // Created without a device, so there are no pixels to look through and the answer is empty.
    XbpPresSpace memory;
    memory.create();
    EXPECT_FALSE(memory.inkWithin(area, kColorWhite));
}

TEST(PresSpace, ReportsItsStateAndDevice) {
    Canvas canvas(10, 10);
    XbpPresSpace& ps = canvas.space();
    EXPECT_EQ(ps.status(), 1);
    EXPECT_EQ(ps.device(), canvas.bitmap.get());
    EXPECT_EQ(ps.device()->className(), "XbpBitmap");
    EXPECT_EQ(ps.units(), kGraUnitPixel);

    XbpPresSpace memory;
    // The status is 0 before create(), 1 after it and 0 again after destroy(). A space without a
    // device counts as created, yet drawing on it returns false.
    EXPECT_EQ(memory.status(), 0);
    memory.create();
    EXPECT_EQ(memory.status(), 1);
    EXPECT_EQ(memory.device(), nullptr);
    EXPECT_FALSE(GraLine(memory, GraPoint{0, 0}, {1, 1}));
    memory.destroy();
    EXPECT_EQ(memory.status(), 0);
}

TEST(PresSpace, DrawsOnAPrinterPageInTenthMillimetres) {
    // Declared first and so destroyed last, after the space and the printer that write into it.
    const TempFolder folder;
    const std::string file = folder / "page.pdf";
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(file));
    printer.setPageSize(QPageSize(QPageSize::A4));
    XbpPresSpace ps;
    ps.create(&printer, {}, kGraUnitTenthMm);
    // The printable area of A4 in 0.1 mm, whatever the printer's margins.
    EXPECT_NEAR(ps.pageSize().width, printer.pageRect(QPrinter::Millimeter).width() * 10, 1);
    EXPECT_NEAR(ps.pageSize().height, printer.pageRect(QPrinter::Millimeter).height() * 10, 1);
    GraBox(ps, {100, 100}, {1500, 1000});
    GraSetAttrMarker(ps, attrs(kMarkerAttrCount, {{kMarkerAttrBox, Array{20, 20}}}));
    EXPECT_TRUE(GraMarker(ps, GraPoint{800, 500}));
    EXPECT_TRUE(GraStringAt(ps, GraPoint{200, 1100}, "Printed"));
    // Ending the painting finishes the document; only then is the file complete enough to be read.
    ps.endPaint();
    std::ifstream in(file, std::ios::binary);
    std::string head(4, ' ');
    in.read(head.data(), 4);
    EXPECT_EQ(head, "%PDF");
    EXPECT_GT(std::filesystem::file_size(file), 500u);
}

TEST(GraBitBlt, CopiesAnAreaAndStretchesIt) {
    Canvas source(20, 20);
    GraSetColor(source.space(), kColorRed);
    GraBox(source.space(), {2, 2}, {5, 4}, kGraBoxFill);  // 4 x 3 pixels

    Canvas target(20, 20);
    // The rectangles leave out their right and top edges, unlike the corners of GraBox(): {2, 2,
    // 6, 5} is the 4 x 3 box just drawn. Onto 8 x 6 each pixel becomes 2 x 2, 48 red ones in all.
    EXPECT_TRUE(GraBitBlt(target.space(), source.space(), {0, 0, 8, 6}, {2, 2, 6, 5}));
    EXPECT_EQ(target.count(0xff0000), 8 * 6);
    EXPECT_EQ(target.inkBounds(), (std::array<int, 4>{0, 0, 7, 5}));

    XbpPresSpace noImage;
    noImage.create();
    // A space without an image has nothing to copy from, so the call returns false.
    EXPECT_FALSE(GraBitBlt(target.space(), noImage, {0, 0, 8, 6}, {2, 2, 6, 5}));
}

TEST(GraBitBlt, CopiesWithinOneSpace) {
    Canvas canvas(20, 20);
    GraSetColor(canvas.space(), kColorBlue);
    GraBox(canvas.space(), {0, 0}, {3, 3}, kGraBoxFill);
    // Source and target overlap in the pixels 2 to 3 both ways. Those four are counted once, which
    // leaves 28 blue pixels.
    EXPECT_TRUE(GraBitBlt(canvas.space(), canvas.space(), {2, 2, 6, 6}, {0, 0, 4, 4}));
    EXPECT_EQ(canvas.inkBounds(), (std::array<int, 4>{0, 0, 5, 5}));
    EXPECT_EQ(canvas.count(0x0000ff), 16 + 16 - 4);
}

}  // namespace
