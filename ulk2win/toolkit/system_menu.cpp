// Trimming a window's system menu through the platform's own menu calls.
#include "platform/gui/native_calls.h"
#include "ulk2win/toolkit/toolkit.h"

Ref<XbpWindow> fxDisaX(const Ref<XbpWindow>& oWin, bool lDis, int nWhat) {
    const std::uint32_t hwnd = GetHwnd(oWin);
    if (lDis) {
        RemoveMenu(GetSystemMenu(hwnd, false), nWhat, kMenuByPosition);
    } else {
        GetSystemMenu(hwnd, true);
    }
    DrawMenuBar(hwnd);
    return oWin;
}
