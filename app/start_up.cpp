#include "app/app.h"
#include "ulk2win/convert/convert.h"
#include "ulk2win/shell/shell.h"

namespace {

void setDateSwitches() {
    SET(kSetCentury, true);
    SET(kSetDateFormat, "dd.mm.yyyy");
}

// After every resize, whichever window it was for: the status bar again at the main window's
// width, with the text it had, in the default colour.
void rebuildStatusBar() {
    const std::string text = fxMsg();
    if (const auto main = refCast<XbpDialog>(AppDesktop()->childFromName(1))) fStatusBar(main);
    fxMsg(text);
}

}  // namespace

void AppSys() {
    setDateSwitches();
    SET(kSetExact, false);
    fxReBegin();
    CreateAppWindow(global("aSizMain").array(), global("aPosMain").array());
}

void Main() {
    setDateSwitches();
    for (;;) {
        Value mp1, mp2;
        Ref<XbpWindow> window;
        const int nEvent = AppEvent(mp1, mp2, window);
        if (window) window->handleEvent(nEvent, mp1, mp2);
        if (nEvent == kEventResize) rebuildStatusBar();
    }
}

int runApplication() {
    try {
        AppSys();
        Main();
    } catch (const ProgramEnd& end) {
        resetGui();
        return end.exitCode;
    }
}
