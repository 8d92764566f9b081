// The base of tests that need the application's main window (window 1) with its status line,
// built by the program's own code, headless.
#pragma once

#include "tests/support/gui_test.h"

class MainWindowTest : public GuiTest {
  protected:
    void SetUp() override;

    static Ref<XbpDialog> mainWindow();
    // The main window's last child.
    static Ref<XbpStatic> statusLine();

    // The pairs the main window was made with; they follow its moves and resizes.
    Array size{800, 700};
    Array pos{Value(), Value()};
};
