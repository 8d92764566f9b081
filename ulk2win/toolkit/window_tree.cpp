#include <algorithm>

#include "ulk2win/toolkit/toolkit.h"

Ref<XbpWindow> fDestroyCh(const Ref<XbpWindow>& drawingArea, int nPos) {
    const std::size_t keep = static_cast<std::size_t>(std::max(nPos, 1)) - 1;
    for (std::size_t count = drawingArea->childList().size(); count > keep;) {
        drawingArea->childList()[keep]->destroy();
        const std::size_t now = drawingArea->childList().size();
        if (now >= count) break;  // a child that would not go must not hold the loop
        count = now;
    }
    return drawingArea;
}
