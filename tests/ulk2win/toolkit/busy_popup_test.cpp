#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "platform/gui/long_work.h"
#include "tests/support/main_window_test.h"
#include "tests/support/test_helpers.h"
#include "ulk2win/convert/convert.h"
#include "ulk2win/files/files.h"
#include "ulk2win/toolkit/toolkit.h"

namespace {

// The lines the graph engine shows while it reads a data file.
const Array kReading{"Branje in obdelava podatkov", "s", "data.dat", "...", "X,Y", "Min,Max,Korak"};

class BusyPopup : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        form = make<XbpDialog>(Ref<XbpWindow>(), Ref<XbpWindow>(), PosXY{10, 10}, SizeWH{300, 200});
        form->create();
        field = make<XbpSLE>(form->drawingArea(), Ref<XbpWindow>(), PosXY{10, 10}, SizeWH{100, 25});
        field->create();
        SetAppFocus(field);
        dispatchAll();
    }

    void TearDown() override {
        fWorking1();
        fWorking();
        MainWindowTest::TearDown();
    }

    static Ref<XbpWindow> popupOnTheDesktop() { return AppDesktop()->childFromName(kIdBusyPopup); }

    // A line's size in the popup's font, measured by the drawing primitives themselves.
    static SizeWH lineSize(const Value& line) {
        XbpPresSpace ps;
        ps.create();
        auto font = make<XbpFont>();
        font->create("9.Tahoma");
        GraSetFont(ps, font);
        const GraTextBox box = GraQueryTextBox(ps, ALLTRIM(line.strOr("")));
        return {box.width(), box.height()};
    }

    Ref<XbpDialog> form;
    Ref<XbpSLE> field;
};

TEST_F(BusyPopup, IsSizedToItsLinesCentredModalAndNamed) {
    const Array cases[] = {
        kReading,
        Array{"iiiiiiiiiiii", "WWWWWWW", "short"},  // the widest in pixels, not in characters
        Array{"one line", ""},
    };
    for (const Array& lines : cases) {
        SCOPED_TRACE(show(lines));
        const Ref<XbpDialog> popup = fWorking1("Working...", lines);
        ASSERT_TRUE(popup);
        double widest = 0, height = 0;
        for (const Value& line : lines) {
            const SizeWH s = lineSize(line);
            if (s.width <= widest) continue;
            widest = s.width;
            height = s.height;
        }
        const double n = static_cast<double>(lines.size());
        const SizeWH size{std::round(widest + 80), std::round(height * 2 * n + 20)};
        EXPECT_EQ(popup->currentSize(), size);
        const SizeWH screen = AppDesktop()->currentSize();
        EXPECT_EQ(popup->currentPos(), (PosXY{std::trunc((screen.width - size.width) / 2),
                                              std::trunc((screen.height - size.height) / 2)}));
        EXPECT_EQ(popupOnTheDesktop(), Ref<XbpWindow>(popup));
        EXPECT_EQ(popup->title(), "Working...");
        EXPECT_EQ(popup->modalState(), kAppModal);
        const QWidget* window = popup->widget();
        EXPECT_FALSE(window->windowFlags() &
                     (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "fixed from its first showing";
        EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(popup));

        // One centred line per row, row 1 on top; every cell as high as a row of n + 1/2 rows
        // would be, 25 at most, the lowest 5 above the bottom.
        const Ref<XbpWindow> inside = popup->drawingArea();
        const SizeWH room = inside->currentSize();
        const double pitch = (room.height - (n + 1.5) * 5) / (n + 0.5);
        const auto labels = inside->childList();
        ASSERT_EQ(labels.size(), lines.size());
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const auto label = refCast<XbpStatic>(labels[i]);
            EXPECT_EQ(show(label->caption()), show(lines[i + 1]));
            EXPECT_EQ(label->options, kTextCenter | kTextBottom);
            const double y = 5 + (n - 1 - static_cast<double>(i)) * (pitch + 5);
            EXPECT_EQ(label->currentPos(), (PosXY{5, std::round(y)})) << i;
            EXPECT_EQ(label->currentSize(),
                      (SizeWH{room.width - 20, std::round(std::min(pitch, 25.0))}))
                << i;
        }
        EXPECT_FALSE(fWorking1());
        EXPECT_FALSE(popupOnTheDesktop());
    }
}

TEST_F(BusyPopup, GivesTheFocusBackWhenClosedAndStartsCleanAgain) {
    for (int round = 0; round < 2; ++round) {
        const Ref<XbpDialog> popup = fWorking1("Working...", kReading);
        dispatchAll();
        EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(popup));
        fWorking1();
        dispatchAll();
        EXPECT_FALSE(popup->isCreated());
        EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(field)) << round;
        EXPECT_TRUE(field->widget()->hasFocus());
    }
}

TEST_F(BusyPopup, TakesTheFocusBackAndRedrawsWhenAnotherWindowIsActivated) {
    const Ref<XbpDialog> popup = fWorking1("Working...", kReading);
    dispatchAll();
    fxMsg("before");
    QApplication::setActiveWindow(form->widget());
    dispatchAll();
    EXPECT_EQ(status(), "fWorking1():killDisplayFocus");
    EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(popup));
    EXPECT_EQ(QApplication::activeWindow(), popup->widget());
}

// What the screen shows of a window: what Qt last painted of its top-level window.
QImage onScreen(const Ref<XbpWindow>& window) {
    const QWidget* top = window->widget()->window();
    return QGuiApplication::primaryScreen()->grabWindow(top->winId()).toImage();
}

int darkPixels(const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 100;
    }
    return dark;
}

// The work starts as soon as the popup is opened and takes the program's one thread: the
// popup must stand on the screen, lines and all, before it does.
TEST_F(BusyPopup, IsOnTheScreenWithItsLinesBeforeTheWorkStarts) {
    const Ref<XbpDialog> popup = fWorking1("Working...", kReading);
    const QImage atStart = onScreen(popup);
    QCoreApplication::processEvents();
    const QImage painted = onScreen(popup);
    EXPECT_GT(darkPixels(painted), 100) << "the lines' text";
    EXPECT_EQ(atStart, painted);
}

// While the work runs without returning to the event loop, what changes on the screen is
// painted still, from time to time.
TEST_F(BusyPopup, TheWindowsStayPaintedWhileTheWorkRuns) {
    fWorking1("Working...", kReading);
    QCoreApplication::processEvents();
    const QImage before = onScreen(form);
    field->setData("1,000,000 rows read");
    QImage now = before;
    QElapsedTimer work;
    work.start();
    for (long turn = 1; now == before && work.elapsed() < 10000; ++turn) {
        keepWindowsPainted();
        if (turn % 100000 == 0) now = onScreen(form);
    }
    EXPECT_NE(now, before);
}

// While a box asks the user no work goes on: the popup stands aside under every box and comes
// back once the box is answered, taking the keys again; a popup closed while a box stands
// stays closed.
TEST_F(BusyPopup, StandsAsideWhileABoxAsksTheUser) {
    const Ref<XbpDialog> popup = fWorking1("Working...", kReading);
    dispatchAll();
    std::vector<bool> shownUnderBoxes;
    service.whileShown = [&] { shownUnderBoxes.push_back(popup->widget()->isVisible()); };
    fConfirm("Column read, one data!", "Warning, data error!(Vnesi)", kIconStop, kButtonsOk);
    MsgBox("Error", "Error");
    EXPECT_EQ(shownUnderBoxes, (std::vector<bool>{false, false}));
    EXPECT_TRUE(popup->widget()->isVisible());
    dispatchAll();
    EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(popup));

    service.whileShown = [] { fWorking1(); };
    MsgBox("Error", "Error");
    EXPECT_FALSE(popup->isCreated());
    EXPECT_FALSE(popupOnTheDesktop());
    dispatchAll();
    EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(field));
}

TEST_F(BusyPopup, ACloseWithoutAnOpenPopupDoesNothing) {
    EXPECT_FALSE(fWorking1());

    // A popup that went by other means is not closed again, and the focus stays where it is.
    const Ref<XbpDialog> popup = fWorking1("Working...", kReading);
    popup->destroy();
    const auto other =
        make<XbpSLE>(form->drawingArea(), Ref<XbpWindow>(), PosXY{10, 50}, SizeWH{100, 25});
    other->create();
    SetAppFocus(other);
    dispatchAll();
    EXPECT_FALSE(fWorking1());
    dispatchAll();
    EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(other));
}

TEST_F(BusyPopup, ASecondOpenClosesTheFirstAndKeepsTheFocusToGiveBack) {
    const Ref<XbpDialog> first = fWorking1("Working...", kReading);
    dispatchAll();
    const Ref<XbpDialog> second = fWorking1("Still working...", Array{"a", "b"});
    dispatchAll();
    EXPECT_FALSE(first->isCreated());
    EXPECT_EQ(second->modalState(), kAppModal);
    fWorking1();
    dispatchAll();
    EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(field));
}

TEST_F(BusyPopup, CallsWithoutLinesToShowOpenNothing) {
    const struct {
        Value title, lines;
    } cases[] = {
        {"Working...", Value()},     {Value(), kReading},    {"Working...", Array()},
        {"Working...", Array{"  "}}, {"Working...", "text"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(fWorking1(c.title, c.lines)) << show(c.title) << show(c.lines);
        EXPECT_FALSE(popupOnTheDesktop());
    }
    EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(field));
}

TEST_F(BusyPopup, TheOlderPopupShowsOneTextAtAFixedSize) {
    const Ref<XbpDialog> popup = fWorking("Wait", "Reading data.dat");
    ASSERT_TRUE(popup);
    dispatchAll();
    EXPECT_EQ(popup->currentSize(), (SizeWH{200, 100}));
    EXPECT_EQ(popupOnTheDesktop(), Ref<XbpWindow>(popup));
    EXPECT_EQ(popup->modalState(), kAppModal);
    const auto labels = popup->drawingArea()->childList();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->caption().str(), "Reading data.dat");

    QApplication::setActiveWindow(form->widget());
    dispatchAll();
    EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(popup));

    EXPECT_FALSE(fWorking());
    dispatchAll();
    EXPECT_FALSE(popup->isCreated());
    EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(field));
}

TEST_F(BusyPopup, AWindowsSizeGrowsByWhatIsAdded) {
    EXPECT_EQ(fObjSize(form, 20, -10), (SizeWH{320, 190}));
}

}  // namespace
