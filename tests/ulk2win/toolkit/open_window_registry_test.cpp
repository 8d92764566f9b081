/*
 * Checks the registry of open windows: two global lists, one of titles and one of slots, that grow
 * and shrink together and whose entries the window menu shows from item 6 on, so entry n is item n
 * + 5. Tests open dialogs through open(), which also registers them, then call the registry
 * functions and compare the lists, the application window and the menu marks. The menu itself is
 * replaced by two registered functions that record their calls in the fixture.
 */
#include "tests/support/gui_test.h"
#include "tests/support/test_helpers.h"
#include "ulk2win/toolkit/toolkit.h"

namespace {

class OpenWindowRegistry : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        const auto main =
            make<XbpDialog>(Ref<XbpWindow>(), Ref<XbpWindow>(), PosXY{0, 0}, SizeWH{800, 600});
        main->setName(kIdMainWindow);
        main->create();
        area = main->drawingArea();
        SetAppWindow(main);
        // The shell's menu operations, as it registers them.
        registerFunction("fCheckMenuS", [this](std::span<const Value> args) {
            asked.push_back(static_cast<int>(argAt(args, 1).num()));
            return Value(checked);
        });
        registerFunction("fAzurMenuW", [this](std::span<const Value> args) {
            marked.push_back(static_cast<int>(argAt(args, 1).num()));
            return Value();
        });
    }
    // Both functions capture this fixture, so they are unregistered before it goes. Clearing the
    // globals empties the registry for the next test.
    void TearDown() override {
        registerFunction("fCheckMenuS", {});
        registerFunction("fAzurMenuW", {});
        clearGlobals();
        GuiTest::TearDown();
    }

    // A dialog of the main window's drawing area, registered under its title.
    Ref<XbpDialog> open(const std::string& title) {
        const auto dialog =
            make<XbpDialog>(area, Ref<XbpWindow>(), PosXY{10, 10}, SizeWH{200, 150});
        dialog->setTitle(title);
        dialog->create();
        fAddOpenW(title);
        return dialog;
    }

    static std::string registered() { return show(global(kOpenWinTitles)); }
    // Compared next to the titles to show that an entry leaves both lists.
    static std::size_t slotCount() { return global(kOpenWinSlots).array().size(); }

    Ref<XbpWindow> area;
    int checked = 0;
    std::vector<int> asked, marked;
};

TEST_F(OpenWindowRegistry, TitlesAreKeptAndMatchedByTheirFirst25Characters) {
    const std::string title = "Plot: a data file of a long name";  // 32 characters
    const auto dialog = open(title);
    EXPECT_EQ(registered(), R"({"Plot: a data file of a lo"})");
    EXPECT_EQ(slotCount(), 1u);

    const struct {
        std::string asked;
        bool found;
    } cases[] = {
        {title, true},
        {"Plot: a data file of a loX", true},
        {"Plot: a data file of a lo", true},
        {"Plot: a data file of a l", false},
        {"plot: a data file of a lo", false},
    };
    for (const auto& c : cases) {
        // Back to the main window before each case, or a dialog brought forward by the case before
        // would pass for a find.
        SetAppWindow(area->parent());
        EXPECT_EQ(IsWinOpen(c.asked, 1), c.found) << c.asked;
        // A dialog of a title longer than its entry is found by the 25 characters kept.
        EXPECT_EQ(SetAppWindow() == Ref<XbpWindow>(dialog), c.found) << c.asked;
    }
    EXPECT_EQ(registered(), R"({"Plot: a data file of a lo"})") << "the entry stays";

    fCloseAllW();
    EXPECT_TRUE(dialog->isDestroyed());
    EXPECT_EQ(registered(), "{}");
    // With n entries left the mark goes to item 5 + n, here 5 + 0.
    EXPECT_EQ(marked, std::vector<int>{5});
}

TEST_F(OpenWindowRegistry, TheDialogOfAnItemIsBroughtForwardOrItsEntryCleared) {
    const auto first = open("First");
    const auto second = open("Second");
    // fAddOpenW takes just a title, so entries can exist without a dialog; these two fill items 8
    // and 9.
    fAddOpenW("Twice");
    fAddOpenW("Twice");
    const auto third = open("THIRD");

    fOpenW(6);
    EXPECT_EQ(SetAppWindow(), Ref<XbpWindow>(first));
    EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(first));
    fOpenW(7);
    EXPECT_EQ(SetAppWindow(), Ref<XbpWindow>(second));

    second->destroy();
    // The entry of the destroyed dialog is blanked, not removed, so the items after it keep their
    // numbers.
    fOpenW(7);
    EXPECT_EQ(registered(), R"({"First", "", "Twice", "Twice", "THIRD"})");
    EXPECT_EQ(SetAppWindow(), Ref<XbpWindow>(area->parent())) << "nothing else changes";
    EXPECT_TRUE(marked.empty());

    // Five entries make items 6 to 10. Item 3 lies before them and is marked as it is, while 11 is
    // brought down to 10.
    fOpenW(3);
    fOpenW(11);
    EXPECT_EQ(marked, (std::vector<int>{3, 10})) << "beyond the entries: the last one";
    EXPECT_TRUE(third->isCreated());
}

TEST_F(OpenWindowRegistry, DestroyingAWindowDropsItsEntriesAndBringsForwardTheCheckedOne) {
    const struct {
        int checked;
        std::string forward;  // the title of the dialog brought forward, "" for none
        std::vector<int> marks;
    } cases[] = {
        {7, "Three", {}},  // item 7 is the former third entry
        {0, "Three", {}},  // no mark: the last entry
        {9, "Three", {}},  // beyond the entries: the last one
        {6, "Two", {}},
    };
    for (const auto& c : cases) {
        // Each case starts from an empty registry and an area without the dialogs of the case
        // before.
        clearGlobals();
        fDestroyCh(area, 1);
        checked = c.checked;
        marked.clear();
        const auto one = open("One");
        const auto two = open("Two");
        const auto three = open("Three");
        SetAppWindow(area->parent());
        // Without "One" the entries move up: "Two" is now item 6 and "Three" item 7, and the
        // checked item is read against this new order.
        fDestroyW(one, "One");
        EXPECT_TRUE(one->isDestroyed());
        EXPECT_EQ(registered(), R"({"Two", "Three"})");
        EXPECT_EQ(refCast<XbpDialog>(SetAppWindow())->title(), c.forward) << c.checked;
        EXPECT_EQ(marked, c.marks);
        EXPECT_EQ(asked.back(), kWindowListMenu);
    }

    clearGlobals();
    marked.clear();
    checked = 0;
    const auto last = open("Last");
    fDestroyW(last, "Last");
    EXPECT_EQ(registered(), "{}");
    EXPECT_EQ(marked, std::vector<int>{5}) << "no entry left: the mark goes to item 5";
}

TEST_F(OpenWindowRegistry, ATitleRegisteredTwiceGoesWithOneDestruction) {
    const auto dialog = open("Same");
    fAddOpenW("Same");
    const auto other = open("Other");
    // One call removes every entry of the title, with its slots, though only one dialog exists.
    fDestroyW(dialog, "Same");
    EXPECT_TRUE(dialog->isDestroyed());
    EXPECT_EQ(registered(), R"({"Other"})");
    EXPECT_EQ(slotCount(), 1u);

    fDestroyW(other, "Unknown");
    EXPECT_TRUE(other->isCreated()) << "a title not registered destroys nothing";
    EXPECT_EQ(registered(), R"({"Other"})");
    EXPECT_EQ(SetAppWindow(), Ref<XbpWindow>(other)) << "the menu step still runs";
}

TEST_F(OpenWindowRegistry, ClosingAllKeepsTheEntriesWhoseDialogHasGone) {
    const auto a = open("A");
    const auto b = open("B");
    const auto c = open("C");
    // Destroyed directly, so the registry is not told and "B" stays listed. fCloseAllW then finds
    // no dialog for it and leaves the entry, which puts the mark on item 5 + 1.
    b->destroy();
    fCloseAllW();
    EXPECT_TRUE(a->isDestroyed());
    EXPECT_TRUE(c->isDestroyed());
    EXPECT_EQ(registered(), R"({"B"})");
    EXPECT_EQ(slotCount(), 1u);
    EXPECT_EQ(marked, std::vector<int>{6});
}

TEST_F(OpenWindowRegistry, PackingDropsTheEmptyTitles) {
    for (const char* title : {"A", "", "B", "  ", "C", ""})
        fAddOpenW(title);
    // A title of blanks counts as empty too, so three of the six entries go. The result is the new
    // count.
    EXPECT_EQ(fAzuraOpenW(), 3u);
    EXPECT_EQ(registered(), R"({"A", "B", "C"})");
    EXPECT_EQ(slotCount(), 3u);
    // Takes out entry 2, "B", and closes the gap.
    EXPECT_EQ(fResizeaOpenW(2), 2u);
    EXPECT_EQ(registered(), R"({"A", "C"})");
    EXPECT_EQ(slotCount(), 2u);
    EXPECT_EQ(fAzuraOpenW(), 2u);

    clearGlobals();
    EXPECT_EQ(fAzuraOpenW(), 0u) << "the first use makes both lists";
    EXPECT_EQ(show(global(kOpenWinSlots)), "{}");
    // The call only has to return with both lists empty; no result is compared.
    fSetDispFoc(area);
}

TEST_F(OpenWindowRegistry, WithoutTheShellsMenuNoItemIsMarked) {
    registerFunction("fCheckMenuS", {});
    registerFunction("fAzurMenuW", {});
    const auto one = open("One");
    const auto two = open("Two");
    // With no menu to ask, the last entry is brought forward, as when no item is marked.
    fDestroyW(two, "Two");
    EXPECT_EQ(SetAppWindow(), Ref<XbpWindow>(one));
    fCloseAllW();
    EXPECT_EQ(registered(), "{}");
    EXPECT_TRUE(service.shown.empty()) << "no error box for the missing functions";
}

}  // namespace
