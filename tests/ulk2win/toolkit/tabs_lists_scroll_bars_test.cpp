/*
 * Builds tab pages, list boxes, a scroll bar and an entry field with the toolkit's functions and
 * checks what they show, mark and store. Clicks go to the Qt widgets, and dispatchAll runs before
 * the result is read, so that the actions they set off have taken effect. The tab tests watch
 * which pages are minimized, since a page in front is one that is not. The list box tests watch
 * the marked rows and the elements of data bound to them. The toolkit counts pages and items from
 * 1, Qt and the std containers from 0.
 */
#include <QListWidget>
#include <QScrollBar>

#include "tests/ulk2win/toolkit/form_test.h"

namespace {

class TabsListsScrollBars : public FormTest {
  protected:
    // Three pages over the whole area, their tabs side by side, the last in front.
    std::vector<Ref<XbpTabPage>> threePages(const Array& captions, const Value& cFun = {}) {
        std::vector<Ref<XbpTabPage>> pages;
        for (std::size_t k = 1; k <= captions.size(); ++k) {
            // The tabs are placed as three of width 30 whatever the number of captions, so callers
            // pass exactly three. The flag after the offsets minimizes each page but the last.
            pages.push_back(fxTabPage(area, Array{0, 0}, Array{540, 380}, captions[k], 24,
                                      fTabPos(static_cast<double>(k), 3, 30), k < captions.size(),
                                      cFun));
        }
        return pages;
    }

    static std::vector<bool> minimized(const std::vector<Ref<XbpTabPage>>& pages) {
        std::vector<bool> out;
        for (const auto& page : pages)
            out.push_back(page->isMinimized());
        return out;
    }

    // Marks or chooses a list box's item as a user does: one click marks it, a double click
    // chooses it.
    void clickItem(const Ref<XbpListBox>& list, int item, bool twice = false) {
        auto* widget = static_cast<QListWidget*>(list->widget());
        QWidget* rows = widget->viewport();
        // The rectangle is in the viewport's coordinates, which is why the clicks go to the
        // viewport and not to the list widget itself.
        const QPoint at = widget->visualItemRect(widget->item(item - 1)).center();
        QTest::mouseClick(rows, Qt::LeftButton, {}, at);
        if (twice) QTest::mouseDClick(rows, Qt::LeftButton, {}, at);
        dispatchAll();
    }

    static std::vector<int> marked(const Ref<XbpListBox>& list) {
        std::vector<int> rows;
        for (const Value& n : list->getData().array())
            rows.push_back(static_cast<int>(n.num()));
        return rows;
    }

    // Elements the list boxes write to through byRef; as a member of the fixture they outlast its
    // TearDown.
    Array data;
};

// The expected offsets are percentages: with a step of the tab's width or 100 / total, whichever
// is smaller, a tab has (pos - 1) steps before it and 100 - pos steps after it. Tab 4 of 4 with
// width 30 would need 120, so the step is 25, with 75 before and 0 after. Tab 3 of 5 with width 10
// fits and gets 20 and 70.
TEST(TabPositions, TabsShareTheWidthWhenTheyDoNotFit) {
    const struct {
        double pos, total, width, before, after;
    } cases[] = {
        {1, 4, 25, 0, 75},  {4, 4, 30, 75, 0},
        {2, 4, 25, 25, 50}, {2, 3, 40, 100.0 / 3, 100 - 200.0 / 3},
        {3, 5, 10, 20, 70},
    };
    for (const auto& c : cases) {
        const Array offsets = fTabPos(c.pos, c.total, c.width);
        EXPECT_DOUBLE_EQ(offsets[1].num(), c.before) << c.pos << " of " << c.total;
        EXPECT_DOUBLE_EQ(offsets[2].num(), c.after) << c.pos << " of " << c.total;
    }
}

TEST_F(TabsListsScrollBars, AClickedTabComesToTheFrontThroughItsAction) {
    // The page's action calls this by name and finds the clicked page in the kItemTabPage
    // variable.
    registerFunction("front", [](std::span<const Value>) {
        return fAzurTabA(variable(kItemTabPage).as<XbpWindow>());
    });
    const auto pages = threePages(Array{"Data", "Scale", "Fonts"}, "front()");
    EXPECT_EQ(pages[0]->tabHeight, 24);
    EXPECT_DOUBLE_EQ(pages[1]->preOffset, 30);
    EXPECT_DOUBLE_EQ(pages[1]->postOffset, 40);
    EXPECT_EQ(minimized(pages), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(fGetTabNo(area), 3u);

    QTest::mouseClick(pages[1]->widget(), Qt::LeftButton, {}, pages[1]->tabRect().center());
    dispatchAll();
    EXPECT_EQ(minimized(pages), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(fGetTabNo(area), 2u);
    // Puts an empty function in place of the lambda, so that it does not stay registered for later
    // tests.
    registerFunction("front", {});
}

TEST_F(TabsListsScrollBars, OnlyAPageOfTheSameCaptionComesToTheFront) {
    // A child of the area that is no tab page, built first to show that page numbers skip it.
    fxStaticLCR(area, area, Array{0, 0}, Array{50, 20}, "not a page");
    const auto pages = threePages(Array{"Data", "Data set", "Data"});
    EXPECT_EQ(fAzurTabA(pages[0]).str(), "Data");
    // Pages 1 and 3 share the caption, so both come to the front; "Data set" only begins with it
    // and is minimized.
    EXPECT_EQ(minimized(pages), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(fGetTabNo(area), 3u) << "the last page in front counts";

    // The reverse case: "Dat" is the beginning of the other captions, yet none of those pages may
    // come up with it.
    const auto longer = fxTabPage(area, Array{0, 0}, Array{540, 380}, "Dat", 24, Array{0, 90});
    fAzurTabA(longer);
    EXPECT_EQ(minimized(pages), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(fGetTabNo(area), 4u);

    const struct {
        Value number;
        std::size_t front;  // the page in front after, 0 for all minimized
    } picks[] = {{2, 2}, {0, 2}, {5, 2}, {Value(), 2}, {1, 3}, {4, 4}};
    for (const auto& p : picks) {
        fAzurTabS(area, p.number);
        EXPECT_EQ(fGetTabNo(area), p.front) << show(p.number);
    }
    fAzurTabS({}, 1);
    for (const auto& page : area->childList()) {
        if (const auto tab = refCast<XbpTabPage>(page)) tab->minimize();
    }
    EXPECT_EQ(fGetTabNo(area), 0u);
    EXPECT_EQ(fGetTabNo(dialog), 0u) << "a window without pages";
}

TEST_F(TabsListsScrollBars, AListBoxMarksTheItemThatBeginsWithItsValue) {
    const Array rows{Array{"Alpha", 1}, Array{"Beta", 2}};
    const struct {
        Array items;
        Value value;
        int marked;
    } cases[] = {
        {{"Alphabet", "Alpha", "Beta"}, "Alpha", 1},
        {{"Alpha", "Beta"}, "Zed", 1},
        {{"Alpha", "Beta"}, "  Beta ", 2},
        {{"15", "5"}, 5, 2},
        {{"NIL", "x"}, Value(), 1},
        {rows, "Beta", 2},
        {rows, Array{"Beta", 2}, 1},
    };
    for (const auto& c : cases) {
        const auto list = fxListBox(area, area, Array{10, 10}, Array{100, 100}, c.items, c.value);
        EXPECT_EQ(marked(list), std::vector<int>{c.marked}) << show(c.value) << show(c.items);
        EXPECT_EQ(list->markMode, 1);
        EXPECT_EQ(list->numItems(), static_cast<int>(c.items.size()));
        fDestroyCh(area, 1);
    }
    EXPECT_EQ(fxListBox(area, area, Array{10, 10}, Array{100, 10}, Array(), "")->numItems(), 0);
}

TEST_F(TabsListsScrollBars, AListBoxStoresTheChosenOrMarkedText) {
    // A named array, because fxListBox writes the width it settles on back into it.
    Array size{40, 120};
    data = Array{"Beta", "Beta", "Beta"};
    const Array items{"Alpha", "Beta", "Gamma"};
    // The three boxes differ in the two flags after the bound element: with the first set a double
    // click stores the text, with the second a single click does, and with neither the element
    // keeps its value. Each starts with "Beta" marked.
    const auto chosen =
        fxListBox(area, area, Array{10, 10}, size, items, byRef(data, 1), true, {}, "12.Tahoma");
    const auto markedOnly =
        fxListBox(area, area, Array{150, 10}, Array{100, 120}, items, byRef(data, 2), {}, true);
    const auto neither =
        fxListBox(area, area, Array{300, 10}, Array{100, 120}, items, byRef(data, 3));
    EXPECT_EQ(show(size), "{60, 120}") << "widened in the caller's array";
    EXPECT_EQ(chosen->currentSize(), (SizeWH{60, 120}));
    EXPECT_EQ(chosen->setFontCompoundName(), "12.Tahoma");
    EXPECT_EQ(chosen->owner(), Ref<XbpWindow>(area));

    clickItem(chosen, 3);
    EXPECT_EQ(data[1].str(), "Beta") << "marking is not choosing";
    clickItem(chosen, 3, true);
    EXPECT_EQ(data[1].str(), "Gamma");
    clickItem(markedOnly, 1);
    EXPECT_EQ(data[2].str(), "Alpha");
    clickItem(neither, 1, true);
    EXPECT_EQ(data[3].str(), "Beta");
    // The click still moved the mark, although nothing was stored.
    EXPECT_EQ(ArrayFromListBox(neither).str(), "Alpha");
}

TEST_F(TabsListsScrollBars, ListsAreFilledReadAndEmptiedFromArrays) {
    const auto list = fxListBox(area, area, Array{10, 10}, Array{100, 100}, Array(), "");
    EXPECT_TRUE(ArrayFromListBox(list).isNil()) << "nothing marked";
    EXPECT_EQ(ArrayDeleteListBox(list), list);
    EXPECT_EQ(ArrayToListBox(list, Array{"a", "b"}), list);
    // Filling appends to the items already there. A row gives its first element as the item, and
    // an empty array adds nothing.
    ArrayToListBox(list, Array{Array{"row", 1}, Array{"other"}});
    ArrayToListBox(list, Array());
    std::vector<std::string> items;
    for (int k = 1; k <= list->numItems(); ++k)
        items.push_back(list->getItem(k));
    EXPECT_EQ(items, (std::vector<std::string>{"a", "b", "row", "other"}));
    list->setData(Array{4}, true);
    EXPECT_EQ(ArrayFromListBox(list, "ignored").str(), "other");
    ArrayDeleteListBox(list);
    EXPECT_EQ(list->numItems(), 0);
    // The Qt widget is counted as well, so that the toolkit's own count cannot hide rows left on
    // the screen.
    EXPECT_EQ(static_cast<QListWidget*>(list->widget())->count(), 0);
}

TEST_F(TabsListsScrollBars, AHorizontalScrollBarStartsAtItsPosition) {
    const auto bar = fxScrollH(area, area, Array{10, 10}, Array{300, 20}, Array{0, 200}, 50, 25);
    auto* qt = static_cast<QScrollBar*>(bar->widget());
    EXPECT_EQ(qt->orientation(), Qt::Horizontal);
    EXPECT_EQ(qt->minimum(), 0);
    EXPECT_EQ(qt->maximum(), 200);
    EXPECT_EQ(qt->value(), 50);
    EXPECT_EQ(qt->pageStep(), 25);
    EXPECT_EQ(bar->owner(), Ref<XbpWindow>(area));
    EXPECT_FALSE(bar->scroll) << "no scroll handler";
    // With no handler set, a scroll command must leave the bar at 50.
    scrollHorizontall(10, kScrollNextLine);
    EXPECT_EQ(qt->value(), 50);
}

TEST_F(TabsListsScrollBars, AnEntryFieldIsColouredAndAnnounced) {
    const auto field = fxSLE(area, Array{10, 10}, Array{100, 25}, 10, "x");
    fSetInpF(field);
    EXPECT_EQ(field->setColorBG(), kColorBlue);
    EXPECT_EQ(field->setColorFG(), kColorWhite);
    // Stops the test here if no message was recorded, as the lines below index the first one.
    ASSERT_EQ(service.shown.size(), 1u);
    EXPECT_EQ(service.shown[0].kind, ShownInteraction::Message);
    EXPECT_EQ(service.shown[0].text, "");
    EXPECT_EQ(service.shown[0].title, "fSetInpF:");
}

}  // namespace
