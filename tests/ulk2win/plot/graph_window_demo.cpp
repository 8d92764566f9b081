// A manual demonstration, not a test: the program's main window, then "Plot" on the graph
// description read from a description file, as the form's button will run it; the program
// goes on until its main window is closed.
//   graph_window_demo DESCRIPTION
#include <QApplication>
#include <cstdio>

#include "app/app.h"
#include "ulk2win/files/files.h"
#include "ulk2win/plot/plot.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DESCRIPTION\n", argv[0]);
        return 2;
    }
    QApplication application(argc, argv);
    try {
        AppSys();
        fSuperGumbBeriShraniA(argv[1], {}, global("aPodPlot").array(), true);
        fSuperPlotPlot(global("aPodPlot").array());
        Main();
    } catch (const ProgramEnd& end) {
        resetGui();
        return end.exitCode;
    }
}
