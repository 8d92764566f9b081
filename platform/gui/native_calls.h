// The calls that the program makes to the platform's own libraries by name, here on Linux:
// window handles, a window's system menu, and the colour dialog on its record. Handles and
// addresses are 32-bit numbers, as such calls take them; 0 stands for none.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gui/gui.h"

// ---- Window handles

// The handle of a window, the same number for as long as the window stands; 0 for none, for
// the desktop and for a window that is not (or no more) created.
std::uint32_t GetHwnd(const Ref<XbpWindow>& window);
// The window of a handle while it stands; empty otherwise.
Ref<XbpWindow> windowOfHwnd(std::uint32_t hwnd);

// ---- System menu
//
// Linux has no system menu behind a window's title-bar icon. A dialog with a title bar and a
// close box stands in for one that has it: its menu holds the standard items "Restore",
// "Move", "Size", "Minimize", "Maximize", a separator ("") and "Close", and while "Close" is in
// it the dialog shows its close box. A window keeps its own copy once it is asked for it. Any
// other window has no system menu, and the calls on it do nothing.

inline constexpr int kMenuByPosition = 1024;

// The handle of the window's own copy of its system menu (made from the standard menu when it
// has none yet); with `revert` the copy goes back to the standard menu and the result is 0.
// 0 for a window without a system menu.
std::uint32_t GetSystemMenu(std::uint32_t hwnd, bool revert);
// Removes the item at `position` (from 0) of a system menu; only by position
// (kMenuByPosition in the flags). False when there is no such menu or item.
bool RemoveMenu(std::uint32_t menu, int position, int flags);
// Shows the window's system menu as it now stands: its close box while "Close" is in it.
bool DrawMenuBar(std::uint32_t hwnd);
// The items of the window's system menu as it now stands; none for a window without one.
std::vector<std::string> systemMenuItems(std::uint32_t hwnd);

// ---- The colour dialog

// Shows the colour dialog of a CHOOSECOLOR record of 36 bytes: nine members of 4 bytes, least
// significant byte first: the record's size (36), the owner's window handle, an instance
// handle, the colour (a COLORREF: R + G * 256 + B * 65536), the address of a block of 16
// COLORREFs (the custom colours, 64 bytes; see structures.h), the flags (the ChooseColor
// flags of ColorChoice), hook data, a hook and a template. On OK the chosen colour is written
// into the record and the custom colours as the user left them into the block, and the result
// is 1. Cancel, or a record or block that is not whole, gives 0 and changes nothing.
int ChooseColorA(std::string& record);
