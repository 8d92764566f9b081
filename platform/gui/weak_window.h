// A reference to a window that does not keep it: it gives the window while the window stands
// and nothing once it is destroyed or gone, so that state kept between calls never holds on to
// a closed window.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/runtime/value.h"

class XbpWindow;

class WeakWindow {
  public:
    WeakWindow() = default;
    // A window without a widget of its own (the desktop) cannot be held: it gives nothing.
    explicit WeakWindow(const Ref<XbpWindow>& window);

    // The window while it is created and not destroyed, else empty.
    Ref<XbpWindow> lock() const;
    void reset() { *this = WeakWindow(); }

  private:
    XbpWindow* window_ = nullptr;  // valid only while widget_ lives and is registered for it
    QPointer<QWidget> widget_;
};
