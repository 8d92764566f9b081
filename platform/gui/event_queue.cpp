// The application's event queue: Qt's input and window events become the platform's events,
// which the program takes with AppEvent and hands to the window's handleEvent. No callback of
// the program ever runs inside a Qt event handler.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <array>
#include <optional>

#include "platform/gui/gui_internal.h"
#include "platform/gui/long_work.h"

namespace {

constexpr const char* kWindowProperty = "vantorWindow";
// Qt's angle of one notch of a mouse wheel, in eighths of a degree.
constexpr double kWheelNotch = 120;

int keyCode(const QKeyEvent* ev) {
    switch (ev->key()) {
        case Qt::Key_Left:
            return kKeyLeft;
        case Qt::Key_Right:
            return kKeyRight;
        case Qt::Key_Up:
            return kKeyUp;
        case Qt::Key_Down:
            return kKeyDown;
        case Qt::Key_Home:
            return kKeyHome;
        case Qt::Key_End:
            return kKeyEnd;
        case Qt::Key_PageUp:
            return kKeyPageUp;
        case Qt::Key_PageDown:
            return kKeyPageDown;
        case Qt::Key_Insert:
            return kKeyInsert;
        case Qt::Key_Delete:
            return kKeyDelete;
        case Qt::Key_Backtab:
            return kKeyBacktab;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return kKeyEnter;
        case Qt::Key_Escape:
            return kKeyEsc;
        default:
            break;
    }
    if (ev->key() >= Qt::Key_F1 && ev->key() <= Qt::Key_F12)
        return kKeyF1 + (ev->key() - Qt::Key_F1);
    const QList<uint> text = ev->text().toUcs4();
    if (text.size() != 1) return 0;
    const int byte = unicodeToCp1250(text.front());
    return byte >= 0 ? byte : static_cast<int>(text.front());
}

// Whether `inner` lies in `outer` and no frame stands between them: a control of a form is not
// held by the main window's drawing area around the form.
bool holds(const XbpWindow* outer, const XbpWindow* inner) {
    for (const XbpWindow* w = inner; w; w = w->parent().get()) {
        if (w == outer) return true;
        if (dynamic_cast<const XbpDialog*>(w)) return false;
    }
    return false;
}

class EventTranslator : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* object, QEvent* event) override {
        if (!object->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(object);
        noteInputKind(event->type());
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseMove:
                return mouse(widget, static_cast<QMouseEvent*>(event));
            case QEvent::Wheel:
                return wheel(widget, static_cast<QWheelEvent*>(event));
            case QEvent::KeyRelease:
            case QEvent::Shortcut:
                return GuiCore::blockedByModal(GuiCore::windowOf(widget));
            case QEvent::KeyPress:
                return key(widget, static_cast<QKeyEvent*>(event));
            case QEvent::FocusIn:
            case QEvent::FocusOut:
                focus(widget, static_cast<QFocusEvent*>(event));
                return false;
            case QEvent::Close:
                return closeRequest(widget, event);
            case QEvent::WindowStateChange:
                showAgainWhenMinimized(widget);
                return false;
            default:
                return false;
        }
    }

  private:
    static void noteInputKind(QEvent::Type type) {
        switch (type) {
            case QEvent::KeyPress:
            case QEvent::ShortcutOverride:
            case QEvent::Shortcut:
                GuiCore::state().keysLastUsed = true;
                break;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                GuiCore::state().keysLastUsed = false;
                break;
            default:
                break;
        }
    }

    // The window whose own area the widget is (not a frame around it or a part inside it).
    static XbpWindow* ownArea(QWidget* widget) {
        XbpWindow* own = GuiCore::registeredWindow(widget);
        return own && GuiCore::clientOf(own) == widget ? own : nullptr;
    }

    bool mouse(QWidget* widget, QMouseEvent* ev) {
        XbpWindow* target = GuiCore::windowOf(widget);
        if (!target) return false;  // a box or dialog of the service
        if (ev->type() != QEvent::MouseMove && GuiCore::blockedByModal(target)) return true;
        const QPoint pos = ev->position().toPoint();
        const int button = ev->button() == Qt::LeftButton    ? 0
                           : ev->button() == Qt::RightButton ? 1
                                                             : -1;
        XbpWindow* own = ownArea(widget);
        switch (ev->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                // Only where the widget is the innermost one: a press passed on to the parent
                // is not a second press.
                if (!own || button < 0 || widget->childAt(pos)) return false;
                pressed_[button] = widget;
                GuiCore::post(button == 0 ? kEventLbDown : kEventRbDown,
                              platformPoint(pos, widget->height()), {}, own);
                return false;
            case QEvent::MouseButtonRelease: {
                if (!own || button < 0 || pressed_[button] != widget) return false;
                pressed_[button] = nullptr;
                const Array at = platformPoint(pos, widget->height());
                GuiCore::post(button == 0 ? kEventLbUp : kEventRbUp, at, {}, own);
                if (widget->rect().contains(pos)) {
                    GuiCore::post(button == 0 ? kEventLbClick : kEventRbClick, at, {}, own);
                }
                return false;
            }
            default:
                if (own && !widget->childAt(pos)) {
                    GuiCore::postMotion(own, platformPoint(pos, widget->height()));
                }
                return false;
        }
    }

    // The wheel over a window's own area, where Qt's own handling (of a list, a scroll bar)
    // goes on as well.
    static bool wheel(QWidget* widget, QWheelEvent* ev) {
        if (GuiCore::blockedByModal(GuiCore::windowOf(widget))) return true;
        XbpWindow* own = ownArea(widget);
        const QPoint pos = ev->position().toPoint();
        // Only where the widget is the innermost one: a turn passed on to the parent is not a
        // second turn.
        if (!own || widget->childAt(pos)) return false;
        const QPoint turn = ev->angleDelta();
        GuiCore::post(kEventWheel, platformPoint(pos, widget->height()),
                      Array{turn.x() / kWheelNotch, turn.y() / kWheelNotch}, own);
        return false;
    }

    static bool key(QWidget* widget, QKeyEvent* ev) {
        XbpWindow* target = GuiCore::windowOf(widget);
        if (!target) return false;
        if (GuiCore::blockedByModal(target)) return true;
        // A key passed on to the parent widget is the same key. Keys that reach a window while
        // none is active (a window manager slow to give the focus back, on a loaded machine) Qt
        // gives to the control that last had them there: they change its text all the same.
        const QWidget* focusWidget = QApplication::focusWidget();
        if (!focusWidget) focusWidget = widget->window()->focusWidget();
        if (focusWidget ? widget != focusWidget : !widget->isWindow()) return false;
        const int code = keyCode(ev);
        // Esc in an open list of a combo box closes the list, not the dialog around it.
        if (code == kKeyEsc && QApplication::activePopupWidget()) return false;
        if (code != 0) GuiCore::post(kEventKeyboard, code, {}, target);
        return false;
    }

    // The menu bar takes the keys only while the user walks its menus, and gives them back
    // where they were: the program's focus stays meanwhile.
    static void focus(QWidget* widget, QFocusEvent* ev) {
        XbpWindow* own = GuiCore::registeredWindow(widget);
        const Qt::FocusReason reason = ev->reason();
        if (!own || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason) return;
        if (ev->gotFocus()) {
            GuiState& st = GuiCore::state();
            // Focus inside the window that was given the focus stays that window's, unless it
            // went into a frame inside it; a window behind a modal one does not take it,
            // whatever Qt activates meanwhile.
            const bool held = st.focus && st.focus->isCreated() && holds(st.focus.get(), own);
            if (!held && !GuiCore::blockedByModal(own)) st.focus = Ref<XbpWindow>(own);
            GuiCore::post(kEventSetInputFocus, {}, {}, own);
        } else {
            GuiCore::post(kEventKillInputFocus, {}, {}, own);
        }
    }

    // A window without a minimize button (a box, the busy popup, a dialog) that a window
    // manager minimized all the same, as one that gives every window the button does, comes
    // back at once: minimized with the window it belongs to, it would leave the program with
    // no window to answer where nothing lists the windows minimized.
    static void showAgainWhenMinimized(QWidget* widget) {
        if (!widget->isWindow() || !widget->isMinimized() ||
            (widget->windowFlags() & Qt::WindowMinimizeButtonHint)) {
            return;
        }
        QTimer::singleShot(0, widget, [widget] {
            if (widget->isMinimized()) widget->showNormal();
        });
    }

    // A window of the program closes when the program says so: the request becomes its close
    // event. A menu closes itself, as Qt asks of it (Esc, a click outside it, a choice): refused,
    // it would stay open, holding the keys and the mouse, with nothing left to close it.
    static bool closeRequest(QWidget* widget, QEvent* event) {
        XbpWindow* own = GuiCore::registeredWindow(widget);
        if (!own || !widget->isWindow() || widget->windowType() == Qt::Popup) return false;
        event->ignore();
        if (!GuiCore::blockedByModal(own)) GuiCore::post(kEventClose, {}, {}, own);
        return true;
    }

    std::array<QPointer<QWidget>, 2> pressed_;
};

// Frames inside other windows: the one that holds the focus comes to the front, and the one
// that loses it hears of it.
// The menu bar, which has the keys only while the user walks its menus, stands for the widget
// that had them before it.
void frameFocusChanged(QWidget* old, QWidget* now) {
    static QPointer<QWidget> beforeMenuBar;
    if (qobject_cast<QMenuBar*>(now)) {
        if (!qobject_cast<QMenuBar*>(old)) beforeMenuBar = old;
        return;
    }
    if (qobject_cast<QMenuBar*>(old)) old = std::exchange(beforeMenuBar, nullptr);
    for (XbpWindow* w = GuiCore::windowOf(old); w; w = w->parent().get()) {
        auto* dialog = dynamic_cast<XbpDialog*>(w);
        if (!dialog || dialog->isTopLevel() || !dialog->widget()) continue;
        if (now && dialog->widget()->isAncestorOf(now)) continue;
        dialog->widget()->update();
        GuiCore::post(kEventKillDisplayFocus, {}, {}, dialog);
    }
    for (XbpWindow* w = GuiCore::windowOf(now); w; w = w->parent().get()) {
        auto* dialog = dynamic_cast<XbpDialog*>(w);
        if (!dialog || dialog->isTopLevel() || !dialog->widget()) continue;
        dialog->widget()->raise();
        dialog->widget()->update();
    }
    // Where its frame reaches past the main window's edges, the control that takes the keys is
    // scrolled into view, as near to the frame's title bar as it can be.
    for (QWidget* inner = now; inner; inner = inner->parentWidget()) {
        auto* canvas = dynamic_cast<CanvasWidget*>(inner->parentWidget());
        if (!canvas) continue;
        canvas->bringIntoView(inner);
        canvas->bringIntoView(now);
    }
}

// The program hands the keys to a control. Qt shows a focus frame only once Tab has moved the
// keys in that window; where the user works with keys, as with the key that opened the window,
// the frame shows at once where the next key goes.
void giveKeys(QWidget* target) {
    if (GuiCore::state().keysLastUsed) target->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    target->setFocus(Qt::OtherFocusReason);
}

// A dialog given the keys while it had no controls yet (they are made after it) hands them to
// its first control, unless they went elsewhere meanwhile.
void handKeysToFirstControl() {
    QWidget* area = std::exchange(GuiCore::state().keysBeforeControls, nullptr);
    if (!area || area->window()->focusWidget() != area) return;
    auto* dialog = dynamic_cast<XbpDialog*>(GuiCore::windowOf(area->parentWidget()));
    if (!dialog) return;
    if (QWidget* control = controlTakingKeys(dialog)) giveKeys(control);
}

std::optional<QueuedEvent> takeLive(std::deque<QueuedEvent>& queue) {
    while (!queue.empty()) {
        QueuedEvent e = std::move(queue.front());
        queue.pop_front();
        if (e.window && e.window->isCreated()) return e;
    }
    return std::nullopt;
}

}  // namespace

// ---- Core ---------------------------------------------------------------------------------------

GuiState& GuiCore::state() {
    static GuiState* st = nullptr;
    if (st) return *st;
    st = new GuiState;  // lives as long as the program
    auto* translator = new EventTranslator(qApp);
    qApp->installEventFilter(translator);
    QObject::connect(qApp, &QApplication::focusChanged, translator, frameFocusChanged);
    QApplication::setFont(qFontOf(kDefaultWindowFont));
    setErrorHandler([](const std::string& message) { MsgBox(message, "Error"); });
    st->desktop = make<XbpDesktop>();
    return *st;
}

void GuiCore::registerWidget(QWidget* widget, XbpWindow* window) {
    widget->setProperty(kWindowProperty, QVariant::fromValue(reinterpret_cast<quintptr>(window)));
}

void GuiCore::unregisterWidgets(QWidget* widget, const XbpWindow* window) {
    QList<QWidget*> widgets = widget->findChildren<QWidget*>();
    widgets.prepend(widget);
    for (QWidget* w : widgets) {
        if (registeredWindow(w) == window) w->setProperty(kWindowProperty, QVariant());
    }
}

XbpWindow* GuiCore::registeredWindow(const QObject* object) {
    if (!object) return nullptr;
    const QVariant v = object->property(kWindowProperty);
    return v.isValid() ? reinterpret_cast<XbpWindow*>(v.value<quintptr>()) : nullptr;
}

XbpWindow* GuiCore::windowOf(const QObject* object) {
    for (; object; object = object->parent()) {
        if (XbpWindow* w = registeredWindow(object)) return w;
        // A box or dialog of the service is a modal window of its own, even where Qt made it a
        // child of one of the program's windows: its input is never that window's, and a
        // modal window of the program must not take it away.
        if (object->isWidgetType()) {
            const auto* widget = static_cast<const QWidget*>(object);
            if (widget->isWindow() && widget->isModal()) return nullptr;
        }
    }
    return nullptr;
}

bool GuiCore::contains(const XbpWindow* outer, const XbpWindow* inner) {
    for (const XbpWindow* w = inner; w; w = w->parent().get()) {
        if (w == outer) return true;
    }
    return false;
}

bool GuiCore::isDesktop(const XbpWindow* window) {
    return dynamic_cast<const XbpDesktop*>(window) != nullptr;
}

void GuiCore::post(int code, const Value& mp1, const Value& mp2, XbpWindow* window) {
    state().queue.push_back({code, mp1, mp2, Ref<XbpWindow>(window)});
}

Value GuiCore::fullRect(const XbpWindow* window) {
    const SizeWH s = window->currentSize();
    return Array{0, 0, s.width, s.height};
}

void GuiCore::postPaint(XbpWindow* window, const Value& rect) {
    for (QueuedEvent& e : state().queue) {
        if (e.code == kEventPaint && e.window.get() == window) {
            e.mp1 = fullRect(window);
            return;
        }
    }
    post(kEventPaint, rect, {}, window);
}

void GuiCore::postMotion(XbpWindow* window, const Value& pos) {
    auto& queue = state().queue;
    if (!queue.empty() && queue.back().code == kEventMotion &&
        queue.back().window.get() == window) {
        queue.back().mp1 = pos;
        return;
    }
    post(kEventMotion, pos, {}, window);
}

bool GuiCore::blockedByModal(const XbpWindow* target) {
    const auto& modal = state().modal;
    if (modal.empty() || !target) return false;
    return !contains(modal.back(), target);
}

bool blockedByModal(const Ref<XbpWindow>& window) {
    return GuiCore::blockedByModal(window.get());
}

void GuiCore::forgetModal(const XbpWindow* window) {
    std::erase(state().modal, window);
}

QWidget* GuiCore::modalParent(const XbpWindow* owner, const QWidget* self) {
    const auto fits = [self](QWidget* w) {
        if (!w || !w->isVisible() || w == self) return false;
        const QWindow* mine = self ? self->windowHandle() : nullptr;
        return !mine || !w->windowHandle() ||
               !mine->isAncestorOf(w->windowHandle(), QWindow::IncludeTransients);
    };
    const auto topOf = [](const XbpWindow* w) -> QWidget* {
        return w && w->isCreated() && w->widget() ? w->widget()->window() : nullptr;
    };
    if (QWidget* box = QApplication::activeModalWidget(); fits(box)) return box;
    const auto& modal = state().modal;
    for (auto it = modal.rbegin(); it != modal.rend(); ++it) {
        if (QWidget* w = topOf(*it); fits(w)) return w;
    }
    if (QWidget* w = topOf(owner); fits(w)) return w;
    if (QWidget* w = QApplication::activeWindow(); fits(w)) return w;
    if (QWidget* w = topOf(SetAppWindow().get()); fits(w)) return w;
    return nullptr;
}

// ---- The queue ----------------------------------------------------------------------------------

int AppEvent(Value& mp1, Value& mp2, Ref<XbpWindow>& window, int timeout) {
    GuiState& st = GuiCore::state();
    QElapsedTimer clock;
    clock.start();
    const qint64 limit = timeout > 0 ? static_cast<qint64>(timeout) * 10 : -1;
    handKeysToFirstControl();
    noteWhereKeysCameFrom();
    QCoreApplication::processEvents();
    for (;;) {
        if (std::optional<QueuedEvent> e = takeLive(st.queue)) {
            mp1 = std::move(e->mp1);
            mp2 = std::move(e->mp2);
            window = std::move(e->window);
            return e->code;
        }
        const qint64 left = limit < 0 ? -1 : limit - clock.elapsed();
        if (limit >= 0 && left <= 0) break;
        QTimer wake;
        if (left > 0) {
            wake.setSingleShot(true);
            wake.start(static_cast<int>(left));
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    mp1 = Value();
    mp2 = Value();
    window = nullptr;
    return kEventNone;
}

bool PostAppEvent(int code, const Value& mp1, const Value& mp2, const Ref<XbpWindow>& window) {
    if (!window || !window->isCreated()) return false;
    GuiCore::post(code, mp1, mp2, window.get());
    return true;
}

void paintNow(const Ref<XbpWindow>& window) {
    if (!window || !window->isCreated()) return;
    paintShownWindowNow(window);
    std::vector<QueuedEvent> paints;
    std::erase_if(GuiCore::state().queue, [&](const QueuedEvent& e) {
        if (e.code != kEventPaint || !GuiCore::contains(window.get(), e.window.get())) return false;
        paints.push_back(e);
        return true;
    });
    for (const QueuedEvent& e : paints) {
        if (e.window->isCreated()) e.window->handleEvent(kEventPaint, e.mp1, e.mp2);
    }
    paintShownWindowNow(window);
}

std::size_t pendingAppEvents() {
    handKeysToFirstControl();
    noteWhereKeysCameFrom();
    QCoreApplication::processEvents();
    auto& queue = GuiCore::state().queue;
    std::erase_if(queue, [](const QueuedEvent& e) { return !e.window || !e.window->isCreated(); });
    return queue.size();
}

// ---- Application window and focus -------------------------------------------------------------

Ref<XbpWindow> AppDesktop() {
    return GuiCore::state().desktop;
}

Ref<XbpWindow> SetAppWindow() {
    GuiState& st = GuiCore::state();
    if (st.appWindow && st.appWindow->isCreated()) return st.appWindow;
    if (st.mainWindow && st.mainWindow->isCreated()) return st.mainWindow;
    return st.desktop;
}

Ref<XbpWindow> SetAppWindow(const Ref<XbpWindow>& window) {
    Ref<XbpWindow> previous = SetAppWindow();
    if (!window || !window->isCreated()) return previous;
    GuiState& st = GuiCore::state();
    st.appWindow = window;
    if (!st.mainWindow || !st.mainWindow->isCreated()) st.mainWindow = window;
    return previous;
}

Ref<XbpWindow> SetAppFocus() {
    GuiState& st = GuiCore::state();
    if (st.focus && st.focus->isCreated()) return st.focus;
    return SetAppWindow();
}

Ref<XbpWindow> SetAppFocus(const Ref<XbpWindow>& requested) {
    Ref<XbpWindow> previous = SetAppFocus();
    if (!requested || !requested->isCreated() || GuiCore::isDesktop(requested.get()))
        return previous;
    const Ref<XbpWindow> window = keyTakerOf(requested);
    GuiState& st = GuiCore::state();
    st.focus = window;
    QWidget* target = window->widget();
    if (auto* dialog = dynamic_cast<XbpDialog*>(window.get())) {
        if (dialog->drawingArea()) target = dialog->drawingArea()->widget();
        if (QWidget* control = controlTakingKeys(dialog)) {
            target = control;
        } else {
            st.keysBeforeControls = target;
        }
    }
    if (!target) return previous;
    // Frames inside other windows come to the front with the focus, also before Qt moves it.
    for (XbpWindow* w = window.get(); w; w = w->parent().get()) {
        auto* frame = dynamic_cast<XbpDialog*>(w);
        if (frame && !frame->isTopLevel() && frame->widget()) frame->widget()->raise();
    }
    QWidget* top = target->window();
    if (top->isVisible()) {
        top->raise();
        top->activateWindow();
    }
    giveKeys(target);
    return previous;
}

void resetGui() {
    GuiState& st = GuiCore::state();
    for (const Ref<XbpWindow>& w : st.desktop->childList())
        w->destroy();
    GuiCore::deleteRetiredWidgets();
    st.queue.clear();
    st.modal.clear();
    st.appWindow = nullptr;
    st.mainWindow = nullptr;
    st.focus = nullptr;
    st.keysLastUsed = false;
    st.keysSettled.reset();
    st.keysCameFrom.clear();
}
