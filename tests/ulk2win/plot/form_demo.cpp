// A manual look at the description form, until the program's menus reach it: the main window
// with the plot dialog of a sample description (a data file in a temporary folder) at the
// program's start size of 600 x 500.
//
//   form_demo
#include <QApplication>

#include "app/app.h"
#include "tests/support/temp_folder.h"
#include "ulk2win/plot/plot.h"
#include "ulk2win/toolkit/toolkit.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const TempFolder folder;
    fxReBegin();
    setGlobal("cExeDir", folder.path() + "/");
    CreateAppWindow(Array{800, 700}, Array{Value(), Value()});
    std::string data;
    for (int x = 0; x <= 20; ++x)
        data += std::to_string(x) + "," + std::to_string(x * x) + "," + std::to_string(100 - x) +
                "\r\n";
    folder.write("demo.dat", data);
    Array pod = fSuperPlotStartUp();
    pod[kPlotDataFile] = folder / "demo.dat";
    pod[kPlotYColumns] = "2,3";
    pod[kPlotGraphTitle] = "A sample graph";
    pod[kPlotCurveLabels] = "square,falling";
    const auto main = refCast<XbpDialog>(AppDesktop()->childFromName(kIdMainWindow));
    const Ref<XbpDialog> dialog =
        fxSuperDlg(main->drawingArea(), SetAppWindow(), "Plot:" + pod[kPlotDataFile].str(),
                   Array{Value(), Value()}, Array{600, 500}, {}, false, true, false);
    fSuperPlot(dialog, pod, false);
    for (;;) {
        Value mp1, mp2;
        Ref<XbpWindow> window;
        const int code = AppEvent(mp1, mp2, window);
        if (window) window->handleEvent(code, mp1, mp2);
    }
}
