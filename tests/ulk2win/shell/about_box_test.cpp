/*
 * Opens the about boxes over the main window and checks their layout, contents, size and ways of
 * closing. openBox hands the box to `look` while it is open and to `end`, whose key, click or
 * event has to close it; the closed box comes back for a last check. Expected rectangles come from
 * fOffsAbout, which has cases of its own with worked numbers. Children of the drawing area are
 * found by their order: logo frame, title text, credits, "Ok".
 */
#include <cmath>

#include "tests/support/main_window_test.h"
#include "tests/support/modal_runs.h"
#include "tests/support/test_helpers.h"
#include "ulk2win/graphics/graphics.h"
#include "ulk2win/shell/shell.h"

namespace {

class AboutBox : public MainWindowTest {
  protected:
    // A box over the test's texts; `aSize` is the requested size.
    Ref<XbpDialog> openBox(const Value& aSize, std::function<void(const Ref<XbpDialog>&)> look,
                           std::function<void(const Ref<XbpDialog>&)> end, bool fixed = true) {
        return whileOpen(
            "About test",
            [&] {
                return fMakeAbout("About test", "9.Tahoma", 201, "Title\rPlatforms\rCopyright\r",
                                  "Tools\rmore tools\r\rthe end\r", Value(), aSize, Array{36, 36},
                                  Value(), Value(), Value(), Value(), Value(), fixed);
            },
            look, end);
    }

    static void escape(const Ref<XbpDialog>& box) { pressKey(box, Qt::Key_Escape); }

    // The rectangle {x, y, w, h} of a window.
    static std::vector<double> placeOf(const Ref<XbpWindow>& w) {
        return {w->currentPos().x, w->currentPos().y, w->currentSize().width,
                w->currentSize().height};
    }
    // Grid edges are fractions when the area inside the margins is no multiple of 80, so both
    // sides of a comparison are rounded first.
    static std::vector<double> rounded(std::vector<double> r) {
        for (double& v : r)
            v = std::round(v);
        return r;
    }
};

TEST_F(AboutBox, TheLayoutDividesTheAreaOnAnEightyByEightyGrid) {
    auto dialog = make<XbpDialog>(Ref<XbpWindow>(), Ref<XbpWindow>(), PosXY{}, SizeWH{400, 300});
    dialog->create();
    const auto area = dialog->drawingArea();
    area->setSize({810, 410});  // 800 x 400 inside the margins: 10 x 5 pixels a unit
    const Array rects = fOffsAbout(area);
    // An edge is 5 plus its unit times 10 across or times 5 upward: the first rectangle starts at
    // column 35, 5 + 35 * 10 = 355, and the last at row 70, 5 + 70 * 5 = 355. The last one ends at
    // 355 + 50 = 405, which leaves the margin of 5 at the top.
    const std::string expected =
        "{{{355, 5}, {100, 25}}, {{5, 55}, {800, 150}}, {{5, 215}, {800, 0}}, "
        "{{5, 225}, {800, 125}}, {{375, 355}, {60, 50}}}";
    EXPECT_EQ(show(rects), expected);
}

// The "Ok" button takes the grid's ten bottom rows, but never more than 25 pixels.
TEST_F(AboutBox, TheOkButtonIsAtMostTwentyFivePixelsHigh) {
    // A row is (height - 10) / 80 pixels: 170 gives 2, so ten rows make 20; 210 gives 2.5 and
    // meets the limit exactly; 410 gives 5, and the 50 pixels are cut to 25. An area of 10 is all
    // margin and leaves no height.
    const struct {
        double areaHeight;
        double okHeight;
    } cases[] = {{410, 25}, {210, 25}, {170, 20}, {90, 10}, {10, 0}};
    auto dialog = make<XbpDialog>(Ref<XbpWindow>(), Ref<XbpWindow>(), PosXY{}, SizeWH{400, 300});
    dialog->create();
    const auto area = dialog->drawingArea();
    for (const auto& c : cases) {
        area->setSize({810, c.areaHeight});
        const Array ok = fOffsAbout(area)[kAboutOk].array();
        EXPECT_EQ(show(ok), "{{355, 5}, {100, " + show(c.okHeight) + "}}") << c.areaHeight;
    }
}

TEST_F(AboutBox, OpensCentredOverTheMainWindowWithTheLogoTheTextsAndTheOkButton) {
    mainWindow()->setPos({100, 50});
    const Ref<XbpDialog> closed = openBox(
        Array{380, 260},
        [](const Ref<XbpDialog>& box) {
            const PosXY main = mainWindow()->currentPos();
            const SizeWH mainSize = mainWindow()->currentSize();
            EXPECT_EQ(box->currentSize(), (SizeWH{380, 260}));
            EXPECT_EQ(box->currentPos(), (PosXY{main.x + INT((mainSize.width - 380) / 2),
                                                main.y + INT((mainSize.height - 260) / 2)}));
            EXPECT_EQ(box->modalState(), kAppModal);
            EXPECT_FALSE(box->isSizeable());

            const auto area = box->drawingArea();
            EXPECT_EQ(area->setFontCompoundName(), "9.Tahoma");
            const Array layout = fOffsAbout(area);
            // Subscripts of an Array count from 1 here: r[1] is the position and r[2] the size.
            const auto rect = [&](int n) {
                const Array r = layout[n].array();
                const PosXY p = PosXY::from(r[1]);
                const SizeWH s = SizeWH::from(r[2]);
                return std::vector<double>{p.x, p.y, s.width, s.height};
            };
            const auto children = area->childList();
            // A wrong count has to stop the lambda, as the lines below index the children
            // directly.
            ASSERT_EQ(children.size(), 4u);
            // The logo keeps its cell's centre and top edge; the text block's top comes down
            // by as much as the logo reaches below its cell.
            const std::vector<double> cell = rect(kAboutLogo);
            // How far the 36-pixel logo reaches below its cell. With a cell 28 high it is 8: the
            // logo's lower edge goes down by 8, while the text keeps its lower edge and loses 8 of
            // its height.
            const double lower = 36 - cell[3];
            EXPECT_EQ(children[0]->className(), "XbpMLE");
            EXPECT_EQ(rounded(placeOf(children[0])),
                      rounded({cell[0] - (36 - cell[2]) / 2, cell[1] - lower, 36, 36}));
            const auto logo = refCast<XbpStatic>(children[0]->childList().at(0));
            EXPECT_EQ(logo->type, kStaticBitmap);
            EXPECT_EQ(logo->caption().num(), 201);
            EXPECT_EQ(placeOf(logo), (std::vector<double>{0, 0, 36, 36}));
            std::vector<double> text = rect(kAboutText);
            text[3] -= lower;
            EXPECT_EQ(rounded(placeOf(children[1])), rounded(text));
            EXPECT_EQ(children[2]->caption().str(), "Tools\rmore tools\r\rthe end\r");
            EXPECT_EQ(rounded(placeOf(children[2])), rounded(rect(kAboutCredits)));
            EXPECT_EQ(children[3]->caption().str(), "Ok");
            EXPECT_EQ(rounded(placeOf(children[3])), rounded(rect(kAboutOk)));
            EXPECT_EQ(SetAppFocus(), children[3]) << "the focus is on \"Ok\"";
        },
        escape);
    // The returned reference outlives the window, so its destroyed state can still be asked; a
    // null one must stop the case before it is followed.
    ASSERT_TRUE(closed);
    EXPECT_TRUE(closed->isDestroyed());
    EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(mainWindow()));
}

TEST_F(AboutBox, OkEnterEscAndTheCloseBoxEachEndIt) {
    const std::function<void(const Ref<XbpDialog>&)> ends[] = {
        [](const Ref<XbpDialog>& box) {
            const auto ok = box->drawingArea()->childList().back();
            QTest::mouseClick(ok->widget(), Qt::LeftButton);
        },
        [](const Ref<XbpDialog>& box) { pressKey(box, Qt::Key_Return); },
        [](const Ref<XbpDialog>& box) { pressKey(box, Qt::Key_Escape); },
        [](const Ref<XbpDialog>& box) { PostAppEvent(kEventClose, {}, {}, box); },
    };
    for (const auto& end : ends) {
        const Ref<XbpDialog> closed = openBox(
            Array{380, 260}, [](const Ref<XbpDialog>&) {}, end);
        EXPECT_TRUE(closed->isDestroyed());
        EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(mainWindow()));
    }
}

TEST_F(AboutBox, EnterAnywhereEndsItAlsoWhenTheFocusIsElsewhere) {
    const Ref<XbpDialog> closed = openBox(
        Array{380, 260}, [](const Ref<XbpDialog>&) {},
        [](const Ref<XbpDialog>& box) {
            // The logo frame is the first child and not the button, so Enter has to work without
            // being sent to "Ok".
            const auto logoFrame = box->drawingArea()->childList().front();
            PostAppEvent(kEventKeyboard, kKeyEnter, {}, logoFrame);
        });
    EXPECT_TRUE(closed->isDestroyed());
}

TEST_F(AboutBox, TheTitleBlockShowsThreeLinesForTextsThatEndInCr) {
    openBox(
        Array{380, 260},
        [](const Ref<XbpDialog>& box) {
            const auto text = box->drawingArea()->childList().at(1);
            auto three =
                make<XbpStatic>(box->drawingArea(), Ref<XbpWindow>(), PosXY{}, text->currentSize());
            three->create();
            fGraStringlockPS(three, Array{"Title", "Platforms", "Copyright"}, "9.Tahoma");
            EXPECT_EQ(text->snapshot(), three->snapshot());
        },
        escape);
}

TEST_F(AboutBox, EveryBoxOfARunOpensAtTheFirstBoxsSize) {
    // The size chosen here outlives its box: the second request, for 500 x 500, still gets 400 x
    // 280. The first check needs a start with no size kept from another box.
    openBox(
        Array{Value(), 280},
        [](const Ref<XbpDialog>& box) {
            EXPECT_EQ(box->currentSize(), (SizeWH{400, 280})) << "a missing width is 400";
        },
        escape);
    openBox(
        Array{500, 500},
        [](const Ref<XbpDialog>& box) {
            EXPECT_EQ(box->currentSize(), (SizeWH{400, 280}));
        },
        escape);
}

TEST_F(AboutBox, TheOtherAboutActionTakesFourHundredByThreeHundredForAMissingSize) {
    for (const Value& size : {Value(), Value(Array{Value()})}) {
        whileOpen(
            "Their About",
            [&] {
                fMenuHelpAbout(3, 0, "Their About", "Line\r", "Credits", size);
                return 0;
            },
            [](const Ref<XbpDialog>& box) {
                EXPECT_EQ(box->currentSize(), (SizeWH{400, 300}));
                EXPECT_TRUE(box->isSizeable());
            },
            escape);
    }
    // The focus is first moved off the main window itself, so the last check shows that the call
    // puts it back even when no box opens.
    SetAppFocus(mainWindow()->drawingArea());
    fMenuHelpAbout(2, 0, "Their About", "Line\r", "Credits", Value());
    EXPECT_FALSE(topLevelDialog("Their About")) << "only item 3 opens the box";
    EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(mainWindow()));
}

}  // namespace
