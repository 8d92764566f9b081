/*
 * Checks that drawing under a GraDrawingRun gives the same picture as drawing without one, and
 * that the run does leave out repeated markers and lines. The first two tests draw the same random
 * points on two canvases, one of them with a run alive on its space, and compare the images. The
 * last two use a single canvas and wipe pixels between drawings: a pixel still white afterwards
 * shows that a repeat was left out, an inked one that it was drawn.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "platform/gui/gui.h"
#include "tests/platform/gui/canvas.h"

namespace {

// A page of lines and markers dense enough to repeat: random points on a small part of a
// 120 x 90 page, each with a marker and a line from the point before, and between them what
// a scenario draws.
struct Scenario {
    const char* name;
    // Either function may be empty, so each is tested before it is called.
    std::function<void(XbpPresSpace&)> setUp;
    // Called before point i; may change attributes or draw something else.
    std::function<void(XbpPresSpace&, int)> between;
};

void drawPoints(XbpPresSpace& ps, const Scenario& s) {
    // The fixed seed gives the plain canvas and the one with a run the same points; without it
    // their images could not be compared.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> x(-20, 140), y(30, 45);
    GraPoint previous{60, 40};
    for (int i = 0; i < 3000; ++i) {
        if (s.between) s.between(ps, i);
        // x falls on multiples of 4 plus 0, 0.3 or 0.6, so pixels repeat often: at i = 4 a draw of
        // 50.5 gives round(12.625) * 4 + 0.3 = 52.3. The range also passes both sides of the page.
        const GraPoint p{std::round(x(random) / 4) * 4 + (i % 3) * 0.3, y(random)};
        GraMarker(ps, p);
        GraLine(ps, previous, p);
        previous = p;
    }
}

// One scenario calls this before each point in cycles of 30: ten points at width 2 and type 0, ten
// at width 0 and type 0, ten at width 0 and type 2.
void setLine(XbpPresSpace& ps, double width, int type) {
    GraSetAttrLine(ps, attrs(kLineAttrCount, {{kLineAttrWidth, width}, {kLineAttrType, type}}));
}

void setMarker(XbpPresSpace& ps, int symbol, double box) {
    GraSetAttrMarker(ps, attrs(kMarkerAttrCount,
                               {{kMarkerAttrSymbol, symbol}, {kMarkerAttrBox, Array{box, box}}}));
}

TEST(GraDrawingRun, DrawsThePictureDrawnWithoutIt) {
    const Scenario scenarios[] = {
        {"one colour", {}, {}},
        {"colours changing",
         {},
         [](XbpPresSpace& ps, int i) {
             if (i % 50 == 0) GraSetColor(ps, 1 + (i / 50) % 4);
         }},
        {"markers in a colour of their own",
         [](XbpPresSpace& ps) {
             GraSetAttrMarker(ps, attrs(kMarkerAttrCount, {{kMarkerAttrColor, kColorRed}}));
         },
         {}},
        {"symbols and boxes changing",
         {},
         [](XbpPresSpace& ps, int i) {
             // Every 70 points the symbol goes through 1 to 10 and the box through 3 to 7: i = 770
             // gives 11, so symbol 2 and box 4.
             if (i % 70 == 0) setMarker(ps, 1 + (i / 70) % 10, 3 + (i / 70) % 5);
         }},
        {"text and boxes between",
         {},
         [](XbpPresSpace& ps, int i) {
             if (i % 40 != 0) return;
             GraSetColor(ps, 2 + i % 3);
             GraStringAt(ps, GraPoint{double(i % 100), 38}, "Ww");
             GraBox(ps, {double(i % 90), 35}, {double(i % 90) + 6, 41}, kGraBoxFill);
             // Back to black, so that only the text and the box have the other colour.
             GraSetColor(ps, kColorBlack);
         }},
        {"wide and patterned lines between",
         {},
         [](XbpPresSpace& ps, int i) { setLine(ps, i % 30 < 10 ? 2 : 0, i % 30 < 20 ? 0 : 2); }},
        {"a viewport",
         [](XbpPresSpace& ps) {
             ps.setViewport({10, 5, 100, 80});
         },
         {}},
        {"a rotation",
         [](XbpPresSpace& ps) {
             GraMatrix m;
             GraRotate(ps, m, 10, {60, 40}, kGraTransformReplace);
             ps.setGraTransform(m);
         },
         {}},
        {"a clipping path set and taken away between",
         {},
         [](XbpPresSpace& ps, int i) {
             // In each 300 points, 100 to 249 are drawn with the clip and the others without, so
             // it changes ten times over while the run is alive.
             if (i % 300 == 100) {
                 GraPathBegin(ps);
                 GraBox(ps, {30, 34}, {80, 42}, kGraBoxOutline);
                 GraPathEnd(ps);
                 GraPathClip(ps, true);
             }
             if (i % 300 == 250) GraPathClip(ps, false);
         }},
        {"a clipping path",
         [](XbpPresSpace& ps) {
             GraPathBegin(ps);
             GraBox(ps, {20, 32}, {90, 44}, kGraBoxOutline);
             GraPathEnd(ps);
             GraPathClip(ps, true);
         },
         {}},
    };
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        Canvas plain(120, 90), run(120, 90);
        if (s.setUp) s.setUp(plain.space());
        drawPoints(plain.space(), s);
        // Done before the run is made, so the run starts on a space that already has its viewport,
        // rotation, clip or marker colour.
        if (s.setUp) s.setUp(run.space());
        {
            // The block ends the run before the images are compared.
            const GraDrawingRun drawing(run.space());
            drawPoints(run.space(), s);
        }
        EXPECT_EQ(run.image(), plain.image());
        // Two blank pages would be equal too, so the picture must hold some ink.
        EXPECT_GT(plain.inkCount(), 500);
    }
}

// A series whose points jump: many points in each pixel column, so that most of its lines are
// vertical ones inside what the lines before them set, in colours that change now and then.
TEST(GraDrawingRun, DrawsAJumpingSeriesAsWithoutIt) {
    const auto draw = [](XbpPresSpace& ps) {
        std::mt19937 random(11);
        std::uniform_real_distribution<double> y(10, 80), near(-1.5, 1.5);
        GraPoint previous{0, 40};
        for (int i = 0; i < 6000; ++i) {
            if (i % 1500 == 0) GraSetColor(ps, 1 + (i / 1500) % 3);
            // Integer division keeps 50 points to a column, and every seventh is moved 0.6 to the
            // right: i = 349 gives 6, i = 350 gives 7.6.
            const double x = i / 50 + (i % 7 == 0 ? 0.6 : 0.0);
            // Every fifth point stays within 1.5 of the one before, which mixes very short lines
            // with the long jumps.
            const GraPoint p{x, i % 5 == 0 ? previous.y + near(random) : y(random)};
            GraMarker(ps, p);
            GraLine(ps, previous, p);
            previous = p;
        }
    };
    Canvas plain(120, 90), run(120, 90);
    draw(plain.space());
    {
        const GraDrawingRun drawing(run.space());
        draw(run.space());
    }
    EXPECT_EQ(run.image(), plain.image());
    EXPECT_GT(plain.inkCount(), 5000);
}

// What the run leaves out shows when a pixel is changed behind its back, which its caller
// promises not to do.
TEST(GraDrawingRun, LeavesOutWhatItDrewUntilSomethingElseIsDrawn) {
    Canvas canvas(20, 20);
    XbpPresSpace& ps = canvas.space();
    auto& image = const_cast<QImage&>(canvas.image());
    // Page rows count from the bottom and image rows from the top: on this canvas y = 5 is image
    // row 14.
    const auto erase = [&](int x, int y) { image.setPixel(x, canvas.height - 1 - y, 0xffffffff); };
    const GraDrawingRun run(ps);
    GraMarker(ps, GraPoint{5, 5});
    GraLine(ps, GraPoint{10, 12}, GraPoint{16, 12});
    erase(5, 5);
    erase(13, 12);
    GraMarker(ps, GraPoint{5.2, 4.9});
    GraLine(ps, GraPoint{16, 12}, GraPoint{10, 12});
    EXPECT_FALSE(canvas.inked(5, 5)) << "the same marker on the same pixel";
    EXPECT_FALSE(canvas.inked(13, 12)) << "the same line, its ends swapped";

    GraSetColor(ps, kColorBlack);
    GraStringAt(ps, GraPoint{0, 0}, "");
    // Nothing is drawn in red, so what was drawn in black must still count once black is back.
    GraSetColor(ps, kColorRed);
    GraSetColor(ps, kColorBlack);
    GraMarker(ps, GraPoint{5, 5});
    GraLine(ps, GraPoint{10, 12}, GraPoint{16, 12});
    EXPECT_FALSE(canvas.inked(5, 5)) << "attributes set again, nothing else drawn";

    // The box lies in a corner, clear of the marker and the line, so it is the drawing of it, not
    // any overlap, that makes the run forget them.
    GraBox(ps, {0, 18}, {1, 19}, kGraBoxFill);
    GraMarker(ps, GraPoint{5, 5});
    GraLine(ps, GraPoint{10, 12}, GraPoint{16, 12});
    EXPECT_TRUE(canvas.inked(5, 5)) << "drawn again after a box";
    EXPECT_TRUE(canvas.inked(13, 12));
}

// Vertical lines: a line inside the rows that the lines of its column set before, however
// they joined, sets nothing; one that reaches beyond them is drawn.
TEST(GraDrawingRun, LeavesOutAVerticalLineInsideWhatItsColumnHolds) {
    Canvas canvas(20, 20);
    XbpPresSpace& ps = canvas.space();
    auto& image = const_cast<QImage&>(canvas.image());
    const auto erase = [&](int x, int y) { image.setPixel(x, canvas.height - 1 - y, 0xffffffff); };
    const GraDrawingRun run(ps);
    GraLine(ps, GraPoint{5, 2}, GraPoint{5, 8});
    // Drawn downwards, and touching rows 2 to 8 without overlapping them: together they hold rows
    // 2 to 14, and the line from 3 to 12 crosses the join.
    GraLine(ps, GraPoint{5, 14}, GraPoint{5, 9});
    erase(5, 6);
    erase(5, 9);
    GraLine(ps, GraPoint{5, 3}, GraPoint{5, 12});
    EXPECT_FALSE(canvas.inked(5, 6)) << "inside two joined runs";
    EXPECT_FALSE(canvas.inked(5, 9));

    GraLine(ps, GraPoint{7, 10}, GraPoint{7, 12});
    // Rows 4 to 9 stay empty between these two lines, so they cannot count as one run.
    GraLine(ps, GraPoint{7, 2}, GraPoint{7, 3});
    erase(7, 3);
    GraLine(ps, GraPoint{7, 3}, GraPoint{7, 4});
    EXPECT_TRUE(canvas.inked(7, 3)) << "apart from the run kept";
    erase(7, 11);
    // Rows 11 and 12 were set before but 13 was not, so the whole line is drawn and row 11 gets
    // its ink back.
    GraLine(ps, GraPoint{7, 11}, GraPoint{7, 13});
    EXPECT_TRUE(canvas.inked(7, 11)) << "beyond the run: drawn whole";

    GraSetColor(ps, kColorRed);
    GraLine(ps, GraPoint{5, 4}, GraPoint{5, 7});
    // Rows 4 to 7 were held in black only. The colour itself is read here, since ink alone would
    // not tell red from black.
    EXPECT_EQ(canvas.image().pixel(5, canvas.height - 1 - 6), qRgb(255, 0, 0)) << "a new colour";
}

}  // namespace
