// The legend: counting points near the corners, the corner with the fewest, the box size and
// the entries.
#include "ulk2win/render/render.h"

namespace {

// Distance between the legend box and the plot's edges.
constexpr double kLegendGap = 8;

}  // namespace

LegendCounts& fKateriVogal(LegendCounts& aVogal, GraPoint aPoint, GraPoint aX0Y0, GraPoint aSizGra,
                           GraSize aSizVog) {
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
