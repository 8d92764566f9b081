// The keys every dialog answers, whatever control inside it has the focus: Esc, Enter on a push
// button, Tab and Shift+Tab.
#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <map>
#include <tuple>

#include "tests/support/gui_test.h"

namespace {

class DialogKeys : public GuiTest {
  protected:
    Ref<XbpDialog> main;

    void SetUp() override {
        GuiTest::SetUp();
        main = make<XbpDialog>(Ref<XbpWindow>(), Ref<XbpWindow>(), PosXY{0, 0}, SizeWH{800, 600});
        main->setTitle("Main");
        main->create();
        SetAppWindow(main);
        dispatchAll();
    }

    // A top-level dialog, or a frame inside the main window, with a close box unless told.
    Ref<XbpDialog> dialog(bool frame, bool closeBox = true) {
        const Ref<XbpWindow> parent = frame ? Ref<XbpWindow>(main->drawingArea()) : AppDesktop();
        auto d = make<XbpDialog>(parent, main, PosXY{40, 40}, SizeWH{420, 300});
        d->setTitle("Form");
        d->sysMenu = closeBox;
        d->create();
        d->show();
        QApplication::setActiveWindow(d->widget()->window());
        dispatchAll();
        return d;
    }

    template <class T>
    static Ref<T> control(const Ref<XbpWindow>& parent, PosXY pos, SizeWH size = {100, 22},
                          std::string caption = "") {
        auto c = make<T>(parent, Ref<XbpWindow>(), pos, size);
        if (!caption.empty()) c->setCaption(caption);
        c->create();
        return c;
    }

    // A frame inside the main window, owned by `owner` (the main window when empty), with the
    // button "NAME Close" at its bottom and the field "NAME field" above it; closed, it goes and
    // its name joins `closed`.
    Ref<XbpDialog> form(const std::string& name, PosXY at, Ref<XbpWindow> owner = {}) {
        auto frame = make<XbpDialog>(main->drawingArea(), owner ? owner : Ref<XbpWindow>(main), at,
                                     SizeWH{350, 250});
        frame->setTitle(name);
        frame->create();
        frame->close = [this, name](const Value&, const Value&, const Ref<XbpWindow>& self) {
            closed.push_back(name);
            self->destroy();
        };
        control<XbpPushButton>(frame->drawingArea(), {10, 10}, {100, 22}, name + " Close");
        control<XbpSLE>(frame->drawingArea(), {10, 150}, {100, 22}, name + " field");
        return frame;
    }
    std::vector<std::string> closed;  // the forms closed, in turn

    void pressTitleBar(const Ref<XbpDialog>& frame) {
        QTest::mouseClick(frame->widget(), Qt::LeftButton, {}, QPoint(60, 8));
        dispatchAll();
    }

    // Gives the window the focus, in its active top-level window.
    static void focusOn(const Ref<XbpWindow>& window) {
        QApplication::setActiveWindow(window->widget()->window());
        SetAppFocus(window);
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus) << "nothing has the focus";
        QTest::keyClick(focus, key, modifiers);
        dispatchAll();
    }

    // What has the focus: the caption of a control.
    static std::string focused() {
        XbpWindow* w = nullptr;
        for (QObject* o = QApplication::focusWidget(); o && !w; o = o->parent()) {
            const QVariant v = o->property("vantorWindow");
            if (v.isValid()) w = reinterpret_cast<XbpWindow*>(v.value<quintptr>());
        }
        return w ? w->caption().strOr("?") : "nothing";
    }
};

// Esc does what the close box does, from whatever control has the focus: the program's close
// slot runs. The main window (whose close box ends the program) and a dialog without a close
// box (the busy popup) do not answer Esc.
TEST_F(DialogKeys, EscClosesADialogAsItsCloseBoxDoesWhateverHasTheFocus) {
    const struct {
        const char* what;
        bool frame;
        bool closeBox;
        bool closes;
    } cases[] = {
        {"a top-level dialog", false, true, true},
        {"a frame inside the main window", true, true, true},
        {"a dialog without a close box", false, false, false},
    };
    for (const auto& c : cases) {
        for (const char* focus : {"button", "entry field", "check box", "drawing area"}) {
            SCOPED_TRACE(std::string(c.what) + ", focus on the " + focus);
            const Ref<XbpDialog> d = dialog(c.frame, c.closeBox);
            const Ref<XbpWindow> area = d->drawingArea();
            const std::map<std::string, Ref<XbpWindow>> controls = {
                {"button", control<XbpPushButton>(area, {10, 10}, {100, 22}, "Zoom++")},
                {"entry field", control<XbpSLE>(area, {10, 40})},
                {"check box", control<XbpCheckBox>(area, {10, 70}, {100, 22}, "Spline")},
                {"drawing area", area},
            };
            int closes = 0;
            d->close = [&closes](const Value&, const Value&, const Ref<XbpWindow>&) { ++closes; };
            focusOn(controls.at(focus));
            press(Qt::Key_A);
            EXPECT_EQ(closes, 0) << "other keys leave it";
            press(Qt::Key_Escape);
            EXPECT_EQ(closes, c.closes ? 1 : 0);
            d->destroy();
        }
    }
    focusOn(main->drawingArea());
    int quits = 0;
    main->close = [&quits](const Value&, const Value&, const Ref<XbpWindow>&) { ++quits; };
    press(Qt::Key_Escape);
    EXPECT_EQ(quits, 0) << "Esc does not end the program";
}

// A frame closed by Esc hands the focus to the frame that owns it, so that the next Esc closes
// that one: the Advanced dialog, then its form.
TEST_F(DialogKeys, EscClosesAFrameAndThenTheFrameThatOwnsIt) {
    const Ref<XbpDialog> form = dialog(true);
    const auto field = control<XbpSLE>(form->drawingArea(), {10, 10});
    auto advanced = make<XbpDialog>(main->drawingArea(), form, PosXY{300, 20}, SizeWH{300, 200});
    advanced->create();
    const auto check = control<XbpCheckBox>(advanced->drawingArea(), {10, 10}, {100, 22}, "Thick");
    std::vector<std::string> closed;
    for (const auto& [frame, name] : {std::pair{form, "form"}, std::pair{advanced, "Advanced"}}) {
        frame->close = [&closed, name = std::string(name)](const Value&, const Value&,
                                                           const Ref<XbpWindow>& self) {
            closed.push_back(name);
            self->destroy();
        };
    }
    focusOn(field);
    focusOn(check);
    press(Qt::Key_Escape);
    EXPECT_EQ(closed, std::vector<std::string>{"Advanced"});
    EXPECT_TRUE(form->widget()->isAncestorOf(QApplication::focusWidget()));
    press(Qt::Key_Escape);
    EXPECT_EQ(closed, (std::vector<std::string>{"Advanced", "form"}));
}

// A click on a control of a frame gives the program's focus to that control, also where the main
// window's drawing area around the frame had it: a window that hands the focus back (the
// printer dialog) hands it to the form's button, and the keys go on in the form.
TEST_F(DialogKeys, AClickIntoAFrameTakesTheFocusFromTheAreaAroundIt) {
    const Ref<XbpDialog> form = dialog(true);
    const auto print = control<XbpPushButton>(form->drawingArea(), {10, 10}, {100, 22}, "Print");
    focusOn(main->drawingArea());
    EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(main->drawingArea()));
    QTest::mouseClick(print->widget(), Qt::LeftButton);
    dispatchAll();
    EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(print));

    focusOn(form);
    const auto field = control<XbpSLE>(form->drawingArea(), {10, 40});
    QTest::mouseClick(field->widget(), Qt::LeftButton);
    dispatchAll();
    EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(form)) << "inside the window given the focus, it stays";
}

// A dialog given the keys hands them to its first control, so that the first Tab goes on to the
// second one: also where its controls are made after it was given the keys (a form), once the
// program waits for the user. Given the keys again, it hands them to the control that had them.
TEST_F(DialogKeys, ADialogGivenTheKeysHandsThemToItsFirstControl) {
    for (const bool frame : {false, true}) {
        for (const bool madeAfter : {false, true}) {
            SCOPED_TRACE(std::string(frame ? "frame" : "top-level") +
                         (madeAfter ? ", controls made after" : ", controls made before"));
            const Ref<XbpDialog> d = dialog(frame);
            const Ref<XbpWindow> area = d->drawingArea();
            const auto makeControls = [&] {
                control<XbpSLE>(area, {10, 60}, {100, 22}, "Graph Title");
                control<XbpSLE>(area, {120, 100}, {100, 22}, "Data file");
                control<XbpPushButton>(area, {10, 100}, {100, 22}, "Select");
            };
            if (!madeAfter) makeControls();
            QApplication::setActiveWindow(d->widget()->window());
            SetAppFocus(d);
            if (madeAfter) makeControls();
            dispatchAll();
            EXPECT_EQ(focused(), "Select");
            EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(d));
            press(Qt::Key_Tab);
            EXPECT_EQ(focused(), "Data file");

            focusOn(main->drawingArea());
            focusOn(d);
            dispatchAll();
            EXPECT_EQ(focused(), "Data file");
            d->destroy();
        }
    }
}

// A press on the title bar of a frame that has not the keys gives them to it, on the control
// that had them in it (or else its first one), so that Esc closes that frame.
TEST_F(DialogKeys, APressOnAFramesTitleBarGivesItTheKeys) {
    const std::vector<Ref<XbpDialog>> frames{form("left", {10, 200}), form("right", {400, 100})};
    focusOn(frames[0]);
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), "left Close");

    pressTitleBar(frames[1]);
    EXPECT_EQ(focused(), "right field");
    EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(frames[1]));
    pressTitleBar(frames[0]);
    EXPECT_EQ(focused(), "left Close");
    press(Qt::Key_Escape);
    EXPECT_EQ(closed, std::vector<std::string>{"left"});
}

// A frame closed by Esc leaves the keys to the frame in front of those left beside it, as the
// next window inside a window becomes the active one, so that the next Esc closes that one. The
// last one leaves them to the main window.
TEST_F(DialogKeys, EscClosesAFrameAndTheFrameInFrontOfTheOthersTakesTheKeys) {
    std::map<std::string, Ref<XbpDialog>> frames;
    double x = 10;
    for (const std::string name : {"back", "middle", "front"})
        frames[name] = form(name, {x += 40, 100});
    for (const char* name : {"back", "middle", "front"})
        pressTitleBar(frames[name]);
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), "front Close");
    press(Qt::Key_Escape);
    EXPECT_EQ(closed, std::vector<std::string>{"front"});
    EXPECT_EQ(focused(), "middle field");
    press(Qt::Key_Escape);
    EXPECT_EQ(closed, (std::vector<std::string>{"front", "middle"}));
    EXPECT_EQ(focused(), "back field");
    press(Qt::Key_Escape);
    EXPECT_EQ(closed, (std::vector<std::string>{"front", "middle", "back"}));
    EXPECT_TRUE(main->widget()->isAncestorOf(QApplication::focusWidget()));
}

// A press on a frame's close box leaves the keys where they are: released off the box it changes
// nothing, and released on it the frame closes and, where it had the keys, hands them to the
// frame that had them before, whose title bar shows it, so that the next Esc closes that one.
// Two forms, the front one closed; a form closed beside its Advanced dialog, which has the keys
// or had them before the form.
TEST_F(DialogKeys, APressOnAFramesCloseBoxLeavesTheKeysAndItsClickHandsThemOn) {
    const struct {
        const char* what;
        bool owned;   // the second frame is the first one's, as an Advanced dialog is its form's
        int active;   // the frame that has the keys: 0 the first, 1 the second
        int closing;  // the frame whose close box is pressed
    } cases[] = {
        {"the front one of two forms", false, 1, 1},
        {"a form beside its Advanced dialog, which has the keys", true, 1, 0},
        {"a form that took the keys from its Advanced dialog", true, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        closed.clear();
        const Ref<XbpDialog> first = form("first", {10, 200});
        const std::vector<Ref<XbpDialog>> frames{
            first, form("second", {200, 100}, c.owned ? first : Ref<XbpWindow>())};
        focusOn(frames[0]);
        focusOn(frames[1]);
        if (c.active == 0) pressTitleBar(frames[0]);
        press(Qt::Key_Tab);
        const std::string had = focused();
        auto* closeBox = frames[c.closing]->widget()->findChild<QToolButton*>(
            QString(), Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(closeBox);
        const QPoint on = closeBox->rect().center();
        const QPoint off = on + QPoint(0, 60);
        QTest::mousePress(closeBox, Qt::LeftButton, {}, on);
        QTest::mouseMove(closeBox, off);
        QTest::mouseRelease(closeBox, Qt::LeftButton, {}, off);
        dispatchAll();
        EXPECT_TRUE(closed.empty());
        EXPECT_EQ(focused(), had) << "a press released off the close box changes nothing";

        QTest::mouseClick(closeBox, Qt::LeftButton, {}, on);
        dispatchAll();
        EXPECT_EQ(closed, std::vector<std::string>{c.closing == 0 ? "first" : "second"});
        const Ref<XbpDialog>& left = frames[static_cast<std::size_t>(1 - c.closing)];
        EXPECT_TRUE(left->widget()->isAncestorOf(QApplication::focusWidget()))
            << "the frame left has the keys, and its title bar shows it";
        press(Qt::Key_Escape);
        EXPECT_EQ(closed.size(), 2u) << "Esc closes the frame left";
    }
}

// The main window given the keys passes them on to the frame inside it where they were last, as
// a window that holds windows passes them on to its active one, so that the form the user works
// in keeps them after a box of the main window: they stay on the main window's own area only
// where they were last there.
TEST_F(DialogKeys, TheMainWindowGivenTheKeysPassesThemOnToItsActiveFrame) {
    const Ref<XbpDialog> back = form("back", {10, 200});
    const Ref<XbpDialog> front = form("front", {200, 100});
    pressTitleBar(front);
    pressTitleBar(back);
    press(Qt::Key_Tab);
    SetAppFocus(main);
    dispatchAll();
    EXPECT_EQ(focused(), "back Close");
    EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(back));

    focusOn(main->drawingArea());
    SetAppFocus(main);
    dispatchAll();
    EXPECT_EQ(QApplication::focusWidget(), main->drawingArea()->widget());
}

// A dialog that goes with the keys hands them to the window that had them before it, else to
// its owner, else to the main window, which passes them on to its frame in front; with that
// one's window made the active one: where no window manager runs, no one else would take them.
TEST_F(DialogKeys, ADialogThatGoesWithTheKeysHandsThemToTheWindowThatHadThemBefore) {
    const struct {
        const char* what;
        std::vector<std::string> gone;  // the forms closed while the dialog has the keys
        std::string heir;
    } cases[] = {
        {"the form that had them there", {}, "first field"},
        {"that form gone", {"first"}, "owner field"},
        {"its owner gone too", {"first", "owner"}, "third field"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::map<std::string, Ref<XbpDialog>> forms;
        for (const std::string name : {"third", "owner", "first"})
            pressTitleBar(forms[name] = form(name, {10, 100}));
        auto box =
            make<XbpDialog>(Ref<XbpWindow>(), forms["owner"], PosXY{300, 300}, SizeWH{300, 200});
        box->create();
        box->close = [](const Value&, const Value&, const Ref<XbpWindow>& self) {
            self->destroy();
        };
        control<XbpPushButton>(box->drawingArea(), {10, 10}, {100, 22}, "Ok");
        focusOn(box);
        dispatchAll();
        for (const std::string& name : c.gone)
            forms[name]->destroy();
        press(Qt::Key_Escape);
        EXPECT_TRUE(box->isDestroyed());
        EXPECT_EQ(focused(), c.heir);
        EXPECT_EQ(QApplication::activeWindow(), main->widget());
        for (const auto& [name, frame] : forms)
            frame->destroy();
    }
}

// Enter presses the focused push button as Space does, and only that one.
TEST_F(DialogKeys, EnterPressesTheFocusedPushButton) {
    for (const bool frame : {false, true}) {
        SCOPED_TRACE(frame ? "frame" : "top-level");
        const Ref<XbpDialog> d = dialog(frame);
        const Ref<XbpWindow> area = d->drawingArea();
        std::vector<std::string> pressed;
        std::vector<Ref<XbpPushButton>> buttons;
        for (const char* caption : {"Print", "Preview"}) {
            const auto b =
                control<XbpPushButton>(area, {10, 10.0 + 30 * buttons.size()}, {100, 22}, caption);
            b->activate = [&pressed, caption](const Value&, const Value&, const Ref<XbpWindow>&) {
                pressed.push_back(caption);
            };
            buttons.push_back(b);
        }
        focusOn(buttons[1]);
        press(Qt::Key_Return);
        press(Qt::Key_Enter, Qt::KeypadModifier);
        press(Qt::Key_Space);
        EXPECT_EQ(pressed, (std::vector<std::string>{"Preview", "Preview", "Preview"}));
        const auto entry = control<XbpSLE>(area, {150, 10});
        focusOn(entry);
        press(Qt::Key_Return);
        EXPECT_EQ(pressed.size(), 3u) << "Enter in an entry field presses no button";
        d->destroy();
    }
}

// Tab follows the controls as they stand (made in another order): a tall list at the left with
// a column of controls beside it is read list first, then the column from the top; a radio
// group is one stop, at its checked button; disabled controls and those of a frame inside
// are passed by.
TEST_F(DialogKeys, TabFollowsTheScreenAndLandsOnTheCheckedRadioButton) {
    const Ref<XbpDialog> d = dialog(false);
    const Ref<XbpWindow> area = d->drawingArea();
    const double top = area->currentSize().height;
    // Bottom to top, as the printer dialog makes them.
    control<XbpPushButton>(area, {300, 5}, {100, 20}, "Print");
    control<XbpPushButton>(area, {300, 30}, {100, 20}, "Preview");
    control<XbpPushButton>(area, {300, 55}, {100, 20}, "Settings")->disable();
    control<XbpPushButton>(area, {300, 80}, {100, 20}, "Close");
    const auto group = [&](double y, const char* first, const char* second, bool secondChecked) {
        auto box = control<XbpStatic>(area, {300, y}, {110, 60});
        box->type = kStaticGroupBox;
        for (const auto& [caption, at, checked] :
             {std::tuple{first, 30.0, !secondChecked}, std::tuple{second, 5.0, secondChecked}}) {
            auto radio = make<XbpRadioButton>(Ref<XbpWindow>(box), Ref<XbpWindow>(), PosXY{5, at},
                                              SizeWH{100, 20});
            radio->setCaption(caption);
            radio->selection = checked;
            radio->create();
        }
    };
    group(110, "Colored", "BlackWhite", false);
    group(175, "Portrait", "Landscape", true);
    control<XbpListBox>(area, {5, 5}, {250, top - 10}, "List");
    auto inner = make<XbpDialog>(area, Ref<XbpWindow>(), PosXY{150, 150}, SizeWH{100, 60});
    inner->create();
    control<XbpPushButton>(inner->drawingArea(), {5, 5}, {60, 20}, "Inner");

    focusOn(d->drawingArea());
    std::vector<std::string> order;
    for (int i = 0; i < 7; ++i) {
        press(Qt::Key_Tab);
        order.push_back(focused());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"List", "Landscape", "Colored", "Close", "Preview",
                                               "Print", "List"}));
    order.clear();
    for (int i = 0; i < 3; ++i) {
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        order.push_back(focused());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Print", "Preview", "Close"}));
}

// Controls drawn over a group box are read with the box, whose rows need not meet those of the
// box beside it: the form's "Data file" box before its "Scale" box.
TEST_F(DialogKeys, TabReadsTheControlsOfAGroupBoxTogether) {
    const Ref<XbpDialog> d = dialog(false);
    const Ref<XbpWindow> area = d->drawingArea();
    for (const PosXY at : {PosXY{5, 60}, PosXY{210, 80}}) {
        auto box = control<XbpStatic>(area, at, {195, 180});
        box->type = kStaticGroupBox;
    }
    // Made row by row across both boxes, the rows of the right one 12 pixels lower.
    for (int row = 0; row < 3; ++row) {
        const double y = 200 - 40.0 * row;
        control<XbpSLE>(area, {15, y}, {100, 22}, "left " + std::to_string(row + 1));
        control<XbpSLE>(area, {220, y - 12}, {100, 22}, "right " + std::to_string(row + 1));
    }
    control<XbpPushButton>(area, {15, 20}, {100, 22}, "Close");
    focusOn(area);
    std::vector<std::string> order;
    for (int i = 0; i < 7; ++i) {
        press(Qt::Key_Tab);
        order.push_back(focused());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"left 1", "left 2", "left 3", "right 1", "right 2",
                                               "right 3", "Close"}));
}

}  // namespace
