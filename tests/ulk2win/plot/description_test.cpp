/*
 * Checks the description of a plot, an array of 36 values read by position from 1, through the
 * functions that create, clear, lengthen, complete, store and load it. The start-up set is the
 * base from which most tests derive their input by cutting it or overwriting positions. Arrays are
 * handles to shared contents, so the tests check both what a call writes and whether it wrote into
 * the caller's own array. Expected values are compared as the text that show() gives, where
 * strings are quoted and logicals are .T. or .F., so a value of the wrong type fails too.
 */
#include <gtest/gtest.h>

#include "tests/support/main_window_test.h"
#include "tests/support/test_helpers.h"
#include "ulk2win/files/files.h"
#include "ulk2win/plot/plot.h"

namespace {

// Fifteen strings and then a bare 0: the sixteenth entry is a number, and show() tells the two
// apart.
const std::string kColors =
    R"({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", 0})";

// Every position of the start-up and the Clear set, written out whole.
TEST(DescriptionSets, StartUpAndClear) {
    struct Case {
        std::size_t pos;
        std::string startUp, clear;
    };
    // Blanks count here, since the texts are compared exactly: the scale ends hold strings of one,
    // two and three blanks. The sets differ in few places, such as the axes offset with 30 against
    // 25.
    const Case cases[] = {
        {kPlotDataFile, R"("")", R"("")"},
        {kPlotXColumns, R"("1")", R"("")"},
        {kPlotYColumns, R"("2")", R"("")"},
        {kPlotSkipLines, R"("0")", R"("0")"},
        {kPlotDelimiter, R"(",")", R"("")"},
        {kPlotPictureSize, R"({"600", "500"})", R"({"600", "500"})"},
        {kPlotOffset, R"({"0", "0"})", R"({"0", "0"})"},
        {kPlotAxesOffset, R"({"30", "30"})", R"({"30", "25"})"},
        {kPlotScaleFrom, R"({" ", " "})", R"({" ", " "})"},
        {kPlotScaleTo, R"({"  ", "   "})", R"({"  ", "   "})"},
        {kPlotScaleStep, R"({" ", "  "})", R"({" ", "  "})"},
        {kPlotLog, "{.F., .F.}", "{.F., .F.}"},
        {kPlotAxisTitles, R"({"   ", "    "})", R"({"   ", "    "})"},
        {kPlotGraphTitle, R"("")", R"("")"},
        {kPlotCurveLabels, R"("")", R"("")"},
        {kPlotFonts, R"("6.Tahoma;10.Tahoma")", R"("6.Tahoma;10.Tahoma")"},
        {kPlotCaptureFile, R"("Graf.JPG")", R"("Graf.JPG")"},
        {kPlotConnectPoints, ".T.", ".T."},
        {kPlotCapturePicture, ".T.", ".T."},
        {kPlotMarkers, ".T.", ".F."},
        {kPlotXAsString, ".F.", ".F."},
        {kPlotGridLines, ".T.", ".F."},
        {kPlotReadFromFile, "{.F., .T.}", "{.T., .T.}"},
        {kPlotPrintCurvesSeparately, ".F.", ".F."},
        {kPlotSpline, ".T.", ".F."},
        {kPlotClipboard, ".T.", ".T."},
        {kPlotHistogram, ".F.", ".F."},
        {kPlotUncertainty, ".F.", ".F."},
        {kPlotDoubleGraph, ".F.", ".F."},
        {kPlotLinearInterpolation, ".F.", ".F."},
        {kPlotCurveColors, kColors, kColors},
        {kPlotThickLine, ".F.", ".F."},
        {kPlotPrintPictureSize, ".F.", ".F."},
        {kPlotOneLineType, ".F.", ".F."},
        {kPlotSelectPoints, ".F.", ".F."},
        {kPlotXYPairs, ".F.", ".F."},
    };
    const Array startUp = fSuperPlotStartUp();
    // Clear writes over whatever the description held, and keeps the array itself.
    Array edited = fSuperPlotStartUp();
    edited[kPlotDataFile] = "data.dat";
    edited[kPlotGraphTitle] = "Title";
    // Taken before the clearing, because afterwards only this handle still leads to the old nested
    // array.
    const Array nested = edited[kPlotAxesOffset].array();
    const Array cleared = fSuperPlotClear(edited);
    EXPECT_TRUE(cleared.sameAs(edited));
    EXPECT_FALSE(cleared[kPlotAxesOffset].array().sameAs(nested)) << "nested positions are new";
    // Both lengths are asserted before the loop, which indexes up to the last position.
    ASSERT_EQ(startUp.size(), 36u);
    ASSERT_EQ(cleared.size(), 36u);
    for (const Case& c : cases) {
        SCOPED_TRACE("position " + std::to_string(c.pos));
        EXPECT_EQ(show(startUp[c.pos]), c.startUp);
        EXPECT_EQ(show(cleared[c.pos]), c.clear);
    }
}

TEST(DescriptionSets, ClearKeepsTheLength) {
    Array shorter = fSuperPlotStartUp();
    shorter.resize(30);
    // Set by hand so that the .F. below can only come from the clearing, whatever the start-up set
    // holds.
    shorter[kPlotMarkers] = true;
    fSuperPlotClear(shorter);
    EXPECT_EQ(shorter.size(), 30u);
    EXPECT_EQ(show(shorter[kPlotMarkers]), ".F.");
}

TEST(DescriptionSets, FillUpLengthensInPlace) {
    struct Case {
        std::size_t length;
        std::string added;  // positions from length + 1 to 36
    };
    // Cut to 28, the description gains eight values, the fifth of them .T. at position 33, where
    // the start-up set has .F. Cut to 33, it keeps its own value there and gains only the last
    // three.
    const Case cases[] = {
        {28, ".F., .F., " + kColors + ", .F., .T., .F., .F., .F."},
        {33, ".F., .F., .F."},
        {36, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        Array pod = fSuperPlotStartUp();
        pod.resize(c.length);
        const Array same = fSuperPlotFillUp(pod);
        EXPECT_TRUE(same.sameAs(pod));
        ASSERT_EQ(pod.size(), 36u);
        Array added;
        // Gathers only the new positions; at length 36 the loop does not run and the empty array
        // shows as {}.
        for (std::size_t pos = c.length + 1; pos <= 36; ++pos)
            added.push(pod[pos]);
        EXPECT_EQ(show(added), "{" + c.added + "}");
    }
}

TEST(DescriptionSets, FillUpOfAVeryShortDescriptionKeepsEveryType) {
    Array pod{"data.dat", "1", "2"};
    fSuperPlotFillUp(pod);
    ASSERT_EQ(pod.size(), 36u);
    EXPECT_EQ(show(pod[kPlotDataFile]), R"("data.dat")");
    EXPECT_EQ(show(pod[kPlotPictureSize]), R"({"600", "500"})");
    // The filled-up value differs from the start-up set's .F., so filling up is not a copy of that
    // set's tail.
    EXPECT_EQ(show(pod[kPlotPrintPictureSize]), ".T.");
}

TEST(DescriptionSets, PlotTimeDefaults) {
    struct Case {
        std::string name;
        std::size_t pos;
        Value before;
        std::string after;
    };
    // Pairs are completed half by half: {"40", ""} keeps 40 and gains 25. Blanks and a TAB count
    // as empty in sizes, offsets and fonts, but the delimiter is judged by its length, since a
    // blank or a TAB is a usable delimiter.
    const Case cases[] = {
        {"empty picture size", kPlotPictureSize, Array{"", " "}, R"({"600", "500"})"},
        {"picture size kept", kPlotPictureSize, Array{"800", "600"}, R"({"800", "600"})"},
        {"empty offset: Y is 3", kPlotOffset, Array{" ", ""}, R"({"0", "3"})"},
        {"empty axes offset", kPlotAxesOffset, Array{"", "\t"}, R"({"30", "25"})"},
        {"half-empty axes offset", kPlotAxesOffset, Array{"40", ""}, R"({"40", "25"})"},
        {"delimiter of length 0", kPlotDelimiter, "", R"(" ")"},
        {"a blank delimiter stays", kPlotDelimiter, " ", R"(" ")"},
        {"a TAB delimiter stays", kPlotDelimiter, "\t", R"("\x09")"},
        {"blank fonts", kPlotFonts, "   ", R"("6.Tahoma;10.Tahoma")"},
        {"fonts kept", kPlotFonts, "8.Arial;12.Arial", R"("8.Arial;12.Arial")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Array pod = fSuperPlotStartUp();
        pod[c.pos] = c.before;
        EXPECT_TRUE(fSuperPlotPlotDefault(pod).sameAs(pod));
        EXPECT_EQ(show(pod[c.pos]), c.after);
    }
}

TEST(DescriptionSets, PlotTimeTouchesNothingElse) {
    Array pod = fSuperPlotClear(fSuperPlotStartUp());
    // Kept as text because the call below changes the array in place.
    const std::string before = show(pod);
    fSuperPlotPlotDefault(pod);
    Array expected = fSuperPlotClear(fSuperPlotStartUp());
    // The delimiter is the one position that the cleared set leaves for plot time to fill; its
    // offsets {"0", "0"} are not empty and stay, although the default for Y is 3.
    expected[kPlotDelimiter] = " ";
    EXPECT_NE(show(pod), before);
    EXPECT_EQ(show(pod), show(expected));
}

TEST(DescriptionSets, DelimiterOfTheSplits) {
    Array pod = fSuperPlotStartUp();
    // An empty string and a value never set both split at a blank.
    const std::pair<Value, std::string> cases[] = {
        {",", ","}, {"", " "}, {Value(), " "}, {"\t", "\t"}, {" ", " "}};
    for (const auto& [delimiter, split] : cases) {
        pod[kPlotDelimiter] = delimiter;
        EXPECT_EQ(descriptionDelimiter(pod), split) << show(delimiter);
    }
}

// These tests write real files under programFolder and so need the fixture; the ones above work on
// arrays alone.
class DescriptionFiles : public MainWindowTest {};

TEST_F(DescriptionFiles, SixtyLinesReadBackByPosition) {
    Array pod = fSuperPlotStartUp();
    pod[kPlotDataFile] = "data.dat";
    pod[kPlotLog] = Array{true, false};
    // array() hands out the nested array itself, so this write lands in the description.
    pod[kPlotCurveColors].array()[16] = 16777471;
    pod[kPlotXYPairs] = true;
    const std::string file = programFolder + "graph.ini";
    fSuperGumbBeriShraniA(file, {}, pod, false);
    const std::string text = MEMOREAD(file);
    // One line for each single value: 26 plain positions, nine pairs and 16 colours give 26 + 18 +
    // 16 = 60, the last line ended as well.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 60);

    // Loading starts from the cleared set, which differs from the stored one, so equality shows
    // that the values came from the file.
    Array loaded = fSuperPlotClear(fSuperPlotStartUp());
    const Array nested = loaded[kPlotLog].array();
    fSuperGumbBeriShraniA(file, {}, loaded, true);
    EXPECT_EQ(show(loaded), show(pod));
    EXPECT_TRUE(loaded[kPlotLog].array().sameAs(nested)) << "loading keeps the arrays";
}

TEST_F(DescriptionFiles, AShorterFileFillsThePositionsItHas) {
    // A description of 28 positions stored, loaded into one of 36: position by position, and
    // the positions after the file's values unchanged.
    Array sample = fSuperPlotStartUp();
    sample.resize(28);
    sample[kPlotGraphTitle] = "Sample";
    sample[kPlotUncertainty] = true;
    const std::string file = programFolder + "sample.ini";
    fSuperGumbBeriShraniA(file, {}, sample, false);

    Array pod = fSuperPlotStartUp();
    // Lies beyond the stored positions and differs from the start-up value, so a load that reset
    // the tail would show.
    pod[kPlotDoubleGraph] = true;
    fSuperGumbBeriShraniA(file, {}, pod, true);
    ASSERT_EQ(pod.size(), 36u);
    EXPECT_EQ(show(pod[kPlotGraphTitle]), R"("Sample")");
    EXPECT_EQ(show(pod[kPlotUncertainty]), ".T.");
    EXPECT_EQ(show(pod[kPlotDoubleGraph]), ".T.");
}

}  // namespace
