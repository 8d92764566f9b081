// Texts drawn over the middle of a box, with carons drawn as two short strokes over chosen
// letters c, s and z, whatever glyphs the font holds.
#include "ulk2win/graphics/graphics.h"
#include "ulk2win/graphics/graphics_internal.h"

namespace {

// The foreground mix mode of the boxed text, which the platform keeps without a name of its own.
constexpr double kTextMixMode = 13;
// The text stands this far above the box's bottom edge.
constexpr double kTextLift = 5;
// Letter boxes higher than this get the larger arms.
constexpr double kTallLetter = 20;

struct Mark {
    GraPoint tip;
    double arm = 0;
};

// The mark over the letter at `position` of the text drawn at `at`; none for a position
// outside the text or a letter that takes no caron.
std::optional<Mark> markOver(XbpPresSpace& ps, GraPoint at, std::string_view text,
                             double position) {
    if (!(position >= 1 && position <= static_cast<double>(text.size()))) return std::nullopt;
    const auto index = static_cast<std::size_t>(position) - 1;
    const char letter = text[index];
    const bool small = letter == 'c' || letter == 's' || letter == 'z';
    const bool capital = letter == 'C' || letter == 'S' || letter == 'Z';
    if (!small && !capital) return std::nullopt;

    const GraTextBox whole = GraQueryTextBox(ps, text);
    const GraTextBox prefix = GraQueryTextBox(ps, text.substr(0, index));
    const GraTextBox single = GraQueryTextBox(ps, text.substr(index, 1));
    const double left = at.x + whole.topLeft.x;
    const double bottom = at.y + whole.bottomLeft.y;
    const double letterHeight = single.height();
    double letterWidth = single.width();

    Mark mark;
    mark.tip.y = bottom + letterHeight;
    if (small) {
        mark.tip.y -= letterHeight / 4;
        mark.arm = letterHeight > kTallLetter ? 2 : 1;
    } else {
        mark.arm = letterHeight > kTallLetter ? 3 : 2;
        mark.tip.y -= mark.arm;
        letterWidth += 1;
    }
    mark.tip.x = left + prefix.width() + letterWidth / 2;
    return mark;
}

}  // namespace

void fKljuka(XbpPresSpace& oPS, const Array& aOff, std::string_view cString, const Array& aKlju) {
    const std::optional<GraPoint> at = graPointOf(aOff);
    if (!at) return;
    for (const Value& position : aKlju) {
        const std::optional<Mark> mark = markOver(oPS, *at, cString, position.numOr(0));
        if (!mark) continue;
        const GraPoint tip = mark->tip;
        GraLine(oPS, tip, {tip.x - mark->arm, tip.y + mark->arm});
        GraLine(oPS, tip, {tip.x + mark->arm, tip.y + mark->arm});
    }
}

void fGraBoxString(XbpPresSpace& oPS, double nPosX, double nPosY, double nDimX, const Value& nDimY,
                   std::string_view cString, const Array& aKlju) {
    Array area(kAreaAttrCount);
    area[kAreaAttrSymbol] = kGraFillSolid;
    GraSetAttrArea(oPS, area);

    Array line(kLineAttrCount);
    line[kLineAttrColor] = kColorBlack;
    line[kLineAttrType] = kLineSolid;
    GraSetAttrLine(oPS, line);

    Array text(kStringAttrCount);
    text[kStringAttrColor] = kColorBlack;
    text[kStringAttrBackColor] = kColorDialogBackground;
    text[kStringAttrMixMode] = kTextMixMode;
    text[kStringAttrBackMixMode] = kGraBackMixOverpaint;
    text[kStringAttrHAlign] = kGraHAlignCenter;
    text[kStringAttrVAlign] = kGraVAlignBaseline;
    GraSetAttrString(oPS, text);

    const GraPoint at{nPosX + INT(nDimX / 2), nPosY + kTextLift};
    GraStringAt(oPS, at, cString);
    if (!aKlju.empty()) fKljuka(oPS, Array{at.x, at.y}, cString, aKlju);
}

void fDrawString(const Ref<XbpWindow>& oSta, const Array& aSiz, const Array& aOrig,
                 std::string_view cString, const Array& aKlju, std::string_view cFont) {
    if (!oSta) return;
    detail::WindowLock lock(oSta);
    const double width = aSiz.get(1).numOr(0);
    const Ref<XbpFont> font = fGetSetFont(lock.ps(), width, cString, cFont);
    fGraBoxString(lock.ps(), aOrig.get(1).numOr(0), aOrig.get(2).numOr(0), width, width, cString,
                  aKlju);
    font->destroy();
}
