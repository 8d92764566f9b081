// Fitting, centring, zooming and scroll limits of the preview's sheet.
#include <algorithm>
#include <cmath>

#include "ulk2win/print/print.h"

namespace {

enum { kLeft, kBottom, kRight, kTop };  // 0-based positions of a corner-form rectangle
constexpr double kInset = 2.5;

// An offset past the overflow is pulled back to it: a view of 500 in a window of 300 turns 250
// into 200. The lower bound comes last because a view smaller than the window makes the overflow
// negative, which has to end as 0.
double clampOffset(double view, double window, double offset) {
    if (view - offset < window) offset = view - window;
    return std::max(offset, 0.0);
}

}  // namespace

PreviewRect& fPortLand(const Array& aPageSize, PreviewRect& aRectScaled, double nMin, double nMax) {
    const double pw = aPageSize.get(1).numOr(0);
    const double ph = aPageSize.get(2).numOr(0);
    double& width = aRectScaled[2];
    double& height = aRectScaled[3];
    // Both branches below divide by the larger side, so one positive side is enough; square paper
    // takes the last branch.
    if (std::max(pw, ph) <= 0) {
        width = height = 0;
    } else if (pw > ph) {
        width = nMax;
        height = ph * nMax / pw;
    } else {
        height = nMin;
        width = pw * nMin / ph;
    }
    return aRectScaled;
}

PreviewRect& fPrinCenter(PreviewRect& aRectScaled, const PreviewRect& aPreR) {
    // Read before the edges are written: positions 2 and 3 hold the size on entry and the right
    // and top edges on return. A width of 300 in the area {1, 1, 600, 400} gives left 153.5 and
    // right 448.5.
    const double w = aRectScaled[2];
    const double h = aRectScaled[3];
    aRectScaled[kLeft] = (aPreR[2] - w) / 2 + aPreR[0] + kInset;
    aRectScaled[kBottom] = (aPreR[3] - h) / 2 + aPreR[1] + kInset;
    aRectScaled[kRight] = w + aRectScaled[kLeft] - 2 * kInset;
    aRectScaled[kTop] = h + aRectScaled[kBottom] - 2 * kInset;
    return aRectScaled;
}

PreviewRect& fResizeVP(PreviewRect& aVp, double nRes) {
    const double width = std::trunc((aVp[kRight] - aVp[kLeft]) * nRes);
    const double height = std::trunc((aVp[kTop] - aVp[kBottom]) * nRes);
    aVp[kRight] = aVp[kLeft] + width;
    aVp[kTop] = aVp[kBottom] + height;
    return aVp;
}

double fHorCheck(const PreviewRect& aView, const PreviewRect& aWind, double nStepOff) {
    return clampOffset(aView[kRight] - aView[kLeft], aWind[kRight] - aWind[kLeft], nStepOff);
}

double fVerCheck(const PreviewRect& aView, const PreviewRect& aWind, double nStepOff) {
    return clampOffset(aView[kTop] - aView[kBottom], aWind[kTop] - aWind[kBottom], nStepOff);
}
