// Small drawing functions: polylines and boxes on a window, parallel lines in a box, a band
// around a segment with its hatching, small figures, a bitmap through a clipping rectangle, and
// RGB colours mapped to a presentation space.
#include <cmath>

#include "ulk2win/graphics/graphics.h"
#include "ulk2win/graphics/graphics_internal.h"

namespace {

GraPoint rounded(GraPoint p) {
    return {ROUND(p.x, 0), ROUND(p.y, 0)};
}

GraPoint plus(GraPoint a, GraPoint b) {
    return {a.x + b.x, a.y + b.y};
}

GraPoint minus(GraPoint a, GraPoint b) {
    return {a.x - b.x, a.y - b.y};
}

// The hatch lines between two sides of a band, from1-end1 and from2-end2: a point on each side
// moves `count` times by the x of `step` and onto its side at that x (by the y of `step`, onto
// its side at that y, when the step has no x part), and a line joins the two points each time.
// A line is left out when a side gives no point there.
struct Hatching {
    GraPoint from1, end1, from2, end2;
    GraPoint step;
    double count;

    void draw(XbpPresSpace& ps) const {
        if (!(count >= 1) || !std::isfinite(count)) return;
        GraPoint p = from1, q = from2;
        for (double k = 1; k <= count; ++k) {
            const bool pOnSide = advance(p, from1, end1);
            const bool qOnSide = advance(q, from2, end2);
            if (pOnSide && qOnSide) GraLine(ps, p, q);
        }
    }

    // Moves a point one step and onto the side from-end; false when the side gives no point
    // there, the point then having moved along the step alone.
    bool advance(GraPoint& point, GraPoint from, GraPoint end) const {
        if (step.x == 0) {
            point.y += step.y;
            const std::optional<double> x = detail::lineXAt(from, end, point.y);
            if (x) point.x = *x;
            return x.has_value();
        }
        point.x += step.x;
        const std::optional<double> y = detail::lineYAt(from, end, point.x);
        if (y) point.y = *y;
        return y.has_value();
    }
};

}  // namespace

// ---- Lines and boxes on a window ----------------------------------------------------------

void fxGraLine(const Ref<XbpWindow>& dA, const Array& aPoint, std::optional<double> nALtype,
               std::optional<double> nFGcol) {
    if (!dA) return;
    detail::WindowLock lock(dA);
    XbpPresSpace& ps = lock.ps();
    fGraAttribut(ps, std::nullopt, nALtype, std::nullopt, nFGcol);
    for (std::size_t i = 1; i < aPoint.size(); ++i) {
        const std::optional<GraPoint> from = graPointOf(aPoint[i]), to = graPointOf(aPoint[i + 1]);
        if (from && to) GraLine(ps, from, *to);
    }
}

void fxGraBox(const Ref<XbpWindow>& dA, const Array& aPoint, std::optional<double> nALtype) {
    if (!dA) return;
    detail::WindowLock lock(dA);
    fGraAttribut(lock.ps(), std::nullopt, nALtype);
    const std::optional<GraPoint> a = graPointOf(aPoint.get(1)), b = graPointOf(aPoint.get(2));
    if (a && b) GraBox(lock.ps(), *a, *b);
}

void fGralineLockPS(const Ref<XbpWindow>& oSta, const Array& aPos, const Array& aSiz,
                    std::optional<double> nColor) {
    if (!oSta) return;
    detail::WindowLock lock(oSta);
    if (nColor) fxSetAttrLine(lock.ps(), std::nullopt, nColor);
    const std::optional<GraPoint> from = graPointOf(aPos), to = graPointOf(aSiz);
    if (from && to) GraLine(lock.ps(), from, *to);
}

// ---- Lines on a presentation space --------------------------------------------------------

XbpPresSpace& fxGraLineFrTo(XbpPresSpace& oPS, const Array& aFrom, const Array& aTo, int nType,
                            double nNum) {
    const std::optional<GraPoint> from = graPointOf(aFrom), to = graPointOf(aTo);
    if (!from || !to || !std::isfinite(nNum)) return oPS;
    const double dx = (to->x - from->x) / nNum, dy = (to->y - from->y) / nNum;
    for (double k = 1; k <= nNum; ++k) {
        if (nType == 1)
            GraLine(oPS, GraPoint{from->x, from->y + k * dy}, {to->x, from->y + k * dy});
        if (nType == 2)
            GraLine(oPS, GraPoint{from->x + k * dx, from->y}, {from->x + k * dx, to->y});
    }
    return oPS;
}

void fGraLineBox(XbpPresSpace& oPS, const Array& aFrom, const Array& aTo, double nKot, double nDeb,
                 int nTyp, double nPix) {
    const std::optional<GraPoint> from = graPointOf(aFrom), to = graPointOf(aTo);
    if (!from || !to) return;
    const double s = SIN(DTOR(90 - nKot)), c = COS(DTOR(90 - nKot));
    const GraPoint offset{nDeb * s, -nDeb * c};

    // Corners v1 to v4 go round the band; the cap at the start is drawn from its middle
    // outwards. Every drawn point is rounded, and so are the corners but v1, from which the
    // hatching starts.
    const GraPoint start = rounded(*from);
    const GraPoint v1 = plus(*from, offset);
    GraLine(oPS, start, rounded(v1));
    const GraPoint v2 = rounded(minus(start, offset));
    GraLine(oPS, start, v2);
    const GraPoint v3 = rounded(minus(*to, offset));
    GraLine(oPS, v2, v3);
    const GraPoint v4 = rounded(plus(v3, plus(offset, offset)));
    GraLine(oPS, v3, v4);
    GraLine(oPS, v4, rounded(v1));

    if (nPix == 0) return;
    if (nTyp == 1) {
        const double n = detail::distance(v4, v1) / nPix;
        const GraPoint step{(v4.x - v1.x) / n, (v4.y - v1.y) / n};
        Hatching{v1, v4, v2, v3, step, n}.draw(oPS);
    } else if (nTyp == 2) {
        const double n = detail::distance(v2, v1) / nPix;
        const GraPoint step{(v2.x - v1.x) / n, (v2.y - v1.y) / n};
        Hatching{v1, v2, v4, v3, step, n}.draw(oPS);
    }
}

Array fRound(Array aPom, int nR) {
    for (Value& v : aPom) {
        if (v.isNumber()) v = ROUND(v.num(), nR);
    }
    return aPom;
}

// ---- Small figures ------------------------------------------------------------------------

void fDrawCross(XbpPresSpace& oPS, double nPosX, double nPosY) {
    GraLine(oPS, GraPoint{nPosX - 2, nPosY}, {nPosX + 2, nPosY});
    GraLine(oPS, GraPoint{nPosX, nPosY - 2}, {nPosX, nPosY + 2});
}

void fDrawDot(XbpPresSpace& oPS, double nPosX, double nPosY) {
    GraMarker(oPS, GraPoint{nPosX, nPosY});
}

void fDrawArrow(XbpPresSpace& oPS, double nPosX, double nPosY) {
    constexpr double kLength = 8, kHead = kLength / 4;
    fxSetAttrLine(oPS, kLineSolid, kColorBlack);
    const GraPoint tip{nPosX, nPosY + kLength};
    GraLine(oPS, GraPoint{nPosX, nPosY}, tip);
    GraLine(oPS, tip, {nPosX - kHead, tip.y - kHead});
    GraLine(oPS, tip, {nPosX + kHead, tip.y - kHead});
}

XbpPresSpace& fDrawPuscica(XbpPresSpace& oPS, double nPosX, double nPosY, double nVis,
                           double nDeb) {
    const double x = nPosX, y = nPosY, v = nVis, d = nDeb;
    const Array outline{Array{x - d / 2, y},         Array{x - d / 2, y + v},
                        Array{x - 3 * d / 2, y + v}, Array{x, y + v + 2 * d},
                        Array{x + 3 * d / 2, y + v}, Array{x + d / 2, y + v},
                        Array{x + d / 2, y},         Array{x - d / 2, y}};
    GraPathBegin(oPS);
    GraPos(oPS, GraPoint{x, y});
    DrawPolyLine(oPS, outline);
    GraPathEnd(oPS);
    fGraAttribut(oPS);
    GraPathFill(oPS);
    return oPS;
}

// ---- Bitmap -------------------------------------------------------------------------------

void PaintBMP(const Ref<XbpWindow>& oXbp, const XbpBitmap& oBmp, const Array& aClip) {
    if (!oXbp) return;
    detail::WindowLock lock(oXbp);
    XbpPresSpace& ps = lock.ps();
    const double x1 = aClip.get(1).numOr(0), y1 = aClip.get(2).numOr(0);
    const double x2 = aClip.get(3).numOr(0), y2 = aClip.get(4).numOr(0);
    GraPathBegin(ps);
    GraBox(ps, {x1 - 1, y1 - 1}, {x2 + 1, y2 + 1}, kGraBoxFill);
    GraPathEnd(ps);
    GraPathClip(ps, true);
    const SizeWH size = oXbp->currentSize();
    oBmp.draw(ps, GraRect{0, 0, size.width, size.height});
    GraPathClip(ps, false);
}

// ---- Colour mapping -----------------------------------------------------------------------

namespace {

// The colour of the triple: an RGB colour number on a space without a colour table, else the
// table's index for it; none when the table has no entry.
std::optional<double> tableColor(XbpPresSpace& ps, const std::array<int, 3>& rgb) {
    if (ps.maxColorIndex(false) == 0) return GraMakeRGBColor(rgb);
    const std::optional<int> index = ps.mapColor(rgb, true);
    if (!index) return std::nullopt;
    return *index;
}

// The table index that fxRGB defines for a triple the table does not hold.
constexpr int kExtraColorIndex = 16;

}  // namespace

double fxRGB(XbpPresSpace& oPS, const Array& aPos, const std::array<int, 3>& aRGB, const Value& cS,
             bool lBac) {
    std::optional<double> color = tableColor(oPS, aRGB);
    if (!color) {
        oPS.setColorIndex(kExtraColorIndex, aRGB);
        color = kExtraColorIndex;
    }
    GraSetColor(oPS, *color, lBac ? *color : static_cast<double>(kColorWhite));
    const std::optional<GraPoint> at = graPointOf(aPos);
    if (!cS.isText() || !at) return *color;
    if (lBac) {
        const GraTextBox box = GraQueryTextBox(oPS, cS.text());
        GraBox(oPS, *at, {at->x + box.width(), at->y + box.height()}, kGraBoxOutline);
    }
    GraStringAt(oPS, *at, cS.text());
    return *color;
}

std::optional<double> fxRGBdA(const Ref<XbpWindow>& dA, const std::array<int, 3>& aRGB,
                              const Value& nColor) {
    if (!dA) return std::nullopt;
    detail::WindowLock lock(dA);
    return tableColor(lock.ps(), aRGB);
}
