// Shows what the toolkit's builders make, to look at on a screen; built with the tests, never
// run by them. Under a plain main window (window 1, its last child a status line):
//   toolkit_form_demo              the sample form of the builder tests
//   toolkit_form_demo viewer FILE  the text viewer on FILE
//   toolkit_form_demo popup        the busy popup as the graph engine opens it
// It runs until the main window is closed.
#include <QApplication>
#include <string>

#include "tests/ulk2win/toolkit/sample_form.h"

namespace {

const Slot kDestroyOnClose = [](const Value&, const Value&, const Ref<XbpWindow>& self) {
    self->destroy();
};

Ref<XbpDialog> mainWindow() {
    const auto main =
        make<XbpDialog>(Ref<XbpWindow>(), Ref<XbpWindow>(), PosXY{20, 20}, SizeWH{900, 700});
    main->setTitle("Toolkit demo");
    main->create();
    main->setName(kIdMainWindow);
    main->close = kDestroyOnClose;
    const auto status =
        make<XbpStatic>(Ref<XbpWindow>(main), Ref<XbpWindow>(), PosXY{}, SizeWH{880, 18});
    status->create();
    SetAppWindow(main);
    return main;
}

void showForm(const Ref<XbpDialog>& main) {
    const auto dialog = make<XbpDialog>(Ref<XbpWindow>(main->drawingArea()), Ref<XbpWindow>(),
                                        PosXY{140, 80}, SizeWH{600, 500});
    dialog->setTitle("Plot: data.dat");
    dialog->create();
    dialog->close = kDestroyOnClose;
    const SampleForm form = buildSampleForm(dialog->drawingArea(), sampleRecord(), {});
    form.close->activate = [dialog](const Value&, const Value&, const Ref<XbpWindow>&) {
        PostAppEvent(kEventClose, {}, {}, dialog);
    };
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const std::string mode = argc > 1 ? argv[1] : "form";
    const Ref<XbpDialog> main = mainWindow();
    if (mode == "viewer" && argc > 2) {
        fxDialogMle(Array{Value(), Value()}, Array{Value(), Value()}, argv[2], argv[2]);
    } else if (mode == "popup") {
        fWorking1("Working...", Array{"Branje in obdelava podatkov", "s", "data.dat", "...", "X,Y",
                                      "Min,Max,Korak"});
    } else {
        showForm(main);
    }
    while (main->isCreated()) {
        Value mp1, mp2;
        Ref<XbpWindow> window;
        const int code = AppEvent(mp1, mp2, window);
        if (window) window->handleEvent(code, mp1, mp2);
    }
    resetGui();
    return 0;
}
