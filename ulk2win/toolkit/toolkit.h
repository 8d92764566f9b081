// Dialog toolkit: operations over the window tree.
#pragma once

#include "platform/gui/gui.h"

// Destroys the children of a window from position nPos on (1-based; below 1 counts as 1), so
// that only the first nPos - 1 stay; gives the window back.
Ref<XbpWindow> fDestroyCh(const Ref<XbpWindow>& drawingArea, int nPos);
