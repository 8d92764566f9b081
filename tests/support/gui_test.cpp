#include "tests/support/gui_test.h"

void GuiTest::SetUp() {
    previous_ = setGuiService(&service);
}

void GuiTest::TearDown() {
    resetGui();
    setGuiService(previous_);
}

int GuiTest::dispatchOne() {
    if (pendingAppEvents() == 0) return kEventNone;
    Value mp1, mp2;
    Ref<XbpWindow> window;
    const int code = AppEvent(mp1, mp2, window, 1);
    if (window) window->handleEvent(code, mp1, mp2);
    return code;
}

int GuiTest::dispatchAll() {
    int handed = 0;
    while (dispatchOne() != kEventNone)
        ++handed;
    return handed;
}
