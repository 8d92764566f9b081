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

// The box of numberlessRefused for a table of values whose columns hold numbers as `numbers`
// tells; where something is left to draw, the table then takes its uncertainty bounds (when
// `uncertainty`) and the answer is true. The numbers are looked for before the bounds: a bound
// beyond a double's range is a gap, yet its column holds the number it was made from.
bool boundsOfNumberedColumns(const Array& aPoda, ReadingNote& note, Array& table,
                             const std::vector<bool>& numbers, bool uncertainty,
                             std::string_view tag) {
    using namespace plot_detail;
    if (numberlessRefused(aPoda, note, numbers, tag)) return false;
    if (uncertainty) fSuperPlotNapaka(table);
    return true;
}

// The first data line of a row table: its fields, and the line as the reading split it.
struct FirstLine {
    std::size_t fields = 0;
    plot_detail::SplitLine line;
};

// After the selection and the conversion of a road of values: what the conversion noted of the
// cells, into the reading's note, and the status line; where the conversion made no table
// (`converted` false), what stopped it too, in the status line and, unless the selection's
// histogram box named it as `barless`, in the box of a selection without values. False then.
bool tellConversion(const Array& aPoda, ReadingNote& note, const CellNotes& cells, bool converted,
                    plot_detail::RoadPlace barless, const FirstLine& first) {
    using namespace plot_detail;
    const ColumnSelection selection = selectionOf(aPoda);
    takeCellNotes(note, cells, {note.file, note.header, selection.histogram ? 2u : 1u}, &selection);
    if (converted) {
        tellReading(note);
        return true;
    }
    // A histogram line without its bar has had its box.
    const bool told = !barless.text.empty();
    RoadPlace place =
        told ? std::move(barless) : valuesPlace(note, selection.order, first.fields, first.line);
    note.stop = std::move(place.what);
    tellReading(note);
    if (!told) noValuesError(place.text);
    return false;
}

}  // namespace

bool plot_detail::numberlessRefused(const Array& aPoda, ReadingNote& note,
                                    const std::vector<bool>& numbers, std::string_view tag) {
    const NumberlessColumns numberless = numberlessColumns(aPoda, numbers);
    if (numberless.empty()) return false;
    const bool nothing = nothingToDraw(aPoda, numbers);
    // The graph is drawn without them: what the box tells stays in the status line.
    if (!nothing) {
        note.undrawnColumns = undrawnColumnsText(numberless);
        note.undrawnCurves = numberlessCurves(aPoda, numbers);
        tellReading(note);
    }
    dataError(numberlessText(numberless, note.file, note.header, note.end.dataLines, &note), tag);
    return nothing;
}

std::optional<Array> plot_detail::selectedValues(const Array& aPoda, ReadingNote& note,
                                                 Array& table, bool uncertainty,
                                                 std::string_view tag) {
    const FirstLine first{table[1].elements().size(), splitLineOf(note.delimiter, table.get(1))};
    const std::vector<std::size_t> comments = commentRows(table);
    // Each step's table replaces the one before, so that the data are held once.
    RoadPlace barless = selectInPlace(aPoda, table);
    CellNotes cells;
    std::optional<Array> lower =
        hasData(table) ? convertValueTable(aPoda, table, {}, {}, &cells, &comments) : std::nullopt;
    std::vector<bool> numbers;
    if (lower) {
        numbers = columnsWithNumbers(*lower, columnsWithNumbers(table));
        note.yNumbers = yColumnsHoldNumbers(flagAt(aPoda, kPlotXYPairs),
                                            flagAt(aPoda, kPlotXAsString), numbers);
    }
    if (!tellConversion(aPoda, note, cells, lower.has_value(), std::move(barless), first))
        return std::nullopt;
    if (!boundsOfNumberedColumns(aPoda, note, table, numbers, uncertainty, tag))
        return std::nullopt;
    return lower;
}

std::optional<plot_detail::GraphTables> plot_detail::valueTables(const Array& aPoda,
                                                                 bool uncertainty) {
    Array table;
    ReadingNote note;
    fSuperPlotVnesi(aPoda, table, &note);
    // The reading has shown its box.
    if (note.missingFile || !hasData(table)) {
        tellReading(note);
        return std::nullopt;
    }
    // A column beyond every row would leave its curve out without a word; Min,Max refuses it.
    const Array order = selectionOf(aPoda).order;
    const LongestRow longest = longestRow(table);
    if (!columnsReachData(order, longest.fields)) {
        RoadPlace place =
            columnPlace(note.file, order, note.header + static_cast<long>(longest.row),
                        longest.fields, true, splitLineOf(note.delimiter, table.get(longest.row)));
        note.stop = std::move(place.what);
        tellReading(note);
        wrongColumnsError(place.text);
        return std::nullopt;
    }
    const std::optional<Array> lower = selectedValues(aPoda, note, table, uncertainty, "(Plot.3)");
    if (!lower) return std::nullopt;
    return GraphTables{table, *lower, table[1].array().size() - 1, note};
}

std::optional<plot_detail::GraphTables> plot_detail::packedTables(const Array& aPoda,
                                                                  bool uncertainty) {
    PackedOutcome outcome = readPackedTable(aPoda, uncertainty);
    tellReading(outcome.reading);
    // The file check has shown its box.
    if (outcome.reading.missingFile) return std::nullopt;
    switch (outcome.stop) {
        case RoadStop::None:
            if (numberlessRefused(aPoda, outcome.reading, outcome.numbers, "(Plot.3)")) break;
            return GraphTables{outcome.table, Array(), outcome.table->width() - 1, outcome.reading};
        case RoadStop::NoRows:
            noRowsError(outcome.place);
            break;
        case RoadStop::WrongColumns:
            wrongColumnsError(outcome.place);
            break;
        case RoadStop::NoValues:
            noValuesError(outcome.place);
            break;
        case RoadStop::Told:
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
    graph.styles.labels = plot_detail::legendLabels(drawn, tables->reading.labelList);
    plot_detail::leaveOutOfLegend(graph.styles.labels, tables->reading.undrawnCurves);
    graph.fonts = plot_detail::graphFonts(aPoda);
    graph.logXY = aPoda.get(kPlotLog);
    graph.points = tables->points;
    graph.lowerPoints = tables->lower;
    graph.thickLine = flagAt(aPoda, kPlotThickLine);
    graph.oneLineType = flagAt(aPoda, kPlotOneLineType);
    graph.xyPairs = flagAt(aPoda, kPlotXYPairs);
    graph.slopeTool = flagAt(aPoda, kPlotLinearInterpolation);
    graph.polygonTool = flagAt(aPoda, kPlotSelectPoints);
    graph.source = {plot_detail::fileNameAt(aPoda, kPlotDataFile),
                    plot_detail::headerLineCount(aPoda),
                    plot_detail::histogramEdges(aPoda) ? 2u : 1u};
    graph.reading = tables->reading;
    return graph;
}
