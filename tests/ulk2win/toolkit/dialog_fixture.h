// Tests of the dialog makers: a main window (window 1), shown and active, parents of any size
// inside it, and helpers to place controls and drive a dialog's frame with the mouse.
#pragma once

#include <QApplication>
#include <QTest>

#include "tests/support/gui_test.h"
#include "tests/support/test_helpers.h"
#include "ulk2win/toolkit/toolkit.h"

class DialogTest : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        mainWindow =
            make<XbpDialog>(AppDesktop(), Ref<XbpWindow>(), PosXY{0, 0}, SizeWH{780, 560}, false);
        mainWindow->setTitle("Main");
        mainWindow->setName(kIdMainWindow);
        mainWindow->create();
        mainWindow->show();
        SetAppWindow(mainWindow);
        SetAppFocus(mainWindow);
        QApplication::setActiveWindow(mainWindow->widget());
        dispatchAll();
    }

    Ref<XbpDrawingArea> mainArea() const { return mainWindow->drawingArea(); }

    // The outer size of a dialog whose drawing area has the size `inner`.
    static SizeWH outerFor(SizeWH inner) {
        return {inner.width + 2 * kDialogBorder,
                inner.height + 2 * kDialogBorder + kDialogTitleHeight};
    }
    static Array outerPair(SizeWH inner) { return outerFor(inner).toArray(); }

    // A window of the given size in the main window, for a parent of that size.
    Ref<XbpStatic> parentOfSize(SizeWH size) const {
        return control<XbpStatic>(mainArea(), {}, size);
    }

    template <class T>
    static Ref<T> control(const Ref<XbpWindow>& parent, PosXY pos, SizeWH size, int type = 0) {
        auto c = make<T>(parent, Ref<XbpWindow>(), pos, size);
        if constexpr (std::is_same_v<T, XbpStatic>) {
            if (type != 0) c->type = type;
        }
        c->create();
        return c;
    }

    // Drags a frame dialog with the left button from a point of its widget (Qt coordinates)
    // by a distance, as a user does.
    void drag(const Ref<XbpDialog>& frame, QPoint from, QPoint by) {
        QWidget* w = frame->widget();
        QTest::mousePress(w, Qt::LeftButton, {}, from);
        QTest::mouseMove(w, from + by);
        QTest::mouseRelease(w, Qt::LeftButton, {}, from + by);
        dispatchAll();
    }
    void dragTitle(const Ref<XbpDialog>& frame, QPoint by) {
        drag(frame, QPoint(60, kDialogBorder + 5), by);
    }
    void dragCorner(const Ref<XbpDialog>& frame, QPoint by) {
        QWidget* w = frame->widget();
        drag(frame, QPoint(w->width() - 2, w->height() - 2), by);
    }

    Ref<XbpDialog> mainWindow;
};
