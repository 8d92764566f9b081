// The clipboard. Writes go through the interaction service; by default to the system's
// clipboard through QClipboard.
#include "platform/gui/gui.h"

bool XbpClipboard::create() {
    created_ = true;
    return true;
}

void XbpClipboard::destroy() {
    created_ = false;
    open_ = false;
}

bool XbpClipboard::open() {
    if (!created_) return false;
    open_ = true;
    return true;
}

bool XbpClipboard::close() {
    const bool wasOpen = open_;
    open_ = false;
    return wasOpen;
}

bool XbpClipboard::clear() {
    if (!open_) return false;
    return guiService().setClipboard(QImage());
}

bool XbpClipboard::setBuffer(const XbpBitmap& bitmap) {
    if (!open_ || bitmap.image().isNull()) return false;
    return guiService().setClipboard(bitmap.image());
}
