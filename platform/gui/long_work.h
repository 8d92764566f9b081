// Long work on the program's one thread: the windows stay painted while it runs, and it takes
// no input, so that no callback of the program runs in the middle of it.
#pragma once

#include "platform/runtime/value.h"

class XbpWindow;
class XbpDialog;

namespace long_work_detail {
// Calls of keepWindowsPainted left before the clock is read again.
extern int callsBeforeClock;
// Out of the way of the loops that call it: they stay as tight as they were.
[[gnu::cold, gnu::noinline]] void paintWhenDue();
}  // namespace long_work_detail

// Called from each turn of a long loop of quick turns (a row of a table): at most every tenth
// of a second Qt paints what needs painting (from the windows' own images) and takes what the
// screen says of windows shown, moved or uncovered; the user's input waits until the work is
// done. Most calls only count down.
inline void keepWindowsPainted() {
    if (--long_work_detail::callsBeforeClock < 0) [[unlikely]]
        long_work_detail::paintWhenDue();
}
// The same for a loop of long turns (a block of a file): looks at the clock at every call.
inline void keepWindowsPaintedPerBlock() {
    long_work_detail::paintWhenDue();
}

// Shows a window that has just been made visible on the screen now, painted, before long work
// starts: waits for it to be mapped (a window manager may take a moment, but it is not waited
// for long) and paints it.
void paintShownWindowNow(const Ref<XbpWindow>& window);

// Makes a top-level dialog one that only tells of long work under way (a busy popup), before it
// is made modal: a window manager then offers it no minimize or maximize button, and it stands
// aside while a box or dialog of the interaction service asks the user, for whom no work goes
// on meanwhile.
void tellOfWork(const Ref<XbpDialog>& dialog);

// A window whose first paint is long work (a graph of many points): shows it on the screen
// painted with its ground first, so that it never shows what lay under it, then runs the paints
// queued for it and the windows inside it at once, and shows the result.
void paintNow(const Ref<XbpWindow>& window);

// The wait cursor over the program's windows for as long as it lives, on the screen at once:
// for long work that shows no busy popup. A box or dialog that asks the user meanwhile shows
// the ordinary pointer.
class WaitCursor {
  public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};
