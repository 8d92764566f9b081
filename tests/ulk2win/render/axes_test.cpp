#include <gtest/gtest.h>

#include <cmath>

#include "tests/ulk2win/render/graph_canvas.h"

namespace {

// ---- The labels as drawn

struct Label {
    std::string text;
    double x;
    double y;  // baseline
};

SizeWH sizeOf(XbpPresSpace& ps, std::string_view text) {
    const GraTextBox box = GraQueryTextBox(ps, text);
    return {box.width(), box.height()};
}

// The labels stand clear of a marker on the frame: half its 5-pixel box and a text's 3-pixel gap.
constexpr double kClearance = 2.5 + 3;

// How far below the axis the X labels have their baseline: their height, or further where the
// ink of one of them would come nearer the frame than the clearance.
double xDepth(XbpPresSpace& ps, const std::vector<std::string>& texts) {
    double inkTop = 0;
    for (const std::string& text : texts)
        inkTop = std::max(inkTop, GraQueryTextInk(ps, text).topLeft.y);
    return std::max(sizeOf(ps, texts[0]).height, kClearance + inkTop);
}

// Where a Y label ends: the clearance left of the axis at 24, its ink and its text box alike.
double yLabelLeft(XbpPresSpace& ps, const std::string& text) {
    const double end = std::max(sizeOf(ps, text).width, GraQueryTextInk(ps, text).bottomRight.x);
    return 24 - kClearance - end;
}

// How far the X labels go down so that the ink of the first one, centred on the corner (24, 24)
// or starting there, keeps a quarter of its height under the ink of the lowest Y label, which
// stands left of the corner a third of its height below it.
double originDrop(XbpPresSpace& ps, const std::vector<std::string>& xTexts,
                  const std::string& lowestY, bool atTick) {
    const std::string& firstX = xTexts.front();
    if (firstX.empty() || lowestY.empty()) return 0;
    const SizeWH x = sizeOf(ps, firstX);
    const SizeWH y = sizeOf(ps, lowestY);
    const GraTextBox xInk = GraQueryTextInk(ps, firstX);
    const GraTextBox yInk = GraQueryTextInk(ps, lowestY);
    const double xLeft = (atTick ? 24 : 24 - x.width / 2) + xInk.bottomLeft.x;
    const double yRight = yLabelLeft(ps, lowestY) + yInk.bottomRight.x;
    if (xLeft - yRight >= x.height / 4) return 0;
    const double xTop = 24 - xDepth(ps, xTexts) + xInk.topLeft.y;
    const double yBottom = 24 - y.height / 3 + yInk.bottomLeft.y;
    return std::max(0.0, xTop + x.height / 4 - yBottom);
}

// The X labels under ticks `step` apart from x 24: centred on their ticks (starting at them
// for histogram categories), their depth below the axis and `drop` more, every second one
// lower by three quarters of the first one's height when they are crowded.
std::vector<Label> xLabels(XbpPresSpace& ps, const std::vector<std::string>& texts, double step,
                           double drop, bool crowded = false, bool atTick = false) {
    const SizeWH first = sizeOf(ps, texts[0]);
    const double depth = xDepth(ps, texts);
    std::vector<Label> labels;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const double x = 24 + double(i) * step;
        const double row = crowded && i % 2 == 1 ? first.height * 3 / 4 : 0;
        const double left = atTick ? x : x - sizeOf(ps, texts[i]).width / 2;
        labels.push_back({texts[i], left, 24 - depth - drop - row});
    }
    return labels;
}

// The Y labels at ticks `step` apart from y 24, ending the clearance left of the axis, a third
// of their height below their tick.
std::vector<Label> yLabels(XbpPresSpace& ps, const std::vector<std::string>& texts, double step) {
    std::vector<Label> labels;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const SizeWH size = sizeOf(ps, texts[i]);
        labels.push_back(
            {texts[i], yLabelLeft(ps, texts[i]), 24 + double(i) * step - size.height / 3});
    }
    return labels;
}

std::vector<std::string> numbers(int from, int to, int step) {
    std::vector<std::string> texts;
    for (int n = from; n <= to; n += step)
        texts.push_back(std::to_string(n));
    return texts;
}

struct AxesCase {
    const char* what;
    double right;  // of the fitted plot; its top is at 474
    Array xAxis;
    Array yAxis;
    std::vector<std::string> categories;
    bool logX;
    bool histogram;
    std::vector<std::string> xTexts;
    double xStep;
    bool crowded;
    std::vector<std::string> yTexts;
    double yStep;
};

// The painter's labels outside the plot, pixel for pixel, against the expected texts drawn
// at the expected places in the same font. The frame is drawn in white and the titles are
// empty, so that only the labels show there. Below the origin there is room for the X labels to
// go down where the first one would come near the lowest Y label, which is kept.
TEST(AxisPainter, TickLabelsAndTheirPlaces) {
    std::vector<std::string> months;
    for (const char* m :
         {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"}) {
        months.push_back(m);
    }
    const std::vector<std::string> tens = numbers(0, 100, 10);
    const AxesCase cases[] = {
        {"linear axes",
         584,
         axis("", 0, 100, 10),
         axis("", 0, 100, 10),
         {},
         false,
         false,
         tens,
         56,
         false,
         tens,
         45},
        {"exponents on a logarithmic axis",
         584,
         axis("", -2, 2, 1),
         axis("", 0, 100, 10),
         {},
         true,
         false,
         {"-2", "-1", "0", "1", "2"},
         140,
         false,
         tens,
         45},
        {"a step that does not divide the range",
         524,
         axis("", 0, 10, 3),
         axis("", 0, 1, 0.25),
         {},
         false,
         false,
         {"0", "3", "6", "9"},
         150,
         false,
         {"0", "0.25", "0.5", "0.75", "1"},
         112.5},
        {"crowded labels that two rows keep apart across: every second one drops",
         304,
         axis("", 10000, 90000, 10000),
         axis("", 0, 100, 10),
         {},
         false,
         false,
         numbers(10000, 90000, 10000),
         35,
         true,
         tens,
         45},
        {"crowded labels whose rows would stand nearer than their gap: every second one",
         294,
         axis("", 1000, 10000, 1000),
         axis("", 0, 100, 10),
         {},
         false,
         false,
         {"1000", "3000", "5000", "7000", "9000"},
         2 * 270.0 / 9,
         false,
         tens,
         45},
        {"labels that two rows do not keep apart: every fifth one",
         294,
         axis("", 1000, 20000, 1000),
         axis("", 0, 100, 10),
         {},
         false,
         false,
         {"1000", "6000", "11000", "16000"},
         5 * 270.0 / 19,
         false,
         tens,
         45},
        {"the lower graph's label factor",
         584,
         axis("", 0, 100, 10),
         Array{"", 0, 100, 10, -1.0},
         {},
         false,
         false,
         tens,
         56,
         false,
         {"0", "-10", "-20", "-30", "-40", "-50", "-60", "-70", "-80", "-90", "-100"},
         45},
        {"categories", 584, axis("", 1, 12, 1), axis("", 0, 100, 10), months, false, false, months,
         560.0 / 11, false, tens, 45},
        {"categories from 0: the first tick has no text",
         584,
         axis("", 0, 12, 1),
         axis("", 0, 100, 10),
         months,
         false,
         false,
         {"", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
         560.0 / 12,
         false,
         tens,
         45},
        {"histogram categories start at their ticks",
         584,
         axis("", 1, 12, 1),
         axis("", 0, 100, 10),
         months,
         false,
         true,
         {"Jan", "Mar", "May", "Jul", "Sep", "Nov"},
         560.0 / 6,
         false,
         tens,
         45},
    };
    for (const AxesCase& c : cases) {
        SCOPED_TRACE(c.what);
        Canvas drawn(600, 500);
        const PlotCorners corners =
            fDrawAxis(drawn.space(), Array{600, 500, 0, 0, c.right, 474}, 0, 0, c.xAxis, c.yAxis,
                      false, "10.Tahoma", GraPoint{24, 24}, Array{"8.Arial"}, c.categories, false,
                      {c.logX, false}, c.histogram, {kColorWhite, kColorBlack});
        EXPECT_EQ(corners,
                  (PlotCorners{GraPoint{24, 24}, {c.right, 24}, {c.right, 474}, {24, 474}}));

        Canvas expected(600, 500);
        XbpPresSpace& ps = expected.space();
        Ref<XbpFont> font = make<XbpFont>();
        font->create("8.Arial");
        GraSetFont(ps, font);
        const bool atTick = c.histogram && !c.categories.empty();
        // Two rows of X labels leave no room under them above the origin: the lowest Y label
        // goes up instead.
        const double apart = originDrop(ps, c.xTexts, c.yTexts.front(), atTick);
        std::vector<Label> labels =
            xLabels(ps, c.xTexts, c.xStep, c.crowded ? 0 : apart, c.crowded, atTick);
        std::vector<Label> ys = yLabels(ps, c.yTexts, c.yStep);
        if (c.crowded) ys.front().y += apart;
        for (const Label& l : ys)
            labels.push_back(l);
        for (const Label& l : labels)
            GraStringAt(ps, GraPoint{l.x, l.y}, l.text);

        int differing = 0;
        for (int y = 0; y < 500; ++y)
            for (int x = 0; x < 600; ++x)
                differing += (x < 24 || y < 24) && drawn.at(x, y) != expected.at(x, y);
        EXPECT_EQ(differing, 0);
    }
}

}  // namespace
