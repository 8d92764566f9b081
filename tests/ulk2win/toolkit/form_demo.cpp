// Shows the sample form in a window of its own until it is closed, to look at how the builders
// lay out a form. Built with the tests, never run by them.
#include <QApplication>

#include "tests/ulk2win/toolkit/sample_form.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const SizeWH screen = AppDesktop()->currentSize();
    const SizeWH size{600, 500};
    const auto dialog = make<XbpDialog>(
        Ref<XbpWindow>(), Ref<XbpWindow>(),
        PosXY{(screen.width - size.width) / 2, (screen.height - size.height) / 2}, size);
    dialog->setTitle("Plot: data.dat");
    dialog->create();
    const Array record = sampleRecord();
    const SampleForm form = buildSampleForm(dialog->drawingArea(), record, {});
    const Slot closeForm = [](const Value&, const Value&, const Ref<XbpWindow>&) {
        PostAppEvent(kEventClose, {}, {}, SetAppWindow());
    };
    form.close->activate = closeForm;
    dialog->close = [](const Value&, const Value&, const Ref<XbpWindow>& self) { self->destroy(); };
    SetAppWindow(dialog);
    while (dialog->isCreated()) {
        Value mp1, mp2;
        Ref<XbpWindow> window;
        const int code = AppEvent(mp1, mp2, window);
        if (window) window->handleEvent(code, mp1, mp2);
    }
    resetGui();
    return 0;
}
