/*
 * Checks that fxDisaX takes items out of a window's system menu one at a time by position, and
 * puts the whole menu back when its second argument is false. The fixture nests one dialog in
 * another, and the tests compare the item texts and the close button after each call. A window
 * without such a menu must come through unchanged.
 */
#include <QToolButton>

#include "platform/gui/native_calls.h"
#include "tests/support/gui_test.h"
#include "ulk2win/toolkit/toolkit.h"

namespace {

class SystemMenu : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        main = make<XbpDialog>(Ref<XbpWindow>(), Ref<XbpWindow>(), PosXY{0, 0}, SizeWH{600, 400});
        main->create();
        dialog =
            make<XbpDialog>(main->drawingArea(), Ref<XbpWindow>(), PosXY{20, 20}, SizeWH{300, 200});
        dialog->create();
    }

    // Takes the first QToolButton found under the dialog's widget for the close box.
    bool closeBoxShown() const { return dialog->widget()->findChild<QToolButton*>()->isVisible(); }
    std::vector<std::string> items() const { return systemMenuItems(GetHwnd(dialog)); }

    Ref<XbpDialog> main, dialog;
};

TEST_F(SystemMenu, ItemsGoOneAtATimeAndComeBackAllAtOnce) {
    EXPECT_EQ(fxDisaX(dialog, true, 0), Ref<XbpWindow>(dialog));
    fxDisaX(dialog, true, 0);
    EXPECT_EQ(items(), (std::vector<std::string>{"Size", "Minimize", "Maximize", "", "Close"}));
    EXPECT_TRUE(closeBoxShown());

    // Two items are gone from the front of seven, so Close has moved from position 6 to 4.
    fxDisaX(dialog, true, 4);
    EXPECT_FALSE(closeBoxShown()) << "no Close item, no close box";
    fxDisaX(dialog, true, 9);
    EXPECT_EQ(items().size(), 4u) << "a position the menu does not have changes nothing";

    EXPECT_EQ(fxDisaX(dialog, false), Ref<XbpWindow>(dialog));
    EXPECT_EQ(items().size(), 7u);
    EXPECT_TRUE(closeBoxShown());
}

TEST_F(SystemMenu, RemovingCloseFirstHidesTheCloseBox) {
    fxDisaX(dialog, true, 6);
    EXPECT_FALSE(closeBoxShown());
    EXPECT_EQ(items().back(), "") << "the separator is last now";
    fxDisaX(main, true, 6);
    EXPECT_FALSE(main->sysMenu) << "a top-level window loses its close button too";
    fxDisaX(main, false);
    EXPECT_TRUE(main->sysMenu);
}

TEST_F(SystemMenu, AWindowWithoutASystemMenuIsLeftAsItIs) {
    const auto label = fxStaticLCR(dialog->drawingArea(), dialog, Array{0, 0}, Array{50, 20}, "x");
    // The argument comes back as the result even when there is no menu to change, an empty
    // reference included.
    EXPECT_EQ(fxDisaX(label, true, 0), Ref<XbpWindow>(label));
    EXPECT_EQ(fxDisaX({}, false), Ref<XbpWindow>());
    EXPECT_TRUE(label->isCreated());
}

}  // namespace
