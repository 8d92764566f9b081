/*
 * Tests how dialogs are made, found again, placed and closed, on real windows inside the main
 * window, a parent of a chosen size or the desktop. Titles are compared without regard to case,
 * and an open dialog of the same title is either reused, as fxSuperDlg does, or asked to close, as
 * fMakeDlgSUlk does. Position and size travel in arrays that the factory fills in and that a
 * dialog's handlers go on writing to as it moves. Closing and some of the placing take effect in
 * the event loop, so several tests check the state both before and after dispatching.
 */
#include <QPointer>
#include <functional>
#include <string>

#include "tests/ulk2win/toolkit/dialog_fixture.h"
#include "ulk2win/graphics/graphics.h"

namespace {

using DialogFactory = DialogTest;

// The dialogs among a window's children.
std::vector<Ref<XbpDialog>> dialogsIn(const Ref<XbpWindow>& parent) {
    // Looks at direct children alone; the cast gives an empty reference for a child of another
    // type, which is skipped.
    std::vector<Ref<XbpDialog>> out;
    for (const auto& child : parent->childList()) {
        if (auto d = refCast<XbpDialog>(child)) out.push_back(d);
    }
    return out;
}

// True when the frame's widget lies above every other shown widget of its parent.
bool inFront(const Ref<XbpDialog>& frame) {
    // Qt keeps a parent's child widgets in stacking order with the topmost last, so the last
    // visible one found is the one in front. Children that are not widgets, and hidden ones, are
    // passed over.
    QWidget* last = nullptr;
    for (QObject* o : frame->widget()->parentWidget()->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && w->isVisible()) last = w;
    }
    return last == frame->widget();
}

TEST_F(DialogFactory, AnOpenDialogOfTheTitleIsReusedEmptiedAndBroughtForward) {
    Array pos{40, 30}, size{400, 300};
    const auto plot = fxSuperDlg(mainArea(), mainWindow, "Plot:a.dat", pos, size);
    control<XbpPushButton>(plot->drawingArea(), {10, 10}, {80, 24});
    control<XbpStatic>(plot->drawingArea(), {10, 40}, {80, 24});
    const auto other = fxSuperDlg(mainArea(), mainWindow, "Other", Array{80, 60}, {300, 200});
    ASSERT_TRUE(inFront(other));

    // Values unlike the first call's in every respect, so that a reuse that took over any of them
    // would show in the checks below.
    Array laterPos{1, 2}, laterSize{3, 4};
    const auto again = fxSuperDlg(mainArea(), {}, "PLOT:A.DAT", laterPos, laterSize,
                                  "8.Courier New", true, true, false);
    EXPECT_EQ(again, plot);
    EXPECT_EQ(dialogsIn(mainArea()).size(), 2u) << "not doubled";
    EXPECT_TRUE(plot->drawingArea()->childList().empty());
    EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(plot));
    EXPECT_TRUE(inFront(plot));
    EXPECT_EQ(plot->currentPos(), (PosXY{40, 30}));
    EXPECT_EQ(plot->currentSize(), (SizeWH{400, 300}));
    EXPECT_EQ(plot->modalState(), kModeless) << "its options stay";
    EXPECT_EQ(plot->border, kBorderSizeableDialog);
    EXPECT_EQ(show(laterPos) + show(laterSize), "{1, 2}{3, 4}") << "this call's pairs stay";

    // Its handlers still write into the pairs it was made with.
    dragTitle(plot, QPoint(10, 0));
    // The drag of 10 to the right turns 40 into 50 in the array of the first call, although a
    // later call passed other arrays.
    EXPECT_EQ(show(pos), "{50, 30}");

    const auto elsewhere = parentOfSize({600, 500});
    const auto second = fxSuperDlg(elsewhere, mainWindow, "Plot:a.dat", Array{0, 0}, {300, 200});
    EXPECT_NE(second, plot) << "another parent has a dialog of its own";
}

// The search for an open dialog must not take the main window for one, even under a matching
// title. A reuse would empty it, and the button placed on it first would be gone.
TEST_F(DialogFactory, ADesktopDialogTitledLikeTheMainWindowIsANewOne) {
    const auto button = control<XbpPushButton>(mainArea(), {10, 10}, {80, 24});
    const auto graph =
        fxSuperDlg(AppDesktop(), mainArea(), "MAIN", Array{Value(), Value()}, {300, 200}, {}, true);
    EXPECT_NE(graph, mainWindow);
    EXPECT_EQ(graph->title(), "MAIN");
    EXPECT_TRUE(button->isCreated()) << "the main window is not emptied";
    // The new dialog itself is found by the next call, whose title differs in case.
    EXPECT_EQ(fxSuperDlg(AppDesktop(), mainArea(), "Main", Array{Value(), Value()}, {300, 200}),
              graph);
}

TEST_F(DialogFactory, SizesCentresAndKeepsANewDialogInsideItsParent) {
    // The pairs as the factory writes them; where they would leave the dialog partly out of
    // its parent, the dialog comes in just enough, its top-left corner first, and the pair
    // follows it.
    const struct {
        SizeWH parent;
        Array pos, size;
        std::string pair;
        PosXY placed;
    } cases[] = {
        {{1000, 800}, {Value(), Value()}, {Value(), 300}, "{150, 150}{700, 500}", {150, 150}},
        {{1000, 800}, {980, 400}, {700, 500}, "{960, 316}{700, 500}", {300, 300}},
        {{1000, 400}, {Value(), Value()}, {700, 500}, "{150, -84}{700, 500}", {150, -100}},
        {{1000, 800}, {-100, -100}, {700, 500}, "{-100, -100}{700, 500}", {0, 0}},
        {{1000, 800}, {300, Value()}, {400, 200}, "{300, 300}{400, 200}", {300, 300}},
    };
    // With one part of the size missing both parts are replaced: {nil, 300} becomes 700 by 500,
    // centred at (1000 - 700) / 2 = 150 and (800 - 500) / 2 = 150. In the parent 400 high the
    // centre would be -50, above the upper limit of 400 - 500 + 16 = -84, so the pair gets -84.
    // The dialog itself is placed at 400 - 500 = -100, which puts its top edge level with the
    // parent's.
    for (const auto& c : cases) {
        const Array pos = c.pos, size = c.size;
        const auto dialog = fxSuperDlg(parentOfSize(c.parent), mainWindow, "New", pos, size);
        EXPECT_EQ(show(pos) + show(size), c.pair);
        EXPECT_EQ(dialog->currentPos(), c.placed);
        EXPECT_EQ(dialog->currentSize(), SizeWH::from(size));
        // Until the events are dispatched the pair holds what the factory computed; afterwards it
        // holds where the dialog really stands, for example {300, 300} in place of {960, 316}.
        dispatchAll();
        EXPECT_EQ(PosXY::from(pos), c.placed);
    }
}

// For a size of 700 by 500 in a parent of 1000 by 800 the limits are x = 960, 40 short of the
// parent's width, and y = 800 - 500 + 16 = 316. Both are upper limits: {961, 317} comes back to
// {960, 316}, while {959, 316} and negative values stay as they are.
TEST_F(DialogFactory, ThePositionCorrectionHasTwoLimitsAndAsksForACause) {
    const auto parent = parentOfSize({1000, 800});
    const struct {
        Array pos;
        bool flag;
        std::string corrected;
    } cases[] = {
        {{980, 400}, true, "{960, 316}"},     {{959, 316}, true, "{959, 316}"},
        {{961, 317}, true, "{960, 316}"},     {{100, -50}, true, "{100, -50}"},
        {{-100, -100}, true, "{-100, -100}"}, {{980, 400}, false, "{980, 400}"},
    };
    const Array size{700, 500};
    for (const auto& c : cases) {
        // The correction writes into the array it is given and returns that same array. The clone
        // keeps the table's own position for the failure message.
        const Array pos = c.pos.clone();
        const Array result = fCorrectPos(pos, size, parent, c.flag);
        EXPECT_TRUE(result.sameAs(pos));
        EXPECT_EQ(show(pos), c.corrected) << show(c.pos) << (c.flag ? " with the flag" : "");
    }

    // The main window's state is the other cause for a correction. It is set after the table has
    // run, since it would make the case without the flag fail.
    mainWindow->widget()->showMaximized();
    ASSERT_EQ(mainWindow->getFrameState(), 2);
    const Array pos{980, 400};
    fCorrectPos(pos, size, parent, false);
    EXPECT_EQ(show(pos), "{960, 316}") << "a maximized main window corrects without the flag";
}

// The button's callback calls the factory for the title of the dialog the button stands on, so the
// dialog is emptied and the button destroyed while its own callback is still running.
TEST_F(DialogFactory, AButtonRebuildsItsOwnDialogSafely) {
    Array pos{Value(), Value()}, size{400, 300};
    int builds = 0;
    // A named std::function, because the callback set inside it has to call it again.
    std::function<void()> build = [&] {
        const auto form = fxSuperDlg(mainArea(), mainWindow, "Form", pos, size);
        const auto rebuild = control<XbpPushButton>(form->drawingArea(), {10, 10}, {100, 30});
        rebuild->setCaption("Rebuild " + std::to_string(++builds));
        // The callback captures by reference, so the locals of this test must outlive every click
        // on the button.
        rebuild->activate = [&](const Value&, const Value&, const Ref<XbpWindow>& self) {
            const QPointer<QWidget> own = self->widget();
            build();
            // The control is destroyed at once, but its Qt widget is still handling the mouse
            // release and may just be hidden. The caption set afterwards checks that a destroyed
            // control can still be called.
            EXPECT_TRUE(self->isDestroyed());
            EXPECT_TRUE(own && own->isHidden()) << "the running button's widget waits";
            self->setCaption("touched after");
        };
    };
    build();
    for (int click = 1; click <= 3; ++click) {
        const auto dialogs = dialogsIn(mainArea());
        ASSERT_EQ(dialogs.size(), 1u);
        const auto controls = dialogs[0]->drawingArea()->childList();
        ASSERT_EQ(controls.size(), 1u);
        EXPECT_EQ(controls[0]->caption().str(), "Rebuild " + std::to_string(click));
        // The pointer becomes null by itself when Qt deletes the widget, which makes the deletion
        // visible after the dispatch.
        const QPointer<QWidget> pressed = controls[0]->widget();
        QTest::mouseClick(pressed, Qt::LeftButton);
        dispatchAll();
        EXPECT_FALSE(pressed) << "deleted once its callback has returned";
    }
    // One build by the test itself and one for each of the three clicks.
    EXPECT_EQ(builds, 4);
    EXPECT_EQ(service.count(ShownInteraction::Message), 0u) << "no error on the way";
}

// Styles 1 and 3 show the message as one centred text over the whole area and differ in the
// default font; a font passed in replaces that of style 3. Style 2 is a sizeable window with a
// group box around a read-only editor. An empty message in style 1 adds no child at all.
TEST_F(DialogFactory, MessageDialogsInThreeStyles) {
    const auto parent = parentOfSize({600, 400});
    const struct {
        int style;
        std::string message;
        std::optional<std::string_view> font;
        std::string areaFont;
        int border;
        SizeWH minSize;
        std::size_t children;
    } cases[] = {
        {1, "", std::nullopt, fBuiFont(1003), kBorderFixedDialog, {300, 120}, 0},
        {1, "Working ...", std::nullopt, fBuiFont(1003), kBorderFixedDialog, {300, 120}, 1},
        {3, "Working ...", std::nullopt, "9.Tahoma", kBorderFixedDialog, {300, 120}, 1},
        {3, "Working ...", "10.Arial", "10.Arial", kBorderFixedDialog, {300, 120}, 1},
        {2, "Line 1\r\nLine 2", std::nullopt, fBuiFont(1007), kBorderSizeable, {}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("style " + std::to_string(c.style) + " " + c.message);
        const Array size{300, 120};
        const auto dialog =
            fMakeDlgSUlk(parent, mainWindow, size, "Busy", c.message, c.style, c.font);
        // Centred in the parent: (600 - 300) / 2 = 150 and (400 - 120) / 2 = 140.
        EXPECT_EQ(dialog->currentPos(), (PosXY{150, 140}));
        EXPECT_EQ(show(size), "{300, 120}");
        EXPECT_EQ(dialog->border, c.border);
        EXPECT_EQ(dialog->minSize, c.minSize);
        EXPECT_FALSE(dialog->maxButton || dialog->minButton);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(dialog));
        const auto area = dialog->drawingArea();
        EXPECT_EQ(area->setFontCompoundName(), c.areaFont);
        EXPECT_EQ(area->setColorBG(), kColorPaleGray);
        const auto children = area->childList();
        ASSERT_EQ(children.size(), c.children);
        const SizeWH inner = area->currentSize();
        if (c.style != 2 && c.children == 1) {
            const auto text = refCast<XbpStatic>(children[0]);
            EXPECT_EQ(text->caption().str(), c.message);
            EXPECT_EQ(text->options, kTextCenter | kTextVCenter);
            EXPECT_EQ(text->currentSize(), inner);
        }
        if (c.style == 2) {
            const auto box = refCast<XbpStatic>(children[0]);
            const auto editor = refCast<XbpMLE>(children[1]);
            ASSERT_TRUE(box && editor);
            EXPECT_EQ(box->type, kStaticGroupBox);
            EXPECT_EQ(box->caption().str(), "Busy");
            EXPECT_EQ(box->currentSize(), inner);
            EXPECT_EQ(editor->currentPos(), (PosXY{10, 10}));
            // The editor leaves 10 units free left, right and below and 20 above, which gives 20
            // off the width and 30 off the height.
            EXPECT_EQ(editor->currentSize(), (SizeWH{inner.width - 20, inner.height - 30}));
            EXPECT_EQ(editor->getData().str(), c.message);
            EXPECT_FALSE(editor->editable || editor->horizScroll);
            EXPECT_TRUE(editor->vertScroll && editor->wordWrap);

            // The frame grows from 300 by 120 by 50 and 20, and the contents must follow with the
            // same margins: the editor is 50 - 20 = 30 wider than the old inner width and 20 - 30
            // = 10 lower than the old inner height.
            dialog->setSize({350, 140});
            dispatchAll();
            EXPECT_EQ(box->currentSize(), (SizeWH{inner.width + 50, inner.height + 20}));
            EXPECT_EQ(area->currentSize(), box->currentSize());
            EXPECT_EQ(editor->currentSize(), (SizeWH{inner.width + 30, inner.height - 10}));
            EXPECT_EQ(editor->currentPos(), (PosXY{10, 10}));
            PostAppEvent(kEventClose, {}, {}, dialog);
            dispatchAll();
            EXPECT_TRUE(dialog->isDestroyed()) << "its close box destroys it";
        }
        // Every case has the same title and parent, so its dialog goes before the next is made. In
        // style 2 the close event has already destroyed it, and this is a second call.
        dialog->destroy();
    }
}

// Unlike fxSuperDlg, this builder makes a new dialog each time and sends the old one away through
// a posted event, so for a moment there are two of the same title.
TEST_F(DialogFactory, AMessageDialogAsksTheOpenOneOfItsTitleToClose) {
    const auto first = fMakeDlgSUlk(mainArea(), mainWindow, {300, 120}, "Note", "one", 2);
    const auto second = fMakeDlgSUlk(mainArea(), mainWindow, {300, 120}, "NOTE", "two", 2);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->isCreated()) << "both stand until the loop takes the close event";
    EXPECT_EQ(dialogsIn(mainArea()).size(), 2u);
    dispatchAll();
    EXPECT_TRUE(first->isDestroyed());
    EXPECT_EQ(dialogsIn(mainArea()), std::vector<Ref<XbpDialog>>{second});
}

TEST_F(DialogFactory, ClosesTheFirstDialogOfATitleInTheMainWindow) {
    // The box is made before the outer dialog and so comes first among the main area's children; a
    // search that goes into each child before the next one meets the dialog inside the box first.
    const auto box = control<XbpStatic>(mainArea(), {0, 0}, {500, 400}, kStaticGroupBox);
    const auto inner = fMakeDlgP(box, mainWindow, {10, 10}, {200, 150}, "Advanced");
    const auto outer = fMakeDlgP(mainArea(), mainWindow, {300, 10}, {200, 150}, "Advanced");
    // Both calls run before the loop does, and both must find the inner dialog, which is still
    // there. If the first call destroyed it at once, the second would close the outer one.
    fCloseWindow("advanced");
    fCloseWindow("Advanced");
    dispatchAll();
    EXPECT_TRUE(inner->isDestroyed()) << "the first one depth first";
    EXPECT_TRUE(outer->isCreated());
}

}  // namespace
