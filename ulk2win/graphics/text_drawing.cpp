// Texts measured by their boxes, drawn rotated about their point, and laid out line by line
// in a static in a font fitted to it.
#include <cmath>
#include <numbers>
#include <vector>

#include "ulk2win/files/files.h"
#include "ulk2win/graphics/graphics_internal.h"

namespace {

// Whether the lines run along the width (angles near 0 and 180 degrees) rather than the
// height.
bool alongWidth(double degrees) {
    // Compares the text direction's horizontal and vertical parts: 30 degrees gives 0.87 against
    // 0.5 and so the width, 90 degrees the height.
    const double radians = degrees * std::numbers::pi / 180;
    return std::abs(std::cos(radians)) >= std::abs(std::sin(radians));
}

}  // namespace

SizeWH fGraStrLenPS(XbpPresSpace& oPS, std::string_view cString,
                    std::optional<std::string_view> cFont) {
    // The font stays current on the space after the call; nothing here puts the former one back.
    if (cFont) GraSetFont(oPS, fSetFontS(oPS, *cFont));
    return detail::textExtent(oPS, cString);
}

SizeWH fGraStrLen(const Ref<XbpWindow>& dA, std::string_view cString) {
    detail::WindowLock lock(dA);
    return detail::textExtent(lock.ps(), cString);
}

void fGraString(XbpPresSpace& oPs, double nPosX, double nPosY, std::string_view cString,
                std::optional<double> nAngle) {
    if (nAngle) {
        GraMatrix rotation;
        // Replacing rather than adding keeps repeated calls from piling up their turns: three
        // lines at 30 degrees are each turned by 30, not by 30, 60 and 90.
        GraRotate(oPs, rotation, *nAngle, {nPosX, nPosY}, kGraTransformReplace);
        oPs.setGraTransform(rotation, kGraTransformReplace);
    }
    if (!EMPTY(cString)) GraStringAt(oPs, GraPoint{nPosX, nPosY}, cString);
    GraPathOutline(oPs);
}

void fGraStringlockPS(const Ref<XbpWindow>& oSta, const Array& aString, std::string_view cFont,
                      std::string_view cLCR, double nAngle, std::optional<double> nColor,
                      bool lBold, double nCoPa) {
    Array lines;
    // An entry that is not text becomes an empty line, so it still takes up its place in the
    // layout.
    for (const Value& line : aString)
        lines.push(line.isText() ? line : Value(""));
    const std::size_t n = lines.size();
    // Leaves before the longest line is looked up and before the height is divided by n.
    if (n == 0 || !oSta) return;
    detail::WindowLock lock(oSta);
    XbpPresSpace& ps = lock.ps();
    const SizeWH size = oSta->currentSize();

    const std::string longest = lines[fAraMaxLen(lines)].str();
    // The font is fitted once, to the longest line, and then serves every line.
    const double room = alongWidth(nAngle) ? size.width : size.height;
    const Ref<XbpFont> font = fGetSetFont(ps, room, longest, cFont, nCoPa, lBold, false);
    if (nColor) fxSetAttrString(ps, nColor);

    // Keeps 2 units free at top and bottom. A height of 64 with three lines gives bands of 20 and
    // y values of 42, 22 and 2, the first line having the largest.
    const double band = (size.height - 2 * 2) / static_cast<double>(n);
    for (std::size_t i = 1; i <= n; ++i) {
        const std::string_view line = lines[i].text();
        const double width = detail::textExtent(ps, line).width;
        // Centring is the default for anything but "L" or "R". A text 40 wide in a width of 100
        // starts at 30, 0 or 60.
        double x = (size.width - width) / 2;
        if (isEqual(cLCR, "L")) x = 0;
        if (isEqual(cLCR, "R")) x = size.width - width;
        const double y = static_cast<double>(n - i) * band + 2;
        fGraString(ps, x, y, line, nAngle);
    }
    font->destroy();
}
