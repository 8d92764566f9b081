/*
 * Checks where windows stand, how large they are and which events tell of a change. Positions
 * count from the lower left corner of the parent and sizes of dialogs include the frame, whereas
 * Qt counts from the top left, so many checks convert one into the other. The tests build a
 * dialog, put controls or inner dialogs into its drawing area, then resize, drag or scroll and
 * compare both views. Events pile up in one application queue, so a test that counts them first
 * empties it of those left by creating the windows. The last tests cover forms larger than the
 * main window, which are reached by scroll bars.
 */
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <cmath>

#include "tests/support/gui_test.h"

namespace {

// Shared helpers for the tests below. The windows they return are already created, so their
// widgets can be examined at once.
class Geometry : public GuiTest {
  protected:
    // The dialog has neither parent nor owner, which puts it on the desktop. Its place {100, 50}
    // is counted from the lower left of the screen, and some tests rely on these numbers.
    Ref<XbpDialog> topLevel(SizeWH size) {
        auto d = make<XbpDialog>(Ref<XbpWindow>(), Ref<XbpWindow>(), PosXY{100, 50}, size);
        d->create();
        return d;
    }

    // A static control has no frame in these checks, so its widget geometry shows directly where a
    // position and size end up.
    static Ref<XbpStatic> child(const Ref<XbpWindow>& parent, PosXY pos, SizeWH size) {
        auto s = make<XbpStatic>(parent, Ref<XbpWindow>(), pos, size);
        s->create();
        return s;
    }

    // Events of one code for one window, in queue order, each as {mp1, mp2}.
    std::vector<std::pair<Value, Value>> taken(int code, const Ref<XbpWindow>& window) {
        std::vector<std::pair<Value, Value>> out;
        std::vector<std::tuple<int, Value, Value, Ref<XbpWindow>>> all;
        // The loop empties the whole queue, and events of other codes or windows are dropped
        // without being dispatched. A second call therefore finds only what was queued after the
        // first.
        while (pendingAppEvents() > 0) {
            Value mp1, mp2;
            Ref<XbpWindow> w;
            const int c = AppEvent(mp1, mp2, w, 1);
            if (c == code && w == window) out.emplace_back(mp1, mp2);
        }
        return out;
    }
};

TEST_F(Geometry, DialogSizesAreOuterSizesAroundTheDrawingArea) {
    auto d = topLevel({600, 500});
    // The border counts on both sides, the title only once, at the top.
    const int frameWidth = 2 * kDialogBorder;
    const int frameHeight = 2 * kDialogBorder + kDialogTitleHeight;
    EXPECT_EQ(d->currentSize(), (SizeWH{600, 500}));
    EXPECT_EQ(d->drawingArea()->currentSize(), (SizeWH{600.0 - frameWidth, 500.0 - frameHeight}));
    EXPECT_EQ(d->drawingArea()->currentPos(), (PosXY{0, 0}));
    // A top-level window's own area is the client area and the menu bar; the window manager
    // adds its frame outside.
    EXPECT_EQ(d->widget()->size(), QSize(600 - frameWidth, 500 - frameHeight));

    // The height has to be read before the first menuBar() call, because that call adds the bar
    // and the drawing area gives up the bar's height. The second call returns the same bar.
    const int before = static_cast<int>(d->drawingArea()->currentSize().height);
    d->menuBar();
    const int bar = d->menuBar()->widget()->height();
    EXPECT_GT(bar, 0);
    EXPECT_EQ(d->drawingArea()->currentSize().height, before - bar);
    EXPECT_EQ(d->clientSize(), d->drawingArea()->currentSize());
}

TEST_F(Geometry, ChildrenArePlacedFromTheLowerLeftAndKeepTheirDistanceFromTheBottom) {
    auto d = topLevel({400, 300});
    auto area = d->drawingArea();
    const double h = area->currentSize().height;
    auto s = child(area, {10, 20}, {30, 40});
    // Qt's top edge is the area's height less the distance from the bottom and the control's own
    // height.
    EXPECT_EQ(s->widget()->geometry(), QRect(10, static_cast<int>(h) - 20 - 40, 30, 40));

    d->setSize({400, 400});
    // The 100 pixels added to the dialog all go to the area. The control's position stays {10,
    // 20}, so its widget has to move down by 100 in Qt's coordinates.
    EXPECT_EQ(area->currentSize().height, h + 100);
    EXPECT_EQ(s->currentPos(), (PosXY{10, 20}));
    EXPECT_EQ(s->widget()->geometry(), QRect(10, static_cast<int>(h) + 100 - 60, 30, 40));
}

TEST_F(Geometry, TheDrawingAreaKeepsItsMarginsWhenTheDialogIsResized) {
    auto d = topLevel({800, 700});
    auto area = d->drawingArea();
    const SizeWH first = area->currentSize();
    // Made 18 lower and then raised by 18, the area keeps its top edge and leaves a free margin
    // below for the strip.
    area->setSize({first.width, first.height - 18});
    area->setPos({0, 18});
    auto strip = child(d, {0, 0}, {first.width, 16});

    d->setSize({900, 650});
    EXPECT_EQ(area->currentPos(), (PosXY{0, 18}));
    // The dialog grew by 100 across and shrank by 50 in height. The area takes up both changes and
    // keeps the margin of 18 below it.
    EXPECT_EQ(area->currentSize(), (SizeWH{first.width + 100, first.height - 18 - 50}));
    // QRect::bottom() is the last row inside the rectangle, hence the 1 less than the height.
    EXPECT_EQ(strip->widget()->geometry().bottom(), static_cast<int>(d->clientSize().height) - 1)
        << "the strip stays at the bottom of the client area";
}

TEST_F(Geometry, AWindowResizedByTheWindowManagerReportsItsNewOuterSize) {
    auto d = topLevel({400, 300});
    const SizeWH area = d->drawingArea()->currentSize();
    // Clears the events from creation, so that the one resize counted below is the one made next.
    dispatchAll();
    // Resizing the Qt widget directly, not through setSize, stands for a change that comes from
    // outside the program.
    d->widget()->resize(d->widget()->width() + 30, d->widget()->height() + 20);
    EXPECT_EQ(d->currentSize(), (SizeWH{430, 320}));
    EXPECT_EQ(d->currentPos(), (PosXY{100, 30})) << "the top edge stayed, the bottom went down";
    EXPECT_EQ(d->drawingArea()->currentSize(), (SizeWH{area.width + 30, area.height + 20}));
    const auto resizes = taken(kEventResize, d);
    ASSERT_EQ(resizes.size(), 1u);
    EXPECT_EQ(SizeWH::from(resizes[0].second), (SizeWH{430, 320}));
}

TEST_F(Geometry, PositionsAndSizesAreWholePixels) {
    auto d = topLevel({300, 200});
    // Halves round up: 30.5 becomes 31, while 10.4 becomes 10, 20.6 becomes 21 and 0.2 becomes 0.
    auto s = child(d->drawingArea(), {10.4, 20.6}, {30.5, 0.2});
    EXPECT_EQ(s->currentPos(), (PosXY{10, 21}));
    EXPECT_EQ(s->currentSize(), (SizeWH{31, 0}));

    // Beyond what a widget takes, a number is held to the largest one; one that is not finite
    // counts as 0.
    const double largest = QWIDGETSIZE_MAX;
    // The control is never created: the limits already hold for the values given to the
    // constructor. Infinity counts as not finite and gives 0, unlike 1e30, which gives the largest
    // size.
    auto wild = make<XbpStatic>(d->drawingArea(), Ref<XbpWindow>(), PosXY{-1e300, NAN},
                                SizeWH{1e30, HUGE_VAL});
    EXPECT_EQ(wild->currentPos(), (PosXY{-largest, 0}));
    EXPECT_EQ(wild->currentSize(), (SizeWH{largest, 0}));
}

TEST_F(Geometry, MovesAndResizesQueueEventsWithOldAndNewValues) {
    auto d = topLevel({300, 200});
    auto s = child(d->drawingArea(), {1, 2}, {3, 4});
    while (pendingAppEvents() > 0)
        dispatchOne();
    // Position and size change in one call, yet one move event is expected, with the old place
    // first and the new one second.
    s->setPosAndSize({5, 6}, {7, 8});
    s->setPos({5, 6});  // no change, no event
    const auto moves = taken(kEventMove, s);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(PosXY::from(moves[0].first), (PosXY{1, 2}));
    EXPECT_EQ(PosXY::from(moves[0].second), (PosXY{5, 6}));

    d->setSize({320, 200});
    // The queue was emptied by the call above, so this resize comes from setSize alone. Comparing
    // the difference, 320 - 300 = 20, keeps the check free of the frame's measures.
    const auto areaResizes = taken(kEventResize, d->drawingArea());
    ASSERT_EQ(areaResizes.size(), 1u);
    EXPECT_EQ(SizeWH::from(areaResizes[0].second).width - SizeWH::from(areaResizes[0].first).width,
              20);
}

TEST_F(Geometry, ADialogInsideAWindowIsAFrameInIt) {
    auto main = topLevel({800, 600});
    auto area = main->drawingArea();
    const double h = area->currentSize().height;
    // A drawing area as parent makes the dialog a child widget and not a window of its own.
    auto frame = make<XbpDialog>(area, Ref<XbpWindow>(), PosXY{50, 60}, SizeWH{300, 200});
    frame->setTitle("Plot:");
    frame->create();
    EXPECT_FALSE(frame->isTopLevel());
    EXPECT_TRUE(main->isTopLevel());
    EXPECT_EQ(frame->widget()->parentWidget(), area->widget());
    EXPECT_FALSE(frame->widget()->isWindow());
    // Here the widget covers the whole 300 x 200, frame included, because no window manager adds a
    // frame around it. For a top-level dialog the widget is smaller than the outer size.
    EXPECT_EQ(frame->widget()->geometry(), QRect(50, static_cast<int>(h) - 60 - 200, 300, 200));
    EXPECT_EQ(frame->drawingArea()->currentSize(),
              (SizeWH{300.0 - 2 * kDialogBorder, 200.0 - 2 * kDialogBorder - kDialogTitleHeight}));
    EXPECT_EQ(area->childList().size(), 1u);
}

TEST_F(Geometry, TheUserMovesAndResizesAFrameByItsTitleAndEdges) {
    auto main = topLevel({800, 600});
    auto frame =
        make<XbpDialog>(main->drawingArea(), Ref<XbpWindow>(), PosXY{50, 60}, SizeWH{300, 200});
    frame->create();
    main->show();
    while (pendingAppEvents() > 0)
        dispatchOne();
    QWidget* w = frame->widget();

    // A point 5 pixels below the border lies in the title bar. The drag goes 10 to the right and
    // 20 up, and as up counts positive for positions, {50, 60} becomes {60, 80}.
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(100, kDialogBorder + 5));
    QTest::mouseMove(w, QPoint(110, kDialogBorder + 5 - 20));
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(110, kDialogBorder + 5 - 20));
    EXPECT_EQ(frame->currentPos(), (PosXY{60, 80})) << "dragged right and up";

    // Two pixels inside the lower right corner is still on the border, so this drag changes width
    // and height together. The top edge stays, so the position falls by the 30 pixels gained: 80 -
    // 30 = 50.
    const QPoint corner(w->width() - 2, w->height() - 2);
    QTest::mousePress(w, Qt::LeftButton, {}, corner);
    QTest::mouseMove(w, corner + QPoint(40, 30));
    QTest::mouseRelease(w, Qt::LeftButton, {}, corner + QPoint(40, 30));
    EXPECT_EQ(frame->currentSize(), (SizeWH{340, 230}));
    EXPECT_EQ(frame->currentPos(), (PosXY{60, 50})) << "the bottom edge went down";
    // The whole drag, from press to release, yields a single resize event.
    EXPECT_EQ(taken(kEventResize, frame).size(), 1u);
}

TEST_F(Geometry, AFrameIsResizedWithinItsLeastAndLargestSize) {
    auto main = topLevel({800, 600});
    // A 0 in the largest size means no limit in that direction: with {320, 0} the width stops at
    // 320 while the height still grows to 230. Equal least and largest sizes leave the frame
    // fixed. In the last case 300 - 50 = 250 and 200 - 50 = 150 are both held to the least size,
    // 280 x 190.
    const struct {
        SizeWH least, largest;
        QPoint drag;
        SizeWH size;
    } cases[] = {
        {{}, {}, {40, 30}, {340, 230}},
        {{}, {320, 0}, {40, 30}, {320, 230}},
        {{}, {0, 210}, {40, 30}, {340, 210}},
        {{300, 200}, {300, 200}, {40, 30}, {300, 200}},
        {{280, 190}, {300, 200}, {-50, -50}, {280, 190}},
    };
    for (const auto& c : cases) {
        auto frame =
            make<XbpDialog>(main->drawingArea(), Ref<XbpWindow>(), PosXY{50, 60}, SizeWH{300, 200});
        // The limits are set before create(), and each case gets a fresh frame.
        frame->minSize = c.least;
        frame->maxSize = c.largest;
        frame->create();
        QWidget* w = frame->widget();
        const QPoint corner(w->width() - 2, w->height() - 2);
        QTest::mousePress(w, Qt::LeftButton, {}, corner);
        QTest::mouseMove(w, corner + c.drag);
        QTest::mouseRelease(w, Qt::LeftButton, {}, corner + c.drag);
        EXPECT_EQ(frame->currentSize(), c.size)
            << c.largest.width << " x " << c.largest.height << " dragged " << c.drag.x();
        frame->destroy();
    }
}

TEST(Placement, AWindowStaysWhereItFitsAndMovesJustEnoughWhereItDoesNot) {
    const SizeWH area{1000, 700};
    // With this area a window of 300 x 200 can have its lower left corner at most at 1000 - 300 =
    // 700 and 700 - 200 = 500. One that is too wide starts at 0. One that is too tall gets a
    // negative position, 700 - 900 = -200, so that its top meets the area's top and the bottom is
    // cut.
    const struct {
        const char* what;
        PosXY pos;
        SizeWH size;
        PosXY placed;
    } cases[] = {
        {"fits", {100, 50}, {300, 200}, {100, 50}},
        {"fits exactly", {700, 500}, {300, 200}, {700, 500}},
        {"too far right", {800, 50}, {300, 200}, {700, 50}},
        {"too far left", {-30, 50}, {300, 200}, {0, 50}},
        {"too far down", {100, -40}, {300, 200}, {100, 0}},
        {"over the top", {100, 600}, {300, 200}, {100, 500}},
        {"out at the right and the top", {900, 690}, {300, 200}, {700, 500}},
        {"wider than the area", {100, 50}, {1200, 200}, {0, 50}},
        {"taller than the area: the top stays in", {100, 50}, {300, 900}, {100, -200}},
        {"larger both ways", {-50, -50}, {1100, 800}, {0, -100}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(placedInside(c.pos, c.size, area), c.placed) << c.what;
    // With an area of 0 x 0 the position comes back unchanged, even though it lies far outside.
    EXPECT_EQ(placedInside({-5, 900}, {300, 200}, {0, 0}), (PosXY{-5, 900}))
        << "an area without room places nothing";
}

TEST_F(Geometry, ADialogOpensWhollyInsideItsParentAndTellsWhereItWent) {
    auto main = topLevel({800, 600});
    auto area = main->drawingArea();
    const SizeWH inside = area->currentSize();
    dispatchAll();
    // As a dialog placed five eighths of the way across a wide form: cut by the right edge.
    auto frame =
        make<XbpDialog>(area, Ref<XbpWindow>(), PosXY{inside.width - 200, 40}, SizeWH{300, 200});
    frame->create();
    // The frame begins 200 before the right edge but is 300 wide, so it moves 100 to the left. Its
    // height fits and stays at 40.
    EXPECT_EQ(frame->currentPos(), (PosXY{inside.width - 300, 40}));
    EXPECT_EQ(frame->widget()->geometry(),
              QRect(static_cast<int>(inside.width) - 300,
                    static_cast<int>(inside.height) - 40 - 200, 300, 200));
    const auto moves = taken(kEventMove, frame);
    ASSERT_EQ(moves.size(), 1u) << "whoever keeps the dialog's place learns the new one";
    EXPECT_EQ(PosXY::from(moves[0].second), frame->currentPos());

    // The program's own moves keep it inside; the user may drag it partly out.
    frame->setPos({-100, inside.height - 100});
    // Both directions are corrected at once: -100 becomes 0, and the top, which would stand 100
    // above the area, comes down to its edge.
    EXPECT_EQ(frame->currentPos(), (PosXY{0, inside.height - 200}));
    frame->setPos({50, 60});
    main->show();
    dispatchAll();
    QWidget* w = frame->widget();
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(100, kDialogBorder + 5));
    // Dragged 80 to the left from 50, the frame ends at -30 and is not pushed back.
    QTest::mouseMove(w, QPoint(100 - 80, kDialogBorder + 5));
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(100 - 80, kDialogBorder + 5));
    EXPECT_EQ(frame->currentPos(), (PosXY{-30, 60}));
}

TEST_F(Geometry, AWindowOnTheDesktopOpensWhollyOnTheScreen) {
    const SizeWH screen = AppDesktop()->currentSize();
    // The frame overhangs the screen by 200 on the right and 50 below, and both are taken back
    // when it is created.
    auto d = make<XbpDialog>(Ref<XbpWindow>(), Ref<XbpWindow>(), PosXY{screen.width - 100, -50},
                             SizeWH{300, 200});
    d->create();
    EXPECT_EQ(d->currentPos(), (PosXY{screen.width - 300, 0}));
    // The widget of a top-level dialog leaves out the frame, so its corner lies one border to the
    // right of the outer corner and a border and a title below it.
    EXPECT_EQ(d->widget()->geometry().topLeft(),
              QPoint(static_cast<int>(screen.width) - 300 + kDialogBorder,
                     static_cast<int>(screen.height) - 200 + kDialogBorder + kDialogTitleHeight));
}

TEST_F(Geometry, WhenTheMainWindowShrinksItsFormsKeepTheirTitleBarsInside) {
    auto main = topLevel({800, 600});
    auto area = main->drawingArea();
    auto form = make<XbpDialog>(area, Ref<XbpWindow>(), PosXY{40, 100}, SizeWH{400, 300});
    form->create();
    auto large = make<XbpDialog>(area, Ref<XbpWindow>(), PosXY{10, 0}, SizeWH{700, 500});
    large->create();
    auto strip = child(area, {0, 0}, {50, 16});
    dispatchAll();

    main->setSize({500, 400});
    const SizeWH inside = area->currentSize();
    // The form's top stands at 100 + 300 = 400, so only an area lower than that forces it to move.
    ASSERT_LT(inside.height, 400);
    EXPECT_EQ(form->currentPos(), (PosXY{40, inside.height - 300}))
        << "the form came down just enough";
    EXPECT_EQ(form->widget()->geometry().top(), 0);
    // Neither 700 nor 500 fits. The left edge goes to 0 and the position below becomes negative,
    // which leaves the title bar visible and cuts the foot.
    EXPECT_EQ(large->currentPos(), (PosXY{0, inside.height - 500}))
        << "a form larger than the area keeps its top-left corner in it";
    EXPECT_EQ(large->widget()->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(strip->currentPos(), (PosXY{0, 0})) << "controls keep their distance from the bottom";
    EXPECT_EQ(taken(kEventMove, form).size(), 1u);

    main->setSize({800, 600});
    EXPECT_EQ(form->currentPos(), (PosXY{40, inside.height - 300}))
        << "a form stays where it went when the window grows again";
}

// A main window made smaller than a form keeps the form's title bar inside and shows scroll
// bars that reach the rest of it: scrolled to their ends, the form's lowest button and its
// close box stand in view and take clicks, and a control that takes the keys out of view is
// scrolled into it. Grown again, the bars go and the form stands where it stood.
TEST_F(Geometry, ScrollBarsReachThePartsOfAFormThatASmallerMainWindowCuts) {
    auto main = topLevel({800, 700});
    // Qt gives the keyboard focus only to widgets of the active window, and the focus is needed
    // later on.
    QApplication::setActiveWindow(main->widget());
    auto area = main->drawingArea();
    auto form = make<XbpDialog>(area, main, PosXY{100, 100}, SizeWH{600, 500});
    form->create();
    // The callbacks add to this list by reference, so it shows which controls were pressed and in
    // what order.
    std::vector<std::string> pressed;
    const auto button = [&](PosXY at, const std::string& caption) {
        auto b = make<XbpPushButton>(form->drawingArea(), Ref<XbpWindow>(), at, SizeWH{100, 25});
        b->setCaption(caption);
        b->create();
        b->activate = [&pressed, caption](const Value&, const Value&, const Ref<XbpWindow>&) {
            pressed.push_back(caption);
        };
        return b;
    };
    // Positions count from the bottom, so "Select" stands at the upper left of the form and
    // "Close" at the lower right. A smaller main window thus shows the first and cuts the second.
    const auto select = button({10, 420}, "Select");
    const auto close = button({480, 10}, "Close");
    form->close = [&pressed](const Value&, const Value&, const Ref<XbpWindow>&) {
        pressed.push_back("close box");
    };
    dispatchAll();
    const QRect before = form->widget()->geometry();
    QWidget* canvas = area->widget();
    // The bars are looked for under the canvas's parent, not in the canvas. The list is made anew
    // at each call because bars come and go with the size.
    const auto bars = [canvas] {
        std::vector<QScrollBar*> shown;
        for (auto* bar : canvas->parentWidget()->findChildren<QScrollBar*>()) {
            if (bar->isVisible()) shown.push_back(bar);
        }
        return shown;
    };
    // Whether the widget stands wholly in the area's part that the bars leave free.
    const auto inView = [canvas, &bars](const QWidget* widget) {
        // Bar positions are relative to the canvas's parent, so the canvas's own offset is taken
        // off. The further 1 ends the view on the last pixel before the bar.
        QRect view = canvas->rect();
        for (const QScrollBar* bar : bars()) {
            if (bar->orientation() == Qt::Vertical) view.setRight(bar->x() - canvas->x() - 1);
            if (bar->orientation() == Qt::Horizontal) view.setBottom(bar->y() - canvas->y() - 1);
        }
        return view.contains(QRect(widget->mapTo(canvas, QPoint(0, 0)), widget->size()));
    };
    QWidget* closeBox = form->widget()->findChild<QToolButton*>();
    ASSERT_TRUE(closeBox);
    EXPECT_TRUE(bars().empty());
    EXPECT_TRUE(inView(close->widget()));

    // The form of 600 x 500 is now too large both ways, so both bars appear.
    main->setSize({500, 400});
    dispatchAll();
    ASSERT_EQ(bars().size(), 2u);
    EXPECT_TRUE(inView(select->widget()));
    EXPECT_FALSE(inView(close->widget()));
    EXPECT_FALSE(inView(closeBox));
    for (QScrollBar* bar : bars())
        bar->setValue(bar->maximum());
    dispatchAll();
    EXPECT_TRUE(inView(close->widget()));
    // A real click at the scrolled place shows that the button is not only drawn there but also
    // takes the mouse.
    QTest::mouseClick(close->widget(), Qt::LeftButton);
    dispatchAll();
    EXPECT_EQ(pressed, std::vector<std::string>{"Close"});
    EXPECT_FALSE(inView(select->widget()));

    // "Select" was scrolled out of view, as just checked, so coming into view again is the work of
    // the focus change.
    SetAppFocus(select);
    dispatchAll();
    EXPECT_TRUE(inView(select->widget())) << "the control that took the keys came into view";
    // Only the horizontal bar is moved. The height reached through the focus must already show the
    // title bar, or the close box would stay hidden.
    for (QScrollBar* bar : bars()) {
        if (bar->orientation() == Qt::Horizontal) bar->setValue(bar->maximum());
    }
    dispatchAll();
    EXPECT_TRUE(inView(closeBox));
    QTest::mouseClick(closeBox, Qt::LeftButton);
    dispatchAll();
    EXPECT_EQ(pressed, (std::vector<std::string>{"Close", "close box"}));

    main->setSize({800, 700});
    dispatchAll();
    EXPECT_TRUE(bars().empty());
    EXPECT_EQ(form->widget()->geometry().size(), before.size());
    // Only the size is compared with the geometry from the start. The place is checked against the
    // form's present position, turned into Qt's top edge.
    const PosXY at = form->currentPos();
    const double top = area->currentSize().height - at.y - form->currentSize().height;
    EXPECT_EQ(form->widget()->geometry().topLeft(),
              QPoint(static_cast<int>(at.x), static_cast<int>(top)));
}

// A window beside the drawing area that grows upward over its foot, as the main window's status
// line does for a long note under the line above it, keeps the bars clear of it: the
// horizontal bar stands above it, the vertical one ends there, scrolled to their ends they
// bring the form's far corner into view above it, and a control that takes the keys is
// scrolled into view above it too. The note's window shrunk again, the horizontal bar goes back
// to the area's foot.
TEST_F(Geometry, TheBarsStandAboveAWindowThatGrowsOverTheAreasFoot) {
    auto main = topLevel({500, 400});
    QApplication::setActiveWindow(main->widget());
    auto area = main->drawingArea();
    const SizeWH client = area->currentSize();
    // The margin of 18 holds the note, 16 high, and the line of 2 above it.
    area->setSize({client.width, client.height - 18});
    area->setPos({0, 18});
    // At 600 x 500 the form is larger than the area from the start, so the bars are there without
    // a resize.
    auto form = make<XbpDialog>(area, main, PosXY{0, 0}, SizeWH{600, 500});
    form->create();
    const auto button = [&form](PosXY at) {
        auto b = make<XbpPushButton>(form->drawingArea(), Ref<XbpWindow>(), at, SizeWH{100, 25});
        b->create();
        return b;
    };
    const auto select = button({10, 420});
    const auto close = button({480, 10});
    auto line = child(main, {0, 16}, {client.width, 2});
    auto note = child(main, {0, 0}, {client.width, 16});
    dispatchAll();
    QWidget* canvas = area->widget();
    // Gives null when no such bar is visible, which is why the result is asserted before it is
    // first used.
    const auto bar = [canvas](Qt::Orientation orientation) -> QScrollBar* {
        for (auto* b : canvas->parentWidget()->findChildren<QScrollBar*>()) {
            if (b->isVisible() && b->orientation() == orientation) return b;
        }
        return nullptr;
    };
    // The second pass picks up events that handling the first ones may have posted.
    const auto settle = [] {
        QApplication::processEvents();
        QApplication::processEvents();
    };
    const int foot = canvas->geometry().bottom();
    ASSERT_TRUE(bar(Qt::Horizontal));
    EXPECT_EQ(bar(Qt::Horizontal)->geometry().bottom(), foot);

    // The area's foot lies 18 above the bottom. A note of 35 with its line of 2 reaches 37 and
    // covers 19 rows of the area; one of 61 reaches 63 and covers 45. The line has to be moved
    // along by hand to stay on top of the note.
    for (const double grown : {35.0, 61.0}) {
        SCOPED_TRACE(grown);
        note->setSize({client.width, grown});
        line->setPos({0, grown});
        settle();
        const QScrollBar* across = bar(Qt::Horizontal);
        const QScrollBar* down = bar(Qt::Vertical);
        ASSERT_TRUE(across && down);
        EXPECT_EQ(across->geometry().bottom(), line->widget()->geometry().top() - 1)
            << "on the line above the note";
        EXPECT_EQ(down->geometry().bottom(), across->geometry().top() - 1);
    }
    // Button and bars are compared in the coordinates of the canvas's parent. QRect's bottom and
    // right are the last pixels inside, so a button that just touches a bar still counts as in
    // view.
    const auto standsInView = [&](const Ref<XbpPushButton>& b) {
        const QRect place(b->widget()->mapTo(canvas->parentWidget(), QPoint(0, 0)),
                          b->widget()->size());
        return place.bottom() < bar(Qt::Horizontal)->geometry().top() &&
               place.right() < bar(Qt::Vertical)->geometry().left() && place.top() >= 0;
    };
    SetAppFocus(close);
    dispatchAll();
    settle();
    EXPECT_TRUE(standsInView(close)) << "the control with the keys came into view";
    // The smallest values bring back the form's upper left corner, where "select" stands, and that
    // pushes "close" out again.
    for (QScrollBar* b : {bar(Qt::Horizontal), bar(Qt::Vertical)})
        b->setValue(b->minimum());
    settle();
    EXPECT_TRUE(standsInView(select));
    EXPECT_FALSE(standsInView(close));
    for (QScrollBar* b : {bar(Qt::Horizontal), bar(Qt::Vertical)})
        b->setValue(b->maximum());
    settle();
    EXPECT_TRUE(standsInView(close)) << "the bars' ends bring the form's far corner into view";
    // The form's last row has to lie directly above the bar: the scroll range grows by what the
    // note covers, with no empty space beyond the form.
    const QRect shown(form->widget()->mapTo(canvas->parentWidget(), QPoint(0, 0)),
                      form->widget()->size());
    EXPECT_EQ(shown.bottom(), bar(Qt::Horizontal)->geometry().top() - 1) << "and no further";

    // The note is still at 61 here, so this shows that the bar also gives the covered space back.
    note->setSize({client.width, 16});
    line->setPos({0, 16});
    settle();
    ASSERT_TRUE(bar(Qt::Horizontal));
    EXPECT_EQ(bar(Qt::Horizontal)->geometry().bottom(), foot);
}

}  // namespace
