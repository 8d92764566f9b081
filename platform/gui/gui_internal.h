// What the sources of the GUI layer share among themselves; not part of the public interface.
#pragma once

#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <vector>

#include "platform/gui/gui.h"
#include "platform/gui/weak_window.h"

class QWindow;

struct QueuedEvent {
    int code = kEventNone;
    Value mp1;
    Value mp2;
    Ref<XbpWindow> window;
};

struct GuiState {
    Ref<XbpDesktop> desktop;
    std::deque<QueuedEvent> queue;
    Ref<XbpWindow> appWindow;
    Ref<XbpWindow> mainWindow;  // the first window made the application window
    Ref<XbpWindow> focus;
    std::vector<XbpWindow*> modal;  // windows in modal state 2, the newest last
    int callbacks = 0;              // callbacks of the program running, nested ones counted
    // Windows destroyed while a callback ran; their widgets go when it has returned.
    std::vector<Ref<XbpWindow>> retired;
    int serviceDialogs = 0;  // boxes and dialogs of the interaction service open
    // The drawing area of a dialog given the keys before it had controls: they go on to its
    // first control when the program next waits for the user, its controls made.
    QPointer<QWidget> keysBeforeControls;
    // The windows that tell of work under way, hidden while a box or dialog of the service
    // stands.
    std::vector<QPointer<QWidget>> asideForBoxes;
    // The user's last input was a key (not a mouse button): a control that the program then
    // gives the keys shows its focus frame.
    bool keysLastUsed = false;
    // The window that had the keys when the program last waited for the user, and for each
    // dialog that took them from another window since, that window: the one they go back to
    // when the dialog goes.
    WeakWindow keysSettled;
    std::map<const XbpWindow*, WeakWindow> keysCameFrom;
};

// The widget property of a top-level dialog that only tells of work under way (tellOfWork).
inline constexpr const char* kTellsOfWorkProperty = "vantorTellsOfWork";

// The layer's own access to the windows' insides.
struct GuiCore {
    // Made on first use: the desktop, the event translator, the error handler, the font.
    static GuiState& state();

    static void registerWidget(QWidget* widget, XbpWindow* window);
    // Takes the widget and every widget inside it that is registered for `window` out of the
    // registry.
    static void unregisterWidgets(QWidget* widget, const XbpWindow* window);
    // The window a widget is registered for, itself (not an ancestor).
    static XbpWindow* registeredWindow(const QObject* object);
    // The window of a widget or of its nearest registered ancestor.
    static XbpWindow* windowOf(const QObject* object);
    static bool isDesktop(const XbpWindow* window);
    // Whether `inner` is `outer` or lies inside it.
    static bool contains(const XbpWindow* outer, const XbpWindow* inner);
    static QWidget* clientOf(const XbpWindow* window) { return window->clientWidget(); }

    static void post(int code, const Value& mp1, const Value& mp2, XbpWindow* window);
    // One pending paint per window: a second request widens the first to the whole window.
    static void postPaint(XbpWindow* window, const Value& rect);
    // Mouse moves replace a move of the same window that is still the last event queued.
    static void postMotion(XbpWindow* window, const Value& pos);
    static Value fullRect(const XbpWindow* window);

    // Input for a window outside the newest modal window is refused.
    static bool blockedByModal(const XbpWindow* target);
    static void forgetModal(const XbpWindow* window);
    // The top-level widget that a new modal window, box or dialog is to stand over, so that it
    // stays in front of every window that it blocks: an open box or dialog of the service, else
    // the newest shown modal window of the program, else the owner's window, else the active
    // window, else the application window. Never the window `self` nor one that stands over it.
    static QWidget* modalParent(const XbpWindow* owner, const QWidget* self = nullptr);

    // Geometry that the user changed (window manager or a frame's edges).
    static void userGeometry(XbpWindow* window, PosXY pos, SizeWH size) {
        window->setGeometryFromUser(pos, size);
    }
    // A frame that the user drags with the mouse.
    static void userPlacement(XbpWindow* window, PosXY pos, SizeWH size) {
        window->placeAt(pos, size);
    }
    static void renderAndFlush(XbpWindow* window) { window->renderAndFlush(); }
    static void invokeSlot(const Slot& slot, const Value& mp1, const Value& mp2, XbpWindow* w);
    // The widget of a window destroyed while a callback runs stays, hidden and cut off from the
    // window, until the outermost callback has returned: the callback may be the widget's own,
    // or one of a window around it.
    static void deleteWidgetOf(XbpWindow* window);
    static void deleteRetiredWidgets();
};

// The whole number (toward zero) of a program's value; `fallback` for a value that is no
// number or a number that no int holds.
inline int wholeOr(const Value& v, int fallback) {
    const double n = v.numOr(fallback);
    return std::abs(n) < 1e9 ? static_cast<int>(n) : fallback;
}

// Platform point {x, y} of a Qt point in a widget of the given height.
inline Array platformPoint(const QPoint& p, int height) {
    return Array{p.x(), height - 1 - p.y()};
}

// The Qt rectangle of a platform rectangle in an area of the given height.
inline QRect qtRect(PosXY pos, SizeWH size, double areaHeight) {
    const int w = std::max(0, static_cast<int>(size.width));
    const int h = std::max(0, static_cast<int>(size.height));
    return QRect(static_cast<int>(pos.x), static_cast<int>(areaHeight - pos.y - size.height), w, h);
}

class QScrollBar;

// A widget that shows its window's backing image and nothing else. Where frames inside it
// reach past its edges (the main window made smaller than its forms), scroll bars at its right
// and bottom edges scroll everything inside it, so that every part of a frame can be reached.
class CanvasWidget : public QWidget {
  public:
    CanvasWidget(XbpWindow* window, QWidget* parent);
    ~CanvasWidget() override;

    // How far the widgets inside are scrolled: what stands at this point of the area's own
    // coordinates shows at its top-left corner.
    QPoint scrolled() const { return scrolled_; }
    // Scrolls as little as it takes for the widget inside to be in view, its top-left corner
    // where it cannot be whole.
    void bringIntoView(const QWidget* widget);
    // Keeps the bars and the frames' view clear of the windows beside the area that stand in
    // front of its foot, as they come, go, move and change their size.
    void watchSiblings();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    // The frames' extent, the bars shown where it reaches past the edges, the scrolling kept
    // within it; soon, once per turn of the event loop, or at once.
    void updateScrollingSoon();
    void updateScrolling();
    QRect framesExtent(const QRect& view) const;
    int coveredFoot() const;
    bool isOwnBar(const QObject* object) const;
    QScrollBar* bar(Qt::Orientation orientation);
    void scrollTo(QPoint point);

    XbpWindow* window_;
    QPoint scrolled_;
    QPointer<QScrollBar> horizontal_;
    QPointer<QScrollBar> vertical_;
    QPointer<QWidget> corner_;  // the square between the two bars
    bool updatePending_ = false;
};

// The menu bar's height in a dialog (0 without one).
int menuBarHeight(const XbpMenuBar* bar);

// The innermost dialog around a window, the window itself included; null for none.
XbpDialog* dialogAround(XbpWindow* window);
// The window that takes the keys given to `window`: a dialog that holds frames passes them on to
// the frame where they were last in its window, or else, where it has no control of its own,
// to the frame in front, as a window that holds windows passes them on to its active one.
Ref<XbpWindow> keyTakerOf(Ref<XbpWindow> window);
// Notes, for the dialog that has the keys now, the window that had them when this was last
// called, where that was another window; called whenever the program waits for the user, so
// that the keys passing through a window within one input (a press on a frame's title bar
// goes through the window around it) leave no trace.
void noteWhereKeysCameFrom();
void forgetWhereKeysCameFrom(const XbpWindow* window);
// Gives the keys back to the window that had them when the program last waited for the user:
// a press that takes no keys (on a frame's close box) moves them nowhere, also where Qt gives
// them to the window around the pressed one.
void keepKeysWhereTheyWere();
// A window that goes while it has the keys hands them on: a dialog to the window that had them
// before it, else to its owner, else to the main window, the first of them that takes them; a
// control to the widget around it. `widget` is the window's own, still there.
void leaveKeys(XbpWindow* window, QWidget* widget);

// Esc in a window closes the innermost dialog around it as its close box does, unless that is
// the main window or a dialog without a close box.
void closeDialogOnEsc(XbpWindow* window);
// The control that takes the keys when a dialog is given them: the one of its own controls that
// had them last, or else the first one that Tab reaches; null for a dialog without controls.
QWidget* controlTakingKeys(XbpDialog* dialog);
// Moves the focus to the next (or the previous) control of the focused dialog in the order the
// controls stand on the screen, a radio group reached at its checked button; false when the
// focus is in no dialog.
bool tabInScreenOrder(bool next);

// Waits until the window manager of an X display holds a window just shown (`held`), or has let
// go of one just hidden: a window is hidden and shown again only so, else the manager may
// still be taking it up or down when it is shown anew, and leaves it unmapped, unseen. Nothing
// on other displays or without a window manager.
void awaitWindowManager(QWindow* window, bool held);

// The Qt file dialog of the default interaction service; "" on cancel.
std::string qtFileDialog(const FileDialogRequest& request);

// A text value as Qt shows it; a value of any other type shows as no text.
inline QString qtextOf(const Value& v) {
    return v.isText() ? toQString(v.text()) : QString();
}

// A caption for Qt: "~" marks the mnemonic letter, a literal "&" stays one.
QString mnemonicText(const Value& caption);
