/*
 * Draws strings with fOCRFontBox and checks both the picture and the trace it writes into the
 * current folder, vvv. for a bitmap and ppp. for a printer. A trace has three header lines and
 * then five lines for each rectangle, and a new call starts the file over. Glyph corners lie on a
 * 40 by 40 grid stretched to the font's average cell, with stroke widths in fixed units. The
 * canvas keeps its font between calls, so useFont comes before cellOf and the drawing whose trace
 * is compared.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/platform/gui/canvas.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_helpers.h"
#include "ulk2win/ocrfont/ocrfont.h"

namespace {

// The lines of a trace file, without their CR LF ends.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Each pass cuts one line and steps over its two end characters. Two lines of one letter each
    // make six characters and leave start at 6, the text's size; a rest without CR LF leaves start
    // short of the size and fails the check.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "a line without CR LF";
    return lines;
}

// A bitmap in a font whose cell is the size asked for, drawn on in a folder of its own.
class RectangleRenderer : public ::testing::Test {
  protected:
    TempFolder folder;
    CurrentDirGuard inFolder{folder.path()};
    Canvas canvas{1000, 160};

    void useFont(std::string_view compoundName) {
        const Ref<XbpFont> font = make<XbpFont>();
        ASSERT_TRUE(font->create(compoundName));
        GraSetFont(canvas.space(), font);
    }

    // The average cell of a string in the current font.
    GraSize cellOf(std::string_view text) {
        // The width is divided by the number of characters, so for an empty text only the height
        // can be used.
        const GraTextBox box = GraQueryTextBox(canvas.space(), text);
        return {box.width() / static_cast<double>(text.size()), box.height()};
    }

    std::vector<std::string> trace(const std::string& name = "vvv.") {
        return linesOf(folder.read(name));
    }

    // The "ite1,ite" lines: which character and rectangle each drawn rectangle was.
    std::vector<std::string> rectangleLines() {
        std::vector<std::string> lines;
        for (const std::string& line : trace())
            if (line.starts_with(" ite1,ite=")) lines.push_back(line);
        return lines;
    }
};

TEST_F(RectangleRenderer, TheTenDigitsDraw53RectanglesAndTraceEachInFiveLines) {
    useFont("36.Courier New");
    Array offset{10, 20};
    fOCRFontBox(canvas.space(), offset, "0123456789");
    const auto lines = trace();
    // 3 header lines + 53 rectangles * 5 lines = 268.
    EXPECT_EQ(lines.size(), 268u);
    const std::vector<std::string> rectangles = rectangleLines();
    ASSERT_EQ(rectangles.size(), 53u);
    // The three values are the character's place in the string, the rectangle's number within it
    // and the character itself. The 0 has four rectangles, so the fifth line already belongs to
    // the 1.
    EXPECT_EQ(rectangles.front(), " ite1,ite=  1  1, cSubS=0");
    EXPECT_EQ(rectangles[3], " ite1,ite=  1  4, cSubS=0");
    EXPECT_EQ(rectangles[4], " ite1,ite=  2  1, cSubS=1");
    EXPECT_EQ(rectangles.back(), " ite1,ite= 10  6, cSubS=9");
    EXPECT_GT(canvas.inkCount(), 0);
}

TEST_F(RectangleRenderer, TheTraceOfOneDigit) {
    useFont("36.Courier New");
    const GraSize cell = cellOf("1");
    Array offset{10, 20};
    fOCRFontBox(canvas.space(), offset, "1");
    const auto lines = trace();
    ASSERT_EQ(lines.size(), 3u + 5 * 4);
    // The first rectangle runs from column 8 to 34 of the grid and is 2 units high. In a cell 40
    // wide, with the offset 10, 20 added, that is a box from 18, 20 to 44, 22.
    const std::vector<std::string> expected = {
        " --------------------------",
        " fOcrFont(): oPs:device():className()=XbpBitmap",
        " nWiA,nHiA=" + STR(cell.width) + STR(cell.height),
        " ite1,ite=  1  1, cSubS=1",
        " aOcr[nString,ite,1,1..2]=" + STR(cell.width * 8 / 40) + STR(0),
        " aOcr[nString,ite,2,1..2]=" + STR(cell.width * 34 / 40) + STR(2),
        " aOff[1..2]=" + STR(10) + STR(20),
        " aBoxL[1..2]=" + STR(10 + cell.width * 8 / 40) + STR(20) +
            " aBoxR[1..2]=" + STR(10 + cell.width * 34 / 40) + STR(22),
    };
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 8), expected);
    // The spur near the base's right end is 2 units wide.
    EXPECT_EQ(lines[9], " aOcr[nString,ite,1,1..2]=" + STR(cell.width * 32 / 40) + STR(0));
    EXPECT_EQ(lines[10], " aOcr[nString,ite,2,1..2]=" + STR(cell.width * 32 / 40 + 2) +
                             STR(cell.height * 8 / 40));
}

TEST_F(RectangleRenderer, TheOffsetMovesByTheStringsWidthAndASecondCallGoesOn) {
    useFont("36.Courier New");
    // Courier New gives each character the same width, so the two halves move the offset by as
    // much as the whole string would.
    const double width = GraQueryTextBox(canvas.space(), "1234").width();
    Array offset{10, 20};
    fOCRFontBox(canvas.space(), offset, "12");
    fOCRFontBox(canvas.space(), offset, "34");
    EXPECT_DOUBLE_EQ(offset[1].num(), 10 + width);
    EXPECT_EQ(offset[2].num(), 20);
    // Only the second call's lines are left in the trace.
    EXPECT_EQ(rectangleLines().front(), " ite1,ite=  1  1, cSubS=3");

    Canvas whole(canvas.width, canvas.height);
    // The inner call, given no font, returns the current one. Both canvases need the same font,
    // because the cell size and with it each corner comes from it.
    GraSetFont(whole.space(), GraSetFont(canvas.space()));
    fOCRFontBox(whole.space(), Array{10, 20}, "1234");
    EXPECT_TRUE(whole.image() == canvas.image());
}

TEST_F(RectangleRenderer, WhatIsNoDigitOrSymbolDrawsTheZero) {
    useFont("36.Courier New");
    fOCRFontBox(canvas.space(), Array{10, 20}, " A-.+\xDF");
    Canvas zeros(canvas.width, canvas.height);
    GraSetFont(zeros.space(), GraSetFont(canvas.space()));
    fOCRFontBox(zeros.space(), Array{10, 20}, "000000");
    EXPECT_TRUE(zeros.image() == canvas.image());
}

TEST_F(RectangleRenderer, TheSymbolsHaveTheirOwnRectangles) {
    useFont("36.Courier New");
    const struct {
        const char* text;
        std::size_t rectangles;
    } cases[] = {{"\xA1", 5}, {"\xDE", 3}, {"\xE0", 4}};
    for (const auto& c : cases) {
        fOCRFontBox(canvas.space(), Array{10, 20}, c.text);
        EXPECT_EQ(rectangleLines().size(), c.rectangles) << c.text;
    }
    // The hook's spur and stem end at fractions of the cell height: 0.3 and 0.575.
    const GraSize cell = cellOf("\xA1");
    // The loop left the trace of its last symbol, so the hook is drawn again. Below, 3 + 5 + 2
    // skips the header and the first rectangle to reach the second one's third line, its second
    // corner.
    fOCRFontBox(canvas.space(), Array{10, 20}, "\xA1");
    const auto lines = trace();
    EXPECT_EQ(lines[3 + 5 + 2],
              " aOcr[nString,ite,2,1..2]=" + STR(cell.width * 7 / 40 + 2) + STR(cell.height * 0.3));
    EXPECT_EQ(lines[3 + 10 + 2], " aOcr[nString,ite,2,1..2]=" + STR(cell.width * 20 / 40 + 1) +
                                     STR(cell.height * 0.575));
}

TEST_F(RectangleRenderer, AnEmptyStringDrawsNothingAndTracesOnlyItsHeader) {
    Array offset{10, 20};
    fOCRFontBox(canvas.space(), offset, "");
    EXPECT_EQ(show(offset), "{10, 20}");
    EXPECT_EQ(canvas.inkCount(), 0);
    const auto lines = trace();
    ASSERT_EQ(lines.size(), 3u);
    // The average width of no characters is written as 0 and not as a quotient by zero.
    EXPECT_EQ(lines[2], " nWiA,nHiA=" + STR(0) + STR(cellOf("").height));
}

// Strokes stay 2 units wide while the grid grows with the cell: the 0 is a frame of four bars
// from column 7 to 33 and from row 0 to 23.
TEST_F(RectangleRenderer, StrokesKeepTheirWidthAtEveryCellSize) {
    for (const char* font : {"24.Courier New", "48.Courier New", "96.Courier New"}) {
        SCOPED_TRACE(font);
        // Ink left from the font before would falsify the bounds and the columns collected below.
        canvas.bitmap->make(canvas.width, canvas.height);
        useFont(font);
        const GraSize cell = cellOf("0");
        fOCRFontBox(canvas.space(), Array{10, 20}, "0");
        // Rounds to the nearest pixel: in a cell 29 wide, column 7 falls on 10 + 5.075 = 15.075,
        // pixel 15.
        const int left = static_cast<int>(std::floor(10 + cell.width * 7 / 40 + 0.5));
        const int right = static_cast<int>(std::floor(10 + cell.width * 33 / 40 + 0.5));
        const int top = static_cast<int>(std::floor(20 + cell.height * 23 / 40 + 0.5));
        EXPECT_EQ(canvas.inkBounds(), (std::array<int, 4>{left, 20, right, top}));
        const int middle = (20 + top) / 2;
        std::vector<int> columns;
        for (int x = 0; x < canvas.width; ++x)
            if (canvas.inked(x, middle)) columns.push_back(x);
        // Halfway up, only the two upright bars are met. Each shows two inked columns 2 apart with
        // a blank one between, since a rectangle is drawn as an outline and not filled.
        EXPECT_EQ(columns, (std::vector<int>{left, left + 2, right - 2, right}));
    }
}

// The third step of the 7 has no width, the fourth runs from right to left.
TEST_F(RectangleRenderer, TheStepsOfTheSevenAreDrawnAsTheyStand) {
    useFont("96.Courier New");
    const GraSize cell = cellOf("7");
    fOCRFontBox(canvas.space(), Array{10, 20}, "7");
    const auto lines = trace();
    // Rectangles count from 1: for the fourth, 3 + 5 * 3 + 1 = 19 is the line of its first corner
    // and 20 that of its second.
    const auto corners = [&](int rectangle) {
        return std::pair{lines[3 + 5 * (rectangle - 1) + 1], lines[3 + 5 * (rectangle - 1) + 2]};
    };
    EXPECT_EQ(corners(4).first, " aOcr[nString,ite,1,1..2]=" + STR(cell.width * 26 / 40) +
                                    STR(cell.height * 11 / 40));
    EXPECT_EQ(corners(4).second, " aOcr[nString,ite,2,1..2]=" + STR(cell.width * 26 / 40) +
                                     STR(cell.height * 12 / 40));
    EXPECT_EQ(corners(5).first, " aOcr[nString,ite,1,1..2]=" + STR(cell.width * 29 / 40) +
                                    STR(cell.height * 12 / 40));
    EXPECT_EQ(corners(5).second, " aOcr[nString,ite,2,1..2]=" + STR(cell.width * 28 / 40) +
                                     STR(cell.height * 13 / 40));
    // The step of no width is a vertical line one grid unit high.
    const int x = static_cast<int>(std::floor(10 + cell.width * 26 / 40 + 0.5));
    // Row 11.5 is the middle of the step from row 11 to 12, away from both its ends.
    const int y = static_cast<int>(std::floor(20 + cell.height * 11.5 / 40 + 0.5));
    EXPECT_TRUE(canvas.inked(x, y));
    EXPECT_FALSE(canvas.inked(x - 1, y));
    EXPECT_FALSE(canvas.inked(x + 1, y));
}

// Stands for a printer's device object: all the renderer asks of it is its class name.
class PrinterDevice : public Object {
  public:
    std::string className() const override { return "XbpPrinter"; }
};

TEST_F(RectangleRenderer, APrinterTracesIntoItsOwnFile) {
    QImage page = tenthMillimetreImage(2000, 400);
    const Ref<PrinterDevice> printer = make<PrinterDevice>();
    const Ref<XbpPresSpace> ps = make<XbpPresSpace>();
    ps->create(&page, {}, kGraUnitTenthMm, printer.get());
    fOCRFontBox(*ps, Array{100, 100}, "12");
    ps->configure(nullptr);
    // Drawn after the printer's string, this must leave ppp. as it was: 9 rectangles there, 13 in
    // vvv.
    fOCRFontBox(canvas.space(), Array{10, 20}, "345");

    const auto printed = trace("ppp.");
    ASSERT_EQ(printed.size(), 3u + 5 * 9);
    EXPECT_EQ(printed[1], " fOcrFont(): oPs:device():className()=XbpPrinter");
    const auto shown = trace("vvv.");
    ASSERT_EQ(shown.size(), 3u + 5 * 13);
    EXPECT_EQ(shown[1], " fOcrFont(): oPs:device():className()=XbpBitmap");
    EXPECT_NE(page, tenthMillimetreImage(2000, 400)) << "drawn on the page";
}

TEST_F(RectangleRenderer, AStringIsDrawnWhenItsTraceCannotBeWritten) {
    useFont("36.Courier New");
    Canvas traced(canvas.width, canvas.height);
    GraSetFont(traced.space(), GraSetFont(canvas.space()));
    fOCRFontBox(traced.space(), Array{10, 20}, "1234");

    // The first drawing left a trace file, which has to go before a folder can take its name; the
    // folder then keeps the trace from being opened for writing.
    std::filesystem::remove(folder / "vvv.");
    std::filesystem::create_directory(folder / "vvv.");
    Array offset{10, 20};
    fOCRFontBox(canvas.space(), offset, "1234");
    EXPECT_TRUE(canvas.image() == traced.image());
    EXPECT_GT(offset[1].num(), 10);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "vvv."));
}

TEST_F(RectangleRenderer, ASpaceWithoutADeviceTracesAsAnyOtherDevice) {
    const Ref<XbpPresSpace> ps = make<XbpPresSpace>();
    ps->create();
    Array offset{0, 0};
    fOCRFontBox(*ps, offset, "12");
    EXPECT_GT(offset[1].num(), 0);
    // Without a device the class name is empty, and the trace goes to vvv., the name trace() reads
    // by default.
    EXPECT_EQ(trace()[1], " fOcrFont(): oPs:device():className()=");
}

}  // namespace
