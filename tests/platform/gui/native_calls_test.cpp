/*
 * Checks calls that know windows and menus only by number and a dialog's data only as a byte
 * string. GetHwnd() gives a window's number, GetSystemMenu() turns that into a menu number,
 * RemoveMenu() changes the menu's items, and DrawMenuBar() carries the change over to the close
 * box. The colour dialog reads a packed record and writes the choice back into it; the fixture's
 * service stands in for the user.
 */
#include "platform/gui/native_calls.h"

#include <QToolButton>

#include "platform/runtime/structures.h"
#include "tests/support/gui_test.h"

namespace {

using Items = std::vector<std::string>;

class NativeCalls : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        main = make<XbpDialog>(Ref<XbpWindow>(), Ref<XbpWindow>(), PosXY{0, 0}, SizeWH{600, 400});
        main->create();
        frame =
            make<XbpDialog>(main->drawingArea(), Ref<XbpWindow>(), PosXY{20, 20}, SizeWH{300, 200});
        frame->create();
    }

    // Takes the first tool button below the frame as its close box, so it needs a window that has
    // one. Qt calls a button visible only if its parents are shown too.
    bool closeBoxShown() const { return frame->widget()->findChild<QToolButton*>()->isVisible(); }

    // A colour dialog record as the program builds it, on the custom colours 1, 2, ... 16.
    struct Record {
        // Nine members: four numbers, the block of custom colours and four more numbers. The
        // packed bytes refer to the block without holding its colours, so the dialog's changes to
        // them turn up in this string.
        BaStruct fields = BAINIT(9);
        std::string block;
        std::string bytes;
    };
    // Adds the members in the order the dialog expects: size, owner, a zero, colour, block, flags
    // and three zeros. At four bytes each that is 36, with the colour at offset 12.
    void build(Record& r, std::uint32_t size, std::uint32_t owner, std::uint32_t color,
               std::uint32_t flags) {
        for (std::uint32_t k = 1; k <= 16; ++k) {
            // Grows the block by four bytes first, so that the word has room: number 16 goes to
            // offset 60 of 64.
            r.block += std::string(4, '\0');
            setRecordWord(r.block, 4 * (k - 1), k);
        }
        for (double member : {double(size), double(owner), 0.0, double(color)})
            BASTRUCT(r.fields, member);
        BASTRUCT(r.fields, r.block);
        for (double member : {double(flags), 0.0, 0.0, 0.0})
            BASTRUCT(r.fields, member);
        // Packs last, when all nine members are in.
        r.bytes = BAACCESS(r.fields);
    }

    Ref<XbpDialog> main, frame;
};

TEST_F(NativeCalls, AWindowKeepsItsHandleWhileItStands) {
    const std::uint32_t hwnd = GetHwnd(frame);
    EXPECT_NE(hwnd, 0u);
    EXPECT_EQ(GetHwnd(frame), hwnd);
    EXPECT_NE(GetHwnd(main), hwnd);
    EXPECT_EQ(windowOfHwnd(hwnd), Ref<XbpWindow>(frame));
    // Zero means no window: the desktop, an empty reference, a window not yet created and a
    // destroyed one all give it.
    EXPECT_EQ(GetHwnd(AppDesktop()), 0u);
    EXPECT_EQ(GetHwnd({}), 0u);
    EXPECT_EQ(GetHwnd(make<XbpStatic>()), 0u) << "not created";
    frame->destroy();
    // Once the window is destroyed its old number finds nothing, although the test still holds a
    // reference to the object.
    EXPECT_FALSE(windowOfHwnd(hwnd));
    EXPECT_EQ(GetHwnd(frame), 0u);
    EXPECT_FALSE(windowOfHwnd(12345));
}

TEST_F(NativeCalls, RemovingCloseFromTheSystemMenuHidesTheCloseBoxUntilItIsRestored) {
    const std::uint32_t hwnd = GetHwnd(frame);
    // Positions count from 0 and the separator, listed as an empty name, takes one too, so "Close"
    // is at 6.
    const Items standard{"Restore", "Move", "Size", "Minimize", "Maximize", "", "Close"};
    EXPECT_EQ(systemMenuItems(hwnd), standard);
    const std::uint32_t menu = GetSystemMenu(hwnd, false);
    ASSERT_NE(menu, 0u);

    EXPECT_TRUE(RemoveMenu(menu, 0, kMenuByPosition));
    EXPECT_TRUE(RemoveMenu(menu, 0, kMenuByPosition)) << "the next item moved up";
    EXPECT_EQ(systemMenuItems(hwnd), (Items{"Size", "Minimize", "Maximize", "", "Close"}));
    // Five items are left, at positions 0 to 4.
    EXPECT_FALSE(RemoveMenu(menu, 5, kMenuByPosition));
    EXPECT_FALSE(RemoveMenu(menu, -1, kMenuByPosition));
    EXPECT_FALSE(RemoveMenu(menu, 0, 0)) << "only by position";
    EXPECT_TRUE(DrawMenuBar(hwnd));
    // "Close" is still in the list, so drawing the changed menu leaves the box alone.
    EXPECT_TRUE(closeBoxShown());

    // With two items gone, "Close" has moved from 6 to 4.
    EXPECT_TRUE(RemoveMenu(GetSystemMenu(hwnd, false), 4, kMenuByPosition));
    EXPECT_TRUE(closeBoxShown()) << "the change shows when the menu is drawn";
    EXPECT_TRUE(DrawMenuBar(hwnd));
    EXPECT_FALSE(frame->sysMenu);
    EXPECT_FALSE(closeBoxShown());
    EXPECT_EQ(GetSystemMenu(hwnd, false), menu) << "the window keeps its changed menu";

    // Passing true puts the standard items back and returns 0 instead of a menu number.
    EXPECT_EQ(GetSystemMenu(hwnd, true), 0u);
    EXPECT_TRUE(DrawMenuBar(hwnd));
    EXPECT_EQ(systemMenuItems(hwnd), standard) << "the whole standard menu at once";
    EXPECT_TRUE(closeBoxShown());
}

TEST_F(NativeCalls, WindowsWithoutASystemMenu) {
    const auto bare =
        make<XbpDialog>(main->drawingArea(), Ref<XbpWindow>(), PosXY{20, 20}, SizeWH{100, 100});
    bare->titleBar = false;
    bare->create();
    const auto noClose =
        make<XbpDialog>(main->drawingArea(), Ref<XbpWindow>(), PosXY{20, 20}, SizeWH{100, 100});
    noClose->sysMenu = false;
    noClose->create();
    const auto label =
        make<XbpStatic>(main->drawingArea(), Ref<XbpWindow>(), PosXY{0, 0}, SizeWH{50, 20});
    label->create();
    // One window has no title bar, one no system menu and one is no dialog. Their handles are
    // valid, yet each menu call has to refuse them.
    for (const Ref<XbpWindow>& w :
         {Ref<XbpWindow>(bare), Ref<XbpWindow>(noClose), Ref<XbpWindow>(label)}) {
        const std::uint32_t hwnd = GetHwnd(w);
        EXPECT_EQ(GetSystemMenu(hwnd, false), 0u) << w->className();
        // There is no menu number to pass, so the window's own number is tried and must not be
        // taken for a menu.
        EXPECT_FALSE(RemoveMenu(hwnd, 0, kMenuByPosition));
        EXPECT_FALSE(DrawMenuBar(hwnd));
        EXPECT_TRUE(systemMenuItems(hwnd).empty());
    }
    EXPECT_FALSE(noClose->sysMenu) << "drawing gave it no close box";
}

TEST_F(NativeCalls, TheColourDialogReadsAndWritesItsRecord) {
    Record r;
    build(r, 36, GetHwnd(frame), 0x0000ff, kChooseColorRgbInit | kChooseColorFullOpen);
    // Copied beforehand, because the dialog writes into the block itself; only the first of the
    // sixteen colours may differ afterwards.
    const std::string block = r.block;
    // Queues the answer for the next colour dialog. Returning true confirms it; with no answer
    // queued, as in the next test, the dialog counts as cancelled.
    service.colorAnswers.push_back([](ColorChoice& choice) {
        choice.color = 0x008000;
        choice.customColors[0] = 0x123456;
        return true;
    });
    EXPECT_EQ(ChooseColorA(r.bytes), 1);
    ASSERT_EQ(service.count(ShownInteraction::ColorDialog), 1u);
    const ShownInteraction& shown = service.shown.back();
    EXPECT_EQ(shown.color.color, 0x0000ffu);
    // Both flags passed above, combined.
    EXPECT_EQ(shown.color.flags, 3);
    EXPECT_EQ(shown.color.customColors[0], 1u);
    EXPECT_EQ(shown.color.customColors[15], 16u);
    EXPECT_EQ(shown.owner, Ref<XbpWindow>(frame));
    EXPECT_EQ(recordWord(r.bytes, 12), 0x008000u) << "the chosen colour in the record";
    EXPECT_EQ(recordWord(r.block, 0), 0x123456u) << "the custom colours in the block";
    EXPECT_EQ(r.block.substr(4), block.substr(4));
    EXPECT_EQ(BAEXTRACT(r.fields, r.bytes).num(), 36);
}

TEST_F(NativeCalls, ACancelledOrUnfitColourDialogChangesNothing) {
    Record cancelled;
    build(cancelled, 36, 0, 0x0000ff, 0);
    const std::string bytes = cancelled.bytes, block = cancelled.block;
    EXPECT_EQ(ChooseColorA(cancelled.bytes), 0);
    EXPECT_EQ(cancelled.bytes, bytes);
    EXPECT_EQ(cancelled.block, block);
    EXPECT_EQ(service.shown.back().color.color, 0u) << "without its flag the start colour is black";
    EXPECT_FALSE(service.shown.back().owner);

    Record wrongSize;
    // The size member says 40 where the record has 36 bytes.
    build(wrongSize, 40, 0, 0, kChooseColorRgbInit);
    EXPECT_EQ(ChooseColorA(wrongSize.bytes), 0);
    // Here the string itself is too short, 20 bytes of 36.
    std::string cut = bytes.substr(0, 20);
    EXPECT_EQ(ChooseColorA(cut), 0);
    Record shortBlock;
    build(shortBlock, 36, 0, 0, kChooseColorRgbInit);
    // Shortened after packing: 60 bytes hold only fifteen colours, which has to be noticed from
    // the block's present length.
    shortBlock.block.resize(60);
    EXPECT_EQ(ChooseColorA(shortBlock.bytes), 0);
    // The one dialog counted is the cancelled one from the start of the test.
    EXPECT_EQ(service.count(ShownInteraction::ColorDialog), 1u) << "no dialog for those";
}

}  // namespace
