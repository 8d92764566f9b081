// The graph title, centred above the plot frame.
#include "ulk2win/files/files.h"
#include "ulk2win/graphics/graphics.h"
#include "ulk2win/render/render.h"

namespace {

// The Central European character set, in which the title is made.
constexpr int kTitleCodePage = 238;

}  // namespace

// Text that would start before the range, or is wider than it, starts at its left end: centre 50,
// width 40 and a range of 40 to 100 give 30, so 40.
double centredWithin(double centre, double width, double left, double right) {
    const double at = centre - width / 2;
    if (at < left || width > right - left) return left;
    return at + width > right ? right - width : at;
}

std::optional<GraPoint> fDrawTitle(XbpPresSpace& oPS, const Value& cTitle, const Value& aFont2,
                                   double nIzhodX, double nIzhodY, double nPaSiX4, double nPaSiY4,
                                   std::optional<std::array<double, 2>> aAcross) {
    // The font is set before the title is measured below, and stays current even when a nil title
    // ends the call.
    if (fIsArray(aFont2, 2)) {
        GraSetFont(oPS, fSetFontS(oPS, aFont2.array()[2].strOr(""), {}, {}, {}, kTitleCodePage));
    }
    if (cTitle.isNil()) return std::nullopt;
    std::string title = cTitle.strOr("");
    const double edge = detail::edgeGap(oPS);
    // Cut before measuring, to the same room that the centring below keeps to.
    if (aAcross) title = fitTextWidth(oPS, title, (*aAcross)[1] - (*aAcross)[0] - 2 * edge);
    const SizeWH size = fGraStrLenPS(oPS, title);
    // Centred over the frame here; x is replaced when a span is given.
    GraPoint at{nIzhodX + (nPaSiX4 - size.width) / 2, nIzhodY + nPaSiY4 + size.height / 4};
    if (aAcross) {
        at.x = centredWithin(nIzhodX + nPaSiX4 / 2, size.width, (*aAcross)[0] + edge,
                             (*aAcross)[1] - edge);
    }
    fGraString(oPS, at.x, at.y, title);
    return at;
}
