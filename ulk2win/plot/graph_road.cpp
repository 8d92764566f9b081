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

void noRowsLeft(std::string_view place) {
    plot_detail::dataError("Column values, one data! " + std::string(place), "(Plot.1)");
}
void noValuesLeft() {
    plot_detail::dataError("Column selection, one data!", "(Plot.2)");
}

}  // namespace

std::optional<plot_detail::GraphTables> plot_detail::valueTables(const Array& aPoda,
                                                                 bool uncertainty) {
    Array table;
    DataEnd end;
    fSuperPlotVnesi(aPoda, table, &end);
    const std::string file = aPoda.get(kPlotDataFile).strOr("");
    const long header = plot_detail::headerLineCount(aPoda);
    if (!plot_detail::hasData(table)) {
        noRowsLeft(plot_detail::rowsPlace(
            file, header, table.size(), table.empty() ? 0 : table[1].elements().size(),
            plot_detail::splitLineOf(descriptionDelimiter(aPoda), table.get(1))));
        return std::nullopt;
    }
    // A column beyond every row would leave its curve out without a word; Min,Max refuses it.
    const Array order = plot_detail::selectionOf(aPoda).order;
    const plot_detail::LongestRow longest = plot_detail::longestRow(table);
    if (!plot_detail::columnsReachData(order, longest.fields)) {
        plot_detail::wrongColumnsError(plot_detail::columnPlace(
            file, order, header + static_cast<long>(longest.row), longest.fields, true,
            plot_detail::splitLineOf(descriptionDelimiter(aPoda), table.get(longest.row))));
        return std::nullopt;
    }
    // Each step's table replaces the one before, so that the data are held once.
    plot_detail::selectInPlace(aPoda, table);
    std::optional<Array> lower = convertValueTable(aPoda, table);
    if (!plot_detail::hasData(table) || !lower) {
        noValuesLeft();
        return std::nullopt;
    }
    if (uncertainty) fSuperPlotNapaka(table);
    return GraphTables{table, *lower, table[1].array().size() - 1, end};
}

std::optional<plot_detail::GraphTables> plot_detail::packedTables(const Array& aPoda,
                                                                  bool uncertainty) {
    const plot_detail::PackedOutcome outcome = plot_detail::readPackedTable(aPoda, uncertainty);
    switch (outcome.stop) {
        case plot_detail::RoadStop::None:
            return GraphTables{outcome.table, Array(), outcome.table->width() - 1, outcome.end};
        case plot_detail::RoadStop::NoRows:
            plot_detail::noRowsError(outcome.place);
            noRowsLeft(outcome.place);
            break;
        case plot_detail::RoadStop::WrongColumns:
            plot_detail::wrongColumnsError(outcome.place);
            break;
        case plot_detail::RoadStop::NoValues:
            plot_detail::noValuesError();
            noValuesLeft();
            break;
    }
    return std::nullopt;
}

std::optional<PlotGraph> fSuperPlotGraph(Array aPoda) {
    fSuperPlotPlotDefault(aPoda);
    if (!plot_detail::columnTextsHoldNumbers(aPoda)) return std::nullopt;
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

    // A double graph's lower table is also written as it stands to the work log "Points2.LOG",
    // which shows each row as long as the road of values leaves it.
    const std::optional<plot_detail::GraphTables> tables =
        graph.doubleGraph ? plot_detail::valueTables(aPoda, graph.uncertainty)
                          : plot_detail::packedTables(aPoda, graph.uncertainty);
    if (!tables) return std::nullopt;

    graph.title = aPoda.get(kPlotGraphTitle).strOr("");
    graph.axes = graphAxes(aPoda, graph.doubleGraph);
    graph.styles = seriesStyles(aPoda, tables->series);
    graph.fonts = fLine2Array(aPoda.get(kPlotFonts).strOr(""), ";");
    graph.logXY = aPoda.get(kPlotLog);
    graph.points = tables->points;
    graph.lowerPoints = tables->lower;
    graph.thickLine = flagAt(aPoda, kPlotThickLine);
    graph.oneLineType = flagAt(aPoda, kPlotOneLineType);
    graph.xyPairs = flagAt(aPoda, kPlotXYPairs);
    graph.slopeTool = flagAt(aPoda, kPlotLinearInterpolation);
    graph.polygonTool = flagAt(aPoda, kPlotSelectPoints);
    graph.source = {aPoda.get(kPlotDataFile).strOr(""), plot_detail::headerLineCount(aPoda),
                    plot_detail::histogramEdges(aPoda) ? 2u : 1u};
    graph.end = tables->end;
    return graph;
}
