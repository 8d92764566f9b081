// The busy popup: a small modal window centred on the screen that says what a long action is
// doing, keeps itself in front until the action closes it, and then gives the focus back.
#include <optional>
#include <string>

#include "platform/gui/long_work.h"
#include "ulk2win/convert/convert.h"
#include "ulk2win/files/files.h"
#include "ulk2win/graphics/graphics.h"
#include "ulk2win/toolkit/toolkit.h"

namespace {

constexpr int kPopupFontRole = 1010;
constexpr double kPopupOldWidth = 200;
constexpr double kPopupOldHeight = 100;
constexpr int kMessageStyle = 1;

// What one popup function keeps between its open and its close call. Neither reference keeps
// a window: a popup closed by other means, or a focus holder that went, reads as none.
struct PopupState {
    WeakWindow popup;
    WeakWindow focus;
};

PopupState& popupState() {
    static PopupState state;
    return state;
}

PopupState& oldPopupState() {
    static PopupState state;
    return state;
}

Ref<XbpDialog> mainWindow() {
    return refCast<XbpDialog>(AppDesktop()->childFromName(kIdMainWindow));
}

Ref<XbpWindow> mainDrawingArea() {
    const Ref<XbpDialog> main = mainWindow();
    return main ? Ref<XbpWindow>(main->drawingArea()) : Ref<XbpWindow>();
}

// Lines that size a popup: a list with at least one line that is not blank.
bool hasLines(const Value& aTitle) {
    if (!aTitle.isArray()) return false;
    for (const Value& line : aTitle.array()) {
        if (line.isText() && !EMPTY(line.text())) return true;
    }
    return false;
}

// Takes the popup's modal state away, gives the focus back to the window that had it and
// destroys the popup; nothing when no popup of `state` stands.
void closePopup(PopupState& state) {
    const Ref<XbpDialog> popup = refCast<XbpDialog>(state.popup.lock());
    if (popup) {
        const Ref<XbpWindow> focus = state.focus.lock();
        popup->setModalState(kModeless);
        SetAppFocus(focus);
        popup->destroy();
        SetAppFocus(focus);
    }
    state.popup.reset();
    state.focus.reset();
}

// Makes the popup (centred on the screen, named as the busy popup) and notes the window
// that has the focus now; an older popup still open is closed first, and the focus then
// goes back to where it was before that one.
Ref<XbpDialog> openPopup(PopupState& state, SizeWH size, std::string_view cTitle,
                         std::string_view cMess, std::optional<std::string_view> cFont) {
    const Ref<XbpWindow> focus = state.popup.lock() ? state.focus.lock() : SetAppFocus();
    closePopup(state);
    const Ref<XbpDialog> popup = fMakeDlgSUlk(AppDesktop(), mainWindow(), size.toArray(), cTitle,
                                              cMess, kMessageStyle, cFont);
    popup->setName(kIdBusyPopup);
    tellOfWork(popup);
    state.popup = WeakWindow(popup);
    state.focus = WeakWindow(focus);
    return popup;
}

Slot takeFocusBack(bool toFront) {
    return [toFront](const Value&, const Value&, const Ref<XbpWindow>& self) {
        SetAppFocus(self);
        if (toFront) self->toFront();
    };
}

}  // namespace

SizeWH fOdlgGraSize(const Ref<XbpWindow>& dA, const Array& aTitle, std::string_view cFont) {
    const Ref<XbpStatic> probe = fxStaticLCR(dA, {}, Array{0, 0}, Array{10, 10}, "");
    probe->setFontCompoundName(cFont);
    double width = 0, height = 0;
    const std::size_t widest = fAraMaxLenGra(*probe->lockPS(), aTitle, width, height);
    SizeWH line;
    if (widest > 0) line = fGraStrLen(probe, aTitle[widest].strOr(""));
    probe->destroy();
    return {line.width + 80, line.height * 2 * static_cast<double>(aTitle.size()) + 20};
}

Ref<XbpDialog> fWorking1(const Value& cTitle, const Value& aTitle, const Value& oDlgW1) {
    PopupState& state = popupState();
    if (cTitle.isNil() && aTitle.isNil()) {
        closePopup(state);
        return {};
    }
    const Ref<XbpWindow> area = mainDrawingArea();
    if (!cTitle.isText() || !hasLines(aTitle) || !area) return {};
    const Array lines = aTitle.array();
    const std::string font = fBuiFont(kPopupFontRole);
    const Ref<XbpDialog> popup =
        openPopup(state, fOdlgGraSize(area, lines, font), cTitle.text(), "", font);
    const Ref<XbpWindow> inside = popup->drawingArea();
    inside->hide();
    inside->show();
    popup->killDisplayFocus = [lines, font](const Value&, const Value&,
                                            const Ref<XbpWindow>& self) {
        const auto dialog = refCast<XbpDialog>(self);
        fGraStringlockPS(dialog->drawingArea(), lines, font);
        fxMsg("fWorking1():killDisplayFocus");
        SetAppFocus(self);
        self->toFront();
    };
    popup->setModalState(kAppModal);

    Array off, siz;
    fOffMreza(inside, off, siz, static_cast<double>(lines.size()) + 0.5, Array{1.0, 0.0, 0.0},
              Array{Value(), kRowHeightCap}, Array{5, 5});
    for (std::size_t i = 1; i <= lines.size(); ++i) {
        fxStaticLCR(inside, inside, off[i].array()[1], siz[i].array()[1], lines[i], "C", "B",
                    false);
    }
    inside->show();
    popup->show();
    // The work that the popup stands for starts as soon as it is returned.
    paintShownWindowNow(popup);
    return popup;
}

Ref<XbpDialog> fWorking(const Value& cTitle1, const Value& cTitle2, const Value& oDlgW1) {
    PopupState& state = oldPopupState();
    if (cTitle1.isNil() && cTitle2.isNil()) {
        closePopup(state);
        return {};
    }
    const Ref<XbpDialog> popup = openPopup(state, {kPopupOldWidth, kPopupOldHeight},
                                           cTitle1.strOr(""), cTitle2.strOr(""), std::nullopt);
    popup->killInputFocus = takeFocusBack(false);
    popup->killDisplayFocus = takeFocusBack(true);
    popup->setModalState(kAppModal);
    return popup;
}

SizeWH fObjSize(const Ref<XbpWindow>& obj, double xAdd, double yAdd) {
    const SizeWH size = obj->currentSize();
    return {size.width + xAdd, size.height + yAdd};
}
