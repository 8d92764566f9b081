/*
 * Checks the makers of three plain windows: a text window (fMakeDlgMLE), a centred dialog
 * (fMakeDlg) and a dialog without title bar (fMakeDlgNoT), as well as the centring arithmetic of
 * CenterPos. The windows are made in a parent of exactly 1000 by 800, so the expected positions
 * can be worked out by hand. Positions count y upwards from the parent's bottom edge, while the
 * mouse drags use Qt's y, which grows downwards. Drags and close clicks go through the real
 * widgets, and their events are dispatched before anything is checked.
 */
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include "tests/support/gui_test.h"
#include "tests/support/test_helpers.h"
#include "ulk2win/graphics/graphics.h"
#include "ulk2win/toolkit/toolkit.h"

namespace {

class PlainDialogMakers : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        // The frame and title bar are added to the outer size so that exactly 1000 by 800 is left
        // inside. The assertion below stops a test whose positions would all be off.
        const auto main = make<XbpDialog>(
            Ref<XbpWindow>(), Ref<XbpWindow>(), PosXY{0, 0},
            SizeWH{1000 + 2 * kDialogBorder, 800 + 2 * kDialogBorder + kDialogTitleHeight});
        main->create();
        parent = main->drawingArea();
        ASSERT_EQ(parent->currentSize(), (SizeWH{1000, 800}));
        dispatchAll();
    }

    // The window's first child must be the text area, for the cast to QPlainTextEdit is unchecked.
    // Qt returns line breaks as a single "\n".
    static QString shownText(const Ref<XbpDialog>& window) {
        const auto editor = window->drawingArea()->childList().front();
        return static_cast<QPlainTextEdit*>(editor->widget())->toPlainText();
    }

    // The user drags a frame by its title bar or by its lower-right corner.
    void drag(const Ref<XbpDialog>& frame, bool corner, QPoint by) {
        // `by` is in widget coordinates, so a negative y drags upwards. The corner is gripped 2
        // pixels inside the frame, the title bar at mid-width just below the top border.
        QWidget* w = frame->widget();
        const QPoint from = corner ? QPoint(w->width() - 2, w->height() - 2)
                                   : QPoint(w->width() / 2, kDialogBorder + 5);
        QTest::mousePress(w, Qt::LeftButton, {}, from);
        QTest::mouseMove(w, from + by);
        QTest::mouseRelease(w, Qt::LeftButton, {}, from + by);
        dispatchAll();
    }

    void closeBox(const Ref<XbpDialog>& frame) {
        // Clicks the first tool button found in the frame, so the window must have a close box.
        QTest::mouseClick(frame->widget()->findChild<QToolButton*>(), Qt::LeftButton);
        dispatchAll();
    }

    Ref<XbpWindow> parent;
};

TEST_F(PlainDialogMakers, ATextWindowIsCentredAtItsDefaultSize) {
    // Both the position and the width are left open. The width becomes 300 and the given height of
    // 150 becomes 200, so the centre is at (1000 - 300) / 2 = 350 and (800 - 200) / 2 = 300, which
    // is written back to `pos`.
    Array pos{Value(), Value()};
    const Array size{Value(), 150};
    const auto window = fMakeDlgMLE(parent, parent, "Report: run 1", pos, size, "a\r\nb");
    EXPECT_EQ(window->currentSize(), (SizeWH{300, 200}));
    EXPECT_EQ(window->currentPos(), (PosXY{350, 300}));
    EXPECT_EQ(show(pos), "{350, 300}");
    EXPECT_EQ(show(size), "{NIL, 150}") << "the caller's size is not written";
    EXPECT_EQ(window->title(), "Report: run 1");
    EXPECT_EQ(window->border, kBorderSizeable);
    EXPECT_FALSE(window->minButton || window->maxButton);
    EXPECT_EQ(window->drawingArea()->setFontCompoundName(), fBuiFont(1007));
    EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(window));
    EXPECT_EQ(shownText(window), "a\nb");
    const auto editor = refCast<XbpMLE>(window->drawingArea()->childList().front());
    EXPECT_EQ(editor->currentSize(), window->drawingArea()->currentSize());
    EXPECT_FALSE(editor->editable);

    const auto placed =
        fMakeDlgMLE(parent, parent, "Other", Array{10, 20}, Array{400, 250}, "", "10.Arial");
    EXPECT_EQ(placed->currentPos(), (PosXY{10, 20}));
    EXPECT_EQ(placed->currentSize(), (SizeWH{400, 250}));
    EXPECT_EQ(placed->drawingArea()->setFontCompoundName(), "10.Arial");
}

TEST_F(PlainDialogMakers, ATextWindowIsReusedByAPartOfItsTitle) {
    Array pos{100, 100};
    const auto window = fMakeDlgMLE(parent, parent, "Report: run 1", pos, Array{300, 200}, "old");
    // The focus is moved away so that the check below shows the reuse bringing it back.
    SetAppFocus(parent);
    // "run 1" is found inside "Report: run 1", so the open window only gets the new text; the
    // position and size passed here are ignored.
    const auto again = fMakeDlgMLE(parent, parent, "run 1", Array{5, 5}, Array{50, 50}, "new");
    EXPECT_EQ(again, window);
    EXPECT_EQ(shownText(window), "new");
    EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(window));
    EXPECT_EQ(window->currentPos(), (PosXY{100, 100})) << "it keeps its place and size";
    EXPECT_EQ(window->currentSize(), (SizeWH{300, 200}));

    const auto another = fMakeDlgMLE(parent, parent, "RUN 1", pos, Array{300, 200}, "x");
    EXPECT_NE(another, window) << "the title is searched with its letter case";
    EXPECT_EQ(parent->childList().size(), 2u);
}

TEST_F(PlainDialogMakers, ATextWindowFollowsMovesUntilItIsResized) {
    Array pos{100, 100};
    const auto window = fMakeDlgMLE(parent, parent, "Report", pos, Array{300, 200}, "kept");
    // The window writes its moves into the caller's array: 10 pixels up on the screen raises y
    // from 100 to 110.
    drag(window, false, {20, -10});
    EXPECT_EQ(show(pos), "{120, 110}");

    // The top edge stays, so 40 more pixels of height lower the bottom edge from 110 to 70. The
    // text area is replaced by one of the new size, which has to take over the text.
    drag(window, true, {60, 40});
    EXPECT_EQ(window->currentSize(), (SizeWH{360, 240}));
    EXPECT_EQ(show(pos), "{120, 70}") << "the bottom edge went down";
    const auto editors = window->drawingArea()->childList();
    ASSERT_EQ(editors.size(), 1u) << "the old text area went";
    EXPECT_EQ(editors.front()->currentSize(), window->drawingArea()->currentSize());
    EXPECT_EQ(shownText(window), "kept");

    // The window moves on to x = 150, but the caller's array keeps the 120 of the resize.
    drag(window, false, {30, 0});
    EXPECT_EQ(window->currentPos(), (PosXY{150, 70}));
    EXPECT_EQ(show(pos), "{120, 70}") << "after a resize the moves go elsewhere";

    closeBox(window);
    EXPECT_TRUE(window->isDestroyed());
}

TEST_F(PlainDialogMakers, APlainDialogIsCentredAndClosedByItsCloseBox) {
    // Gives the focus a known place, so that the later check can tell that the new dialog did not
    // take it.
    SetAppFocus(parent);
    const Array size{400, 300};
    const auto dialog = fMakeDlg(parent, parent, size, "Plain");
    EXPECT_EQ(dialog->currentPos(), (PosXY{300, 250}));
    EXPECT_EQ(dialog->currentSize(), (SizeWH{400, 300}));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->title(), "Plain");
    EXPECT_EQ(dialog->border, kBorderFixedDialog);
    EXPECT_EQ(dialog->owner(), parent);
    EXPECT_EQ(dialog->drawingArea()->setColorBG(), kColorPaleGray);
    EXPECT_EQ(dialog->drawingArea()->setFontCompoundName(), fBuiFont(1002));
    EXPECT_EQ(SetAppFocus(), parent) << "the focus stays";
    closeBox(dialog);
    EXPECT_TRUE(dialog->isDestroyed());

    // Centred, it would stand out on every side: its top-left corner comes inside.
    const auto large = fMakeDlg(parent, parent, Array{1200, 900}, "Large");
    // Plain centring would give {-100, -50}, with the top-left corner outside. Moving it to the
    // parent's corner gives x = 0 and y = 800 - 900 = -100.
    EXPECT_EQ(large->currentPos(), (PosXY{0, -100}));
}

TEST_F(PlainDialogMakers, ADialogWithoutTitleBarIsNamedAndKeepsItsSize) {
    // A logo of 0 gives the name 101, any other here is the name itself. Borders 1, 11 and 2
    // select a frame style; 3 and a missing border leave the default, read from a fresh dialog. A
    // missing font means fBuiFont(1002).
    const struct {
        Value logo, border, font;
        double name;
        int frame;
        std::string face;
    } cases[] = {
        {0, 1, {}, 101, kBorderSizeableDialog, fBuiFont(1002)},
        {7, 11, "12.Tahoma", 7, 6, "12.Tahoma"},
        {7, 2, {}, 7, 7, fBuiFont(1002)},
        {7, 3, {}, 7, make<XbpDialog>()->border, fBuiFont(1002)},
        {7, {}, {}, 7, make<XbpDialog>()->border, fBuiFont(1002)},
    };
    for (const auto& c : cases) {
        const auto dialog =
            fMakeDlgNoT(parent, parent, Array{40, 50}, Array{200, 120}, c.logo, c.border, c.font);
        EXPECT_EQ(parent->childFromName(c.name), Ref<XbpWindow>(dialog)) << show(c.logo);
        EXPECT_EQ(dialog->border, c.frame) << show(c.border);
        EXPECT_EQ(dialog->currentPos(), (PosXY{40, 50}));
        EXPECT_FALSE(dialog->titleBar || dialog->sysMenu || dialog->minButton || dialog->maxButton);
        // Equal minimum and maximum sizes are what keeps the dialog from being resized.
        EXPECT_EQ(dialog->minSize, (SizeWH{200, 120}));
        EXPECT_EQ(dialog->maxSize, (SizeWH{200, 120}));
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(dialog->close);
        const auto area = dialog->drawingArea();
        EXPECT_EQ(area->setColorFG(), kColorBlack);
        EXPECT_EQ(area->setColorBG(), kColorPaleGray);
        EXPECT_EQ(area->setFontCompoundName(), c.face);
        // Four cases share the name 7, so each dialog goes before the next is looked up by name.
        dialog->destroy();
    }
    // Border 1 is a sizeable frame, so the drag really tests the size limits.
    const auto fixed = fMakeDlgNoT(parent, parent, Array{40, 50}, Array{200, 120}, 5, 1);
    drag(fixed, true, {50, 50});
    EXPECT_EQ(fixed->currentSize(), (SizeWH{200, 120})) << "it cannot be resized";
}

TEST(CentredPositions, TheWholePartOfHalfTheDifference) {
    const struct {
        Array size, reference;
        std::string pos;
    } cases[] = {
        {{300, 200}, {1000, 800}, "{350, 300}"},
        {{301, 201}, {1000, 800}, "{349, 299}"},
        {{1200, 900}, {1000, 800}, "{-100, -50}"},
        {{1001, 801}, {1000, 800}, "{0, 0}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(show(CenterPos(c.size, c.reference)), c.pos) << show(c.size);
}

}  // namespace
