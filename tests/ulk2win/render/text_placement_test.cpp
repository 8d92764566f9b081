// Every text of a graph whole and apart: drawn through a device that records each text with its
// ink, graphs shaped like real data files must keep all their texts inside the window or the
// page and off each other and the legend.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/support/gui_test.h"
#include "tests/support/text_recorder.h"
#include "ulk2win/graphics/graphics.h"
#include "ulk2win/render/render.h"

namespace {

// The legend's markers and their gap left of its labels, on the screen and on paper.
constexpr double kScreenLegendReach = 17.5 + 2.5;
constexpr double kPaperLegendReach = 17.5 + 10;
// Half a marker's box (5 pixels, 2 mm) and the gap a text keeps from what is not a text (3
// pixels, 0.8 mm): how far the axes' labels stand from the frame, clear of a point on it.
constexpr double kScreenFrameClearance = 2.5 + 3;
constexpr double kPaperFrameClearance = 10 + 8;

struct Shape {
    const char* what;
    Array table;
    Array xAxis;
    Array yAxis;
    Array labels;
    std::string title;
};

Array scaled(std::string_view title, double minimum, double maximum, double step) {
    return Array{title, minimum, maximum, step};
}

std::vector<std::string> texts(const Array& list) {
    std::vector<std::string> out;
    for (const Value& v : list)
        out.push_back(v.strOr(""));
    return out;
}

// Decades of arrivals by country, up to 900,000 a decade, X the decades as texts.
Shape immigrationShaped() {
    const char* decades[] = {"1891-1900", "1901-1910", "1911-1920", "1921-1930", "1931-1940",
                             "1941-1950", "1951-1960", "1961-1970", "1971-1980", "1981-1990"};
    Array table;
    for (int i = 0; i < 10; ++i) {
        table.push(Array{decades[i], 90000.0 * i, 880000 - 80000.0 * i, 20000.0 + 15000 * i});
    }
    return {"immigration",
            table,
            scaled("   ", 1, 10, 1),
            scaled("    ", 0, 900000, 100000),
            Array{"Austria", "Hungary", "Germany"},
            ""};
}

// Ten-digit integers: addresses against counts up to 4.5 billion.
Shape tenDigitIntegers() {
    Array table;
    for (int i = 0; i <= 20; ++i) {
        const double address = 16777216 + (4248713815.0 - 16777216) * i / 20;
        table.push(Array{address, 4400000000.0 * i / 20});
    }
    return {"ten-digit integers",
            table,
            scaled("   ", 0, 4500000000, 500000000),
            scaled("    ", 0, 4500000000, 500000000),
            Array{},
            ""};
}

// Address ranges as ten-digit integers, from 16777216 on, the scale "Min,Max" writes for them.
Shape addressRanges() {
    Array table;
    for (int i = 0; i <= 20; ++i) {
        const double start = 16777216 + (3758096383.0 - 16777216) * i / 20;
        table.push(Array{start, start + 255});
    }
    return {"address ranges",
            table,
            scaled("   ", 0, 4000000000, 500000000),
            scaled("    ", 0, 4000000000, 500000000),
            Array{},
            ""};
}

Shape worldEnergyShaped() {
    Array table;
    for (int i = 0; i <= 30; ++i)
        table.push(Array{1970.0 + i, 400000.0 + 30000 * i, 200000.0 + 9000 * i, 1000.0 * i});
    return {"world energy",
            table,
            scaled("   ", 1970, 2000, 5),
            scaled("    ", 0, 1400000, 200000),
            Array{"Oil", "Gas", "Nuclear"},
            ""};
}

Shape negativeDecimals() {
    Array table;
    for (int i = 0; i <= 20; ++i)
        table.push(Array{i * 0.05, -1.4 + 0.09 * i});
    return {"negative decimals",         table,   scaled("x", 0, 1, 0.1),
            scaled("Y", -1.5, 0.5, 0.5), Array{}, ""};
}

Shape logWithinADecade() {
    Array table;
    for (int i = 2; i <= 7; ++i)
        table.push(Array{double(i), std::log10(double(i))});
    return {"a log axis within a decade",      table,   scaled("x", 2, 7, 1),
            scaled("log10(y)", 0.3, 0.9, 0.1), Array{}, ""};
}

Shape symmetricAroundZero() {
    Array table;
    for (int i = 0; i <= 100; ++i)
        table.push(Array{i * 10000.0, 2.4 * std::sin(i / 7.0)});
    return {"Y from -2.5 to 2.5",        table,   scaled("x", 0, 1000000, 100000),
            scaled("y", -2.5, 2.5, 0.5), Array{}, ""};
}

// The lowest Y label and the first X label meet at the origin.
Shape negativeOrigin() {
    Array table;
    for (int i = 0; i <= 10; ++i)
        table.push(Array{-5000000 + 1000000.0 * i, -25000000 + 5000000.0 * i});
    return {"negative origin",
            table,
            scaled("   ", -5000000, 5000000, 1000000),
            scaled("    ", -25000000, 25000000, 5000000),
            Array{},
            ""};
}

// Dates as X texts, one a row, many rows.
Shape longTextLabels() {
    Array table;
    for (int i = 0; i < 60; ++i) {
        const std::string date =
            std::to_string(1 + i % 12) + "/" + std::to_string(1 + i % 28) + "/2003";
        table.push(Array{date, 75.0 + (i % 9) * 3});
    }
    return {"dates as X texts",         table,   scaled("   ", 1, 60, 1),
            scaled("    ", 75, 105, 5), Array{}, ""};
}

Shape longTitles() {
    Array table;
    for (int i = 0; i <= 10; ++i)
        table.push(Array{double(i), double(i * i)});
    std::string title;
    while (title.size() < 500)
        title += "A graph title that goes on and on ";
    title.resize(500);
    std::string xTitle;
    while (xTitle.size() < 120)
        xTitle += "an X title, long ";
    xTitle.resize(120);
    std::string yTitle;
    while (yTitle.size() < 120)
        yTitle += "a Y title, long ";
    yTitle.resize(120);
    return {"long titles", table, scaled(xTitle, 0, 10, 1), scaled(yTitle, 0, 100, 10),
            Array{},       title};
}

// Eleven series, each with its legend entry.
Shape elevenSeries() {
    Array table;
    for (int x = 1; x <= 21; ++x) {
        Array row{double(x)};
        for (int s = 1; s <= 11; ++s)
            row.push(double(x + s) / 2);
        table.push(row);
    }
    Array labels;
    for (int s = 1; s <= 11; ++s)
        labels.push("graf" + std::to_string(s));
    return {"eleven series",       table,  scaled("X", 1, 21, 1),
            scaled("Y", 0, 22, 1), labels, "Naslov grafa"};
}

// Shapes whose first X label and lowest Y label meet at the plot's lower-left corner, with
// a few rows of the data files they are shaped like, or of scales a user types.
Shape atTheCorner(const char* what, Array xAxis, Array yAxis) {
    Array table;
    const double x0 = xAxis.get(kAxisMin).num(), x1 = xAxis.get(kAxisMax).num();
    const double y0 = yAxis.get(kAxisMin).num(), y1 = yAxis.get(kAxisMax).num();
    for (int i = 0; i <= 4; ++i)
        table.push(Array{x0 + (x1 - x0) * i / 4, y1 - (y1 - y0) * i * i / 16});
    return {what, table, std::move(xAxis), std::move(yAxis), Array{}, ""};
}

std::vector<Shape> cornerShapes() {
    return {
        atTheCorner("candlesticks: days from 1, prices from 1", scaled("   ", 1, 10, 1),
                    scaled("    ", 1, 9, 1)),
        atTheCorner("cities: longitudes from -6, latitudes from 41", scaled("   ", -6, 4, 2),
                    scaled("    ", 41, 51, 2)),
        atTheCorner("wind vectors: a grid of longitudes and latitudes", scaled("x", 0, 12, 2),
                    scaled("y", 44, 56, 2)),
        atTheCorner("times read as their year, counts from 0", scaled("   ", 1800, 2250, 50),
                    scaled("    ", 0, 60, 10)),
        atTheCorner("typed: X -1 to 1, Y -1 to 1", scaled("X", -1, 1, 0.5),
                    scaled("Y", -1, 1, 0.5)),
        atTheCorner("typed: X 0 to 5, Y -4 to 4", scaled("X", 0, 5, 1), scaled("Y", -4, 4, 1)),
        atTheCorner("trigonometric: Y -1 to 1 by 1", scaled("X", 0, 1001, 100),
                    scaled("Y", -1, 1, 1)),
    };
}

std::vector<Shape> shapes() {
    std::vector<Shape> all{immigrationShaped(),   tenDigitIntegers(), addressRanges(),
                           worldEnergyShaped(),   negativeDecimals(), logWithinADecade(),
                           symmetricAroundZero(), negativeOrigin(),   longTextLabels(),
                           longTitles(),          elevenSeries()};
    for (Shape& shape : cornerShapes())
        all.push_back(std::move(shape));
    return all;
}

// The texts of the first X label and of the lowest Y label; none where the X labels are texts.
std::optional<std::array<std::string, 2>> originTexts(const Shape& shape) {
    if (shape.table[1].array()[1].isText()) return std::nullopt;
    const auto first = [](const Array& axis) {
        return axisTicks(axis.get(kAxisMin).num(), axis.get(kAxisMax).num(),
                         axis.get(kAxisStep).num(), 1000)
            .texts.front();
    };
    return std::array{first(shape.xAxis), first(shape.yAxis)};
}

// The fonts and axes offsets of a fresh start's description and of the samples.
struct Look {
    const char* what;
    Array fonts;
    GraPoint offset;
};
const Look kLooks[] = {
    {"fresh start", Array{"6.Tahoma", "10.Tahoma"}, {30, 30}},
    {"offset 20", Array{"6.Tahoma", "10.Tahoma"}, {20, 20}},
    {"offset 25,20", Array{"6.Tahoma", "7.Tahoma"}, {25, 20}},
    {"offset 80", Array{"8.Tahoma", "10.Tahoma"}, {80, 80}},
    {"10-point numbers", Array{"10.Tahoma", "12.Tahoma"}, {30, 30}},
};

std::string faultList(const std::vector<std::string>& faults) {
    std::string list;
    for (const std::string& f : faults)
        list += "\n  " + f;
    return list;
}

// The gap that the labels of one axis keep: a quarter of a label's height in the numbers font.
double labelGap(XbpPresSpace& ps, const Look& look, const std::string& text) {
    GraSetFont(ps, fSetFontS(ps, look.fonts.get(1).str()));
    return fGraStrLenPS(ps, text).height / 4;
}

class TextPlacement : public GuiTest {
  protected:
    // Draws a shape into the recorder over `width` x `height` page units, and gives the faults:
    // of all texts, and of the first X label and the lowest Y label where X has numbers.
    std::vector<std::string> draw(TextRecorder& recorder, const Shape& shape, const Look& look,
                                  double width, double height, bool printer,
                                  GraphPlacement* placement = nullptr) {
        const Array paper{width, height, 0, 0, width, height, width, height};
        const Array markers = Array{1};
        GraphPlacement placed;
        fDrawPoints(recorder.space(), paper, {0, 0}, look.offset, shape.table, shape.xAxis,
                    shape.yAxis, Array{kColorBlue, kColorRed, kColorDarkGreen}, shape.labels,
                    markers, true, shape.title, look.fonts, true, {}, {}, {}, printer, {}, {}, {},
                    {}, {}, {}, nullptr, &placed);
        const PlotEdges frame{placed.corner.x, placed.corner.y,
                              placed.corner.x + placed.extent.width,
                              placed.corner.y + placed.extent.height};
        const TextRules rules{
            .right = width,
            .top = height,
            .margin = printer ? 5.0 : 1.0,
            .legendLabels = texts(shape.labels),
            .legendReach = printer ? kPaperLegendReach : kScreenLegendReach,
            .frames = {frame},
            .frameClearance = printer ? kPaperFrameClearance : kScreenFrameClearance,
            .labelGap = labelGap(recorder.space(), look, "0")};
        if (placement) *placement = placed;
        std::vector<std::string> faults = textFaults(recorder.texts(), rules);
        if (const auto origin = originTexts(shape)) {
            const double gap = labelGap(recorder.space(), look, (*origin)[0]);
            for (std::string& fault :
                 originFaults(recorder.texts(), (*origin)[0], (*origin)[1], gap))
                faults.push_back(std::move(fault));
        }
        return faults;
    }
};

TEST_F(TextPlacement, EveryTextWholeAndApartInAWindow) {
    for (const Look& look : kLooks) {
        for (const Shape& shape : shapes()) {
            TextRecorder recorder = TextRecorder::pixels(600, 500);
            const auto faults = draw(recorder, shape, look, 600, 500, false);
            EXPECT_TRUE(faults.empty()) << shape.what << ", " << look.what << faultList(faults);
        }
    }
}

TEST_F(TextPlacement, EveryTextWholeAndApartOnA6By5CentimetrePage) {
    for (const Look& look : kLooks) {
        for (const Shape& shape : shapes()) {
            TextRecorder recorder = TextRecorder::paper(600, 500);
            const auto faults = draw(recorder, shape, look, 600, 500, true);
            EXPECT_TRUE(faults.empty()) << shape.what << ", " << look.what << faultList(faults);
        }
    }
}

// A legend of eleven entries on paper: in a graph 5 cm high its font shrinks until it fits the
// plot; in one 3 cm high it shrinks to 6 points, and the entries that do not fit at that size
// give way to an entry "...", all inside the plot.
TEST_F(TextPlacement, ALegendTooTallShrinksThenEndsWithThreeDots) {
    const Shape shape = elevenSeries();
    for (const double height : {500.0, 300.0}) {
        SCOPED_TRACE(height);
        TextRecorder recorder = TextRecorder::paper(600, height);
        const auto faults = draw(recorder, shape, kLooks[0], 600, height, true);
        EXPECT_TRUE(faults.empty()) << faultList(faults);
        const auto drawn = recorder.texts();
        const auto find = [&drawn](const char* text) {
            return std::ranges::find(drawn, std::string(text), &RecordedText::text);
        };
        ASSERT_NE(find("graf1"), drawn.end());
        const double entry = find("graf1")->top() - find("graf1")->bottom();
        // The same entry written at 6 points through the same recorder.
        recorder.clear();
        GraSetFont(recorder.space(), fSetFontS(recorder.space(), "6.Tahoma"));
        GraStringAt(recorder.space(), GraPoint{100, 100}, "graf1");
        const double sixPoints = recorder.texts().front().top() - recorder.texts().front().bottom();
        if (height == 500) {
            EXPECT_NE(find("graf11"), drawn.end());
            EXPECT_EQ(find("..."), drawn.end());
            EXPECT_GT(entry, sixPoints + 1) << "shrunk no further than it needs";
        } else {
            EXPECT_EQ(find("graf11"), drawn.end());
            EXPECT_EQ(drawn.back().text, "...");
            EXPECT_NEAR(drawn.back().left(), find("graf1")->left(), 3) << "in line with the labels";
            EXPECT_DOUBLE_EQ(entry, sixPoints);
        }
    }
}

// A graph title wider than the plot: cut at its end with "...", within the plot's width, off
// the points at its top-right corner; a long X title cut at the window's width, and a long Y
// title along the plot's height.
TEST_F(TextPlacement, LongTitlesAreCutAtTheirEnd) {
    const Shape shape = longTitles();
    for (const bool printer : {false, true}) {
        SCOPED_TRACE(printer ? "on paper" : "in a window");
        TextRecorder recorder =
            printer ? TextRecorder::paper(600, 500) : TextRecorder::pixels(600, 500);
        GraphPlacement placement;
        draw(recorder, shape, kLooks[0], 600, 500, printer, &placement);
        std::vector<RecordedText> cut;
        for (const RecordedText& t : recorder.texts()) {
            if (t.text.ends_with("...")) cut.push_back(t);
        }
        ASSERT_EQ(cut.size(), 3u);
        const auto shown = [](const RecordedText& t) {
            return t.text.substr(0, t.text.size() - 3);
        };
        EXPECT_TRUE(shape.xAxis.get(kAxisTitle).str().starts_with(shown(cut[0]))) << cut[0].text;
        EXPECT_TRUE(shape.yAxis.get(kAxisTitle).str().starts_with(shown(cut[1]))) << cut[1].text;
        EXPECT_TRUE(shape.title.starts_with(shown(cut[2]))) << cut[2].text;
        EXPECT_GE(cut[2].left(), placement.corner.x);
        EXPECT_LE(cut[2].right(), placement.corner.x + placement.extent.width);
    }
}

// Labels of nineteen digits (Y up to 1E18) are written in exponent form, as the scale fields
// write numbers too long for them.
TEST_F(TextPlacement, NineteenDigitLabelsTakeTheExponentForm) {
    Array table;
    for (int i = 0; i <= 4; ++i)
        table.push(Array{0.005 * i, i == 0 ? -154.76 : 2.5e17 * i});
    const Shape shape{
        "Y up to 1E18", table, scaled("x", 0, 0.02, 0.005), scaled("y", -1e17, 1e18, 1e17),
        Array{},        ""};
    TextRecorder recorder = TextRecorder::pixels(600, 500);
    const auto faults = draw(recorder, shape, kLooks[0], 600, 500, false);
    EXPECT_TRUE(faults.empty()) << faultList(faults);
    std::vector<std::string> drawn;
    for (const RecordedText& t : recorder.texts())
        drawn.push_back(t.text);
    for (const char* label : {"-1E17", "0", "5E17", "1E18"})
        EXPECT_NE(std::ranges::find(drawn, label), drawn.end()) << label;
    for (const std::string& text : drawn)
        EXPECT_LE(text.size(), 10u) << text;
}

// The axes painter alone, with its corner `above` the origin and a plot `high` units high, and a
// first X label wide enough to reach under the lowest Y label: the X labels go down where there
// is room under them, else the lowest Y label goes up where there is room above it, and only
// where there is neither is it left out.
TEST_F(TextPlacement, TheLowestYLabelGivesWayOnlyWhereNoRoomCanBeMade) {
    const struct {
        const char* what;
        double above;
        double high;
        Array yAxis;
        bool lowestDrawn;
    } cases[] = {
        {"room under the X labels", 24, 450, scaled("", 0, 100, 10), true},
        {"none under them, room above the lowest Y label", 12, 450, scaled("", 0, 100, 10), true},
        {"room neither under nor above", 12, 13, scaled("", 0, 1, 1), false},
    };
    const Look look{"8 points", Array{"8.Arial"}, {24, 24}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TextRecorder recorder = TextRecorder::pixels(600, 500);
        fDrawAxis(recorder.space(), Array{600, 500, 0, 0, 584, c.above + c.high}, 0, 0,
                  scaled("", 1000, 2000, 100), c.yAxis, false, "10.Tahoma", GraPoint{24, c.above},
                  look.fonts);
        const auto faults =
            originFaults(recorder.texts(), "1000", "0", labelGap(recorder.space(), look, "1000"));
        if (c.lowestDrawn) {
            EXPECT_TRUE(faults.empty()) << faultList(faults);
        } else {
            EXPECT_EQ(faults, std::vector<std::string>{"the lowest Y label \"0\" is not drawn"});
        }
    }
}

// The recorder itself: a text's ink where the text was drawn, and a rotated one turned.
TEST_F(TextPlacement, TheRecorderSeesEachTextsInk) {
    TextRecorder recorder = TextRecorder::pixels(300, 200);
    GraSetFont(recorder.space(), fSetFontS(recorder.space(), "10.Arial"));
    GraStringAt(recorder.space(), GraPoint{50, 100}, "Hello");
    const auto drawn = recorder.texts();
    ASSERT_EQ(drawn.size(), 1u);
    const GraTextBox ink = GraQueryTextInk(recorder.space(), "Hello");
    EXPECT_NEAR(drawn[0].left(), 50 + ink.bottomLeft.x, 1);
    EXPECT_NEAR(drawn[0].right(), 50 + ink.bottomRight.x, 1);
    EXPECT_NEAR(drawn[0].bottom(), 100 + ink.bottomLeft.y, 1);
    EXPECT_NEAR(drawn[0].top(), 100 + ink.topLeft.y, 1);

    TextRules rules;
    rules.right = 300;
    rules.top = 200;
    EXPECT_EQ(textFaults(drawn, rules).size(), 0u);
    GraStringAt(recorder.space(), GraPoint{52, 101}, "Hello");
    EXPECT_EQ(textFaults(recorder.texts(), rules).size(), 1u);
    rules.right = 50 + ink.bottomRight.x;
    EXPECT_EQ(textFaults(drawn, rules).size(), 1u);

    recorder.clear();
    fGraString(recorder.space(), 150, 50, "Hello", 90);
    const RecordedText turned = recorder.texts().front();
    EXPECT_NEAR(turned.left(), 150 - ink.topLeft.y, 1);
    EXPECT_NEAR(turned.right(), 150 - ink.bottomLeft.y, 1);
    EXPECT_NEAR(turned.bottom(), 50 + ink.bottomLeft.x, 1);
    EXPECT_NEAR(turned.top(), 50 + ink.bottomRight.x, 1);
}

}  // namespace
