// The graph road drawn into pictures of every drawing style and of a file of twenty thousand
// rows, compared pixel for pixel with the pictures an earlier road drew of the same
// descriptions and data (data/road).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>

#include "tests/support/graph_pictures.h"
#include "tests/support/gui_test.h"
#include "tests/support/temp_folder.h"

namespace {

// The path ends in a slash because the test appends a picture's name and ".png" straight to it.
const std::string kPictureDir = std::string(VANTOR_PLOT_REFERENCE_DIR) + "/road/";

// The values go through C varargs, so their types must match the format exactly: an int for %d, a
// double for %g, a plain char pointer for %s. Text beyond 159 characters is cut off without an
// error.
std::string line(const char* format, auto... values) {
    char text[160];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

// A measurement file like the benchmark's: a header "x y1 y2", then `rows` rows of a fast
// decaying wave and a slow wave with a ripple, blank-delimited, CR LF.
std::string measurements(int rows) {
    std::string text = "x y1 y2\r\n";
    for (int i = 0; i < rows; ++i) {
        // The cast keeps this from being an integer division, which would give 0 for every row.
        // With 20000 rows, row 5000 gets t = 0.25.
        const double t = double(i) / rows;
        // Twenty full waves whose height falls from 1 towards 0. Together with y2, which stays
        // within 0.9 of zero, the curves fit the -1.5 to 1.5 axis.
        const double y1 = std::sin(40 * M_PI * t) * (1 - t);
        const double y2 = std::cos(6 * M_PI * t) * 0.8 + 0.1 * std::sin(2000 * t);
        text += line("%d %.6f %.6f\r\n", i, y1, y2);
    }
    return text;
}

// Rows of `columns(i)` for i = 0 .. rows - 1, each a line of its own.
std::string rowsOf(int rows, const std::function<std::string(int)>& columns) {
    // The line end is added here, so `columns` must return its row without one.
    std::string text;
    for (int i = 0; i < rows; ++i)
        text += columns(i) + "\r\n";
    return text;
}

// The name also serves as the graph's title, unless `describe` sets another, and as the trace
// shown when a comparison fails.
struct Picture {
    const char* name;  // of the kept picture, data/road/NAME.png
    std::string data;
    std::function<void(Array&)> describe;  // the description's settings beyond the common ones
};

// Each array holds the x axis first and the y axis second, as strings.
void scales(Array& pod, Array from, Array to, Array step) {
    pod[kPlotScaleFrom] = from;
    pod[kPlotScaleTo] = to;
    pod[kPlotScaleStep] = step;
}

const std::vector<Picture>& pictures() {
    // Built on the first call and shared afterwards, so the twenty thousand rows are formatted
    // once.
    static const std::vector<Picture> kPictures = {
        {"twenty_thousand_rows", measurements(20000),
         [](Array& pod) {
             pod[kPlotPictureSize] = Array{"800", "600"};
             pod[kPlotAxesOffset] = Array{"60", "40"};
             pod[kPlotReadFromFile] = Array{false, true};
             pod[kPlotGraphTitle] = "Twenty thousand rows";
             scales(pod, {"0", "-1.5"}, {"20000", "1.5"}, {"2000", "0.5"});
         }},
        {"gaps_outside_points_and_thick_lines",
         rowsOf(60,
                [](int i) {
                    // The troughs come near -14, below the axis start of -10. The x scale from 5
                    // to 55 also leaves points out at both ends, and the ramp passes 15 from row
                    // 51 on.
                    const double y = 14 * std::sin(i / 6.0);
                    // An empty second column: row 4 becomes "4,,1.2". This case is tested first,
                    // so row 26, which meets both conditions, gets the empty column.
                    if (i % 11 == 4) return line("%d,,%g", i, 0.3 * i);
                    // The third column is missing altogether, which happens in rows 9 and 43.
                    if (i % 17 == 9) return line("%d,%g", i, y);
                    return line("%d,%g,%g", i, y, 0.3 * i);
                }),
         [](Array& pod) {
             pod[kPlotDelimiter] = ",";
             pod[kPlotYColumns] = "2,3";
             pod[kPlotThickLine] = true;
             pod[kPlotCurveLabels] = "wave,ramp,";
             scales(pod, {"5", "-10"}, {"55", "15"}, {"10", "5"});
         }},
        {"line_types_without_markers",
         rowsOf(40,
                [](int i) {
                    return line("%d %g %g %g", i, 10 + 8 * std::sin(i / 5.0), 0.5 * i,
                                20 - 0.4 * i);
                }),
         [](Array& pod) {
             pod[kPlotYColumns] = "2 3 4";
             pod[kPlotMarkers] = false;
             scales(pod, {"0", "0"}, {"40", "25"}, {"5", "5"});
         }},
        {"one_line_type_and_markers_unjoined",
         rowsOf(40, [](int i) { return line("%d %g %g", i, 10 + 8 * std::cos(i / 4.0), 0.5 * i); }),
         [](Array& pod) {
             pod[kPlotYColumns] = "2 3";
             // Markers stay on from the common settings, so the points alone show the curves.
             pod[kPlotConnectPoints] = false;
             pod[kPlotOneLineType] = true;
             pod[kPlotGridLines] = false;
             scales(pod, {"0", "0"}, {"40", "25"}, {"5", "5"});
         }},
        {"spline", rowsOf(31, [](int i) { return line("%d %g", i, 5 + 4 * std::sin(i / 3.0)); }),
         [](Array& pod) {
             // The rows have only two columns, so the common "2 3" would name one that is not
             // there.
             pod[kPlotYColumns] = "2";
             pod[kPlotSpline] = true;
             pod[kPlotMarkers] = false;
             scales(pod, {"0", "0"}, {"30", "10"}, {"5", "2"});
         }},
        {"histogram",
         rowsOf(12, [](int i) { return line("%d %d %g", i * 2, i * 2 + 2, 3 + 2 * std::sin(i)); }),
         [](Array& pod) {
             // Columns 1 and 2 are the edges of a bar, and neighbouring rows share an edge: row 0
             // spans 0 to 2, row 11 spans 22 to 24, where the scale ends.
             pod[kPlotXColumns] = "1 2";
             pod[kPlotYColumns] = "3";
             pod[kPlotHistogram] = true;
             scales(pod, {"0", "0"}, {"24", "6"}, {"4", "1"});
         }},
        {"x_as_text",
         rowsOf(12,
                [](int i) {
                    // The row number indexes this table, so the row count must not exceed its
                    // twelve names.
                    static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
                    return line("%s %g %g", months[i], 4 + 3 * std::sin(i / 2.0), 1 + 0.5 * i);
                }),
         [](Array& pod) {
             pod[kPlotXAsString] = true;
             pod[kPlotYColumns] = "2 3";
             // The x scale stays numeric although the x column holds names.
             scales(pod, {"0", "0"}, {"13", "8"}, {"1", "1"});
         }},
        {"histogram_of_text_categories",
         rowsOf(6,
                [](int i) {
                    static const char* kinds[] = {"oak", "ash", "elm", "yew", "fir", "box"};
                    // The name fills both x columns. The heights are 2, 7, 5, 3, 8 and 6, all
                    // different, so swapped bars would show.
                    return line("%s %s %d", kinds[i], kinds[i], 2 + (i * 5) % 7);
                }),
         [](Array& pod) {
             pod[kPlotXAsString] = true;
             pod[kPlotXColumns] = "1 2";
             pod[kPlotYColumns] = "3";
             pod[kPlotHistogram] = true;
             scales(pod, {"0", "0"}, {"12", "10"}, {"1", "2"});
         }},
        {"xy_pairs",
         rowsOf(50,
                [](int i) {
                    // The angle ends at 6.125, just short of a full turn, so the first pair draws
                    // a nearly closed circle in which x runs back and forth. The second pair is a
                    // falling straight line.
                    const double a = i / 8.0;
                    return line("%g %g %g %g", 5 + 4 * std::cos(a), 5 + 4 * std::sin(a), 0.2 * i,
                                10 - 0.2 * i);
                }),
         [](Array& pod) {
             pod[kPlotXColumns] = "1 3";
             pod[kPlotYColumns] = "2 4";
             pod[kPlotXYPairs] = true;
             scales(pod, {"0", "0"}, {"10", "10"}, {"1", "1"});
         }},
        {"double_graph",
         rowsOf(50,
                [](int i) {
                    return line("%d %g %g", i, 8 * std::sin(i / 5.0), 6 * std::cos(i / 7.0));
                }),
         [](Array& pod) {
             pod[kPlotPictureSize] = Array{"500", "500"};
             pod[kPlotYColumns] = "2 3";
             pod[kPlotDoubleGraph] = true;
             pod[kPlotSpline] = true;
             pod[kPlotAxisTitles] = Array{"t", "up;down"};
             // A semicolon separates the y settings of the two graphs: 0 to 10 and -10 to 0, both
             // in steps of 2. Both curves change sign, so either range leaves part of a curve
             // outside.
             scales(pod, {"0", "0;-10"}, {"50", "10;0"}, {"10", "2;2"});
         }},
        {"logarithmic_axes",
         rowsOf(40,
                [](int i) {
                    // Ten rows per decade, from 1 to about 7943.
                    const double x = std::pow(10, i / 10.0);
                    return line("%g %g %g", x, 3 * std::pow(x, 1.5), 50 / x);
                }),
         [](Array& pod) {
             pod[kPlotYColumns] = "2 3";
             pod[kPlotLog] = Array{true, true};
             // The limits are powers of ten, so x runs from 1 to 10000. From row 37 on, the first
             // curve rises above 10^6 and the second drops below 10^-2.
             scales(pod, {"0", "-2"}, {"4", "6"}, {"1", "1"});
         }},
        {"uncertainty",
         rowsOf(20,
                [](int i) {
                    // Columns 2 and 5 carry the curves, each followed by its two uncertainties.
                    // One of these grows and the other is constant, in opposite order for the two
                    // curves, so mixing them up changes the picture.
                    return line("%d %g %g %g %g %g %g", i, 5 + 3 * std::sin(i / 3.0),
                                0.4 + 0.05 * i, 0.6, 2 + 0.2 * i, 0.5, 0.3 + 0.02 * i);
                }),
         [](Array& pod) {
             pod[kPlotYColumns] = "2 3 4 5 6 7";
             pod[kPlotUncertainty] = true;
             scales(pod, {"0", "0"}, {"20", "10"}, {"2", "2"});
         }},
    };
    return kPictures;
}

class RoadPictures : public GuiTest {
  protected:
    TempFolder folder;

    // The description of a picture: a 400 x 300 graph with markers, lines, grid and fonts and
    // without a spline, then the picture's own settings.
    Array description(const Picture& picture) const {
        Array pod = fSuperPlotStartUp();
        // Must be the same file name that the test writes.
        pod[kPlotDataFile] = folder / "data.dat";
        pod[kPlotXColumns] = "1";
        pod[kPlotYColumns] = "2 3";
        pod[kPlotDelimiter] = " ";
        pod[kPlotReadFromFile] = Array{false, false};
        pod[kPlotPictureSize] = Array{"400", "300"};
        pod[kPlotAxesOffset] = Array{"50", "40"};
        pod[kPlotAxisTitles] = Array{"x", "y"};
        pod[kPlotGraphTitle] = picture.name;
        pod[kPlotFonts] = "8.Arial;10.Arial";
        pod[kPlotConnectPoints] = true;
        pod[kPlotMarkers] = true;
        pod[kPlotGridLines] = true;
        pod[kPlotSpline] = false;
        // Runs last so that a picture's own settings replace the common ones.
        picture.describe(pod);
        return pod;
    }
};

TEST_F(RoadPictures, EveryGraphDrawsThePictureOfTheEarlierRoad) {
    for (const Picture& picture : pictures()) {
        SCOPED_TRACE(picture.name);
        // Each picture overwrites the same file, so the data must be written before its graphs are
        // made.
        folder.write("data.dat", picture.data);
        const Array pod = description(picture);
        // The polygon tool makes the renderer keep every drawn point; the picture is the same.
        for (const bool polygonTool : {false, true}) {
            SCOPED_TRACE(polygonTool ? "with the polygon tool" : "without tools");
            // A copy for each run keeps the tool setting out of the description that the next run
            // starts from.
            Array run = pod.clone();
            run[kPlotSelectPoints] = polygonTool;
            std::optional<PlotGraph> graph = fSuperPlotGraph(run);
            // A missing graph ends the whole test here, since the optional is dereferenced below.
            ASSERT_TRUE(graph);
            EXPECT_TRUE(service.shown.empty());
            // Both runs are held against the same kept picture. The graph is moved from and must
            // not be used afterwards.
            expectKeptPicture(*paintedGraph(std::move(*graph)),
                              kPictureDir + picture.name + ".png");
        }
    }
}

}  // namespace
