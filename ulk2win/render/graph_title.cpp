// The graph title, centred above the plot frame.
#include "ulk2win/files/files.h"
#include "ulk2win/graphics/graphics.h"
#include "ulk2win/render/render.h"

namespace {

// The Central European character set, in which the title is made.
constexpr int kTitleCodePage = 238;

}  // namespace

std::optional<GraPoint> fDrawTitle(XbpPresSpace& oPS, const Value& cTitle, const Value& aFont2,
                                   double nIzhodX, double nIzhodY, double nPaSiX4, double nPaSiY4) {
    if (fIsArray(aFont2, 2)) {
        GraSetFont(oPS, fSetFontS(oPS, aFont2.array()[2].strOr(""), {}, {}, {}, kTitleCodePage));
    }
    if (cTitle.isNil()) return std::nullopt;
    const std::string title = cTitle.strOr("");
    const SizeWH size = fGraStrLenPS(oPS, title);
    const GraPoint at{nIzhodX + (nPaSiX4 - size.width) / 2, nIzhodY + nPaSiY4 + size.height / 4};
    fGraString(oPS, at.x, at.y, title);
    return at;
}
