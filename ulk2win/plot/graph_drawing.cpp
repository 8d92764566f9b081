// A graph drawn over a drawing area: the main graph, and the lower one of a double graph.
#include "ulk2win/plot/plot.h"

namespace {

// The PaperRect of a drawing area: {width, height, left, bottom, right, top}.
Array graphRect(SizeWH area) {
    return Array{area.width, area.height, 0, 0, area.width, area.height};
}

DrawnPoints drawMain(XbpPresSpace& ps, const Array& rect, GraPoint origin, GraphView& view) {
    const PlotGraph& g = view.graph;
    return fDrawPoints(ps, rect, origin, g.axesOffset, g.points, g.axes.x, g.axes.y,
                       g.styles.colors, g.styles.labels, g.styles.markers, g.connect, g.title,
                       g.fonts, g.grid, {}, g.styles.lines, g.spline, {}, g.logXY, g.histogram,
                       g.uncertainty, g.thickLine, g.oneLineType, g.xyPairs, &view.request,
                       &view.placements[0], g.polygonTool);
}

}  // namespace

void paintGraph(XbpPresSpace& ps, SizeWH area, GraphView& view) {
    const PlotGraph& g = view.graph;
    // What the last repaint left goes before the new drawing, not after it.
    view.drawn = DrawnPoints();
    view.placements.assign(g.doubleGraph ? 2 : 1, GraphPlacement());
    GraPoint origin = g.origin;
    if (g.doubleGraph) origin.y += area.height / 2;
    view.drawn = drawMain(ps, graphRect(area), origin, view);
    if (g.doubleGraph) paintLowerGraph(ps, area, view);
}

// The lower table is drawn as a plain table: no labels, no legend, no title, no pairs.
void paintLowerGraph(XbpPresSpace& ps, SizeWH area, GraphView& view) {
    const PlotGraph& g = view.graph;
    Array rect = graphRect(area);
    rect[kPaperTop] = area.height / 2;
    if (view.placements.size() < 2) view.placements.resize(2);
    fDrawPoints(ps, rect, g.origin, g.axesOffset, g.lowerPoints, g.axes.x, g.axes.lowerY,
                g.styles.colors, Array(), g.styles.markers, g.connect, "", g.fonts, g.grid, {},
                g.styles.lines, g.spline, {}, g.logXY, g.histogram, g.uncertainty, g.thickLine,
                g.oneLineType, {}, &view.request, &view.placements[1], false);
}
