// The legend: counting points near the corners, the corner with the fewest, the box size and
// the entries.
#include "ulk2win/files/files.h"
#include "ulk2win/render/render.h"

namespace {

// Distance between the legend box and the plot's edges.
constexpr double kLegendGap = 8;
// Between an entry's sample or marker and its label.
constexpr double kLabelGap = 5;
constexpr double kLabelGapAfterMarker = 17.5;
constexpr double kSampleLength = 22;
constexpr double kPrinterSampleLength = 80;

// A single non-empty label text or a single non-zero marker number counts as a list of one.
Array asList(const Value& v) {
    if (v.isArray()) return v.array();
    if ((v.isText() && !EMPTY(v)) || (v.isNumber() && v.num() != 0)) return Array{v};
    return Array();
}

double sampleLength(bool printer) {
    return printer ? kPrinterSampleLength : kSampleLength;
}

}  // namespace

// The box counts a row for every entry, those without a label too; its width depends only
// on whether there are markers.
SizeWH fBoxSizLeg(XbpPresSpace& oPS, const Value& aLabels, const Value& aLines,
                  const Value& aMarker, double nLenY, bool l2Printer) {
    double width = 0;
    double height = 0;
    fAraMaxLenGra(oPS, asList(aLabels), width, height);
    const bool markers = !asList(aMarker).empty();
    const double gap = markers ? kLabelGapAfterMarker : kLabelGap;
    const double sample = markers ? 0 : sampleLength(l2Printer);
    return {width + gap + sample, height * nLenY};
}

LegendCounts& fKateriVogal(LegendCounts& aVogal, GraPoint aPoint, GraPoint aX0Y0, GraPoint aSizGra,
                           SizeWH aSizVog) {
    const bool nearLeft = aPoint.x <= aX0Y0.x + aSizVog.width + kLegendGap;
    const bool nearRight = aPoint.x >= aSizGra.x - aSizVog.width - kLegendGap;
    const bool nearBottom = aPoint.y <= aX0Y0.y + aSizVog.height + kLegendGap;
    const bool nearTop = aPoint.y >= aSizGra.y - aSizVog.height - kLegendGap;
    aVogal[kLegendBottomLeft - 1] += nearLeft && nearBottom;
    aVogal[kLegendBottomRight - 1] += nearRight && nearBottom;
    aVogal[kLegendTopRight - 1] += nearRight && nearTop;
    aVogal[kLegendTopLeft - 1] += nearLeft && nearTop;
    return aVogal;
}

bool fTockaVecja(GraPoint aTocka1, GraPoint aTocka2, int nToc) {
    if (nToc == 1) return aTocka1.x >= aTocka2.x && aTocka1.y >= aTocka2.y;
    if (nToc == 2) return aTocka2.x >= aTocka1.x && aTocka2.y >= aTocka1.y;
    return false;
}

int detail::fewestPointsCorner(const LegendCounts& counts) {
    int best = kLegendTopRight;
    for (const int corner :
         {kLegendBottomRight, kLegendTopRight, kLegendTopLeft, kLegendBottomLeft}) {
        if (counts[corner - 1] < counts[best - 1]) best = corner;
    }
    return best;
}
