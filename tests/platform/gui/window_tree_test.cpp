/*
 * Checks the tree of windows: how they enter and leave their parent's child list, how they are
 * looked up by name or title, and what the application window, the focus and weak references give
 * once a window is destroyed. The fixture's helpers build created windows below a dialog's drawing
 * area, and the tests read the tree back through childList, childFromName and parent. The order of
 * calls counts, since a window joins its parent's list in create() and not when it is constructed.
 * Several tests hold a reference past destroy(), because the object can still be asked then
 * although its widget is gone.
 */
#include <QApplication>

#include "tests/support/gui_test.h"

namespace {

class WindowTree : public GuiTest {
  protected:
    // With no parent given, the dialog becomes a child of AppDesktop(), which the tests of names
    // and of destruction rely on.
    Ref<XbpDialog> dialog(const std::string& title, Ref<XbpWindow> parent = {}) {
        auto d = make<XbpDialog>(parent, Ref<XbpWindow>(), PosXY{10, 10}, SizeWH{300, 200});
        d->setTitle(title);
        d->create();
        return d;
    }

    static Ref<XbpStatic> text(const Ref<XbpWindow>& parent, const std::string& caption) {
        auto s = make<XbpStatic>(parent, Ref<XbpWindow>(), PosXY{0, 0}, SizeWH{50, 16});
        s->setCaption(caption);
        s->create();
        return s;
    }

    // Keeps the order of the list, so a comparison with the result checks which children are there
    // and in what sequence they joined.
    static std::vector<std::string> captions(const Ref<XbpWindow>& parent) {
        std::vector<std::string> out;
        for (const auto& child : parent->childList())
            out.push_back(child->caption().strOr("?"));
        return out;
    }
};

TEST_F(WindowTree, ChildrenJoinTheListWhenCreatedAndLeaveItAtOnceWhenDestroyed) {
    auto d = dialog("Form");
    auto area = d->drawingArea();
    auto a = text(area, "a");
    // Constructed between a and b with the same parent but never created: it stays out of the list
    // and its status stays 0.
    auto notYet = make<XbpStatic>(area, Ref<XbpWindow>(), PosXY{}, SizeWH{10, 10});
    auto b = text(area, "b");
    auto c = text(area, "c");
    EXPECT_EQ(captions(area), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(notYet->status(), 0);

    b->destroy();
    // The gap closes with no event dispatched in between. The reference b keeps the object itself
    // alive for the checks that follow.
    EXPECT_EQ(captions(area), (std::vector<std::string>{"a", "c"}));
    EXPECT_TRUE(b->isDestroyed());
    EXPECT_EQ(b->status(), 0);
    EXPECT_EQ(b->widget(), nullptr);
}

TEST_F(WindowTree, ADestroyedWindowDoesNothingHarmful) {
    auto d = dialog("Form");
    auto s = text(d->drawingArea(), "gone");
    // Named while it still stands, so that the failed lookup of 7 below is due to the destruction
    // and not to a missing name.
    s->setName(7);
    // Empties the queue first; an event counted at the end could then only come from the calls
    // made after this point.
    dispatchAll();
    s->destroy();
    s->setCaption("again");
    s->setPosAndSize({1, 2}, {3, 4});
    s->setColorFG(3);
    s->setFontCompoundName("8.Arial");
    s->show();
    s->toFront();
    s->enable();
    // A second create() does not bring the window back: the drawing area still finds no child
    // named 7 afterwards.
    s->create();
    s->invalidateRect();
    s->handleEvent(kEventClose, {}, {});
    EXPECT_TRUE(s->getData().isNil());
    EXPECT_TRUE(s->childList().empty());
    EXPECT_FALSE(d->drawingArea()->childFromName(7));
    EXPECT_FALSE(PostAppEvent(kEventClose, {}, {}, s));
    EXPECT_EQ(pendingAppEvents(), 0u) << "nothing was queued for it";
}

TEST_F(WindowTree, DestroyTakesEverythingBelowTheWindow) {
    auto d = dialog("Form");
    auto box = make<XbpStatic>(d->drawingArea(), Ref<XbpWindow>(), PosXY{}, SizeWH{100, 100});
    box->type = kStaticGroupBox;
    box->create();
    auto inner = text(box, "inner");
    // Only the dialog is destroyed by hand. The drawing area, the box in it and the text in the
    // box must follow down three levels, and the references held here allow each to be asked
    // afterwards.
    d->destroy();
    EXPECT_TRUE(d->drawingArea()->isDestroyed());
    EXPECT_TRUE(box->isDestroyed());
    EXPECT_TRUE(inner->isDestroyed());
    EXPECT_TRUE(AppDesktop()->childList().empty());
}

TEST_F(WindowTree, WindowsAreFoundByNameAmongTheDirectChildren) {
    auto main = dialog("Main");
    main->setName(1);
    auto area = main->drawingArea();
    auto first = text(area, "first");
    first->setName(300);
    auto second = text(area, "second");
    second->setName("status");
    // Its parent is first, not area, so a search that went below the direct children would find
    // 404 and fail the table.
    auto deeper = text(first, "deeper");
    deeper->setName(404);
    auto sameNumber = text(area, "same number");
    sameNumber->setName(300);

    EXPECT_EQ(AppDesktop()->childFromName(1), Ref<XbpWindow>(main));
    const struct {
        Value name;
        Ref<XbpStatic> found;
    } cases[] = {
        {300, first},  // the first of two with the same number
        {Value("status"), second},
        {404, {}},           // a grandchild is not a child
        {Value("300"), {}},  // a text is not the number
        {0, {}},
    };
    for (const auto& c : cases) {
        // The message shows the type letter, which tells the row of the number 300 (N) from the
        // row of the text "300" (C).
        EXPECT_EQ(area->childFromName(c.name), Ref<XbpWindow>(c.found)) << VALTYPE(c.name);
    }
}

TEST_F(WindowTree, DialogsAreFoundByTitleAndClassName) {
    auto main = dialog("Main");
    auto plot = dialog("Plot:data.dat", main->drawingArea());
    auto viewer = dialog("Viewer", main->drawingArea());
    // The list holds plain windows, so each child is cast before its title is asked; one for which
    // the cast gives nothing is passed over.
    auto findByTitle = [&](const std::string& title) -> Ref<XbpWindow> {
        for (const auto& child : main->drawingArea()->childList()) {
            auto d = refCast<XbpDialog>(child);
            if (d && d->className() == "XbpDialog" && d->title() == title) return child;
        }
        return {};
    };
    EXPECT_EQ(findByTitle("Viewer"), Ref<XbpWindow>(viewer));
    EXPECT_EQ(findByTitle("Plot:data.dat"), Ref<XbpWindow>(plot));
    viewer->destroy();
    // viewer still refers to the object, so the empty result shows that it left the list, not
    // merely that it was freed.
    EXPECT_FALSE(findByTitle("Viewer"));
}

TEST_F(WindowTree, ClassNamesAreThePlatformNames) {
    auto d = dialog("Form");
    const Ref<XbpWindow> area = d->drawingArea();
    // Apart from the dialog and its menu bar, these windows are constructed but not created, so
    // className() has to answer without create() having run.
    const struct {
        Ref<XbpWindow> window;
        const char* name;
    } cases[] = {
        {d, "XbpDialog"},
        {make<XbpStatic>(area), "XbpStatic"},
        {make<XbpPushButton>(area), "XbpPushButton"},
        {make<XbpCheckBox>(area), "XbpCheckBox"},
        {make<XbpRadioButton>(area), "XbpRadioButton"},
        {make<XbpSLE>(area), "XbpSLE"},
        {make<XbpMLE>(area), "XbpMLE"},
        {make<XbpListBox>(area), "XbpListBox"},
        {make<XbpComboBox>(area), "XbpComboBox"},
        {make<XbpTabPage>(area), "XbpTabPage"},
        {make<XbpScrollBar>(area), "XbpScrollBar"},
        {make<XbpMenu>(area), "XbpMenu"},
        {d->menuBar(), "XbpMenuBar"},
        {make<XbpFileDialog>(area), "XbpFileDialog"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.window->className(), c.name);
}

TEST_F(WindowTree, ApplicationWindowAndFocusFallBackWhenTheirWindowsGo) {
    // Without an argument the call only asks; before any dialog is set, the answer is the desktop.
    EXPECT_EQ(SetAppWindow(), AppDesktop());
    auto main = dialog("Main");
    auto other = dialog("Other");
    SetAppWindow(main);
    // Setting a window returns the one it replaces, so main comes back here while other takes its
    // place.
    EXPECT_EQ(SetAppWindow(other), Ref<XbpWindow>(main));
    SetAppFocus(other);
    EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(other));

    // other holds both roles at this point, and both must fall back to main, the dialog that
    // remains.
    other->destroy();
    EXPECT_EQ(SetAppWindow(), Ref<XbpWindow>(main));
    EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(main));
    EXPECT_EQ(SetAppFocus(other), Ref<XbpWindow>(main)) << "a destroyed window takes no focus";
    EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(main));

    main->destroy();
    EXPECT_EQ(SetAppWindow(), AppDesktop());
}

TEST_F(WindowTree, ReparentingMovesTheWindowBetweenChildLists) {
    auto d = dialog("Form");
    auto first = make<XbpStatic>(d->drawingArea(), Ref<XbpWindow>(), PosXY{}, SizeWH{200, 100});
    first->create();
    auto second = make<XbpStatic>(d->drawingArea(), Ref<XbpWindow>(), PosXY{}, SizeWH{200, 100});
    second->create();
    auto moved = text(first, "moved");
    // One call has to keep three things in step: both child lists, the window's own parent and the
    // parent of the Qt widget. Qt deletes child widgets with their parent, so a widget left under
    // first would go when first goes.
    moved->setParent(second);
    EXPECT_TRUE(first->childList().empty());
    ASSERT_EQ(second->childList().size(), 1u);
    EXPECT_EQ(moved->parent(), Ref<XbpWindow>(second));
    EXPECT_EQ(moved->widget()->parentWidget(), second->widget());
}

// A window taken out of the child list and let go while its widget has the focus: the loss of
// the focus that Qt reports as it deletes the widget queues nothing for the window that goes.
TEST_F(WindowTree, AWindowLetGoWithTheFocusLeavesNoEventBehind) {
    auto d = dialog("Form");
    // Qt gives a widget the focus only inside the active window; without this step the ASSERT on
    // hasFocus() could stop the test.
    QApplication::setActiveWindow(d->widget());
    SetAppFocus(d);
    auto field = make<XbpSLE>(d->drawingArea(), Ref<XbpWindow>(), PosXY{5, 5}, SizeWH{80, 20});
    field->create();
    field->widget()->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(field->widget()->hasFocus());
    dispatchAll();
    // delChild gives up the tree's hold on the window and the next line the test's own, so the
    // window ends by losing its references and not through destroy().
    d->drawingArea()->delChild(field);
    field = nullptr;
    EXPECT_EQ(pendingAppEvents(), 0u);
}

TEST_F(WindowTree, AWeakReferenceGivesTheWindowOnlyWhileItStands) {
    auto d = dialog("Popup");
    auto destroyed = text(d->drawingArea(), "destroyed");
    const WeakWindow popup(d), label(destroyed);
    EXPECT_EQ(popup.lock(), Ref<XbpWindow>(d));
    EXPECT_EQ(label.lock(), Ref<XbpWindow>(destroyed));
    destroyed->destroy();
    EXPECT_FALSE(label.lock()) << "destroyed, though still referenced here";

    // Unlike label, whose window is still held by destroyed, this one outlives the last reference
    // the test has: s ends with the block.
    WeakWindow letGo;
    {
        auto s = text(d->drawingArea(), "let go");
        letGo = WeakWindow(s);
        s->destroy();
    }
    EXPECT_FALSE(letGo.lock()) << "gone altogether";
    EXPECT_FALSE(WeakWindow(AppDesktop()).lock()) << "the desktop has no widget to watch";
    EXPECT_FALSE(WeakWindow().lock());

    d->destroy();
    EXPECT_FALSE(popup.lock());
}

}  // namespace
