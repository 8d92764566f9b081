/*
 * Checks the basic drawing calls by looking at single pixels. Tests on a Canvas probe chosen rows
 * and columns, the bounds of the ink or a small character picture, with coordinates counted from
 * the lower left. Tests on a window draw the same figures on a Canvas of equal size and compare
 * the images. Several tests set a colour or line type beforehand, to tell what a call sets itself
 * from what it takes over.
 */
#include <gtest/gtest.h>

#include "tests/platform/gui/canvas.h"
#include "tests/support/main_window_test.h"
#include "ulk2win/graphics/graphics.h"

namespace {

// The rows inked in column x, and the columns inked in row y.
std::vector<int> rowsInked(const Canvas& c, int x, int height) {
    // Collected in ascending y, so the expected lists must be ascending too; columnsInked does the
    // same for x.
    std::vector<int> rows;
    for (int y = 0; y < height; ++y)
        if (c.inked(x, y)) rows.push_back(y);
    return rows;
}

std::vector<int> columnsInked(const Canvas& c, int y, int width) {
    std::vector<int> columns;
    for (int x = 0; x < width; ++x)
        if (c.inked(x, y)) columns.push_back(x);
    return columns;
}

TEST(ParallelLines, EvenlySpacedAcrossABox) {
    const struct {
        int type;
        // The step is the box's side divided by this count, and the first line lies one step in:
        // 50 / 5 gives rows 10 to 50. With 2.5 the step is 20 and two lines are drawn, at 20 and
        // 40; zero and negative counts draw none.
        double count;
        std::vector<int> rows, columns;  // crossed at x = 50 and at y = 25
    } cases[] = {
        {1, 5, {10, 20, 30, 40, 50}, {}},
        {2, 5, {}, {20, 40, 60, 80, 100}},
        {1, 2.5, {20, 40}, {}},  // the whole part, at the unrounded step
        {1, 0, {}, {}},
        {1, -3, {}, {}},
        {3, 5, {}, {}},
    };
    for (const auto& c : cases) {
        Canvas canvas(120, 70);
        XbpPresSpace& drawn =
            fxGraLineFrTo(canvas.space(), Array{0, 0}, Array{100, 50}, c.type, c.count);
        // The space handed in is returned by reference, so calls can be chained.
        EXPECT_EQ(&drawn, &canvas.space());
        std::vector<int> rows = rowsInked(canvas, 50, 70), columns = columnsInked(canvas, 25, 120);
        // Type 1 is judged by its rows and type 2 by its columns. For type 3 both readings stay,
        // so neither kind of line may appear.
        if (c.type == 2) rows.clear();
        if (c.type == 1) columns.clear();
        EXPECT_EQ(rows, c.rows) << c.type << " " << c.count;
        EXPECT_EQ(columns, c.columns) << c.type << " " << c.count;
    }
    Canvas lines(120, 70);
    fxGraLineFrTo(lines.space(), Array{0, 0}, Array{100, 50}, 1, 5);
    // The bounds are left, bottom, right and top: the lines run the full width, and the lowest
    // lies at 10 because the edge at 0 gets none.
    EXPECT_EQ(lines.inkBounds(), (std::array<int, 4>{0, 10, 100, 50}));
}

TEST(Band, OutlineAroundASegment) {
    Canvas canvas(60, 130);
    // The 5 is the distance to each side of the segment, so a segment at x = 20 gives sides at 15
    // and 25. The angle 0 goes with an upright segment.
    fGraLineBox(canvas.space(), Array{20, 10}, Array{20, 110}, 0, 5);
    EXPECT_EQ(canvas.inkBounds(), (std::array<int, 4>{15, 10, 25, 110}));
    // From 10 to 110 with both ends counted makes 101 pixels, so the side has no gaps.
    EXPECT_EQ(rowsInked(canvas, 15, 130).size(), 101u) << "the side x = 15";
    EXPECT_EQ(rowsInked(canvas, 25, 130).size(), 101u) << "the side x = 25";
    EXPECT_EQ(rowsInked(canvas, 20, 130), (std::vector<int>{10, 110})) << "the two caps only";
}

TEST(Band, Hatching) {
    const struct {
        std::string name;
        int type;
        // A spacing of 0 or one wider than the band leaves the bare outline. So does 1e-320, where
        // the length 100 divided by the spacing is beyond the largest double and gives no finite
        // number of lines.
        double spacing;
        // The probes are placed between the hatching lines that run alongside them: y = 65 lies
        // between the lines at 60 and 70, and x = 20 between those at 19 and 21. Lines along the
        // band start at its side, x = 15, and go on by 2 up to 25.
        std::vector<int> rows, columns;  // crossed at x = 20 and at y = 65
    } cases[] = {
        {"across", 1, 10, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110}, {15, 25}},
        {"along", 2, 2, {10, 110}, {15, 17, 19, 21, 23, 25}},
        {"across, no spacing", 1, 0, {10, 110}, {15, 25}},
        {"along, no spacing", 2, 0, {10, 110}, {15, 25}},
        {"another type", 3, 10, {10, 110}, {15, 25}},
        {"spacing wider than the band", 2, 20, {10, 110}, {15, 25}},
        {"no end to the count", 1, 1e-320, {10, 110}, {15, 25}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(60, 130);
        fGraLineBox(canvas.space(), Array{20, 10}, Array{20, 110}, 0, 5, c.type, c.spacing);
        EXPECT_EQ(rowsInked(canvas, 20, 130), c.rows);
        EXPECT_EQ(columnsInked(canvas, 65, 60), c.columns);
    }
}

TEST(Band, DegenerateBandsDrawWhatTheyCan) {
    Canvas point(60, 60);
    // Both ends are the same point, so the outline shrinks to a level line from 25 to 35, and the
    // hatching asked for has no length to fill.
    fGraLineBox(point.space(), Array{30, 30}, Array{30, 30}, 0, 5, 1, 2);
    EXPECT_EQ(point.inkBounds(), (std::array<int, 4>{25, 30, 35, 30})) << "no lines across";

    // At an angle of 1 degree the rounded side v2-v3 stands vertical while v1-v4 does not,
    // and at 89 degrees the caps of a level segment: the lines with no point are left out.
    for (const double angle : {1.0, 89.0}) {
        for (const int type : {1, 2}) {
            Canvas canvas(160, 160);
            // The segment goes 60 straight up for 1 degree and 60 to the right for 89, so the
            // angle is slightly off the segment's real direction in both cases.
            const Array to = angle < 45 ? Array{80, 140} : Array{140, 80};
            fGraLineBox(canvas.space(), Array{80, 80}, to, angle, 5, type, 1);
            EXPECT_GT(canvas.inkCount(), 0);
        }
    }
    Canvas missing(60, 60);
    // One nil coordinate is enough for the whole band to be left out.
    fGraLineBox(missing.space(), Array{Value(), 3}, Array{30, 30}, 0, 5, 1, 2);
    EXPECT_EQ(missing.inkCount(), 0);
}

TEST(Rounding, EveryNumberInPlace) {
    const struct {
        Array in;
        int decimals;
        // Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3.
        std::vector<double> out;
    } cases[] = {
        {Array{1.6, -2.4, 7}, 0, {2, -2, 7}},
        {Array{1.26}, 1, {1.3}},
        {Array{2.5, -2.5}, 0, {3, -3}},
    };
    for (const auto& c : cases) {
        const Array out = fRound(c.in, c.decimals);
        // The result has to be the array that was passed in and not a rounded copy, so a caller's
        // own numbers change.
        EXPECT_TRUE(out.sameAs(c.in));
        std::vector<double> numbers;
        for (const Value& v : out)
            numbers.push_back(v.num());
        EXPECT_EQ(numbers, c.out);
    }
    // Values that are not numbers do not stop the rounding, and a nil stays nil. The index counts
    // from 1, so this is the first element.
    EXPECT_TRUE(fRound(Array{Value(), "x"})[1].isNil());
}

TEST(SmallFigures, CrossArrowAndMarker) {
    Canvas cross(20, 20);
    fDrawCross(cross.space(), 10, 10);
    // The picture starts at 7, 7, which puts the point 10, 10 in its middle cell. The blank border
    // shows that the arms reach 2 pixels and no further.
    EXPECT_EQ(cross.art(7, 7, 7, 7), (std::vector<std::string>{
                                         ".......",
                                         "...#...",
                                         "...#...",
                                         ".#####.",
                                         "...#...",
                                         "...#...",
                                         ".......",
                                     }));

    Canvas arrow(20, 20);
    // Red and dotted beforehand, so that the black solid line found after the call is known to be
    // set by it and left in force.
    GraSetAttrLine(arrow.space(),
                   attrs(kLineAttrCount, {{kLineAttrColor, kColorRed}, {kLineAttrType, kLineDot}}));
    fDrawArrow(arrow.space(), 10, 5);
    EXPECT_EQ(arrow.art(7, 4, 7, 11), (std::vector<std::string>{
                                          ".......",
                                          "...#...",
                                          "..###..",
                                          ".#.#.#.",
                                          "...#...",
                                          "...#...",
                                          "...#...",
                                          "...#...",
                                          "...#...",
                                          "...#...",
                                          ".......",
                                      }));
    const Array line = GraSetAttrLine(arrow.space());
    EXPECT_EQ(line[kLineAttrColor].num(), kColorBlack);
    EXPECT_EQ(line[kLineAttrType].num(), kLineSolid);
    EXPECT_EQ(arrow.count(0x000000), arrow.inkCount()) << "drawn in black";

    Canvas dot(20, 20);
    fDrawDot(dot.space(), 10, 10);
    // The size of the dot is left open and only its middle is checked. The integer division lets
    // the bounds be uneven by one pixel.
    const auto bounds = dot.inkBounds();
    EXPECT_EQ((bounds[0] + bounds[2]) / 2, 10);
    EXPECT_EQ((bounds[1] + bounds[3]) / 2, 10);
}

TEST(SmallFigures, FilledArrow) {
    Canvas canvas(100, 50);
    // Set to red so that the black ink and the black attributes checked below can only come from
    // the call.
    GraSetColor(canvas.space(), kColorRed);
    XbpPresSpace& drawn = fDrawPuscica(canvas.space(), 50, 10, 20, 4);
    EXPECT_EQ(&drawn, &canvas.space());
    // The arrow reaches 6 to each side of x = 50 and 28 upward from y = 10. The points below tell
    // shaft from head: 4 left of the middle is bare at y = 20, while 5 left is inked at y = 31.
    EXPECT_EQ(canvas.inkBounds(), (std::array<int, 4>{44, 10, 56, 38}));
    EXPECT_EQ(canvas.count(0x000000), canvas.inkCount()) << "black";
    EXPECT_TRUE(canvas.inked(50, 20)) << "the shaft is filled";
    EXPECT_FALSE(canvas.inked(46, 20)) << "beside the shaft";
    EXPECT_TRUE(canvas.inked(45, 31)) << "the head is wider";
    EXPECT_EQ(GraSetAttrArea(canvas.space())[kAreaAttrColor].num(), kColorBlack);
    EXPECT_EQ(GraSetAttrString(canvas.space())[kStringAttrColor].num(), kColorBlack);
}

TEST(Colours, TheTripleBecomesAColourOfTheSpace) {
    Canvas canvas(100, 40);
    XbpPresSpace& ps = canvas.space();
    EXPECT_EQ(fxRGB(ps, Array{0, 0}, {255, 0, 0}), kColorRed) << "a palette colour";
    EXPECT_EQ(canvas.inkCount(), 0) << "no text, no box: only the colour";
    EXPECT_EQ(GraSetAttrLine(ps)[kLineAttrColor].num(), kColorRed);

    // A colour the palette lacks is put at index 16 and that index returned. The next such colour
    // takes the same place, so an index kept from an earlier call then stands for the newer
    // colour, and 10, 20, 30 is no longer found.
    EXPECT_EQ(fxRGB(ps, Array{0, 0}, {10, 20, 30}), 16) << "index 16 made that colour";
    EXPECT_EQ(ps.mapColor({10, 20, 30}, true), 16);
    EXPECT_EQ(fxRGB(ps, Array{0, 0}, {40, 50, 60}), 16) << "and made again";
    EXPECT_EQ(ps.mapColor({10, 20, 30}, true), std::nullopt);

    fxRGB(ps, Array{10, 10}, {0, 0, 255}, "Text", true);
    // Measured on the same space, so the expected frame follows the font in use: it runs from 10,
    // 10 to the text's width and height beyond that point.
    const GraTextBox box = GraQueryTextBox(ps, "Text");
    const int right = 10 + static_cast<int>(box.width()), top = 10 + static_cast<int>(box.height());
    EXPECT_EQ(canvas.at(10, (10 + top) / 2), 0x0000ffu) << "the box's left side";
    EXPECT_EQ(canvas.at(right, (10 + top) / 2), 0x0000ffu) << "its right side";
    EXPECT_EQ(canvas.at((10 + right) / 2, top), 0x0000ffu) << "its top";
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            if (!canvas.inked(x, y)) continue;
            // Smoothed letter edges mix blue with the white ground, which keeps red and green
            // equal, as in 0x8080ff. A pixel where they differ would come from another colour.
            EXPECT_EQ(qRed(canvas.at(x, y)), qGreen(canvas.at(x, y))) << "a shade of blue";
            EXPECT_TRUE(x >= 9 && x <= right + 1 && y >= 9 && y <= top + 1) << x << "," << y;
        }
    }
}

class WindowPrimitives : public MainWindowTest {
  protected:
    Ref<XbpStatic> target;

    void SetUp() override {
        MainWindowTest::SetUp();
        // A white static of 80 by 60 inside the main window. Its size and ground match the Canvas
        // the tests compare it with.
        target = make<XbpStatic>(Ref<XbpWindow>(mainWindow()->drawingArea()), Ref<XbpWindow>(),
                                 PosXY{10, 10}, SizeWH{80, 60});
        target->setColorBG(kColorWhite);
        target->create();
        dispatchAll();
    }

    QImage shown() const { return target->backingImage()->convertToFormat(QImage::Format_RGB32); }
    // Ends the painting so that the image can be read. Drawing on the same canvas may go on
    // afterwards, as the line test does when it adds figures and compares again.
    static QImage image(Canvas& c) {
        c.space().endPaint();
        return c.image().convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(WindowPrimitives, LinesAndBoxesOnTheWindowsSpace) {
    // Each point is joined to the one before it. The entry that is no point breaks the chain, so
    // no line leads from 70, 50 to 1, 1 and two lines remain.
    fxGraLine(target, Array{Array{5, 5}, Array{70, 5}, Array{70, 50}, "not a point", Array{1, 1}},
              kLineSolid, kColorBlue);
    Canvas expected(80, 60);
    GraSetColor(expected.space(), kColorBlue);
    GraLine(expected.space(), GraPoint{5, 5}, {70, 5});
    GraLine(expected.space(), GraPoint{70, 5}, {70, 50});
    EXPECT_EQ(shown(), image(expected));

    // No colour is given, and the box is expected in black although the line before it was blue.
    fxGraBox(target, Array{Array{20, 20}, Array{40, 30}});
    fGralineLockPS(target, Array{0, 59}, Array{79, 59}, kColorRed);
    // The earlier lines stay on this canvas, so the second comparison also shows that the new
    // calls left them alone.
    GraSetColor(expected.space(), kColorBlack);
    GraBox(expected.space(), {20, 20}, {40, 30});
    GraSetColor(expected.space(), kColorRed);
    GraLine(expected.space(), GraPoint{0, 59}, {79, 59});
    EXPECT_EQ(shown(), image(expected));

    fxGraLine(target, Table{Array{5, 5}});  // one point draws nothing
    fxGraLine(Ref<XbpWindow>(), Array{Array{5, 5}, Array{9, 9}});
    EXPECT_EQ(shown(), image(expected));
}

TEST_F(WindowPrimitives, BitmapThroughAClippingRectangle) {
    auto bitmap = make<XbpBitmap>();
    bitmap->create();
    bitmap->make(40, 30);
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    bitmap->setImage(red);
    // The rectangle holds left, bottom, right and top. It is smaller than the 40 by 30 bitmap, so
    // red beyond 20, 15 would mean that the clipping failed.
    PaintBMP(target, *bitmap, Array{10, 10, 20, 15});
    const QImage drawn = shown();
    int painted = 0;
    for (int row = 0; row < drawn.height(); ++row) {
        for (int x = 0; x < drawn.width(); ++x) {
            if ((drawn.pixel(x, row) & 0xffffff) != 0xff0000) continue;
            ++painted;
            const int y = drawn.height() - 1 - row;
            // One pixel of play is allowed on each side of the rectangle.
            EXPECT_TRUE(x >= 9 && x <= 21 && y >= 9 && y <= 16) << x << "," << y;
        }
    }
    // Without this a call that paints nothing would pass, as the loop above checks only red
    // pixels.
    EXPECT_GT(painted, 0);
}

TEST_F(WindowPrimitives, ColourOfTheWindowsTableWithoutExtendingIt) {
    EXPECT_EQ(fxRGBdA(target, {0, 0, 255}), kColorBlue);
    EXPECT_EQ(fxRGBdA(target, {10, 20, 30}), std::nullopt);
    // Asked a second time, because a first call that had added the colour to the table would now
    // find it. This is where it differs from fxRGB, which makes the colour at index 16.
    EXPECT_EQ(fxRGBdA(target, {10, 20, 30}), std::nullopt);
    EXPECT_EQ(fxRGBdA(Ref<XbpWindow>(), {0, 0, 255}), std::nullopt);
}

}  // namespace
