// The one-call builders of the forms' controls. An edit builder's handlers store the control's
// value into the bound value before any action text runs. A handler may run an action that
// destroys its own control (a form rebuilt from one of its fields): after the action it
// touches the control only when it still stands.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ulk2win/toolkit/radio_groups.h"

namespace {

// Only builds the object. The builders set captions, options and links on the result before or
// after they call create() themselves.
template <class T>
Ref<T> construct(const Ref<XbpWindow>& parent, const Ref<XbpWindow>& owner, const Value& aPos,
                 const Value& aVel) {
    return make<T>(parent, owner, PosXY::from(aPos), SizeWH::from(aVel));
}

// A nil name leaves the control's own name untouched instead of overwriting it with nil.
void nameWhenGiven(XbpWindow& control, const Value& nName) {
    if (!nName.isNil()) control.setName(nName);
}

// A slot that stores the control's value through its data link and then runs an action with
// `objPar` the control.
Slot storeThenAct(const Value& cFun) {
    // The action may read the bound value, so getData() comes first; the other order would show it
    // the value from before this event. Nothing touches `self` after the action, because the
    // action may have destroyed it.
    return [cFun](const Value&, const Value&, const Ref<XbpWindow>& self) {
        self->getData();
        fRunItemAction(cFun, kItemControl, self);
    };
}

// Nil and empty text count as blank. A value of another type does not, so it goes on to
// setCaption.
bool isBlankCaption(const Value& caption) {
    return caption.isNil() || (caption.isText() && EMPTY(caption.text()));
}

// The code is compared exactly: a word such as "Left" names no alignment.
std::optional<int> horizontalAlignment(const Value& cLCR) {
    if (cLCR.isNil()) return kTextLeft;
    const std::string_view code = cLCR.isText() ? cLCR.text() : std::string_view();
    if (code == "L") return kTextLeft;
    if (code == "C") return kTextCenter;
    if (code == "R") return kTextRight;
    return std::nullopt;
}

// Looser than the horizontal code: only the first letter counts, so "T" and "Top" are the same.
// Nil, non-text and unknown codes all fall back to centred, so this one has no failure result.
int verticalAlignment(const Value& cTCB) {
    const std::string_view code = cTCB.isText() ? cTCB.text() : std::string_view();
    if (code.starts_with("T")) return kTextTop;
    if (code.starts_with("B")) return kTextBottom;
    return kTextVCenter;
}

// One radio button's place and size in its frame, and the entry it shows.
struct RadioPlace {
    PosXY pos;
    SizeWH size;
    std::size_t entry = 0;
};

// Stacked, the first entry on top and the lowest button a third of a row above the frame's
// bottom, which leaves room at the top for the group box's title; side by side, entry 1 at the
// left.
std::vector<RadioPlace> radioLayout(SizeWH frame, std::size_t n, bool sideBySide,
                                    const RadioOffsets& offsets) {
    const double w = frame.width, h = frame.height;
    // Dividing by n + 1 leaves one spare row for the title and keeps the divisor above zero when n
    // is 0. With h = 120 and n = 3 a row is 30.
    const double entryRow = h / static_cast<double>(n + 1);
    const double rowHeight = offsets.rows ? h / *offsets.rows : entryRow;
    double x = offsets.x.value_or(w / 10), width = w - 2 * (w / 10), height = rowHeight;
    // The default start depends on the number of entries even when `offsets.rows` sets the row
    // height.
    double y = offsets.y.value_or(entryRow / 3);
    std::vector<RadioPlace> places;
    // Places are listed from the bottom up, so the entry number runs backwards. In a 200 by 120
    // frame with three entries and no offsets, x is 20 and the width 160; entry 3 sits at y = 10,
    // entry 2 at 40 and entry 1 at 70, which leaves 20 above it.
    if (!sideBySide) {
        for (std::size_t k = 1; k <= n; ++k)
            places.push_back(
                {{x, y + rowHeight * static_cast<double>(k - 1)}, {width, height}, n + 1 - k});
        return places;
    }
    // Must come before the division by n below.
    if (n == 0) return places;
    x = w / 40;
    width = w / static_cast<double>(n);
    // Uses the y worked out above, before the next line replaces it, so the order matters. With h
    // = 120 and y = 10 the height is 80 and the new y is 4. An `offsets.y` therefore changes the
    // height here, while `offsets.x` and `offsets.rows` have no effect side by side.
    height = h - 4 * y;
    y = height / 20;
    for (std::size_t k = 1; k <= n; ++k)
        places.push_back({{x + width * static_cast<double>(k - 1), y}, {width, height}, k});
    return places;
}

}  // namespace

// Relies on copies of an Array sharing their elements: the write through the local copy has to
// reach the array the value is bound to.
void BoundValue::set(const Value& v) const {
    Array target = array_;
    target[index_] = v;
}

// One function serves both directions: nil only reads, anything else is stored first and then read
// back. Nil can therefore not be stored through a link. The lambda holds its own copy of the
// BoundValue, so it stays usable after the builder's parameter is gone.
std::function<Value(const Value&)> BoundValue::link() const {
    return [bound = *this](const Value& v) -> Value {
        if (!v.isNil()) bound.set(v);
        return bound.get();
    };
}

Ref<XbpPushButton> fxButtonA(const Ref<XbpWindow>& oPar, const Ref<XbpWindow>& oOwn,
                             const Value& aPos, const Value& aVel, const Value& cButton,
                             const Value& cFun1, const Value& cFun2) {
    const SizeWH size = SizeWH::from(aVel);
    // A zero width or height, or a blank caption, means no button at all. Callers get an empty Ref
    // and must test it before use.
    if (size.width == 0 || size.height == 0) return {};
    if (isBlankCaption(cButton)) return {};
    const auto button = construct<XbpPushButton>(oPar, oOwn, aPos, aVel);
    button->setCaption(cButton);
    // With both actions nil the slot stays unset. Otherwise both run in order on each press, and
    // neither is passed the button.
    if (!cFun1.isNil() || !cFun2.isNil()) {
        button->activate = [cFun1, cFun2](const Value&, const Value&, const Ref<XbpWindow>&) {
            fRunItemAction(cFun1);
            fRunItemAction(cFun2);
        };
    }
    button->create();
    return button;
}

Ref<XbpMLE> fxMLE(const Ref<XbpWindow>& oSta, const Value& aPos, const Value& aVel, BoundValue cMLE,
                  const Value& lH, const Value& lV, const Value& lW, const Value& lE,
                  const Value& nName, const Value& cFont) {
    const auto area = construct<XbpMLE>(oSta, {}, aPos, aVel);
    area->border = true;
    // The four switches default to false when nil, so an area is read-only unless `lE` is given as
    // true.
    area->horizScroll = lH.logicalOr(false);
    area->vertScroll = lV.logicalOr(false);
    area->wordWrap = lW.logicalOr(false);
    area->editable = lE.logicalOr(false);
    nameWhenGiven(*area, nName);
    area->dataLink = cMLE.link();
    const Slot store = [](const Value&, const Value&, const Ref<XbpWindow>& self) {
        self->getData();
    };
    // The value is stored on each keyboard event and again when the focus leaves, which picks up
    // changes that came without a key.
    area->killInputFocus = store;
    area->keyboard = store;
    area->create();
    area->setData(cMLE.get());
    if (cFont.isText()) area->setFontCompoundName(cFont.text());
    area->show();
    return area;
}

Ref<XbpStatic> fxBox(const Ref<XbpWindow>& oParent, const Value& aPos, const Value& aVel,
                     const Value& cVsebina) {
    const auto box = construct<XbpStatic>(oParent, {}, aPos, aVel);
    box->type = kStaticGroupBox;
    box->setCaption(cVsebina);
    box->create();
    return box;
}

Ref<XbpStatic> fxStaticLCR(const Ref<XbpWindow>& oParent, const Ref<XbpWindow>& oOwner,
                           const Value& aPos, const Value& aVel, const Value& cVsebina,
                           const Value& cLCR, const Value& cTCB, const Value& lBreak,
                           const Value& lReces) {
    const auto label = construct<XbpStatic>(oParent, oOwner, aPos, aVel);
    label->type = lReces.logicalOr(false) ? kStaticRecessedRect : kStaticText;
    // An unrecognised horizontal code leaves `options` as the control had it, so `cTCB` and
    // `lBreak` are then ignored too. With "R", "Bottom" and true the sum is kTextRight +
    // kTextBottom + kTextWordBreak.
    if (const std::optional<int> horizontal = horizontalAlignment(cLCR)) {
        label->options =
            *horizontal + verticalAlignment(cTCB) + (lBreak.logicalOr(false) ? kTextWordBreak : 0);
    }
    label->setCaption(cVsebina);
    label->create();
    return label;
}

Ref<XbpCheckBox> fxCheck(const Ref<XbpWindow>& oStaAI, const Value& aPos, const Value& aVel,
                         const Value& cCheck, BoundValue lCheckOut, const Value& cFun) {
    const auto box = construct<XbpCheckBox>(oStaAI, {}, aPos, aVel);
    box->setCaption(cCheck);
    box->create();
    // There is no data link here: the slot writes the state it is handed straight into the bound
    // value.
    box->selected = [lCheckOut, cFun](const Value& state, const Value&,
                                      const Ref<XbpWindow>& self) {
        lCheckOut.set(state);
        if (cFun.isNil()) return;
        fRunItemAction(cFun, kItemControl, self);
        // The focus returns to the box only if the action left it standing.
        if (self->isCreated()) SetAppFocus(self);
    };
    box->setData(lCheckOut.get());
    return box;
}

Ref<XbpSLE> fxSLE(const Ref<XbpWindow>& oSta, const Value& aPos, const Value& aVel,
                  const Value& nLen, BoundValue cSLE, const Value& nName, const Value& cFun,
                  const Value& lEdit, const Value& lUnR, const Value& lAuto) {
    const auto field = construct<XbpSLE>(oSta, {}, aPos, aVel);
    // Qt's entry fields are in the tab order and never draw over their siblings already.
    field->autoTab = lAuto.logicalOr(true);
    // The length is held to 0..32767 before the cast and loses its fraction: -5 gives 0, 10.9
    // gives 10 and 40000 gives 32767. A non-number keeps the control's own length.
    if (nLen.isNumber())
        field->bufferLength = static_cast<int>(std::clamp(nLen.num(), 0.0, 32767.0));
    // Unlike in fxMLE, a value that is not logical keeps the control's own setting here and for
    // `editable`.
    if (lUnR.isLogical()) field->unReadable = lUnR.logical();
    if (lEdit.isLogical()) field->editable = lEdit.logical();
    nameWhenGiven(*field, nName);
    field->dataLink = cSLE.link();
    // Key presses and right clicks share this slot, so `cFun` runs on each of them, not just when
    // the entry is finished.
    const Slot store = storeThenAct(cFun);
    field->keyboard = store;
    field->rbClick = store;
    field->create();
    field->setData(cSLE.get());
    return field;
}

// Returns the 1-based entry number, or 0 when nothing matches. The loop does not stop at a match,
// so the last duplicate wins: "A" in {"A", "B", "A"} gives 3.
std::size_t fRadioPrint(const Value& caption, const Array& aRadio) {
    std::size_t found = 0;
    for (std::size_t k = 1; k <= aRadio.size(); ++k) {
        if (isExactEqual(aRadio[k], caption)) found = k;
    }
    return found;
}

Ref<XbpStatic> fxRadio(const Ref<XbpWindow>& oParent, const Value& aPos, const Value& aSize,
                       const Value& cTitle, const Array& aRadio, BoundValue iRadio,
                       const Value& cFun, const Value& lH, const Value& lOkvir, const Value& nName,
                       const Value& aFonts, const Value& aOfXY) {
    const auto frame = construct<XbpStatic>(oParent, {}, aPos, aSize);
    // The frame is drawn unless `lOkvir` is false; without it the title is dropped as well.
    if (lOkvir.logicalOr(true)) {
        if (!isBlankCaption(cTitle)) frame->setCaption(cTitle);
        frame->type = kStaticGroupBox;
    }
    nameWhenGiven(*frame, nName);
    frame->create();
    RadioOffsets offsets;
    // Anything but an array counts as no offsets. Each coordinate is taken on its own, so one may
    // be given and the other left to the layout.
    const Array place = aOfXY.isArray() ? aOfXY.array() : Array();
    if (place.get(1).isNumber()) offsets.x = place.get(1).num();
    if (place.get(2).isNumber()) offsets.y = place.get(2).num();
    fillRadioFrame(frame, aSize, aRadio, iRadio, cFun, lH, aFonts, offsets);
    return frame;
}

void fillRadioFrame(const Ref<XbpStatic>& frame, const Value& aSize, const Array& aRadio,
                    const BoundValue& iRadio, const Value& cFun, const Value& lH,
                    const Value& aFonts, const RadioOffsets& offsets) {
    // Read once, before the buttons exist. Nil, zero, a fraction or a number past the last entry
    // matches no button, so none starts selected.
    const Value chosen = iRadio.get();
    for (const RadioPlace& place :
         radioLayout(SizeWH::from(aSize), aRadio.size(), lH.logicalOr(false), offsets)) {
        const auto button = make<XbpRadioButton>(frame, Ref<XbpWindow>(), place.pos, place.size);
        button->setCaption(aRadio[place.entry]);
        button->selection = chosen.isNumber() && chosen.num() == static_cast<double>(place.entry);
        // The entry number, not the caption, tells which button was chosen: two entries may
        // read the same.
        button->selected = [iRadio, cFun, entry = place.entry](const Value&, const Value&,
                                                               const Ref<XbpWindow>&) {
            // Stored before the action runs, so the action already sees the new choice.
            iRadio.set(entry);
            fRunItemAction(cFun, kItemNumber, entry);
        };
        button->create();
        // Fonts go by entry number, not by creation order: the first font belongs to entry 1 even
        // when the stacked layout creates that button last. Entries without a text font keep their
        // default.
        if (aFonts.isArray() && aFonts.array().get(place.entry).isText())
            button->setFontCompoundName(aFonts.array().get(place.entry).text());
    }
    // A single font name, as opposed to an array, is set on the frame and not on the buttons.
    if (aFonts.isText()) frame->setFontCompoundName(aFonts.text());
}
