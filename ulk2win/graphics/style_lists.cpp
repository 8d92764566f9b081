// The per-curve style lists of every graph: the curve palette, the curve markers and the curve
// line types, and the choice of curve colours by the numbers of a graph description.
#include <algorithm>
#include <cmath>
#include <span>

#include "ulk2win/graphics/graphics.h"

namespace {

struct PaletteEntry {
    std::string_view name;
    int color;
};

// The order matters: it is the order in which curves receive their colours, and the name and
// colour lists are both read from it, so equal positions match.
constexpr std::array<PaletteEntry, 16> kPlotPalette = {{
    {"DARKBLUE", kColorDarkBlue},
    {"DARKGREEN", kColorDarkGreen},
    {"DARKRED", kColorDarkRed},
    {"DARKPINK", kColorDarkPink},
    {"DARKGRAY", kColorDarkGray},
    {"DARKCYAN", kColorDarkCyan},
    {"BLACK", kColorBlack},
    {"BROWN", kColorBrown},
    {"BLUE", kColorBlue},
    {"GREEN", kColorGreen},
    {"RED", kColorRed},
    {"CYAN", kColorCyan},
    {"PINK", kColorPink},
    {"YELLOW", kColorYellow},
    {"PALEGRAY", kColorPaleGray},
    {"WHITE", kColorWhite},
}};

constexpr std::array<int, 10> kCurveMarkers = {2, 3, 10, 11, 4, 5, 6, 7, 8, 9};
constexpr std::array<int, 5> kCurveLineTypes = {kLineSolid, kLineDot, kLineShortDash, kLineDashDot,
                                                kLineDashDoubleDot};

// A fixed list cut to its first n entries, or repeated from its start to n entries.
Array cycled(std::span<const int> list, int n) {
    // Zero or negative n gives an empty array. With ten markers and n = 12, the last two entries
    // are the first two again. The list must not be empty, since its size is the divisor.
    Array out;
    for (int j = 0; j < n; ++j)
        out.push(list[static_cast<std::size_t>(j) % list.size()]);
    return out;
}

}  // namespace

// Names are padded with blanks to one length, and the padding is part of the text. The first two
// rows share a marker, so a search by value from the top meets the default row first.
const std::array<MarkerRow, 12> kMarkerTable = {{
    {"GRA_MARKSYM_DEFAULT       ", kMarkerCross},
    {"GRA_MARKSYM_CROSS         ", kMarkerCross},
    {"GRA_MARKSYM_PLUS          ", kMarkerPlus},
    {"GRA_MARKSYM_DIAMOND       ", kMarkerDiamond},
    {"GRA_MARKSYM_SQUARE        ", kMarkerSquare},
    {"GRA_MARKSYM_SIXPOINTSTAR  ", kMarkerSixPointStar},
    {"GRA_MARKSYM_EIGHTPOINTSTAR", kMarkerEightPointStar},
    {"GRA_MARKSYM_SOLIDDIAMOND  ", kMarkerSolidDiamond},
    {"GRA_MARKSYM_SOLIDSQUARE   ", kMarkerSolidSquare},
    {"GRA_MARKSYM_DOT           ", kMarkerDot},
    {"GRA_MARKSYM_SMALLCIRCLE   ", kMarkerSmallCircle},
    {"GRA_MARKSYM_BLANK         ", kMarkerBlank},
}};

// The name list, when asked for, holds the whole palette whatever nNo is, and it is not changed by
// nBlack.
Array fColorsPlot(int nNo, int nBlack, Array* aColorName) {
    if (aColorName) {
        *aColorName = Array();
        for (const PaletteEntry& entry : kPlotPalette)
            aColorName->push(entry.name);
    }
    std::array<int, kPlotPalette.size()> colors{};
    std::transform(kPlotPalette.begin(), kPlotPalette.end(), colors.begin(),
                   [](const PaletteEntry& e) { return e.color; });
    Array out = cycled(colors, nNo);
    // Only the value 2 turns the curves black; the number of entries stays the same.
    if (nBlack == 2) {
        for (std::size_t i = 1; i <= out.size(); ++i)
            out[i] = kColorBlack;
    }
    return out;
}

// Picks colours by number for the first nLenC curves, then repeats that block. With selections "3"
// and "1", nLenC = 2 and nNo = 5, the result is colours 3, 1, 3, 1, 3.
Array fColorsPlotSelect(const Array& aColors, const Array& aSelect, int nNo, int nLenC) {
    // A negative count is raised to 0 first, as the cast to an unsigned size would make it huge.
    Array out(static_cast<std::size_t>(std::max(nNo, 0)));
    const int chosen = std::min(nLenC, nNo);
    for (int i = 1; i <= chosen; ++i) {
        const Value& select = aSelect.get(static_cast<std::size_t>(i));
        if (!select.isText()) continue;
        // Only a whole number names an entry.
        const double k = VAL(select.text());
        // The range is tested before k serves as a 1-based index. A choice such as "2.5" or one
        // past the end leaves its slot as created.
        if (k > 0 && k <= static_cast<double>(aColors.size()) && k == std::floor(k))
            out[static_cast<std::size_t>(i)] = aColors[static_cast<std::size_t>(k)];
    }
    // Going upwards, each slot copies one already settled, unset ones included. Without the test,
    // a negative nLenC would start the loop at an index below 1.
    if (nLenC >= 1) {
        for (int i = nLenC + 1; i <= nNo; ++i)
            out[static_cast<std::size_t>(i)] = out[static_cast<std::size_t>(i - nLenC)];
    }
    return out;
}

Array fMarkersPlot(int nNo) {
    return cycled(kCurveMarkers, nNo);
}

Array fLinesPlot(int nNo) {
    return cycled(kCurveLineTypes, nNo);
}
