// The graph window's slope tool: pairs of clicks make segments whose deltas and slope, in the
// units of the graph's axes, show in the status line and in a legend of slopes.
#include "ulk2win/convert/convert.h"
#include "ulk2win/files/files.h"
#include "ulk2win/graphics/graphics.h"
#include "ulk2win/plot/plot.h"
#include "ulk2win/plot/plot_internal.h"

namespace {

constexpr int kMostSegments = 10;
constexpr double kMarkerBox = 15;
constexpr double kThickWidth = 2;
constexpr double kTitlesFontCodePage = 238;
// Corner counts that always choose the lower-left corner.
constexpr LegendCounts kLowerLeftCorner{0, 1, 3, 2};
// The text size whose height raises the legend's line samples and markers.
constexpr SizeWH kLegendText{30, 11};

struct Segment {
    GraPoint from;
    GraPoint to;
};

struct SlopeState {
    std::vector<Segment> segments;
    int number = 0;  // first clicks since the reset; segment k takes style k
    std::optional<GraPoint> pending;
};

SlopeState& state() {
    static SlopeState s;
    return s;
}

// The tool's own style lists, ten entries each, whatever the description's marker and line
// switches say.
struct SlopeStyles {
    Array colors;
    Array markers;
    Array lines;
    double width = 0;
};

SlopeStyles stylesOf(const Array& aPoda) {
    const Value& curves = aPoda.get(kPlotCurveColors);
    const Array select = curves.isArray() ? curves.array() : fSuperPlotDefaultColors();
    Array palette = fColorsPlot(16);
    palette[16] = select.get(16);
    return {fColorsPlotSelect(palette, select, kMostSegments, 15), fMarkersPlot(kMostSegments),
            fLinesPlot(kMostSegments),
            plot_detail::flagAt(aPoda, kPlotThickLine) ? kThickWidth : 0};
}

void setStyle(XbpPresSpace& ps, const SlopeStyles& styles, int k) {
    fSetAttrLine(ps, Array{Value(), Value(), styles.width, styles.lines.get(k)});
    fxSetAttrMarker(ps, int(styles.markers.get(k).numOr(0)));
    const Value& color = styles.colors.get(k);
    GraSetColor(ps, color.isNumber() ? std::optional<double>(color.num()) : std::nullopt);
}

// The axis values a device distance spans; a plot without extent gives 0, the system's rule
// for a division by zero; -0 shows as 0.
double spanned(double distance, double extent, const AxisSpan& axis) {
    return extent == 0 ? 0 : valueDistance(distance, extent, axis.from, axis.to) + 0.0;
}

// The segment's extent in the units of the graph's axes, and its slope, undefined (NIL) for a
// segment without a width in those units; as texts with a digit more than the axes' labels
// show, since a click hits a point no closer than the labels tell it.
struct Slope {
    std::string dx;
    std::string dy;
    Value k;
};

Slope slopeOf(const Segment& s, const GraphPlacement& g) {
    const double dx = spanned(s.to.x - s.from.x, g.extent.width, g.x);
    const double dy = spanned(s.to.y - s.from.y, g.extent.height, g.y);
    Slope slope{significantText(dx, g.x.digits + 1), significantText(dy, g.y.digits + 1), {}};
    if (dx != 0) slope.k = significantText(dy / dx, std::max(g.x.digits, g.y.digits) + 1);
    return slope;
}

const GraphPlacement& noGraph() {
    static const GraphPlacement none;
    return none;
}

// The graph whose plot area starts lowest (the lower graph of a double graph).
const GraphPlacement& lowestGraph(std::span<const GraphPlacement> graphs) {
    const GraphPlacement* lowest = nullptr;
    for (const GraphPlacement& g : graphs) {
        if (!lowest || g.corner.y < lowest->corner.y) lowest = &g;
    }
    return lowest ? *lowest : noGraph();
}

// The graph a point measures on: of the graphs whose plot area starts at or below it, the
// one that starts highest; the lowest graph for a point below them all.
const GraphPlacement& graphUnder(std::span<const GraphPlacement> graphs, GraPoint p) {
    const GraphPlacement* under = nullptr;
    for (const GraphPlacement& g : graphs) {
        if (g.corner.y <= p.y && (!under || g.corner.y > under->corner.y)) under = &g;
    }
    return under ? *under : lowestGraph(graphs);
}

// Entries 1 to n of the legend of slopes at the lowest graph's lower-left corner; an entry
// without a label is not drawn.
void drawLegend(XbpPresSpace& ps, const SlopeStyles& styles, const Array& labels, int n,
                std::span<const GraphPlacement> graphs) {
    const GraphPlacement& g = lowestGraph(graphs);
    const SizeWH box = fBoxSizLeg(ps, labels, styles.lines, styles.markers, n, false);
    const GraPoint upperRight{g.corner.x + g.extent.width, g.corner.y + g.extent.height};
    fLegenda(ps, g.corner, upperRight, box, kLowerLeftCorner, labels, styles.colors, styles.markers,
             styles.lines, kLegendText, false, n, styles.width);
}

void repaint(XbpPresSpace& ps, const SlopeStyles& styles, std::span<const GraphPlacement> graphs) {
    SlopeState& s = state();
    if (s.segments.empty()) return;
    Array labels;
    int k = 0;
    for (const Segment& segment : s.segments) {
        setStyle(ps, styles, ++k);
        GraMarker(ps, segment.from);
        GraMarker(ps, segment.to);
        GraLine(ps, segment.from, segment.to);
        labels.push(fType2Char0(slopeOf(segment, graphUnder(graphs, segment.from)).k));
    }
    drawLegend(ps, styles, labels, k, graphs);
    s.pending.reset();
}

void firstClick(XbpPresSpace& ps, const SlopeStyles& styles, GraPoint click) {
    SlopeState& s = state();
    const int k = ++s.number;
    if (k > kMostSegments) {
        fxMsg("Maksimalno stevilo 10!, Ponovi graf!", "R");
        return;
    }
    setStyle(ps, styles, k);
    s.pending = click;
    GraMarker(ps, click);
}

void secondClick(XbpPresSpace& ps, const SlopeStyles& styles, GraPoint click,
                 std::span<const GraphPlacement> graphs) {
    SlopeState& s = state();
    const int k = s.number;
    const Segment segment{*s.pending, click};
    setStyle(ps, styles, k);
    GraMarker(ps, click);
    GraLine(ps, segment.from, click);
    const Slope slope = slopeOf(segment, graphUnder(graphs, segment.from));
    // Only the new segment's entry has a label: the earlier ones are on the screen already.
    Array labels;
    for (int i = 1; i < k; ++i)
        labels.push("");
    labels.push(fType2Char0(slope.k));
    drawLegend(ps, styles, labels, k, graphs);
    s.segments.push_back(segment);
    s.pending.reset();
    fxMsg("DeltaX,DeltaY,K:" + fType2Char(Array{slope.dx, slope.dy, slope.k}));
}

}  // namespace

void fSuperPlotlbClick() {
    state() = SlopeState();
}

void fSuperPlotlbClick(const Ref<XbpWindow>& dA, std::optional<GraPoint> aPos,
                       std::span<const GraphPlacement> graphs, const Array& aPoda,
                       const Value& aFont2) {
    if (!dA) {
        fSuperPlotlbClick();
        return;
    }
    bool segmentMade = false;
    {
        plot_detail::LockedSpace lock(dA);
        XbpPresSpace& ps = lock.ps();
        const SlopeStyles styles = stylesOf(aPoda);
        Array markerBox(kMarkerAttrCount);
        markerBox[kMarkerAttrBox] = Array{kMarkerBox, kMarkerBox};
        fSetAttrMarker(ps, markerBox);
        if (fIsArray(aFont2, 2)) {
            GraSetFont(ps, fSetFontS(ps, aFont2.array()[2].strOr(""), std::nullopt, {}, {},
                                     kTitlesFontCodePage));
        }
        if (!aPos) {
            repaint(ps, styles, graphs);
        } else if (!state().pending) {
            firstClick(ps, styles, *aPos);
        } else {
            secondClick(ps, styles, *aPos, graphs);
            segmentMade = true;
        }
    }
    if (segmentMade) plot_detail::captureAfterClick(dA, aPoda);
}
