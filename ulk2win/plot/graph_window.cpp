// The graph window: its repaint, the mouse tools' clicks, and the lower table's work log.
#include <memory>

#include "ulk2win/convert/convert.h"
#include "ulk2win/files/files.h"
#include "ulk2win/plot/plot.h"
#include "ulk2win/plot/plot_internal.h"
#include "ulk2win/toolkit/toolkit.h"

namespace {

using View = std::shared_ptr<GraphView>;

Ref<XbpWindow> mainDrawingArea() {
    const Ref<XbpDialog> main = refCast<XbpDialog>(AppDesktop()->childFromName(1));
    return main ? Ref<XbpWindow>(main->drawingArea()) : Ref<XbpWindow>();
}

// The lower table, once per window built, for people to read; a file that cannot be made is
// left out.
void writePoints2Log(const Array& lower) {
    const int handle = FCREATE(global("cWrkDir").strOr("") + "Points2.LOG");
    if (handle < 0) return;
    fZapisiLogC(handle, lower);
    FCLOSE(handle);
}

void paint(const View& view, const Array& aPoda, const Ref<XbpWindow>& area) {
    const Ref<XbpPresSpace> ps = area->lockPS();
    paintGraph(*ps, area->currentSize(), *view);
    const PlotGraph& g = view->graph;
    if (g.slopeTool) fSuperPlotlbClick(area, std::nullopt, view->placements, aPoda);
    if (g.polygonTool) {
        fSuperPlotOmeji(area, std::nullopt, aPoda, view->drawn, view->placements[0], g.source);
    }
    area->unlockPS(ps);
    // A graph read from a file tells, after "Paint!", how much of the file it shows.
    if (g.source.file.empty()) {
        fxMsg("Paint!");
    } else {
        plot_detail::tellReading(g.reading, "Paint! ");
    }
}

// A left click goes to the polygon tool when it is on, else to the slope tool.
void click(const View& view, const Array& aPoda, const Ref<XbpWindow>& area, const Value& pos) {
    const PlotGraph& g = view->graph;
    if (g.polygonTool) {
        fSuperPlotOmeji(area, graPointOf(pos), aPoda, view->drawn, view->placements[0], g.source);
    } else if (g.slopeTool) {
        fSuperPlotlbClick(area, graPointOf(pos), view->placements, aPoda, g.fonts);
    }
}

// A modal window on the desktop, centred at the graph's picture size cut to the screen, or the
// open one of the same title.
Ref<XbpDialog> graphWindow(const std::string& title, SizeWH size) {
    return fxSuperDlg(AppDesktop(), mainDrawingArea(), title, Array{Value(), Value()},
                      plot_detail::fittedPicture(size, AppDesktop()->currentSize(),
                                                 {"screen", "the graph window is"})
                          .toArray(),
                      {}, true);
}

// A graph without a title is named by its data file in the window's title bar and in the list
// of windows, as the status line names it; an empty title would leave that to the system,
// which shows the program's file name.
std::string windowTitle(const PlotGraph& graph) {
    if (!EMPTY(std::string_view(graph.title)) || EMPTY(std::string_view(graph.source.file))) {
        return graph.title;
    }
    return fOkleFilD(graph.source.file);
}

}  // namespace

Ref<XbpDialog> fSuperWindowGraphS(const PlotGraph& graph, const Array& aPoda) {
    const Ref<XbpDialog> dialog = graphWindow(windowTitle(graph), graph.pictureSize);
    const Ref<XbpDrawingArea> area = dialog->drawingArea();
    dialog->setColorBG(kColorWhite);
    area->setColorBG(kColorWhite);

    const View view = std::make_shared<GraphView>();
    view->graph = graph;
    view->placements.assign(graph.doubleGraph ? 2 : 1, GraphPlacement());
    view->request.errorShown = graph.halfTold;
    plot_detail::tellCaptureAgain(dialog);
    const Ref<XbpPresSpace> ps = area->lockPS();
    if (graph.slopeTool) fSuperPlotlbClick();
    if (graph.polygonTool) fSuperPlotOmeji();
    if (graph.doubleGraph) {
        writePoints2Log(graph.lowerPoints);
        paintLowerGraph(*ps, area->currentSize(), *view);
    }
    area->paint = [view, aPoda](const Value&, const Value&, const Ref<XbpWindow>& self) {
        paint(view, aPoda, self);
    };
    area->lbClick = {};
    if (graph.slopeTool || graph.polygonTool) {
        area->lbClick = [view, aPoda](const Value& pos, const Value&, const Ref<XbpWindow>& self) {
            click(view, aPoda, self, pos);
        };
    }
    area->unlockPS(ps);
    return dialog;
}
