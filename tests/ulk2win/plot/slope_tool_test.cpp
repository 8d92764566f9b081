#include <gtest/gtest.h>

#include <filesystem>

#include "tests/ulk2win/plot/graph_tools_support.h"
#include "ulk2win/convert/convert.h"

namespace {

// The box of a label in the graph's titles font, in which the legend of slopes is written.
GraTextBox textBox(std::string_view font) {
    auto ps = make<XbpPresSpace>();
    ps->create();
    GraSetFont(*ps, fSetFontS(*ps, font));
    return GraQueryTextBox(*ps, "3");
}

// Where the legend of slopes has its first baseline: 8 above the ends of the ticks, which stand
// 8 into the plot, and above that its label's descent or the half of its 15-unit marker that
// reaches below the marker's place, 11 / 3 above the baseline.
double firstBaseline(const Frame& f) {
    const double descent = -textBox("10.Tahoma").bottomLeft.y;
    return f.bottom + 8 + 8 + std::max(descent, 15 / 2.0 - 11.0 / 3);
}

class SlopeTool : public GraphTools {
  protected:
    void SetUp() override {
        GraphTools::SetUp();
        // Two points far from the legend's corner.
        folder.write("data.dat", "8,8\r\n9,9\r\n");
        scales(0, 10, 0, 10);
        pod[kPlotLinearInterpolation] = true;
    }
    // The status line after a repaint of the graph of the two points.
    std::string painted() const { return "Paint! 2 rows read from data.dat"; }
    // A segment between two points of the graph.
    void segment(const Frame& f, GraPoint from, GraPoint to) {
        click(f.at(from.x, from.y));
        click(f.at(to.x, to.y));
    }
    // The pixels of a colour in the line sample of legend entry `k` (whose rows are `rowHeight`
    // apart) of a graph framed by `f`.
    int legendSample(const Frame& f, int k, int colour, double rowHeight) const {
        const int y = int(firstBaseline(f) + (k - 1) * rowHeight + 11.0 / 4);
        return count(rgb(colour), f.left + 17, y - 1, f.left + 37, y + 1);
    }
};

// The distance between the rows of the legend of slopes: the 15-unit markers and a quarter of a
// label's height, or a label's height where that is more.
double rowPitch(std::string_view font) {
    const double label = textBox(font).height();
    return std::max(label, 15 + label / 4);
}

// The curve colours of segments 1 to 10, with the description's default colour list.
const int kSegmentColours[] = {kColorDarkBlue, kColorDarkGreen, kColorDarkRed, kColorDarkPink,
                               kColorDarkGray, kColorDarkCyan,  kColorBlack,   kColorBrown,
                               kColorBlue,     kColorGreen};

TEST_F(SlopeTool, ASegmentMeasuresInTheUnitsOfTheDrawnAxes) {
    plot();
    const Frame f = frame();
    ASSERT_GT(f.right - f.left, 100);
    click(f.at(2, 2));
    EXPECT_EQ(status(), painted()) << "a first click shows nothing";
    EXPECT_GT(countAround(rgb(kColorDarkBlue), f.at(2, 2), 7), 10) << "its marker";
    click(f.at(6, 4));
    EXPECT_EQ(status(), "DeltaX,DeltaY,K:4 2 0.5  ");
    EXPECT_EQ(statusColour(), fColorPretvorba("B", 0));
    // The segment, and the legend's first entry at the plot's lower-left corner.
    EXPECT_GT(countAround(rgb(kColorDarkBlue), f.at(4, 3), 1), 0);
    EXPECT_GE(legendSample(f, 1, kColorDarkBlue, 0), 15);
}

struct SegmentCase {
    const char* what;
    GraPoint from, to;
    const char* status;
};

TEST_F(SlopeTool, DirectionsAndUndefinedSlopes) {
    const SegmentCase cases[] = {
        {"left to right", {1, 1}, {3, 5}, "DeltaX,DeltaY,K:2 4 2  "},
        {"right to left gives the same K", {3, 5}, {1, 1}, "DeltaX,DeltaY,K:-2 -4 2  "},
        {"falling", {1, 5}, {5, 3}, "DeltaX,DeltaY,K:4 -2 -0.5  "},
        {"horizontal", {5, 2}, {1, 2}, "DeltaX,DeltaY,K:-4 0 0  "},
        {"vertical: K is undefined", {2, 1}, {2, 6}, "DeltaX,DeltaY,K:0 5 NIL  "},
        {"two clicks on one spot", {4, 4}, {4, 4}, "DeltaX,DeltaY,K:0 0 NIL  "},
        {"a digit more than the labels (0 to 10) show",
         {1, 1},
         {4, 2},
         "DeltaX,DeltaY,K:3 1 0.33  "},
        {"rounded to those digits", {1, 1}, {7, 8}, "DeltaX,DeltaY,K:6 7 1.2  "},
    };
    plot();
    const Frame f = frame();
    for (const SegmentCase& c : cases) {
        SCOPED_TRACE(c.what);
        segment(f, c.from, c.to);
        EXPECT_EQ(status(), c.status);
    }
}

// On a scale whose ends a double holds but whose width it does not, a segment measures in the
// axes' values: a level one rises by 0, not by an undefined number.
TEST_F(SlopeTool, OnAScaleWiderThanADoubleReachesASegmentMeasuresItsValues) {
    pod[kPlotScaleFrom] = Array{"0", "-1E308"};
    pod[kPlotScaleTo] = Array{"10", "1E308"};
    pod[kPlotScaleStep] = Array{"1", "5E307"};
    plot();
    const Frame f = frame();
    const double zero = (f.bottom + f.top) / 2.0;
    click({f.at(2, 0).x, zero});
    click({f.at(6, 0).x, zero});
    EXPECT_EQ(status(), "DeltaX,DeltaY,K:4 0 0  ");
}

TEST_F(SlopeTool, TenSegmentsAtMostUntilTheNextWindow) {
    plot();
    const Frame f = frame();
    for (int k = 1; k <= 10; ++k)
        segment(f, {k - 1.0, 6}, {k + 0.0, 9});
    EXPECT_EQ(status(), "DeltaX,DeltaY,K:1 3 3  ");
    for (int click_ = 1; click_ <= 2; ++click_) {
        fxMsg("before");
        click(f.at(7, 2));
        EXPECT_EQ(status(), "Maksimalno stevilo 10!, Ponovi graf!");
        EXPECT_EQ(statusColour(), fColorPretvorba("R", 0));
        EXPECT_EQ(countAround(rgb(kColorDarkBlue), f.at(7, 2), 7), 0) << "nothing drawn";
    }

    // A repaint redraws the ten segments, each in its own colour, and the legend of all ten,
    // whose markers keep apart: none of an entry's colour reaches the rows between its marker
    // and the next one's.
    repaint();
    const double pitch = rowPitch("10.Tahoma");
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        const int colour = kSegmentColours[k - 1];
        EXPECT_GT(countAround(rgb(colour), f.at(k - 0.5, 7.5), 1), 0);
        EXPECT_GE(legendSample(f, k, colour, pitch), 4) << "dotted and dashed samples too";
        const double markerTop = firstBaseline(f) + (k - 1) * pitch + 11.0 / 3 + 7.5;
        const int markerX = f.left + 16 + 22;
        for (const int entry : {k, k + 1}) {
            if (entry > 10) continue;
            EXPECT_EQ(count(rgb(kSegmentColours[entry - 1]), markerX - 8, int(markerTop) + 1,
                            markerX + 8, int(markerTop + pitch - 15) - 1),
                      0);
        }
    }

    // Building the window again starts afresh.
    plot();
    segment(f, {1, 1}, {2, 2});
    EXPECT_EQ(status(), "DeltaX,DeltaY,K:1 1 1  ");
}

TEST_F(SlopeTool, ARepaintForgetsAHalfMadeSegment) {
    plot();
    const Frame f = frame();
    segment(f, {1, 1}, {3, 3});
    click(f.at(5, 1));
    repaint();
    EXPECT_EQ(countAround(rgb(kColorDarkGreen), f.at(5, 1), 7), 0) << "its marker is gone";
    click(f.at(6, 2));
    EXPECT_EQ(status(), painted()) << "the click starts a segment again";
    click(f.at(8, 6));
    EXPECT_EQ(status(), "DeltaX,DeltaY,K:2 4 2  ");
}

TEST_F(SlopeTool, InADoubleGraphItMeasuresOnTheGraphUnderTheClick) {
    folder.write("data.dat", "8,8\r\n9,-9\r\n");
    pod[kPlotDoubleGraph] = true;
    pod[kPlotScaleFrom] = Array{"0", "0;0"};
    pod[kPlotScaleTo] = Array{"10", "10;100"};
    pod[kPlotScaleStep] = Array{"1", "1;10"};
    plot();
    const int width = area()->widget()->width();
    const int middle = height() / 2;
    Frame upper = frame(width / 2, middle + (height() - middle) / 2, middle, height() - 1);
    Frame lower = frame(width / 2, middle / 2, 0, middle - 1);
    upper.xTo = lower.xTo = 10;
    upper.yTo = 10;
    lower.yTo = 100;
    ASSERT_GT(upper.bottom, lower.top);

    click(upper.at(2, 2));
    click(upper.at(4, 6));
    EXPECT_EQ(status(), "DeltaX,DeltaY,K:2 4 2  ");
    click(lower.at(2, 20));
    click(lower.at(4, 60));
    EXPECT_EQ(status(), "DeltaX,DeltaY,K:2 40 20  ");
}

TEST_F(SlopeTool, WithThePolygonToolOnTooTheClicksGoToThePolygon) {
    pod[kPlotSelectPoints] = true;
    plot();
    const Frame f = frame();
    segment(f, {1, 1}, {3, 3});
    EXPECT_EQ(status().find("DeltaX"), std::string::npos);
    EXPECT_EQ(status().rfind(" Mouse position:", 0), 0u) << status();
}

TEST_F(SlopeTool, ASegmentLeavesThePictureOfTheWindowsOwnDrawing) {
    pod[kPlotCapturePicture] = true;
    pod[kPlotCaptureFile] = folder / "slope.bmp";
    plot();
    const Frame f = frame();
    segment(f, {1, 1}, {3, 3});
    QImage saved;
    ASSERT_TRUE(saved.load(QString::fromStdString(folder / "slope.bmp")));
    const QImage shown = area()->snapshot().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), shown) << "with the segment";
    EXPECT_GT(countAround(rgb(kColorDarkBlue), f.at(2, 2), 1), 0);
}

// A capture file that cannot be written, with the picture taken after every segment: one box
// for the graph window, at Plot when its folder is not there from the start, after the first
// segment when it went after Plot; every segment is made and measured, and the status line
// keeps the last one's slope. A new graph in the window tells it again.
TEST_F(SlopeTool, ACaptureThatFailsIsToldOnceAndEverySegmentIsMade) {
    const std::vector<std::string> told = captureIntoFolderGone("slope.bmp");
    for (const bool folderAtPlot : {false, true}) {
        SCOPED_TRACE(folderAtPlot ? "the folder gone after Plot" : "no folder");
        plotAndTakeTheFolder(folderAtPlot);
        const Frame f = frame();
        clicks({f.at(1, 1), f.at(2, 3), f.at(3, 1), f.at(4, 4), f.at(5, 1), f.at(6, 5)});
        EXPECT_EQ(service.boxes(), told);
        EXPECT_EQ(status(), "DeltaX,DeltaY,K:1 4 4  ");
        for (int k = 1; k <= 3; ++k) {
            const int colour = kSegmentColours[k - 1];
            EXPECT_GT(countAround(rgb(colour), f.at(2 * k - 0.5, 1 + (k + 1) / 2.0), 1), 0) << k;
            EXPECT_GE(legendSample(f, k, colour, rowPitch("10.Tahoma")), 4) << k;
        }
    }
    service.shown.clear();
    plot();
    EXPECT_EQ(service.boxes(), told) << "a new graph";
}

}  // namespace
