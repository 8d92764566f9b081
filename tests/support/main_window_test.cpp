#include "tests/support/main_window_test.h"

#include <stdlib.h>

#include <filesystem>

#include "app/app.h"

void MainWindowTest::SetUp() {
    GuiTest::SetUp();
    std::string pattern =
        (std::filesystem::temp_directory_path() / "vantor-program-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    programFolder = pattern + "/";
    fxReBegin();
    setGlobal("cExeDir", programFolder);
    CreateAppWindow(size, pos);
    dispatchAll();
}

void MainWindowTest::TearDown() {
    GuiTest::TearDown();
    clearGlobals();
    std::error_code ignored;
    std::filesystem::remove_all(programFolder, ignored);
}

Ref<XbpDialog> MainWindowTest::mainWindow() {
    return refCast<XbpDialog>(AppDesktop()->childFromName(1));
}

Ref<XbpStatic> MainWindowTest::statusLine() {
    const Ref<XbpDialog> main = mainWindow();
    return main ? refCast<XbpStatic>(main->childList().back()) : Ref<XbpStatic>();
}
