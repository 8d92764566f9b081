/*
 * Checks the statics that the status bar and button bar functions put into a dialog: their order,
 * places, types, colours and fonts. StatusBar covers fStatusBar, which works by the position of
 * the children, and NamedBars covers the functions that find their statics by name or divide the
 * window. Many tests call a function twice, since replacing the old statics and adding further
 * ones differ only from the second call on. Positions count from the lower edge, so a greater y is
 * higher up.
 */
#include "tests/support/main_window_test.h"
#include "ulk2win/convert/convert.h"
#include "ulk2win/graphics/graphics.h"
#include "ulk2win/shell/shell.h"

namespace {

class StatusBar : public MainWindowTest {
  protected:
    // A dialog with its drawing area and `extra` more children.
    Ref<XbpDialog> dialogWith(int extra) {
        auto d = make<XbpDialog>(Ref<XbpWindow>(), Ref<XbpWindow>(), PosXY{}, SizeWH{400, 300});
        // The drawing area exists from here on and comes first in the child list, before the extra
        // statics.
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
        // Taken before the call, so that the first two children can be compared with those that
        // remain. With two children the bar is simply added; with six, the last four have to go.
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
        // Sent before each build: the NIL caption expected below shows that the new text starts
        // out empty.
        fxMsg("lost in the rebuild", "R");
        fStatusBar(main);
        const auto children = main->childList();
        ASSERT_EQ(children.size(), 4u);
        EXPECT_EQ(children[0], Ref<XbpWindow>(main->drawingArea()));
        EXPECT_EQ(children[1], Ref<XbpWindow>(main->menuBar()));
        const auto line = refCast<XbpStatic>(children[2]);
        // The text fills y 0 to 16 and the line lies directly on it, from 16 to 18.
        EXPECT_EQ(line->currentPos(), (PosXY{0, 16}));
        EXPECT_EQ(line->currentSize(), (SizeWH{width, 2}));
        // Fetched again after each build, as the static of the build before has been replaced.
        const auto text = statusLine();
        EXPECT_EQ(text->type, kStaticText);
        EXPECT_EQ(text->options, kTextVCenter | kTextWordBreak) << "a long text takes more lines";
        EXPECT_EQ(text->currentPos(), (PosXY{0, 0}));
        EXPECT_EQ(text->currentSize(), (SizeWH{width, 16}));
        EXPECT_TRUE(text->caption().isNil());
        // Called without a value, these setters give the current setting.
        EXPECT_EQ(text->setColorFG(), 2);
        EXPECT_EQ(text->setColorBG(), 15);
        EXPECT_EQ(text->setFontCompoundName(), "8.MS Sans Serif");
    }
}

}  // namespace

namespace {

class NamedBars : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        window = make<XbpDialog>(Ref<XbpWindow>(), Ref<XbpWindow>(), PosXY{}, SizeWH{400, 400});
        window->create();
        area = window->drawingArea();
        // Kept from before any bar is made, because the bars shrink the area and the expected
        // sizes are reckoned from the full one.
        start = area->currentSize();
    }
    // Only y and height, the two values that change when room is made at the lower edge.
    std::vector<double> areaPlace() const {
        return {area->currentPos().y, area->currentSize().height};
    }
    Ref<XbpDialog> window;
    Ref<XbpDrawingArea> area;
    SizeWH start;
};

TEST_F(NamedBars, TheStatusBarWithItsButtonBarMakesRoomOnce) {
    for (int call = 0; call < 2; ++call) {
        // The first call gives no font and gets the default one, the second names its own.
        const Ref<XbpStatic> text = fStatusBar1(window, area, call == 0 ? Value() : "10.Arial");
        // 36 is the status frame of 18 plus the button bar of 18. The second call must not take it
        // off again.
        EXPECT_EQ(areaPlace(), (std::vector<double>{36, start.height - 36})) << call;
        const auto frame = refCast<XbpStatic>(window->childFromName(kBarFrame));
        const auto bar = refCast<XbpStatic>(window->childFromName(kBarButtons));
        ASSERT_TRUE(frame && bar);
        EXPECT_EQ(frame->type, kStaticRecessedBox);
        EXPECT_EQ(frame->currentPos(), (PosXY{0, 0}));
        EXPECT_EQ(frame->currentSize(), (SizeWH{start.width, 18}));
        EXPECT_EQ(frame->childFromName(kBarText), Ref<XbpWindow>(text));
        EXPECT_EQ(text->owner(), Ref<XbpWindow>(frame));
        EXPECT_EQ(text->currentPos(), (PosXY{2, 2}));
        // The text keeps 2 units from the frame on every side: 18 - 4 gives a height of 14.
        EXPECT_EQ(text->currentSize(), (SizeWH{start.width - 4, 14}));
        EXPECT_EQ(text->options, kTextBottom);
        EXPECT_EQ(text->setColorFG(), kColorBlue);
        EXPECT_EQ(text->setColorBG(), kColorPaleGray);
        EXPECT_EQ(text->setFontCompoundName(), call == 0 ? fBuiFont(1006) : "10.Arial");
        EXPECT_EQ(bar->type, kStaticRaisedBox);
        EXPECT_EQ(bar->currentPos(), (PosXY{0, 18}));
        EXPECT_EQ(bar->currentSize(), (SizeWH{start.width, 18}));
        // The drawing area, the frame and the button bar; the text is a child of the frame and is
        // not counted.
        EXPECT_EQ(window->childList().size(), 3u) << "the old statics are replaced";
    }
}

TEST_F(NamedBars, TheButtonBarMakesRoomOnlyOnceAndTheStatusBarMakesItsOwnAfterIt) {
    fButtonBar1(window);
    // The second call replaces the first bar, so the name has to lead to this one and the window
    // keeps two children.
    const Ref<XbpStatic> bar = fButtonBar1(window);
    EXPECT_EQ(areaPlace(), (std::vector<double>{18, start.height - 18}));
    EXPECT_EQ(window->childFromName(kBarButtons), Ref<XbpWindow>(bar));
    EXPECT_EQ(bar->currentPos(), (PosXY{0, 18}));
    EXPECT_EQ(bar->currentSize(), (SizeWH{start.width, 18}));
    EXPECT_EQ(window->childList().size(), 2u);

    fStatusBar1(window, area);
    EXPECT_EQ(areaPlace(), (std::vector<double>{36, start.height - 18 - 36}))
        << "406 alone is not the status bar: room is made again";
}

TEST_F(NamedBars, TheDividedWindowHasALowerTextBoxAndAnUpperBoxInFront) {
    // The shares are taken of the whole window, not of its drawing area.
    const SizeWH whole = window->currentSize();
    // 0.25 is the share of the upper box. In a window 400 high the lower box takes 300, its text
    // 296, and the upper box stands from 300 to 400.
    const Ref<XbpStatic> text = fStatusBar2(window, Value(), Value(), 0.25);
    const auto children = window->childList();
    ASSERT_EQ(children.size(), 3u);
    const auto lower = refCast<XbpStatic>(children[1]);
    EXPECT_EQ(lower->type, kStaticRecessedBox);
    EXPECT_EQ(lower->currentPos(), (PosXY{0, 0}));
    EXPECT_EQ(lower->currentSize(), (SizeWH{whole.width, whole.height * 0.75}));
    EXPECT_EQ(text->parent(), Ref<XbpWindow>(lower));
    EXPECT_EQ(text->caption().str(), "TESTtest12345");
    EXPECT_EQ(text->currentSize(), (SizeWH{whole.width - 4, whole.height * 0.75 - 4}));
    const auto upper = refCast<XbpStatic>(children[2]);
    EXPECT_EQ(upper->type, kStaticRaisedBox);
    EXPECT_EQ(upper->currentPos(), (PosXY{0, whole.height * 0.75}));
    EXPECT_EQ(upper->currentSize(), (SizeWH{whole.width, whole.height * 0.25}));
    EXPECT_EQ(area->currentSize(), start) << "the drawing area is not touched";

    // Two more boxes join the three children, as nothing is looked up or replaced here, unlike in
    // fStatusBar1.
    fStatusBar2(window);
    EXPECT_EQ(window->childList().size(), 5u) << "a second call adds a second set";
}

}  // namespace
