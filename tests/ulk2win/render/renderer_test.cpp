#include <gtest/gtest.h>

#include <QPrinter>
#include <cmath>
#include <limits>

#include "tests/support/pdf_pages.h"
#include "tests/support/temp_folder.h"
#include "tests/ulk2win/render/graph_canvas.h"

namespace {

using Points = std::vector<GraPoint>;

// ---- The two data checks

struct CheckCase {
    const char* what;
    Array xAxis;
    Array yAxis;
    Value table;
    const char* text;  // nullptr: the graph is drawn
    const char* title;
};

const char* const kRangeText = "xMin=xMax OR yMin=yMax!";
const char* const kRangeTitle = "Warning, data error!(DrawPoints.1)";
const char* const kTableText = "Column values, one data!";
const char* const kTableTitle = "Warning, data error!(DrawPoints.2)";

class RendererChecks : public GraphTest {};

TEST_F(RendererChecks, RefuseEmptyRangesAndTablesWithoutValues) {
    const Table good{Array{1, 2}};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const CheckCase cases[] = {
        {"a drawable graph", axis("", 0, 10, 1), axis("", 0, 10, 1), good, nullptr, nullptr},
        {"X minimum equal to its maximum", axis("", 5, 5, 1), axis("", 0, 10, 1), good, kRangeText,
         kRangeTitle},
        {"Y minimum equal to its maximum", axis("", 0, 10, 1), axis("", 3, 3, 1), good, kRangeText,
         kRangeTitle},
        {"an X step of 0", axis("", 0, 10, 0), axis("", 0, 10, 1), good, kRangeText, kRangeTitle},
        {"a Y step of 0", axis("", 0, 10, 1), axis("", 0, 10, 0), good, kRangeText, kRangeTitle},
        {"the range is checked before the table", axis("", 0, 0, 1), axis("", 0, 10, 1), Array(),
         kRangeText, kRangeTitle},
        {"an axis value that is no number", axis("", 0, nan, 1), axis("", 0, 10, 1), good,
         kRangeText, kRangeTitle},
        {"a missing step", Array{"", 0, 10}, axis("", 0, 10, 1), good, kRangeText, kRangeTitle},
        {"an empty table", axis("", 0, 10, 1), axis("", 0, 10, 1), Array(), kTableText,
         kTableTitle},
        {"no table", axis("", 0, 10, 1), axis("", 0, 10, 1), Value(), kTableText, kTableTitle},
        {"row 1 holding only X", axis("", 0, 10, 1), axis("", 0, 10, 1),
         Array{Array{1}, Array{1, 2}}, kTableText, kTableTitle},
        {"row 1 that is no row", axis("", 0, 10, 1), axis("", 0, 10, 1), Array{5, Array{1, 2}},
         kTableText, kTableTitle},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.what);
        service.shown.clear();
        Canvas fresh(100, 100);
        GraphPlacement placement;
        placement.corner = {1, 1};
        placement.rows = {{7}};
        const DrawnPoints drawn = fDrawPoints(
            fresh.space(), paperRect(100, 100), {0, 0}, {24, 24}, c.table, c.xAxis, c.yAxis, {}, {},
            {}, {}, "", {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, nullptr, &placement);
        EXPECT_EQ(placement.rows.size(), drawn.size());
        if (!c.text) {
            EXPECT_EQ(service.shown.size(), 0u);
            EXPECT_EQ(drawn.size(), 1u);
            EXPECT_GT(fresh.inkCount(), 0);
            continue;
        }
        EXPECT_TRUE(drawn.empty());
        EXPECT_EQ(placement.corner, GraPoint{}) << "an empty placement";
        EXPECT_EQ(placement.extent, SizeWH{});
        EXPECT_EQ(fresh.inkCount(), 0);
        ASSERT_EQ(service.shown.size(), 1u);
        EXPECT_EQ(service.shown[0].kind, ShownInteraction::Confirm);
        EXPECT_EQ(service.shown[0].text, c.text);
        EXPECT_EQ(service.shown[0].title, c.title);
        EXPECT_EQ(service.shown[0].icon, kIconStop);
        EXPECT_EQ(service.shown[0].buttons, kButtonsOk);
    }
}

TEST_F(RendererChecks, ADataErrorIsShownOncePerDrawRequest) {
    const Array flat = axis("", 1, 1, 1);
    DrawRequest window;
    for (int repaint = 0; repaint < 3; ++repaint)
        EXPECT_TRUE(fDrawPoints(ps(), paper, {0, 0}, {24, 24}, Array(), flat, yAxis, {}, {}, {}, {},
                                "", {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, &window)
                        .empty());
    EXPECT_EQ(service.count(ShownInteraction::Confirm), 1u);

    DrawRequest printJob;
    fDrawPoints(ps(), paper, {0, 0}, {24, 24}, Array(), xAxis, yAxis, {}, {}, {}, {}, "", {}, {},
                {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, &printJob);
    EXPECT_EQ(service.count(ShownInteraction::Confirm), 2u);
    EXPECT_EQ(service.shown[1].text, kTableText);

    // Without a request every call is a request of its own.
    fDrawPoints(ps(), paper, {0, 0}, {24, 24}, Array(), flat, yAxis);
    fDrawPoints(ps(), paper, {0, 0}, {24, 24}, Array(), flat, yAxis);
    EXPECT_EQ(service.count(ShownInteraction::Confirm), 4u);
}

// ---- The positions of the points

struct PositionCase {
    const char* what;
    Array table;
    Array xAxis;
    Value histogram;
    Value pairs;
    Value uncertainty;
    DrawnPoints expected;
    std::vector<std::vector<std::uint32_t>> rows;  // the table row of every point
    double xTo = 100;                              // where the placement's X span ends
};

// The plot rectangle runs from 24 to 584 across and 24 to 474 upward, 5.6 and 4.5 units per
// unit of X and Y from 0 to 100.
TEST_F(GraphTest, PointsLandAtTheirDevicePositions) {
    const Value nil;
    const PositionCase cases[] = {
        {"numbers, also outside the plot",
         Array{Array{0, 0}, Array{50, 20}, Array{100, 100}, Array{150, -10}},
         axis("", 0, 100, 10),
         nil,
         nil,
         nil,
         {{{24, 24}, {304, 114}, {584, 474}, {864, -21}}},
         {{1, 2, 3, 4}}},
        {"an X minimum of its own",
         Array{Array{10, 0}, Array{60, 100}},
         axis("", 10, 110, 10),
         nil,
         nil,
         nil,
         {{{24, 24}, {304, 474}}},
         {{1, 2}},
         110},
        {"gaps add no position",
         Array{Array{10, 10}, Array{20, nil}, Array{nil, 40}, Array{50}, Array{60, 60}, 7},
         axis("", 0, 100, 10),
         nil,
         nil,
         nil,
         {{{80, 69}, {360, 294}}},
         {{1, 5}}},
        {"a row number for a text X, gaps counted",
         Array{Array{"a", 10}, Array{"b", 20}, Array{nil, 5}, Array{"d", 30}},
         axis("", 0, 100, 10),
         nil,
         nil,
         nil,
         {{{24 + 5.6, 69}, {24 + 11.2, 114}, {24 + 22.4, 159}}},
         {{1, 2, 4}}},
        // Twelve steps of 47 units; a category is 564 / (12 / 2 + 1) units wide.
        {"histogram categories: rows 1, 2 and 3, 4 and 5",
         Array{Array{"a", 10}, Array{"b", nil}, Array{"c", 20}, Array{"d", 30}, Array{"e", 40}},
         axis("", 0, 12, 1),
         true,
         nil,
         nil,
         {{{24 + 564.0 / 7, 69},
           {24 + 2 * 564.0 / 7, 114},
           {24 + 3 * 564.0 / 7, 159},
           {24 + 3 * 564.0 / 7, 204}}},
         {{1, 3, 4, 5}},
         7},
        {"X-Y pairs, an odd last column left out",
         Array{Array{0, 10, 100, 20, 7}, Array{50, nil, 50, 40, 7}},
         axis("", 0, 100, 10),
         nil,
         true,
         nil,
         {{{24, 69}}, {{584, 114}, {304, 204}}},
         {{1}, {1, 2}}},
        {"uncertainty triples: every bound has its own list",
         Table{Array{10, 50, 60, 40, 20, 30, 10}},
         axis("", 0, 100, 10),
         nil,
         nil,
         true,
         {{{80, 249}}, {{80, 294}}, {{80, 204}}, {{80, 114}}, {{80, 159}}, {{80, 69}}},
         {{1}, {1}, {1}, {1}, {1}, {1}}},
    };
    for (const PositionCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto draw = [&](Canvas& on, GraphPlacement& placement, bool keepPoints) {
            return fDrawPoints(on.space(), paper, {0, 0}, {24, 24}, c.table, c.xAxis, yAxis, {}, {},
                               {}, {}, "", {}, {}, {}, {}, {}, {}, {}, c.histogram, c.uncertainty,
                               {}, {}, c.pairs, nullptr, &placement, keepPoints);
        };
        Canvas kept(600, 500), dropped(600, 500);
        GraphPlacement placement, without;
        const DrawnPoints drawn = draw(kept, placement, true);
        // A caller without a use for the points gets none, and the same picture and placement.
        EXPECT_TRUE(draw(dropped, without, false).empty());
        EXPECT_TRUE(without.rows.empty());
        EXPECT_EQ(without.corner, placement.corner);
        EXPECT_EQ(without.extent, placement.extent);
        EXPECT_EQ(dropped.image(), kept.image());
        EXPECT_EQ(placement.rows, c.rows);
        // The placement turns every position back into its values.
        EXPECT_EQ(placement.corner, (GraPoint{24, 24}));
        EXPECT_EQ(placement.extent, (SizeWH{c.xTo == 7 ? 564.0 : 560.0, 450}));
        EXPECT_EQ(placement.x.from, c.xAxis[kAxisMin].num());
        EXPECT_EQ(placement.x.to, c.xTo);
        EXPECT_EQ(placement.y.from, 0);
        EXPECT_EQ(placement.y.to, 100);
        ASSERT_EQ(drawn.size(), c.expected.size());
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            ASSERT_EQ(drawn[i].size(), c.expected[i].size()) << "pass " << i + 1;
            for (std::size_t k = 0; k < drawn[i].size(); ++k) {
                EXPECT_NEAR(drawn[i][k].x, c.expected[i][k].x, 1e-9) << i + 1 << ", " << k + 1;
                EXPECT_NEAR(drawn[i][k].y, c.expected[i][k].y, 1e-9) << i + 1 << ", " << k + 1;
            }
        }
    }
}

// ---- What a graph shows

TEST_F(GraphTest, FrameTicksLabelsAndTitle) {
    const Table table{Array{50, 50}};
    fDrawPoints(ps(), paper, {0, 0}, {24, 24}, table, xAxis, yAxis, {}, {}, {}, {}, "Title");
    const QRgb frameGray = rgbOf(kColorPaleGray);
    const QRgb black = rgbOf(kColorBlack);
    for (int x : {40, 300, 580}) {
        EXPECT_EQ(canvas.at(x, 24), frameGray) << x;
        EXPECT_EQ(canvas.at(x, 474), frameGray) << x;
    }
    for (int y : {40, 250, 470}) {
        EXPECT_EQ(canvas.at(24, y), frameGray) << y;
        EXPECT_EQ(canvas.at(584, y), frameGray) << y;
    }
    // Eleven ticks a side, 56 and 45 apart, 8 long, inside the plot; a label under or left of
    // each.
    for (int k = 0; k <= 10; ++k) {
        const int x = 24 + 56 * k;
        const int y = 24 + 45 * k;
        SCOPED_TRACE(k);
        EXPECT_EQ(canvas.at(x, 28), black);
        EXPECT_EQ(canvas.at(x, 32), black);
        EXPECT_NE(canvas.at(x, 34), black);
        EXPECT_EQ(canvas.at(28, y), black);
        EXPECT_EQ(canvas.at(32, y), black);
        EXPECT_LT(countInside(0xffffff, x - 8, 10, x + 8, 23), 17 * 14);
        EXPECT_LT(countInside(0xffffff, 0, y - 4, 23, y + 6), 24 * 11);
    }
    // The title above the frame, about the middle.
    EXPECT_LT(countInside(0xffffff, 280, 476, 330, 499), 51 * 24);
    EXPECT_EQ(countInside(0xffffff, 24, 476, 250, 499), 227 * 24);
}

// Graphs of real data with the scales a user typed or an earlier "Min,Max" wrote for them. The
// window's drawable area lies in the middle of a larger page, so that whatever its edge would
// cut shows as ink outside it: every tick label, both axis titles and the graph title stay
// inside, whole.
TEST_F(GraphTest, NoLabelOrTitleCrossesTheWindowsEdge) {
    const struct {
        const char* what;
        Array xAxis;
        Array yAxis;
        bool logarithmic;
        std::string title;
    } cases[] = {
        {"negative decimals", axis("X", -20, 19, 3.9), axis("Y", -3.041676, 3.041676, 0.6083352),
         false, "Title"},
        {"millions", axis("Year", 1, 10, 1), axis("Immigrants", 282, 7387494, 738721.2), false,
         "Immigration"},
        {"values near 1E-3",
         axis("x", -5.754699609675704E-004, 5.932025061678327E-004, 0.0001168672467),
         axis("y", 1.4324324324E-003, 1.0837837838E-002, 9.405405405E-004), false, "moli3"},
        {"logarithmic axes from odd exponents", axis("log x", 0.6989700043360189, 3, 1),
         axis("log y", -2.6989700043360187, 4.6020599913279625, 0.7301029995663981), true, ""},
        {"crowded X labels in two rows under a title", axis("Time", 1000000, 2000000, 50000),
         axis("Y", 0, 100, 10), false, ""},
        {"the lower graph's label factor", axis("X", 0, 10, 1),
         Array{"Y", 0, 7387494, 738721.2, -1.0}, false, ""},
        {"a graph title wider than the plot", axis("X", 0, 10, 1), axis("Y", 0, 7387494, 738721.2),
         false, "A graph title that is a good deal wider than the plot it stands over"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Canvas page(800, 700);
        const Table table{Array{c.xAxis.get(kAxisMin), c.yAxis.get(kAxisMin)},
                          Array{c.xAxis.get(kAxisMax), c.yAxis.get(kAxisMax)}};
        const DrawnPoints drawn =
            fDrawPoints(page.space(), Array{600, 500, 0, 0, 700, 600}, {100, 100}, {24, 24}, table,
                        c.xAxis, c.yAxis, {}, {}, {}, {}, c.title, Array{"8.Arial", "10.Arial"}, {},
                        {}, {}, {}, {}, Array{c.logarithmic, c.logarithmic});
        ASSERT_EQ(drawn.size(), 1u);
        const std::array<int, 4> ink = page.inkBounds();
        EXPECT_GE(ink[0], 100) << "left";
        EXPECT_GE(ink[1], 100) << "bottom";
        EXPECT_LE(ink[2], 699) << "right";
        EXPECT_LE(ink[3], 599) << "top";
    }
}

// A white page of 1000 x 800 pixels at 96 dpi, 0.378 pixels per 0.1 mm.
QImage whitePage() {
    QImage page(1000, 800, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::white);
    page.setDotsPerMeterX(3780);
    page.setDotsPerMeterY(3780);
    return page;
}

// A printer or preview page's presentation space over it, in 0.1 mm.
Ref<XbpPresSpace> tenthsOfAMillimetre(QImage& page) {
    auto tenths = make<XbpPresSpace>();
    tenths->create(&page, {}, kGraUnitTenthMm);
    return tenths;
}

// The same on a printer or preview page in 0.1 mm: the area to draw in lies 50 mm inside the
// page, and the labels of millions by an odd step stay in it.
TEST_F(GraphTest, NoLabelCrossesTheEdgeOfAPage) {
    QImage page = whitePage();
    const Ref<XbpPresSpace> tenths = tenthsOfAMillimetre(page);
    const GraSize size = tenths->pageSize();
    constexpr double kInside = 500;
    fDrawPoints(*tenths,
                Array{size.width - 2 * kInside, size.height - 2 * kInside, 0, 0,
                      size.width - kInside, size.height - kInside},
                {kInside, kInside}, {240, 240}, Table{Array{5, 1000000}}, axis("Year", 1, 10, 1),
                axis("Immigrants", 282, 7387494, 738721.2), kColorRed, "series", 9, true,
                "On paper", Array{"8.Arial", "10.Arial"}, {}, {}, {}, {}, true);
    tenths->endPaint();
    const double pixelsPerUnit = 0.378;
    const int left = int(kInside * pixelsPerUnit) - 1;
    const int right = int((size.width - kInside) * pixelsPerUnit) + 1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if ((page.pixel(x, y) & 0xffffff) != 0xffffff) {
                ASSERT_TRUE(left <= x && x <= right) << "ink at " << x << ", " << y;
            }
}

TEST_F(GraphTest, MarkersOnlyInsideThePlotRectangle) {
    const Array table{Array{-5, 50}, Array{20, 50}, Array{50, 105},  Array{50, 50},  Array{105, 5},
                      Array{80, -3}, Array{80, 80}, Array{-20, -20}, Array{120, 120}};
    const DrawnPoints drawn =
        fDrawPoints(ps(), paper, {0, 0}, {24, 24}, table, xAxis, yAxis, kColorRed, {}, 9, false);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].size(), table.size());
    const QRgb red = rgbOf(kColorRed);
    // Solid squares 5 units wide at the three points inside, none elsewhere.
    EXPECT_EQ(canvas.count(red), 3 * 25);
    EXPECT_EQ(countOutside(red, 24, 24, 584, 474), 0);
    for (const GraPoint p : {drawn[0][1], drawn[0][3], drawn[0][6]})
        EXPECT_EQ(canvas.at(int(p.x), int(p.y)), red) << p.x << ", " << p.y;
}

TEST_F(GraphTest, APointOnAnEdgeKeepsItsMarker) {
    const Array table{Array{0, 50}, Array{100, 50}, Array{50, 0}, Array{50, 100}};
    fDrawPoints(ps(), paper, {0, 0}, {24, 24}, table, xAxis, yAxis, kColorRed, {}, 9, false);
    EXPECT_EQ(canvas.count(rgbOf(kColorRed)), 4 * 25);
}

// The upper graph of a double graph in a window of odd height has its bottom edge between two
// whole units; a point on it or just above it is inside and keeps its marker and its lines.
TEST_F(GraphTest, AFractionalBottomEdgeHidesNothingAboveIt) {
    const Array table{Array{20, 0}, Array{40, 0.1}, Array{60, 50}};
    const DrawnPoints drawn =
        fDrawPoints(ps(), paper, {0, 0.5}, {24, 24}, table, xAxis, yAxis, kColorRed, {}, 9, true);
    ASSERT_EQ(drawn[0].size(), 3u);
    EXPECT_DOUBLE_EQ(drawn[0][0].y, 24.5);
    const QRgb red = rgbOf(kColorRed);
    for (const GraPoint p : drawn[0])
        EXPECT_EQ(canvas.at(int(std::lround(p.x)), int(std::floor(p.y + 0.5))), red) << p.x;
    // The line from the first point leaves the bottom edge.
    EXPECT_EQ(canvas.at(int(drawn[0][0].x) + 20, 25), red);
}

TEST_F(GraphTest, LinesAreCutAtThePlotEdges) {
    const Array table{Array{50, 50},   Array{150, 50}, Array{150, 80}, Array{50, 150},
                      Array{-50, -50}, Array{10, 10},  Array{10, 90}};
    fDrawPoints(ps(), paper, {0, 0}, {24, 24}, table, xAxis, yAxis, kColorBlue);
    const QRgb blue = rgbOf(kColorBlue);
    EXPECT_EQ(countOutside(blue, 24, 24, 584, 474), 0);
    // From inside to the right edge.
    EXPECT_EQ(countInside(blue, 304, 249, 584, 249), 281);
    // Both ends right of the plot, then right and above it: nothing.
    EXPECT_EQ(countInside(blue, 400, 300, 583, 473), 0);
    // Both ends outside, crossing the plot from its top edge to its left edge.
    EXPECT_EQ(canvas.at(164, 474), blue);
    EXPECT_EQ(canvas.at(24, 249), blue);
    // From below left into the plot through its corner, then a segment inside, drawn whole.
    EXPECT_EQ(canvas.at(24, 24), blue);
    EXPECT_EQ(countInside(blue, 80, 69, 80, 429), 361);
}

TEST_F(GraphTest, AGapBreaksTheLine) {
    const Array table{Array{10, 50}, Array{30, Value()}, Array{50, 50}, Array{70, 50}};
    fDrawPoints(ps(), paper, {0, 0}, {24, 24}, table, xAxis, yAxis, kColorBlue);
    const QRgb blue = rgbOf(kColorBlue);
    EXPECT_EQ(countInside(blue, 81, 249, 303, 249), 0);     // from row 1 over the gap
    EXPECT_EQ(countInside(blue, 304, 249, 416, 249), 113);  // rows 3 and 4
}

// Labelled points in the two right corners push the legend to the top left; the points of a
// series without a label count for nothing.
TEST_F(GraphTest, TheLegendTakesTheCornerWithTheFewestPoints) {
    const Array table{Array{95, 95, 5}, Array{95, 5, 95}, Array{5, 50, 95}, Array{5, 50, 5}};
    fDrawPoints(ps(), paper, {0, 0}, {24, 24}, table, xAxis, yAxis, Array{kColorRed, kColorBlue},
                Array{"right", ""}, {}, false, "", {}, {}, {}, Array{0, 0});
    const QRgb red = rgbOf(kColorRed);
    // The entry of "right": a 22-unit sample on the label's baseline, 8 in from the ends of the
    // ticks on the left edge and two rows plus 8 below the top, then the label; nothing else is
    // red.
    const SizeWH label = fGraStrLenPS(ps(), "right");
    const double y = 474 - 2 * label.height - 8;
    EXPECT_GE(countInside(red, 40, int(y) - 1, 62, int(y) + 1), 23);
    const int right = 67 + int(label.width) + 1;
    const int top = int(y + label.height) + 1;
    EXPECT_LT(countInside(0xffffff, 67, int(y), right, top), (right - 66) * (top - int(y) + 1));
    EXPECT_EQ(countOutside(red, 40, int(y) - 1, right, top), 0);
    EXPECT_EQ(canvas.count(rgbOf(kColorBlue)), 0);
}

TEST_F(GraphTest, ShortStyleListsCarryTheirLastEntryOver) {
    Array table;
    Array row{50};
    for (int series = 1; series <= 7; ++series)
        row.push(series * 10);
    table.push(row);
    const Array colors{kColorRed, kColorBlue, kColorGreen, kColorPink, kColorDarkGreen};
    const DrawnPoints drawn = fDrawPoints(ps(), paper, {0, 0}, {24, 24}, table, xAxis, yAxis,
                                          colors, {}, Array{9}, false);
    ASSERT_EQ(drawn.size(), 7u);
    const int colorOfSeries[] = {kColorRed,       kColorBlue,      kColorGreen,    kColorPink,
                                 kColorDarkGreen, kColorDarkGreen, kColorDarkGreen};
    for (std::size_t i = 0; i < 7; ++i) {
        const GraPoint p = drawn[i][0];
        EXPECT_EQ(canvas.at(int(p.x), int(p.y)), rgbOf(colorOfSeries[i])) << "series " << i + 1;
    }
}

TEST_F(GraphTest, PrinterSizes) {
    const Array table{Array{20, 50}, Array{80, 50}};
    const QRgb red = rgbOf(kColorRed);
    fDrawPoints(ps(), paper, {0, 0}, {24, 24}, table, xAxis, yAxis, kColorRed, {}, 9, false, "", {},
                {}, {}, {}, {}, true);
    EXPECT_EQ(countInside(red, 136 - 12, 249 - 12, 136 + 12, 249 + 12), 20 * 20);

    Canvas lines(600, 500);
    fDrawPoints(lines.space(), paper, {0, 0}, {24, 24}, table, xAxis, yAxis, kColorRed, {}, {},
                true, "", {}, {}, {}, {}, {}, true);
    int wide = 0;
    for (int y = 240; y <= 260; ++y)
        wide += lines.at(300, y) == red;
    EXPECT_EQ(wide, 2);
}

TEST_F(GraphTest, ThickLinesOnTheScreen) {
    const Array table{Array{20, 50}, Array{80, 50}};
    fDrawPoints(ps(), paper, {0, 0}, {24, 24}, table, xAxis, yAxis, kColorRed, {}, {}, true, "", {},
                {}, {}, {}, {}, {}, {}, {}, {}, true);
    EXPECT_EQ(countInside(rgbOf(kColorRed), 300, 240, 300, 260), 2);
}

// A printer or preview page in 0.1 mm: every distance is the same number of page units as on
// the screen, and the positions come back in page units.
TEST_F(GraphTest, APageInTenthsOfAMillimetre) {
    QImage page = whitePage();
    const Ref<XbpPresSpace> tenths = tenthsOfAMillimetre(page);
    const GraSize size = tenths->pageSize();
    const DrawnPoints drawn =
        fDrawPoints(*tenths, paperRect(size.width, size.height), {0, 0}, {240, 240},
                    Table{Array{100, 100}}, xAxis, yAxis, kColorRed, "series", 9, true, "On paper",
                    Array{"8.Arial", "10.Arial"}, {}, {}, {}, {}, true);
    tenths->endPaint();
    // The extents are whole units per step: INT((width - 120 - 240) / 10) x 10.
    const double extentX = std::trunc((size.width - 120 - 240) / 10) * 10;
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_DOUBLE_EQ(drawn[0][0].x, 240 + extentX);
    int red = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            red += (page.pixel(x, y) & 0xffffff) == rgbOf(kColorRed);
    EXPECT_GT(red, 20);
}

TEST_F(GraphTest, ErrorBoundsDrawGlyphsOnly) {
    // Value 50 with bounds 60 above and 40 below; markers, lines and a spline asked for.
    const Array table{Array{20, 50, 60, 40}, Array{80, 50, 60, 40}};
    const DrawnPoints drawn =
        fDrawPoints(ps(), paper, {0, 0}, {24, 24}, table, xAxis, yAxis, kColorRed, {}, 9, true, "",
                    {}, {}, {}, {}, true, {}, {}, {}, true);
    ASSERT_EQ(drawn.size(), 3u);
    const std::vector<std::string> upperBound{
        ".......",  // 295
        "#######",  // 294: the cap
        "...#...", "...#...", "...#...", "...#...", "...#...",
        "...#...",  // 288: the stem hangs down 6
        ".......",
    };
    const std::vector<std::string> lowerBound{
        ".......", "...#...", "...#...", "...#...", "...#...", "...#...", "...#...",
        "#######",  // 204
        ".......",
    };
    for (const int x : {136, 472}) {
        EXPECT_EQ(canvas.art(x - 3, 287, 7, 9), upperBound) << x;
        EXPECT_EQ(canvas.art(x - 3, 203, 7, 9), lowerBound) << x;
    }
    // The bounds are not joined; the values are, with their markers.
    const QRgb red = rgbOf(kColorRed);
    EXPECT_EQ(countInside(red, 140, 294, 468, 294), 0);
    EXPECT_EQ(countInside(red, 140, 204, 468, 204), 0);
    EXPECT_EQ(countInside(red, 140, 249, 468, 249), 329);
    EXPECT_EQ(countInside(red, 134, 247, 138, 251), 25);
}

TEST_F(GraphTest, ASplineThroughTheFirst3kPlus1Points) {
    Array five;
    for (const double x : {10, 30, 50, 70, 90})
        five.push(Array{x, 50 + (x - 50) * (x - 50) / 40});
    const Array three{Array{10, 10}, Array{50, 90}, Array{90, 10}};
    struct {
        Array table;
        bool drawn;
    } cases[] = {{five, true}, {three, false}};
    for (const auto& c : cases) {
        Canvas page(600, 500);
        fDrawPoints(page.space(), paper, {0, 0}, {24, 24}, c.table, xAxis, yAxis, kColorRed, {}, {},
                    false, "", {}, {}, {}, {}, true);
        EXPECT_EQ(page.count(rgbOf(kColorRed)) > 0, c.drawn);
    }
}

// The Spline sample's points over scales a user typed, X 4 to 12 and Y 3 to 7: the curve swings
// far beyond the frame; alone in its colour, without lines or markers.
void drawSampleSpline(XbpPresSpace& ps, const Array& paper, GraPoint offset, bool printer,
                      GraphPlacement& placement) {
    const double ys[] = {2, 5, 7.5, 8, 6, 3.5, 2.5, 4, 6.5, 8.5};
    Array table;
    for (int i = 0; i < 10; ++i)
        table.push(Array{2.0 * i, ys[i]});
    fDrawPoints(ps, paper, {0, 0}, offset, table, axis("X", 4, 12, 2), axis("Y", 3, 7, 1),
                kColorRed, {}, {}, false, "Spline1", Array{"8.Tahoma", "10.Tahoma"}, {}, {}, {},
                true, printer, {}, {}, {}, {}, {}, {}, nullptr, &placement);
}

// How many red pixels of a page's picture (rows downward from the page's top, a pixel a unit)
// lie outside the plot rectangle, and how many inside; reddish shades of smoothing count. The
// frame's line, 2 units wide on a page, reaches a unit beyond the rectangle.
std::array<int, 2> redOutsideAndInside(const QImage& image, double pageHeight,
                                       const GraphPlacement& placement) {
    const QRectF inside(placement.corner.x - 1,
                        pageHeight - placement.corner.y - placement.extent.height - 1,
                        placement.extent.width + 2, placement.extent.height + 2);
    std::array<int, 2> n{};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (qRed(c) - qGreen(c) < 60 || qRed(c) - qBlue(c) < 60) continue;
            ++n[inside.contains(QPointF(x + 0.5, y + 0.5)) ? 1 : 0];
        }
    return n;
}

// A spline is cut at the frame as the connecting lines are: none of its ink outside the frame,
// on the screen, on a page of 0.1 mm and in a printed PDF, and the part inside drawn.
TEST_F(GraphTest, ASplineIsCutAtTheFrame) {
    GraphPlacement placement;
    drawSampleSpline(ps(), paper, {30, 30}, false, placement);
    // The frame's own pixels, where its rounding put them: nothing else is pale grey.
    std::array<int, 4> frame{600, 500, -1, -1};
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x) {
            if (canvas.at(x, y) != rgbOf(kColorPaleGray)) continue;
            frame = {std::min(frame[0], x), std::min(frame[1], y), std::max(frame[2], x),
                     std::max(frame[3], y)};
        }
    const QRgb red = rgbOf(kColorRed);
    EXPECT_EQ(countOutside(red, frame[0], frame[1], frame[2], frame[3]), 0);
    EXPECT_GT(countInside(red, frame[0], frame[1], frame[2], frame[3]), 100);

    QImage page = tenthMillimetreImage(1500, 1200);
    const Ref<XbpPresSpace> tenths = make<XbpPresSpace>();
    tenths->create(&page, {}, kGraUnitTenthMm);
    drawSampleSpline(*tenths, paperRect(1500, 1200), {240, 240}, true, placement);
    tenths->endPaint();
    std::array<int, 2> onPage = redOutsideAndInside(page, 1200, placement);
    EXPECT_EQ(onPage[0], 0) << "on a page";
    EXPECT_GT(onPage[1], 500) << "on a page";

    // A printer's page is no picture: the cut is the printer's own, read back from the PDF at a
    // pixel a unit.
    const TempFolder folder;
    const std::string file = folder / "spline.pdf";
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(file));
    printer.setPageSize(QPageSize(QPageSize::A5));
    printer.setFullPage(true);
    XbpPresSpace printed;
    printed.create(&printer, {}, kGraUnitTenthMm);
    const GraSize size = printed.pageSize();
    drawSampleSpline(printed, paperRect(size.width, size.height), {240, 240}, true, placement);
    printed.endPaint();
    onPage = redOutsideAndInside(pdfPageImage(file, 1, 254), size.height, placement);
    EXPECT_EQ(onPage[0], 0) << "printed";
    EXPECT_GT(onPage[1], 500) << "printed";
}

TEST_F(GraphTest, LogarithmicAxesHaveMinorTicks) {
    // Two decades of 282 units across.
    const Table table{Array{2, 2}};
    const DrawnPoints drawn =
        fDrawPoints(ps(), paper, {0, 0}, {24, 24}, table, axis("", 0, 2, 1), axis("", 0, 2, 1), {},
                    {}, {}, {}, "", {}, {}, {}, {}, {}, {}, Array{true, false});
    ASSERT_DOUBLE_EQ(drawn[0][0].x, 24 + 564);
    const QRgb black = rgbOf(kColorBlack);
    for (int decade = 0; decade < 2; ++decade) {
        for (int i = 2; i <= 9; ++i) {
            const int x = int(std::floor(24 + (decade + std::log10(i)) * 282 + 0.5));
            SCOPED_TRACE(x);
            EXPECT_EQ(canvas.at(x, 28), black);
            EXPECT_NE(canvas.at(x, 29), black);
        }
    }
    // Major ticks 8 long; none of either kind on the linear Y axis between its ticks.
    EXPECT_EQ(canvas.at(24 + 282, 32), black);
    EXPECT_EQ(countInside(black, 25, 60, 34, 240), 0);
}

// The X positions of the ticks on the axis: black pixels half a tick above it, inside the plot.
std::vector<int> xTickColumns(const Canvas& canvas, const GraphPlacement& g) {
    std::vector<int> columns;
    const int y = int(g.corner.y) + 4;
    for (int x = int(g.corner.x); x <= int(g.corner.x + g.extent.width); ++x) {
        if (canvas.at(x, y) == rgbOf(kColorBlack)) columns.push_back(x);
    }
    return columns;
}

// An increment that makes thousands of steps, on numbers and on category texts: the plot keeps
// the size that a step of 1 gives it (less at most one step between ticks), its ticks stand at
// least a major tick's length apart and reach its right edge, and the points land where the
// axes say.
TEST_F(GraphTest, AFineIncrementKeepsThePlotsSizeAndThinsItsTicks) {
    Table numbers, categories;
    for (int x = 1; x <= 21; ++x) {
        numbers.push(Array{x, x + 1});
        categories.push(Array{std::string(1, char('a' + x)), x + 1});
    }
    const struct {
        const char* what;
        Table table;
    } cases[] = {{"numbers", numbers}, {"categories", categories}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto draw = [&](Canvas& on, double xStep, double yStep, GraphPlacement& placement) {
            return fDrawPoints(on.space(), paper, {0, 0}, {24, 24}, c.table,
                               axis("X", 1, 21, xStep), axis("Y", 0, 22, yStep), {}, "graf1", {},
                               {}, "Title", {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, nullptr,
                               &placement);
        };
        GraphPlacement coarse, fine;
        Canvas coarseCanvas(600, 500), fineCanvas(600, 500);
        draw(coarseCanvas, 1, 1, coarse);
        const DrawnPoints drawn = draw(fineCanvas, 0.01, 0.001, fine);
        EXPECT_GT(fine.extent.width, coarse.extent.width - 564.0 / kLeastTickGap);
        EXPECT_GT(fine.extent.height, coarse.extent.height - 456.0 / kLeastTickGap);
        const std::vector<int> ticks = xTickColumns(fineCanvas, fine);
        ASSERT_GE(ticks.size(), 2u);
        for (std::size_t i = 1; i < ticks.size(); ++i)
            EXPECT_GE(ticks[i] - ticks[i - 1], kLeastTickGap) << ticks[i];
        EXPECT_EQ(ticks.back(), int(fine.corner.x + fine.extent.width));
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_NEAR(drawn[0].back().x, fine.corner.x + fine.extent.width, 1e-9);
        EXPECT_NEAR(drawn[0].back().y, fine.corner.y + fine.extent.height, 1e-9);
    }
}

// A Y scale whose ends a double holds but whose width it does not: the axis with its ticks and
// labels, the title and the points, in their places.
TEST_F(GraphTest, AScaleWiderThanADoubleReachesIsDrawn) {
    const Table table{Array{0, -1e308}, Array{50, 0}, Array{100, 1e308}};
    GraphPlacement g;
    const DrawnPoints drawn = fDrawPoints(
        ps(), paper, {0, 0}, {24, 24}, table, xAxis, axis("Y", -1e308, 1e308, 5e307), {}, {}, {},
        {}, "Title", {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, nullptr, &g);
    ASSERT_EQ(drawn.size(), 1u);
    ASSERT_EQ(drawn[0].size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(drawn[0][i].x, g.corner.x + g.extent.width * double(i) / 2, 1e-6) << i;
        EXPECT_NEAR(drawn[0][i].y, g.corner.y + g.extent.height * double(i) / 2, 1e-6) << i;
    }
    const QRgb black = rgbOf(kColorBlack);
    for (int k = 0; k <= 4; ++k) {
        SCOPED_TRACE(k);
        const int y = int(g.corner.y + g.extent.height * k / 4);
        EXPECT_EQ(canvas.at(int(g.corner.x) + 4, y), black);
        // A label left of the tick; the lowest one may make way for the first X label.
        const int x = int(g.corner.x);
        if (k > 0) {
            EXPECT_LT(countInside(0xffffff, x - 30, y - 4, x - 2, y + 4), 29 * 9);
        }
    }
    // The title above the frame.
    const int top = int(g.corner.y + g.extent.height);
    EXPECT_LT(countInside(0xffffff, 200, top + 2, 400, 499), 201 * (499 - top - 1));
}

TEST_F(GraphTest, GridLinesAtTheTicks) {
    const Table table{Array{50, 50}};
    fDrawPoints(ps(), paper, {0, 0}, {24, 24}, table, xAxis, yAxis, {}, {}, {}, {}, "", {}, true);
    const QRgb gray = rgbOf(kColorPaleGray);
    for (int k = 1; k <= 9; ++k) {
        EXPECT_GT(countInside(gray, 24 + 56 * k, 40, 24 + 56 * k, 460), 200) << k;
        EXPECT_GT(countInside(gray, 40, 24 + 45 * k, 570, 24 + 45 * k), 250) << k;
    }
    // Between the ticks only the crossing grid lines.
    EXPECT_LE(countInside(gray, 24 + 28, 40, 24 + 28, 460), 9);
}

}  // namespace

namespace {

// The graph window repaints from the event queue: its paint slot locks the drawing area's
// presentation space and draws the whole graph again, every time.
class GraphWindow : public GuiTest {
  protected:
    Ref<XbpDialog> dialog =
        make<XbpDialog>(Ref<XbpWindow>(), Ref<XbpWindow>(), PosXY{40, 40}, SizeWH{400, 300});
    DrawRequest request;
    int paints = 0;

    void showGraph(const Array& table, const Array& xAxis) {
        dialog->create();
        dialog->drawingArea()->paint = [this, table, xAxis](const Value&, const Value&,
                                                            const Ref<XbpWindow>& area) {
            ++paints;
            const SizeWH size = area->currentSize();
            Ref<XbpPresSpace> ps = area->lockPS();
            fDrawPoints(*ps, paperRect(size.width, size.height), {0, 0}, {24, 24}, table, xAxis,
                        axis("Y", 0, 10, 1), kColorRed, {}, 9, true, "", {}, {}, {}, {}, {}, {}, {},
                        {}, {}, {}, {}, {}, &request);
            area->unlockPS(ps);
        };
    }
    void repaint(int times) {
        for (int i = 0; i < times; ++i) {
            dialog->drawingArea()->invalidateRect();
            dispatchAll();
        }
    }
};

TEST_F(GraphWindow, ADataErrorIsShownOnceHoweverOftenTheWindowRepaints) {
    showGraph(Table{Array{1, 2}}, axis("X", 5, 5, 1));
    repaint(3);
    EXPECT_GE(paints, 3);
    ASSERT_EQ(service.count(ShownInteraction::Confirm), 1u);
    EXPECT_EQ(service.shown[0].text, "xMin=xMax OR yMin=yMax!");
}

TEST_F(GraphWindow, TheGraphIsDrawnIntoTheWindowsOwnContent) {
    showGraph(Array{Array{2, 2}, Array{8, 8}}, axis("X", 0, 10, 1));
    repaint(2);
    EXPECT_EQ(service.shown.size(), 0u);
    const QImage shown = dialog->drawingArea()->snapshot();
    ASSERT_FALSE(shown.isNull());
    int red = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            red += (shown.pixel(x, y) & 0xffffff) == rgbOf(kColorRed);
    EXPECT_GT(red, 2 * 25);
}

}  // namespace
