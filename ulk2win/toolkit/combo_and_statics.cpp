// Builders of the controls that no form of the program uses: a combo box, push buttons without
// actions or in rows, a read-only text panel, radio selection by number, and statics.
#include <algorithm>
#include <optional>

#include "platform/gui/pres_params.h"
#include "ulk2win/toolkit/toolkit.h"

namespace {

// A static of the given type (the platform's default for none) with its caption and the
// presentation parameters, not yet created.
Ref<XbpStatic> boxStatic(const Ref<XbpWindow>& parent, const Value& aPos, const Value& aVel,
                         std::optional<int> type, const Value& aPP) {
    // The static comes back uncreated because fxStatic and fxBoxRa still set options or a caption
    // on it before their own create().
    const auto box =
        make<XbpStatic>(parent, Ref<XbpWindow>(), PosXY::from(aPos), SizeWH::from(aVel));
    setPresParams(*box, aPP);
    // Without a type the field is not touched, so the control keeps the type it was constructed
    // with.
    if (type) box->type = *type;
    return box;
}

// The common path of fxBox0, fxBoxR and fxBoxRec, which differ only in the type they pass. The
// caption goes in as given, even when it holds no text; fxBoxRa tests for that itself.
Ref<XbpStatic> captionedBox(const Ref<XbpWindow>& parent, const Value& aPos, const Value& aVel,
                            std::optional<int> type, const Value& cVsebina, const Value& aPP) {
    const auto box = boxStatic(parent, aPos, aVel, type, aPP);
    box->setCaption(cVsebina);
    box->create();
    return box;
}

// A nil or a number counts as no text, just like a text that EMPTY accepts.
bool hasText(const Value& v) {
    return v.isText() && !EMPTY(v.text());
}

}  // namespace

// Builds the combo in a fixed order: type and buffer length before create(), then the link to the
// caller's variable, the handlers, the list, and last the current value.
Ref<XbpComboBox> fxCombo(const Ref<XbpWindow>& oSta, const Value& aPos, const Value& aVel,
                         BoundValue cCombo, const Array& aCombo, const Value& lEdit,
                         const Value& lItemS, const Value& nBufLen) {
    const auto combo =
        make<XbpComboBox>(oSta, Ref<XbpWindow>(), PosXY::from(aPos), SizeWH::from(aVel));
    combo->type = 3;
    // The clamp comes before the cast, so 40000 gives 32767 and -5 gives 0. Without a number the
    // control's own buffer length stays.
    if (nBufLen.isNumber())
        combo->bufferLength = static_cast<int>(std::clamp(nBufLen.num(), 0.0, 32767.0));
    // An editable combo replaces the type 3 set above with 2.
    if (lEdit.logicalOr(false)) combo->type = 2;
    combo->create();
    combo->dataLink = cCombo.link();
    // The handler works on the window passed to it and captures nothing, so one slot serves both
    // events and holds no reference that would keep the combo alive.
    const Slot store = [](const Value&, const Value&, const Ref<XbpWindow>& self) {
        self->getData();
    };
    combo->keyboard = store;
    if (lItemS.logicalOr(false)) combo->itemSelected = store;
    // An item that is not text is added as an empty entry rather than skipped, so that list
    // positions keep matching the indexes of aCombo.
    for (const Value& item : aCombo)
        combo->addItem(item.isText() ? item.text() : std::string_view());
    // The value is set once the list is filled, so that it can be matched against the items.
    combo->setData(cCombo.get());
    return combo;
}

// The button comes back created and captioned but with no action attached.
Ref<XbpPushButton> fxButton(const Ref<XbpWindow>& oDra, const Value& aPos, const Value& aVel,
                            const Value& cButton, const Value&) {
    const auto button =
        make<XbpPushButton>(oDra, Ref<XbpWindow>(), PosXY::from(aPos), SizeWH::from(aVel));
    button->setCaption(cButton);
    button->create();
    return button;
}

// The captions decide how many buttons are made, one for each element of aButCap. All of them
// share cFun, and oParent is both their parent and their owner. The result is oParent, not the
// buttons.
Ref<XbpWindow> fxButtonS(const Ref<XbpWindow>& oParent, const Array& aButOff, const Array& aButSiz,
                         const Array& aButCap, const Value& cFun) {
    for (std::size_t k = 1; k <= aButCap.size(); ++k)
        fxButtonA(oParent, oParent, aButOff.get(k), aButSiz.get(k), aButCap[k], cFun);
    return oParent;
}

// The panel takes the whole current size of its parent at the time of the call; nothing here makes
// it follow later changes of size.
Ref<XbpMLE> fMakeMLE(const Ref<XbpWindow>& oPare, const Ref<XbpWindow>&, const Value& cText) {
    const SizeWH size = oPare ? oPare->currentSize() : SizeWH{};
    const auto area = make<XbpMLE>(oPare, Ref<XbpWindow>(), PosXY{}, size, false);
    area->border = true;
    area->horizScroll = true;
    area->vertScroll = true;
    area->wordWrap = false;
    area->editable = false;
    area->create();
    // The text is set between create() and show(), so the area is filled by the time it is shown.
    area->setData(cText);
    area->show();
    return area;
}

// Treats every child of oRadio as a button and numbers them from the end of the child list. A
// number that matches none, such as 0, 1.5 or one above the count, leaves all of them off.
void fxAzurRadioIndex(const Ref<XbpWindow>& oRadio, const Value& iRadioX) {
    if (!oRadio) return;
    const auto buttons = oRadio->childList();
    const std::size_t n = buttons.size();
    for (std::size_t i = 1; i <= n; ++i) {
        buttons[i - 1]->setData(false);
        // With four children, number 1 selects buttons[3] and number 4 selects buttons[0].
        if (iRadioX.isNumber() && iRadioX.num() == static_cast<double>(n - i + 1))
            buttons[i - 1]->setData(true);
    }
}

Ref<XbpStatic> fxStatic(const Ref<XbpWindow>& oParent, const Value& aPos, const Value& aVel,
                        const Value& cVsebina) {
    const auto label = boxStatic(oParent, aPos, aVel, kStaticText, {});
    // Adding the flags equals combining them with | only as long as no two share a bit.
    label->options = kTextCenter + kTextVCenter + kTextWordBreak;
    label->setCaption(cVsebina);
    label->create();
    return label;
}

Ref<XbpStatic> fxBox0(const Ref<XbpWindow>& oParent, const Value& aPos, const Value& aVel,
                      const Value& cVsebina, const Value& aPP) {
    return captionedBox(oParent, aPos, aVel, std::nullopt, cVsebina, aPP);
}

Ref<XbpStatic> fxBoxR(const Ref<XbpWindow>& oParent, const Value& aPos, const Value& aVel,
                      const Value& cVsebina, const Value& aPP) {
    return captionedBox(oParent, aPos, aVel, kStaticRecessedBox, cVsebina, aPP);
}

// Uses the background type; the recessed frame is the one fxBoxR makes.
Ref<XbpStatic> fxBoxRec(const Ref<XbpWindow>& oParent, const Value& aPos, const Value& aVel,
                        const Value& cVsebina, const Value& aPP) {
    return captionedBox(oParent, aPos, aVel, kStaticBackground, cVsebina, aPP);
}

// A raised box whose text is shown by a second static inside it, which is centred both ways.
// Without text only the empty box is made.
Ref<XbpStatic> fxBoxRa(const Ref<XbpWindow>& oParent, const Value& aPos, const Value& aVel,
                       const Value& cVsebina, const Value& aPP) {
    const auto box = boxStatic(oParent, aPos, aVel, kStaticRaisedBox, aPP);
    if (hasText(cVsebina)) box->setCaption(cVsebina);
    box->create();
    if (!hasText(cVsebina)) return box;
    // The size is read back from the created box. A box of 100 by 30 gets an inner static of 96 by
    // 26 at {2, 2}, which leaves 2 free on each side for the raised edge.
    const SizeWH size = box->currentSize();
    fxStaticLCR(box, box, Array{2, 2}, Array{size.width - 4, size.height - 4}, cVsebina, "C", "C",
                false);
    return box;
}

Ref<XbpStatic> fxBoxLogo(const Ref<XbpWindow>& oParent, const Value& aPos, const Value& aVel,
                         const Value& nLogoC) {
    const auto logo =
        make<XbpStatic>(oParent, Ref<XbpWindow>(), PosXY::from(aPos), SizeWH::from(aVel), false);
    logo->type = kStaticBitmap;
    // For a bitmap static the caption names the picture, not a text.
    logo->setCaption(nLogoC);
    logo->show();
    logo->create();
    return logo;
}
