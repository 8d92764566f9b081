#include "tests/support/main_window_test.h"
#include "ulk2win/convert/convert.h"
#include "ulk2win/shell/shell.h"

namespace {

class StatusBar : public MainWindowTest {
  protected:
    // A dialog with its drawing area and `extra` more children.
    Ref<XbpDialog> dialogWith(int extra) {
        auto d = make<XbpDialog>(Ref<XbpWindow>(), Ref<XbpWindow>(), PosXY{}, SizeWH{400, 300});
        d->create();
        for (int k = 0; k < extra; ++k) {
            auto child = make<XbpStatic>(d, Ref<XbpWindow>(), PosXY{}, SizeWH{10, 10});
            child->setCaption("extra");
            child->create();
        }
        return d;
    }
};

TEST_F(StatusBar, TheBarReplacesEveryChildFromTheThird) {
    for (const int extra : {1, 2, 5}) {  // two, three and six children
        const auto d = dialogWith(extra);
        const auto first = d->childList();
        const Ref<XbpStatic> text = fStatusBar(d);
        const auto children = d->childList();
        ASSERT_EQ(children.size(), 4u) << extra;
        EXPECT_EQ(children[0], first[0]);
        EXPECT_EQ(children[1], first[1]);
        EXPECT_EQ(children[3], Ref<XbpWindow>(text));
        EXPECT_EQ(refCast<XbpStatic>(children[2])->type, kStaticRaisedLine);
    }
}

TEST_F(StatusBar, TheMainWindowsBarIsALineAboveAnEmptyBlueTextOnPaleGray) {
    const auto main = mainWindow();
    const double width = main->drawingArea()->currentSize().width;
    for (int build = 0; build < 2; ++build) {
        fxMsg("lost in the rebuild", "R");
        fStatusBar(main);
        const auto children = main->childList();
        ASSERT_EQ(children.size(), 4u);
        EXPECT_EQ(children[0], Ref<XbpWindow>(main->drawingArea()));
        EXPECT_EQ(children[1], Ref<XbpWindow>(main->menuBar()));
        const auto line = refCast<XbpStatic>(children[2]);
        EXPECT_EQ(line->currentPos(), (PosXY{0, 16}));
        EXPECT_EQ(line->currentSize(), (SizeWH{width, 2}));
        const auto text = statusLine();
        EXPECT_EQ(text->type, kStaticText);
        EXPECT_EQ(text->options, kTextVCenter);
        EXPECT_EQ(text->currentPos(), (PosXY{0, 0}));
        EXPECT_EQ(text->currentSize(), (SizeWH{width, 16}));
        EXPECT_TRUE(text->caption().isNil());
        EXPECT_EQ(text->setColorFG(), 2);
        EXPECT_EQ(text->setColorBG(), 15);
        EXPECT_EQ(text->setFontCompoundName(), "8.MS Sans Serif");
    }
}

}  // namespace
