/*
 * Checks the lists that give each curve of a plot its colour, marker and line style. Each list has
 * a fixed order that is cut when there are fewer curves and starts again when there are more. The
 * later tests cover the marker table and fColorsPlotSelect, which picks palette entries by numbers
 * held as text. Arrays count from 1 here, kMarkerTable from 0.
 */
#include <gtest/gtest.h>

#include "tests/support/test_helpers.h"
#include "ulk2win/graphics/graphics.h"

namespace {

// The names come back in the same order as the colours, so position 7 holds both colour 1 and
// "BLACK". Changing one order without the other would label curves wrongly.
TEST(StyleLists, ThePaletteInItsOrderWithItsNames) {
    Array names;
    EXPECT_EQ(show(fColorsPlot(16, 0, &names)),
              "{9, 12, 10, 11, 8, 13, 1, 14, 2, 5, 3, 6, 4, 7, 15, 0}");
    EXPECT_EQ(show(names),
              "{\"DARKBLUE\", \"DARKGREEN\", \"DARKRED\", \"DARKPINK\", \"DARKGRAY\", "
              "\"DARKCYAN\", \"BLACK\", \"BROWN\", \"BLUE\", \"GREEN\", \"RED\", \"CYAN\", "
              "\"PINK\", \"YELLOW\", \"PALEGRAY\", \"WHITE\"}");
}

TEST(StyleLists, ListsAreCutOrCycledToTheCurves) {
    // The cycles are 16 colours, 10 markers and 5 line styles long: twelve markers are the ten and
    // then 2 and 3 again. A second argument of 2 makes each colour 1, whereas 1 leaves the palette
    // as it is. Zero or negative counts give an empty list.
    const struct {
        const char* what;
        Array got;
        const char* expected;
    } cases[] = {
        {"palette, default", fColorsPlot(),
         "{9, 12, 10, 11, 8, 13, 1, 14, 2, 5, 3, 6, 4, 7, 15, 0}"},
        {"palette 20", fColorsPlot(20),
         "{9, 12, 10, 11, 8, 13, 1, 14, 2, 5, 3, 6, 4, 7, 15, 0, 9, 12, 10, 11}"},
        {"palette 5", fColorsPlot(5), "{9, 12, 10, 11, 8}"},
        {"palette 0", fColorsPlot(0), "{}"},
        {"palette black", fColorsPlot(3, 2), "{1, 1, 1}"},
        {"palette black 18", fColorsPlot(18, 2),
         "{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}"},
        {"palette nBlack 1", fColorsPlot(2, 1), "{9, 12}"},
        {"palette negative", fColorsPlot(-3), "{}"},
        {"markers 12", fMarkersPlot(12), "{2, 3, 10, 11, 4, 5, 6, 7, 8, 9, 2, 3}"},
        {"markers 1", fMarkersPlot(1), "{2}"},
        {"markers 0", fMarkersPlot(0), "{}"},
        {"markers 25", fMarkersPlot(25),
         "{2, 3, 10, 11, 4, 5, 6, 7, 8, 9, 2, 3, 10, 11, 4, 5, 6, 7, 8, 9, 2, 3, 10, 11, 4}"},
        {"lines 7", fLinesPlot(7), "{0, 1, 2, 3, 4, 0, 1}"},
        {"lines 5", fLinesPlot(5), "{0, 1, 2, 3, 4}"},
        {"lines 11", fLinesPlot(11), "{0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0}"},
        {"lines 0", fLinesPlot(0), "{}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(show(c.got), c.expected) << c.what;
}

// The names do not depend on the number of curves, and the old content is replaced: 16 entries
// remain, not 17.
TEST(StyleLists, NamesFillEvenForNoCurves) {
    Array names{"old"};
    fColorsPlot(0, 0, &names);
    EXPECT_EQ(names.size(), 16u);
    EXPECT_EQ(names[16].text(), "WHITE");
}

TEST(StyleLists, TheMarkerTableRows) {
    const struct {
        const char* name;
        int symbol;
    } rows[] = {
        {"GRA_MARKSYM_DEFAULT", 1},        {"GRA_MARKSYM_CROSS", 1},
        {"GRA_MARKSYM_PLUS", 2},           {"GRA_MARKSYM_DIAMOND", 3},
        {"GRA_MARKSYM_SQUARE", 4},         {"GRA_MARKSYM_SIXPOINTSTAR", 5},
        {"GRA_MARKSYM_EIGHTPOINTSTAR", 6}, {"GRA_MARKSYM_SOLIDDIAMOND", 7},
        {"GRA_MARKSYM_SOLIDSQUARE", 8},    {"GRA_MARKSYM_DOT", 9},
        {"GRA_MARKSYM_SMALLCIRCLE", 10},   {"GRA_MARKSYM_BLANK", 64},
    };
    // An assertion, because the loop below indexes rows by the size of kMarkerTable and must not
    // run past its end.
    ASSERT_EQ(std::size(rows), kMarkerTable.size());
    for (std::size_t i = 0; i < kMarkerTable.size(); ++i) {
        // Table names are padded with blanks to 26 characters, the length of
        // GRA_MARKSYM_EIGHTPOINTSTAR, so a comparison with the bare name would fail for the
        // shorter ones.
        EXPECT_EQ(kMarkerTable[i].name, PADR(rows[i].name, 26)) << i + 1;
        EXPECT_EQ(kMarkerTable[i].symbol, rows[i].symbol) << i + 1;
    }
}

TEST(StyleLists, CurveColoursChosenByTheDescriptionsNumbers) {
    Array palette = fColorsPlot();
    palette[16] = GraMakeRGBColor({10, 20, 30});  // the custom colour
    const std::string custom = show(palette[16]);
    // Each text is a position in the palette: "3" gives 10, " 2" gives 12 and "1." gives 9. Texts
    // that yield no position from 1 to 16, such as "0", "abc", ".5" and "17", give NIL.
    const Array select{"3", "16", "0", "abc", " 2", "1.", ".5", "17"};
    // nLenC limits how many texts are read before they repeat, nNo is the length of the result.
    // With nNo 5 and nLenC 3 the entries are 10, custom, NIL and then 10, custom again.
    const struct {
        int nNo;
        int nLenC;
        std::string expected;
    } cases[] = {
        {8, 8, "{10, " + custom + ", NIL, NIL, 12, 9, NIL, NIL}"},
        {4, 15, "{10, " + custom + ", NIL, NIL}"},
        {0, 15, "{}"},
        {7, 2, "{10, " + custom + ", 10, " + custom + ", 10, " + custom + ", 10}"},
        {5, 3, "{10, " + custom + ", NIL, 10, " + custom + "}"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(show(fColorsPlotSelect(palette, select, c.nNo, c.nLenC)), c.expected)
            << c.nNo << " " << c.nLenC;
    }
}

// Sixteen texts are given but fifteen are read, so entry 16 repeats entry 1 and entry 20 repeats
// entry 5. The last check asks for three curves from a single text and still gets three entries.
TEST(StyleLists, TheEnginesCallReadsFifteenNumbersAndRepeatsThem) {
    Array select;
    for (int i = 1; i <= 16; ++i)
        select.push(std::to_string(i));
    const Array palette = fColorsPlot();
    const Array got = fColorsPlotSelect(palette, select, 20, 15);
    ASSERT_EQ(got.size(), 20u);
    for (std::size_t i = 1; i <= 15; ++i)
        EXPECT_EQ(got[i].num(), palette[i].num()) << i;
    for (std::size_t i = 16; i <= 20; ++i)
        EXPECT_EQ(got[i].num(), got[i - 15].num()) << i;
    // With ten curves only the first ten numbers are read: a short list is enough.
    EXPECT_EQ(fColorsPlotSelect(palette, Array{"2"}, 3, 15).size(), 3u);
}

}  // namespace
