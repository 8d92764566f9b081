// The legend: the rectangle it covers in each corner, the points and lines counted there, the
// corner with the fewest, the box size and the entries.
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

bool rightHand(int corner) {
    return corner == kLegendBottomRight || corner == kLegendTopRight;
}

bool lower(int corner) {
    return corner == kLegendBottomLeft || corner == kLegendBottomRight;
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

LegendInk legendInk(XbpPresSpace& oPS, SizeWH aBoxSizLeg, const Array& aLabels,
                    const Array& aMarkers, const Array& aLines, double raise,
                    std::optional<double> nOffLabel) {
    const std::string first = aLabels.get(1).strOr("");
    const bool markers = anyMarker(aMarkers);
    LegendInk ink{.box = aBoxSizLeg,
                  .pitch = rowPitch(oPS, fGraStrLenPS(oPS, first).height, markers),
                  .gap = markers ? kLabelGapAfterMarker : kLabelGap,
                  .below = -GraQueryTextBox(oPS, first).bottomLeft.y};
    if (markers) {
        const SizeWH box = markerBox(oPS);
        if (aLines.empty()) ink.left = box.width / 2;
        ink.below = std::max(ink.below, box.height / 2 - raise / 3);
    }
    ink.shift = nOffLabel.value_or(0) * ink.pitch;
    return ink;
}

GraRect legendCover(const LegendInk& ink, int corner, GraPoint aX0Y0, GraPoint aSizGra) {
    const double width = ink.left + ink.box.width;
    const double height = ink.below + ink.box.height;
    const double left =
        rightHand(corner) ? aSizGra.x - kLegendGap - ink.gap - width : aX0Y0.x + kAxisSideGap;
    const double bottom = lower(corner) ? aX0Y0.y + kAxisSideGap + ink.shift
                                        : aSizGra.y - kLegendGap - height - ink.shift;
    return {left, bottom, left + width, bottom + height};
}

LegendAreas::LegendAreas(const LegendInk& ink, GraPoint aX0Y0, GraPoint aSizGra, double reach) {
    const GraRect lowerLeft = legendCover(ink, kLegendBottomLeft, aX0Y0, aSizGra);
    const GraRect upperRight = legendCover(ink, kLegendTopRight, aX0Y0, aSizGra);
    left_ = lowerLeft.right + reach;
    bottom_ = lowerLeft.top + reach;
    right_ = upperRight.left - reach;
    top_ = upperRight.bottom - reach;
}

// A segment whose ends lie on different sides of both edges of an area: one end within its
// edge across and the other within its edge upward. It crosses the area where it passes the edge
// across within the edge upward.
void LegendAreas::countCrossings(LegendCounts& counts, GraPoint a, unsigned aSides, GraPoint b,
                                 unsigned bSides) const {
    for (std::size_t c = 0; c < kCorners.size(); ++c) {
        const unsigned area = kCorners[c];
        const unsigned across = area & kAcross;
        const unsigned upward = area & kUpward;
        if ((aSides & area) == area || (bSides & area) == area) continue;
        if (!((aSides ^ bSides) & across) || !((aSides ^ bSides) & upward)) continue;
        const GraPoint within = (aSides & across) ? a : b;
        const GraPoint beyond = (aSides & across) ? b : a;
        const double edgeX = across == kLeftSide ? left_ : right_;
        const double y =
            within.y + (edgeX - within.x) / (beyond.x - within.x) * (beyond.y - within.y);
        counts[c] += upward == kLowerSide ? y <= bottom_ : y >= top_;
    }
}

LegendCounts LegendTally::counts() const {
    LegendCounts sums = crossings;
    for (unsigned sides = 0; sides < bySides.size(); ++sides) {
        for (std::size_t c = 0; c < sums.size(); ++c) {
            const unsigned area = LegendAreas::kCorners[c];
            if ((sides & area) == area) sums[c] += bySides[sides];
        }
    }
    return sums;
}

void fLegenda(XbpPresSpace& oPS, GraPoint aX0Y0, GraPoint aSizGra, SizeWH aBoxSizLeg,
              const LegendCounts& aVogal, const Value& aLabels, const Value& aColors,
              const Value& aMarkers, const Value& aLines, std::optional<SizeWH> aFontS,
              bool l2printer, double nLen, std::optional<double> nLineT3,
              std::optional<double> nLineWidth, bool lLineT, std::optional<double> nOffLabel) {
    const int corner = detail::fewestPointsCorner(aVogal);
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
    const LegendInk ink = legendInk(oPS, aBoxSizLeg, labels, markers, lines, raise, nOffLabel);
    const GraRect cover = legendCover(ink, corner, aX0Y0, aSizGra);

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

        const double gap = hasMarker ? kLabelGapAfterMarker : kLabelGap;
        const double sample = hasSample ? sampleLength(l2printer) : 0;
        // In a right-hand corner a row starts its own label gap left of the labels' column.
        const double x = cover.left + ink.left + (rightHand(corner) ? ink.gap - gap : 0);
        const double y = cover.bottom + ink.below + double(i - 1) * ink.pitch;
        if (hasSample) GraLine(oPS, GraPoint{x, y + raise / 4}, {x + sample, y + raise / 4});
        if (hasMarker) GraMarker(oPS, GraPoint{x + sample, y + raise / 3});
        fGraString(oPS, x + sample + gap, y, label.strOr(""));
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
