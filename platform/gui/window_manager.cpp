// What the window manager of an X display must have done before a window is shown again.
#include <xcb/xcb.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <string_view>

#include "platform/gui/gui_internal.h"

namespace {

// How long a window manager is waited for to take a window shown or let a hidden one go, in
// milliseconds: a loaded machine may take seconds, and a manager that never answers is not
// waited for forever.
constexpr qint64 kWait = 5000;
// How often the window's state is read again meanwhile, in milliseconds.
constexpr int kLookInterval = 20;
// The state of a window that no window manager holds.
constexpr std::uint32_t kWithdrawnState = 0;

xcb_atom_t wmStateAtom(xcb_connection_t* connection) {
    constexpr std::string_view name = "WM_STATE";
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(name.size()), name.data()),
        nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// Whether a window manager holds the window: it has given it a WM_STATE other than withdrawn.
bool heldByWindowManager(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t state) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, state, state, 0, 1), nullptr);
    bool held = false;
    if (reply && xcb_get_property_value_length(reply) >= 4) {
        held = *static_cast<const std::uint32_t*>(xcb_get_property_value(reply)) != kWithdrawnState;
    }
    std::free(reply);
    return held;
}

// Whether a window manager runs on the display: it takes the mapping of the screen's windows.
bool windowManagerRuns(xcb_connection_t* connection, xcb_window_t root) {
    xcb_get_window_attributes_reply_t* reply = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, root), nullptr);
    const bool runs = reply && (reply->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT) != 0;
    std::free(reply);
    return runs;
}

}  // namespace

void awaitWindowManager(QWindow* window, bool held) {
    // Other platforms may answer for an X display of their own that shows no window.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window || !window->handle())
        return;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen || !windowManagerRuns(connection, screen->root)) return;
    const xcb_atom_t state = wmStateAtom(connection);
    if (state == XCB_ATOM_NONE) return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    QElapsedTimer waited;
    waited.start();
    while (heldByWindowManager(connection, id, state) != held && waited.elapsed() < kWait) {
        QTimer wake;
        wake.setSingleShot(true);
        wake.start(kLookInterval);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::WaitForMoreEvents);
    }
}
