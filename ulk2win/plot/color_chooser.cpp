// The custom colour chooser: the platform's colour dialog on its record and on a block of 16
// custom colours that lasts for the run.
#include <algorithm>
#include <array>

#include "platform/gui/native_calls.h"
#include "platform/runtime/structures.h"
#include "ulk2win/plot/plot.h"

namespace {

constexpr std::uint32_t kWhite = 16777215;
constexpr int kColorRecordMembers = 9;
constexpr double kColorRecordSize = 36;
constexpr std::size_t kCustomColors = 16;
constexpr double kModeStandard = 2;

// The standard colours of the custom boxes, as RGB ColorNumbers.
constexpr std::array<double, kCustomColors> kStandardColors = {
    33554431, 33488896, 16777471, 28883199, 16828416, 33554176, 16842751, 29409472,
    16777216, 25165824, 16777344, 23619839, 16809984, 29409280, 16810176, 25198720,
};

// The custom colours kept between calls: the block of 16 COLORREFs the dialog is given, and
// whether it has been filled.
struct ColorMemory {
    bool filled = false;
    std::string block;
};

ColorMemory& memory() {
    static ColorMemory kept;
    return kept;
}

// The block of 16 custom colours for a mode: the standard colours in mode 2, white in any
// other (mode 0, and those that name no colours).
std::string customBlock(double mode) {
    std::string block(4 * kCustomColors, '\0');
    for (std::size_t k = 0; k < kCustomColors; ++k) {
        const std::uint32_t color =
            mode == kModeStandard ? static_cast<std::uint32_t>(kStandardColors[k] - kRgbColorBase)
                                  : kWhite;
        setRecordWord(block, 4 * k, color);
    }
    return block;
}

// A start colour as a COLORREF: {R, G, B}, or a number, an RGB ColorNumber as its colour.
double colorRef(const Value& nColor) {
    if (nColor.isArray()) {
        const Array rgb = nColor.array();
        return rgb.get(1).numOr(0) + rgb.get(2).numOr(0) * 256 + rgb.get(3).numOr(0) * 65536;
    }
    double n = nColor.numOr(0);
    if (n >= kRgbColorBase && n <= kRgbColorBase + kWhite) n -= kRgbColorBase;
    return std::clamp(n, 0.0, static_cast<double>(kWhite));
}

int dialogFlags(const Value& nFullOpen) {
    int flags = kChooseColorRgbInit;
    if (OS().find("Windows9") != std::string::npos) flags += kChooseColorSolidColor;
    const double open = nFullOpen.numOr(0);
    if (open == -1) {
        flags += kChooseColorPreventFullOpen;
    } else if (open == 1) {
        flags += kChooseColorFullOpen;
    }
    return flags;
}

Ref<XbpWindow> applicationArea() {
    const Ref<XbpWindow> window = SetAppWindow();
    const auto dialog = refCast<XbpDialog>(window);
    return dialog ? Ref<XbpWindow>(dialog->drawingArea()) : window;
}

}  // namespace

double MxColorDialog(const Value& nColor, const Ref<XbpWindow>& oDlg, const Value& nFullOpen,
                     const Value& nCustom, bool* chosen) {
    const Ref<XbpWindow> owner = oDlg ? oDlg : applicationArea();
    double mode = nCustom.numOr(0);
    ColorMemory& kept = memory();
    if (mode > 2) kept.filled = false;
    if (mode > 9) mode -= 10;
    if (mode < 0) mode = 0;
    const int flags = dialogFlags(nFullOpen);
    double color = colorRef(nColor);
    if (!kept.filled) {
        kept.block = customBlock(mode);
        kept.filled = true;
    }

    BaStruct record = BAINIT(kColorRecordMembers);
    BASTRUCT(record, kColorRecordSize);
    BASTRUCT(record, GetHwnd(owner));
    BASTRUCT(record, 0);
    BASTRUCT(record, color);
    BASTRUCT(record, kept.block);
    BASTRUCT(record, flags);
    BASTRUCT(record, 0);
    BASTRUCT(record, 0);
    BASTRUCT(record, 0);
    std::string bytes = BAACCESS(record);

    const bool ok = ChooseColorA(bytes) == 1;
    if (ok) {
        BAEXTRACT(record, bytes);
        BAEXTRACT(record);
        BAEXTRACT(record);
        color = BAEXTRACT(record).numOr(color);
        kept.block = BAEXTRACT(record).strOr(kept.block);
    }
    if (chosen) *chosen = ok;
    const double blue = INT(color / 65536);
    const double green = INT((color - blue * 65536) / 256);
    const double red = color - blue * 65536 - green * 256;
    return GraMakeRGBColor(
        {static_cast<int>(red), static_cast<int>(green), static_cast<int>(blue)});
}
