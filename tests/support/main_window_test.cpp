#include "tests/support/main_window_test.h"

#include "app/app.h"

void MainWindowTest::SetUp() {
    GuiTest::SetUp();
    CreateAppWindow(size, pos);
    dispatchAll();
}

Ref<XbpDialog> MainWindowTest::mainWindow() {
    return refCast<XbpDialog>(AppDesktop()->childFromName(1));
}

Ref<XbpStatic> MainWindowTest::statusLine() {
    const Ref<XbpDialog> main = mainWindow();
    return main ? refCast<XbpStatic>(main->childList().back()) : Ref<XbpStatic>();
}
