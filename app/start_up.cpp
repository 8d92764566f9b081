#include "app/app.h"
#include "ulk2win/convert/convert.h"
#include "ulk2win/ocrfont/ocrfont.h"
#include "ulk2win/plot/plot.h"
#include "ulk2win/shell/shell.h"

namespace {

void setDateSwitches() {
    SET(kSetCentury, true);
    SET(kSetDateFormat, "dd.mm.yyyy");
}

// After every resize, whichever window it was for: the status bar again at the main window's
// width, with the text it had, in the colour it had, so that a warning stays red. The status
// line itself grows and shrinks with its text, which needs no new bar: a rebuild would start
// the bar at one line and its text would grow it again, without end.
void rebuildStatusBar(const Ref<XbpWindow>& resized) {
    const auto main = refCast<XbpDialog>(AppDesktop()->childFromName(1));
    if (!main || main->childList().empty() || resized == main->childList().back()) return;
    const std::string text = fxMsg();
    const int colour = main->childList().back()->setColorFG();
    const Ref<XbpStatic> line = fStatusBar(main);
    fxMsg(text);
    line->setColorFG(colour);
}

}  // namespace

void AppSys() {
    setDateSwitches();
    SET(kSetExact, false);
    // Page painters' texts may name the glyph font's functions and the test pages.
    registerOcrFontFunctions();
    registerTestPageFunctions();
    // The window registry of the toolkit asks the menus by name.
    registerShellFunctions();
    // The description form opens its Advanced dialog by name.
    registerAdvancedDialog();
    fxReBegin();
    CreateAppWindow(global("aSizMain").array(), global("aPosMain").array());
    fxMsg(startUpLine());
    auto label = make<XbpHelpLabel>();
    label->helpObject = HelpObject(global("cExeDir").strOr("") + "VantorHelp.HLP", "Windows Help");
    if (const auto main = AppDesktop()->childFromName(1)) main->helpLink = label;
}

std::string startUpLine() {
    return "AN,OS=" + APPNAME(true) + OS() + "cExeDir=" + global("cExeDir").strOr("") +
           ",cInpDir=" + global("cInpDir").strOr("") + ",CurDrive=" + CURDRIVE() +
           ",CurDir=" + CURDIR() + DTOC(DATE()) + TIME();
}

void fTestFunctions() {
    setGlobal("aPosPlot", Array{Value(), Value()});
    setGlobal("aSizPlot", Array{600, 500});
}

void Main() {
    setDateSwitches();
    fxPlSuper();
    fTestFunctions();
    for (;;) {
        Value mp1, mp2;
        Ref<XbpWindow> window;
        const int nEvent = AppEvent(mp1, mp2, window);
        if (window) window->handleEvent(nEvent, mp1, mp2);
        if (nEvent == kEventResize) rebuildStatusBar(window);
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
