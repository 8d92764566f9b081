/*
 * Checks the functions that search, report, enable and destroy windows under a given parent, by
 * building small trees and comparing the results. The fixture's root, or a parent made by the test
 * itself, holds each tree. The helpers create a child at once, so the order of their calls is the
 * child order that first-match, last-match and position results depend on. Functions that report
 * through message boxes are checked against service.shown, which gathers the boxes call after call
 * within a test.
 */
#include <string>
#include <vector>

#include "tests/support/gui_test.h"
#include "ulk2win/toolkit/toolkit.h"

namespace {

// A dialog class with a name of its own: no dialog for the lookups.
class NamedDialog : public XbpDialog {
  public:
    NamedDialog(Ref<XbpWindow> parent, std::string name)
        : XbpDialog(std::move(parent), {}, {}, SizeWH{200, 150}), name_(std::move(name)) {}
    // The lookups go by this name, so an object that is an XbpDialog in C++ can still fail to
    // match as "XbpDialog".
    std::string className() const override { return name_; }

  private:
    std::string name_;
};

class WindowTree : public GuiTest {
  protected:
    // A top-level static that holds the tree of a test.
    Ref<XbpStatic> root = window<XbpStatic>({});

    template <class T>
    static Ref<T> window(const Ref<XbpWindow>& parent, const Value& caption = {}) {
        auto w = make<T>(parent, Ref<XbpWindow>(), PosXY{}, SizeWH{200, 150});
        w->setCaption(caption);
        w->create();
        return w;
    }
    // Sets a title and no caption, because dialogs are matched by title; window() sets a caption
    // instead.
    static Ref<XbpDialog> dialog(const Ref<XbpWindow>& parent, const std::string& title) {
        auto d = make<XbpDialog>(parent, Ref<XbpWindow>(), PosXY{}, SizeWH{200, 150});
        d->setTitle(title);
        d->create();
        return d;
    }
    // Lists the direct children in order by display text, so a dialog shows up under its title and
    // a static under its caption.
    static std::vector<std::string> captions(const Ref<XbpWindow>& parent) {
        std::vector<std::string> out;
        for (const auto& child : parent->childList())
            out.push_back(fxClassTitle(child));
        return out;
    }
};

TEST_F(WindowTree, DisplayTextsByClass) {
    auto plot = dialog(root, "Plot:");
    auto named = make<NamedDialog>(root, "PreviewWindowS");
    // The title is set so that the empty text expected below proves it is ignored for a class with
    // its own name.
    named->setTitle("Preview");
    named->create();
    const struct {
        Ref<XbpWindow> window;
        std::string text;
    } cases[] = {
        {plot, "Plot:"},
        {window<XbpStatic>(root, "Data"), "Data"},
        {window<XbpPushButton>(root, "Ok"), "Ok"},
        {window<XbpCheckBox>(root, "Logarithmic"), "Logarithmic"},
        {window<XbpTabPage>(root, "Page"), "Page"},
        {window<XbpStatic>(root), "NIL"},
        {window<XbpStatic>(root, 201), "NOT Char"},  // a bitmap static's resource number
        {window<XbpListBox>(root, "List"), ""},
        {window<XbpSLE>(root, "Entry"), ""},
        {named, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fxClassTitle(c.window), c.text) << c.window->className();
}

TEST_F(WindowTree, FindsTheFirstMatchDepthFirstByTitleOrCaption) {
    // root: [box: [inner: [deep "Plot:"]], plot "Plot:", label "Plot:", captioned dialog]
    auto box = window<XbpStatic>(root, "box");
    auto inner = window<XbpStatic>(box, "inner");
    auto deep = dialog(inner, "Plot:");
    auto plot = dialog(root, "Plot:");
    auto label = window<XbpStatic>(root, "Plot:");
    auto captioned = dialog(root, "Other");
    captioned->setCaption("Titled");
    // The name starts with "XbpDialog", and title and caption are both "Named", so the failed
    // lookup by the exact class name below cannot be blamed on a missing text.
    auto named = make<NamedDialog>(root, "XbpDialogPlus");
    named->setTitle("Named");
    named->setCaption("Named");
    named->create();

    EXPECT_EQ(fGetChildA(root, "XbpDialog", "Plot:"), Ref<XbpWindow>(deep))
        << "the subtree of an earlier child comes first";
    // The class is compared along with the text: two dialogs titled "Plot:" come before this
    // static and are passed over.
    EXPECT_EQ(fGetChildA(root, "XbpStatic", "Plot:"), Ref<XbpWindow>(label));
    EXPECT_EQ(fGetChildA(root, "XbpStatic", "inner"), Ref<XbpWindow>(inner));
    EXPECT_FALSE(fGetChildA(root, "XbpDialog", "Titled")) << "a dialog goes by its title";
    // This and the next lookup show that the match is exact: neither a difference in case nor a
    // prefix is enough.
    EXPECT_FALSE(fGetChildA(root, "XbpDialog", "plot:"));
    EXPECT_FALSE(fGetChildA(root, "XbpDialog", "Plot"));
    EXPECT_FALSE(fGetChildA(root, "XbpDialogPlus", "Named"));
    EXPECT_FALSE(fGetChildA({}, "XbpDialog", "Plot:"));
    // With the deep dialog gone from the tree, the same search moves on to the next match, the
    // direct child.
    deep->destroy();
    EXPECT_EQ(fGetChildA(root, "XbpDialog", "Plot:"), Ref<XbpWindow>(plot));
}

TEST_F(WindowTree, FindsADialogInTheMainWindowsDrawingArea) {
    auto main = dialog({}, "Main");
    // The dialog's parent is the drawing area, so it is not a direct child of main and the search
    // has to descend to reach it.
    auto plot = dialog(main->drawingArea(), "Plot:data.dat");
    EXPECT_EQ(fGetChildA(main, "XbpDialog", "Plot:data.dat"), Ref<XbpWindow>(plot));
}

TEST_F(WindowTree, FindsADirectChildDialogByTitleIgnoringCase) {
    auto plot = dialog(root, "Plot:Data.dat");
    // The static and the dialog inside it share one text, so a hit for "Inner:" would mean that
    // either the class or the depth was ignored.
    auto inner = window<XbpStatic>(root, "Inner:");
    dialog(inner, "Inner:");
    window<XbpStatic>(root, "Label:");
    auto preview = make<NamedDialog>(root, "PreviewWindowS");
    preview->setTitle("Preview");
    preview->create();

    EXPECT_EQ(fGetDlgChildE(root, "PLOT:DATA.DAT"), plot);
    EXPECT_EQ(fGetDlgChildE(root, "plot:data.dat"), plot);
    EXPECT_FALSE(fGetDlgChildE(root, "Plot:Data.da")) << "the lengths differ";
    EXPECT_FALSE(fGetDlgChildE(root, "Inner:")) << "a grandchild is not seen";
    EXPECT_FALSE(fGetDlgChildE(root, "Label:")) << "a static is no dialog";
    EXPECT_FALSE(fGetDlgChildE(root, "Preview")) << "a class of its own is no dialog";
}

TEST_F(WindowTree, FindsTheLastDialogWhoseTitleHoldsBothTexts) {
    dialog(root, "Plot:a.dat/Advanced");
    auto second = dialog(root, "Plot:b.dat/Advanced");
    // Comes last but lacks "/Advanced", so the search for both texts must fall back to the second
    // dialog, while the first shows that an earlier match does not win.
    dialog(root, "Plot:c.dat");
    for (auto find : {fGetDlgChild, fGetDlgCh1}) {
        EXPECT_EQ(find(root, "Plot:", "/Advanced"), second);
        // Every title contains the empty text, so the last dialog is the result.
        EXPECT_EQ(find(root, "", ""), fGetDlgChildE(root, "Plot:c.dat"));
        EXPECT_FALSE(find(root, "Plot:", "/advanced"));
    }
}

TEST_F(WindowTree, FindsByTheFirst25CharactersAndReportsEveryChild) {
    const std::string stem(25, 'A');
    // The two titles differ only at character 26, so both match the stem and the later one wins.
    // The static added after them has the same text but the wrong class.
    dialog(root, stem + "x");
    auto second = dialog(root, stem + "y");
    window<XbpStatic>(root, stem);

    EXPECT_EQ(fGetDlgChildEprej(root, stem), second);
    // Must be checked before the next lookup, which adds boxes of its own. It also stops the test
    // before a missing box is indexed.
    ASSERT_EQ(service.shown.size(), 3u);
    EXPECT_EQ(service.shown[0].title, "fGetChildE()");
    // Child position and child count, each right-aligned in 10 characters, then the class name.
    EXPECT_EQ(service.shown[0].text, "         1         3XbpDialog");
    EXPECT_EQ(service.shown[2].text, "         3         3XbpStatic");
    EXPECT_FALSE(fGetDlgChildEprej(root, "A"));
    // 28 characters, of which the first 25 equal the stem.
    EXPECT_EQ(fGetDlgChildEprej(root, "A" + std::string(24, 'A') + "zzz"), second)
        << "texts are cut to 25 characters";
}

TEST_F(WindowTree, ReportsTheChildrenAndTheirDialogs) {
    dialog(root, "Plot:");
    window<XbpStatic>(root, "label");
    fGetDlgChild2(root, "root");
    std::vector<std::pair<std::string, std::string>> boxes;
    for (const auto& s : service.shown)
        boxes.emplace_back(s.title, s.text);
    // One box gives the label and the child count, then each child gets a box with its class in
    // capitals. Only the dialog gets a further box with its title, so two children make four
    // boxes.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"fGetDlgChild2:cObj,len", "root         2"},
        {"fGetDlgChild2:className", "         1         2XBPDIALOG"},
        {"fGetDlgChild:XBPDIALOG:title", "         1Plot:"},
        {"fGetDlgChild2:className", "         2         2XBPSTATIC"},
    };
    EXPECT_EQ(boxes, expected);
}

TEST_F(WindowTree, FindsByDisplayTextFromThePositionToSkip) {
    // root: [first "Ok", group: [inner "OK", later "ok"], last "Ok"]
    auto first = window<XbpPushButton>(root, "Ok");
    auto group = window<XbpStatic>(root, "group");
    auto inner = window<XbpPushButton>(group, "OK");
    auto later = window<XbpPushButton>(group, "ok");
    auto last = window<XbpPushButton>(root, "Ok");

    EXPECT_EQ(fGetChildAE(root, "XbpPushButton", "oK"), Ref<XbpWindow>(first));
    // Starting at position 2 skips "first" under root, enters group, skips "inner" there and stops
    // at "later", which comes before "last" in depth-first order.
    EXPECT_EQ(fGetChildAE(root, "XbpPushButton", "oK", 0, 2), Ref<XbpWindow>(later))
        << "the first child of every window is passed over";
    EXPECT_EQ(fGetChildAE(root, "XbpStatic", std::nullopt), Ref<XbpWindow>(root))
        << "the starting window comes first";
    // From position 3 root has only "last" to offer: group is skipped, and its buttons with it.
    EXPECT_EQ(fGetChildAE(root, "XbpPushButton", std::nullopt, 0, 3), Ref<XbpWindow>(last));
    EXPECT_EQ(fGetChildAE(group, "XbpPushButton", "OK"), Ref<XbpWindow>(inner));
    EXPECT_FALSE(fGetChildAE(root, "XbpPushButton", "Cancel"));
    EXPECT_FALSE(fGetChildAE({}, "XbpPushButton", std::nullopt));
}

TEST_F(WindowTree, FindsByCargoAndPosition) {
    root->cargo = 7;
    auto group = window<XbpStatic>(root);
    auto button = window<XbpPushButton>(group);
    // Same cargo as root, so only the class tells the two apart in the lookups below.
    button->cargo = 7;
    auto other = window<XbpPushButton>(root, "Ok");

    EXPECT_EQ(fGetChildCargo(root, "XbpStatic", 7), Ref<XbpWindow>(root));
    EXPECT_EQ(fGetChildCargo(root, "XbpPushButton", 7), Ref<XbpWindow>(button));
    // The text "7" does not match the number 7; cargo is compared without conversion.
    EXPECT_FALSE(fGetChildCargo(root, "XbpPushButton", "7"));
    EXPECT_EQ(fGetChild(root, "XbpPushButton", "Ok"), Ref<XbpWindow>(other));
    EXPECT_FALSE(fGetChild(root, "XbpPushButton", "OK"));
    EXPECT_FALSE(fGetChild(root, "XbpStatic", "")) << "direct children only, by caption";
    // Positions count from 1, and 0 means that the window is not a direct child, as for the button
    // inside group.
    EXPECT_EQ(fGetChildNo(root, other), 2);
    EXPECT_EQ(fGetChildNo(root, button), 0);
}

TEST_F(WindowTree, DisablesAndEnablesAWindowWithItsDirectChildren) {
    auto group = window<XbpStatic>(root);
    auto first = window<XbpRadioButton>(group, "a");
    auto second = window<XbpRadioButton>(group, "b");
    auto grandchild = window<XbpStatic>(first);
    auto lone = window<XbpStatic>(root);

    fxDisable(group);
    EXPECT_FALSE(group->isEnabled());
    EXPECT_FALSE(first->isEnabled());
    EXPECT_FALSE(second->isEnabled());
    // isEnabled tells a window's own state, which a disabled parent does not change.
    EXPECT_TRUE(grandchild->isEnabled());
    EXPECT_TRUE(root->isEnabled());
    EXPECT_FALSE(first->widget()->isEnabled());
    fxEnable(group);
    EXPECT_TRUE(group->isEnabled());
    EXPECT_TRUE(second->isEnabled());
    EXPECT_TRUE(first->widget()->isEnabled());

    // A window without children is disabled just the same.
    fxDisable(lone);
    EXPECT_FALSE(lone->isEnabled());
}

class DestroyChildren : public WindowTree {
  protected:
    // Child k gets both the caption and the name k: captions show which children survived, names
    // let them be destroyed by number.
    Ref<XbpStatic> withChildren(int count) {
        auto parent = window<XbpStatic>({});
        for (int k = 1; k <= count; ++k) {
            auto child = window<XbpStatic>(parent, std::to_string(k));
            child->setName(k);
        }
        return parent;
    }
};

TEST_F(DestroyChildren, OnlyTheChildrenBeforeThePositionStay) {
    // The position counts from 1 and is destroyed too: with 5 children from 3, children 3, 4 and 5
    // go. A position past the end, as with 2 children from 3, destroys nothing.
    const struct {
        int children;
        int from;
        std::vector<std::string> left;
    } cases[] = {
        {5, 1, {}},    {5, 3, {"1", "2"}}, {2, 3, {"1", "2"}},
        {1, 3, {"1"}}, {6, 3, {"1", "2"}}, {3, 0, {}},  // below 1 counts as 1
        {0, 1, {}},
    };
    for (const auto& c : cases) {
        const auto parent = withChildren(c.children);
        EXPECT_EQ(fDestroyCh(parent, c.from), Ref<XbpWindow>(parent));
        EXPECT_EQ(captions(parent), c.left) << c.children << " from " << c.from;
    }
}

TEST_F(DestroyChildren, DestroysTheDialogsOfAClassAndTitle) {
    dialog(root, "Plot:a/Advanced");
    // Two matches side by side: a loop that steps forward while the list shrinks would miss one of
    // them.
    dialog(root, "Plot:a/Advanced");
    window<XbpStatic>(root, "Plot:a/Advanced");
    dialog(root, "Plot:a/advanced");
    dialog(root, "Plot:a/Advanced");

    EXPECT_EQ(fDestroyClassW(root, "XbpDialog", "Plot:a/Advanced"), 3);
    EXPECT_EQ(captions(root), (std::vector<std::string>{"Plot:a/Advanced", "Plot:a/advanced"}));
    EXPECT_EQ(fDestroyClassW(root, "XbpDialog", "Plot:a/Advanced"), 0);
    EXPECT_EQ(root->childList().size(), 2u);

    // Without a title the class alone decides, so the dialog spelled in small letters goes as well
    // and the static stays.
    fDestroyClass(root, "XbpDialog");
    EXPECT_EQ(captions(root), (std::vector<std::string>{"Plot:a/Advanced"}));
}

TEST_F(DestroyChildren, DestroysByNumberAllOrTheWindowItself) {
    auto parent = withChildren(4);
    auto third = parent->childList()[2];
    // The names are now 1, 2, 2, 4, so destroying number 2 must take both the second and the third
    // child.
    third->setName(2);
    auto kept = parent->childList()[0];

    EXPECT_EQ(fDestroyFN(parent, 2), Ref<XbpWindow>(parent));
    EXPECT_EQ(captions(parent), (std::vector<std::string>{"1", "4"}));
    EXPECT_TRUE(third->isDestroyed());
    // No child has this name, so both remaining children stay.
    fDestroyFN(parent, 401);
    EXPECT_EQ(parent->childList().size(), 2u);

    // Empties the parent but keeps it, unlike fDestroy below, which takes the window along with
    // its children.
    fCloseAllWinPar(parent);
    EXPECT_TRUE(parent->childList().empty());
    EXPECT_TRUE(kept->isDestroyed());
    EXPECT_TRUE(parent->isCreated());

    auto whole = withChildren(3);
    auto child = whole->childList()[1];
    fDestroy(whole);
    EXPECT_TRUE(whole->isDestroyed());
    EXPECT_TRUE(child->isDestroyed());
}

}  // namespace
