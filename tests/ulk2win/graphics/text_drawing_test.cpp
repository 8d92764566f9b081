/*
 * Checks where text lands when it is drawn, by looking at the pixels. The first test draws with
 * fGraString on bare canvases and follows the rotation, which is kept in the presentation space
 * from one call to the next. The others let fGraStringlockPS draw lines into a static window and
 * read its backing image, either against a picture built step by step on a canvas or by searching
 * for ink.
 */
#include <gtest/gtest.h>

#include "tests/platform/gui/canvas.h"
#include "tests/support/main_window_test.h"
#include "ulk2win/graphics/graphics.h"

namespace {

TEST(TextDrawing, TextsAtAPointAndTheRotationThatStays) {
    Canvas plain(120, 120);
    fGraString(plain.space(), 40, 40, "Vantor");
    // The bounds are left, bottom, right and top, with y growing upward.
    const auto across = plain.inkBounds();
    EXPECT_GE(across[0], 40);
    EXPECT_GT(across[2] - across[0], across[3] - across[1]) << "runs along x";

    Canvas turned(120, 120);
    fGraString(turned.space(), 40, 40, "Vantor", 90);
    const auto upward = turned.inkBounds();
    EXPECT_GT(upward[3] - upward[1], upward[2] - upward[0]) << "runs along y";
    EXPECT_GE(upward[1], 40);
    EXPECT_LE(upward[2], 40) << "the glyphs stand left of the point, above their baseline";

    // Without an angle the rotation stays; angle 0 and an empty text end it and draw nothing.
    fGraString(turned.space(), 80, 20, "V");
    // For a quarter turn this matrix entry is the sine of 90 degrees, 1, where the identity has 0.
    // It shows that the call without an angle left the rotation in place.
    EXPECT_EQ(turned.space().graTransform().m[0][1], 1);
    const int ink = turned.inkCount();
    fGraString(turned.space(), 40, 40, "", 0);
    fGraString(turned.space(), 40, 40, "   ");
    EXPECT_EQ(turned.inkCount(), ink);
    const GraMatrix identity;
    EXPECT_EQ(turned.space().graTransform().m, identity.m);
}

class LinesInAStatic : public MainWindowTest {
  protected:
    // Creates a white static and handles the pending events before a test draws on it. The white
    // ground matters to the upward test, which takes any other colour for ink.
    Ref<XbpStatic> box(SizeWH size) {
        auto s = make<XbpStatic>(Ref<XbpWindow>(mainWindow()->drawingArea()), Ref<XbpWindow>(),
                                 PosXY{10, 10}, size);
        s->setColorBG(kColorWhite);
        s->create();
        dispatchAll();
        return s;
    }
};

TEST_F(LinesInAStatic, BandsFromTheTopAlignedAndInAFittedFont) {
    const Array lines{"Vantor", "plots a graph", "HHH"};
    // The baselines are (height - 4) / 3 apart with the last one 2 above the bottom: height 64
    // gives steps of 20 and so 42, 22 and 2, height 34 gives steps of 10. An empty alignment
    // centres the lines.
    const struct {
        const char* align;
        SizeWH size;
        std::vector<double> baselines;
    } cases[] = {
        {"L", {200, 64}, {42, 22, 2}},
        {"R", {150, 64}, {42, 22, 2}},
        {"", {200, 34}, {22, 12, 2}},
    };
    for (const auto& c : cases) {
        const auto target = box(c.size);
        fGraStringlockPS(target, lines, "20.Arial", c.align, 0, kColorBlue);

        // The same lines drawn where the layout puts them, in the font fitted to the longest.
        Canvas expected(static_cast<int>(c.size.width), static_cast<int>(c.size.height));
        // One font serves all three lines, so it is fitted to the longest. Only the width counts
        // here, not the height of a band.
        const Ref<XbpFont> font =
            fGetSetFont(expected.space(), c.size.width, "plots a graph", "20.Arial", 238);
        EXPECT_LE(fGraStrLenPS(expected.space(), "plots a graph").width, c.size.width);
        GraSetColor(expected.space(), kColorBlue);
        // The lines count from 1 and the baselines from 0, hence the i - 1 below.
        for (std::size_t i = 1; i <= 3; ++i) {
            const std::string line = lines[i].str();
            const double width = fGraStrLenPS(expected.space(), line).width;
            double x = (c.size.width - width) / 2;
            if (std::string(c.align) == "L") x = 0;
            if (std::string(c.align) == "R") x = c.size.width - width;
            GraStringAt(expected.space(), GraPoint{x, c.baselines[i - 1]}, line);
        }
        // Painting has to end before the image is read.
        expected.space().endPaint();
        // Both images need the same pixel format, or equal pictures could compare as different.
        EXPECT_EQ(target->backingImage()->convertToFormat(QImage::Format_RGB32), expected.image())
            << "align \"" << c.align << "\" height " << c.size.height;
        EXPECT_EQ(fGetFontName(target), "8.Arial") << "the static keeps its font";
    }
}

TEST_F(LinesInAStatic, UpwardLinesFitTheHeight) {
    const auto target = box({40, 120});
    fGraStringlockPS(target, Array{"Vantor graph"}, "30.Arial", "L", 90);
    const QImage drawn = target->backingImage()->convertToFormat(QImage::Format_RGB32);
    // Both start outside the image, so bottom is still -1 if no ink is found. Image rows count
    // from the top, unlike y in the presentation space.
    int top = drawn.height();
    int bottom = -1;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if ((drawn.pixel(x, y) & 0xffffff) != 0xffffff) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(bottom, 0) << "drawn";
    // A free row at the top shows that the text was shrunk to the height of 120 and not cut off
    // there.
    EXPECT_GT(top, 0) << "within the height";
    EXPECT_GT(bottom - top, 60) << "runs upward";
    // No lines, no drawing.
    fGraStringlockPS(target, Array(), "30.Arial");
}

}  // namespace
