// Whole graphs compared with pictures kept beside the tests, so that any change in what a
// graph looks like shows up.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/reference_picture.h"
#include "tests/ulk2win/render/graph_canvas.h"

namespace {

const std::string kReferenceDir = VANTOR_RENDER_REFERENCE_DIR;

// The 12 passed on has to stay below the 16 pixels that a shifted tick changes, or such a shift
// would go unnoticed.
void compareWithReference(const Canvas& canvas, const std::string& name) {
    // A tick moved by one unit changes 16 pixels.
    compareWithReferencePicture(*canvas.bitmap, kReferenceDir + "/" + name, 12);
}

const Array kFonts{"8.Arial", "10.Arial Bold"};

TEST(ReferenceGraphs, LinesMarkersGridAndLegend) {
    Canvas canvas(600, 500);
    Array table;
    for (int i = 0; i <= 40; ++i) {
        const double x = i * 2.5;
        // The empty Value at i = 3, 10, 17, 24, 31 and 38 breaks only the third line. Its last two
        // values, -2.5 and -5, lie below the axis minimum of 0, so they get no marker.
        table.push(
            Array{x, 50 + 40 * std::sin(x / 10), 30 + x / 2, i % 7 == 3 ? Value() : Value(95 - x)});
    }
    fDrawPoints(canvas.space(), paperRect(600, 500), {0, 0}, {48, 40}, table,
                axis("Time [s]", 0, 100, 10), axis("Signal", 0, 100, 10),
                Array{kColorDarkBlue, kColorDarkGreen, kColorDarkRed},
                Array{"sine", "ramp", "falling, with gaps"}, Array{2, 3, 10}, true,
                "Two series and a gappy third", kFonts, true);
    compareWithReference(canvas, "lines_markers_legend.png");
}

TEST(ReferenceGraphs, HistogramCategoriesOnALogarithmicAxis) {
    Canvas canvas(600, 500);
    const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    Array table;
    for (int i = 0; i < 12; ++i) {
        // The table holds the logarithms themselves, from log10(20) = 1.3 to at most log10(920) =
        // 2.96, which keeps them inside the axis from 1 to 3.
        const double y = std::log10(20 + 900 * std::pow(std::sin(i / 3.5), 2));
        table.push(Array{months[i], y});
        // Row r stands at category r / 2 + 1 in whole numbers, so rows 2 and 3, the second "Jan"
        // and the first "Feb", share an X. Pushing each month twice therefore turns the joined
        // points into steps.
        table.push(Array{months[i], y});
    }
    fDrawPoints(canvas.space(), paperRect(600, 500), {0, 0}, {60, 40}, table,
                axis("Month", 1, 24, 1), axis("log10(count)", 1, 3, 1), kColorBrown, "counts", {},
                true, "A histogram of categories", kFonts, true, {}, Array{0}, {}, {},
                Array{false, true}, true);
    compareWithReference(canvas, "histogram_log_axis.png");
}

TEST(ReferenceGraphs, DoubleGraphWithErrorBarsAndASpline) {
    Canvas canvas(600, 500);
    Array upper;
    Array lower;
    for (int i = 1; i <= 9; ++i) {
        const double x = i * 10;
        const double y = 40 + 25 * std::sin(i / 2.0);
        const double error = 4 + i;
        // The order is X, value, upper bound, lower bound. The lowest bound, about 2.6 at i = 9,
        // still clears the axis minimum of 0.
        upper.push(Array{x, y, y + error, y - error});
        lower.push(Array{x, 20 + 60 * std::exp(-i / 3.0)});
    }
    // The upper graph above the window's middle, the lower one below it with its values
    // shown negative.
    fDrawPoints(canvas.space(), paperRect(600, 500), {0, 250}, {48, 30}, upper,
                axis("", 0, 100, 10), axis("positive", 0, 100, 20), kColorDarkBlue,
                Array{"measured", "", ""}, 9, true, "Upper and lower graph", kFonts, {}, {}, {}, {},
                {}, {}, {}, true);
    Array lowerPaper = paperRect(600, 500);
    // The upper graph starts at Y 250, so the lower one's paper must end there to keep them apart.
    lowerPaper[kPaperTop] = 250;
    // The fifth axis entry, -1.0, is a factor for the labels; the table keeps its positive values.
    fDrawPoints(canvas.space(), lowerPaper, {0, 0}, {48, 30}, lower, axis("X", 0, 100, 10),
                Array{"negative", 0, 100, 20, -1.0}, kColorDarkRed, Array(), 4, true, "", kFonts,
                {}, {}, {}, true);
    compareWithReference(canvas, "double_graph_error_bars.png");
}

}  // namespace
