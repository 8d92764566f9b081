#include <gtest/gtest.h>

#include <limits>

#include "tests/ulk2win/render/graph_canvas.h"

namespace {

SizeWH textSize(XbpPresSpace& ps, std::string_view text) {
    const GraTextBox box = GraQueryTextBox(ps, text);
    return {box.width(), box.height()};
}

struct CornerCase {
    LegendCounts counts;
    int corner;
};

TEST(Legend, TheCornerWithTheFewestPointsTiesInTheOrder3241) {
    const CornerCase cases[] = {
        {{0, 0, 0, 0}, kLegendTopRight},    {{2, 2, 2, 2}, kLegendTopRight},
        {{1, 0, 5, 0}, kLegendBottomRight}, {{3, 3, 4, 3}, kLegendBottomRight},
        {{5, 5, 5, 4}, kLegendTopLeft},     {{0, 1, 1, 1}, kLegendBottomLeft},
        {{0, 1, 3, 2}, kLegendBottomLeft},  {{9, 9, 8, 9}, kLegendTopRight},
        {{7, 8, 9, 7}, kLegendTopLeft},
    };
    for (const CornerCase& c : cases) {
        EXPECT_EQ(detail::fewestPointsCorner(c.counts), c.corner)
            << c.counts[0] << " " << c.counts[1] << " " << c.counts[2] << " " << c.counts[3];
    }
}

struct CountCase {
    GraPoint point;
    SizeWH box;
    LegendCounts counted;
};

// Plot rectangle 100, 100 to 500, 400; a box {47, 28} makes the areas x <= 155 or >= 445 and
// y <= 136 or >= 364.
TEST(Legend, APointCountsForEveryCornerWhoseAreaHoldsIt) {
    const CountCase cases[] = {
        {{300, 250}, {47, 28}, {0, 0, 0, 0}},   {{155, 136}, {47, 28}, {1, 0, 0, 0}},
        {{155.1, 136}, {47, 28}, {0, 0, 0, 0}}, {{445, 136}, {47, 28}, {0, 1, 0, 0}},
        {{445, 364}, {47, 28}, {0, 0, 1, 0}},   {{155, 364}, {47, 28}, {0, 0, 0, 1}},
        {{50, 50}, {47, 28}, {1, 0, 0, 0}},     {{600, 500}, {47, 28}, {0, 0, 1, 0}},
        {{300, 250}, {250, 200}, {1, 1, 1, 1}}, {{300, 380}, {250, 28}, {0, 0, 1, 1}},
    };
    for (const CountCase& c : cases) {
        LegendCounts counts{1, 1, 1, 1};
        LegendCounts& result = fKateriVogal(counts, c.point, {100, 100}, {500, 400}, c.box);
        EXPECT_EQ(&result, &counts);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(counts[i], 1 + c.counted[i])
                << "corner " << i + 1 << " of " << c.point.x << ", " << c.point.y;
    }
}

struct BoxCase {
    const char* what;
    Value labels;
    Value markers;
    double entries;
    bool printer;
    std::string widest;  // "" for no label at all
    double gapAndSample;
    double rows;
};

// The widest label (trimmed) plus 5 and a 22-unit sample (80 on paper), or plus 17.5 with
// markers; one label height per entry.
TEST(Legend, BoxSizes) {
    const BoxCase cases[] = {
        {"two labels and line samples", Array{"ab", "a wider one"}, Array(), 2, false,
         "a wider one", 5 + 22, 2},
        {"markers need no sample", Array{"ab", "a wider one"}, Array{2, 3}, 2, false, "a wider one",
         17.5, 2},
        {"paper takes a longer sample", Array{"ab", "a wider one"}, Array(), 2, true, "a wider one",
         5 + 80, 2},
        {"blanks are trimmed", Array{"  wide  ", "wid"}, Array(), 2, false, "wide", 27, 2},
        {"one label text alone", Value("alone"), Value(), 1, false, "alone", 27, 1},
        {"one marker number alone", Array{"x"}, Value(7), 1, false, "x", 17.5, 1},
        {"a zero marker alone is no marker", Array{"x"}, Value(0), 1, false, "x", 27, 1},
        {"empty labels keep their rows", Array{"one", "", "three"}, Array(), 3, false, "three", 27,
         3},
        {"no labels", Array(), Array(), 2, false, "", 27, 0},
    };
    Canvas canvas(100, 100);
    XbpPresSpace& ps = canvas.space();
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.what);
        const SizeWH label = c.widest.empty() ? SizeWH{} : textSize(ps, c.widest);
        const SizeWH box = fBoxSizLeg(ps, c.labels, Array{0, 1}, c.markers, c.entries, c.printer);
        EXPECT_DOUBLE_EQ(box.width, label.width + c.gapAndSample);
        EXPECT_DOUBLE_EQ(box.height, label.height * c.rows);
    }
}

// Plot rectangle 100, 100 to 500, 400; entries on their labels' baselines (text size {0, 0}),
// as the renderer draws them.
class LegendDrawing : public GraphTest {
  protected:
    // The red pixels of row y from x0 on, as a run {first, last}; {-1, -1} for none.
    std::pair<int, int> redRun(int y, int x0 = 0) const {
        std::pair<int, int> run{-1, -1};
        for (int x = x0; x < canvas.width; ++x) {
            if (canvas.at(x, y) != rgbOf(kColorRed)) continue;
            if (run.first < 0) run.first = x;
            run.second = x;
        }
        return run;
    }
    void draw(SizeWH box, LegendCounts counts, const Value& markers, const Value& lines,
              SizeWH text = {0, 0}, bool printer = false, std::optional<double> shift = {}) {
        fLegenda(ps(), {100, 100}, {500, 400}, box, counts, Array{"a label", "b"},
                 Array{kColorRed, kColorBlue}, markers, lines, text, printer, 2, std::nullopt, 0,
                 false, shift);
    }
};

TEST_F(LegendDrawing, LineSamplesInTheTopRightCorner) {
    draw({47, 28}, {0, 0, 0, 0}, Array(), Array{0, 1});
    EXPECT_EQ(redRun(364), (std::pair<int, int>{440, 462}));
    // The label starts 5 further right; entry 2 is one label height higher, in its colour.
    const double rowHeight = fGraStrLenPS(ps(), "b").height;
    const int row2 = int(std::floor(364 + rowHeight + 0.5));
    EXPECT_EQ(countInside(0xffffff, 440, 365, 466, row2 - 1), 27 * (row2 - 365));
    EXPECT_LT(countInside(0xffffff, 467, 362, 500, 375), 34 * 14);
    EXPECT_GT(countInside(rgbOf(kColorBlue), 440, row2, 462, row2), 0);
    EXPECT_LT(countInside(rgbOf(kColorBlue), 440, row2, 462, row2), 23);  // dotted
}

TEST_F(LegendDrawing, MarkersInTheTopRightCorner) {
    draw({37.5, 28}, {0, 0, 0, 0}, Array{2, 3}, Value());
    // The 5-unit cross of entry 1 centred at x 437, the label from 454.5 on; no sample.
    std::pair<int, int> columns{600, -1};
    for (int y = 360; y <= 368; ++y) {
        const auto run = redRun(y, 420);
        if (run.first < 0 || run.first > 450) continue;
        columns = {std::min(columns.first, run.first), std::max(columns.second, run.second)};
    }
    EXPECT_EQ(columns, (std::pair<int, int>{435, 439}));
    EXPECT_EQ(countInside(0xffffff, 440, 360, 453, 368), 14 * 9);
    EXPECT_LT(countInside(0xffffff, 454, 362, 490, 375), 37 * 14);
}

TEST_F(LegendDrawing, TheSlopeToolsLegendStandsBottomLeftAboveTheBaseline) {
    draw({47, 28}, {0, 1, 3, 2}, Array(), Array{0, 1}, {30, 11});
    // Sample raised by 11 / 4 from the baseline 108.
    EXPECT_EQ(redRun(int(std::floor(108 + 2.75 + 0.5))), (std::pair<int, int>{108, 130}));
}

// Markers taller than a label (the slope tool's are 15 units high) set the rows a marker's
// height and a quarter of a label's height apart, in the box and as drawn, so that the markers
// of neighbouring entries keep apart.
TEST_F(LegendDrawing, MarkersTallerThanALabelKeepTheirRowsApart) {
    GraSetFont(ps(), fSetFontS(ps(), "8.Arial"));
    Array attrs(kMarkerAttrCount);
    attrs[kMarkerAttrBox] = Array{15, 15};
    GraSetAttrMarker(ps(), attrs);
    const double label = fGraStrLenPS(ps(), "b").height;
    ASSERT_LT(label, 15);
    const Array solidSquares{kMarkerSolidSquare, kMarkerSolidSquare};
    const SizeWH box = fBoxSizLeg(ps(), Array{"a label", "b"}, Value(), solidSquares, 2, false);
    EXPECT_DOUBLE_EQ(box.height, 2 * (15 + label / 4));

    draw(box, {0, 1, 3, 2}, solidSquares, Value(), {30, 11});
    int redTop = -1;
    int blueBottom = canvas.height;
    for (int y = 100; y < 160; ++y) {
        for (int x = 100; x <= 117; ++x) {
            if (canvas.at(x, y) == rgbOf(kColorRed)) redTop = std::max(redTop, y);
            if (canvas.at(x, y) == rgbOf(kColorBlue)) blueBottom = std::min(blueBottom, y);
        }
    }
    ASSERT_GE(redTop, 0);
    EXPECT_GE(blueBottom - redTop - 1, int(label / 4)) << "rows of white between the markers";
}

TEST_F(LegendDrawing, APrinterSampleIs80LongAnd2Wide) {
    draw({105, 28}, {0, 0, 0, 0}, Array(), Array{0, 1}, {0, 0}, true);
    // x0 = 500 - 105 - 8 - 5.
    int rows = 0;
    for (int y = 358; y <= 370; ++y)
        rows += redRun(y).first >= 0;
    EXPECT_EQ(rows, 2);
    EXPECT_NEAR(redRun(364).second - redRun(364).first, 80, 2);
}

TEST_F(LegendDrawing, AShiftMovesTheEntriesDownInTheTopCorners) {
    draw({47, 28}, {0, 0, 0, 0}, Array(), Array{0, 1}, {0, 0}, false, 1);
    const double rowHeight = fGraStrLenPS(ps(), "a label").height;
    EXPECT_EQ(redRun(int(std::floor(364 - rowHeight + 0.5))), (std::pair<int, int>{440, 462}));
}

// A legend that does not fit takes the largest font below its own that it fits in, down to 6
// points, or ends with "..." after what fits at 6 points: in a dozen fonts whatever the font's
// size, where one a point from 100,000 points down took 100,000 fonts and one from 6.7E43 points
// never ended, since that size less 1 is the same number; and in a plot room of no height or
// less.
TEST(Legend, FittingEndsForAFontOfAnySizeInARoomOfAnyHeight) {
    const struct {
        const char* what;
        SizeWH plot;
        std::vector<std::string> labels;  // as fitted
    } rooms[] = {
        {"a room for both", {600, 500}, {"graf1", "graf2"}},
        {"a room of no height", {600, 0}, {"..."}},
        {"a room below nothing", {600, -40}, {"..."}},
        {"a room of nothing, where not even the dots fit", {0, 0}, {""}},
    };
    Canvas canvas(100, 100);
    XbpPresSpace& ps = canvas.space();
    const detail::LegendEntries entries{Array{"graf1", "graf2"}, Array{kColorBlue, kColorRed},
                                        Array{1, 2}, Value(), 2};
    const std::pair<const char*, double> sizes[] = {
        {"100,000", 1e5},
        {"6.7E43", 6.7e43},
        {"1E300", 1e300},
        {"infinite", std::numeric_limits<double>::infinity()}};
    for (const auto& [points, size] : sizes) {
        for (const auto& room : rooms) {
            SCOPED_TRACE(std::string(points) + " points, " + room.what);
            auto font = make<XbpFont>();
            font->familyName = "Tahoma";
            font->nominalPointSize = size;
            font->create();
            GraSetFont(ps, font);
            const detail::LegendEntries fitted = detail::fitLegend(ps, entries, false, room.plot);
            std::vector<std::string> labels;
            for (const Value& label : fitted.labels)
                labels.push_back(label.str());
            EXPECT_EQ(labels, room.labels);
            const double fittedSize = GraSetFont(ps)->nominalPointSize;
            EXPECT_GE(fittedSize, detail::kLeastLegendPoints);
            EXPECT_LE(fittedSize, kMaxFitPointSize);
            if (labels.size() < 2) continue;
            // The largest that fits: a point larger does not.
            const auto boxAt = [&](double points) {
                auto sized = make<XbpFont>();
                sized->familyName = "Tahoma";
                sized->nominalPointSize = points;
                sized->create();
                GraSetFont(ps, sized);
                return fBoxSizLeg(ps, entries.labels, entries.lines, entries.markers, 2, false);
            };
            const SizeWH fits = boxAt(fittedSize);
            EXPECT_LE(fits.height, room.plot.height - 16);
            EXPECT_LE(fits.width, room.plot.width - 16);
            const SizeWH larger = boxAt(fittedSize + 1);
            EXPECT_TRUE(larger.height > room.plot.height - 16 ||
                        larger.width > room.plot.width - 16);
        }
    }
}

TEST(Legend, PointOrder) {
    EXPECT_TRUE(fTockaVecja({5, 5}, {5, 5}, 1));
    EXPECT_TRUE(fTockaVecja({6, 7}, {5, 5}, 1));
    EXPECT_FALSE(fTockaVecja({6, 4}, {5, 5}, 1));
    EXPECT_TRUE(fTockaVecja({5, 5}, {6, 7}, 2));
    EXPECT_FALSE(fTockaVecja({6, 7}, {5, 5}, 2));
    EXPECT_FALSE(fTockaVecja({6, 7}, {5, 5}, 3));
}

}  // namespace
