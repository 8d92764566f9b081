// Dialog makers that the program does not call: a text window reused by title, a plain centred
// dialog and a dialog without title bar; and the centring of a size in another.
#include <memory>
#include <optional>

#include "ulk2win/graphics/graphics.h"
#include "ulk2win/toolkit/core_detail.h"

namespace {

constexpr int kFontRoleConsole = 1007;
constexpr int kFontRoleDialog = 1002;
// Used together, when the caller's size lacks either of its two numbers.
constexpr double kTextWindowWidth = 300;
constexpr double kTextWindowHeight = 200;

// A pair with one number missing counts as missing altogether, so a given x is not kept when y is
// absent.
bool complete(const Array& pair) {
    return pair.get(1).isNumber() && pair.get(2).isNumber();
}

// No window counts as 0 by 0, and a dialog without a parent is centred in that.
SizeWH sizeOf(const Ref<XbpWindow>& window) {
    return window ? window->currentSize() : SizeWH{};
}

// What a text window's handlers share: where its moves go, its last size, its text area.
struct TextWindow {
    // Starts as the caller's aPos. A move writes into its elements; a resize puts a new Array in
    // its place.
    Array pos;
    SizeWH size;
    // Empty until the dialog has been created, and replaced by each resize, so handlers must read
    // it from here and not keep a copy.
    Ref<XbpMLE> editor;
};

// The platform's border of the caller's border numbers 1, 11 and 2; none for any other.
std::optional<int> borderOf(const Value& iBorder) {
    // Anything but a number reads as 0 and so yields no border, which leaves the dialog the one it
    // was made with.
    const double n = iBorder.numOr(0);
    if (n == 1) return kBorderSizeableDialog;
    if (n == 11) return 6;
    if (n == 2) return 7;
    return std::nullopt;
}

Ref<XbpMLE> editorOf(const Ref<XbpDialog>& dialog) {
    const auto children = dialog->drawingArea()->childList();
    // Relies on the editor being the first child of the drawing area, which holds as long as
    // fMakeDlgMLE puts nothing in before it. An empty area gives a null editor, which the caller
    // checks for.
    return children.empty() ? Ref<XbpMLE>() : refCast<XbpMLE>(children.front());
}

}  // namespace

Ref<XbpDialog> fMakeDlgMLE(const Ref<XbpWindow>& oPare, const Ref<XbpWindow>& oOw,
                           std::string_view cTitle, Array aPos, const Array& aSiz,
                           const Value& cText, const Value& cFont) {
    const std::string font = cFont.isText() ? cFont.str() : fBuiFont(kFontRoleConsole);
    const SizeWH size =
        complete(aSiz) ? SizeWH::from(aSiz) : SizeWH{kTextWindowWidth, kTextWindowHeight};
    // Runs before the search for an open dialog, so aPos is filled in even when that dialog is
    // reused and the place is not applied.
    if (!complete(aPos)) {
        const Array place = detail::centredIn(sizeOf(oPare), size).toArray();
        aPos[1] = place[1];
        aPos[2] = place[2];
    }

    // A dialog already open under this title is brought forward and given the new text; its size,
    // position and font stay as they are, whatever the caller passed.
    if (const auto open = fGetDlgChild(oPare, cTitle, cTitle)) {
        open->show();
        open->toFront();
        if (const auto editor = editorOf(open)) editor->setData(cText);
        SetAppFocus(open);
        return open;
    }

    const auto dialog = make<XbpDialog>(oPare, oOw, PosXY::from(aPos), size, false);
    dialog->titleBar = true;
    dialog->minButton = false;
    dialog->maxButton = false;
    dialog->border = kBorderSizeable;
    // Shared because the move and resize handlers run long after this function has returned; their
    // copies of the pointer keep the state alive.
    const auto state = std::make_shared<TextWindow>(TextWindow{aPos, size, {}});
    // The handlers get the dialog as self, so none of them has to hold a reference to it.
    dialog->close = [](const Value&, const Value&, const Ref<XbpWindow>& self) { self->destroy(); };
    dialog->move = [state](const Value&, const Value& now, const Ref<XbpWindow>&) {
        const PosXY pos = PosXY::from(now);
        state->pos[1] = pos.x;
        state->pos[2] = pos.y;
    };
    dialog->resize = [state](const Value&, const Value& now, const Ref<XbpWindow>& self) {
        const auto window = refCast<XbpDialog>(self);
        state->size = SizeWH::from(now);
        state->pos = window->currentPos().toArray();
        // The text must be taken out before the old editor is destroyed, as the new one is filled
        // from it. That carries over what the user typed, not the cText first passed.
        const Value text = state->editor ? state->editor->getData() : Value();
        if (state->editor) state->editor->destroy();
        state->editor = fMakeMLE(window->drawingArea(), window->drawingArea(), text);
    };
    dialog->setTitle(std::string(cTitle));
    dialog->create();
    const auto area = dialog->drawingArea();
    area->setFontCompoundName(font);
    state->editor = fMakeMLE(area, area, cText);
    dialog->toFront();
    dialog->show();
    SetAppFocus(dialog);
    return dialog;
}

Ref<XbpDialog> fMakeDlg(const Ref<XbpWindow>& oPare, const Ref<XbpWindow>& oOwner,
                        const Array& aSizeD, std::string_view cTitle) {
    const SizeWH size = SizeWH::from(aSizeD);
    // Unlike the other two makers, this one passes true as the last argument and makes no call of
    // show().
    const auto dialog =
        make<XbpDialog>(oPare, oOwner, detail::centredIn(sizeOf(oPare), size), size, true);
    dialog->titleBar = true;
    dialog->setTitle(std::string(cTitle));
    dialog->border = kBorderFixedDialog;
    dialog->close = [](const Value&, const Value&, const Ref<XbpWindow>& self) { self->destroy(); };
    dialog->create();
    const auto area = dialog->drawingArea();
    area->setColorBG(kColorPaleGray);
    area->setFontCompoundName(fBuiFont(kFontRoleDialog));
    return dialog;
}

Ref<XbpDialog> fMakeDlgNoT(const Ref<XbpWindow>& oParent, const Ref<XbpWindow>& oOwner,
                           const Array& aPos, const Array& aSiz, const Value& nLogo,
                           const Value& iBorder, const Value& cFont) {
    const SizeWH size = SizeWH::from(aSiz);
    const auto dialog = make<XbpDialog>(oParent, oOwner, PosXY::from(aPos), size, false);
    dialog->titleBar = false;
    dialog->sysMenu = false;
    dialog->minButton = false;
    dialog->maxButton = false;
    // Equal least and greatest sizes hold the dialog at its size, even when border number 1 picks
    // the sizeable frame.
    dialog->minSize = size;
    dialog->maxSize = size;
    if (const std::optional<int> border = borderOf(iBorder)) dialog->border = *border;
    // The name comes from fBuiLogo, as in fMakeHelpOknoN, so childFromName can find the dialog by
    // the same number.
    dialog->setName(fBuiLogo(nLogo.numOr(0)));
    dialog->create();
    const auto area = dialog->drawingArea();
    area->setColorFG(kColorBlack);
    area->setColorBG(kColorYellow);
    area->setColorBG(kColorPaleGray);
    area->setFontCompoundName(cFont.isText() ? cFont.str() : fBuiFont(kFontRoleDialog));
    dialog->show();
    return dialog;
}

Array CenterPos(const Array& aSize, const Array& aRefSize) {
    // The arguments swap places: centredIn takes the surrounding size first, while this function
    // takes it second.
    return detail::centredIn(SizeWH::from(aRefSize), SizeWH::from(aSize)).toArray();
}
