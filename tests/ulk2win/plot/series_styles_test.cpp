/*
 * Checks how a plot description becomes drawing styles and axes. Each test starts from
 * fSuperPlotStartUp, changes a few positions and passes the description to seriesStyles or
 * graphAxes, then compares the rendered results. The description is shared state: seriesStyles may
 * write into it, which one test relies on.
 */
#include <gtest/gtest.h>

#include "tests/support/gui_test.h"
#include "tests/support/test_helpers.h"
#include "ulk2win/graphics/graphics.h"
#include "ulk2win/plot/plot.h"

namespace {

// The palette by entry: 1 DARKBLUE ... 15 PALEGRAY, 16 WHITE (or the custom colour).
double palette(std::size_t entry) {
    return fColorsPlot()[entry].num();
}

// The colours repeat after 15 series, so series 20 takes entry 5. Member 16 of the list stands
// apart from that cycle: it holds the custom colour that a member naming entry 16 refers to.
TEST(SeriesStyles, ColoursByPosition31) {
    struct Case {
        std::string name;
        std::vector<std::pair<std::size_t, Value>> members;  // changed members of position 31
        std::size_t series;
        std::vector<std::pair<std::size_t, Value>> expected;  // entries checked
    };
    const Case cases[] = {
        {"the default list", {}, 3, {{1, palette(1)}, {2, palette(2)}, {3, palette(3)}}},
        {"20 series repeat the first 15",
         {},
         20,
         {{15, palette(15)}, {16, palette(1)}, {20, palette(5)}}},
        {"entries outside 1 to 16 give none",
         {{1, "0"}, {2, "17"}, {3, ""}},
         3,
         {{1, Value()}, {2, Value()}, {3, Value()}}},
        {"entry 16 without a custom colour is white", {{1, "16"}}, 1, {{1, kColorWhite}}},
        {"entry 16 is the custom colour", {{1, "16"}, {16, 16777471}}, 1, {{1, 16777471}}},
        {"another palette entry", {{2, "7"}}, 2, {{2, kColorBlack}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Array pod = fSuperPlotStartUp();
        // This handle shares its elements with the array in the description, so the assignments
        // below reach seriesStyles without being stored back.
        Array colors = pod[kPlotCurveColors].array();
        for (const auto& [member, value] : c.members)
            colors[member] = value;
        const SeriesStyles styles = seriesStyles(pod, c.series);
        ASSERT_EQ(styles.colors.size(), c.series);
        for (const auto& [entry, colour] : c.expected)
            EXPECT_EQ(show(styles.colors[entry]), show(colour)) << "entry " << entry;
    }
}

// Both NIL and an empty array count as missing. The default list is written into the caller's
// description, so the result of seriesStyles is not looked at here.
TEST(SeriesStyles, AMissingColourListBecomesTheDefault) {
    for (const Value& missing : {Value(), Value(Array())}) {
        Array pod = fSuperPlotStartUp();
        pod[kPlotCurveColors] = missing;
        seriesStyles(pod, 2);
        EXPECT_EQ(show(pod[kPlotCurveColors]), show(fSuperPlotDefaultColors()));
    }
}

// A graph has either markers or line types, and the other list stays empty. Markers repeat after
// ten series and line types after five, so series 6 is back at type 0. Empty pieces between commas
// make no label and the blanks around a name are dropped.
TEST(SeriesStyles, MarkersOrLineTypesAndLabels) {
    Array pod = fSuperPlotStartUp();
    pod[kPlotCurveLabels] = "one, two,,three,";
    SeriesStyles styles = seriesStyles(pod, 12);
    EXPECT_EQ(show(styles.markers), "{2, 3, 10, 11, 4, 5, 6, 7, 8, 9, 2, 3}");
    EXPECT_EQ(show(styles.lines), "{}");
    EXPECT_EQ(show(styles.labels), R"({"one", "two", "three"})");

    pod[kPlotMarkers] = false;
    pod[kPlotDelimiter] = "";
    pod[kPlotCurveLabels] = "a  b";
    styles = seriesStyles(pod, 7);
    EXPECT_EQ(show(styles.markers), "{}");
    EXPECT_EQ(show(styles.lines), "{0, 1, 2, 3, 4, 0, 1}");
    EXPECT_EQ(show(styles.labels), R"({"a", "b"})");
}

// Fills both axes: the first members are fixed for X, with a leading blank in " 10.5" that must
// not disturb its reading, and the arguments become the Y members.
Array scaled(const Value& title, const Value& from, const Value& to, const Value& step) {
    Array pod = fSuperPlotStartUp();
    pod[kPlotAxisTitles] = Array{"Time", title};
    pod[kPlotScaleFrom] = Array{"0", from};
    pod[kPlotScaleTo] = Array{" 10.5", to};
    pod[kPlotScaleStep] = Array{"2", step};
    return pod;
}

// Only a double graph splits the Y texts at ";"; a single one keeps the title whole and reads
// "0;-50" as 0. The lower axis has a fifth member, -1. In the case without second parts it comes
// out as 0 to 1 with step 1, although the step text carries a 2 after its ";".
TEST(Axes, FromTheScales) {
    struct Case {
        std::string name;
        Array pod;
        bool doubleGraph;
        std::string y, lower;
    };
    const Case cases[] = {
        {"single graph", scaled("Signal", "-1", "1", "0.5"), false, R"({"Signal", -1, 1, 0.5})",
         "{NIL, NIL, NIL, NIL, NIL}"},
        {"double graph, every Y text split", scaled("Up;Down", "0;-50", "100;0", "10;10"), true,
         R"({"Up", 0, 100, 10})", R"({"Down", -50, 0, 10, -1})"},
        {"double graph, Y texts without a second part", scaled("Both", "5", "100;", " ;2"), true,
         R"({"Both", 5, 100, 0})", R"({"", 0, 1, 1, -1})"},
        {"a single graph does not split", scaled("Up;Down", "0;-50", "100;0", "10;10"), false,
         R"({"Up;Down", 0, 100, 10})", "{NIL, NIL, NIL, NIL, NIL}"},
        {"the start-up blanks", fSuperPlotStartUp(), false, R"({"    ", 0, 0, 0})",
         "{NIL, NIL, NIL, NIL, NIL}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GraphAxes axes = graphAxes(c.pod, c.doubleGraph);
        // Every case but the start-up one comes from scaled, so the X title tells which X axis to
        // expect.
        const bool startUp = c.pod[kPlotAxisTitles].array()[1].str() != "Time";
        EXPECT_EQ(show(axes.x), startUp ? R"({"   ", 0, 0, 0})" : R"({"Time", 0, 10.5, 2})");
        EXPECT_EQ(show(axes.y), c.y);
        EXPECT_EQ(show(axes.lowerY), c.lower);
    }
}

}  // namespace
