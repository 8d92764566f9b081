// A manual look at the test pages in the print preview, as a page painter text reaches them:
// the test graph, the font test pages or the font catalogue (of a few faces written into a
// temporary folder), from the page given on (1 when none), on a PDF-file printer.
//
//   test_pages_demo graph|fonts|catalogue [PAGE]
#include <QApplication>
#include <cstdlib>
#include <string>

#include "app/app.h"
#include "tests/support/scripted_service.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_helpers.h"
#include "ulk2win/print/print.h"
#include "ulk2win/shell/shell.h"

namespace {

struct Demo {
    std::string_view name;
    std::string_view painter;
    double pages;
};

constexpr Demo kDemos[] = {
    {"graph", "fFunction3(cP1,cP2,cP3,cP4,cP5,cP6,cP7)", 3},
    {"fonts", "fFunction4(cP1,cP2,cP3,cP4,cP5,cP6,cP7)", 10},
    {"catalogue", "fVsiFonti(cP1,cP2,cP3,cP4,cP5,cP6,cP7)", 1},
};

// Bold mark, code page, face and italic mark in the catalogue's columns.
std::string catalogueLine(char bold, std::string_view codePage, std::string_view face,
                          char italic) {
    return "   1" + std::string(1, bold) + std::string(5 - codePage.size(), ' ') +
           std::string(codePage) + std::string(face) + std::string(70 - face.size(), ' ') + italic +
           "\r\n";
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const std::string which = argc > 1 ? argv[1] : "graph";
    const double page = argc > 2 ? std::atof(argv[2]) : 1;
    const TempFolder folder;
    const CurrentDirGuard inFolder(folder.path());
    folder.write(std::string(kFontCatalogueFile),
                 catalogueLine(' ', "", "Arial", ' ') + catalogueLine('T', "238", "Tahoma", ' ') +
                     catalogueLine(' ', "", "Courier New", 'T') +
                     catalogueLine(' ', "255", "Terminal", ' ') +
                     catalogueLine(' ', "", "Times New Roman", ' ') +
                     catalogueLine(' ', "", "Script", ' '));
    ScriptedService service;
    service.printerList = {{"PDF file", folder / "demo.pdf"}};
    service.defaultPrinterName = "PDF file";
    setGuiService(&service);

    fxReBegin();
    setGlobal("cExeDir", folder.path() + "/");
    registerTestPageFunctions();
    CreateAppWindow(Array{800, 700}, Array{Value(), Value()});
    const Demo* demo = &kDemos[0];
    for (const Demo& d : kDemos) {
        if (d.name == which) demo = &d;
    }
    const Ref<XbpPrinter> printer = make<XbpPrinter>();
    printer->create();
    const auto preview = make<PreviewWindowS>();
    preview->create(AppDesktop()->childFromName(1), 1, kPrintColored, true, true,
                    std::string(demo->painter), page, demo->pages);
    preview->SetPrinter(printer);
    preview->show();
    for (;;) {
        Value mp1, mp2;
        Ref<XbpWindow> window;
        const int code = AppEvent(mp1, mp2, window);
        if (window) window->handleEvent(code, mp1, mp2);
    }
}
