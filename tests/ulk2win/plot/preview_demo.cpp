// A manual look at the print preview of a graph, until the program's menus reach it: opens the
// printer dialog of a sample graph (a PDF-file printer in a temporary folder) and its preview,
// zoomed in by the number of steps given (0 when none).
//
//   preview_demo [ZOOM STEPS]
#include <QApplication>
#include <cstdlib>

#include "app/app.h"
#include "tests/support/scripted_service.h"
#include "tests/support/temp_folder.h"
#include "ulk2win/plot/plot.h"
#include "ulk2win/print/print.h"
#include "ulk2win/toolkit/toolkit.h"

namespace {

void dispatchPending() {
    while (pendingAppEvents() > 0) {
        Value mp1, mp2;
        Ref<XbpWindow> window;
        const int code = AppEvent(mp1, mp2, window, 1);
        if (window) window->handleEvent(code, mp1, mp2);
    }
}

void press(const Ref<XbpWindow>& parent, std::string_view caption) {
    const Ref<XbpWindow> button = fGetChildA(parent, "XbpPushButton", caption);
    if (button) button->handleEvent(kEventActivate, {}, {});
    dispatchPending();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const int zoomSteps = argc > 1 ? std::atoi(argv[1]) : 0;
    const TempFolder folder;
    ScriptedService service;
    service.printerList = {{"PDF file", folder / "demo.pdf"}};
    service.defaultPrinterName = "PDF file";
    setGuiService(&service);

    fxReBegin();
    setGlobal("cExeDir", folder.path() + "/");
    CreateAppWindow(Array{800, 700}, Array{Value(), Value()});
    std::string data;
    for (int x = 0; x <= 20; ++x) {
        data += std::to_string(x) + "," + std::to_string(x * x / 4.0) + "," +
                std::to_string(100 - 4 * x) + "," + std::to_string(50 + (x % 5) * 6) + "\r\n";
    }
    folder.write("demo.dat", data);
    Array pod = fSuperPlotFillUp(fSuperPlotStartUp());
    pod[kPlotDataFile] = folder / "demo.dat";
    pod[kPlotYColumns] = "2,3,4";
    pod[kPlotReadFromFile] = Array{false, false};
    pod[kPlotScaleFrom] = Array{"0", "0"};
    pod[kPlotScaleTo] = Array{"20", "100"};
    pod[kPlotScaleStep] = Array{"2", "10"};
    pod[kPlotAxisTitles] = Array{"Day", "Value"};
    pod[kPlotGraphTitle] = "Preview of a graph";
    pod[kPlotCurveLabels] = "rising,falling,waves";
    pod[kPlotAxesOffset] = Array{"100", "80"};
    pod[kPlotPrintPictureSize] = false;
    Array table;
    fSuperPlotPrint(pod, table);
    dispatchPending();
    press(AppDesktop(), "Preview");
    for (int i = 0; i < zoomSteps; ++i)
        press(AppDesktop(), "Zoom++");
    for (;;) {
        Value mp1, mp2;
        Ref<XbpWindow> window;
        const int code = AppEvent(mp1, mp2, window);
        if (window) window->handleEvent(code, mp1, mp2);
    }
}
