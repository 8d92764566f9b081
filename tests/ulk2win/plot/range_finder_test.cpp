/*
 * Checks the step behind "Min,Max": data are written to a file, the ranges of the chosen columns
 * are found, and the From, To and step texts left in the plot description are compared. The
 * fixture's one helper carries that whole path, so a test sets the columns, axis kinds and
 * delimiter in the description first, then calls it with the data. The description lives through a
 * test, and one case's settings and scales are still there for the next unless they are set again.
 * Besides the scales, the tests look at the boxes shown, the log file and the status line.
 */
#include <cmath>
#include <filesystem>

#include "tests/ulk2win/plot/form_fixture.h"
#include "ulk2win/files/files.h"

namespace {

// Keeps one data file name for every run, so a test may change the text but the description goes
// on pointing at the same file.
class RangeFinder : public PlotFormTest {
  protected:
    // The base set-up runs first, and these settings are laid over the description it leaves.
    void SetUp() override {
        PlotFormTest::SetUp();
        pod[kPlotDataFile] = folder / "data.dat";
        // Neither the title nor the curve labels come from the file. With labels read from it, the
        // first line would go to them and its numbers would be missing from the ranges.
        pod[kPlotReadFromFile] = Array{false, false};
    }

    // "Min,Max" on the data file's text: the scales written, "X from to step, Y from to step".
    std::string minMax(const std::string& data) {
        // Replaces the text of the previous call, so each call sees its own data only.
        folder.write("data.dat", data);
        Array table;
        // The table is thrown away: the result read here is what the call writes into the scale
        // fields of pod. The columns, logarithm flags and delimiter must therefore be in pod
        // before this point.
        fSuperPlotIzberi({}, pod, table, false);
        // Members count from 1: member 1 of each scale field belongs to X and member 2 to Y.
        const auto axis = [this](std::size_t member) {
            std::string texts;
            // Each text gets a blank before it, so From 1, To 3 and step 0.2 give " 1 3 0.2",
            // which follows the axis letter directly.
            for (const PlotDescriptionPos pos : {kPlotScaleFrom, kPlotScaleTo, kPlotScaleStep})
                texts.append(" ").append(pod[pos].array()[member].text());
            return texts;
        };
        std::string scales = "X";
        scales.append(axis(1)).append(", Y").append(axis(2));
        return scales;
    }
};

// Makes rows of a letter and the row's number, starting with "b,1" and "c,2". The letter comes
// from i % 26, so it stays within a to z for any n; row 26 gets "a".
std::string rowsOfText(int n) {
    std::string data;
    for (int i = 1; i <= n; ++i)
        data += std::string(1, char('a' + i % 26)) + "," + std::to_string(i) + "\r\n";
    return data;
}

TEST_F(RangeFinder, RangesAndStepsOfTheChosenColumns) {
    // The expected texts follow from the width of the data: a tenth of it is raised to a round
    // step, and the ends move outwards to multiples of that step. For 0.5 to 3.2 the tenth is
    // 0.27, the step 0.5, and the ends 0.5 and 3.5. A single 7 is first widened to 6.3 and 7.7;
    // the tenth 0.14 gives the step 0.2 and the ends 6.2 and 7.8. A row whose X cell is empty
    // still adds its Y to the range.
    const struct {
        const char* what;
        std::string data;
        const char* xColumns;
        const char* yColumns;
        bool logX = false, logY = false, xAsText = false, doubleGraph = false, pairs = false;
        const char* scales;
    } cases[] = {
        {"a single row: each value widened by a tenth of itself", "5,7\r\n", "1", "2", false, false,
         false, false, false, "X 4.5 5.5 0.1, Y 6.2 7.8 0.2"},
        {"a zero X in the first row pulls the minimum to 0", "0,1\r\n5,2\r\n10,3\r\n", "1", "2",
         false, false, false, false, false, "X 0 10 1, Y 1 3 0.2"},
        {"a zero X in the last row pulls the maximum to 0", "-5,1\r\n-3,2\r\n0,3\r\n", "1", "2",
         false, false, false, false, false, "X -5 0 0.5, Y 1 3 0.2"},
        {"zeros inside the X column count", "2,1\r\n0,1\r\n4,1\r\n", "1", "2", false, false, false,
         false, false, "X 0 4 0.5, Y 0.9 1.1 0.02"},
        {"X cells without a number in the first and the last row are gaps, not zeros",
         ",1\r\n2,2\r\n3,3\r\n,4\r\n", "1", "2", false, false, false, false, false,
         "X 2 3 0.1, Y 1 4 0.5"},
        {"zeros in the Y column count", "1,5\r\n2,0\r\n3,10\r\n", "1", "2", false, false, false,
         false, false, "X 1 3 0.2, Y 0 10 1"},
        {"a missing first Y is a gap, not a zero", "1,,4\r\n2,5,4\r\n3,10,4\r\n", "1", "2", false,
         false, false, false, false, "X 1 3 0.2, Y 5 10 0.5"},
        {"unsorted X", "3,1\r\n1,2\r\n5,3\r\n2,4\r\n4,5\r\n", "1", "2", false, false, false, false,
         false, "X 1 5 0.5, Y 1 5 0.5"},
        {"hundreds", "0,1\r\n1000,2\r\n", "1", "2", false, false, false, false, false,
         "X 0 1000 100, Y 1 2 0.1"},
        {"fractions", "0.5,1\r\n3.2,2\r\n", "1", "2", false, false, false, false, false,
         "X 0.5 3.5 0.5, Y 1 2 0.1"},
        {"a logarithmic Y axis in whole decades", "1,1\r\n2,10\r\n3,1000\r\n", "1", "2", false,
         true, false, false, false, "X 1 3 0.2, Y 0 3 1"},
        {"a logarithmic X of 1 is an exponent of 0, which counts", "1,1\r\n10,2\r\n100,3\r\n", "1",
         "2", true, false, false, false, false, "X 0 2 1, Y 1 3 0.2"},
        {"X as text, 7 rows", rowsOfText(7), "1", "2", false, false, true, false, false,
         "X 1 7 1, Y 1 7 1"},
        {"X as text, 25 rows: the row numbers by a whole step", rowsOfText(25), "1", "2", false,
         false, true, false, false, "X 1 25 2, Y 0 25 2.5"},
        {"a double graph: the upper graph's values", "1,5\r\n2,-3\r\n3,10\r\n4,-8\r\n", "1", "2",
         false, false, false, true, false, "X 1 4 0.5, Y 5 10 0.5"},
        {"uncertainty columns enter with their sizes", "1,10,1,2\r\n2,20,3,1\r\n", "1", "2,3,4",
         false, false, false, false, false, "X 1 2 0.1, Y 0 20 2"},
        {"X-Y pairs: one range over every X and every Y", "1,10,5,30\r\n2,20,7,40\r\n", "1,3",
         "2,4", false, false, false, false, true, "X 1 7 1, Y 10 40 5"},
        {"histogram edges: both X columns", "0,1,5\r\n1,2,7\r\n2,4,6\r\n", "1,2", "3", false, false,
         false, false, false, "X 0 4 0.5, Y 5 7 0.2"},
    };
    // Every setting that differs between the cases is assigned on each pass, as pod keeps the
    // values of the case before.
    for (const auto& c : cases) {
        pod[kPlotXColumns] = c.xColumns;
        pod[kPlotYColumns] = c.yColumns;
        pod[kPlotLog] = Array{c.logX, c.logY};
        pod[kPlotXAsString] = c.xAsText;
        pod[kPlotDoubleGraph] = c.doubleGraph;
        pod[kPlotXYPairs] = c.pairs;
        // No case expects "40;-40" as the end of Y, so a run that left this field alone would fail
        // the comparison.
        pod[kPlotScaleTo] = Array{"0", "40;-40"};
        EXPECT_EQ(minMax(c.data), c.scales) << c.what;
    }
    // Looked at once after the loop: a box from any of the cases would still be listed.
    EXPECT_TRUE(service.boxes().empty());
}

// Small fixtures shaped like real data files: round scales, and every value inside them.
TEST_F(RangeFinder, RoundScalesHoldEveryValueOfDataShapedLikeRealFiles) {
    // Two traces: -20 to 19 has the tenth 3.9, so the step is 5 and the end 20; on the logarithmic
    // axis 0.002 and 40000 have exponents near -2.7 and 4.6, which give the whole decades -3 to 5.
    const struct {
        const char* what;
        std::string data;
        const char* yColumns;
        bool logY;
        const char* scales;
    } cases[] = {
        {"negative decimals",
         "-20.000000,-3.041676\r\n-10.000000,-2.987654\r\n0.000000,0.000000\r\n"
         "10.000000,2.987654\r\n19.000000,3.036427\r\n",
         "2", false, "X -20 20 5, Y -4 4 1"},
        {"millions", "1,234081,7387494\r\n2,282,3378014\r\n3,1039,1325727\r\n", "2,3", false,
         "X 1 3 0.2, Y 0 8000000 1000000"},
        {"values near 1E-3",
         "  -5.754699609675704E-004,1.432432432400000E-003\r\n"
         "   5.932025061678327E-004,1.083783783800000E-002\r\n"
         "  -1.000000000000000E-005,9.864864864800000E-003\r\n",
         "2", false, "X -0.0006 0.0006 0.0002, Y 0.001 0.011 0.001"},
        {"a last row with X = 0",
         "50.000000,0.036990\r\n47.000000,0.036990\r\n2.000000,0.091000\r\n"
         "0.000000,0.081480\r\n",
         "2", false, "X 0 50 5, Y 0.03 0.1 0.01"},
        {"a logarithmic axis over several decades", "1,0.002\r\n2,15\r\n3,40000\r\n4,3\r\n", "2",
         true, "X 1 4 0.5, Y -3 5 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pod[kPlotYColumns] = c.yColumns;
        pod[kPlotLog] = Array{false, c.logY};
        EXPECT_EQ(minMax(c.data), c.scales);
        // Compares with the numbers read back from the written texts, so a text rounded too far
        // inwards fails even where the range itself was found correctly.
        const auto inside = [this](std::size_t member, double value) {
            EXPECT_LE(VAL(pod[kPlotScaleFrom].array()[member].text()), value);
            EXPECT_GE(VAL(pod[kPlotScaleTo].array()[member].text()), value);
        };
        // The data are split again here, apart from the code under test. std::stod throws on a
        // cell without a number, so the cases of this table may hold numeric cells only; it passes
        // over leading blanks and stops at the carriage return.
        for (const Value& line : fLine2Array(c.data, "\n")) {
            const Array cells = fLine2Array(line.text(), ",");
            inside(1, std::stod(cells[1].str()));
            // Cells count from 1 and the first is X, so the Y columns start at 2. This loop takes
            // every further cell, which means a case must list all its Y columns.
            for (std::size_t column = 2; column <= cells.size(); ++column) {
                const double y = std::stod(cells[column].str());
                // The scale of a logarithmic axis holds exponents, so the value is compared by its
                // logarithm: 15 is checked as about 1.18.
                inside(2, c.logY ? std::log10(y) : y);
            }
        }
    }
}

// The run changes the font list in pod as well as the scales. Only commas are replaced: a list
// already parted by ";" stays as it is when the delimiter is a comma.
TEST_F(RangeFinder, TheFontsTakeTheDelimiterInPlaceOfTheirCommas) {
    const struct {
        const char* delimiter;
        const char* data;
        const char* fonts;
        const char* after;
    } cases[] = {
        {";", "1;2\r\n2;4\r\n", "6.Tahoma,10.Tahoma", "6.Tahoma;10.Tahoma"},
        {" ", "1 2\r\n2 4\r\n", "6.Tahoma,10.Tahoma", "6.Tahoma 10.Tahoma"},
        {"\t", "1\t2\r\n2\t4\r\n", "8.Arial,12.Arial Bold", "8.Arial\t12.Arial Bold"},
        {"", "1 2\r\n2 4\r\n", "6.Tahoma,10.Tahoma", "6.Tahoma10.Tahoma"},
        {",", "1,2\r\n2,4\r\n", "6.Tahoma;10.Tahoma", "6.Tahoma;10.Tahoma"},
    };
    for (const auto& c : cases) {
        pod[kPlotDelimiter] = c.delimiter;
        // Set anew for each case, because the run before has rewritten the list with its own
        // delimiter.
        pod[kPlotFonts] = c.fonts;
        EXPECT_EQ(minMax(c.data), "X 1 2 0.1, Y 2 4 0.2") << show(c.delimiter);
        EXPECT_EQ(show(pod[kPlotFonts]), show(c.after)) << show(c.delimiter);
    }
}

// The log says how the ranges were found: every X cell counted (with the Y range still at 0),
// the X summary, every Y cell with the Y range so far, the Y summary and the steps twice.
TEST_F(RangeFinder, TheWorkLogTellsEveryCountedCell) {
    // Two Y columns show the order of the log: X cells first, then the Y cells row by row, not
    // column by column.
    pod[kPlotYColumns] = "2,3";
    const std::string data = "1,5,2\r\n2,0,8\r\n3,10,4\r\n";
    EXPECT_EQ(minMax(data), "X 1 3 0.2, Y 0 10 1");
    // The first Y cell sets both ends to 5, the 2 beside it lowers the minimum, and the 0 of row 2
    // counts as a value. The nStepX logged is 1, although the X scale is written with the step
    // 0.2, so the two must not be taken for the same number.
    const std::string expected =
        "    1   1,nMaxV:0,nMinV:0 1\r\n"
        "    2   1,nMaxV:0,nMinV:0 2\r\n"
        "    3   1,nMaxV:0,nMinV:0 3\r\n"
        "  1,nMaxX:3,nMinX:1\r\n"
        "    1   2,nMaxV:5,nMinV:5 5\r\n"
        "    1   3,nMaxV:5,nMinV:2 2\r\n"
        "    2   2,nMaxV:5,nMinV:0 0\r\n"
        "    2   3,nMaxV:8,nMinV:0 8\r\n"
        "    3   2,nMaxV:10,nMinV:0 10\r\n"
        "    3   3,nMaxV:10,nMinV:0 4\r\n"
        ",nMaxV:10,nMinV:0(nMaxV-nMinV)/10.0         1 (nMaxV-nMinV)        10\r\n"
        "nStepY:1,nStepX:1\r\n"
        "nStepY:1,nStepX:1\r\n";
    EXPECT_EQ(folder.read("MinMax.LOG"), expected);
    // Pressed again on the same data: the same texts and the same log, not a longer one.
    EXPECT_EQ(minMax(data), "X 1 3 0.2, Y 0 10 1");
    EXPECT_EQ(folder.read("MinMax.LOG"), expected);

    // X as text: no X cell lines, and the summary names the first X column.
    pod[kPlotXAsString] = true;
    // With X as text the summary gives row numbers, 1 to 2 for two rows, in place of cell values.
    pod[kPlotYColumns] = "2";
    minMax("a,1\r\nb,2\r\n");
    EXPECT_EQ(folder.read("MinMax.LOG"),
              "  1,nMaxX:2,nMinX:1\r\n"
              "    1   2,nMaxV:1,nMinV:1 1\r\n"
              "    2   2,nMaxV:2,nMinV:1 2\r\n"
              ",nMaxV:2,nMinV:1(nMaxV-nMinV)/10.0         0.1 (nMaxV-nMinV)         1\r\n"
              "nStepY:0.1,nStepX:1\r\n"
              "nStepY:0.1,nStepX:1\r\n");
}

TEST_F(RangeFinder, ALogThatCannotBeWrittenLeavesTheRangesAsFound) {
    // A folder that already has the log's name makes opening the log for writing fail, whatever
    // rights the user running the test has.
    std::filesystem::create_directory(folder / "MinMax.LOG");
    EXPECT_EQ(minMax("1,5\r\n4,9\r\n"), "X 1 4 0.5, Y 5 9 0.5");
    EXPECT_TRUE(service.boxes().empty());
}

// A column that holds no number is named in a box, and its axis keeps the scale it had; the
// other axis takes its round scale.
TEST_F(RangeFinder, AColumnWithoutNumbersIsNamedAndItsAxisKeepsItsScale) {
    const std::string file = folder / "data.dat";
    // In the last case the largest value is 1.76E308. Steps of 2E307, 2.5E307 or 5E307 would put
    // the end at 1.8E308 or 2E308, past the largest double of about 1.798E308, so Y keeps its old
    // texts and a box says why. A single cell beyond the range, such as 1E999, is only a gap and
    // brings no box.
    const struct {
        const char* what;
        std::string data;
        const char* yColumns;
        const char* scales;
        std::vector<std::string> boxes;
    } cases[] = {
        {"Y cells of quoted texts with a comma",
         "1,\"Paris, 2\"\r\n2,\"Rome, 3\"\r\n",
         "2",
         "X 1 2 0.1, Y a b c",
         {"Warning, data error!(MinMax): Column 2 of " + file +
          " holds no numbers in lines 1 to 2, the data lines read!"}},
        {"X cells of texts",
         "a,1\r\nb,2\r\n",
         "2",
         "X a b c, Y 1 2 0.1",
         {"Warning, data error!(MinMax): Column 1 of " + file +
          " holds no numbers in lines 1 to 2, the data lines read! X as string reads column 1 "
          "as text."}},
        {"one of two Y columns without numbers: the other one's scale",
         "1,n/a,5\r\n2,-,7\r\n",
         "2,3",
         "X 1 2 0.1, Y 5 7 0.2",
         {"Warning, data error!(MinMax): Column 2 of " + file +
          " holds no numbers in lines 1 to 2, the data lines read!"}},
        {"cells beyond a double's range are gaps",
         "1,5\r\n2,1E999\r\n3,7\r\n4,-1E999\r\n",
         "2",
         "X 1 4 0.5, Y 5 7 0.2",
         {}},
        {"an exponent of fifty digits is a gap",
         "1,5\r\n2,66666D" + std::string(50, '6') + "\r\n3,7\r\n",
         "2",
         "X 1 3 0.2, Y 5 7 0.2",
         {}},
        {"values near 1E308: texts in exponent form",
         "1,0\r\n2,1e308\r\n3,5E307\r\n",
         "2",
         "X 1 3 0.2, Y 0 1E308 1E307",
         {}},
        {"numbers near the largest double, past which no round end lies",
         "1,0\r\n2,1.76e308\r\n",
         "2",
         "X 1 2 0.1, Y a b c",
         {"Warning, data error!(MinMax): The numbers of column 2 of " + file +
          ", from 0 to 1.76E308, reach beyond the largest number a scale can hold!"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the boxes of the case before, so the exact comparison below sees this case's
        // alone; an empty list demands that none was shown.
        service.shown.clear();
        pod[kPlotYColumns] = c.yColumns;
        for (const PlotDescriptionPos pos : {kPlotScaleFrom, kPlotScaleTo, kPlotScaleStep}) {
            // Puts "a", "b" and "c" into From, To and step on both axes. An axis that the run
            // leaves alone then reads "a b c", which no found range could produce.
            const std::string text(1, char('a' + (pos - kPlotScaleFrom)));
            pod[pos] = Array{text, text};
        }
        EXPECT_EQ(minMax(c.data), c.scales);
        EXPECT_EQ(service.boxes(), c.boxes);
    }
}

// Data at spans where a tolerance in parts of the step took values for multiples they are not:
// From and To hold every value, with no slack at an end of 0, and nothing is told.
TEST_F(RangeFinder, TheScaleHoldsEveryValueAtExtremeSpans) {
    // For the value just past 5 the tenth is a hair over 0.5, so the step becomes 1 and the end 6;
    // a tolerance would have kept 0.5 and an end of 5, below the value. Beside 1E18, the -154.76
    // likewise needs a whole step of 2E17 below zero.
    const struct {
        const char* what;
        std::string data;
        const char* scales;
    } cases[] = {
        {"a negative value beside 1E18", "0,-154.76\r\n0.01,3\r\n0.02,1e18\r\n",
         "X 0 0.02 0.002, Y -2E17 1E18 2E17"},
        {"-0.5 beside 2.8E31", "1,-0.5\r\n2,2.8e31\r\n", "X 1 2 0.1, Y -5E30 3E31 5E30"},
        {"a value just past 5", "1,0\r\n2,5.0000000001\r\n", "X 1 2 0.1, Y 0 6 1"},
        {"values near 1E-7", "1,1.2e-7\r\n2,4.5e-7\r\n", "X 1 2 0.1, Y 1E-7 4.5E-7 5E-8"},
        {"ends near 1E308 whose width a double does not reach", "1,1e308\r\n2,-1e308\r\n3,0\r\n",
         "X 1 3 0.2, Y -1E308 1E308 2E307"},
    };
    pod[kPlotYColumns] = "2";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(minMax(c.data), c.scales);
        // Reads the scale texts back through the code that gives the graph its axes, so the check
        // covers what is drawn and not only what is written.
        const GraphAxes axes = graphAxes(pod, false);
        for (const Value& line : fLine2Array(c.data, "\n")) {
            const Array cells = fLine2Array(line.text(), ",");
            const double y = std::stod(cells[2].str());
            // An exact comparison without tolerance: an end short of the value by the least amount
            // must fail.
            EXPECT_LE(axes.y[kAxisMin].num(), y);
            EXPECT_GE(axes.y[kAxisMax].num(), y);
        }
    }
    EXPECT_TRUE(service.boxes().empty());
}

// Every text that "Min,Max" writes reads back, on the graph's axes, as the number it stands for.
TEST_F(RangeFinder, ScaleTextsNearTheLargestDoubleReadBackOnTheAxes) {
    pod[kPlotYColumns] = "2";
    // The width 1.6E308 would suggest a step of 2E307, but its multiple below -1.7E308 is
    // -1.8E308, which no double holds. The step 2.5E307 ends at -1.75E308, which fits.
    EXPECT_EQ(minMax("1,-1.7e308\r\n2,-1e307\r\n"), "X 1 2 0.1, Y -1.75E308 0 2.5E307");
    const GraphAxes axes = graphAxes(pod, false);
    // Exact equality is meant: the text must give the very double that the literal gives.
    EXPECT_EQ(axes.y[kAxisMin].num(), -1.75e308);
    EXPECT_EQ(axes.y[kAxisMax].num(), 0);
    EXPECT_EQ(axes.y[kAxisStep].num(), 2.5e307);
}

// Data from 2 to 7 on a logarithmic axis: the whole decade from 10^0 to 10^1, so that the minor
// ticks at log10(2..9) stand for real values.
TEST_F(RangeFinder, ALogarithmicAxisWithinOneDecadeKeepsTheWholeDecade) {
    pod[kPlotYColumns] = "2";
    pod[kPlotLog] = Array{false, true};
    EXPECT_EQ(minMax("1,2\r\n2,3.5\r\n3,7\r\n"), "X 1 3 0.2, Y 0 1 1");
    pod[kPlotLog] = Array{true, true};
    // On X, 0.02 and 0.05 have exponents near -1.7 and -1.3, so the axis runs over the decade from
    // -2 to -1.
    EXPECT_EQ(minMax("0.02,2\r\n0.05,3\r\n"), "X -2 -1 1, Y 0 1 1");
}

// After "Min,Max" the status line tells the rows read and, where a blank line ended the data
// before more lines, where it stands and how many lines after it were not read.
TEST_F(RangeFinder, TheStatusLineTellsTheRowsReadAndWhereABlankLineEndedThem) {
    const std::string file = folder / "data.dat";
    pod[kPlotYColumns] = "2";
    // Passes over the header "x,y"; line numbers in the status text still count from the top of
    // the file.
    pod[kPlotSkipLines] = "1";
    EXPECT_EQ(minMax("x,y\r\n1,2\r\n2,4\r\n\r\n3,9\r\n  \r\n4,16\r\n"), "X 1 2 0.1, Y 2 4 0.2");
    EXPECT_EQ(status(),
              "the blank line at line 4 ended the data, 2 lines after it not read; 2 rows "
              "read from data.dat");
    EXPECT_EQ(statusColour(), fColorPretvorba("R", 0));
    // Blank lines with no data below them lose nothing, so only the row count is told.
    minMax("x,y\r\n1,2\r\n2,4\r\n\r\n\r\n");
    EXPECT_EQ(status(), "2 rows read from data.dat");
    minMax("x,y\r\n1,2\r\n");
    EXPECT_EQ(status(), "1 row read from data.dat");
}

}  // namespace
