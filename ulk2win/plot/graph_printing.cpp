// Graph printing: the form's "Print" action and the page painter that the printer dialog's
// preview and print jobs run. The painter draws from copies kept at the last Print, so that
// later edits of the description change nothing until Print is pressed again.
#include <algorithm>
#include <cmath>
#include <vector>

#include "ulk2win/files/files.h"
#include "ulk2win/plot/plot.h"
#include "ulk2win/plot/plot_internal.h"
#include "ulk2win/print/print.h"

using plot_detail::flagAt;
using plot_detail::memberAt;
using plot_detail::numberValue;

namespace {

// The painter's copies of the last Print, for the whole run.
struct PrintCopies {
    Array description;
    Array table;
    Array lowerTable;
    // The preview's paints of one Print are one draw request: a data error shows once, and
    // so does a picture size cut to the paper.
    DrawRequest previewRequest;
    bool previewSizeTold = false;
    // Print's box told of the graph of a double graph whose axis cannot be spanned: neither
    // the preview nor a job tells it again.
    bool halfTold = false;
    // The curves without a number, which the legend leaves out.
    std::vector<std::size_t> undrawnCurves;
    // The curve labels taken from the data file, one for each Y column; none where the legend
    // draws those of the description.
    Array fileLabels;
};

PrintCopies& copies() {
    static PrintCopies held;
    return held;
}

// How a table row holds its curves.
enum class CurveLayout { Columns, Pairs, Triples };

CurveLayout layoutOf(const Array& aPoda) {
    if (flagAt(aPoda, kPlotXYPairs)) return CurveLayout::Pairs;
    if (flagAt(aPoda, kPlotUncertainty)) return CurveLayout::Triples;
    return CurveLayout::Columns;
}

std::size_t valuesAfterX(const Array& table) {
    return table.empty() || !table[1].isArray() ? 0 : table[1].array().size() - 1;
}

// The curves of a table: its value columns, (X, Y) pairs or uncertainty triples.
std::size_t curveCount(const Array& table, CurveLayout layout) {
    const std::size_t values = valuesAfterX(table);
    switch (layout) {
        case CurveLayout::Pairs:
            return (values + 1) / 2;
        case CurveLayout::Triples:
            return values / 3;
        default:
            return values;
    }
}

// One printed curve: its table columns, and its series among the style lists' entries.
struct CurveColumns {
    Array columns;
    std::vector<std::size_t> series;
};

CurveColumns curveColumns(std::size_t curve, CurveLayout layout) {
    const double k = static_cast<double>(curve);
    switch (layout) {
        case CurveLayout::Pairs:
            return {Array{2 * k - 1, 2 * k}, {curve}};
        case CurveLayout::Triples:
            return {Array{1, 3 * k - 1, 3 * k, 3 * k + 1},
                    {3 * curve - 2, 3 * curve - 1, 3 * curve}};
        default:
            return {Array{1, k + 1}, {curve}};
    }
}

// The entries of a style list for the given series; an empty list (none of that kind) stays
// empty.
Array pick(const Array& list, const std::vector<std::size_t>& series) {
    Array out;
    if (list.empty()) return out;
    for (const std::size_t s : series)
        out.push(list.get(s));
    return out;
}

struct PageGraph {
    Array table;
    Array lowerTable;
    SeriesStyles styles;
};

// What one page shows: the whole graph, or with one page per curve the page's curve with its
// own style, as the screen draws that curve.
PageGraph pageGraph(const PrintCopies& c, const SeriesStyles& styles, bool perCurve,
                    std::size_t page) {
    if (!perCurve) return {c.table.clone(), c.lowerTable.clone(), styles};
    const CurveColumns curve = curveColumns(page, layoutOf(c.description));
    PageGraph g;
    g.table = fSelectAraM(c.table, curve.columns).clone();
    g.lowerTable = fSelectAraM(c.lowerTable, curve.columns).clone();
    g.styles.colors = pick(styles.colors, curve.series);
    g.styles.markers = pick(styles.markers, curve.series);
    g.styles.lines = pick(styles.lines, curve.series);
    for (const std::size_t s : curve.series) {
        if (s <= styles.labels.size()) g.styles.labels.push(styles.labels[s]);
    }
    return g;
}

GraPoint pairOf(const Array& aPoda, std::size_t pos) {
    return {numberValue(memberAt(aPoda, pos, 1)), numberValue(memberAt(aPoda, pos, 2))};
}

// The rectangle of a print at picture size: the picture size in page units, cut to the
// paper's printable extent. A cut is told once per draw request (`told`).
Array pictureRect(GraPoint picture, const Array& aPaperSize, bool& told) {
    const auto extent = [&](PaperRectPos from, PaperRectPos to) {
        return aPaperSize.get(to).numOr(0) - aPaperSize.get(from).numOr(0);
    };
    const SizeWH asked{picture.x, picture.y};
    const SizeWH size = plot_detail::fittedPicture(
        asked, {extent(kPaperLeft, kPaperRight), extent(kPaperBottom, kPaperTop)},
        {"paper", "the graph is printed at", !told});
    told = told || size != asked;
    return Array{size.width, size.height, 0, 0, size.width, size.height, size.width, size.height};
}

// A print at the picture's size shows what the graph window shows: its page units stand for the
// picture's pixels, so its fonts take the share of it that they take of the window, a point being
// 96/72 of a pixel there and 254/72 of a unit here; none smaller than the least that still reads
// on paper, where a font that was smaller already stays as it is.
Array pictureFonts(const Array& fonts) {
    constexpr double kWindowShare = 96.0 / 254;
    const double least = detail::kLeastLegendPoints;
    Array scaled;
    for (const Value& font : fonts) {
        const std::string name = font.strOr("");
        const std::size_t dot = name.find('.');
        const double points = plot_detail::fontPoints(name);
        if (dot == std::string::npos || !(points > least)) {
            scaled.push(font);
            continue;
        }
        const double size =
            std::max(least, std::round(std::min(points, kLargestFontPoints) * kWindowShare));
        scaled.push(std::to_string(static_cast<long>(size)) + name.substr(dot));
    }
    return scaled;
}

bool onPrinter(const XbpPresSpace& ps) {
    return ps.device() && ps.device()->className() == "XbpPrinter";
}

// The painter's registered name, for the PagePainter text.
Value paintFromExpression(std::span<const Value> args) {
    if (argAt(args, 9).isArray()) {
        fSuperPlotPrintS(argAt(args, 9).array(), argAt(args, 10).array(),
                         argAt(args, 11).isArray() ? argAt(args, 11).array() : Array());
        return {};
    }
    const Ref<XbpPresSpace> ps = argAt(args, 1).as<XbpPresSpace>();
    if (!ps || !argAt(args, 2).isArray()) {
        throw RuntimeError("fSuperPlotPrintS: a presentation space and a paper rectangle");
    }
    return fSuperPlotPrintS(ps, argAt(args, 2).array(), argAt(args, 3).numOr(0),
                            argAt(args, 4).numOr(0), argAt(args, 5).numOr(1),
                            argAt(args, 6).numOr(1), argAt(args, 7).numOr(kPrintColored));
}

}  // namespace

void fSuperPlotPrintS(const Array& aPodaIn, const Array& aXYvalIn, const Array& aXYvalIn2) {
    PrintCopies& c = copies();
    c.description = aPodaIn.clone();
    c.table = aXYvalIn.clone();
    c.lowerTable = aXYvalIn2.clone();
    c.previewRequest = {};
    c.previewSizeTold = false;
    c.halfTold = false;
    c.undrawnCurves.clear();
    c.fileLabels = Array();
}

double fSuperPlotPrintS(const Ref<XbpPresSpace>& oPS, const Array& aPaperSize, double nOriginX,
                        double nOriginY, double nPageFhds, double nPages, double nColBl) {
    PrintCopies& c = copies();
    // The description's styles as the screen builds them, on a copy: the kept one never changes.
    // An empty picture field stands for the size and offsets a graph window takes, not for 0.
    const Array aPoda = fSuperPlotPlotDefault(c.description.clone());
    SeriesStyles styles = seriesStyles(aPoda, valuesAfterX(c.table));
    styles.labels = plot_detail::legendLabels(aPoda, c.fileLabels);
    plot_detail::leaveOutOfLegend(styles.labels, c.undrawnCurves);
    if (nColBl == kPrintBlackWhite) styles.colors = Array();
    const bool atPictureSize = flagAt(aPoda, kPlotPrintPictureSize);
    const Array fonts = atPictureSize ? pictureFonts(plot_detail::graphFonts(aPoda))
                                      : plot_detail::graphFonts(aPoda);
    const bool doubleGraph = flagAt(aPoda, kPlotDoubleGraph);
    const GraphAxes axes = graphAxes(aPoda, doubleGraph);
    const bool perCurve = flagAt(aPoda, kPlotPrintCurvesSeparately);
    const double pages = perCurve ? nPages : 1;

    const bool printing = onPrinter(*oPS);
    DrawRequest jobRequest{c.halfTold};
    DrawRequest* request = printing ? &jobRequest : &c.previewRequest;
    bool jobSizeTold = false;
    bool& sizeTold = printing ? jobSizeTold : c.previewSizeTold;

    const GraPoint offset = pairOf(aPoda, kPlotOffset);
    const GraPoint origin{offset.x + nOriginX, offset.y + nOriginY};
    const GraPoint axesOffset = pairOf(aPoda, kPlotAxesOffset);
    const Array rect = atPictureSize
                           ? pictureRect(pairOf(aPoda, kPlotPictureSize), aPaperSize, sizeTold)
                           : aPaperSize.clone();
    Array lowerRect = rect.clone();
    lowerRect[kPaperTop] = rect.get(kPaperTop).numOr(0) / 2;

    const double first = printing ? 1 : std::clamp(nPageFhds, 1.0, std::max(pages, 1.0));
    const double last = printing ? pages : first;
    const std::string title = aPoda.get(kPlotGraphTitle).strOr("");
    for (double page = first; page <= last; ++page) {
        const PageGraph g = pageGraph(c, styles, perCurve, static_cast<std::size_t>(page));
        const auto draw = [&](const Array& paper, GraPoint at, const Array& table,
                              const Array& yAxis, const Array& labels, std::string_view cTitle,
                              bool xyPairs) {
            fDrawPoints(*oPS, paper, at, axesOffset, table, axes.x, yAxis, g.styles.colors, labels,
                        g.styles.markers, flagAt(aPoda, kPlotConnectPoints), cTitle, fonts,
                        flagAt(aPoda, kPlotGridLines), {}, g.styles.lines,
                        flagAt(aPoda, kPlotSpline), true, aPoda.get(kPlotLog),
                        flagAt(aPoda, kPlotHistogram), flagAt(aPoda, kPlotUncertainty),
                        flagAt(aPoda, kPlotThickLine), flagAt(aPoda, kPlotOneLineType), xyPairs,
                        request, nullptr, false);
        };
        const bool xyPairs = flagAt(aPoda, kPlotXYPairs);
        if (doubleGraph) {
            const GraPoint raised{origin.x, origin.y + rect.get(kPaperTop).numOr(0) / 2};
            draw(rect, raised, g.table, axes.y, g.styles.labels, title, xyPairs);
            draw(lowerRect, origin, g.lowerTable, axes.lowerY, Array(), "", false);
        } else {
            draw(rect, origin, g.table, axes.y, g.styles.labels, title, xyPairs);
        }
        if (printing && page < last) dynamic_cast<XbpPrinter*>(oPS->device())->newPage();
    }
    return pages;
}

void fSuperPlotPrint(Array aPoda, Array& aXYval) {
    registerFunction("fSuperPlotPrintS", paintFromExpression);
    const bool uncertainty = flagAt(aPoda, kPlotUncertainty);
    // What the status line told belongs to the last graph or file, not to this one.
    fxMsg("");
    const plot_detail::FieldJudgement fields =
        plot_detail::judgeFields(aPoda, plot_detail::JudgedFields::Graph);
    // As Plot: scales that Min,Max would fill are told after the data it fills them from.
    if (fields.refused && !fields.readFirst) {
        fields.tell("(Print)");
        return;
    }
    if (!plot_detail::columnTextsHoldNumbers(aPoda)) return;
    ReadingNote note;
    fSuperPlotVnesi(aPoda, aXYval, &note);
    // The reading has shown the box of a file without data.
    if (note.missingFile || !plot_detail::hasData(aXYval)) {
        plot_detail::tellReading(note);
        return;
    }
    // The form keeps the rows read: the selection is made beside them.
    Array table = aXYval;
    const std::optional<Array> lower =
        plot_detail::selectedValues(aPoda, note, table, uncertainty, "(Print.3)");
    if (!lower) return;
    if (fields.refused) {
        fields.tell("(Print)");
        return;
    }
    const double pages =
        flagAt(aPoda, kPlotPrintCurvesSeparately)
            ? static_cast<double>(std::max<std::size_t>(1, curveCount(table, layoutOf(aPoda))))
            : 1;
    fSuperPlotPrintS(drawnDescription(aPoda, note), table, *lower);
    copies().undrawnCurves = note.undrawnCurves;
    copies().fileLabels = note.labelList;
    // Told before the preview shows the graph without its empty half.
    fields.tell("(Print)");
    copies().halfTold = !fields.told.empty();
    copies().previewRequest.errorShown = copies().halfTold;
    fxPrinteS({}, {}, {}, {}, {}, {}, {}, {}, {}, true, std::string(kGraphPainterText), 1, pages);
}
