/*
 * Checks how fMakeHelpOknoN sizes, places and fills a help popup, and which mouse motion takes it
 * away. Each test makes popups on the main dialog's drawing area or on a second dialog, then plays
 * the user with moveOver, which delivers the motion and its events before the next check. Expected
 * sizes are measured with the drawing area's own font, so they hold whatever the font's real
 * metrics are.
 */
#include <QTest>

#include "tests/support/gui_test.h"
#include "tests/support/test_helpers.h"
#include "ulk2win/graphics/graphics.h"
#include "ulk2win/toolkit/toolkit.h"

namespace {

class HoverHelp : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        const auto main =
            make<XbpDialog>(Ref<XbpWindow>(), Ref<XbpWindow>(), PosXY{0, 0}, SizeWH{640, 480});
        main->setName(kIdMainWindow);
        main->create();
        // The font is set before a popup is made, because extent() measures in this same area and
        // the expected sizes depend on it.
        area = main->drawingArea();
        area->setFontCompoundName("10.Arial");
        other =
            make<XbpDialog>(Ref<XbpWindow>(), Ref<XbpWindow>(), PosXY{660, 0}, SizeWH{200, 200});
        other->create();
        dispatchAll();
    }

    // The user moves the mouse over a window.
    void moveOver(const Ref<XbpWindow>& window) {
        QTest::mouseMove(window->widget(), window->widget()->rect().center());
        dispatchAll();
    }

    // Measures in the area's current font. The added "1" stands for the one character of spare
    // width that a popup leaves.
    SizeWH extent(std::string_view text) { return fGraStrLen(area, std::string(text) + "1"); }

    Ref<XbpWindow> area;
    Ref<XbpDialog> other;
};

TEST_F(HoverHelp, APopupSizedToItsTextStandsLeftOfItsPointAndGoesOnMouseMotion) {
    const auto popup = fMakeHelpOknoN(area, area, kIdHoverHelp, Array{400, 200}, "Help text");
    ASSERT_TRUE(popup);
    // The text's extent with one character more, and half a line more, inside the frame.
    const SizeWH text = extent("Help text");
    const SizeWH inner{std::round(text.width), std::round(text.height * 1.5)};
    const double frame = 2 * kDialogBorder;
    EXPECT_EQ(popup->drawingArea()->currentSize(), inner);
    EXPECT_EQ(popup->currentSize(), (SizeWH{inner.width + frame, inner.height + frame}));
    // The unrounded text width is subtracted and the result rounded once, while the inner width is
    // rounded by itself: a width of 60.4 gives an inner width of 60 but a left edge of round(339.6
    // - frame).
    EXPECT_EQ(popup->currentPos(), (PosXY{std::round(400 - text.width - frame), 200}))
        << "its lower-right corner at the point";
    EXPECT_EQ(area->childFromName(kIdHoverHelp), Ref<XbpWindow>(popup));
    EXPECT_FALSE(popup->titleBar || popup->minButton || popup->maxButton);
    EXPECT_EQ(popup->border, kBorderSizeableDialog);
    EXPECT_TRUE(popup->isVisible());
    const auto helpArea = popup->drawingArea();
    EXPECT_EQ(helpArea->setColorFG(), kColorBlack);
    EXPECT_EQ(helpArea->setColorBG(), kColorYellow);
    const auto label = refCast<XbpStatic>(helpArea->childList().front());
    EXPECT_EQ(label->caption().str(), "Help text");
    EXPECT_EQ(label->options, kTextLeft | kTextTop | kTextWordBreak);
    EXPECT_EQ(label->currentSize(), helpArea->currentSize());
    const QImage shown = label->snapshot();
    // The last pixel lies in the spare character and half line, where no text is drawn, so it
    // shows that the yellow background reaches the label's corner.
    EXPECT_EQ(shown.pixelColor(shown.width() - 1, shown.height() - 1), QColor(255, 255, 0));

    // The popup's own area comes first, since the motion over the main area destroys the popup.
    moveOver(popup->drawingArea());
    EXPECT_TRUE(popup->isCreated()) << "moving over the popup itself leaves it";
    moveOver(area);
    EXPECT_TRUE(popup->isDestroyed());
    EXPECT_TRUE(area->childList().empty());
}

TEST_F(HoverHelp, LinesAreMeasuredEachAndJoinedByCr) {
    const Array lines{"Short", "A much longer line", "Mid line"};
    const auto popup =
        fMakeHelpOknoN(area, area, kIdHoverHelp, Array{500, 100}, lines, other->drawingArea());
    double width = 0, height = 0;
    for (const Value& line : lines) {
        width = std::max(width, extent(line.text()).width);
        height = std::max(height, extent(line.text()).height);
    }
    // The widest line sets the width. The height is three lines of the tallest extent plus the
    // spare half line, hence 3.5.
    EXPECT_EQ(popup->drawingArea()->currentSize(),
              (SizeWH{std::round(width), std::round(height * 3.5)}));
    const auto label = popup->drawingArea()->childList().front();
    EXPECT_EQ(label->caption().str(), "Short\rA much longer line\rMid line");

    moveOver(other->drawingArea());
    EXPECT_TRUE(popup->isDestroyed()) << "the second window's motion closes it too";

    // The first popup has to be gone by now: with one of this number still open the call would
    // return null. Without lines both maxima stay 0, and so does the size.
    const auto empty = fMakeHelpOknoN(area, area, kIdHoverHelp, Array{500, 100}, Array());
    EXPECT_EQ(empty->drawingArea()->currentSize(), (SizeWH{0, 0}));
    EXPECT_EQ(empty->drawingArea()->childList().front()->caption().str(), "");
}

TEST_F(HoverHelp, AnOpenPopupIsOnlyRaisedAgain) {
    const auto popup = fMakeHelpOknoN(area, area, kIdHoverHelp, Array{400, 200}, "First");
    // Hidden first, so that being visible afterwards can only come from the second call.
    popup->hide();
    EXPECT_FALSE(fMakeHelpOknoN(area, area, kIdHoverHelp, Array{100, 100}, "Second"));
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->drawingArea()->childList().front()->caption().str(), "First");
    EXPECT_EQ(area->childList().size(), 1u);
}

TEST_F(HoverHelp, OnlyThePopupNumbered300InTheMainAreaIsClosed) {
    const auto unnamed = fMakeHelpOknoN(area, area, 0, Array{400, 200}, "Zero");
    EXPECT_EQ(area->childFromName(101), Ref<XbpWindow>(unnamed));
    // It has the right number but the other dialog's area as parent, so motion does not close it.
    const auto elsewhere =
        fMakeHelpOknoN(other->drawingArea(), area, kIdHoverHelp, Array{150, 100}, "Elsewhere");
    moveOver(area);
    moveOver(other->drawingArea());
    EXPECT_TRUE(unnamed->isCreated());
    EXPECT_TRUE(elsewhere->isCreated());
}

}  // namespace
