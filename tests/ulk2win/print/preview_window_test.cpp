#include <QScrollBar>
#include <QWheelEvent>
#include <array>
#include <filesystem>

#include "tests/support/test_helpers.h"
#include "tests/ulk2win/print/preview_fixture.h"

namespace {

class Preview : public PrintTest {
  protected:
    Ref<XbpPrinter> printer = make<XbpPrinter>();

    // A preview of the painter's pages on the printer "Office", owned by the main window.
    Ref<PreviewWindowS> open(const Value& firstPage = 1, const Value& pages = 3,
                             const Value& colour = kPrintColored, bool shown = true) {
        printer->create("Office");
        auto window = make<PreviewWindowS>();
        window->create(mainWindow(), 1, colour, true, true, std::string(kPainterText), firstPage,
                       pages);
        window->SetPrinter(printer);
        if (shown) window->show();
        dispatchAll();
        return window;
    }

    static Ref<XbpWindow> control(const Ref<PreviewWindowS>& w, std::string_view caption) {
        for (const Ref<XbpWindow>& child : w->drawingArea()->childList()) {
            if (child->caption().strOr("") == caption) return child;
        }
        return {};
    }
    static Ref<XbpScrollBar> bar(const Ref<PreviewWindowS>& w, int type) {
        for (const Ref<XbpWindow>& child : w->drawingArea()->childList()) {
            const auto scrollBar = refCast<XbpScrollBar>(child);
            if (scrollBar && scrollBar->type == type) return scrollBar;
        }
        return {};
    }
    static std::string enabledButtons(const Ref<PreviewWindowS>& w) {
        std::string out;
        for (const char* caption :
             {"Printer Settings", "Close", "Zoom++", "Zoom--", "Next", "Previous"}) {
            if (control(w, caption)->isEnabled())
                out += std::string(out.empty() ? "" : ",") + caption;
        }
        return out;
    }
    static const QImage& pageImage(const Ref<PreviewWindowS>& w) {
        return *w->pageArea()->backingImage();
    }
    // Ends the window by its "Close" button, its close box or Esc pressed where the focus is.
    void closeBy(const Ref<PreviewWindowS>& w, std::string_view closer) {
        if (closer == "Close") return click(control(w, "Close"));
        if (closer == "Esc") {
            QApplication::setActiveWindow(w->widget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        } else {
            PostAppEvent(kEventClose, {}, {}, w);
        }
        dispatchAll();
    }
    // Presses a key on a scroll bar, as a user does.
    void press(const Ref<XbpScrollBar>& scrollBar, Qt::Key key) {
        QTest::keyClick(scrollBar->widget(), key);
        dispatchAll();
    }
    // Presses a key where the window has the keys.
    void press(const Ref<PreviewWindowS>& w, Qt::Key key) {
        QApplication::setActiveWindow(w->widget());
        QTest::keyClick(QApplication::focusWidget(), key);
        dispatchAll();
    }
    // Turns the mouse wheel over the page area by Qt's angles (120 a notch, above 0 away from
    // the user).
    void turnWheel(const Ref<PreviewWindowS>& w, int x, int y) {
        QWidget* page = w->pageArea()->widget();
        const QPointF at(page->width() / 2.0, page->height() / 2.0);
        QWheelEvent wheel(at, page->mapToGlobal(at), {}, {x, y}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(page, &wheel);
        dispatchAll();
    }
    // Where a rectangle of the paper (page units from its lower-left corner) stands in the page
    // area now.
    static GraRect shownAt(const Ref<PreviewWindowS>& w, const GraRect& onPaper) {
        const PreviewRect v = *w->previewView();
        const double x = (v[2] - v[0]) / 2100, y = (v[3] - v[1]) / 2970;
        return {v[0] + onPaper.left * x, v[1] + onPaper.bottom * y, v[0] + onPaper.right * x,
                v[1] + onPaper.top * y};
    }
};

TEST_F(Preview, ComesUpHiddenModalAndWithEveryControlButCloseDisabled) {
    const Ref<PreviewWindowS> w = open(Value(), 3, kPrintColored, false);
    EXPECT_EQ(w->className(), "PreviewWindowS");
    EXPECT_EQ(w->title(), "Previews");
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->modalState(), kAppModal);
    EXPECT_EQ(w->page(), 0) << "a first page of NIL is page 0";
    const SizeWH desktop = AppDesktop()->currentSize();
    EXPECT_EQ(w->currentPos(), (PosXY{0, 40}));
    EXPECT_EQ(w->currentSize(), (SizeWH{desktop.width, desktop.height - 40}));
    EXPECT_EQ(enabledButtons(w), "Close");
    EXPECT_FALSE(bar(w, 1)->isEnabled());
    EXPECT_FALSE(bar(w, 2)->isEnabled());
    EXPECT_TRUE(calls.empty()) << "nothing is painted before the window shows";

    auto unmodal = make<PreviewWindowS>();
    unmodal->create(mainWindow(), 1, 1, false);
    EXPECT_EQ(unmodal->modalState(), kAppModal) << "modal whatever lModal says";
}

// Every control stays inside the drawing area, the column of buttons at the right.
TEST_F(Preview, LaysOutItsControlsForTheDrawingArea) {
    const Ref<PreviewWindowS> w = open(1, 3, kPrintColored, false);
    for (const SizeWH size : {SizeWH{800, 560}, SizeWH{640, 480}}) {
        w->setSize(size);
        dispatchAll();
        const SizeWH area = w->drawingArea()->currentSize();
        const double x0 = area.width - 85;
        const struct {
            Ref<XbpWindow> control;
            PosXY pos;
            SizeWH size;
        } places[] = {
            {control(w, "Printer Settings"), {x0, 15}, {80, 20}},
            {control(w, "Close"), {x0, 65}, {80, 20}},
            {control(w, "Zoom++"), {x0, 115}, {80, 20}},
            {control(w, "Zoom--"), {x0, 165}, {80, 20}},
            {control(w, "Next"), {x0, 215}, {80, 20}},
            {control(w, "Previous"), {x0, 265}, {80, 20}},
            {w->pageArea(), {5, 15}, {x0 - 20, area.height - 20}},
            {bar(w, 1), {5, 5}, {x0 - 20, 10}},
            {bar(w, 2), {x0 - 15, 15}, {10, area.height - 20}},
        };
        for (const auto& p : places) {
            EXPECT_EQ(p.control->currentPos(), p.pos) << p.control->caption().strOr("bar");
            EXPECT_EQ(p.control->currentSize(), p.size) << p.control->caption().strOr("bar");
            EXPECT_LE(p.pos.y + p.size.height, area.height) << "inside the drawing area";
        }
        const SizeWH page = w->pageArea()->currentSize();
        EXPECT_EQ(*w->previewRect(), (PreviewRect{1, 1, page.width - 2, page.height - 2}));
    }
}

TEST_F(Preview, TheFirstPaintShowsPageOneOfThePainterAndEnablesTheButtons) {
    const Ref<PreviewWindowS> w = open();
    ASSERT_EQ(calls.size(), 1u);
    const PainterCall& call = calls[0];
    EXPECT_EQ(call.deviceClass, "XbpStatic") << "the page area, not a printer";
    EXPECT_EQ(show(call.paper), show(printer->paperSize())) << "the paper unchanged";
    EXPECT_EQ(call.x, 50);
    EXPECT_EQ(call.y, 50) << "the printable area's lower-left corner";
    EXPECT_EQ(show(call.page), "1");
    EXPECT_EQ(show(call.pages), "3");
    EXPECT_EQ(show(call.colorMode), "1");
    EXPECT_EQ(call.printer.as<XbpPrinter>(), printer);
    EXPECT_EQ(enabledButtons(w), "Printer Settings,Close,Zoom++,Next");
    EXPECT_FALSE(bar(w, 1)->isEnabled()) << "the sheet fits at zoom 1";
    EXPECT_FALSE(bar(w, 2)->isEnabled());

    // The sheet is centred, and the painter's box lies where the paper puts it.
    const PreviewRect view = *w->previewView();
    const PreviewRect area = *w->previewRect();
    EXPECT_NEAR((view[0] + view[2]) / 2, area[0] + area[2] / 2, 1);
    const QImage& image = pageImage(w);
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xffffff) != kPageRgb[0]) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    const double xScale = (view[2] - view[0]) / 2100;
    const double yScale = (view[3] - view[1]) / 2970;
    EXPECT_NEAR(left, view[0] + 150 * xScale, 2);
    EXPECT_NEAR(right + 1, view[0] + 1950 * xScale, 2);
    const int h = image.height();
    EXPECT_NEAR(h - 1 - bottom, view[1] + 150 * yScale, 2);
    EXPECT_NEAR(h - top, view[1] + 2820 * yScale, 2);
    EXPECT_GT(countNear(image, 0xffffff, 0), 1000) << "the white sheet around the box";
}

TEST_F(Preview, ZoomsInAndOutInStepsOf1Point2Between1And5) {
    const Ref<PreviewWindowS> w = open();
    const double expected[] = {1.2,      1.44,      1.728,      2.0736, 2.48832,
                               2.985984, 3.5831808, 4.29981696, 5};
    for (const double zoom : expected) {
        click(control(w, "Zoom++"));
        EXPECT_NEAR(w->zoom(), zoom, 1e-9);
        EXPECT_TRUE(bar(w, 2)->isEnabled()) << zoom << ": the sheet is taller than the area";
    }
    EXPECT_EQ(enabledButtons(w), "Printer Settings,Close,Zoom--,Next") << "Zoom++ stops at 5";
    EXPECT_EQ(calls.size(), 10u) << "one paint per click";

    press(bar(w, 2), Qt::Key_End);
    press(bar(w, 1), Qt::Key_End);
    EXPECT_GT(w->verticalOffset(), 0);
    EXPECT_GT(w->horizontalOffset(), 0);
    click(control(w, "Zoom--"));
    EXPECT_NEAR(w->zoom(), 5 / 1.2, 1e-9);
    for (int i = 0; i < 8; ++i)
        click(control(w, "Zoom--"));
    EXPECT_EQ(w->zoom(), 1) << "back at 1 after as many steps";
    EXPECT_EQ(w->horizontalOffset(), 0);
    EXPECT_EQ(w->verticalOffset(), 0);
    EXPECT_EQ(enabledButtons(w), "Printer Settings,Close,Zoom++,Next");
    EXPECT_FALSE(bar(w, 2)->isEnabled());
}

TEST_F(Preview, PagesStepWithNextAndPreviousWithinThePainterCount) {
    const struct {
        Value firstPage;
        Value painterCount;
        std::vector<std::string> steps;  // a button, then the page and the enabled paging buttons
    } cases[] = {
        {1, {}, {"Next", "2 Next,Previous", "Next", "3 Previous", "Previous", "2 Next,Previous"}},
        {1, 2, {"Next", "2 Previous"}},  // the painter's count wins over the caller's 3
        {0, {}, {"Next", "1 Next"}},     // page 0 shows page 1; Previous stays enabled there
    };
    for (const auto& c : cases) {
        painterResult = c.painterCount;
        const Ref<PreviewWindowS> w = open(c.firstPage);
        for (std::size_t i = 0; i < c.steps.size(); i += 2) {
            click(control(w, c.steps[i]));
            std::string paging = std::to_string(static_cast<int>(w->page())) + " ";
            for (const char* b : {"Next", "Previous"}) {
                if (control(w, b)->isEnabled())
                    paging += std::string(paging.back() == ' ' ? "" : ",") + b;
            }
            EXPECT_EQ(paging, c.steps[i + 1]) << show(c.firstPage) << " after " << c.steps[i];
        }
        w->destroy();
    }
    painterResult = {};
    const Ref<PreviewWindowS> w = open(0);
    EXPECT_EQ(enabledButtons(w), "Printer Settings,Close,Zoom++,Next,Previous");
    EXPECT_EQ(show(calls.back().page), "0") << "the painter brings page 0 to page 1 itself";
    EXPECT_GT(countNear(pageImage(w), kPageRgb[0], 0), 0);
    click(control(w, "Next"));
    EXPECT_GT(countNear(pageImage(w), kPageRgb[0], 0), 0);
    click(control(w, "Next"));
    EXPECT_EQ(countNear(pageImage(w), kPageRgb[0], 0), 0);
    EXPECT_GT(countNear(pageImage(w), kPageRgb[1], 0), 0) << "page 2 in its colour";
}

TEST_F(Preview, ScrollBarsMoveTheSheetAndShowTheOffsets) {
    const Ref<PreviewWindowS> w = open();
    for (int i = 0; i < 3; ++i)
        click(control(w, "Zoom++"));
    const Ref<XbpScrollBar> vertical = bar(w, 2);
    ASSERT_TRUE(vertical->isEnabled());
    const PreviewRect area = *w->previewRect();
    EXPECT_EQ(w->previewView()->at(3), area[3]) << "the sheet's top edge shows first";
    EXPECT_EQ(show(vertical->getData()), "1");

    const std::size_t paints = calls.size();
    press(vertical, Qt::Key_Home);
    EXPECT_EQ(calls.size(), paints) << "no change of the offset, no paint";

    press(vertical, Qt::Key_PageDown);  // a page step of the bar: ten positions
    const double overflow =
        (w->previewView()->at(3) - w->previewView()->at(1)) - (area[3] - area[1]);
    EXPECT_NEAR(w->verticalOffset(), overflow * 10 / 39, 1e-9);
    EXPECT_EQ(calls.size(), paints + 1);

    press(vertical, Qt::Key_End);
    EXPECT_NEAR(w->verticalOffset(), overflow, 1e-9);
    EXPECT_NEAR(w->previewView()->at(1), area[1], 1e-9) << "the sheet's bottom edge in view";
    EXPECT_EQ(show(vertical->getData()), "40");

    // The platform repaints the page area: zoom, page and offsets stay, and the bars show them.
    const PreviewRect before = *w->previewView();
    w->pageArea()->invalidateRect();
    dispatchAll();
    EXPECT_EQ(*w->previewView(), before);
    EXPECT_EQ(show(vertical->getData()), "40");
    EXPECT_NEAR(w->zoom(), 1.728, 1e-9);

    // A zoom step scales the offset, within the overflow of the sheet it had before.
    click(control(w, "Zoom++"));
    EXPECT_NEAR(w->verticalOffset(), overflow, 1e-9);
    EXPECT_GT(w->previewView()->at(1), -overflow);
    EXPECT_LT(w->previewView()->at(1), area[1]);
    EXPECT_LT(vertical->getData().num(), 40) << "the bar shows the offset on the larger sheet";
}

// Page Up and Page Down scroll a zoomed page by the page area's height less a tenth, and the
// wheel over it by a tenth a notch, within the sheet's overflow, wherever the keys are in the
// window but on a scroll bar, whose own keys step its positions; a sheet that fits stays.
TEST_F(Preview, PageKeysAndTheWheelScrollAZoomedPage) {
    const Ref<PreviewWindowS> w = open();
    const PreviewRect area = *w->previewRect();
    const double height = area[3] - area[1];
    std::size_t paints = calls.size();
    press(w, Qt::Key_PageDown);
    turnWheel(w, 0, -120);
    EXPECT_EQ(calls.size(), paints) << "at zoom 1 the sheet fits and does not move";

    for (int i = 0; i < 3; ++i)
        click(control(w, "Zoom++"));
    ASSERT_TRUE(control(w, "Zoom++")->widget()->hasFocus());
    ASSERT_EQ(w->verticalOffset(), 0);
    const double overflow = (w->previewView()->at(3) - w->previewView()->at(1)) - height;
    ASSERT_GT(overflow, 0);
    paints = calls.size();
    press(w, Qt::Key_PageDown);
    EXPECT_NEAR(w->verticalOffset(), std::min(overflow, height * 0.9), 1e-9);
    EXPECT_EQ(calls.size(), paints + 1);
    press(w, Qt::Key_PageUp);
    EXPECT_EQ(w->verticalOffset(), 0);
    turnWheel(w, 0, -120);  // a notch towards the user: what lies below
    EXPECT_NEAR(w->verticalOffset(), height * 0.1, 1e-9);
    turnWheel(w, 0, 60);
    EXPECT_NEAR(w->verticalOffset(), height * 0.05, 1e-9);
    turnWheel(w, 0, -120000);
    EXPECT_NEAR(w->verticalOffset(), overflow, 1e-9);
    EXPECT_EQ(show(bar(w, 2)->getData()), "40") << "the bar shows it";
    EXPECT_NEAR(w->previewView()->at(1), area[1], 1e-9) << "the sheet's foot in view";
    turnWheel(w, 0, 120000);
    EXPECT_EQ(w->verticalOffset(), 0);

    // Sideways, on a sheet wider than the page area.
    while (control(w, "Zoom++")->isEnabled())
        click(control(w, "Zoom++"));
    const double width = area[2] - area[0];
    ASSERT_GT(w->previewView()->at(2) - w->previewView()->at(0), width);
    const double left = w->horizontalOffset();
    turnWheel(w, -120, 0);
    EXPECT_NEAR(w->horizontalOffset(), left + width * 0.1, 1e-9);

    // A scroll bar that has the keys keeps its own: ten of its forty positions.
    const Ref<XbpScrollBar> vertical = bar(w, 2);
    press(vertical, Qt::Key_Home);
    press(vertical, Qt::Key_PageDown);
    const double barOverflow = (w->previewView()->at(3) - w->previewView()->at(1)) - height;
    EXPECT_NEAR(w->verticalOffset(), barOverflow * 10 / 39, 1e-9);
}

// A zoomed page opens where the painter drew on it, as a graph of the picture's size is drawn
// at the page's foot: in each direction, whole in the middle of the page area where it fits,
// else from its left or top edge, which stands in the first quarter of the area. A page drawn
// over its whole height opens at its top. Once the user scrolls, a zoom step keeps the user's
// place, until the page is back at zoom 1.
TEST_F(Preview, AZoomedPageOpensWhereThePainterDrew) {
    painterBox = GraRect{250, 250, 1050, 750};  // 80 by 50 mm, from the origin at {50, 50}
    const GraRect drawn{300, 300, 1100, 800};
    const Ref<PreviewWindowS> w = open();
    const PreviewRect area = *w->previewRect();
    // The span [from, to] in the window [low, high]; `atFrom` names the edge it starts from.
    const auto expectShown = [](double from, double to, double low, double high, bool atFrom) {
        if (to - from < high - low - 2) {
            EXPECT_GE(from, low);
            EXPECT_LE(to, high);
        } else if (to - from > high - low + 2) {
            const double inside = atFrom ? from - low : high - to;
            EXPECT_GE(inside, 0) << "its edge is in view";
            EXPECT_LE(inside, (high - low) / 4) << "and it fills the most of the area";
        }
    };
    bool larger = false;
    for (int step = 1; control(w, "Zoom++")->isEnabled(); ++step) {
        SCOPED_TRACE(step);
        click(control(w, "Zoom++"));
        const GraRect at = shownAt(w, drawn);
        EXPECT_GT(w->previewView()->at(3), area[3]) << "the sheet's empty top is out of view";
        expectShown(at.left, at.right, area[0], area[2], true);
        expectShown(at.bottom, at.top, area[1], area[3], false);
        larger = larger || at.right - at.left > area[2] - area[0] + 2;
        EXPECT_GT(countNear(pageImage(w), kPageRgb[0], 0), 1000) << "what was drawn shows";
    }
    EXPECT_TRUE(larger) << "at zoom 5 the drawing is wider than the page area";

    // The user's place: the sheet's top, which a zoom step keeps.
    while (control(w, "Zoom--")->isEnabled())
        click(control(w, "Zoom--"));
    click(control(w, "Zoom++"));
    press(w, Qt::Key_PageUp);
    EXPECT_EQ(w->verticalOffset(), 0);
    click(control(w, "Zoom++"));
    EXPECT_EQ(w->verticalOffset(), 0);
    EXPECT_EQ(w->previewView()->at(3), area[3]);
    // Back at zoom 1, the next zoom opens where the painter drew again.
    click(control(w, "Zoom--"));
    click(control(w, "Zoom--"));
    click(control(w, "Zoom++"));
    EXPECT_GT(w->previewView()->at(3), area[3]);
    w->destroy();

    painterBox.reset();
    const Ref<PreviewWindowS> whole = open();
    click(control(whole, "Zoom++"));
    EXPECT_EQ(whole->previewView()->at(3), area[3]) << "a page drawn whole opens at its top";
    EXPECT_EQ(whole->verticalOffset(), 0);
}

TEST_F(Preview, CloseTheCloseBoxAndEscEachEndTheWindow) {
    for (const char* closer :
         {"Close", "close box", "Esc", "Esc after Zoom++", "Esc after Zoom--"}) {
        SCOPED_TRACE(closer);
        const Ref<PreviewWindowS> w = open();
        if (std::string_view(closer).starts_with("Esc after ")) {
            click(control(w, "Zoom++"));
            if (std::string_view(closer).ends_with("Zoom--")) {
                click(control(w, "Zoom++"));
                click(control(w, "Zoom--"));
            }
            ASSERT_TRUE(control(w, "Zoom++")->widget()->hasFocus() ||
                        control(w, "Zoom--")->widget()->hasFocus())
                << "the button used has the focus";
        }
        EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(w));
        closeBy(w, closer);
        EXPECT_TRUE(w->isDestroyed());
        EXPECT_EQ(w->presSpace()->status(), 0);
        EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(mainWindow())) << "back to the owner";
    }
}

TEST_F(Preview, AnOwnerThatIsNoWindowTakesNoFocus) {
    printer->create("Office");
    auto w = make<PreviewWindowS>();
    w->create(printer, 1, 1, true, true, std::string(kPainterText), 1, 1);
    w->SetPrinter(printer);
    const Ref<XbpWindow> focus = SetAppFocus();
    w->destroy();
    EXPECT_EQ(SetAppFocus(), focus);
    EXPECT_TRUE(SetAppFocus()->isCreated());
}

TEST_F(Preview, WithoutAUsablePrinterNothingIsDrawnAndCloseStillEndsIt) {
    const std::string unusable[] = {"no printer", "not connected"};
    for (const std::string& what : unusable) {
        auto w = make<PreviewWindowS>();
        w->create(mainWindow(), 1, 1, true, true, std::string(kPainterText), 1, 3);
        if (what == "not connected") w->SetPrinter(make<XbpPrinter>());
        w->show();
        dispatchAll();
        EXPECT_TRUE(calls.empty()) << what;
        EXPECT_EQ(enabledButtons(w), "Close") << what;
        closeBy(w, what == "no printer" ? "Esc" : "Close");
        EXPECT_TRUE(w->isDestroyed()) << what;
    }
}

TEST_F(Preview, PrinterSettingsOpenThePrintersDialogAndRepaintOnItsPaper) {
    service.setupOrientation = kPrinterLandscape;
    const Ref<PreviewWindowS> w = open();
    click(control(w, "Printer Settings"));
    ASSERT_EQ(service.count(ShownInteraction::PrinterSetup), 1u);
    EXPECT_EQ(service.shown.back().text, "Office");
    EXPECT_EQ(show(calls.back().paper), "{2970, 2100, 50, 50, 2920, 2050}");
    const PreviewRect view = *w->previewView();
    EXPECT_GT(view[2] - view[0], view[3] - view[1]) << "a landscape sheet";
}

// A print job runs the painter once on the printer: every page, a new page between them.
TEST_F(Preview, PrintsEveryPageIntoOneJob) {
    const struct {
        int colour;
        bool coloured;
    } cases[] = {{kPrintColored, true}, {kPrintBlackWhite, false}};
    for (const auto& c : cases) {
        std::filesystem::remove(pdfOf("Office"));
        calls.clear();
        printer->create("Office");
        auto w = make<PreviewWindowS>();
        w->create(printer, 1, c.colour, true, true, std::string(kPainterText), 1, 3);
        w->SetPrinter(printer);
        w->PrintPreview();
        w->destroy();
        EXPECT_EQ(status(), "Printing...Done!");
        EXPECT_FALSE(statusIsRed());
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].deviceClass, "XbpPrinter");
        EXPECT_EQ(show(calls[0].paper), "{2100, 2970, 50, 50, 2048, 2918}") << "5 and 6 less 2";
        EXPECT_EQ(calls[0].x, 0);
        EXPECT_EQ(calls[0].y, 0);
        EXPECT_EQ(show(calls[0].page), "1");

        const std::string file = pdfOf("Office");
        ASSERT_EQ(pdfPageCount(file), 3);
        for (int page = 1; page <= 3; ++page) {
            const PageInk ink = pageInk(pdfPageImage(file, page));
            EXPECT_GT(ink.inked, 1000) << page;
            EXPECT_EQ(ink.coloured > 0, c.coloured) << page;
        }
    }
}

TEST_F(Preview, AFailedJobIsReportedInRed) {
    service.printerList = {{"Broken", folder / "missing/out.pdf"}};
    printer->create("Broken");
    auto w = make<PreviewWindowS>();
    w->create(printer, 1, 1, true, true, std::string(kPainterText), 1, 2);
    w->SetPrinter(printer);
    w->PrintPreview();
    EXPECT_EQ(status(), "Printing...Error, the printer cannot start the job!");
    EXPECT_TRUE(statusIsRed());
    EXPECT_TRUE(calls.empty());
}

}  // namespace
