#include "platform/gui/weak_window.h"

#include "platform/gui/gui_internal.h"

WeakWindow::WeakWindow(const Ref<XbpWindow>& window) {
    if (!window || !window->isCreated() || !window->widget()) return;
    window_ = window.get();
    widget_ = window->widget();
}

// A window deletes its widget, and takes it out of the registry, when it is destroyed and when
// it goes; so a live widget that is still registered for the window vouches for the window.
Ref<XbpWindow> WeakWindow::lock() const {
    if (!widget_ || GuiCore::registeredWindow(widget_) != window_) return {};
    return window_->isCreated() ? Ref<XbpWindow>(window_) : Ref<XbpWindow>();
}
