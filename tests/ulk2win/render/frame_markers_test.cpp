// Points on the plot's frame keep their markers wherever a graph is drawn: in a window, on a
// printed page and on the preview's sheet at every zoom. The points of a file at the ends of its
// Min,Max scales lie on the frame, whose edges stand at fractions of a device unit where the
// paper's margins, the room of the labels, a title or the units per step are fractions.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/test_helpers.h"
#include "tests/ulk2win/render/graph_canvas.h"

namespace {

// An axis's scale as the form holds it, as typed or as Min,Max writes it.
struct Scale {
    const char* from;
    const char* to;
    const char* step;

    double minimum() const { return scaleValue(from); }
    double maximum() const { return scaleValue(to); }
    double at(double share) const { return minimum() + (maximum() - minimum()) * share; }
    Array axis() const { return ::axis("", minimum(), maximum(), scaleValue(step)); }
    std::string text() const { return std::string(from) + " to " + to + " by " + step; }
};

// Each graph takes two neighbours as X and Y: the first the file of four rows "1,1,2", "2,2,3",
// "3,3,5" and "4,4,9", then trading days and share prices, decimals, small and large numbers.
const Scale kScales[] = {
    {"1", "4", "0.5"},
    {"1", "9", "1"},
    {"0", "250", "25"},
    {"10", "50", "5"},
    {"-3.3", "12.9", "0.3"},
    {"0.1", "0.7", "0.1"},
    {"2E-6", "9.5E-6", "5E-7"},
    {"99.95", "100.15", "0.05"},
    {"-2500000", "1000000", "500000"},
};
constexpr std::size_t kScaleCount = std::size(kScales);

// Rows of two series, as shares of the X and Y ranges: the frame's corners and the middles of
// its edges, a point inside, and a point a little above the frame, which has no marker; rows
// without a second value are gaps of the second series.
struct Row {
    double x;
    double a;
    std::optional<double> b;
};
const Row kRows[] = {
    {0, 0, 1}, {0, 0.5, std::nullopt}, {0.5, 0, 1}, {0.25, 0.25, 1.05},
    {1, 0, 1}, {1, 0.5, std::nullopt},
};

struct Graph {
    const Scale& x;
    const Scale& y;
    Array table() const {
        Array rows;
        for (const Row& r : kRows) {
            rows.push(Array{x.at(r.x), y.at(r.a), r.b ? Value(y.at(*r.b)) : Value()});
        }
        return rows;
    }
    std::string text() const { return "X " + x.text() + ", Y " + y.text(); }
};

Graph graphNo(std::size_t n) {
    return {kScales[n % kScaleCount], kScales[(n + 1) % kScaleCount]};
}

// A white picture with a presentation space over it, and where a point of its page shows.
struct Surface {
    QImage image;
    Ref<XbpPresSpace> ps = make<XbpPresSpace>();
    GraPoint pixelsPerUnit{1, 1};
    GraPoint offset;  // the page's lower-left corner, in pixels from the picture's lower left

    Surface(int width, int height) : image(width, height, QImage::Format_RGB32) {
        image.fill(Qt::white);
    }
    ~Surface() { ps->configure(nullptr); }

    // Whether a pixel of `rgb` lies within `reach` page units of the point.
    bool inkNear(GraPoint p, QRgb rgb, double reach) const {
        const double x = offset.x + p.x * pixelsPerUnit.x;
        const double y = image.height() - (offset.y + p.y * pixelsPerUnit.y);
        const int r = int(std::ceil(reach * pixelsPerUnit.x)) + 1;
        for (int row = int(y) - r; row <= int(y) + r; ++row) {
            for (int column = int(x) - r; column <= int(x) + r; ++column) {
                if (image.valid(column, row) && (image.pixel(column, row) & 0xffffff) == rgb) {
                    return true;
                }
            }
        }
        return false;
    }
};

// How a graph is drawn there: the PaperRect and origin its caller passes, and the page's look.
struct Drawing {
    Array paper;
    GraPoint origin;
    GraPoint axesOffset;
    Value fonts;
    std::string title;
    bool printer = false;
};

// Draws the graph in red with solid square markers and no lines, and expects a marker at every
// point on or inside the frame and none at the point above it.
void expectMarkersOnTheFrame(Surface& s, const Drawing& d, const Graph& graph) {
    SCOPED_TRACE(graph.text());
    const DrawnPoints drawn = fDrawPoints(*s.ps, d.paper, d.origin, d.axesOffset, graph.table(),
                                          graph.x.axis(), graph.y.axis(), kColorRed, {}, 9, false,
                                          d.title, d.fonts, {}, {}, {}, {}, d.printer);
    s.ps->endPaint();
    ASSERT_EQ(drawn.size(), 2u);
    const double reach = (d.printer ? detail::kPrinterMarkerBox : detail::kScreenMarkerBox) / 2;
    for (std::size_t series = 0; series < 2; ++series) {
        std::size_t point = 0;
        for (const Row& r : kRows) {
            const std::optional<double> share = series == 0 ? r.a : r.b;
            if (!share) continue;
            ASSERT_LT(point, drawn[series].size());
            const GraPoint p = drawn[series][point++];
            const bool onOrInside = *share <= 1;
            EXPECT_EQ(s.inkNear(p, rgbOf(kColorRed), reach), onOrInside)
                << "the point at shares " << r.x << ", " << *share << " of the ranges, drawn at "
                << p.x << ", " << p.y;
        }
    }
}

const Value kFonts = Array{"8.Arial", "10.Arial"};
const GraPoint kAxesOffsets[] = {{240, 240}, {300, 250}, {50, 40}};

// Papers as printers report them, in 0.1 mm to a hundredth of a millimetre: width, height,
// then the printable area's left, bottom, right and top.
const Array kPapers[] = {
    Array{2100, 2970, 50, 50, 2050, 2920},
    Array{2100, 2970, 42.33, 42.33, 2057.67, 2927.67},
    Array{2159, 2794, 63.5, 63.5, 2095.5, 2730.5},
    Array{2970, 2100, 41.8, 34.5, 2928.2, 2065.5},
    Array{1480, 2100, 31.75, 31.75, 1448.25, 2068.25},
    Array{4200, 2970, 100.01, 99.99, 4099.99, 2870.01},
};

double at(const Array& paper, std::size_t pos) {
    return paper.get(pos).numOr(0);
}

class FrameMarkers : public GuiTest {};

// Windows of even and odd sizes; the upper graph of a double graph starts half way up.
TEST_F(FrameMarkers, AWindowMarksEveryPointOnTheFrame) {
    const QSize sizes[] = {{600, 500}, {601, 499}, {333, 257}, {1024, 768}, {799, 601}};
    std::size_t n = 0;
    for (const QSize size : sizes) {
        for (const bool upper : {false, true}) {
            for (std::size_t g = 0; g < kScaleCount; ++g, ++n) {
                SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()) +
                             (upper ? ", upper graph" : ""));
                Surface s(size.width(), size.height());
                s.ps->create(&s.image);
                const Drawing d{.paper = paperRect(size.width(), size.height()),
                                .origin = {0, upper ? size.height() / 2.0 : 0},
                                .axesOffset = n % 2 ? GraPoint{48, 40} : GraPoint{24, 24},
                                .fonts = n % 3 ? kFonts : Value(),
                                .title = n % 4 ? "Edges" : ""};
                expectMarkersOnTheFrame(s, d, graphNo(g));
            }
        }
    }
}

// A print job draws on the printable area from its corner, in 0.1 mm, with the paper's
// rectangle 0.2 mm short of its right and top edges.
TEST_F(FrameMarkers, APrintedPageMarksEveryPointOnTheFrame) {
    constexpr double kPixelsPerUnit = 0.378;  // 96 dpi
    std::size_t n = 0;
    for (const Array& paper : kPapers) {
        for (std::size_t g = 0; g < kScaleCount; ++g, ++n) {
            SCOPED_TRACE(show(paper));
            const double width = at(paper, kPaperRight) - at(paper, kPaperLeft);
            const double height = at(paper, kPaperTop) - at(paper, kPaperBottom);
            Surface s(int(width * kPixelsPerUnit), int(height * kPixelsPerUnit));
            s.image.setDotsPerMeterX(3780);
            s.image.setDotsPerMeterY(3780);
            s.pixelsPerUnit = {kPixelsPerUnit, kPixelsPerUnit};
            s.ps->create(&s.image, {}, kGraUnitTenthMm);
            Array rect = paper.clone();
            rect[kPaperRight] = at(paper, kPaperRight) - 2;
            rect[kPaperTop] = at(paper, kPaperTop) - 2;
            const Drawing d{.paper = rect,
                            .origin = {0, 0},
                            .axesOffset = kAxesOffsets[n % 3],
                            .fonts = n % 2 ? kFonts : Value(),
                            .title = n % 3 ? "Edges" : "",
                            .printer = true};
            expectMarkersOnTheFrame(s, d, graphNo(g));
        }
    }
}

// The zooms of the preview: from 1 by steps of 1.2 up to 5.
std::vector<double> previewZooms() {
    std::vector<double> zooms{1};
    while (zooms.back() < 5)
        zooms.push_back(std::min(zooms.back() * 1.2, 5.0));
    return zooms;
}

// The preview draws the whole paper on its sheet, from the printable area's corner: the sheet
// fitted into a page area of 600 x 480 pixels and 2.5 in from its edges, times the zoom, cut to
// whole pixels.
TEST_F(FrameMarkers, ThePreviewMarksEveryPointOnTheFrameAtEveryZoom) {
    std::size_t n = 0;
    for (const Array& paper : kPapers) {
        const double width = at(paper, 1);
        const double height = at(paper, 2);
        const double fitted = std::min(600 / width, 480 / height);
        for (const double zoom : previewZooms()) {
            SCOPED_TRACE(show(paper) + " at zoom " + std::to_string(zoom));
            const double sheetWidth = std::trunc(width * fitted * zoom) - 5;
            const double sheetHeight = std::trunc(height * fitted * zoom) - 5;
            Surface s(int(sheetWidth) + 5, int(sheetHeight) + 5);
            s.pixelsPerUnit = {sheetWidth / width, sheetHeight / height};
            s.offset = {2.5, 2.5};
            s.ps->create(&s.image, {width, height}, kGraUnitTenthMm);
            s.ps->setViewport({2.5, 2.5, 2.5 + sheetWidth, 2.5 + sheetHeight});
            const Drawing d{.paper = paper.clone(),
                            .origin = {at(paper, kPaperLeft), at(paper, kPaperBottom)},
                            .axesOffset = kAxesOffsets[n % 3],
                            .fonts = n % 2 ? kFonts : Value(),
                            .title = n % 3 ? "Edges" : "",
                            .printer = true};
            expectMarkersOnTheFrame(s, d, graphNo(n++));
        }
    }
}

}  // namespace
