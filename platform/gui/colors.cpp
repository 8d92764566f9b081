// Colour numbers: the palette, RGB numbers, the desktop's dialog background and the colour
// table of a presentation space.
#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "platform/gui/pres_space_impl.h"

namespace {

// One past the last RGB number, as three components of 8 bits make 0x1000000 colours.
constexpr long long kRgbColorEnd = kRgbColorBase + 0x1000000LL;

std::optional<long long> colorCode(double colorNumber) {
    // NaN and infinity have no integer value, and converting them would be undefined.
    if (!std::isfinite(colorNumber)) return std::nullopt;
    // Keeps the conversion below within the range of long long. It drops the fraction, so 3.9
    // counts as colour 3.
    if (colorNumber < -1e12 || colorNumber > 1e12) return std::nullopt;
    return static_cast<long long>(colorNumber);
}

// Needs a code that passed isRgbNumber. Red is the lowest byte above the base: base + 255 is pure
// red, base + 65536 is blue 1.
QRgb rgbOfNumber(long long code) {
    const long long v = code - kRgbColorBase;
    return qRgb(static_cast<int>(v & 0xff), static_cast<int>((v >> 8) & 0xff),
                static_cast<int>((v >> 16) & 0xff));
}

bool isRgbNumber(long long code) {
    return code >= kRgbColorBase && code < kRgbColorEnd;
}

int clampComponent(int c) {
    return std::clamp(c, 0, 255);
}

// The colour of a ColorNumber whose low indexes name the colours of `table`.
std::optional<QRgb> rgbOfColorNumber(double colorNumber, std::span<const QRgb> table) {
    const auto code = colorCode(colorNumber);
    if (!code) return std::nullopt;
    // Tested ahead of the table, so no table entry can stand in for the desktop's colour.
    if (*code == kColorDialogBackground) return detail::dialogBackgroundRgb();
    // The lower bound matters as much as the upper: a negative code would otherwise index before
    // the table.
    if (*code >= 0 && *code < static_cast<long long>(table.size())) return table[*code];
    if (isRgbNumber(*code)) return rgbOfNumber(*code);
    return std::nullopt;
}

}  // namespace

// The order is the colour numbering itself, so entries must not be moved: 0 is white, 1 black, 2
// blue, 3 red.
const std::array<QRgb, 16>& detail::paletteRgb() {
    static const std::array<QRgb, 16> palette{
        qRgb(255, 255, 255), qRgb(0, 0, 0),     qRgb(0, 0, 255),   qRgb(255, 0, 0),
        qRgb(255, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255), qRgb(255, 255, 0),
        qRgb(128, 128, 128), qRgb(0, 0, 128),   qRgb(128, 0, 0),   qRgb(128, 0, 128),
        qRgb(0, 128, 0),     qRgb(0, 128, 128), qRgb(128, 128, 0), qRgb(192, 192, 192)};
    return palette;
}

QRgb detail::dialogBackgroundRgb() {
    // Asked anew at each call, so a changed desktop palette is followed. Without an application
    // object there is no palette to ask, and a light grey serves.
    if (qGuiApp) return QGuiApplication::palette().color(QPalette::Window).rgb();
    return qRgb(240, 240, 240);
}

// Indexes mean the fixed palette here; for a presentation space, whose table can be changed,
// resolveColor is the one to use.
std::optional<QColor> colorFromNumber(double colorNumber) {
    const auto rgb = rgbOfColorNumber(colorNumber, detail::paletteRgb());
    if (!rgb) return std::nullopt;
    return QColor::fromRgb(*rgb);
}

// Components outside 0 to 255 are clamped so that none spills into its neighbour: {300, 2, -5}
// gives base + 255 + 512.
int GraMakeRGBColor(const std::array<int, 3>& rgb) {
    return clampComponent(rgb[0]) + clampComponent(rgb[1]) * 256 + clampComponent(rgb[2]) * 65536 +
           kRgbColorBase;
}

std::optional<std::array<int, 3>> GraGetRGBIntensity(double colorNumber) {
    const auto code = colorCode(colorNumber);
    // A palette index is refused rather than looked up; only numbers such as GraMakeRGBColor
    // builds can be taken apart.
    if (!code || !isRgbNumber(*code)) return std::nullopt;
    const QRgb c = rgbOfNumber(*code);
    return std::array<int, 3>{qRed(c), qGreen(c), qBlue(c)};
}

std::optional<QRgb> XbpPresSpace::Impl::resolveColor(double colorNumber) const {
    return rgbOfColorNumber(colorNumber, colorTable);
}

// The attribute arrays hold colour numbers, while these fields hold the RGB values they stand for
// now. It must run after any change to either the arrays or the table; `epoch` advances even if
// every colour comes out the same.
void XbpPresSpace::Impl::refreshColors() {
    ++epoch;
    const auto color = [this](const Array& attrs, std::size_t pos) {
        // Black is the fallback twice over: for an attribute that is not a number, and for a
        // number that does not resolve.
        return resolveColor(attrs.get(pos).numOr(kColorBlack)).value_or(qRgb(0, 0, 0));
    };
    lineRgb = color(lineAttr, kLineAttrColor);
    markerRgb = color(markerAttr, kMarkerAttrColor);
    stringRgb = color(stringAttr, kStringAttrColor);
    stringBackRgb = color(stringAttr, kStringAttrBackColor);
    areaRgb = color(areaAttr, kAreaAttrColor);
}

int XbpPresSpace::maxColorIndex(bool) const {
    // The highest index, not the count: a table of 16 colours gives 15.
    return static_cast<int>(impl_->colorTable.size()) - 1;
}

// Finds the table entry nearest to the colour by squared distance, or with `exact` only an entry
// equal to it. The colour sought is clamped first, so {300, 0, 0} can match pure red exactly.
std::optional<int> XbpPresSpace::mapColor(const std::array<int, 3>& rgb, bool exact) const {
    const int r = clampComponent(rgb[0]);
    const int g = clampComponent(rgb[1]);
    const int b = clampComponent(rgb[2]);
    const auto& table = impl_->colorTable;
    int best = 0;
    long bestDistance = std::numeric_limits<long>::max();
    for (int i = 0; i < static_cast<int>(table.size()); ++i) {
        const long dr = qRed(table[i]) - r;
        const long dg = qGreen(table[i]) - g;
        const long db = qBlue(table[i]) - b;
        // At most 3 * 255 * 255 = 195075, which fits a long on every platform.
        const long distance = dr * dr + dg * dg + db * db;
        if (distance == 0) return i;
        // Strictly less, so that of two equally near entries the lower index wins.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    if (exact) return std::nullopt;
    return best;
}

bool XbpPresSpace::setColorIndex(int index, const std::array<int, 3>& rgb) {
    if (index < 0 || index > maxColorIndex()) return false;
    impl_->colorTable[index] =
        qRgb(clampComponent(rgb[0]), clampComponent(rgb[1]), clampComponent(rgb[2]));
    // Attributes that name this index must take the new colour at once: with line colour 3,
    // changing entry 3 changes `lineRgb`.
    impl_->refreshColors();
    return true;
}
