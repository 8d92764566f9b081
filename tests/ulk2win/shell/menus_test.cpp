/*
 * Builds submenus out of caption arrays on the main window's bar and checks their entries, titles
 * and check marks. Each test starts with an emptied bar and reaches menus by their place, so the
 * order in which it adds them matters. A click on an entry is only queued: dispatchAll() has to
 * run before the action text, often noteItem(), is evaluated and its effect can be checked.
 * NestedMenus hangs a second menu into the first for the functions that take a bar place and an
 * entry place.
 */
#include "tests/support/main_window_test.h"
#include "tests/support/menu_clicks.h"
#include "tests/support/test_helpers.h"
#include "ulk2win/shell/shell.h"

namespace {

class Menus : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // The tests build their own menus on the main window's bar.
        while (bar()->numItems() > 0)
            bar()->delItem(1);
        // The action text of the test menus calls this function. It reads indItem at that moment,
        // as the variable is gone once the action has ended.
        registerFunction("noteItem", [this](std::span<const Value>) {
            chosen.push_back(static_cast<int>(variable("indItem").num()));
            return Value();
        });
    }
    void TearDown() override {
        // The function registered in SetUp captures this, so an empty one takes its place before
        // the fixture goes away.
        registerFunction("noteItem", {});
        MainWindowTest::TearDown();
    }

    Ref<XbpMenuBar> bar() { return mainWindow()->menuBar(); }

    // Adds a submenu of the captions to the main window's bar; gives it.
    Ref<XbpMenu> addMenu(const Array& captions, const Value& flags = {}) {
        const Value menu = fSubMenu(bar(), "Menu", captions, "noteItem()", flags);
        bar()->addItem(Array{menu, Value()});
        return menu.as<XbpMenu>();
    }

    // An entry as comparable text: a code block or a submenu object has no fixed printed form, so
    // a word stands in for it, and the other columns show as they are.
    static std::string lineOf(const Ref<XbpMenuBase>& menu, int n) {
        Array line = menu->getItem(n);
        if (line.get(kMenuBlock).isBlock()) line[kMenuBlock] = "block";
        if (line.get(kMenuCaption).isObject()) line[kMenuCaption] = "menu";
        return show(line);
    }

    std::vector<int> chosen;
};

TEST_F(Menus, CaptionsBecomeEntriesSeparatorsAndCheckedEntries) {
    // Flags are counted over the real entries only: the second flag belongs to B, although B is
    // entry 3 behind a separator. C has no flag, so its line ends after the block. Empty, blank
    // and NIL captions all give separators.
    const auto menu =
        addMenu(Array{"A", "", "B", "   ", Value(), "\t\r\n", "C"}, Array{false, true});
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->title(), "Menu");
    const std::vector<std::string> expected = {
        R"({"A", "block"})",   R"({NIL, NIL, 4, 0})", R"({"B", "block", NIL, 8192})",
        R"({NIL, NIL, 4, 0})", R"({NIL, NIL, 4, 0})", R"({NIL, NIL, 4, 0})",
        R"({"C", "block"})"};
    ASSERT_EQ(menu->numItems(), 7);
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(lineOf(menu, n), expected[n - 1]) << n;

    // Unlike the flags, indItem is the place in the whole menu: B reports 3 and C reports 7.
    ASSERT_TRUE(clickMenuEntry(menu, 3));
    dispatchAll();
    ASSERT_TRUE(clickMenuEntry(menu, 7));
    dispatchAll();
    EXPECT_EQ(chosen, (std::vector<int>{3, 7})) << "separators are counted";
    EXPECT_FALSE(hasVariable("indItem")) << "set only while the action runs";
}

TEST_F(Menus, FlagsThatAreMissingOrNoArrayMarkNothing) {
    // A one-element array marks the first entry and leaves the others without an attribute; a bare
    // true is no array and marks as little as NIL does.
    for (const Value& flags : {Value(Array{true}), Value(true), Value()}) {
        const auto menu = addMenu(Array{"A", "B", "C"}, flags);
        const bool firstMarked = flags.isArray();
        // An unmarked entry has NIL here and not 0, hence numOr(0) before the comparison.
        EXPECT_EQ(menu->getItem(1).get(kMenuAttribute).numOr(0) == kMenuAttrChecked, firstMarked);
        EXPECT_TRUE(menu->getItem(2).get(kMenuAttribute).isNil());
        EXPECT_TRUE(menu->getItem(3).get(kMenuAttribute).isNil());
    }
}

TEST_F(Menus, WithoutAnActionTextAnEntryShowsItsNumber) {
    Array captions;
    for (int k = 1; k <= 12; ++k)
        captions.push("Entry " + std::to_string(k));
    const auto menu = fSubMenu(bar(), Value(), captions).as<XbpMenu>();
    bar()->addItem(Array{menu, Value()});
    EXPECT_EQ(menu->title(), "");
    ASSERT_TRUE(clickMenuEntry(menu, 12));
    dispatchAll();
    ASSERT_EQ(service.shown.size(), 1u);
    // The number is shown right-aligned in ten columns: eight spaces and "12".
    EXPECT_EQ(service.shown[0].text, "        12");
}

TEST_F(Menus, NoCaptionsGiveTheTitleInsteadOfAMenu) {
    EXPECT_EQ(show(fSubMenu(bar(), "Title", Array())), R"("Title")");
    EXPECT_TRUE(fSubMenu(bar(), Value(), Array()).isNil());
}

TEST_F(Menus, TheLastMarkedEntryOfATopLevelMenu) {
    addMenu(Array{"A"});
    // The separator takes no flag, so the four flags fall on A, B, D and E. B (entry 2) and E
    // (entry 5) are marked, and the last one, 5, is the answer.
    const auto marked = addMenu(Array{"A", "B", "", "D", "E"}, Array{false, true, false, true});
    addMenu(Array{"A", "B"});
    addMenu(Array{"A"});
    EXPECT_EQ(fCheckMenuS(2), 5);
    EXPECT_EQ(fCheckMenuS(3), 0) << "none marked";
    EXPECT_EQ(fCheckMenuS(9), 0) << "the bar has four entries";
    bar()->addItem(Array{"Plain", Value()});
    EXPECT_EQ(fCheckMenuS(5), 0) << "an entry without a submenu";
    fAzurMenuW(2);
    EXPECT_EQ(fCheckMenuS(2), 5) << "the hook changes nothing";
}

TEST_F(Menus, OneCheckMarkMoves) {
    // All three real entries start out marked, so the first case has to clear A and D besides
    // keeping B.
    const auto menu = addMenu(Array{"A", "B", "", "D"}, Array{true, true, true});
    const Array line{menu, Value()};
    // The cases share one menu and run in order, each having to remove the mark left by the one
    // before. Item 3 is the separator, which can carry the mark too; 0 and NIL leave no mark at
    // all.
    const struct {
        Value itemX;
        std::vector<int> attributes;
    } cases[] = {
        {2, {0, 8192, 0, 0}}, {3, {0, 0, 8192, 0}}, {0, {0, 0, 0, 0}}, {Value(), {0, 0, 0, 0}}};
    for (const auto& c : cases) {
        EXPECT_TRUE(fAzurMenuCheckX1(line, c.itemX).sameAs(line));
        std::vector<int> attributes;
        for (int n = 1; n <= 4; ++n)
            attributes.push_back(static_cast<int>(menu->getItem(n)[kMenuAttribute].num()));
        EXPECT_EQ(attributes, c.attributes) << show(c.itemX);
    }
}

class NestedMenus : public Menus {
  protected:
    void SetUp() override {
        Menus::SetUp();
        top = addMenu(Array{"Plain", "Nested"});
        // B and C start out marked, A does not: the separator at entry 2 uses up no flag.
        nested =
            fSubMenu(top, "Inner", Array{"A", "", "B", "C"}, "noteItem()", Array{false, true, true})
                .as<XbpMenu>();
        // The submenu takes the place of the "Nested" caption, so bar entry 1, menu entry 2 leads
        // to it.
        top->setItem(2, Array{nested, Value()});
    }
    Ref<XbpMenu> top, nested;
};

TEST_F(NestedMenus, FlagsMarkTheEntriesOfANestedMenuPastItsSeparators) {
    // The two flags reach A and B, at entries 1 and 3. C keeps the mark it got in SetUp because no
    // flag is left for it.
    fAzurMenuX(1, 2, Array{true, false}, "Renamed");
    EXPECT_EQ(nested->title(), "Renamed");
    EXPECT_EQ(lineOf(nested, 1), R"({"A", "block", NIL, 8192})");
    EXPECT_EQ(lineOf(nested, 2), R"({NIL, NIL, 4, 0})");
    EXPECT_EQ(lineOf(nested, 3), R"({"B", "block", NIL, 0})");
    EXPECT_EQ(lineOf(nested, 4), R"({"C", "block", NIL, 8192})") << "beyond the flags";
    EXPECT_EQ(top->getItem(2)[kMenuCaption].as<XbpMenu>(), nested);
    EXPECT_EQ(bar()->getItem(1)[kMenuCaption].as<XbpMenu>(), top);

    fAzurMenuCheck1(1, 2, 4);
    EXPECT_EQ(fCheckMenuS(1), 0) << "marks go to the nested menu, not to the top-level one";
    EXPECT_EQ(nested->getItem(4)[kMenuAttribute].num(), kMenuAttrChecked);
    EXPECT_EQ(nested->getItem(1)[kMenuAttribute].num(), 0);
}

TEST_F(NestedMenus, EntriesBecomeSubmenusOrPlainEntriesAgain) {
    // With no captions the entry becomes a plain line with the new text and a NIL action.
    fAddMenuX(1, 2, "Now plain", Array());
    EXPECT_EQ(top->numItems(), 2);
    EXPECT_EQ(lineOf(top, 2), R"({"Now plain", NIL})") << "keeps its place";

    fAddMenuX(1, 1, "Lost its action", Array());
    EXPECT_EQ(lineOf(top, 1), R"({"Lost its action", NIL})");

    fAddMenuX(1, 1, "Grown", Array{"X", "Y"}, "noteItem()");
    const auto grown = top->getItem(1)[kMenuCaption].as<XbpMenu>();
    ASSERT_TRUE(grown);
    EXPECT_EQ(grown->title(), "Grown");
    ASSERT_TRUE(clickMenuEntry(grown, 2));
    dispatchAll();
    EXPECT_EQ(chosen, (std::vector<int>{2}));
}

TEST_F(NestedMenus, TheLineVariantRetitlesOnlyAMenuWithEntries) {
    const Array line{nested, Value()};
    // Here an empty caption array changes only the caption of entry 1 and its block stays, whereas
    // fAddMenuX leaves NIL in that column.
    EXPECT_TRUE(fAddMenuX1(line, "New A", 1, Array()).sameAs(line));
    EXPECT_EQ(lineOf(nested, 1), R"({"New A", "block"})") << "the menu has entries";

    // A menu without entries has no entry 1 to rename, and the call must not add one.
    const auto empty = make<XbpMenu>(top);
    empty->create();
    fAddMenuX1(Array{empty, Value()}, "Title", 1, Array());
    EXPECT_EQ(empty->numItems(), 0);

    fAddMenuX1(line, "Sub", 3, Array{"P", "Q"});
    EXPECT_EQ(nested->getItem(3)[kMenuCaption].as<XbpMenu>()->title(), "Sub");
}

}  // namespace
