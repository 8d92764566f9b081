// Window handles and the system menu that a dialog stands in for.
#include <QStringList>
#include <QVariant>
#include <unordered_map>

#include "platform/gui/gui_internal.h"
#include "platform/gui/native_calls.h"

namespace {

constexpr const char* kHandleProperty = "vantorHandle";
constexpr const char* kSystemMenuProperty = "vantorSystemMenu";
constexpr const char* kCloseItem = "Close";

// Dead widgets need no sign-off here: a QPointer turns null when its widget is deleted, so a stale
// handle finds nothing instead of freed memory. Numbers only count up, so an old handle does not
// soon name a new window, and 0 stays free for "none".
struct Handles {
    std::unordered_map<std::uint32_t, QPointer<QWidget>> widgets;
    std::uint32_t next = 0x100;
};

Handles& handles() {
    static Handles table;
    return table;
}

QStringList standardSystemMenu() {
    return {"Restore", "Move", "Size", "Minimize", "Maximize", "", kCloseItem};
}

// The dialog whose system menu a handle names: one with a title bar that has its close box,
// or whose menu was asked for already.
Ref<XbpDialog> menuDialog(std::uint32_t hwnd) {
    const auto dialog = refCast<XbpDialog>(windowOfHwnd(hwnd));
    if (!dialog || !dialog->titleBar) return {};
    // A stored menu counts even when it is empty or has lost "Close". Without this test a dialog
    // whose close box DrawMenuBar has taken away would no longer be found, and its menu could not
    // be reverted.
    const bool kept = dialog->widget()->property(kSystemMenuProperty).isValid();
    return kept || dialog->sysMenu ? dialog : Ref<XbpDialog>();
}

QStringList menuOf(const XbpDialog& dialog) {
    const QVariant kept = dialog.widget()->property(kSystemMenuProperty);
    return kept.isValid() ? kept.toStringList() : standardSystemMenu();
}

void keepMenu(const XbpDialog& dialog, const QStringList& items) {
    dialog.widget()->setProperty(kSystemMenuProperty, items);
}

}  // namespace

std::uint32_t GetHwnd(const Ref<XbpWindow>& window) {
    if (!window || !window->isCreated() || !window->widget()) return 0;
    QWidget* widget = window->widget();
    const QVariant given = widget->property(kHandleProperty);
    if (given.isValid()) return given.toUInt();
    Handles& table = handles();
    // Entries of deleted widgets are dropped only here, when a new handle is given out; lookups
    // skip them until then.
    std::erase_if(table.widgets, [](const auto& entry) { return entry.second.isNull(); });
    const std::uint32_t hwnd = table.next++;
    table.widgets[hwnd] = widget;
    widget->setProperty(kHandleProperty, hwnd);
    return hwnd;
}

Ref<XbpWindow> windowOfHwnd(std::uint32_t hwnd) {
    const auto& widgets = handles().widgets;
    const auto found = widgets.find(hwnd);
    if (found == widgets.end() || found->second.isNull()) return {};
    XbpWindow* window = GuiCore::registeredWindow(found->second.data());
    return window && window->isCreated() ? Ref<XbpWindow>(window) : Ref<XbpWindow>();
}

std::uint32_t GetSystemMenu(std::uint32_t hwnd, bool revert) {
    const auto dialog = menuDialog(hwnd);
    if (!dialog) return 0;
    if (revert) {
        // The standard items are stored, not the property cleared, so that the dialog still has a
        // menu while sysMenu is false. The close box itself comes back with the next DrawMenuBar.
        keepMenu(*dialog, standardSystemMenu());
        return 0;
    }
    keepMenu(*dialog, menuOf(*dialog));
    // The menu goes by its window's own handle, which is why RemoveMenu can look it up through
    // menuDialog.
    return hwnd;
}

bool RemoveMenu(std::uint32_t menu, int position, int flags) {
    const auto dialog = menuDialog(menu);
    if (!dialog || (flags & kMenuByPosition) == 0) return false;
    QStringList items = menuOf(*dialog);
    if (position < 0 || position >= items.size()) return false;
    // Later items move up: in the standard menu "Close" is at 6, but after the separator at 5 is
    // removed it is at 5.
    items.removeAt(position);
    keepMenu(*dialog, items);
    return true;
}

bool DrawMenuBar(std::uint32_t hwnd) {
    const auto dialog = menuDialog(hwnd);
    if (!dialog) return false;
    dialog->sysMenu = menuOf(*dialog).contains(kCloseItem);
    dialog->configure();
    return true;
}

std::vector<std::string> systemMenuItems(std::uint32_t hwnd) {
    std::vector<std::string> items;
    if (const auto dialog = menuDialog(hwnd)) {
        for (const QString& item : menuOf(*dialog))
            items.push_back(item.toStdString());
    }
    return items;
}
