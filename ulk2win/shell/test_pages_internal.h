// What the test page painters share: which pages a call draws.
#pragma once

#include <algorithm>

#include "platform/gui/gui.h"

namespace test_pages {

// The printer that oPS prints on; null on any other device.
inline XbpPrinter* printerOf(const XbpPresSpace& oPS) {
    Object* device = oPS.device();
    if (!device || device->className() != "XbpPrinter") return nullptr;
    return dynamic_cast<XbpPrinter*>(device);
}

// Calls drawPage(page) for the pages a painter draws: on a printer 1 to nPages, starting a new
// page after each one below nPages; elsewhere the current page alone, raised to 1 and then
// lowered to nPages (so page 0 when there are none).
template <class DrawPage>
void drawPages(XbpPresSpace& oPS, double nPageFhds, double nPages, DrawPage drawPage) {
    XbpPrinter* printer = printerOf(oPS);
    if (!printer) {
        drawPage(std::min(std::max(nPageFhds, 1.0), nPages));
        return;
    }
    for (double page = 1; page <= nPages; ++page) {
        drawPage(page);
        if (page < nPages) printer->newPage();
    }
}

}  // namespace test_pages
