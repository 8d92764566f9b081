// Helpers that the window-tree and dialog sources of the toolkit share; not part of the public
// interface.
#pragma once

#include <string>

#include "ulk2win/toolkit/toolkit.h"

namespace detail {

// A dialog's title; "" for a window of any other kind.
inline std::string windowTitle(const Ref<XbpWindow>& window) {
    const auto dialog = refCast<XbpDialog>(window);
    return dialog ? dialog->title() : std::string();
}

}  // namespace detail
