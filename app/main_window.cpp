/*
 * Builds the main window, wires its events and makes it the application window with the focus. A
 * missing position is worked out first, from the size of the window that holds that role before
 * the call. The callbacks for moving and resizing keep the two arrays current, and a close request
 * goes to fxQuit.
 */
#include "app/app.h"
#include "ulk2win/shell/shell.h"

void CreateAppWindow(Array aSizWl, Array aPosWl) {
    const SizeWH screen = SetAppWindow()->currentSize();
    if (aPosWl.get(1).isNil() || aPosWl.get(2).isNil()) {
        aPosWl.resize(2);
        // A width of 800 on a screen 1280 wide gives (1280 - 800) / 2 = 240.
        aPosWl[1] = INT((screen.width - aSizWl.get(1).numOr(0)) / 2);
        aPosWl[2] = INT((screen.height - aSizWl.get(2).numOr(0)) / 2);
    }
    auto dialog = make<XbpDialog>(AppDesktop(), Ref<XbpWindow>(), PosXY::from(aPosWl),
                                  SizeWH::from(aSizWl), false);
    dialog->setTitle("Vantor, Version 1.1.4, 23.11.2005");
    dialog->border = kBorderSizeable;
    dialog->icon = kResourceIcon;
    dialog->setName(1);
    dialog->close = [](const Value&, const Value&, const Ref<XbpWindow>&) { fxQuit(); };
    dialog->resize = [aSizWl](const Value&, const Value& size, const Ref<XbpWindow>&) mutable {
        aSizWl[1] = size.array()[1];
        aSizWl[2] = size.array()[2];
    };
    dialog->move = [aPosWl](const Value&, const Value& pos, const Ref<XbpWindow>&) mutable {
        aPosWl[1] = pos.array()[1];
        aPosWl[2] = pos.array()[2];
    };
    dialog->create();
    CreateMenuSystem(dialog->menuBar());

    const Ref<XbpDrawingArea> area = dialog->drawingArea();
    const SizeWH client = area->currentSize();
    // Shorter by 18 and raised by 18, the area leaves a strip free beneath it.
    area->setSize({client.width, client.height - 18});
    area->setPos({0, 18});
    area->setColorBG(kColorDarkGray);
    dialog->show();
    fStatusBar(dialog);
    SetAppWindow(dialog);
    SetAppFocus(dialog);
}
