/*
 * Drives the printer dialog as a user would: opens it with fxPrinteS, clicks or presses keys on
 * the real Qt widgets, lets dispatchAll run the queued events, and then reads the outcome. The
 * outcome shows in the dialog's own controls, the boxes and setup calls the fixture's service
 * recorded, the painter calls in `calls`, the status text and the PDF files the printers wrote.
 * Controls are found by class and caption. The colour and orientation choices outlive a dialog, so
 * they are state shared between openings and are set back before a test begins.
 */
#include <QApplication>
#include <QListWidget>
#include <filesystem>
#include <functional>

#include "tests/support/test_helpers.h"
#include "tests/ulk2win/print/preview_fixture.h"
#include "ulk2win/toolkit/toolkit.h"

namespace {

class PrinterDialogTest : public PrintTest {
  protected:
    void SetUp() override {
        // The fixture comes first, then the choices: a test that left BlackWhite or Landscape
        // behind would otherwise change what the next test's dialog shows and prints.
        PrintTest::SetUp();
        // The run's choices start as a new run has them.
        Array choices = printerDialogChoices();
        choices[kChoiceColors] = kPrintColored;
        choices[kChoiceOrientation] = kPrinterPortrait;
    }

    // The dialog as the graph's Print action opens it: the painter's pages 1 of `pages`.
    Ref<XbpDialog> openForPainter(const Value& pages = 3, const Value& lColorS = {}) {
        // The arguments count by position. The tenth is lGen, without which Print and Preview do
        // nothing; after it come the painter's text, the first page, the number of pages and
        // lColorS, which as false disables the Colors group. The result is empty where no dialog
        // could be opened.
        const Ref<XbpDialog> d = fxPrinteS({}, {}, {}, {}, {}, {}, {}, {}, {}, true,
                                           std::string(kPainterText), 1, pages, lColorS);
        dispatchAll();
        return d;
    }

    static Ref<XbpWindow> find(const Ref<XbpWindow>& d, std::string_view cls,
                               std::string_view caption) {
        return fGetChildA(d, cls, caption);
    }
    static Ref<XbpWindow> button(const Ref<XbpWindow>& d, std::string_view caption) {
        return find(d, "XbpPushButton", caption);
    }
    static Ref<XbpWindow> radio(const Ref<XbpWindow>& d, std::string_view caption) {
        return find(d, "XbpRadioButton", caption);
    }
    // The list box has no caption to search for, so it is reached as the first child of its
    // captioned group. A missing group gives an empty reference.
    static Ref<XbpListBox> list(const Ref<XbpDialog>& d) {
        const Ref<XbpWindow> box = find(d, "XbpStatic", "Installed Printers:");
        return box ? refCast<XbpListBox>(box->childList().front()) : Ref<XbpListBox>();
    }
    // The entries chosen in the two radio groups.
    static std::string chosen(const Ref<XbpDialog>& d) {
        // The captions are asked in a fixed order, colours before orientation, so the result
        // compares as plain text, such as "Colored,Portrait". A button whose data is not a logical
        // value counts as not chosen.
        std::string out;
        for (const char* caption : {"Colored", "BlackWhite", "Portrait", "Landscape"}) {
            if (radio(d, caption)->getData().logicalOr(false))
                out += std::string(out.empty() ? "" : ",") + caption;
        }
        return out;
    }
    // A user's click on entry `row` (1-based) of the printer list.
    void markEntry(const Ref<XbpDialog>& d, int row) {
        // Rows count from 1 here and from 0 in Qt, so row 3 is item(2). visualItemRect answers in
        // viewport coordinates, which is why the click goes to the viewport and not to the list
        // widget itself.
        auto* widget = static_cast<QListWidget*>(list(d)->widget());
        const QRect place = widget->visualItemRect(widget->item(row - 1));
        QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, place.center());
        dispatchAll();
    }
    // The dialog's outer size for a drawing area of that size.
    static SizeWH outerFor(SizeWH area) {
        // The border counts on both sides in each direction, the title bar in the height alone.
        return {area.width + 2 * kDialogBorder,
                area.height + 2 * kDialogBorder + kDialogTitleHeight};
    }
    // A key pressed where the focus is, as a user presses it, and what it leads to.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Qt has no focus widget while none of its windows is active, so a test must have put the
        // focus somewhere before it presses a key.
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        dispatchAll();
    }
    // The caption of the control with the focus, or its class where it has none.
    static std::string focused() {
        // Called without an argument, SetAppFocus just tells the focus. The printer list has no
        // caption and so comes out as "XbpListBox".
        const Ref<XbpWindow> focus = SetAppFocus();
        const std::string caption = focus->caption().strOr("");
        return caption.empty() ? focus->className() : caption;
    }
    // A preview is a child of the desktop even though the dialog owns it, so the search runs
    // there. An empty result is how the tests see that no preview is open.
    Ref<PreviewWindowS> openPreview() {
        for (const Ref<XbpWindow>& w : AppDesktop()->childList()) {
            if (auto preview = refCast<PreviewWindowS>(w)) return preview;
        }
        return {};
    }
};

TEST_F(PrinterDialogTest, WithoutPrintersOnlyTheBoxShows) {
    service.printerList.clear();
    // Counted before the attempt, so that a dialog created and left behind would show as one
    // window more.
    const std::size_t windows = AppDesktop()->childList().size();
    EXPECT_FALSE(openForPainter());
    ASSERT_EQ(service.shown.size(), 1u);
    EXPECT_EQ(service.shown[0].kind, ShownInteraction::Message);
    EXPECT_EQ(service.shown[0].text, "Error - There are no printers installed!");
    EXPECT_EQ(service.shown[0].title, "Printers Sample");
    EXPECT_EQ(AppDesktop()->childList().size(), windows) << "no dialog";
    EXPECT_EQ(SetAppWindow(), Ref<XbpWindow>(mainWindow()));
    EXPECT_EQ(status(), "") << "nothing else happens";
}

TEST_F(PrinterDialogTest, OpensCentredModalWithTheDefaultPrinterMarked) {
    // "Lab" is the second of the fixture's two printers, so the mark on {2} cannot come from
    // simply taking the first entry.
    service.defaultPrinterName = "Lab";
    const Ref<XbpDialog> d = openForPainter();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->title(), "Windows Print");
    const SizeWH desktop = AppDesktop()->currentSize();
    EXPECT_EQ(d->currentSize(), (SizeWH{460, 280}));
    // Half pixels are rounded: a desktop 1025 wide would give 282.5 and so a left edge at 283.
    EXPECT_EQ(d->currentPos(), (PosXY{std::round((desktop.width - 460) / 2),
                                      std::round((desktop.height - 280) / 2)}));
    EXPECT_EQ(d->modalState(), kAppModal);
    EXPECT_EQ(SetAppWindow(), Ref<XbpWindow>(d));
    // The focus is on the dialog itself at first, not on one of its controls.
    EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(d));
    EXPECT_EQ(d->setFontCompoundName(), "8.MS Sans Serif");
    const Ref<XbpListBox> printers = list(d);
    ASSERT_TRUE(printers);
    EXPECT_EQ(printers->numItems(), 2);
    EXPECT_EQ(printers->getItem(1), "Office");
    EXPECT_EQ(show(printers->getData()), "{2}") << "the default printer";
    EXPECT_EQ(chosen(d), "Colored,Portrait");
    EXPECT_FALSE(button(d, "Printer Settings")->isEnabled());
    EXPECT_EQ(status(), "") << "no status text of its own";

    // False as the sixth argument makes the dialog modeless; left empty, as in openForPainter, it
    // is application modal.
    const Ref<XbpDialog> other = refCast<XbpDialog>(fxPrinteS({}, {}, "Other", {}, {}, false));
    EXPECT_EQ(other->modalState(), kModeless);
}

TEST_F(PrinterDialogTest, ADefaultPrinterOutsideTheListMarksNothing) {
    // With two printers and a default that matches neither, the dialog does not fall back to the
    // first entry.
    service.defaultPrinterName = "Elsewhere";
    const Ref<XbpDialog> d = openForPainter();
    EXPECT_EQ(show(list(d)->getData()), "{}");
}

TEST_F(PrinterDialogTest, LaysOutTheControlsForItsSize) {
    // Without lGen the format group takes the left part, and the printer group moves right by 0.3
    // of the area's width: 0.3 * 450 + 15 = 150. Its width is then 305 - 150 = 155 instead of 290,
    // so that its right edge stays at 305 in both cases.
    const struct {
        bool lGen;
        double boxX;
    } cases[] = {{true, 15}, {false, 0.3 * 450 + 15}};
    Array format = Array{"A4", "Letter"};
    // The dialog finds the formats under the name aFormatP, not through an argument. The binding
    // has to stand before the dialog is opened.
    const Binding formats("aFormatP", format);
    for (const auto& c : cases) {
        // The fifth argument is the outer size, while the places below are worked out for a
        // drawing area of 450 by 250; outerFor turns the one into the other. The size is asserted
        // first, since a wrong area would make all the places fail at once.
        const Ref<XbpDialog> d = fxPrinteS(
            {}, {}, {}, {}, Array{outerFor({450, 250}).width, outerFor({450, 250}).height}, {}, {},
            {}, "Format:", c.lGen);
        dispatchAll();
        ASSERT_EQ(d->drawingArea()->currentSize(), (SizeWH{450, 250}));
        // Positions are lower left corners with y counted upwards, so "Print" at 5 is the lowest
        // button and "Orientation" at 178 the topmost group. The right column is 0.3 * 450 = 135
        // wide and ends at 445, 5 short of the area's edge.
        const struct {
            Ref<XbpWindow> control;
            PosXY pos;
            SizeWH size;
        } places[] = {
            {button(d, "Print"), {310, 5}, {135, 20}},
            {button(d, "Preview"), {310, 30}, {135, 20}},
            {button(d, "Printer Settings"), {310, 55}, {135, 20}},
            {button(d, "Close"), {310, 80}, {135, 20}},
            {find(d, "XbpStatic", "Colors"), {310, 105}, {135, 68}},
            {find(d, "XbpStatic", "Orientation"), {310, 178}, {135, 68}},
            {find(d, "XbpStatic", "Installed Printers:"), {c.boxX, 5}, {305 - c.boxX, 240}},
            {list(d), {5, 5}, {295 - c.boxX, 220}},
        };
        for (const auto& p : places) {
            EXPECT_EQ(p.control->currentPos(), p.pos)
                << c.lGen << " " << p.control->caption().strOr("list");
            EXPECT_EQ(p.control->currentSize(), p.size)
                << c.lGen << " " << p.control->caption().strOr("list");
        }
        const Ref<XbpWindow> formatGroup = find(d, "XbpStatic", "Format:");
        // The group needs both: lGen false and a bound format list. Its radio buttons carry the
        // entries of that list as captions.
        EXPECT_EQ(static_cast<bool>(formatGroup), !c.lGen);
        if (formatGroup) {
            EXPECT_EQ(formatGroup->currentPos(), (PosXY{5, 5}));
            EXPECT_EQ(formatGroup->currentSize(), (SizeWH{135, 240}));
            EXPECT_TRUE(radio(d, "Letter"));
        }
        EXPECT_EQ(d->drawingArea()->childFromName(kIdPrinterOrientation),
                  find(d, "XbpStatic", "Orientation"));
        d->destroy();
    }
}

TEST_F(PrinterDialogTest, WithoutAFormatListThereIsNoFormatGroup) {
    // Everything the group needs is given except the binding of aFormatP; the caption "Format:"
    // alone makes no group.
    const Ref<XbpDialog> d = fxPrinteS({}, {}, {}, {}, {}, {}, {}, {}, "Format:", false);
    EXPECT_FALSE(find(d, "XbpStatic", "Format:"));
}

TEST_F(PrinterDialogTest, ChoicesLastTheRunAndOutliveResizes) {
    Ref<XbpDialog> d = openForPainter();
    QTest::mouseClick(radio(d, "BlackWhite")->widget(), Qt::LeftButton);
    QTest::mouseClick(radio(d, "Landscape")->widget(), Qt::LeftButton);
    dispatchAll();
    EXPECT_EQ(chosen(d), "BlackWhite,Landscape");
    // The new size makes the dialog build its groups again, so the marks have to come from the
    // kept choices and not from the old radio buttons.
    d->setSize({520, 330});
    dispatchAll();
    EXPECT_EQ(chosen(d), "BlackWhite,Landscape") << "the groups built anew";
    // The 8 is the border at both sides: 0.3 * 512 = 153.6, rounded to 154.
    EXPECT_EQ(find(d, "XbpStatic", "Colors")->currentSize().width, std::round(0.3 * (520 - 8)));
    click(button(d, "Close"));
    EXPECT_TRUE(d->isDestroyed());

    d = openForPainter();
    EXPECT_EQ(chosen(d), "BlackWhite,Landscape") << "the next opening in the run";
    d->setSize({120, 100});  // too low for the groups: they get no height
    dispatchAll();
    // The height stops at 0 where the calculation would leave less than nothing.
    EXPECT_EQ(find(d, "XbpStatic", "Colors")->currentSize().height, 0);
}

TEST_F(PrinterDialogTest, MarkingAPrinterConnectsToItAndTellsItsColourMode) {
    // The third field tells whether the printer prints in colour; false is what makes the status
    // say Black/White. Added last, the printer is row 3 of the list.
    service.printerList.push_back({"Mono", folder / "Mono.pdf", false});
    const Ref<XbpDialog> d = openForPainter();
    markEntry(d, 3);
    EXPECT_EQ(status(), "Mono:Black/White");
    markEntry(d, 2);
    EXPECT_EQ(status(), "Lab:Colored");
    click(button(d, "Print"));
    // "Office" was not marked by hand in this test, so a file of that name would mean that the job
    // ignored the marked entry.
    EXPECT_EQ(pdfPageCount(pdfOf("Lab")), 3) << "printed on the marked printer";
    EXPECT_FALSE(std::filesystem::exists(pdfOf("Office")));
}

TEST_F(PrinterDialogTest, ClosingGivesBackTheApplicationWindowAndTheFocus) {
    const std::string ways[] = {"Close", "close box", "destroyed"};
    for (const std::string& way : ways) {
        const Ref<XbpDialog> d = openForPainter();
        if (way == "Close") click(button(d, "Close"));
        if (way == "close box") {
            // A posted event only waits in the queue; the dialog closes when dispatchAll delivers
            // it. destroy() below needs no such turn.
            PostAppEvent(kEventClose, {}, {}, d);
            dispatchAll();
        }
        if (way == "destroyed") d->destroy();
        EXPECT_TRUE(d->isDestroyed()) << way;
        EXPECT_EQ(SetAppWindow(), Ref<XbpWindow>(mainWindow())) << way;
        EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(mainWindow()->drawingArea())) << way;
        // The application window is named again, not only found through a fallback.
        EXPECT_EQ(SetAppWindow(mainWindow()), Ref<XbpWindow>(mainWindow())) << way;
    }
}

// The keyboard alone: Tab runs as the controls stand (the list, then the column at the right
// from the top, a radio group at its checked button, the disabled "Printer Settings" passed
// by), Enter presses the focused button, and Esc closes the dialog from whatever has the focus.
TEST_F(PrinterDialogTest, AnswersTabEnterAndEscAsTheScreenShowsIt) {
    const Ref<XbpDialog> d = openForPainter();
    // Landscape is the second button of its group. Were Portrait still checked, a Tab that merely
    // stops at the group's first button would pass as well.
    QTest::mouseClick(radio(d, "Landscape")->widget(), Qt::LeftButton);
    dispatchAll();
    SetAppFocus(list(d));
    std::vector<std::string> order;
    // Six steps for five stops: the sixth has to come round to the list again. The Orientation
    // group comes before Colors because it stands higher.
    for (int i = 0; i < 6; ++i) {
        press(Qt::Key_Tab);
        order.push_back(focused());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Landscape", "Colored", "Close", "Preview", "Print",
                                               "XbpListBox"}));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), "Print");

    // From "Print" one more step back leads to "Preview", which Enter then presses.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    press(Qt::Key_Return);
    ASSERT_TRUE(openPreview()) << "Enter pressed Preview";
    press(Qt::Key_Escape);
    EXPECT_FALSE(openPreview());
    EXPECT_FALSE(d->isDestroyed()) << "Esc in the preview closed the preview only";

    SetAppFocus(list(d));
    // Landscape, Colored, Close: three steps from the list, as in the order above.
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Tab);
    EXPECT_EQ(focused(), "Close");
    press(Qt::Key_Return);
    EXPECT_TRUE(d->isDestroyed()) << "Enter pressed Close";

    // Functions rather than controls, because every round opens a new dialog and the controls of
    // the previous one are gone.
    const std::function<Ref<XbpWindow>(const Ref<XbpDialog>&)> places[] = {
        [](const Ref<XbpDialog>& at) { return list(at); },
        [](const Ref<XbpDialog>& at) { return radio(at, "Colored"); },
        [](const Ref<XbpDialog>& at) { return button(at, "Print"); },
    };
    for (const auto& place : places) {
        const Ref<XbpDialog> again = openForPainter();
        SetAppFocus(place(again));
        press(Qt::Key_Escape);
        EXPECT_TRUE(again->isDestroyed()) << focused();
        EXPECT_EQ(SetAppWindow(), Ref<XbpWindow>(mainWindow()));
    }
    // Counts over the whole test: neither Enter on "Close" nor the Esc rounds, one of them on
    // "Print", ran the painter.
    EXPECT_EQ(calls.size(), 1u) << "only the one preview painted";
}

// With one printer and no default, that printer is the one chosen; with none chosen, Print and
// Preview say so and make nothing, and a preview without a printer still closes by "Close".
TEST_F(PrinterDialogTest, PrintNeedsAChosenPrinterAndAnOnlyPrinterIsChosen) {
    service.defaultPrinterName = "";
    service.printerList = {pdfPrinter("Office")};
    Ref<XbpDialog> d = openForPainter(1);
    EXPECT_EQ(show(list(d)->getData()), "{1}") << "the only printer";
    click(button(d, "Print"));
    EXPECT_EQ(pdfPageCount(pdfOf("Office")), 1);
    d->destroy();
    // The first job has left its call here, and the part below expects none at all.
    calls.clear();

    service.printerList = {pdfPrinter("Office"), pdfPrinter("Lab")};
    d = openForPainter(1);
    EXPECT_EQ(show(list(d)->getData()), "{}");
    // Taken with the dialog already open, so one window more could only be a preview.
    const std::size_t windows = AppDesktop()->childList().size();
    service.shown.clear();
    click(button(d, "Print"));
    click(button(d, "Preview"));
    const std::string told =
        "Windows Print: No printer is chosen! Mark one of the installed "
        "printers first.";
    // One box for each of the two clicks, both with the same text.
    EXPECT_EQ(service.boxes(), (std::vector<std::string>{told, told}));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(AppDesktop()->childList().size(), windows) << "no preview";
    // Office's file is already there from the first job, so Lab's is the one that can tell whether
    // something was printed.
    EXPECT_FALSE(std::filesystem::exists(pdfOf("Lab")));

    markEntry(d, 2);
    service.shown.clear();
    click(button(d, "Print"));
    EXPECT_TRUE(service.boxes().empty());
    EXPECT_EQ(pdfPageCount(pdfOf("Lab")), 1) << "printed once one is marked";
}

// The focus goes back to the control it came from, so that the keys go on there: the form's
// Print button.
TEST_F(PrinterDialogTest, ClosingGivesTheFocusBackToTheControlItCameFrom) {
    auto print = make<XbpPushButton>(mainWindow()->drawingArea(), Ref<XbpWindow>(), PosXY{10, 10},
                                     SizeWH{80, 20});
    print->setCaption("Print");
    print->create();
    // The round that keeps the button must run first, since the other one destroys it.
    for (const bool gone : {false, true}) {
        SetAppFocus(print);
        const Ref<XbpDialog> d = openForPainter();
        EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(d));
        // The control goes while the dialog is still open, so the dialog must notice on closing
        // that the place it would return to no longer exists, and use the main window's drawing
        // area instead.
        if (gone) print->destroy();
        PostAppEvent(kEventClose, {}, {}, d);
        dispatchAll();
        EXPECT_EQ(SetAppFocus(),
                  gone ? Ref<XbpWindow>(mainWindow()->drawingArea()) : Ref<XbpWindow>(print))
            << (gone ? "the owner, where the control is gone" : "the control");
    }
}

TEST_F(PrinterDialogTest, PrintRunsOneJobInTheChosenColourAndOrientation) {
    const Ref<XbpDialog> d = openForPainter();
    QTest::mouseClick(radio(d, "BlackWhite")->widget(), Qt::LeftButton);
    QTest::mouseClick(radio(d, "Landscape")->widget(), Qt::LeftButton);
    dispatchAll();
    click(button(d, "Print"));
    EXPECT_EQ(status(), "Printing...Done!");
    // One painter call makes the whole job: the file below has three pages from it. The preview,
    // by contrast, calls the painter anew for each paint.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(show(calls[0].colorMode), "2");
    // The first two numbers are the sheet's width and height, so landscape has the larger one in
    // front.
    EXPECT_EQ(show(calls[0].paper), "{2970, 2100, 50, 50, 2918, 2048}") << "landscape";
    const std::string file = pdfOf("Office");
    ASSERT_EQ(pdfPageCount(file), 3);
    const QImage first = pdfPageImage(file, 1);
    EXPECT_GT(first.width(), first.height());
    EXPECT_EQ(pageInk(first).coloured, 0);
    // The check for ink keeps an empty page, which has no coloured pixels either, from passing as
    // black and white.
    EXPECT_GT(pageInk(first).inked, 1000);
    EXPECT_FALSE(d->isDestroyed()) << "the dialog stays for another job";
    EXPECT_EQ(AppDesktop()->childList().back(), Ref<XbpWindow>(d)) << "no window left behind";
}

TEST_F(PrinterDialogTest, APrinterWithoutOrientationKeepsItsOwn) {
    // The last field says whether the printer can change its orientation; with false the Landscape
    // choice must not reach the paper.
    service.printerList = {{"Fixed", folder / "Fixed.pdf", true, false}};
    service.defaultPrinterName = "Fixed";
    const Ref<XbpDialog> d = openForPainter(1);
    QTest::mouseClick(radio(d, "Landscape")->widget(), Qt::LeftButton);
    dispatchAll();
    click(button(d, "Print"));
    ASSERT_EQ(calls.size(), 1u);
    // Elements count from 1, so this is the sheet's width: 2100 here, where a turned sheet has
    // 2970.
    EXPECT_EQ(calls[0].paper.get(1).num(), 2100) << "portrait as it was";
}

TEST_F(PrinterDialogTest, WithoutLGenPrintAndPreviewDoNothing) {
    // The painter and its pages are given, so false for lGen is what keeps the two buttons from
    // acting.
    const Ref<XbpDialog> d =
        fxPrinteS({}, {}, {}, {}, {}, {}, {}, {}, {}, false, std::string(kPainterText), 1, 3);
    dispatchAll();
    const std::size_t windows = AppDesktop()->childList().size();
    click(button(d, "Print"));
    click(button(d, "Preview"));
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(std::filesystem::exists(pdfOf("Office")));
    EXPECT_EQ(AppDesktop()->childList().size(), windows);
    EXPECT_EQ(status(), "");
}

TEST_F(PrinterDialogTest, AColourChoiceShownDisabledStillCounts) {
    // Set before the dialog opens, because with the group disabled no click could choose it
    // afterwards.
    printerDialogChoices()[kChoiceColors] = kPrintBlackWhite;
    const Ref<XbpDialog> d = openForPainter(1, false);
    const Ref<XbpWindow> colors = find(d, "XbpStatic", "Colors");
    EXPECT_FALSE(colors->isEnabled());
    // Disabling the group reaches its radio buttons too, while those of the Orientation group stay
    // usable.
    EXPECT_FALSE(radio(d, "Colored")->isEnabled());
    EXPECT_TRUE(radio(d, "Portrait")->isEnabled());
    click(button(d, "Print"));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(show(calls[0].colorMode), "2");
}

// "Printer Settings" is never enabled by the dialog; when something enables it, the printer's
// own dialog opens (no window of the program is made for it) and the Orientation group shows
// what the printer then has.
TEST_F(PrinterDialogTest, PrinterSettingsShowThePrintersOrientation) {
    // This is what the printer's own dialog will report as chosen when the button opens it.
    service.setupOrientation = kPrinterLandscape;
    const Ref<XbpDialog> d = openForPainter();
    const std::size_t windows = AppDesktop()->childList().size();
    button(d, "Printer Settings")->enable();
    click(button(d, "Printer Settings"));
    EXPECT_EQ(service.count(ShownInteraction::PrinterSetup), 1u);
    EXPECT_EQ(AppDesktop()->childList().size(), windows);
    EXPECT_EQ(chosen(d), "Colored,Landscape");
    // The kept choice changes along with the radio buttons, so the next opening and the next job
    // follow it as well.
    EXPECT_EQ(printerDialogChoices()[kChoiceOrientation].num(), kPrinterLandscape);
}

// The orientation chosen with "Printer Settings" in the preview turns the preview's page, shows
// in the dialog's Orientation group and goes on paper: the next Print prints what the preview
// showed last.
TEST_F(PrinterDialogTest, TheOrientationChosenInThePreviewIsShownAndPrinted) {
    // Both directions are tried, since one alone could pass with an orientation that never changes
    // or is always turned the same way.
    const struct {
        const char* chosenBefore;
        int inThePreview;
        const char* shownAfter;
        bool wide;
    } cases[] = {
        {"Portrait", kPrinterLandscape, "Colored,Landscape", true},
        {"Landscape", kPrinterPortrait, "Colored,Portrait", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosenBefore);
        // Without this the second round could read the first round's page if its own job wrote
        // nothing.
        std::filesystem::remove(pdfOf("Office"));
        service.setupOrientation = c.inThePreview;
        const Ref<XbpDialog> d = openForPainter(1);
        QTest::mouseClick(radio(d, c.chosenBefore)->widget(), Qt::LeftButton);
        dispatchAll();
        click(button(d, "Preview"));
        const Ref<PreviewWindowS> preview = openPreview();
        ASSERT_TRUE(preview);
        click(fGetChildA(preview, "XbpPushButton", "Printer Settings"));
        // The rectangle holds left, bottom, right and top, so the differences [2] - [0] and [3] -
        // [1] are width and height.
        const PreviewRect sheet = *preview->previewView();
        EXPECT_EQ(sheet[2] - sheet[0] > sheet[3] - sheet[1], c.wide) << "the preview's sheet";
        EXPECT_EQ(chosen(d), c.shownAfter) << "the dialog shows it";
        click(fGetChildA(preview, "XbpPushButton", "Close"));

        click(button(d, "Print"));
        const QImage paper = pdfPageImage(pdfOf("Office"), 1);
        ASSERT_FALSE(paper.isNull());
        EXPECT_EQ(paper.width() > paper.height(), c.wide) << "the paper";
        // The dialog is application modal and must be gone before the next round opens its own.
        PostAppEvent(kEventClose, {}, {}, d);
        dispatchAll();
    }
}

// The preview opened from the dialog: zoomed, paged and scrolled by its buttons and bars, the
// painter evaluated with its eight names for page 1 of 3 and then the pages after it.
TEST_F(PrinterDialogTest, PreviewShowsThePainterPagesAndGivesTheFocusBack) {
    const Ref<XbpDialog> d = openForPainter();
    click(button(d, "Preview"));
    const Ref<PreviewWindowS> preview = openPreview();
    ASSERT_TRUE(preview);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->owner(), Ref<XbpWindow>(d));
    EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(preview)) << "the dialog does not take it back";
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(show(calls[0].page), "1");
    EXPECT_EQ(show(calls[0].pages), "3");
    EXPECT_EQ(calls[0].printer.as<XbpPrinter>()->devName(), "Office");
    const QImage* page = preview->pageArea()->backingImage();
    // Tolerance 0 counts exact matches of page 1's own colour, so the picture shows which page was
    // painted and not just that something was.
    EXPECT_GT(countNear(*page, kPageRgb[0], 0), 1000);

    const auto previewButton = [&](std::string_view caption) {
        return fGetChildA(preview, "XbpPushButton", caption);
    };
    click(previewButton("Next"));
    // The two zoom steps make the page higher than the window; otherwise the vertical bar would
    // have nothing to scroll and stay disabled.
    click(previewButton("Zoom++"));
    click(previewButton("Zoom++"));
    EXPECT_EQ(show(calls.back().page), "2");
    EXPECT_GT(countNear(*preview->pageArea()->backingImage(), kPageRgb[1], 0), 1000);
    Ref<XbpScrollBar> vertical;
    for (const Ref<XbpWindow>& w : preview->drawingArea()->childList()) {
        // Type 2 marks the vertical bar among the scroll bars of the window.
        if (auto bar = refCast<XbpScrollBar>(w); bar && bar->type == 2) vertical = bar;
    }
    ASSERT_TRUE(vertical->isEnabled());
    QTest::keyClick(vertical->widget(), Qt::Key_End);
    dispatchAll();
    EXPECT_GT(preview->verticalOffset(), 0);
    // One for opening, one for "Next", two for "Zoom++" and one for the End key make 5; a click
    // that painted twice would show here.
    EXPECT_EQ(calls.size(), 5u) << "one paint for the window, each click and the scroll";

    click(previewButton("Close"));
    EXPECT_TRUE(preview->isDestroyed());
    EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(d));
    EXPECT_FALSE(d->isDestroyed());
}

}  // namespace
