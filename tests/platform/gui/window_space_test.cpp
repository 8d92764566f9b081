// A window's own presentation space: drawn on from paint callbacks that the queue hands out,
// kept across locks and resizes, and what the window shows is its backing image.
#include <QApplication>

#include "tests/support/gui_test.h"

namespace {

// Comparing two QImages also takes their format into account, so both sides are brought to the
// same one first.
QImage rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// The colour of a pixel of a window's backing image in platform coordinates.
QRgb backingAt(XbpWindow& w, int x, int y) {
    // Rows of the image count from the top: y 0 in an image 100 high is row 99. The mask drops the
    // alpha byte, so results compare with plain 0xRRGGBB numbers. The window must have a backing
    // image.
    const QImage& image = *w.backingImage();
    return image.pixel(x, image.height() - 1 - y) & 0xffffff;
}

// Gives each test an open dialog with a white drawing area and no events left waiting.
class WindowSpace : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        dialog =
            make<XbpDialog>(Ref<XbpWindow>(), Ref<XbpWindow>(), PosXY{20, 20}, SizeWH{300, 200});
        dialog->create();
        area = dialog->drawingArea();
        area->setColorBG(kColorWhite);
        // Events left from opening the dialog are handled here, before a test sets its paint slot,
        // so they do not add to the count of paints.
        dispatchAll();
    }

    // A paint slot that draws a red line along the area's top edge and a blue point at its
    // upper-right pixel, through a lock of the area's space.
    void paintEdges() {
        // The slot locks the space anew at each paint and reads the current size, so it also draws
        // correctly after a resize.
        area->paint = [this](const Value&, const Value&, const Ref<XbpWindow>& self) {
            const Ref<XbpPresSpace> ps = self->lockPS();
            const SizeWH size = self->currentSize();
            const double top = size.height - 1;
            GraSetColor(*ps, kColorRed);
            // The red line stops one pixel short to leave the corner to the blue point: in a width
            // of 100 it covers x 0 to 98, and blue takes 99. A line from a point to itself sets
            // that one pixel.
            GraLine(*ps, GraPoint{0, top}, {size.width - 2, top});
            GraSetColor(*ps, kColorBlue);
            GraLine(*ps, GraPoint{size.width - 1, top}, {size.width - 1, top});
            self->unlockPS(ps);
            ++paints;
        };
    }

    Ref<XbpDialog> dialog;
    Ref<XbpDrawingArea> area;
    int paints = 0;
};

TEST_F(WindowSpace, PaintCallbacksDrawOnTheBackingThroughTheLockedSpace) {
    paintEdges();
    // This only queues a paint; the callback runs in dispatchAll.
    area->invalidateRect();
    dispatchAll();
    ASSERT_EQ(paints, 1);
    const SizeWH size = area->currentSize();
    const int top = static_cast<int>(size.height) - 1;
    const int right = static_cast<int>(size.width) - 1;
    EXPECT_EQ(backingAt(*area, 0, top), 0xff0000u);
    EXPECT_EQ(backingAt(*area, right, top), 0x0000ffu);
    // The slot draws nothing at the bottom, so this pixel still has the white background.
    EXPECT_EQ(backingAt(*area, 0, 0), 0xffffffu);

    const Ref<XbpPresSpace> ps = area->lockPS();
    EXPECT_EQ(ps->device(), area.get());
    EXPECT_EQ(ps->paintDevice(), area->backingImage());
    EXPECT_EQ(ps->units(), kGraUnitPixel);
    area->unlockPS(ps);
}

TEST_F(WindowSpace, TheSameSpaceKeepsAttributesFontAndTransformBetweenLocks) {
    const Ref<XbpPresSpace> first = area->lockPS();
    // The empty second value leaves that attribute alone. Further down, the setters called without
    // new values read back what is in force.
    GraSetAttrLine(*first, Array{kColorGreen, Value(), 3.0});
    auto font = make<XbpFont>();
    font->create("12.Courier New");
    GraSetFont(*first, font);
    GraMatrix shift;
    shift.m[2][0] = 7;
    first->setGraTransform(shift);
    area->unlockPS(first);

    const Ref<XbpPresSpace> second = area->lockPS();
    EXPECT_EQ(second, first);
    EXPECT_EQ(GraSetAttrLine(*second)[kLineAttrWidth].num(), 3);
    EXPECT_EQ(GraSetFont(*second), font);
    EXPECT_EQ(second->graTransform().m[2][0], 7);
    area->unlockPS(second);
}

TEST_F(WindowSpace, AResizedWindowDrawsAtItsNewSize) {
    paintEdges();
    // The lock is held through both resizes, so the space has to change over to each new image
    // while it is in use.
    const Ref<XbpPresSpace> held = area->lockPS();
    area->invalidateRect();
    dispatchAll();
    // One size is larger than the dialog's first and one smaller, so the image must both grow and
    // shrink.
    for (const SizeWH outer : {SizeWH{420, 330}, SizeWH{150, 120}}) {
        dialog->setSize(outer);
        dispatchAll();
        const SizeWH size = area->currentSize();
        ASSERT_EQ(area->backingImage()->size(),
                  QSize(static_cast<int>(size.width), static_cast<int>(size.height)));
        EXPECT_EQ(held->paintDevice(), area->backingImage()) << "the space followed the image";
        EXPECT_EQ(held->pageSize().width, size.width);
        EXPECT_EQ(held->pageSize().height, size.height);
        const int top = static_cast<int>(size.height) - 1;
        EXPECT_EQ(backingAt(*area, static_cast<int>(size.width) - 1, top), 0x0000ffu);
        EXPECT_EQ(backingAt(*area, 0, top), 0xff0000u);
    }
    // One paint for the invalidated area and one for each of the two resizes.
    EXPECT_EQ(paints, 3);
}

TEST_F(WindowSpace, AWindowDestroyedWhileLockedLeavesASpaceWithoutDevice) {
    const Ref<XbpPresSpace> ps = area->lockPS();
    GraLine(*ps, GraPoint{0, 0}, {10, 10});  // painting is under way
    dialog->destroy();
    EXPECT_EQ(ps->paintDevice(), nullptr);
    // Drawing without a device reports false, and the unlock below must still work although the
    // window is gone.
    EXPECT_FALSE(GraLine(*ps, GraPoint{0, 0}, {10, 10}));
    area->unlockPS(ps);
    EXPECT_EQ(area->backingImage(), nullptr);
}

TEST_F(WindowSpace, AResizeWhilePaintingIsUnderWayKeepsDrawing) {
    const Ref<XbpPresSpace> ps = area->lockPS();
    GraSetColor(*ps, kColorRed);
    GraLine(*ps, GraPoint{0, 0}, {10, 0});
    dialog->setSize({500, 400});  // the image the painter is on is replaced
    EXPECT_TRUE(GraLine(*ps, GraPoint{0, 0}, {10, 0}));
    area->unlockPS(ps);
    // The line drawn after the resize is on the new image and still red, so the colour outlived
    // the change of painter.
    EXPECT_EQ(backingAt(*area, 5, 0), 0xff0000u);
}

TEST_F(WindowSpace, WindowsWithoutABackingMeasureInTheirFont) {
    dialog->setFontCompoundName("10.Arial");
    const Ref<XbpPresSpace> ps = dialog->lockPS();
    // The dialog has no backing image of its own. Its space can measure text, but drawing on it
    // gives false, as the last check shows.
    EXPECT_EQ(ps->paintDevice(), nullptr);
    EXPECT_EQ(GraSetFont(*ps)->compoundName(), "10.Arial");
    const double width = GraQueryTextBox(*ps, "Vantor").width();
    dialog->setFontCompoundName("20.Arial");
    EXPECT_EQ(GraSetFont(*ps)->compoundName(), "20.Arial") << "the space follows the window";
    // Twice the point size should give about twice the width; 1.5 leaves room for rounding in the
    // glyph widths.
    EXPECT_GT(GraQueryTextBox(*ps, "Vantor").width(), width * 1.5);
    EXPECT_FALSE(GraLine(*ps, GraPoint{0, 0}, {5, 5}));
    dialog->unlockPS(ps);
}

TEST_F(WindowSpace, AWindowShowsItsBackingImage) {
    paintEdges();
    auto text =
        make<XbpStatic>(Ref<XbpWindow>(area), Ref<XbpWindow>(), PosXY{10, 10}, SizeWH{80, 20});
    text->setCaption("Vantor");
    text->create();
    area->invalidateRect();
    dispatchAll();
    for (XbpWindow* w :
         {static_cast<XbpWindow*>(text.get()), static_cast<XbpWindow*>(area.get())}) {
        // The grab is what Qt really paints for the widget, so the snapshot is held against the
        // screen's view and not just against the backing image.
        const QImage shown = rgb(w->widget()->grab().toImage());
        const QImage drawn = rgb(w->snapshot());
        EXPECT_EQ(drawn, shown) << w->className();
    }
    EXPECT_EQ(rgb(text->snapshot()), rgb(*text->backingImage()));
    // The area's picture holds the static over the area's own backing.
    const QImage whole = rgb(area->snapshot());
    const int areaHeight = whole.height();
    // The static's lower edge is 10 above the area's and it is 20 high, so its top row is
    // areaHeight - 30. In an area 170 high it takes rows 140 to 159.
    EXPECT_EQ(whole.copy(10, areaHeight - 30, 80, 20), rgb(*text->backingImage()));
    EXPECT_EQ(whole.pixel(0, 0) & 0xffffff, 0xff0000u);
}

TEST_F(WindowSpace, TheDesktopShowsTopLevelWindowsAtTheirPlaces) {
    paintEdges();
    area->invalidateRect();
    dispatchAll();
    const QImage desktop = rgb(AppDesktop()->snapshot());
    const SizeWH screen = AppDesktop()->currentSize();
    ASSERT_EQ(desktop.size(),
              QSize(static_cast<int>(screen.width), static_cast<int>(screen.height)));
    // The area's top-left pixel lies inside the frame: border and title bar above it.
    const PosXY pos = dialog->currentPos();
    const SizeWH outer = dialog->currentSize();
    const int left = static_cast<int>(pos.x) + kDialogBorder;
    // Positions count from the bottom of the screen and image rows from the top. On a screen 600
    // high, a dialog 200 high at y 20 starts at row 600 - 20 - 200 = 380, and frameTop() then
    // leads past the title bar to the area.
    const int top = static_cast<int>(screen.height - pos.y - outer.height) + dialog->frameTop();
    EXPECT_EQ(desktop.pixel(left, top) & 0xffffff, 0xff0000u);
    EXPECT_EQ(
        desktop.copy(left, top, area->backingImage()->width(), area->backingImage()->height()),
        rgb(*area->backingImage()));
}

}  // namespace
