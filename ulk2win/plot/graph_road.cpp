// The graph run's road from a description to everything its graph is drawn from.
#include <algorithm>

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
void noValuesLeft(std::string_view place) {
    plot_detail::dataError("Column selection, one data! " + std::string(place), "(Plot.2)");
}

// The fields of the form's Scale box that are empty where their axis cannot be drawn (its ends
// equal, its increment 0): the renderer's box would blame the ends of both axes.
struct EmptyScaleFields {
    std::vector<std::string> names;

    // The axis `name`, member `member` of the scale pairs, as the graph takes it.
    void look(const Array& aPoda, const Array& axis, const std::string& name, std::size_t member) {
        const auto add = [&](PlotDescriptionPos pos, const char* field) {
            const std::string label = name + " " + field;
            if (EMPTY(memberAt(aPoda, pos, member)) &&
                std::find(names.begin(), names.end(), label) == names.end()) {
                names.push_back(label);
            }
        };
        if (axis.get(kAxisMin).numOr(0) == axis.get(kAxisMax).numOr(0)) {
            add(kPlotScaleFrom, "From");
            add(kPlotScaleTo, "To");
        }
        if (axis.get(kAxisStep).numOr(0) == 0) add(kPlotScaleStep, "Increment");
    }

    std::string text() const {
        if (names.empty()) return {};
        return (names.size() == 1 ? "The Scale field " : "The Scale fields ") +
               plot_detail::listText(names) + (names.size() == 1 ? " is empty!" : " are empty!") +
               " Min,Max fills the scales from the data.";
    }
};

}  // namespace

bool plot_detail::numberlessRefused(const Array& aPoda, const ReadingNote& note,
                                    const std::vector<bool>& numbers, std::string_view tag) {
    const NumberlessColumns numberless = numberlessColumns(aPoda, numbers);
    if (numberless.empty()) return false;
    dataError(numberlessText(numberless, note.file, note.header, note.end.dataLines), tag);
    return nothingToDraw(aPoda, numbers);
}

bool plot_detail::scalesRefused(const Array& aPoda, std::string_view tag) {
    const bool doubleGraph = flagAt(aPoda, kPlotDoubleGraph);
    const GraphAxes axes = graphAxes(aPoda, doubleGraph);
    EmptyScaleFields empty;
    empty.look(aPoda, axes.x, "X", 1);
    empty.look(aPoda, axes.y, "Y", 2);
    if (doubleGraph) empty.look(aPoda, axes.lowerY, "Y", 2);
    const std::string told = empty.text();
    if (told.empty()) return false;
    dataError(told, tag);
    return true;
}

std::optional<plot_detail::GraphTables> plot_detail::valueTables(const Array& aPoda,
                                                                 bool uncertainty) {
    Array table;
    ReadingNote note;
    fSuperPlotVnesi(aPoda, table, &note);
    if (note.missingFile) return std::nullopt;
    if (!hasData(table)) {
        tellReading(note);
        noRowsLeft(rowsPlace(note, table));
        return std::nullopt;
    }
    // A column beyond every row would leave its curve out without a word; Min,Max refuses it.
    const Array order = selectionOf(aPoda).order;
    const LongestRow longest = longestRow(table);
    if (!columnsReachData(order, longest.fields)) {
        tellReading(note);
        wrongColumnsError(columnPlace(note.file, order,
                                      note.header + static_cast<long>(longest.row), longest.fields,
                                      true, splitLineOf(note.delimiter, table.get(longest.row))));
        return std::nullopt;
    }
    const std::size_t firstFields = table[1].elements().size();
    const SplitLine first = splitLineOf(note.delimiter, table.get(1));
    // Each step's table replaces the one before, so that the data are held once.
    std::string place = selectInPlace(aPoda, table);
    if (place.empty()) place = valuesPlace(note, order, firstFields, first);
    CellNotes cells;
    std::optional<Array> lower =
        hasData(table) ? convertValueTable(aPoda, table, {}, {}, &cells) : std::nullopt;
    const ColumnSelection selection = selectionOf(aPoda);
    takeCellNotes(note, cells, {note.file, note.header, selection.histogram ? 2u : 1u}, &selection);
    tellReading(note);
    if (!lower) {
        noValuesError(place);
        noValuesLeft(place);
        return std::nullopt;
    }
    if (numberlessRefused(aPoda, note, columnsWithNumbers(*lower, columnsWithNumbers(table)),
                          "(Plot.3)")) {
        return std::nullopt;
    }
    if (uncertainty) fSuperPlotNapaka(table);
    return GraphTables{table, *lower, table[1].array().size() - 1, note};
}

std::optional<plot_detail::GraphTables> plot_detail::packedTables(const Array& aPoda,
                                                                  bool uncertainty) {
    const PackedOutcome outcome = readPackedTable(aPoda, uncertainty);
    if (outcome.reading.missingFile) return std::nullopt;
    tellReading(outcome.reading);
    switch (outcome.stop) {
        case RoadStop::None:
            if (numberlessRefused(aPoda, outcome.reading, outcome.numbers, "(Plot.3)")) break;
            return GraphTables{outcome.table, Array(), outcome.table->width() - 1, outcome.reading};
        case RoadStop::NoRows:
            noRowsError(outcome.place);
            noRowsLeft(outcome.place);
            break;
        case RoadStop::WrongColumns:
            wrongColumnsError(outcome.place);
            break;
        case RoadStop::NoValues:
            noValuesError(outcome.place);
            noValuesLeft(outcome.place);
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

    const Array drawn = drawnDescription(aPoda, tables->reading);
    graph.title = drawn.get(kPlotGraphTitle).strOr("");
    graph.axes = graphAxes(aPoda, graph.doubleGraph);
    // The curve colours' default list, where the description lacks one, goes into the
    // description itself.
    graph.styles = seriesStyles(aPoda, tables->series);
    graph.styles.labels = curveLabelList(drawn);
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
    graph.reading = tables->reading;
    return graph;
}
