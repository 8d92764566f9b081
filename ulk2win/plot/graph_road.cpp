// The graph run's road from a description to everything its graph is drawn from.
#include "ulk2win/files/files.h"
#include "ulk2win/plot/plot.h"
#include "ulk2win/plot/plot_internal.h"

using plot_detail::flagAt;
using plot_detail::memberAt;
using plot_detail::numberValue;

namespace {

// Positions that the run reads and that a short description may lack.
constexpr PlotDescriptionPos kRunLengthens[] = {kPlotUncertainty, kPlotDoubleGraph,
                                                kPlotLinearInterpolation};

GraPoint pairPoint(const Array& aPoda, std::size_t pos) {
    return {numberValue(memberAt(aPoda, pos, 1)), numberValue(memberAt(aPoda, pos, 2))};
}

// The curves of the table: the entries of its first row after the first one.
std::size_t seriesOf(const Array& table) {
    return table[1].array().size() - 1;
}

}  // namespace

std::optional<PlotGraph> fSuperPlotGraph(Array aPoda) {
    fSuperPlotPlotDefault(aPoda);
    for (const PlotDescriptionPos pos : kRunLengthens) {
        if (aPoda.size() < pos) aPoda.resize(pos);
        if (aPoda[pos].isNil()) aPoda[pos] = false;
    }
    PlotGraph graph;
    const GraPoint picture = pairPoint(aPoda, kPlotPictureSize);
    graph.pictureSize = {picture.x, picture.y};
    graph.origin = pairPoint(aPoda, kPlotOffset);
    graph.axesOffset = pairPoint(aPoda, kPlotAxesOffset);
    graph.connect = flagAt(aPoda, kPlotConnectPoints);
    graph.grid = flagAt(aPoda, kPlotGridLines);
    graph.spline = flagAt(aPoda, kPlotSpline);
    graph.histogram = flagAt(aPoda, kPlotHistogram);
    graph.uncertainty = flagAt(aPoda, kPlotUncertainty);
    graph.doubleGraph = flagAt(aPoda, kPlotDoubleGraph);

    Array table;
    fSuperPlotVnesi(aPoda, table);
    if (!plot_detail::hasData(table)) {
        plot_detail::dataError("Column values, one data!", "(Plot.1)");
        return std::nullopt;
    }
    // A column beyond every row would leave its curve out without a word; Min,Max refuses it.
    if (!plot_detail::columnsReachData(aPoda, table)) {
        plot_detail::wrongColumnsError();
        return std::nullopt;
    }
    // Each step's table replaces the one before, so that the data are held once.
    plot_detail::selectInPlace(aPoda, table);
    std::optional<Array> lower = convertValueTable(aPoda, table);
    if (!plot_detail::hasData(table) || !lower) {
        plot_detail::dataError("Column selection, one data!", "(Plot.2)");
        return std::nullopt;
    }

    graph.title = aPoda.get(kPlotGraphTitle).strOr("");
    graph.axes = graphAxes(aPoda, graph.doubleGraph);
    graph.styles = seriesStyles(aPoda, seriesOf(table));
    graph.fonts = fLine2Array(aPoda.get(kPlotFonts).strOr(""), ";");
    graph.logXY = aPoda.get(kPlotLog);
    if (graph.uncertainty) fSuperPlotNapaka(table);
    graph.points = table;
    graph.lowerPoints = *lower;
    graph.thickLine = flagAt(aPoda, kPlotThickLine);
    graph.oneLineType = flagAt(aPoda, kPlotOneLineType);
    graph.xyPairs = flagAt(aPoda, kPlotXYPairs);
    graph.slopeTool = flagAt(aPoda, kPlotLinearInterpolation);
    graph.polygonTool = flagAt(aPoda, kPlotSelectPoints);
    graph.source = {aPoda.get(kPlotDataFile).strOr(""), plot_detail::headerLineCount(aPoda),
                    plot_detail::histogramEdges(aPoda) ? 2u : 1u};
    return graph;
}
