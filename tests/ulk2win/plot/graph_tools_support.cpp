#include "tests/ulk2win/plot/graph_tools_support.h"

#include <memory>

#include "ulk2win/convert/convert.h"

namespace {

struct View {
    PlotGraph graph;
    DrawnPoints drawn;
    std::vector<GraphPlacement> placements;
};

void paint(View& v, const Array& pod, const Ref<XbpWindow>& area) {
    const Ref<XbpPresSpace> ps = area->lockPS();
    const SizeWH size = area->currentSize();
    const PlotGraph& g = v.graph;
    Array rect{size.width, size.height, 0, 0, size.width, size.height, size.width, size.height};
    GraPoint origin = g.origin;
    if (g.doubleGraph) origin.y += size.height / 2;
    v.placements.assign(g.doubleGraph ? 2 : 1, GraphPlacement());
    v.drawn =
        fDrawPoints(*ps, rect, origin, g.axesOffset, g.points, g.axes.x, g.axes.y, g.styles.colors,
                    g.styles.labels, g.styles.markers, g.connect, g.title, g.fonts, g.grid, {},
                    g.styles.lines, g.spline, {}, g.logXY, g.histogram, g.uncertainty, g.thickLine,
                    g.oneLineType, g.xyPairs, nullptr, &v.placements[0]);
    if (g.doubleGraph) {
        rect[kPaperTop] = size.height / 2;
        fDrawPoints(*ps, rect, g.origin, g.axesOffset, g.lowerPoints, g.axes.x, g.axes.lowerY,
                    g.styles.colors, Array(), g.styles.markers, g.connect, "", g.fonts, g.grid, {},
                    g.styles.lines, g.spline, {}, g.logXY, g.histogram, g.uncertainty, g.thickLine,
                    g.oneLineType, {}, nullptr, &v.placements[1]);
    }
    if (g.slopeTool) fSuperPlotlbClick(area, std::nullopt, v.placements, pod);
    if (g.polygonTool) {
        fSuperPlotOmeji(area, std::nullopt, pod, v.drawn, v.placements[0], g.source);
    }
    area->unlockPS(ps);
    fxMsg("Paint!");
}

void clickTool(View& v, const Array& pod, const Ref<XbpWindow>& area, const Value& pos) {
    const PlotGraph& g = v.graph;
    if (g.polygonTool) {
        fSuperPlotOmeji(area, graPointOf(pos), pod, v.drawn, v.placements[0], g.source);
    } else if (g.slopeTool) {
        fSuperPlotlbClick(area, graPointOf(pos), v.placements, pod, g.fonts);
    }
}

}  // namespace

void GraphTools::plot() {
    const std::optional<PlotGraph> graph = fSuperPlotGraph(pod);
    ASSERT_TRUE(graph);
    window = make<XbpDialog>(AppDesktop(), Ref<XbpWindow>(), PosXY{50, 50}, graph->pictureSize);
    window->setTitle(graph->title);
    window->create();
    window->show();
    const Ref<XbpDrawingArea> a = window->drawingArea();
    a->setColorBG(kColorWhite);
    if (graph->slopeTool) fSuperPlotlbClick();
    if (graph->polygonTool) fSuperPlotOmeji();
    auto view = std::make_shared<View>();
    view->graph = *graph;
    const Array description = pod;
    a->paint = [view, description](const Value&, const Value&, const Ref<XbpWindow>& self) {
        paint(*view, description, self);
    };
    a->lbClick = [view, description](const Value& pos, const Value&, const Ref<XbpWindow>& self) {
        clickTool(*view, description, self, pos);
    };
    dispatchAll();
}
