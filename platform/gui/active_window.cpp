// Which window has the keys. A window that holds frames passes the keys given to it on to its
// active frame; a window that goes while it has them hands them to the window that had them
// before it, else to its owner, else to the main window; a press that takes no keys leaves them
// where they were; and where each window took them from is noted whenever the program waits for
// the user.
#include <QApplication>
#include <QMenuBar>

#include "platform/gui/gui_internal.h"

namespace {

// A window that can take the keys now: there, shown, and not behind a modal window.
bool takesKeys(const XbpWindow* window) {
    return window && window->isCreated() && window->widget() && window->widget()->isVisible() &&
           !GuiCore::blockedByModal(window);
}

// The frame that a widget of `area` lies in, where it is one of the area's own frames and takes
// the keys.
XbpDialog* frameHolding(const QWidget* area, const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w->parentWidget() != area) continue;
        auto* frame = dynamic_cast<XbpDialog*>(GuiCore::registeredWindow(w));
        return frame && frame->widget() == w && takesKeys(frame) ? frame : nullptr;
    }
    return nullptr;
}

// The frame in front of those of `area` that take the keys.
XbpDialog* frameInFront(const QWidget* area) {
    const QObjectList& stack = area->children();  // from the back to the front
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        auto* widget = qobject_cast<QWidget*>(*it);
        auto* frame =
            widget ? dynamic_cast<XbpDialog*>(GuiCore::registeredWindow(widget)) : nullptr;
        if (frame && frame->widget() == widget && takesKeys(frame)) return frame;
    }
    return nullptr;
}

// The frame inside a dialog that the keys given to the dialog go on to, as a window that holds
// windows passes them on to its active one: the frame where they were last in the dialog's
// window, or, where they were nowhere and the dialog has no control of its own, the frame in
// front; none where they were last on the dialog's own area or controls. So the main window
// given the keys after the About box leaves them with the form the user works in.
XbpDialog* activeFrameIn(XbpDialog* dialog) {
    const QWidget* area = dialog->drawingArea() ? dialog->drawingArea()->widget() : nullptr;
    if (!area || !dialog->widget()) return nullptr;
    const QWidget* last = dialog->widget()->focusWidget();
    if (qobject_cast<const QMenuBar*>(last)) last = nullptr;  // it has them only for a while
    if (last && dialogAround(GuiCore::windowOf(last)) == dialog) return nullptr;
    if (XbpDialog* frame = frameHolding(area, last)) return frame;
    return controlTakingKeys(dialog) ? nullptr : frameInFront(area);
}

// Whether the program's focus is in the window of `widget`, or was on a window that is gone:
// not when the program has given it to another window meanwhile.
bool focusStaysIn(const QWidget* widget) {
    const Ref<XbpWindow>& focus = GuiCore::state().focus;
    if (!focus || !focus->isCreated()) return true;
    const QWidget* held = focus->widget();
    return held && held->window() == widget->window();
}

// The window that takes the keys from a dialog that goes with them: the one that had them
// before it, else its owner's dialog (one owned by the main window's drawing area goes back to
// the main window, which passes them on to its active frame), else the main window; the first
// of them that takes them now.
Ref<XbpWindow> heirOf(XbpWindow* going) {
    GuiState& st = GuiCore::state();
    const auto came = st.keysCameFrom.find(going);
    const Ref<XbpWindow> candidates[] = {
        came != st.keysCameFrom.end() ? came->second.lock() : Ref<XbpWindow>(),
        Ref<XbpWindow>(dialogAround(going->owner().get())), st.mainWindow};
    for (const Ref<XbpWindow>& window : candidates) {
        if (window.get() != going && takesKeys(window.get())) return window;
    }
    return {};
}

}  // namespace

XbpDialog* dialogAround(XbpWindow* window) {
    for (XbpWindow* w = window; w; w = w->parent().get()) {
        if (auto* dialog = dynamic_cast<XbpDialog*>(w)) return dialog;
    }
    return nullptr;
}

Ref<XbpWindow> keyTakerOf(Ref<XbpWindow> window) {
    while (auto* dialog = dynamic_cast<XbpDialog*>(window.get())) {
        XbpDialog* frame = activeFrameIn(dialog);
        if (!frame) break;
        window = Ref<XbpWindow>(frame);
    }
    return window;
}

void noteWhereKeysCameFrom() {
    GuiState& st = GuiCore::state();
    if (!st.focus || !st.focus->isCreated()) return;
    XbpDialog* taker = dialogAround(st.focus.get());
    const Ref<XbpWindow> before = st.keysSettled.lock();
    if (taker && before && dialogAround(before.get()) != taker)
        st.keysCameFrom[taker] = WeakWindow(before);
    st.keysSettled = WeakWindow(st.focus);
}

// A widget that goes while it holds the focus, or while its window keeps the focus in it for
// when the window is active again, leaves the focus in its place: Qt would pass it on to the
// next control of the whole window, or, when the window comes back, to the window's first one,
// which may lie in another frame; and where no window manager runs, a window that goes leaves
// the keys to no window at all. A dialog hands them to its heir (heirOf), with that one's window
// made the active one; a control, to the widget around it. Where the program has given the
// focus to another window meanwhile, the going window only lets go of it.
void leaveKeys(XbpWindow* window, QWidget* widget) {
    const auto inside = [widget](const QWidget* w) {
        return w && (w == widget || widget->isAncestorOf(w));
    };
    if (!inside(QApplication::focusWidget()) && !inside(widget->window()->focusWidget())) return;
    if (focusStaysIn(widget)) {
        const Ref<XbpWindow> heir =
            dynamic_cast<XbpDialog*>(window) ? heirOf(window) : Ref<XbpWindow>();
        if (heir) {
            SetAppFocus(heir);
        } else if (!widget->isWindow()) {
            widget->parentWidget()->setFocus(Qt::OtherFocusReason);
        }
    }
    if (QWidget* focused = widget->window()->focusWidget(); inside(focused)) focused->clearFocus();
}

void forgetWhereKeysCameFrom(const XbpWindow* window) {
    GuiCore::state().keysCameFrom.erase(window);
}

void keepKeysWhereTheyWere() {
    const Ref<XbpWindow> holder = GuiCore::state().keysSettled.lock();
    if (takesKeys(holder.get())) SetAppFocus(holder);
}
