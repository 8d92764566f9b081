// The action of "Plot" and of the "Samples" entries: the description form in its plot dialog.
#include "app/app.h"
#include "ulk2win/convert/convert.h"
#include "ulk2win/plot/plot.h"
#include "ulk2win/toolkit/toolkit.h"

namespace {

// The owner of a new plot dialog: the application window, or the main window when that one is
// gone (a printer dialog makes itself the application window and does not give the role back).
Ref<XbpWindow> plotDialogOwner(const Ref<XbpWindow>& main) {
    const Ref<XbpWindow> app = SetAppWindow();
    if (!app || !app->isCreated() || app == AppDesktop()) return main;
    return app;
}

// One form per description: a second form over the same array would show what it held when
// it was built while the other form changes it, and its buttons would draw, print and save
// what it does not show. So the form that edits the description already is used again.
std::string dialogTitle(const Value& item, const Array& description) {
    const Ref<XbpDialog> open = formDialogOf(description);
    return open ? open->title() : sampleTitle(item);
}

}  // namespace

void fxPlMenu1(const Value& item) {
    const auto main = refCast<XbpDialog>(AppDesktop()->childFromName(1));
    if (!main) return;
    const Value sample = sampleDescription(item);
    if (sample.isArray()) {
        setGlobal("aPodPlot", sample);
        // What the status line told belongs to the description that the sample replaces.
        fxMsg("");
    }
    const Array current = global("aPodPlot").array();
    fxMsgA(0, "fxPlMenu1(P)");
    const Ref<XbpDialog> dialog =
        fxSuperDlg(main->drawingArea(), plotDialogOwner(main), dialogTitle(item, current),
                   global("aPosPlot").array(), global("aSizPlot").array(), {}, false, true, false);
    fSuperPlot(dialog, current, false);
}
