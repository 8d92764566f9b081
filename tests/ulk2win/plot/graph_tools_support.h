// A graph window with its mouse tools, clicked through Qt's input events, and what it shows
// read back in the drawing area's coordinates.
#pragma once

#include <QTest>
#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/support/main_window_test.h"
#include "tests/support/test_helpers.h"
#include "ulk2win/graphics/graphics.h"
#include "ulk2win/plot/plot.h"

// The plot frame as drawn, in pixels of the drawing area, and the axis ranges it spans.
struct Frame {
    int left = -1;
    int bottom = -1;
    int right = -1;
    int top = -1;
    double xFrom = 0, xTo = 1, yFrom = 0, yTo = 1;

    // The position of a point of the graph, as the renderer places it.
    GraPoint at(double x, double y) const {
        return {left + (x - xFrom) * (right - left) / (xTo - xFrom),
                bottom + (y - yFrom) * (top - bottom) / (yTo - yFrom)};
    }
};

class GraphTools : public MainWindowTest {
  protected:
    TempFolder folder;
    Array pod = fSuperPlotStartUp();
    Ref<XbpDialog> window;

    void SetUp() override {
        MainWindowTest::SetUp();
        pod[kPlotDataFile] = folder / "data.dat";
        pod[kPlotReadFromFile] = Array{false, false};
        pod[kPlotConnectPoints] = false;
        pod[kPlotCapturePicture] = false;
        pod[kPlotGridLines] = false;
        pod[kPlotClipboard] = false;
        pod[kPlotAxesOffset] = Array{"40", "40"};
    }

    void scales(double x0, double x1, double y0, double y1) {
        pod[kPlotScaleFrom] = Array{STR(x0), STR(y0)};
        pod[kPlotScaleTo] = Array{STR(x1), STR(y1)};
        pod[kPlotScaleStep] = Array{"1", "1"};
    }

    // The "Plot" action on the description, and the window's first paint.
    void plot();

    // A picture asked for into `name` in the folder "pictures" of the test's folder; the box
    // that tells it cannot be written there.
    std::vector<std::string> captureIntoFolderGone(const std::string& name) {
        pod[kPlotCapturePicture] = true;
        const std::string capture = folder / ("pictures/" + name);
        pod[kPlotCaptureFile] = capture;
        return {" Warning! : Picture not written! The folder of " + capture + " does not exist."};
    }
    // "Plot" with that folder there while it draws and gone after it (`folderAtPlot`), or gone
    // from the start, whose box Plot then shows; the boxes shown before are forgotten.
    void plotAndTakeTheFolder(bool folderAtPlot) {
        if (folderAtPlot) std::filesystem::create_directory(folder / "pictures");
        service.shown.clear();
        plot();
        EXPECT_EQ(service.boxes().size(), folderAtPlot ? 0u : 1u);
        std::filesystem::remove_all(folder / "pictures");
    }

    Ref<XbpDrawingArea> area() const { return window->drawingArea(); }
    int height() const { return area()->widget()->height(); }

    void click(GraPoint p) {
        QTest::mouseClick(area()->widget(), Qt::LeftButton, {},
                          QPoint(int(p.x), height() - 1 - int(p.y)));
        dispatchAll();
    }
    // Clicks made one after another faster than the program takes them: each comes while the
    // clicks before it still work (a picture's wait, a box).
    void clicks(std::initializer_list<GraPoint> points) {
        for (const GraPoint p : points) {
            QTest::mouseClick(area()->widget(), Qt::LeftButton, {},
                              QPoint(int(p.x), height() - 1 - int(p.y)));
        }
        dispatchAll();
    }
    void repaint() {
        area()->invalidateRect();
        dispatchAll();
    }

    QRgb at(int x, int y) const {
        return area()->backingImage()->pixel(x, height() - 1 - y) & 0xffffff;
    }
    static QRgb rgb(int colorNumber) { return colorFromNumber(colorNumber)->rgb() & 0xffffff; }
    // The pixels of a colour in the rectangle, edges included.
    int count(QRgb colour, int left, int bottom, int right, int top) const {
        int n = 0;
        for (int y = bottom; y <= top; ++y)
            for (int x = left; x <= right; ++x)
                n += at(x, y) == colour;
        return n;
    }
    int countAround(QRgb colour, GraPoint p, int half) const {
        return count(colour, int(p.x) - half, int(p.y) - half, int(p.x) + half, int(p.y) + half);
    }

    // The frame of the graph that spans row `y` and column `x`: its outermost pale-gray pixels
    // between `low` and `high`.
    Frame frame(int x, int y, int low, int high) const {
        const QRgb gray = rgb(kColorPaleGray);
        Frame f;
        const int width = area()->widget()->width();
        for (int i = 0; i < width; ++i) {
            if (at(i, y) != gray) continue;
            if (f.left < 0) f.left = i;
            f.right = i;
        }
        for (int j = low; j <= high; ++j) {
            if (at(x, j) != gray) continue;
            if (f.bottom < 0) f.bottom = j;
            f.top = j;
        }
        return f;
    }
    // The frame of a single graph, with the description's scales.
    Frame frame() const {
        Frame f = frame(area()->widget()->width() / 2, height() / 2, 0, height() - 1);
        const Array from = pod[kPlotScaleFrom].array();
        const Array to = pod[kPlotScaleTo].array();
        f.xFrom = VAL(from[1].text());
        f.xTo = VAL(to[1].text());
        f.yFrom = VAL(from[2].text());
        f.yTo = VAL(to[2].text());
        return f;
    }
};
