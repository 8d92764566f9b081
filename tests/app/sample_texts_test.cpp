// The texts of the thirteen samples, drawn through a device that records each text with its
// ink: whole inside the graph window's drawing area and inside the printed picture, and apart.
#include <algorithm>

#include "app/app.h"
#include "tests/app/sample_folder_test.h"
#include "tests/support/text_recorder.h"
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
    const auto faults = textFaults(recorder.texts(), {.right = area.width,
                                                      .top = area.height,
                                                      .margin = 1,
                                                      .legendLabels = labels,
                                                      .legendReach = reach});
    EXPECT_TRUE(faults.empty()) << faultList(faults);
}

TEST_P(SampleTexts, LieWholeAndApartOnAPageAtThePictureSize) {
    Array pod = fSuperPlotFillUp(sampleDescription(GetParam()).array());
    pod[kPlotPrintPictureSize] = true;
    Array raw;
    fSuperPlotVnesi(pod, raw);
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
    const auto faults = textFaults(recorder.texts(), {.left = left,
                                                      .bottom = bottom,
                                                      .right = left + number(picture.get(1)),
                                                      .top = bottom + number(picture.get(2)),
                                                      .margin = 5,
                                                      .legendLabels = labels,
                                                      .legendReach = legendReach(styles, true)});
    EXPECT_TRUE(faults.empty()) << faultList(faults);
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleTexts, ::testing::Range(2, 15),
                         [](const ::testing::TestParamInfo<int>& info) {
                             std::string name = sampleCaptions()[info.param - 1].str();
                             std::erase_if(name, [](char c) { return !std::isalnum(c); });
                             return std::to_string(info.param) + "_" + name;
                         });

}  // namespace
