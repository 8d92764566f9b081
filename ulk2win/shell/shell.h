// The library part of the application shell: the bars along a window's bottom edge.
#pragma once

#include "platform/gui/gui.h"

// (Re)builds the status bar of a dialog: every child from the third on goes, then a 2-pixel
// line at {0, 16} and a 16-pixel text static at {0, 0}, both as wide as the dialog's drawing
// area; the text static, the last child, is the status line. Gives the text static.
Ref<XbpStatic> fStatusBar(const Ref<XbpDialog>& oParent);
