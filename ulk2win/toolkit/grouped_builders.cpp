// Builders that no form of the program uses: framed columns of labelled entry fields and of
// check boxes, a radio group with offsets of its own, a coloured text area, a picture and lines.
#include <algorithm>
#include <vector>

#include "ulk2win/toolkit/radio_groups.h"

namespace {

// Limits only the height of a field in fxSleBox; the distance between the rows is not capped.
constexpr double kFieldHeightCap = 25;

// Row r of n (1 the lowest) in a group of fields: 1 begins the group at the top, 3 ends it at
// the bottom, 2 lies within; a group of one is its own end.
int fieldGroup(std::size_t r, std::size_t n) {
    // The lowest row is tested first, so a single field, where r is both 1 and n, gets 3.
    if (r == 1) return 3;
    return r == n ? 1 : 2;
}

// A ColorNumber as the windows take it; one beyond every colour names none.
int colorNumber(double n) {
    // The clamp keeps the value within the range of int, outside which the cast is undefined.
    return static_cast<int>(std::clamp(n, -1e9, 1e9));
}

// Left uncreated so that each caller can still set the caption, type and name before create().
Ref<XbpStatic> frameStatic(const Ref<XbpWindow>& parent, const Ref<XbpWindow>& owner,
                           const Value& aPos, const Value& aSize) {
    return make<XbpStatic>(parent, owner, PosXY::from(aPos), SizeWH::from(aSize));
}

}  // namespace

// Stacks one label and entry field for each element of aSleVal inside a frame. nRatXfak and
// nRatYfak are divisors of the frame's size: a factor of 20 on a width of 400 gives a margin of 20
// on each side. nRatio is the label's share of the width between the margins.
Ref<XbpStatic> fxSleBox(const Ref<XbpWindow>& oParent, const Ref<XbpWindow>& oOw, const Value& aPos,
                        const Value& aSize, const Value& cTitle, const Array& aSleTxt,
                        const Array& aSleLen, const Array& aSleVal, const Value& cFun,
                        const Value& lBox, const Value& nRatio, const Value& nRatXfak,
                        const Value& nRatYfak) {
    const std::size_t n = aSleVal.size();
    const SizeWH size = SizeWH::from(aSize);
    const double marginX = size.width / nRatXfak.numOr(0);
    const double marginY = size.height / nRatYfak.numOr(0);
    const double inner = size.width - 2 * marginX;
    // The extra half row stays free at the top, where a group box has its title. With four fields,
    // a height of 225 and nRatYfak 10, the margins are 22.5 and the pitch is 180 / 4.5 = 40, while
    // the fields themselves stop at 25.
    const double pitch = (size.height - 2 * marginY) / (static_cast<double>(n) + 0.5);
    const double fieldHeight = pitch > kFieldHeightCap ? kFieldHeightCap : pitch;
    const double labelShare = nRatio.numOr(0);

    const auto frame = frameStatic(oParent, oOw, aPos, aSize);
    // The title appears only together with the box; without lBox the frame has neither.
    if (lBox.logicalOr(false)) {
        frame->setCaption(cTitle);
        frame->type = kStaticGroupBox;
    }
    frame->create();
    // r is the row counted from the bottom and entry the index from the top, so entry 1 is made
    // first and lies highest. The unsigned r ends the loop on reaching 0, and with no values the
    // body never runs.
    for (std::size_t r = n; r >= 1; --r) {
        const std::size_t entry = n + 1 - r;
        const double y = marginY + pitch * static_cast<double>(r - 1);
        fxStaticLCR(frame, frame, Array{marginX, y}, Array{inner * labelShare, fieldHeight},
                    aSleTxt.get(entry), "R");
        // Bound to the element of aSleVal itself, so the field works on the caller's array. With
        // 360 between the margins and nRatio 0.3, the label takes 108 and the field 252.
        const auto field = fxSLE(frame, Array{marginX + inner * labelShare, y},
                                 Array{inner * (1 - labelShare), fieldHeight}, aSleLen.get(entry),
                                 byRef(aSleVal, entry), {}, cFun);
        field->group = fieldGroup(r, n);
    }
    return frame;
}

// Makes one check box for each caption in aCheckS, bound to the element of aCheck with the same
// index. A tenth of the width stays free on each side.
Ref<XbpStatic> fxCheckBox(const Ref<XbpWindow>& oParent, const Value& aPos, const Value& aSize,
                          const Value& cTitle, const Array& aCheckS, const Array& aCheck,
                          const Value& cFun, const Value& lRev, const Value& lBox) {
    const std::size_t n = aCheckS.size();
    const SizeWH size = SizeWH::from(aSize);
    const double x = size.width / 10;
    const double width = size.width - 2 * (size.width / 10);
    // One row more than there are boxes, which leaves room for the title. Four boxes in a height
    // of 150 get rows of 30 and start at y = 10, 40, 70 and 100, so the last ends at 130.
    const double row = size.height / static_cast<double>(n + 1);
    const double y = row / 3;

    const auto frame = frameStatic(oParent, {}, aPos, aSize);
    frame->setCaption(cTitle);
    if (lBox.logicalOr(true)) frame->type = kStaticGroupBox;
    frame->create();
    const bool reversed = lRev.logicalOr(false);
    for (std::size_t k = 1; k <= n; ++k) {
        // k counts from the bottom, so the first caption is the lowest by default and lRev puts it
        // on top. Caption and state use the same index and stay paired either way.
        const std::size_t entry = reversed ? n + 1 - k : k;
        fxCheck(frame, Array{x, y + row * static_cast<double>(k - 1)}, Array{width, row},
                aCheckS[entry], byRef(aCheck, entry), cFun);
    }
    return frame;
}

// Prepares the frame and the offsets here and leaves the buttons to fillRadioFrame, which needs
// the frame already created.
Ref<XbpStatic> fxRadioS(const Ref<XbpWindow>& oParent, const Value& aPos, const Value& aSize,
                        const Value& cTitle, const Array& aRadio, BoundValue iRadio,
                        const Value& cFun, const Value& lH, const Value& lOkvir, const Value& nName,
                        const Value& aFonts, const Value& nRaOfYi, const Value& nItemS) {
    const auto frame = frameStatic(oParent, {}, aPos, aSize);
    if (lOkvir.logicalOr(true)) {
        frame->setCaption(cTitle);
        frame->type = kStaticGroupBox;
    } else {
        // Without a border the frame is a plain text static and cTitle is not shown.
        frame->type = kStaticText;
    }
    if (!nName.isNil()) frame->setName(nName);
    frame->create();

    // nRaOfYi is either {x, y} or a single number that sets y alone. An element that is no number,
    // and a value of any other kind, leaves the defaults of RadioOffsets.
    RadioOffsets offsets;
    if (nRaOfYi.isArray()) {
        const Array place = nRaOfYi.array();
        if (place.get(1).isNumber()) offsets.x = place.get(1).num();
        if (place.get(2).isNumber()) offsets.y = place.get(2).num();
    } else if (nRaOfYi.isNumber()) {
        offsets.y = nRaOfYi.num();
    }
    // A zero or negative count is ignored, and the default for rows stays.
    if (nItemS.isNumber() && nItemS.num() > 0) offsets.rows = nItemS.num();
    fillRadioFrame(frame, aSize, aRadio, iRadio, cFun, lH, aFonts, offsets);
    return frame;
}

// Gives the window's place among its parent's children, counted from 1 at the start of the list,
// and 0 without a window or a parent. fxAzurRadioIndex counts from the end instead: the first of
// four children is 1 here and 4 there.
std::size_t fRadioObj(const Ref<XbpWindow>& obj) {
    if (!obj) return 0;
    const auto siblings =
        obj->parent() ? obj->parent()->childList() : std::vector<Ref<XbpWindow>>();
    std::size_t found = 0;
    for (std::size_t k = 1; k <= siblings.size(); ++k) {
        if (siblings[k - 1] == obj) found = k;
    }
    return found;
}

// Adds colours to what fxMLE builds. They are applied to the finished control, and a colour that
// is no number leaves the one it has.
Ref<XbpMLE> fxMLE1(const Ref<XbpWindow>& oSta, const Value& aPos, const Value& aVel,
                   BoundValue cMLE, const Value& lH, const Value& lV, const Value& lW,
                   const Value& lE, const Value& nName, const Value& cFont, const Value& nColorBG,
                   const Value& nColorFG) {
    const auto area = fxMLE(oSta, aPos, aVel, std::move(cMLE), lH, lV, lW, lE, nName, cFont);
    if (nColorBG.isNumber()) area->setColorBG(colorNumber(nColorBG.num()));
    if (nColorFG.isNumber()) area->setColorFG(colorNumber(nColorFG.num()));
    return area;
}

Ref<XbpStatic> fxStaticBitmap(const Ref<XbpWindow>& oParent, const Value& aPosB,
                              const Value& aSizeB, const Value& nLogoC) {
    return fxBoxLogo(oParent, aPosB, aSizeB, nLogoC);
}

// Kinds 1 and 2 are horizontal, 3 and 4 vertical; 1 and 3 are raised, 2 and 4 recessed. Any other
// value, including none, gives an empty reference, which the caller must expect.
Ref<XbpStatic> fxStaticLine(const Ref<XbpWindow>& dA, const Value& aOff, const Value& aSiz,
                            const Value& nTyp) {
    const SizeWH size = SizeWH::from(aSiz);
    const double kind = nTyp.numOr(0);
    if (kind != 1 && kind != 2 && kind != 3 && kind != 4) return {};
    // The exact comparisons above have already turned away values such as 1.5, so this test only
    // has to part 1 and 2 from 3 and 4.
    const bool horizontal = kind <= 2;
    // Only the length comes from aSiz: the height for a vertical line, the width for a horizontal
    // one.
    const auto line = make<XbpStatic>(dA, Ref<XbpWindow>(), PosXY::from(aOff),
                                      horizontal ? SizeWH{size.width, 2} : SizeWH{0, size.height});
    line->type = kind == 1 || kind == 3 ? kStaticRaisedLine : kStaticRecessedLine;
    line->create();
    return line;
}
