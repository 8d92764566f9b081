// The texts of the thirteen samples, drawn through a device that records each text with its
// ink: whole inside the graph window's drawing area and inside the printed picture, and apart,
// the labels at each graph's lower-left corner both drawn.
#include <algorithm>

#include "app/app.h"
#include "tests/app/sample_folder_test.h"
#include "tests/support/text_recorder.h"
#include "ulk2win/graphics/graphics.h"
#include "ulk2win/plot/plot.h"
#include "ulk2win/print/print.h"

namespace {

// How far the legend's line samples and markers reach left of its labels: a sample of 22 (80
// on paper) where the series have line types, then the gap of 5, or of 17.5 after a marker of
// 5 (20 on paper).
double legendReach(const SeriesStyles& styles, bool printer) {
    const bool markers = std::ranges::any_of(styles.markers, &Value::isNumber);
    const double sample = styles.lines.empty() ? 0 : printer ? 80 : 22;
    return sample + (markers ? 17.5 + (printer ? 10 : 2.5) : 5);
}
// The axes' labels stand clear of a marker on the frame: half its box of 5 pixels and the gap of
// 3 that a text keeps.
constexpr double kFrameClearance = 2.5 + 3;
// An A4 page with margins of 5 mm, in 0.1 mm.
const Array kA4{2100, 2970, 50, 50, 2050, 2920};

std::vector<std::string> labelTexts(const Array& labels) {
    std::vector<std::string> texts;
    for (const Value& label : labels)
        texts.push_back(label.strOr(""));
    return texts;
}

double number(const Value& v) {
    return v.isNumber() ? v.num() : VAL(v.strOr(""));
}

// The gap that the labels of one axis keep: a quarter of their height.
double labelGap(XbpPresSpace& ps, const Value& numbersFont) {
    GraSetFont(ps, fSetFontS(ps, numbersFont.strOr("")));
    return fGraStrLenPS(ps, "0").height / 4;
}

// The faults of a graph's first X label and lowest Y label (see originFaults), among the texts
// whose ink stands between `from` and `to` upward (the half of a double graph that it takes);
// none to find where the X labels are texts of the table.
std::vector<std::string> cornerFaults(XbpPresSpace& ps, const std::vector<RecordedText>& texts,
                                      const Value& table, const Array& xAxis, const Array& yAxis,
                                      const Value& numbersFont, double from, double to) {
    if (fIsArray(table, 1) && table.array()[1].array().get(1).isText()) return {};
    const auto first = [](const Array& axis) {
        const double factor =
            axis.size() == kAxisWithLabelFactor ? number(axis.get(kAxisLabelFactor)) : 1;
        return axisTicks(number(axis.get(kAxisMin)), number(axis.get(kAxisMax)),
                         number(axis.get(kAxisStep)), 10000, factor)
            .texts.front();
    };
    std::vector<RecordedText> inside;
    for (const RecordedText& t : texts) {
        if (t.ink.center().y() >= from && t.ink.center().y() <= to) inside.push_back(t);
    }
    const std::string firstX = first(xAxis);
    return originFaults(inside, firstX, first(yAxis), labelGap(ps, numbersFont));
}

std::string faultList(const std::vector<std::string>& faults) {
    std::string list;
    for (const std::string& f : faults)
        list += "\n  " + f;
    return list;
}

using SampleTexts = SampleFolderTest;

TEST_P(SampleTexts, LieWholeAndApartInTheGraphWindow) {
    Array pod = fSuperPlotFillUp(sampleDescription(GetParam()).array());
    pod[kPlotCapturePicture] = false;
    const Ref<XbpDialog> window = fSuperPlotPlot(pod);
    ASSERT_TRUE(window);
    dispatchAll();
    const SizeWH area = window->drawingArea()->currentSize();

    std::optional<PlotGraph> graph = fSuperPlotGraph(pod);
    ASSERT_TRUE(graph);
    const std::vector<std::string> labels = labelTexts(graph->styles.labels);
    const double reach = legendReach(graph->styles, false);
    GraphView view;
    view.graph = std::move(*graph);
    TextRecorder recorder = TextRecorder::pixels(int(area.width), int(area.height));
    paintGraph(recorder.space(), area, view);
    const std::vector<RecordedText> texts = recorder.texts();
    const PlotGraph& g = view.graph;
    const Value numbersFont = g.fonts.get(1);
    std::vector<PlotEdges> frames;
    for (const GraphPlacement& p : view.placements) {
        frames.push_back(
            {p.corner.x, p.corner.y, p.corner.x + p.extent.width, p.corner.y + p.extent.height});
    }
    auto faults = textFaults(texts, {.right = area.width,
                                     .top = area.height,
                                     .margin = 1,
                                     .legendLabels = labels,
                                     .legendReach = reach,
                                     .frames = frames,
                                     .frameClearance = kFrameClearance,
                                     .labelGap = labelGap(recorder.space(), numbersFont)});
    // Both labels at each graph's lower-left corner, apart.
    const double middle = g.doubleGraph ? area.height / 2 : 0;
    for (std::string& fault : cornerFaults(recorder.space(), texts, g.points.values(), g.axes.x,
                                           g.axes.y, numbersFont, middle, area.height))
        faults.push_back(std::move(fault));
    if (g.doubleGraph) {
        for (std::string& fault : cornerFaults(recorder.space(), texts, g.lowerPoints, g.axes.x,
                                               g.axes.lowerY, numbersFont, 0, middle))
            faults.push_back(std::move(fault));
    }
    EXPECT_TRUE(faults.empty()) << faultList(faults);
}

TEST_P(SampleTexts, LieWholeAndApartOnAPageAtThePictureSize) {
    Array pod = fSuperPlotFillUp(sampleDescription(GetParam()).array());
    pod[kPlotPrintPictureSize] = true;
    Array raw;
    ReadingNote note;
    fSuperPlotVnesi(pod, raw, &note);
    // The page shows the title and labels read from the data file, as the Print action's does.
    pod = drawnDescription(pod, note);
    Array table = fSuperPlotSelect(pod, raw);
    const std::optional<Array> lower = convertValueTable(pod, table);
    ASSERT_TRUE(lower);
    if (pod.get(kPlotUncertainty).logicalOr(false)) table = fSuperPlotNapaka(table);
    fSuperPlotPrintS(pod, table, *lower);

    TextRecorder recorder = TextRecorder::paper(2000, 2870);
    fSuperPlotPrintS(recorder.spaceRef(), kA4, 0, 0, 1, 1, kPrintColored);
    const Array offset = pod.get(kPlotOffset).array();
    const Array picture = pod.get(kPlotPictureSize).array();
    const double left = number(offset.get(1));
    const double bottom = number(offset.get(2));
    const SeriesStyles styles = seriesStyles(pod, table.empty() ? 0 : table[1].array().size() - 1);
    const std::vector<std::string> labels = labelTexts(styles.labels);
    const std::vector<RecordedText> texts = recorder.texts();
    const double top = bottom + number(picture.get(2));
    auto faults = textFaults(texts, {.left = left,
                                     .bottom = bottom,
                                     .right = left + number(picture.get(1)),
                                     .top = top,
                                     .margin = 5,
                                     .legendLabels = labels,
                                     .legendReach = legendReach(styles, true)});
    // Both labels at each graph's lower-left corner, apart.
    const bool doubleGraph = pod.get(kPlotDoubleGraph).logicalOr(false);
    const GraphAxes axes = graphAxes(pod, doubleGraph);
    const Value numbersFont = fLine2Array(pod.get(kPlotFonts).strOr(""), ";").get(1);
    const double middle = doubleGraph ? (bottom + top) / 2 : bottom;
    for (std::string& fault :
         cornerFaults(recorder.space(), texts, table, axes.x, axes.y, numbersFont, middle, top))
        faults.push_back(std::move(fault));
    if (doubleGraph) {
        for (std::string& fault : cornerFaults(recorder.space(), texts, *lower, axes.x, axes.lowerY,
                                               numbersFont, bottom, middle))
            faults.push_back(std::move(fault));
    }
    EXPECT_TRUE(faults.empty()) << faultList(faults);
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleTexts, ::testing::Range(2, 15),
                         [](const ::testing::TestParamInfo<int>& info) {
                             std::string name = sampleCaptions()[info.param - 1].str();
                             std::erase_if(name, [](char c) { return !std::isalnum(c); });
                             return std::to_string(info.param) + "_" + name;
                         });

}  // namespace
