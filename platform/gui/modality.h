// What a window that takes the focus back must leave alone: a box or dialog of the interaction
// service while it is open, and a newer application-modal window.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/runtime/value.h"

class XbpWindow;

// True while a box or dialog of the interaction service is open: a message or confirmation
// box, a file dialog, or any other application-modal dialog that is not one of the program's
// windows.
bool serviceDialogOpen();

// Counts a box or dialog of the interaction service as open for its lifetime.
// It shows the ordinary pointer, also while long work shows the wait cursor. When it closes,
// the keys go back to the control that had them before it, in the window it stood over: where
// no window manager hands them on, they would else be left with no window at all.
class ServiceDialogScope {
  public:
    ServiceDialogScope();
    ~ServiceDialogScope();
    ServiceDialogScope(const ServiceDialogScope&) = delete;
    ServiceDialogScope& operator=(const ServiceDialogScope&) = delete;

  private:
    bool pointer_ = false;
    QPointer<QWidget> focus_;  // the control that had the keys, or else its window
};

// True when the newest window in modal state 2 is another window that does not hold `window`:
// the window takes no input now.
bool blockedByModal(const Ref<XbpWindow>& window);
