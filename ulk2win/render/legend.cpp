// The legend: counting points near the corners, the corner with the fewest, the box size and
// the entries.
#include <algorithm>
#include <cmath>

#include "ulk2win/files/files.h"
#include "ulk2win/graphics/graphics.h"
#include "ulk2win/render/render.h"

namespace {

// Distance between the legend box and the plot's edges; on the axes' sides, the left and the
// bottom, between the box and the ends of the ticks that stand inside the plot there.
constexpr double kLegendGap = 8;
constexpr double kAxisSideGap = kLegendGap + detail::kMajorTick;
// Between an entry's sample or marker and its label.
constexpr double kLabelGap = 5;
constexpr double kLabelGapAfterMarker = 17.5;
constexpr double kSampleLength = 22;
constexpr double kPrinterSampleLength = 80;
constexpr double kPrinterLineWidth = 2;

// A single non-empty label text or a single non-zero marker number counts as a list of one.
Array asList(const Value& v) {
    if (v.isArray()) return v.array();
    if ((v.isText() && !EMPTY(v)) || (v.isNumber() && v.num() != 0)) return Array{v};
    return Array();
}

double sampleLength(bool printer) {
    return printer ? kPrinterSampleLength : kSampleLength;
}

bool anyMarker(const Array& markers) {
    return std::ranges::any_of(markers, &Value::isNumber);
}

// The box of the markers that the space draws.
SizeWH markerBox(XbpPresSpace& ps) {
    const Value box = GraSetAttrMarker(ps).get(kMarkerAttrBox);
    if (!box.isArray()) return {};
    return {box.array().get(1).numOr(0), box.array().get(2).numOr(0)};
}

// The distance between the rows of the entries: a label's height, or where markers are
// taller than that, a marker's height and the gap that tick labels keep (a quarter of a
// label's height), so that the markers of neighbouring entries keep apart.
double rowPitch(XbpPresSpace& ps, double labelHeight, bool markers) {
    if (!markers) return labelHeight;
    return std::max(labelHeight, markerBox(ps).height + labelHeight / 4);
}

// How far the entries' ink reaches beyond where their rows start: left of it, the half of a
// marker that no line sample stands before; below the first row's baseline, its label's
// descent or the lower half of its marker.
struct InkReach {
    double left = 0;
    double below = 0;
};

InkReach inkReach(XbpPresSpace& ps, std::string_view label, bool markers, bool samples,
                  double markerRaise) {
    const double descent = -GraQueryTextBox(ps, label).bottomLeft.y;
    if (!markers) return {0, descent};
    const SizeWH box = markerBox(ps);
    return {samples ? 0 : box.width / 2, std::max(descent, box.height / 2 - markerRaise)};
}

// Where the rows of the entries start and the box's lower edge: the gap in from the corner's
// edges, and on the axes' sides from the ends of the ticks, with the ink that reaches beyond
// the rows kept inside; in a right-hand corner a row starts its label gap further left.
GraPoint rowStart(int corner, GraPoint lowerLeft, GraPoint upperRight, SizeWH box, double gap,
                  InkReach reach) {
    const bool left = corner == kLegendBottomLeft || corner == kLegendTopLeft;
    const bool bottom = corner == kLegendBottomLeft || corner == kLegendBottomRight;
    return {
        left ? lowerLeft.x + kAxisSideGap + reach.left
             : upperRight.x - box.width - kLegendGap - gap,
        bottom ? lowerLeft.y + kAxisSideGap + reach.below : upperRight.y - box.height - kLegendGap};
}

}  // namespace

SizeWH fBoxSizLeg(XbpPresSpace& oPS, const Value& aLabels, const Value& aLines,
                  const Value& aMarker, double nLenY, bool l2Printer) {
    double width = 0;
    double height = 0;
    fAraMaxLenGra(oPS, asList(aLabels), width, height);
    const bool markers = !asList(aMarker).empty();
    const double gap = markers ? kLabelGapAfterMarker : kLabelGap;
    const double sample = markers ? 0 : sampleLength(l2Printer);
    return {width + gap + sample, rowPitch(oPS, height, anyMarker(asList(aMarker))) * nLenY};
}

LegendCounts& fKateriVogal(LegendCounts& aVogal, GraPoint aPoint, GraPoint aX0Y0, GraPoint aSizGra,
                           SizeWH aSizVog) {
    const bool nearLeft = aPoint.x <= aX0Y0.x + aSizVog.width + kAxisSideGap;
    const bool nearRight = aPoint.x >= aSizGra.x - aSizVog.width - kLegendGap;
    const bool nearBottom = aPoint.y <= aX0Y0.y + aSizVog.height + kAxisSideGap;
    const bool nearTop = aPoint.y >= aSizGra.y - aSizVog.height - kLegendGap;
    aVogal[kLegendBottomLeft - 1] += nearLeft && nearBottom;
    aVogal[kLegendBottomRight - 1] += nearRight && nearBottom;
    aVogal[kLegendTopRight - 1] += nearRight && nearTop;
    aVogal[kLegendTopLeft - 1] += nearLeft && nearTop;
    return aVogal;
}

void fLegenda(XbpPresSpace& oPS, GraPoint aX0Y0, GraPoint aSizGra, SizeWH aBoxSizLeg,
              const LegendCounts& aVogal, const Value& aLabels, const Value& aColors,
              const Value& aMarkers, const Value& aLines, std::optional<SizeWH> aFontS,
              bool l2printer, double nLen, std::optional<double> nLineT3,
              std::optional<double> nLineWidth, bool lLineT, std::optional<double> nOffLabel) {
    const int corner = detail::fewestPointsCorner(aVogal);
    const bool bottomCorner = corner == kLegendBottomLeft || corner == kLegendBottomRight;
    const double lineWidth =
        l2printer ? kPrinterLineWidth : nLineWidth.value_or(nLineT3.value_or(0));
    const Array labels = aLabels.isArray() ? aLabels.array() : Array();
    const Array colors = aColors.isArray() ? aColors.array() : Array();
    const Array markers = aMarkers.isArray() ? aMarkers.array() : Array();
    const Array lines = aLines.isArray() ? aLines.array() : Array();
    if (!aFontS) {
        SizeWH measured;
        fAraMaxLenGra(oPS, labels, measured.width, measured.height);
        aFontS = measured;
    }
    const double raise = aFontS->height;
    const bool markerRows = anyMarker(markers);
    const InkReach reach =
        inkReach(oPS, labels.get(1).strOr(""), markerRows, !lines.empty(), raise / 3);

    Value label;
    Value marker;
    for (std::size_t i = 1; double(i) <= nLen; ++i) {
        if (i <= colors.size())
            GraSetColor(oPS, colors[i].isNumber() ? colors[i].num() : std::optional<double>());
        if (i <= labels.size()) label = labels[i];
        if (i <= markers.size()) marker = markers[i];
        const bool hasMarker = marker.isNumber();
        const bool hasSample = i <= lines.size();
        if (hasSample) {
            fSetAttrLine(oPS, Array{Value(), Value(), lineWidth, lLineT ? Value(0) : lines[i]});
        }
        if (hasMarker) fxSetAttrMarker(oPS, detail::markerCode(marker));
        if (EMPTY(label)) continue;

        const std::string text = label.strOr("");
        const double height = fGraStrLenPS(oPS, text).height;
        const double gap = hasMarker ? kLabelGapAfterMarker : kLabelGap;
        const double sample = hasSample ? sampleLength(l2printer) : 0;
        const GraPoint start = rowStart(corner, aX0Y0, aSizGra, aBoxSizLeg, gap, reach);
        const double pitch = rowPitch(oPS, height, markerRows);
        double y = start.y + double(i - 1) * pitch;
        if (nOffLabel) y += (bottomCorner ? 1 : -1) * *nOffLabel * pitch;
        if (hasSample)
            GraLine(oPS, GraPoint{start.x, y + raise / 4}, {start.x + sample, y + raise / 4});
        if (hasMarker) GraMarker(oPS, GraPoint{start.x + sample, y + raise / 3});
        fGraString(oPS, start.x + sample + gap, y, text);
    }
}

bool fTockaVecja(GraPoint aTocka1, GraPoint aTocka2, int nToc) {
    if (nToc == 1) return aTocka1.x >= aTocka2.x && aTocka1.y >= aTocka2.y;
    if (nToc == 2) return aTocka2.x >= aTocka1.x && aTocka2.y >= aTocka1.y;
    return false;
}

namespace {

bool legendFits(XbpPresSpace& ps, const detail::LegendEntries& e, bool printer, SizeWH room) {
    const SizeWH box = fBoxSizLeg(ps, e.labels, e.lines, e.markers, e.count, printer);
    return box.width <= room.width && box.height <= room.height;
}

Ref<XbpFont> fontOfSize(const XbpFont& font, double size) {
    auto sized = make<XbpFont>();
    sized->familyName = font.familyName;
    sized->nominalPointSize = size;
    sized->bold = font.bold;
    sized->italic = font.italic;
    sized->codePage = font.codePage;
    sized->create();
    return sized;
}

// Makes current the largest size of the font below its own, down to kLeastLegendPoints, at which
// the entries fit, and says whether there is one; the least is left current where there is
// none. Sizes beyond the fitting's largest start there: no plot holds a legend that large.
bool shrinkToFit(XbpPresSpace& ps, const XbpFont& font, const detail::LegendEntries& entries,
                 bool printer, SizeWH room) {
    const double largest = std::min(std::floor(font.nominalPointSize) - 1, kMaxFitPointSize);
    // NaN too.
    if (!(largest >= detail::kLeastLegendPoints)) return false;
    const std::size_t sizes = std::size_t(largest - detail::kLeastLegendPoints) + 1;
    const auto sizeAt = [largest](std::size_t k) { return largest - double(k); };
    const std::size_t k = firstStepReached(sizes, [&](std::size_t k) {
        GraSetFont(ps, fontOfSize(font, sizeAt(k)));
        return legendFits(ps, entries, printer, room);
    });
    GraSetFont(ps, fontOfSize(font, sizeAt(std::min(k, sizes - 1))));
    return k < sizes;
}

// The entry of a list that entry `i` takes: short lists carry their last entry over.
Value carried(const Array& list, std::size_t i) {
    return list.empty() ? Value() : list[std::min(i, list.size())];
}

// The first `kept` entries, then the entry "...".
detail::LegendEntries cutLegend(const detail::LegendEntries& e, std::size_t kept) {
    detail::LegendEntries cut;
    Array lines = e.lines.isArray() ? e.lines.array() : Array();
    for (std::size_t i = 1; i <= kept; ++i) {
        cut.labels.push(carried(e.labels, i));
        if (!e.colors.empty()) cut.colors.push(carried(e.colors, i));
        if (!e.markers.empty()) cut.markers.push(carried(e.markers, i));
    }
    cut.labels.push("...");
    if (!e.colors.empty()) cut.colors.push(kColorBlack);
    // After entries with markers, a blank marker lines the "..." up with their labels.
    const bool marked = carried(e.markers, std::max<std::size_t>(kept, 1)).isNumber();
    if (!e.markers.empty()) cut.markers.push(marked ? Value(kMarkerBlank) : Value());
    if (e.lines.isArray()) {
        Array keptLines;
        for (std::size_t i = 1; i <= std::min(kept, lines.size()); ++i)
            keptLines.push(lines[i]);
        cut.lines = keptLines;
    }
    cut.count = double(kept + 1);
    return cut;
}

}  // namespace

detail::LegendEntries detail::fitLegend(XbpPresSpace& ps, const LegendEntries& entries,
                                        bool printer, SizeWH plot) {
    const SizeWH room{plot.width - kLegendGap - kAxisSideGap,
                      plot.height - kLegendGap - kAxisSideGap};
    if (entries.labels.empty() || legendFits(ps, entries, printer, room)) return entries;
    const Ref<XbpFont> font = GraSetFont(ps);
    if (font && shrinkToFit(ps, *font, entries, printer, room)) return entries;
    LegendEntries fitted = entries;
    const SizeWH box = fBoxSizLeg(ps, entries.labels, entries.lines, entries.markers, 1, printer);
    const double rows = box.height > 0 ? std::floor(room.height / box.height) : entries.count;
    if (rows < entries.count) fitted = cutLegend(entries, std::size_t(std::max(rows, 1.0)) - 1);
    // Labels wider than the plot are cut, each by what the widest is too wide.
    const SizeWH width = fBoxSizLeg(ps, fitted.labels, fitted.lines, fitted.markers, 1, printer);
    if (width.width > room.width) {
        fitted.labels = fitted.labels.clone();
        double widest = 0;
        double height = 0;
        fAraMaxLenGra(ps, fitted.labels, widest, height);
        const double labelRoom = widest - (width.width - room.width);
        for (Value& label : fitted.labels)
            label = fitTextWidth(ps, label.strOr(""), labelRoom);
    }
    return fitted;
}

int detail::fewestPointsCorner(const LegendCounts& counts) {
    int best = kLegendTopRight;
    for (const int corner :
         {kLegendBottomRight, kLegendTopRight, kLegendTopLeft, kLegendBottomLeft}) {
        if (counts[corner - 1] < counts[best - 1]) best = corner;
    }
    return best;
}

int detail::markerCode(const Value& marker) {
    return static_cast<int>(std::clamp(marker.num(), -1.0, 1000.0));
}
