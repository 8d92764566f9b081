#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <random>

#include "tests/support/legend_pictures.h"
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

// Plot rectangle 100, 100 to 500, 400, no shift.
constexpr GraPoint kLowerLeft{100, 100};
constexpr GraPoint kUpperRight{500, 400};
// Two entries of line samples, box {47, 28}: the rows start at the label gap of 5.
constexpr LegendInk kSampleRows{.box = {47, 28}, .pitch = 14, .gap = 5};
// Two entries of 5-unit markers without samples, box {37.5, 28}: the rows start 17.5 left of
// the labels, the markers' left halves before them and their lower halves below the first
// baseline (a label's descent of 2 is less).
constexpr LegendInk kMarkerRows{
    .box = {37.5, 28}, .pitch = 14, .gap = 17.5, .left = 2.5, .below = 2.5};

struct CoverCase {
    const char* what;
    LegendInk ink;
    int corner;
    GraRect cover;
};

// The box, and the ink beyond it, 8 in from the frame, and on the left and at the bottom, where
// the ticks stand 8 into the plot, from their ends; in the right-hand corners the rows start
// their label gap further left, so that the samples start at 440 and the labels end at 487.
TEST(Legend, TheRectangleALegendCoversInEachCorner) {
    const CoverCase cases[] = {
        {"samples bottom left", kSampleRows, kLegendBottomLeft, {116, 116, 163, 144}},
        {"samples bottom right", kSampleRows, kLegendBottomRight, {440, 116, 487, 144}},
        {"samples top right", kSampleRows, kLegendTopRight, {440, 364, 487, 392}},
        {"samples top left", kSampleRows, kLegendTopLeft, {116, 364, 163, 392}},
        {"markers bottom left", kMarkerRows, kLegendBottomLeft, {116, 116, 156, 146.5}},
        {"markers top right", kMarkerRows, kLegendTopRight, {434.5, 361.5, 474.5, 392}},
        {"shifted a row, bottom",
         LegendInk{.box = {47, 28}, .gap = 5, .shift = 14},
         kLegendBottomRight,
         {440, 130, 487, 158}},
        {"shifted a row, top",
         LegendInk{.box = {47, 28}, .gap = 5, .shift = 14},
         kLegendTopLeft,
         {116, 350, 163, 378}},
    };
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(c.what);
        const GraRect r = legendCover(c.ink, c.corner, kLowerLeft, kUpperRight);
        EXPECT_DOUBLE_EQ(r.left, c.cover.left);
        EXPECT_DOUBLE_EQ(r.bottom, c.cover.bottom);
        EXPECT_DOUBLE_EQ(r.right, c.cover.right);
        EXPECT_DOUBLE_EQ(r.top, c.cover.top);
    }
}

struct CountCase {
    GraPoint point;
    LegendInk ink;
    double reach;
    LegendCounts counted;
};

// Each corner's area is the rectangle the legend covers there, grown by the reach of a point's
// ink, and open toward the outside. With the samples' box the areas are x <= 163 or >= 440 and
// y <= 144 or >= 364; a marker's reach of 2.5 widens them to 165.5 and 437.5 across.
TEST(Legend, APointCountsForEveryCornerWhoseAreaHoldsIt) {
    const CountCase cases[] = {
        {{300, 250}, kSampleRows, 0, {0, 0, 0, 0}},
        {{163, 144}, kSampleRows, 0, {1, 0, 0, 0}},
        {{163.1, 144}, kSampleRows, 0, {0, 0, 0, 0}},
        {{163, 144.1}, kSampleRows, 0, {0, 0, 0, 0}},
        {{440, 144}, kSampleRows, 0, {0, 1, 0, 0}},
        {{439.9, 144}, kSampleRows, 0, {0, 0, 0, 0}},
        {{440, 364}, kSampleRows, 0, {0, 0, 1, 0}},
        {{163, 364}, kSampleRows, 0, {0, 0, 0, 1}},
        {{50, 50}, kSampleRows, 0, {1, 0, 0, 0}},
        {{600, 500}, kSampleRows, 0, {0, 0, 1, 0}},
        {{165.5, 380}, kSampleRows, 2.5, {0, 0, 0, 1}},
        {{437.5, 361.5}, kSampleRows, 2.5, {0, 0, 1, 0}},
        // Under the marker of a top-right legend, 17.5 and a marker's half left of its box.
        {{436, 370}, kMarkerRows, 2.5, {0, 0, 1, 0}},
        // Under the lower half of its first marker, below the box.
        {{450, 360}, kMarkerRows, 2.5, {0, 0, 1, 0}},
        {{300, 250}, LegendInk{.box = {250, 200}}, 0, {1, 1, 1, 1}},
        {{300, 380}, LegendInk{.box = {250, 28}}, 0, {0, 0, 1, 1}},
    };
    for (const CountCase& c : cases) {
        LegendTally tally;
        const LegendAreas areas(c.ink, kLowerLeft, kUpperRight, c.reach);
        EXPECT_EQ(&fKateriVogal(tally, c.point, areas), &tally);
        EXPECT_EQ(tally.counts(), c.counted) << c.point.x << ", " << c.point.y;
        // A second point adds to the first.
        fKateriVogal(tally, c.point, areas);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(tally.counts()[i], 2 * c.counted[i]) << "corner " << i + 1;
    }
}

struct SegmentCase {
    const char* what;
    GraPoint from;
    GraPoint to;
    LegendCounts counted;
};

// A segment counts for a corner whose area it crosses while neither end lies there; where an
// end lies, it counts there as that point. Areas of the samples' box: x <= 163 or >= 440, y <=
// 144 or >= 364.
TEST(Legend, ASegmentCountsForEveryCornerWhoseAreaItCrosses) {
    const SegmentCase cases[] = {
        {"across the top-right corner", {420, 399}, {499, 340}, {0, 0, 1, 0}},
        {"the other way round", {499, 340}, {420, 399}, {0, 0, 1, 0}},
        {"past the top-right corner's inner edge", {400, 380}, {460, 300}, {0, 0, 0, 0}},
        {"through the area's inner corner", {430, 374}, {450, 354}, {0, 0, 1, 0}},
        {"just below it", {430, 364}, {440, 354}, {0, 0, 0, 0}},
        {"through the bottom-right corner", {300, 100}, {499, 160}, {0, 1, 0, 0}},
        {"through the bottom-left corner", {110, 170}, {200, 110}, {1, 0, 0, 0}},
        {"through the top-left corner", {110, 340}, {200, 399}, {0, 0, 0, 1}},
        {"with an end inside", {150, 120}, {300, 250}, {0, 0, 0, 0}},
        {"from one top corner's area to the other's", {120, 390}, {480, 390}, {0, 0, 0, 0}},
        {"down the middle", {300, 50}, {300, 450}, {0, 0, 0, 0}},
        {"beyond the frame, across the area", {300, 600}, {700, 300}, {0, 0, 1, 0}},
        {"one corner to the opposite one", {120, 120}, {480, 380}, {0, 0, 0, 0}},
        {"between the areas, beside their inner corners", {170, 130}, {470, 350}, {0, 0, 0, 0}},
    };
    const LegendAreas areas(kSampleRows, kLowerLeft, kUpperRight, 0);
    for (const SegmentCase& c : cases) {
        SCOPED_TRACE(c.what);
        LegendTally joined;
        fKateriVogal(joined, c.from, areas);
        fKateriVogal(joined, c.to, areas, true);
        EXPECT_EQ(joined.crossings, c.counted);
        // Counted as two points only, the ends add nothing where they lie outside the areas.
        LegendTally apart;
        fKateriVogal(apart, c.from, areas);
        fKateriVogal(apart, c.to, areas);
        LegendCounts sums = apart.counts();
        for (std::size_t i = 0; i < sums.size(); ++i)
            sums[i] += c.counted[i];
        EXPECT_EQ(joined.counts(), sums);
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

// The slope tool's legend stands bottom left, 8 above and right of the ends of the ticks, which
// stand 8 into the plot: its first baseline a label's descent above that, its samples raised by
// 11 / 4 from their baselines.
TEST_F(LegendDrawing, TheSlopeToolsLegendStandsBottomLeftAboveTheTicks) {
    draw({47, 28}, {0, 1, 3, 2}, Array(), Array{0, 1}, {30, 11});
    const double descent = -GraQueryTextBox(ps(), "a label").bottomLeft.y;
    ASSERT_GT(descent, 0);
    EXPECT_EQ(redRun(int(std::floor(116 + descent + 2.75 + 0.5))), (std::pair<int, int>{116, 138}));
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
    // The markers, 15 wide, stand left of the labels, which start 17.5 right of their middle.
    for (int y = 100; y < 170; ++y) {
        for (int x = 100; x <= 139; ++x) {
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
            // The gap to the frame on one side, and to the ticks' ends on the other.
            constexpr double kGaps = 8 + 8 + detail::kMajorTick;
            const SizeWH fits = boxAt(fittedSize);
            EXPECT_LE(fits.height, room.plot.height - kGaps);
            EXPECT_LE(fits.width, room.plot.width - kGaps);
            const SizeWH larger = boxAt(fittedSize + 1);
            EXPECT_TRUE(larger.height > room.plot.height - kGaps ||
                        larger.width > room.plot.width - kGaps);
        }
    }
}

// A picture with its origin at the lower left, in the units of the space drawn on it.
struct Picture {
    const QImage& image;
    QRgb at(int x, int y) const { return image.pixel(x, image.height() - 1 - y) & 0xffffff; }
};

// The legend's ink, of its red and blue entries, and the black of ticks and tick labels near
// it, in the quarter of a plot that holds `corner`; {left, bottom, right, top}.
struct CornerInk {
    std::array<int, 4> legend{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    int blackOverLegend = 0;
};

bool reddish(QRgb c) {
    return qRed(c) > qGreen(c) + 60 && qRed(c) > qBlue(c) + 60;
}
bool bluish(QRgb c) {
    return qBlue(c) > qRed(c) + 60 && qBlue(c) > qGreen(c) + 60;
}
bool blackish(QRgb c) {
    return qRed(c) < 110 && qGreen(c) < 110 && qBlue(c) < 110;
}

// The plot's frame, from the placement the renderer gives.
struct Frame {
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;
};

CornerInk cornerInk(const Picture& picture, const Frame& plot, int corner) {
    const bool left = corner == kLegendBottomLeft || corner == kLegendTopLeft;
    const bool bottom = corner == kLegendBottomLeft || corner == kLegendBottomRight;
    const int middleX = int((plot.left + plot.right) / 2);
    const int middleY = int((plot.bottom + plot.top) / 2);
    const int x0 = left ? 0 : middleX;
    const int x1 = left ? middleX : picture.image.width() - 1;
    const int y0 = bottom ? 0 : middleY;
    const int y1 = bottom ? middleY : picture.image.height() - 1;
    CornerInk ink;
    auto& box = ink.legend;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const QRgb c = picture.at(x, y);
            if (!reddish(c) && !bluish(c)) continue;
            box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x),
                   std::max(box[3], y)};
        }
    }
    for (int y = box[1] - 1; y <= box[3] + 1; ++y) {
        for (int x = box[0] - 1; x <= box[2] + 1; ++x)
            ink.blackOverLegend += blackish(picture.at(x, y));
    }
    return ink;
}

// Points near three corners of a plot from 0 to 100 on both axes, none near `empty`, which
// takes the legend; two series "graf1" and "graf2" of red and blue markers, not joined.
Array pointsAwayFrom(int empty) {
    const GraPoint corners[] = {{5, 5}, {95, 5}, {95, 95}, {5, 95}};
    Array table;
    for (int c = 1; c <= 4; ++c) {
        if (c == empty) continue;
        const GraPoint p = corners[c - 1];
        for (int k = 0; k < 3; ++k)
            table.push(Array{p.x + k, p.y + k, p.y - k});
    }
    return table;
}

// The legend in every corner, on the screen and on a page, in the project's fonts: its ink,
// the labels' descenders and the markers included, stands the legend's 8-unit gap inside the
// frame, and on the left and at the bottom, where the ticks stand 8 units into the plot,
// beyond their ends; no tick or tick label lies on it. In the lower corners the legend sat on
// the X axis: "graf1"'s "g" and its marker crossed the ticks, on paper the frame line too.
TEST(Legend, ClearOfTheFrameAndTheTicksInEveryCorner) {
    const char* names[] = {"", "bottom left", "bottom right", "top right", "top left"};
    for (const bool printer : {false, true}) {
        for (int corner = kLegendBottomLeft; corner <= kLegendTopLeft; ++corner) {
            SCOPED_TRACE(std::string(printer ? "on a page, " : "on the screen, ") + names[corner]);
            QImage page = tenthMillimetreImage(1500, 1200);
            Canvas canvas(600, 500);
            Ref<XbpPresSpace> ps = canvas.ps;
            if (printer) {
                ps = make<XbpPresSpace>();
                ps->create(&page, {}, kGraUnitTenthMm);
            }
            const QImage& image = printer ? page : canvas.image();
            GraphPlacement placed;
            fDrawPoints(*ps, paperRect(image.width(), image.height()), {0, 0}, {30, 25},
                        pointsAwayFrom(corner), axis("X", 0, 100, 10), axis("Y", 0, 100, 10),
                        Array{kColorRed, kColorBlue}, Array{"graf1", "graf2"}, Array{1, 2}, false,
                        "Title", Array{"8.Tahoma", "10.Tahoma"}, false, {}, {}, {}, printer, {}, {},
                        {}, {}, {}, {}, nullptr, &placed);
            if (printer) ps->endPaint();
            const Frame plot{placed.corner.x, placed.corner.y,
                             placed.corner.x + placed.extent.width,
                             placed.corner.y + placed.extent.height};
            const CornerInk ink = cornerInk(Picture{image}, plot, corner);
            const auto& box = ink.legend;
            ASSERT_LT(box[0], box[2]) << "no legend in that corner";
            const bool left = corner == kLegendBottomLeft || corner == kLegendTopLeft;
            const bool bottom = corner == kLegendBottomLeft || corner == kLegendBottomRight;
            // A pixel's worth for the smoothing of the edges.
            constexpr double kGap = 8 - 1;
            if (left) {
                EXPECT_GE(box[0] - plot.left, detail::kMajorTick + kGap);
            } else {
                EXPECT_GE(plot.right - box[2], kGap);
            }
            if (bottom) {
                EXPECT_GE(box[1] - plot.bottom, detail::kMajorTick + kGap);
            } else {
                EXPECT_GE(plot.top - box[3], kGap);
            }
            EXPECT_EQ(ink.blackOverLegend, 0);
        }
    }
}

// The scale a graph is drawn on: the screen's pixels, or a page's 0.1 mm with the printer's
// markers, samples and line widths.
struct Scale {
    const char* what;
    bool printer;
    int width;
    int height;
    // Room that a corner's emptiness is judged with, beyond the legend's ink: its gaps to the
    // frame and the ticks, the label gap that a right-hand row starts with, a marker's reach.
    int room;
};
constexpr Scale kScreen{"on the screen", false, 600, 500, 50};
constexpr Scale kPage{"on a page", true, 1000, 800, 80};

// A graph of a red and a blue curve, each with markers or with line samples, joined or not.
struct Curves {
    Array table;
    Array labels{"graf1", "graf2"};
    bool markers = true;
    bool joined = true;
};

// The graph drawn twice, with its legend and without, to tell its legend from its curves.
class LegendOverCurves {
  public:
    LegendOverCurves(const Scale& scale, const Curves& curves)
        : scale_(scale),
          pictures_(draw(scale, curves, curves.labels), draw(scale, curves, Array())) {}

    bool drawn() const { return !pictures_.legend().isEmpty(); }
    int curvesUnderLegend() const { return pictures_.curvesUnderLegend(); }
    // Whether the legend stands in that corner of the plot.
    bool standsIn(int corner) const {
        const bool left = corner == kLegendBottomLeft || corner == kLegendTopLeft;
        const bool bottom = corner == kLegendBottomLeft || corner == kLegendBottomRight;
        const QRect half =
            fromBelow(left ? frame_.left : middle().x, bottom ? frame_.bottom : middle().y,
                      left ? middle().x : frame_.right, bottom ? middle().y : frame_.top);
        return half.contains(pictures_.legend());
    }
    // A corner of the plot without any ink of the curves where the legend would stand, with
    // room to spare.
    bool anEmptyCorner() const {
        const double width = pictures_.legend().width() + scale_.room;
        const double height = pictures_.legend().height() + scale_.room;
        const Frame& f = frame_;
        return pictures_.curvesIn(fromBelow(f.left, f.bottom, f.left + width, f.bottom + height)) ==
                   0 ||
               pictures_.curvesIn(
                   fromBelow(f.right - width, f.bottom, f.right, f.bottom + height)) == 0 ||
               pictures_.curvesIn(fromBelow(f.right - width, f.top - height, f.right, f.top)) ==
                   0 ||
               pictures_.curvesIn(fromBelow(f.left, f.top - height, f.left + width, f.top)) == 0;
    }
    const Frame& frame() const { return frame_; }

  private:
    QImage draw(const Scale& scale, const Curves& curves, const Array& labels) {
        QImage image = tenthMillimetreImage(scale.width, scale.height);
        const Ref<XbpPresSpace> ps = make<XbpPresSpace>();
        ps->create(&image, {}, scale.printer ? kGraUnitTenthMm : kGraUnitPixel);
        GraphPlacement placed;
        fDrawPoints(*ps, paperRect(scale.width, scale.height), {0, 0}, {30, 25}, curves.table,
                    axis("X", 0, 100, 10), axis("Y", 0, 100, 10), Array{kColorRed, kColorBlue},
                    labels, curves.markers ? Array{1, 2} : Array(), curves.joined, "",
                    Array{"8.Tahoma", "10.Tahoma"}, false, {},
                    curves.markers ? Value() : Array{0, 0}, {}, scale.printer, {}, {}, {}, {}, {},
                    {}, nullptr, &placed);
        ps->endPaint();
        frame_ = {placed.corner.x, placed.corner.y, placed.corner.x + placed.extent.width,
                  placed.corner.y + placed.extent.height};
        return image;
    }
    GraPoint middle() const {
        return {(frame_.left + frame_.right) / 2, (frame_.bottom + frame_.top) / 2};
    }
    // The pixels of a page rectangle, its y upward, in the pictures' rows from their top.
    QRect fromBelow(double left, double bottom, double right, double top) const {
        return QRect(QPoint(int(std::floor(left)), scale_.height - 1 - int(std::ceil(top))),
                     QPoint(int(std::ceil(right)), scale_.height - 1 - int(std::floor(bottom))));
    }

    Scale scale_;
    Frame frame_;
    LegendPictures pictures_;
};

// Curves of a few points, anywhere in the plot: joined with markers, markers alone, joined with
// line samples in the legend; more points where they stand alone.
Curves randomCurves(unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> value(0, 100);
    Curves curves;
    curves.markers = seed % 3 != 2;
    curves.joined = seed % 3 != 1;
    const int rows = curves.joined ? 3 + int(seed / 3 % 6) : 10 + int(seed / 3 % 20);
    for (int r = 0; r < rows; ++r)
        curves.table.push(Array{value(random), value(random), value(random)});
    return curves;
}

// Where some corner holds no point and no line of the curves, the legend lies on none of them:
// each corner counts the points and segments under the whole legend there, its markers, samples
// and the gaps before its labels included, and a point's marker reaching into it.
TEST(Legend, WhereACornerIsEmptyTheLegendLiesOnNoPointOrLine) {
    for (const Scale& scale : {kScreen, kPage}) {
        int withAnEmptyCorner = 0;
        for (unsigned seed = 1; seed <= 60; ++seed) {
            SCOPED_TRACE(std::string(scale.what) + ", curves of seed " + std::to_string(seed));
            const LegendOverCurves graph(scale, randomCurves(seed));
            ASSERT_TRUE(graph.drawn());
            if (!graph.anEmptyCorner()) continue;
            ++withAnEmptyCorner;
            EXPECT_EQ(graph.curvesUnderLegend(), 0);
        }
        EXPECT_GT(withAnEmptyCorner, 30) << scale.what;
    }
}

// Prices rising from the lower left to a peak near the top right and falling back to the middle:
// the peak lies under the marker that a top-right legend of "MSFT" draws 17.5 left of its label,
// while the top left and the bottom right hold no point. The legend stood top right, its marker
// on the peak, as the points under its marker and its label gap were not counted.
TEST(Legend, APointUnderTheLegendsMarkerCounts) {
    for (const Scale& scale : {kScreen, kPage}) {
        SCOPED_TRACE(scale.what);
        Curves prices{.table = {}, .labels = Array{"MSFT"}, .markers = true, .joined = true};
        prices.table.push(Array{0, 0});
        const Frame frame = LegendOverCurves(scale, prices).frame();
        // The marker of a top-right legend, in the legend's font, from the frame's top right:
        // the label's width, its gap after the marker and the legend's gap of 8 left, a row and
        // the gap of 8 down.
        QImage image = tenthMillimetreImage(scale.width, scale.height);
        const Ref<XbpPresSpace> ps = make<XbpPresSpace>();
        ps->create(&image, {}, scale.printer ? kGraUnitTenthMm : kGraUnitPixel);
        const SizeWH label = fGraStrLenPS(*ps, "MSFT", "10.Tahoma");
        const double markerBox = scale.printer ? 20 : 5;
        const double row = std::max(label.height, markerBox + label.height / 4);
        const double markerX = frame.right - (label.width + 17.5) - 8 - 17.5;
        const double markerY = frame.top - row - 8;
        const auto dataX = [&](double x) {
            return (x - frame.left) / (frame.right - frame.left) * 100;
        };
        const auto dataY = [&](double y) {
            return (y - frame.bottom) / (frame.top - frame.bottom) * 100;
        };
        prices.table = Array();
        const double peak = dataX(markerX);
        for (double day = 0; day <= 100; ++day) {
            const double price = day <= peak ? 10 + (dataY(markerY) - 10) * day / peak : 50;
            prices.table.push(Array{day, price});
        }
        const LegendOverCurves graph(scale, prices);
        ASSERT_TRUE(graph.drawn());
        EXPECT_EQ(graph.curvesUnderLegend(), 0);
        EXPECT_TRUE(graph.standsIn(kLegendBottomRight));
    }
}

// Four rows, "Tlak" low and "Vlaga" rising, joined: the segment of "Tlak" from its lowest point
// to its last one runs through the bottom-right corner with no point there, while the top left
// holds neither points nor lines. The legend stood bottom right, "Tlak" running through its
// "Vlaga" entry, as only points were counted.
TEST(Legend, ALineThroughACornerCountsThere) {
    for (const Scale& scale : {kScreen, kPage}) {
        SCOPED_TRACE(scale.what);
        Curves weather{
            .table = {}, .labels = Array{"Tlak", "Vlaga"}, .markers = false, .joined = true};
        weather.table =
            Array{Array{10, 20, 30}, Array{40, 10, 50}, Array{60, 0, 70}, Array{100, 14, 95}};
        const LegendOverCurves graph(scale, weather);
        ASSERT_TRUE(graph.drawn());
        EXPECT_EQ(graph.curvesUnderLegend(), 0);
        EXPECT_TRUE(graph.standsIn(kLegendTopLeft));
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
