/*
 * Checks the dialogs that fMakeDlgP makes: where they are placed, how their controls follow a
 * resize, and who has the focus after they close or lose it. A test typically makes a dialog in
 * the fixture's main window, changes it by a mouse drag, setSize or a posted event, calls
 * dispatchAll so that queued events take effect, and then reads back geometry, focus and the
 * caller's arrays. Positions count from the parent's lower-left corner with y upward, while the
 * drags use Qt's downward y. The position and size arrays are input and output, so a test must
 * pass the same array that it reads later.
 */
#include <QApplication>
#include <QPointer>
#include <string>

#include "tests/ulk2win/toolkit/dialog_fixture.h"

namespace {

using DialogMaker = DialogTest;

// The centred place is half the difference of the sizes: (1000 - 700) / 2 and (800 - 500) / 2 give
// {150, 150}. One nil element or an empty array is enough to centre both axes, so the 300 in {300,
// nil} is dropped. For the parent of 401 x 301 the halves -149.5 and -99.5 are cut to -149 and
// -99. The window itself goes where its top-left corner is inside, at x = 0 and y = 301 - 500 =
// -199, while the array keeps the unclamped pair.
TEST_F(DialogMaker, CentresWhenAPositionElementIsNilAndWritesItIntoTheCallersPair) {
    const struct {
        SizeWH parent;
        Array pos;
        Array size;
        std::string expected;
        PosXY placed;  // wholly inside where it fits, else with its top-left corner inside
    } cases[] = {
        {{1000, 800}, {Value(), 100}, {700, 500}, "{150, 150}", {150, 150}},
        {{1000, 800}, {300, Value()}, {700, 500}, "{150, 150}", {150, 150}},
        {{1000, 800}, {20, 30}, {700, 500}, "{20, 30}", {20, 30}},
        {{1000, 800}, {}, {700, 500}, "{150, 150}", {150, 150}},
        // Larger than the parent: negative, truncated toward zero, not clamped.
        {{400, 300}, {Value(), Value()}, {700, 500}, "{-150, -100}", {0, -200}},
        {{401, 301}, {Value(), Value()}, {700, 500}, "{-149, -99}", {0, -199}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(show(c.pos) + " in " + std::to_string(c.parent.width));
        const auto parent = parentOfSize(c.parent);
        // The const covers only the handle: the maker still replaces the elements, and the first
        // check sees that through this variable.
        const Array pos = c.pos;
        const auto dialog = fMakeDlgP(parent, mainWindow, pos, c.size, "Centred");
        EXPECT_EQ(show(pos), c.expected) << "the caller's own array";
        EXPECT_EQ(dialog->currentPos(), c.placed);
        EXPECT_EQ(dialog->currentSize(), SizeWH::from(c.size));
        EXPECT_EQ(dialog->parent(), Ref<XbpWindow>(parent));
    }
}

TEST_F(DialogMaker, MakesTheDialogAsAskedShownAndFocused) {
    const struct {
        std::string font;
        bool modal, fixed;
        int border, modalState;
        std::string areaFont;
    } cases[] = {
        {"", false, false, kBorderSizeableDialog, kModeless, std::string(kDefaultWindowFont)},
        {"8.Courier New", true, false, kBorderSizeableDialog, kAppModal, "8.Courier New"},
        {"", false, true, kBorderFixed, kModeless, std::string(kDefaultWindowFont)},
    };
    for (const auto& c : cases) {
        const auto dialog = fMakeDlgP(mainArea(), mainWindow, {10, 10}, {300, 200}, "Form:x",
                                      c.font, c.modal, true, c.fixed);
        SCOPED_TRACE(c.font + (c.modal ? " modal" : "") + (c.fixed ? " fixed" : ""));
        EXPECT_EQ(dialog->title(), "Form:x");
        EXPECT_EQ(dialog->owner(), Ref<XbpWindow>(mainWindow));
        EXPECT_EQ(dialog->border, c.border);
        EXPECT_EQ(dialog->modalState(), c.modalState);
        EXPECT_TRUE(dialog->titleBar);
        EXPECT_FALSE(dialog->maxButton || dialog->minButton);
        EXPECT_TRUE(dialog->isVisible() && dialog->widget()->isVisible());
        // Without an argument SetAppFocus reports the focused window instead of moving the focus;
        // the font and colour setters below are read the same way.
        EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(dialog));
        EXPECT_EQ(dialog->drawingArea()->setFontCompoundName(), c.areaFont);
        EXPECT_EQ(dialog->drawingArea()->setColorBG(), kColorDialogBackground);
        // The dialogs of earlier cases stay open, so a modal one is made modeless before the next
        // case starts.
        if (c.modal) dialog->setModalState(kModeless);
    }
}

// The position is written back with and without re-layout; the size and the controls follow only
// with it.
TEST_F(DialogMaker, TheUsersMovesAndResizesReachTheCallersPairs) {
    for (const bool relayout : {true, false}) {
        SCOPED_TRACE(relayout ? "with re-layout" : "without re-layout");
        Array pos{100, 100}, size = outerPair({300, 200});
        const auto dialog =
            fMakeDlgP(mainArea(), mainWindow, pos, size, "Moved", {}, false, relayout);
        const auto button = control<XbpPushButton>(dialog->drawingArea(), {30, 20}, {150, 50});
        dispatchAll();

        // Qt's y grows downward, so -20 lifts the dialog by 20 and {100, 100} becomes {110, 120}.
        dragTitle(dialog, QPoint(10, -20));
        EXPECT_EQ(show(pos), "{110, 120}");
        // The bottom edge goes down, which moves the dialog's lower-left corner too.
        dragCorner(dialog, QPoint(150, 100));
        EXPECT_EQ(dialog->drawingArea()->currentSize(), (SizeWH{450, 300}));
        EXPECT_EQ(show(pos), "{110, 20}");
        // The drawing area grew from 300 x 200 to 450 x 300, a factor of 1.5 both ways, so with
        // re-layout the button's 30, 20, 150 and 50 become 45, 30, 225 and 75.
        if (relayout) {
            EXPECT_EQ(show(size), show(outerPair({450, 300})));
            EXPECT_EQ(button->currentPos(), (PosXY{45, 30}));
            EXPECT_EQ(button->currentSize(), (SizeWH{225, 75}));
        } else {
            EXPECT_EQ(show(size), show(outerPair({300, 200}))) << "resizes are not written";
            EXPECT_EQ(button->currentPos(), (PosXY{30, 20}));
            EXPECT_EQ(button->currentSize(), (SizeWH{150, 50}));
        }
        dialog->destroy();
    }
}

// Going from 600 x 400 to 900 x 200 scales x by 1.5 and y by 0.5. A nested control's position is
// relative to its own parent, so the same two factors apply once at each depth: deepest goes from
// {10, 10} to {15, 5}. The line's height would shrink to 1 but is held at 2. The dialog has a
// fixed border, which stops neither setSize nor the re-layout.
TEST_F(DialogMaker, ScalesEveryControlInProportionToTheDrawingArea) {
    const auto dialog = fMakeDlgP(mainArea(), mainWindow, {0, 0}, outerPair({600, 400}), "Scaled",
                                  {}, false, true, true);
    const auto area = dialog->drawingArea();
    const auto box = control<XbpStatic>(area, {100, 100}, {200, 50}, kStaticGroupBox);
    const auto line = control<XbpStatic>(area, {10, 10}, {200, 2}, kStaticRaisedLine);
    const auto upright = control<XbpStatic>(area, {400, 20}, {2, 200}, kStaticRecessedLine);
    const auto inner = control<XbpStatic>(box, {20, 10}, {100, 20});
    const auto deepest = control<XbpPushButton>(inner, {10, 10}, {40, 10});
    const auto hidden = control<XbpSLE>(area, {300, 300}, {100, 20});
    hidden->hide();
    dispatchAll();

    dialog->setSize(outerFor({900, 200}));
    dispatchAll();
    const struct {
        Ref<XbpWindow> window;
        PosXY pos;
        SizeWH size;
    } expected[] = {
        {box, {150, 50}, {300, 25}},     {line, {15, 5}, {300, 2}},
        {upright, {600, 10}, {3, 2}},  // a line static is 2 high, whichever way it runs
        {inner, {30, 5}, {150, 10}},     {deepest, {15, 5}, {60, 5}},
        {hidden, {450, 150}, {150, 10}},
    };
    for (const auto& e : expected) {
        EXPECT_EQ(e.window->currentPos(), e.pos) << e.window->className();
        EXPECT_EQ(e.window->currentSize(), e.size) << e.window->className();
        EXPECT_TRUE(e.window->isVisible()) << "every control is shown after a re-layout";
    }
}

// Rounding errors carry over, because no original geometry is kept. The width 10 becomes 3.3,
// stored as 3; then 3 * 100 / 33 = 9.09, stored as 9; then 4.5, stored as 5; then 10. Scaling from
// the first layout would give 10 at the second step instead of 9.
TEST_F(DialogMaker, EveryRelayoutScalesTheRoundedGeometryOfTheLastOne) {
    const auto dialog = fMakeDlgP(mainArea(), mainWindow, {0, 0}, outerPair({100, 100}), "Rounded");
    const auto button = control<XbpPushButton>(dialog->drawingArea(), {10, 10}, {10, 10});
    const struct {
        double width;
        double buttonWidth;
    } steps[] = {{33, 3}, {100, 9}, {50, 5}, {100, 10}};
    for (const auto& s : steps) {
        dialog->setSize(outerFor({s.width, 100}));
        dispatchAll();
        EXPECT_EQ(button->currentSize().width, s.buttonWidth) << "at " << s.width;
    }
}

// A drawing area without width or height must be skipped, not laid out: a factor of 0 would
// flatten the controls, and the next resize would have a zero size to scale from. The last
// laid-out size stays 600 x 400, so the later 900 x 200 gives the factors 1.5 and 0.5.
TEST_F(DialogMaker, AResizeToNoAreaLeavesTheLayoutForTheNextOne) {
    const auto dialog = fMakeDlgP(mainArea(), mainWindow, {0, 0}, outerPair({600, 400}), "Folded");
    const auto box = control<XbpStatic>(dialog->drawingArea(), {100, 100}, {200, 50});
    for (const SizeWH inner : {SizeWH{600, 0}, SizeWH{0, 400}, SizeWH{600, 400}}) {
        dialog->setSize(outerFor(inner));
        dispatchAll();
        EXPECT_EQ(box->currentPos(), (PosXY{100, 100}));
        EXPECT_EQ(box->currentSize(), (SizeWH{200, 50}));
    }
    dialog->setSize(outerFor({600, 0}));
    dispatchAll();
    dialog->setSize(outerFor({900, 200}));
    dispatchAll();
    EXPECT_EQ(box->currentPos(), (PosXY{150, 50})) << "scaled from the last laid-out size";
    EXPECT_EQ(box->currentSize(), (SizeWH{300, 25}));
}

TEST_F(DialogMaker, ClosingDestroysAndAModalOneGivesTheFocusToItsOwner) {
    const struct {
        bool modal;
        bool ownerStays;
    } cases[] = {{true, true}, {true, false}, {false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.modal ? "modal" : "modeless") +
                     (c.ownerStays ? "" : ", owner gone"));
        const auto owner = fMakeDlgP(mainArea(), mainWindow, {0, 0}, {300, 200}, "Owner");
        const auto dialog =
            fMakeDlgP(mainArea(), owner, {50, 50}, {300, 200}, "Closed", {}, c.modal);
        // The owner goes while its dialog is still open, so on closing the focus has to fall back
        // to the main window.
        if (!c.ownerStays) owner->destroy();
        const auto bystander = control<XbpPushButton>(mainArea(), {500, 10}, {50, 20});
        // The focus is put elsewhere first; otherwise a modeless dialog that leaves the focus
        // alone could not be told from one that moves it.
        SetAppFocus(bystander);
        PostAppEvent(kEventClose, {}, {}, dialog);
        dispatchAll();
        EXPECT_TRUE(dialog->isDestroyed());
        EXPECT_EQ(dialog->modalState(), kModeless);
        EXPECT_FALSE(blockedByModal(mainWindow)) << "nothing is modal any more";
        const Ref<XbpWindow> expected = !c.modal       ? Ref<XbpWindow>(bystander)
                                        : c.ownerStays ? owner
                                                       : mainWindow;
        EXPECT_EQ(SetAppFocus(), expected);
        fDestroyCh(mainArea(), 1);
    }
}

// A modal dialog owned by the main window's area (the graph window) that a form opened gives
// the keys back to the form when it closes, on the control that had them, so that Esc and Tab
// go on in the form.
TEST_F(DialogMaker, AModalDialogGivesTheKeysBackToTheWindowThatHadThem) {
    const auto form = fMakeDlgP(mainArea(), mainWindow, {0, 0}, {300, 200}, "Form");
    control<XbpPushButton>(form->drawingArea(), {10, 40}, {50, 20});
    const auto plot = control<XbpPushButton>(form->drawingArea(), {10, 10}, {50, 20});
    QApplication::setActiveWindow(mainWindow->widget());
    SetAppFocus(plot);
    dispatchAll();
    // The graph's owner is the main window's area, not the form, so handing the focus to the owner
    // would miss the button that had it before.
    const auto graph = fMakeDlgP(AppDesktop(), mainArea(), {50, 50}, {300, 200}, "Graph", {}, true);
    dispatchAll();
    EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(graph));
    PostAppEvent(kEventClose, {}, {}, graph);
    dispatchAll();
    EXPECT_TRUE(graph->isDestroyed());
    EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(plot));
    // The toolkit's record of the focus and Qt's own focus widget must agree, since typed keys
    // follow the latter.
    EXPECT_EQ(mainWindow->widget()->focusWidget(), plot->widget());
}

// The focus comes back only if the dialog is modal, was made with the kill flag and no message box
// is open; each of the last three cases breaks one of these conditions.
TEST_F(DialogMaker, AModalDialogTakesTheFocusBackButNeverFromABoxOrANewerModalWindow) {
    const struct {
        bool modal, killD, boxOpen, takesItBack;
    } cases[] = {
        {true, true, false, true},
        {true, false, false, false},
        {false, true, false, false},
        {true, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.modal ? "modal" : "modeless") + (c.killD ? ", kill" : "") +
                     (c.boxOpen ? ", box open" : ""));
        const auto dialog = fMakeDlgP(mainArea(), mainWindow, {0, 0}, {300, 200}, "Modal", {},
                                      c.modal, true, false, c.killD);
        const auto other = control<XbpPushButton>(mainArea(), {500, 10}, {50, 20});
        // Moves the focus away and then posts the event that tells the dialog of the loss. The
        // dialog can react only once dispatchAll delivers it.
        const auto loseFocus = [&] {
            SetAppFocus(other);
            PostAppEvent(kEventKillDisplayFocus, {}, {}, dialog);
            dispatchAll();
        };
        if (c.boxOpen) {
            // This runs while MsgBox is showing its box, which is the only time the open box can
            // hold the dialog back.
            service.whileShown = [&] {
                loseFocus();
                EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(other)) << "the box keeps the focus";
            };
            MsgBox("Saved", "Info");
            // The callback refers to locals of this pass, so it must be cleared before they go out
            // of scope.
            service.whileShown = nullptr;
        } else {
            loseFocus();
        }
        EXPECT_EQ(SetAppFocus(), c.takesItBack ? Ref<XbpWindow>(dialog) : Ref<XbpWindow>(other));
        dialog->setModalState(kModeless);
        fDestroyCh(mainArea(), 1);
    }

    const auto older = fMakeDlgP(mainArea(), mainWindow, {0, 0}, {300, 200}, "Older", {}, true);
    const auto newer = fMakeDlgP(mainArea(), mainWindow, {50, 0}, {300, 200}, "Newer", {}, true);
    SetAppFocus(older);
    PostAppEvent(kEventKillDisplayFocus, {}, {}, newer);
    // The older dialog's event is delivered last, so the focus would end there if each modal
    // dialog took it back.
    PostAppEvent(kEventKillDisplayFocus, {}, {}, older);
    dispatchAll();
    EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(newer)) << "only the newest modal window takes it";
}

TEST_F(DialogMaker, TheUsersResizeOfAModalDialogWithTheFocusSettles) {
    // A modal frame that the user resizes and moves takes the focus back every time; nothing
    // of that runs for ever.
    Array pos{20, 20}, size = outerPair({300, 200});
    const auto dialog =
        fMakeDlgP(mainArea(), mainWindow, pos, size, "Settles", {}, true, true, false);
    control<XbpPushButton>(dialog->drawingArea(), {10, 10}, {100, 30});
    dispatchAll();
    dragCorner(dialog, QPoint(30, 10));
    dragTitle(dialog, QPoint(5, 5));
    // The corner drag adds 30 and 10 to 300 x 200 and lowers the bottom edge from 20 to 10; the
    // title drag then moves the dialog 5 right and 5 down, to {25, 5}.
    EXPECT_EQ(show(size), show(outerPair({330, 210})));
    EXPECT_EQ(show(pos), "{25, 5}");
    EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(dialog));
    dialog->setModalState(kModeless);
}

}  // namespace
