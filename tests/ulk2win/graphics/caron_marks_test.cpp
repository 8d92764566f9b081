/*
 * Checks the carons drawn over chosen letters, mostly by comparing pixels with a second canvas on
 * which the marks are drawn by hand. drawExpectedMark works out each mark from measured text
 * boxes, so the canvas must already have the font and text alignment in force. finished() then
 * ends the painting and gives both images one format. Other tests measure the ink of a mark, the
 * attributes left behind, the files in the current folder and text fitted into a static.
 */
#include <gtest/gtest.h>

#include "tests/platform/gui/canvas.h"
#include "tests/support/main_window_test.h"
#include "tests/support/test_helpers.h"
#include "ulk2win/graphics/graphics.h"

namespace {

// The mark the text drawn at `at` should get over its letter at `position`: the tip over the
// middle of the letter, a quarter of its box below the box's top (small letters) or one arm
// below it (capitals, which count one unit wider).
void drawExpectedMark(XbpPresSpace& ps, GraPoint at, const std::string& text,
                      std::size_t position) {
    // Positions count from 1 and must lie within the text. For aSZb at position 2 the prefix is
    // "a" and the letter "S"; at position 1 the prefix is empty and adds no width.
    const GraTextBox whole = GraQueryTextBox(ps, text);
    const GraTextBox prefix = GraQueryTextBox(ps, text.substr(0, position - 1));
    const GraTextBox letter = GraQueryTextBox(ps, text.substr(position - 1, 1));
    const double height = letter.topLeft.y - letter.bottomLeft.y;
    double width = letter.topRight.x - letter.topLeft.x;
    const bool capital = std::isupper(static_cast<unsigned char>(text[position - 1]));
    // Gives 1 for a small letter and 2 for a capital, and one more when the box is over 20 high. A
    // mark is 2 * arm + 1 pixels wide, hence the widths 3, 5, 5 and 7 in ArmsGrowWithTheLetters.
    const double arm = (capital ? 2 : 1) + (height > 20 ? 1 : 0);
    // The bottom of the text box plus the letter's height is the top of the box. A capital's tip
    // then goes down by one arm, so that its arms end level with that top; at a height of 16 a
    // small letter's tip lies 4 below it.
    double tipY = at.y + whole.bottomLeft.y + height;
    if (capital) {
        tipY -= arm;
        width += 1;
    } else {
        tipY -= height / 4;
    }
    // whole.topLeft.x carries the shift of centred text. The prefix enters only as a difference of
    // its two corners, so its own shift cancels out.
    const double tipX = at.x + whole.topLeft.x + (prefix.topRight.x - prefix.topLeft.x) + width / 2;
    GraLine(ps, GraPoint{tipX, tipY}, {tipX - arm, tipY + arm});
    GraLine(ps, GraPoint{tipX, tipY}, {tipX + arm, tipY + arm});
}

QImage finished(Canvas& c) {
    c.space().endPaint();
    return c.image().convertToFormat(QImage::Format_RGB32);
}

void useFont(Canvas& c, std::string_view name) {
    auto font = make<XbpFont>();
    font->create(name);
    GraSetFont(c.space(), font);
}

TEST(CaronMarks, OverTheChosenLettersOnly) {
    const struct {
        std::string name, font, text;
        Array positions;
        // The letters that must end up marked, once each: {3, 3} has to look like a single mark.
        // Positions off the text, values that are not numbers, and letters such as a and b get
        // none.
        std::vector<std::size_t> marked;
    } cases[] = {
        {"first letter", "12.Arial", "sola", Array{1}, {1}},
        {"capital inside", "12.Arial", "aSZb", Array{2}, {2}},
        {"two letters", "12.Arial", "cesta z", Array{1, 7}, {1, 7}},
        {"the same twice", "12.Arial", "zaz", Array{3, 3}, {3}},
        {"tall letters", "28.Arial", "Cas", Array{1, 3}, {1, 3}},
        {"no caron for other letters", "12.Arial", "abc", Array{1, 2}, {}},
        {"positions outside the text", "12.Arial", "cs", Array{0, 3, -1, "x"}, {}},
        {"no positions", "12.Arial", "csz", Array{}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas drawn(200, 80), expected(200, 80);
        useFont(drawn, c.font);
        useFont(expected, c.font);
        fGraBoxString(drawn.space(), 10, 20, 180, 50, c.text, c.positions);
        // This call comes before the hand-drawn marks because it also sets the centred baseline
        // alignment and the black solid line, on which drawExpectedMark's measuring and drawing
        // depend.
        fGraBoxString(expected.space(), 10, 20, 180, 50, c.text, Array{});
        const GraPoint at{10 + 90, 20 + 5};  // the middle of the width, 5 above the bottom
        for (std::size_t position : c.marked)
            drawExpectedMark(expected.space(), at, c.text, position);
        EXPECT_EQ(finished(drawn), finished(expected));
    }
}

TEST(CaronMarks, ArmsGrowWithTheLetters) {
    const struct {
        std::string font, text;
        int width;  // of the mark's ink
    } cases[] = {
        {"12.Arial", "s", 3},
        {"12.Arial", "S", 5},
        {"28.Arial", "s", 5},
        {"28.Arial", "S", 7},
    };
    for (const auto& c : cases) {
        Canvas plain(120, 80), marked(120, 80);
        useFont(plain, c.font);
        useFont(marked, c.font);
        GraStringAt(plain.space(), GraPoint{40, 20}, c.text);
        GraStringAt(marked.space(), GraPoint{40, 20}, c.text);
        fKljuka(marked.space(), Array{40, 20}, c.text, Array{1});
        // The text is the same on both canvases, so any pixel that differs belongs to the mark. If
        // none differs, these starting values give a width of -1000, which fails the lower limit
        // below.
        int left = 1000, right = -1;
        for (int y = 0; y < 80; ++y) {
            for (int x = 0; x < 120; ++x) {
                if (plain.at(x, y) == marked.at(x, y)) continue;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        EXPECT_LE(right - left + 1, c.width) << c.font << " " << c.text;
        // One pixel less than the full width is accepted, as the tip may fall between two pixels.
        EXPECT_GE(right - left + 1, c.width - 1) << c.font << " " << c.text;
    }
}

TEST(CaronMarks, TheBoxSetsBlackLinesAndTextThatStay) {
    Canvas canvas(100, 40);
    // Red and dotted are set first, so the black and solid found afterwards must come from the
    // call. The nil height in that call is accepted as well.
    GraSetAttrLine(canvas.space(),
                   attrs(kLineAttrCount, {{kLineAttrColor, kColorRed}, {kLineAttrType, kLineDot}}));
    fGraBoxString(canvas.space(), 0, 0, 100, Value(), "text", Array{});
    // Called without new attributes, the setter only hands back those in force.
    const Array line = GraSetAttrLine(canvas.space());
    EXPECT_EQ(line[kLineAttrColor].num(), kColorBlack);
    EXPECT_EQ(line[kLineAttrType].num(), kLineSolid);
    const Array text = GraSetAttrString(canvas.space());
    EXPECT_EQ(text[kStringAttrColor].num(), kColorBlack);
    EXPECT_EQ(text[kStringAttrBackColor].num(), kColorDialogBackground);
    EXPECT_EQ(text[kStringAttrHAlign].num(), kGraHAlignCenter);
    EXPECT_EQ(text[kStringAttrVAlign].num(), kGraVAlignBaseline);
    EXPECT_EQ(GraSetAttrArea(canvas.space())[kAreaAttrSymbol].num(), kGraFillSolid);

    // The height of the box does not move the text.
    Canvas low(100, 40), high(100, 40);
    fGraBoxString(low.space(), 0, 0, 100, 10, "text", Array{1});
    fGraBoxString(high.space(), 0, 0, 100, 500, "text", Array{1});
    EXPECT_EQ(finished(low), finished(high));
}

TEST(CaronMarks, NoScratchFileIsWritten) {
    TempFolder folder;
    // The file is named after the text with a dot added, and its content would show if drawing the
    // marks wrote or removed a file of that name.
    folder.write("csz.", "kept");
    CurrentDirGuard inFolder(folder.path());
    Canvas canvas(100, 40);
    fKljuka(canvas.space(), Array{10, 10}, "csz", Array{1, 2, 3});
    fKljuka(canvas.space(), Array{10, 10}, "csz", Array{});
    EXPECT_EQ(folder.read("csz."), "kept");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);
}

class CaronsInAStatic : public MainWindowTest {};

TEST_F(CaronsInAStatic, TheFontIsFittedToTheBox) {
    auto target = make<XbpStatic>(Ref<XbpWindow>(mainWindow()->drawingArea()), Ref<XbpWindow>(),
                                  PosXY{10, 10}, SizeWH{160, 50});
    // White matches the ground of a fresh Canvas, so the two images can be compared whole.
    target->setColorBG(kColorWhite);
    target->create();
    dispatchAll();
    const std::string text = "Crtez skica";
    fDrawString(target, Array{120, 30}, Array{20, 5}, text, Array{1, 3}, "40.Arial");

    Canvas expected(160, 50);
    // Chooses the font for the same width of 120 and leaves it set on the space, so the expected
    // text is drawn with the font fDrawString should have chosen.
    const Ref<XbpFont> font = fGetSetFont(expected.space(), 120, text, "40.Arial");
    EXPECT_LE(GraQueryTextBox(expected.space(), text).width(), 120);
    // The height given here differs from the 30 passed to fDrawString, which does no harm because
    // the height of the box does not move the text.
    fGraBoxString(expected.space(), 20, 5, 120, 120, text, Array{1, 3});
    EXPECT_EQ(target->backingImage()->convertToFormat(QImage::Format_RGB32), finished(expected));
    EXPECT_EQ(fGetFontName(target), "8.Arial") << "the static keeps its font";

    // A nil window: it is enough that the call returns.
    fDrawString(Ref<XbpWindow>(), Array{120, 30}, Array{20, 5}, text, Array{1}, "40.Arial");
}

}  // namespace
