// The plot rectangle: margins for the title and the right edge, then whole device units per
// axis step, so that the ticks fall on whole units apart.
#include <cmath>

#include "ulk2win/render/render.h"

namespace {

double number(const Array& record, std::size_t pos) {
    return record.get(pos).numOr(0);
}

// Device units per step that has a tick (every step, or every 2nd, 5th ... where steps come
// closer than ticks may stand), whole, and the extent they give over the axis range: a plot
// keeps its size however fine its step.
double fittedExtent(double rawExtent, const Array& axis) {
    const double steps =
        stepsBetween(number(axis, kAxisMin), number(axis, kAxisMax), number(axis, kAxisStep));
    // Too many steps to count (a step of a few units in the last place of a large range): the
    // axis shows its first tick alone, and the plot its whole room.
    if (!std::isfinite(steps)) return rawExtent;
    const double ticked = steps / tickEvery(steps, rawExtent);
    const double unitsPerStep = INT(rawExtent / ticked);
    return unitsPerStep * ticked;
}

}  // namespace

Array fKorekcijaKvadranta(Array aPaperSizeN, double nIzhodX, double nIzhodY, const Array& aXos,
                          const Array& aYos, GraPoint aOff00, SizeWH aFontSiz, double& nPaSiX4N,
                          double& nPaSiY4N) {
    const double left = number(aPaperSizeN, kPaperLeft);
    const double bottom = number(aPaperSizeN, kPaperBottom);
    const double topMargin = aFontSiz.height * 5 / 4;
    const double roomX = number(aPaperSizeN, kPaperRight) - left - aOff00.x / 2;
    const double roomY = number(aPaperSizeN, kPaperTop) - bottom - topMargin;
    nPaSiX4N = fittedExtent(roomX - nIzhodX, aXos);
    nPaSiY4N = fittedExtent(roomY - nIzhodY, aYos);
    aPaperSizeN[kPaperRight] = nPaSiX4N + nIzhodX + left;
    aPaperSizeN[kPaperTop] = nPaSiY4N + nIzhodY + bottom;
    return aPaperSizeN;
}
