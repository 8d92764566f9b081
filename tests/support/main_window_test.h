// The base of tests that need the application's main window (window 1) with its status line
// and the global state, built by the program's own code, headless. The program's folder (where
// the settings file goes) is a fresh temporary folder for each test.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/platform/runtime/test_support.h"
#include "tests/support/gui_test.h"

class MainWindowTest : public GuiTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    static Ref<XbpDialog> mainWindow();
    // The main window's last child.
    static Ref<XbpStatic> statusLine();
    // The status line's text ("" for none) and its foreground colour.
    static std::string status() { return statusLine()->caption().strOr(""); }
    static int statusColour() { return statusLine()->setColorFG(); }
    // The title and lines of the busy popup that stands, none when none does.
    static std::vector<std::string> busyPopupLines();

    // The pairs the main window was made with; they follow its moves and resizes.
    Array size{800, 700};
    Array pos{Value(), Value()};
    // The program's folder of the test, removed after it; programFolder ends in "/".
    TempFolder programTemp;
    std::string programFolder = programTemp.path() + "/";
};

// The item of the sample of that caption, 2 to 14 as the samples are numbered; 0 for none.
int sampleItem(std::string_view caption);
