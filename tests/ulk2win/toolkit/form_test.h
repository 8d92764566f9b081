// The base of the toolkit's tests that build controls into a dialog and act on them as a user
// would: keys typed into a control, clicks on it.
#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>

#include "tests/support/gui_test.h"
#include "tests/support/test_helpers.h"
#include "ulk2win/toolkit/toolkit.h"

class FormTest : public GuiTest {
  protected:
    explicit FormTest(SizeWH dialogSize = {560, 440}) : dialogSize_(dialogSize) {}

    void SetUp() override {
        GuiTest::SetUp();
        dialog = make<XbpDialog>(Ref<XbpWindow>(), Ref<XbpWindow>(), PosXY{20, 20}, dialogSize_);
        dialog->create();
        QApplication::setActiveWindow(dialog->widget());
        area = dialog->drawingArea();
        dispatchAll();
    }

    // Types at the end of what an entry field holds, as a user who clicks behind its text.
    void type(const Ref<XbpWindow>& control, const char* keys) {
        focus(control);
        if (auto* edit = qobject_cast<QLineEdit*>(control->widget())) edit->end(false);
        QTest::keyClicks(control->widget(), keys);
        dispatchAll();
    }

    void key(const Ref<XbpWindow>& control, Qt::Key k) {
        focus(control);
        QTest::keyClick(control->widget(), k);
        dispatchAll();
    }

    void click(const Ref<XbpWindow>& control, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(control->widget(), button, {}, hitPoint(control->widget()));
        dispatchAll();
    }

    // The user brings the control's window to the front and puts the cursor into it.
    static void focus(const Ref<XbpWindow>& control) {
        QApplication::setActiveWindow(control->widget()->window());
        control->widget()->setFocus();
    }

    // Where a click hits: a check box's or radio button's indicator, else the middle.
    static QPoint hitPoint(QWidget* w) {
        QStyleOptionButton option;
        option.initFrom(w);
        if (qobject_cast<QCheckBox*>(w))
            return w->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, w).center();
        if (qobject_cast<QRadioButton*>(w))
            return w->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, w).center();
        return w->rect().center();
    }

    Ref<XbpDialog> dialog;
    Ref<XbpDrawingArea> area;

  private:
    SizeWH dialogSize_;
};
