// Error-bar glyphs of the bound columns, and the cutting of a spline's point list to a length
// that the curve call takes.
#include "ulk2win/render/render.h"

namespace {

bool divisibleBy3(int n) {
    return n % 3 == 0;
}

// The curve call takes 3k + 1 points from the list's first one, 3k from the pen.
std::size_t remainderOf(bool lPenPos) {
    return lPenPos ? 0 : 1;
}

}  // namespace

void fGraZnakNapaka(XbpPresSpace& oPS, GraPoint aPos, double nFak, int iPl) {
    const double size = detail::kErrorBarGlyph * nFak;
    GraLine(oPS, GraPoint{aPos.x - size / 2, aPos.y}, {aPos.x + size / 2, aPos.y});
    if (divisibleBy3(iPl)) GraLine(oPS, aPos, {aPos.x, aPos.y - size});
    if (divisibleBy3(iPl - 1)) GraLine(oPS, aPos, {aPos.x, aPos.y + size});
}

std::vector<GraPoint>& fResizaSpline(bool lPenPos, std::vector<GraPoint>& aSpline) {
    const std::size_t n = aSpline.size();
    std::size_t keep = 3 * (n / 3) + remainderOf(lPenPos);
    if (keep > n) keep = keep >= 3 ? keep - 3 : 0;
    aSpline.resize(keep);
    return aSpline;
}

bool fCanDrawSpline(bool lPenPos, const std::vector<GraPoint>& aPoints) {
    const std::size_t n = aPoints.size();
    return n >= 3 && n % 3 == remainderOf(lPenPos);
}
