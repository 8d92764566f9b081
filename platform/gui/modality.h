// What a window that takes the focus back must leave alone: a box or dialog of the interaction
// service while it is open, and a newer application-modal window.
#pragma once

#include "platform/runtime/value.h"

class XbpWindow;

// True while a box or dialog of the interaction service is open: a message or confirmation
// box, a file dialog, or any other application-modal dialog that is not one of the program's
// windows.
bool serviceDialogOpen();

// Counts a box or dialog of the interaction service as open for its lifetime.
// It shows the ordinary pointer, also while long work shows the wait cursor. When it closes,
// the keys go back to the window of the program that has the focus (in it, to the control that
// had them), the window the box stood over.
class ServiceDialogScope {
  public:
    ServiceDialogScope();
    ~ServiceDialogScope();
    ServiceDialogScope(const ServiceDialogScope&) = delete;
    ServiceDialogScope& operator=(const ServiceDialogScope&) = delete;

  private:
    bool pointer_ = false;
};

// True when the newest window in modal state 2 is another window that does not hold `window`:
// the window takes no input now.
bool blockedByModal(const Ref<XbpWindow>& window);
