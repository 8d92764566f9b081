// Helpers that the window-tree and dialog sources of the toolkit share; not part of the public
// interface.
#pragma once

#include <string>
#include <string_view>

#include "ulk2win/toolkit/toolkit.h"

namespace detail {

// A dialog's title; "" for a window of any other kind.
inline std::string windowTitle(const Ref<XbpWindow>& window) {
    const auto dialog = refCast<XbpDialog>(window);
    return dialog ? dialog->title() : std::string();
}

// The main window, the desktop's child named kIdMainWindow; empty before it is made.
inline Ref<XbpDialog> mainWindow() {
    return refCast<XbpDialog>(AppDesktop()->childFromName(kIdMainWindow));
}

// Where the focus goes in place of a window that is gone: the main window, else the
// application window.
inline Ref<XbpWindow> focusTarget(const Ref<XbpWindow>& wanted) {
    if (wanted && wanted->isCreated()) return wanted;
    if (const auto main = mainWindow()) return main;
    return SetAppWindow();
}

// A position or size pair holds two elements from here on; what it held stays.
inline void atLeastAPair(Array& pair) {
    if (pair.size() < 2) pair.resize(2);
}

// {whole part of (W - width) / 2, whole part of (H - height) / 2}: a size centred in an area.
inline PosXY centredIn(SizeWH area, SizeWH size) {
    return {INT((area.width - size.width) / 2), INT((area.height - size.height) / 2)};
}

inline bool contains(std::string_view hay, std::string_view needle) {
    return hay.find(needle) != std::string_view::npos;
}

// A dialog for the lookups of direct children: its class name, upper-cased, occurs in
// "XBPDIALOG".
inline Ref<XbpDialog> asDialog(const Ref<XbpWindow>& window) {
    if (!contains("XBPDIALOG", UPPER(window->className()))) return {};
    return refCast<XbpDialog>(window);
}

}  // namespace detail
