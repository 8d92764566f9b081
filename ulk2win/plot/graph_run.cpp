// The "Plot" action: the graph window, its picture file and the clipboard.
#include "platform/gui/long_work.h"
#include "ulk2win/graphics/graphics.h"
#include "ulk2win/plot/plot.h"
#include "ulk2win/plot/plot_internal.h"

Ref<XbpDialog> fSuperPlotPlot(Array aPoda, const Value&) {
    // A large file takes seconds to read and as long again to draw: the user sees that the
    // program works until the graph stands.
    const WaitCursor busy;
    // What the status line told belongs to the last graph or file, not to this one.
    fxMsg("");
    const plot_detail::FieldJudgement fields =
        plot_detail::judgeFields(aPoda, plot_detail::JudgedFields::Graph);
    // Scales that Min,Max would fill are told after the data it fills them from: a file not
    // named, or a column without numbers, is what to mend first.
    if (fields.refused && !fields.readFirst) {
        fields.tell("(Plot)");
        return {};
    }
    std::optional<PlotGraph> graph = fSuperPlotGraph(aPoda);
    if (!graph) return {};
    if (fields.refused) {
        fields.tell("(Plot)");
        return {};
    }
    graph->halfTold = !fields.told.empty();
    const Ref<XbpDialog> window = fSuperWindowGraphS(*graph, aPoda);
    // The window holds the graph from now on.
    graph.reset();
    paintNow(window);
    // Told over the graph, whose empty half the user then sees.
    fields.tell("(Plot)");
    const std::string file = plot_detail::fileNameAt(aPoda, kPlotCaptureFile);
    const bool captured =
        plot_detail::flagAt(aPoda, kPlotCapturePicture) && fSuperPlotBmp(window, file);
    if (captured && plot_detail::flagAt(aPoda, kPlotClipboard)) fBmp2Clipboard(file);
    return window;
}
