#include "tests/support/main_window_test.h"

#include "app/app.h"

void MainWindowTest::SetUp() {
    GuiTest::SetUp();
    ASSERT_NE(programFolder, "/") << "no temporary folder";
    fxReBegin();
    setGlobal("cExeDir", programFolder);
    CreateAppWindow(size, pos);
    dispatchAll();
}

void MainWindowTest::TearDown() {
    GuiTest::TearDown();
    clearGlobals();
}

Ref<XbpDialog> MainWindowTest::mainWindow() {
    return refCast<XbpDialog>(AppDesktop()->childFromName(1));
}

Ref<XbpStatic> MainWindowTest::statusLine() {
    const Ref<XbpDialog> main = mainWindow();
    return main ? refCast<XbpStatic>(main->childList().back()) : Ref<XbpStatic>();
}
