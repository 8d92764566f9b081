// The series styles and axis descriptions of a graph, built from its description.
#include "ulk2win/files/files.h"
#include "ulk2win/graphics/graphics.h"
#include "ulk2win/plot/plot.h"
#include "ulk2win/plot/plot_internal.h"

using plot_detail::flagAt;
using plot_detail::memberAt;
using plot_detail::numberValue;

namespace {

// The curve colours name palette entries 1 to 15; later series repeat them.
constexpr int kChosenColors = 15;
constexpr std::size_t kCustomColor = 16;
constexpr double kLowerLabelFactor = -1.0;

Array curveColors(Array aPoda, int n) {
    Array palette = fColorsPlot();
    // A description too short to hold curve colours gets the palette unchanged, with no selection
    // for n series.
    if (aPoda.size() < kPlotCurveColors) return palette;
    if (!fIsArray(aPoda[kPlotCurveColors], 1)) aPoda[kPlotCurveColors] = fSuperPlotDefaultColors();
    const Array chosen = aPoda[kPlotCurveColors].array();
    const Value& custom = chosen.get(kCustomColor);
    // The custom colour must be in the palette before the selection below draws on it.
    if (custom.isNumber()) palette[kCustomColor] = custom;
    return fColorsPlotSelect(palette, chosen, n, kChosenColors);
}

// A scale field's number: "Min,Max" writes numbers beyond the field's width in exponent form.
double scaleNumber(const Value& v) {
    return v.isText() ? scaleValue(v.text()) : v.numOr(0);
}

// Member 1 is the X axis and 2 the Y axis. The order title, from, to, step must match the kAxis
// positions that graphAxes overwrites.
Array axis(const Array& aPoda, std::size_t member) {
    return Array{memberAt(aPoda, kPlotAxisTitles, member),
                 scaleNumber(memberAt(aPoda, kPlotScaleFrom, member)),
                 scaleNumber(memberAt(aPoda, kPlotScaleTo, member)),
                 scaleNumber(memberAt(aPoda, kPlotScaleStep, member))};
}

}  // namespace

Array curveLabelList(const Array& aPoda) {
    return fLine2Array(aPoda.get(kPlotCurveLabels).strOr(""), descriptionDelimiter(aPoda));
}

// Labels from the file win over the description's; they are cloned, so the legend has a list of
// its own.
Array plot_detail::legendLabels(const Array& aPoda, const Array& fileLabels) {
    return fileLabels.empty() ? curveLabelList(aPoda) : fileLabels.clone();
}

// Fills either markers or lines, never both; the other list keeps its default.
SeriesStyles seriesStyles(Array aPoda, std::size_t nSeries) {
    const int n = static_cast<int>(nSeries);
    SeriesStyles styles;
    styles.colors = curveColors(aPoda, n);
    styles.labels = curveLabelList(aPoda);
    if (flagAt(aPoda, kPlotMarkers)) {
        styles.markers = fMarkersPlot(n);
    } else {
        styles.lines = fLinesPlot(n);
    }
    return styles;
}

GraphAxes graphAxes(const Array& aPoda, bool doubleGraph) {
    GraphAxes axes{axis(aPoda, 1), axis(aPoda, 2), Array(kAxisWithLabelFactor)};
    if (!doubleGraph) return axes;
    // These defaults, a scale from 0 to 1 with step 1, stay for each member whose Y text has no
    // lower part.
    axes.lowerY = Array{"", 0, 1, 1, kLowerLabelFactor};
    // A Y text "upper;lower" gives each graph its own part.
    constexpr std::pair<std::size_t, PlotDescriptionPos> kSplit[] = {
        {kAxisTitle, kPlotAxisTitles},
        {kAxisMin, kPlotScaleFrom},
        {kAxisMax, kPlotScaleTo},
        {kAxisStep, kPlotScaleStep},
    };
    for (const auto& [member, pos] : kSplit) {
        const Array parts = fLine2Array(memberAt(aPoda, pos, 2).strOr(""), ";");
        // Without a second part the upper graph keeps the whole value read by axis, and the lower
        // graph its default.
        if (parts.size() < 2) continue;
        const bool title = member == kAxisTitle;
        // A minimum of "0;-5" gives the upper graph 0 and the lower one -5; titles stay text,
        // while the scale members become numbers.
        axes.y[member] = title ? parts[1] : Value(scaleValue(parts[1].text()));
        axes.lowerY[member] = title ? parts[2] : Value(scaleValue(parts[2].text()));
    }
    return axes;
}
