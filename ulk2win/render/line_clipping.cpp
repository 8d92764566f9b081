// Where a point lies relative to the plot rectangle, and the piece of a segment inside it.
#include "ulk2win/graphics/graphics.h"
#include "ulk2win/render/render.h"

namespace {

struct Edges {
    double left, right, bottom, top;
};

Edges edgesOf(const PlotCorners& r) {
    return {r[kCornerBottomLeft].x, r[kCornerBottomRight].x, r[kCornerBottomLeft].y,
            r[kCornerTopRight].y};
}

}  // namespace

// "Below" compares y itself, like every other test: a point on or just above a bottom edge
// that lies between two whole device units is inside.
int fKamPade(const PlotCorners& aVogali, GraPoint aTocka) {
    const Edges e = edgesOf(aVogali);
    const double x = aTocka.x;
    const double y = aTocka.y;
    const bool besideY = e.bottom <= y && y <= e.top;
    if (x < e.left && besideY) return kRegionLeft;
    if (x > e.right && besideY) return kRegionRight;
    if (y > e.top) {
        if (x < e.left) return kRegionAboveLeft;
        return x > e.right ? kRegionAboveRight : kRegionAbove;
    }
    if (y < e.bottom) {
        if (x < e.left) return kRegionBelowLeft;
        return x > e.right ? kRegionBelowRight : kRegionBelow;
    }
    return kRegionInside;
}

bool fMedTockama(double nY, double nY1, double nY2) {
    return nY1 <= nY && nY <= nY2;
}

bool fMedTockamaObe(std::optional<GraPoint> aTocka, GraPoint aTocka1, GraPoint aTocka2) {
    if (!aTocka) return false;
    const auto between = [](double v, double a, double b) {
        return a <= b ? fMedTockama(v, a, b) : fMedTockama(v, b, a);
    };
    return between(aTocka->x, aTocka1.x, aTocka2.x) && between(aTocka->y, aTocka1.y, aTocka2.y);
}

// Tries the edges next to the end's region in turn; a later accepted crossing wins.
std::optional<GraPoint> fZnotrajRobov(const PlotCorners& aVogali, GraPoint aTocka1,
                                      GraPoint aTocka2) {
    const int r1 = fKamPade(aVogali, aTocka1);
    if (r1 == kRegionInside) return aTocka1;
    const int r2 = fKamPade(aVogali, aTocka2);
    if (r2 == r1) return std::nullopt;

    const Edges e = edgesOf(aVogali);
    std::optional<GraPoint> result;
    const auto accept = [&](GraPoint crossing) {
        if (fMedTockamaObe(crossing, aTocka1, aTocka2)) result = crossing;
    };
    const auto side = [&](double x) {
        const std::optional<double> y = detail::lineYAt(aTocka1, aTocka2, x);
        if (y && fMedTockama(*y, e.bottom, e.top)) accept({x, *y});
    };
    const auto bottomOrTop = [&](double y) {
        const std::optional<double> x = detail::lineXAt(aTocka1, aTocka2, y);
        if (x && fMedTockama(*x, e.left, e.right)) accept({*x, y});
    };
    if (r1 == kRegionBelowLeft || r1 == kRegionAboveLeft || r1 == kRegionLeft) side(e.left);
    if (r1 == kRegionBelowRight || r1 == kRegionAboveRight || r1 == kRegionRight) side(e.right);
    if (r1 == kRegionBelowLeft || r1 == kRegionBelow || r1 == kRegionBelowRight) {
        bottomOrTop(e.bottom);
    }
    if (r1 == kRegionAboveRight || r1 == kRegionAbove || r1 == kRegionAboveLeft) {
        bottomOrTop(e.top);
    }
    return result;
}
