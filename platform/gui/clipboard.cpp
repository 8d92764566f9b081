// The clipboard. Writes go through one replaceable service; by default the system's
// clipboard through QClipboard.
#include <QClipboard>
#include <QGuiApplication>

#include "platform/gui/gui.h"

namespace {

class SystemClipboard : public ClipboardService {
  public:
    void clear() override {
        if (qGuiApp) QGuiApplication::clipboard()->clear();
    }
    bool setImage(const QImage& image) override {
        if (!qGuiApp) return false;
        QGuiApplication::clipboard()->setImage(image);
        return true;
    }
};

SystemClipboard systemClipboard;
ClipboardService* installed = nullptr;

ClipboardService& service() {
    return installed ? *installed : systemClipboard;
}

}  // namespace

ClipboardService* setClipboardService(ClipboardService* replacement) {
    return std::exchange(installed, replacement);
}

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
    service().clear();
    return true;
}

bool XbpClipboard::setBuffer(const XbpBitmap& bitmap) {
    if (!open_ || bitmap.image().isNull()) return false;
    return service().setImage(bitmap.image());
}
