/*
 * Builds the main window on top of the GUI fixture and finds its parts again through the desktop's
 * child list. The lookups are made afresh on each call, so they hold no window beyond the test.
 */
#include "tests/support/main_window_test.h"

#include "app/app.h"
#include "ulk2win/toolkit/toolkit.h"

void MainWindowTest::SetUp() {
    GuiTest::SetUp();
    // An empty temporary path leaves just "/"; stopping here keeps the program from writing into
    // the root folder.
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

std::vector<std::string> MainWindowTest::busyPopupLines() {
    std::vector<std::string> lines;
    const auto popup = refCast<XbpDialog>(AppDesktop()->childFromName(kIdBusyPopup));
    if (!popup || !popup->isCreated()) return lines;
    lines.push_back(popup->title());
    for (const auto& line : popup->drawingArea()->childList())
        lines.push_back(line->caption().strOr(""));
    return lines;
}

int sampleItem(std::string_view caption) {
    const Array captions = sampleCaptions();
    for (std::size_t k = 1; k <= captions.size(); ++k) {
        // The first caption is item 2, hence the 1 added to k.
        if (captions[k].str() == caption) return int(k) + 1;
    }
    return 0;
}
