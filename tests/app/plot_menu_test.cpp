#include <QApplication>
#include <QPushButton>
#include <QStyleOption>
#include <QTest>
#include <QWidget>

#include "app/app.h"
#include "tests/support/main_window_test.h"
#include "tests/support/menu_clicks.h"
#include "tests/support/test_helpers.h"
#include "ulk2win/plot/plot.h"
#include "ulk2win/toolkit/toolkit.h"

namespace {

class PlotMenu : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        fTestFunctions();
    }

    Ref<XbpMenuBar> bar() { return mainWindow()->menuBar(); }
    Ref<XbpMenu> samples() { return bar()->getItem(2)[kMenuCaption].as<XbpMenu>(); }

    // Chooses "Plot" (item 1) or the sample of item 2 to 14 in the menus.
    void choose(int item) {
        ASSERT_TRUE(item == 1 ? clickMenuEntry(bar(), 1) : clickMenuEntry(samples(), item - 1));
        dispatchAll();
    }

    // The plot dialogs, the children of the main window's drawing area, by title.
    std::vector<Ref<XbpDialog>> plotDialogs() const {
        std::vector<Ref<XbpDialog>> dialogs;
        for (const Ref<XbpWindow>& child : mainWindow()->drawingArea()->childList())
            if (const auto d = refCast<XbpDialog>(child)) dialogs.push_back(d);
        return dialogs;
    }
    Ref<XbpDialog> plotDialog(std::string_view title) const {
        for (const Ref<XbpDialog>& d : plotDialogs())
            if (d->title() == title) return d;
        return {};
    }
    static Array current() { return global("aPodPlot").array(); }
    // The text of the form's data file field, the one entry field of its "Data file" box.
    static std::string dataFileShown(const Ref<XbpDialog>& dialog) {
        const Ref<XbpWindow> box = fGetChildA(dialog, "XbpStatic", "Data file");
        for (const Ref<XbpWindow>& c : box->childList())
            if (c->className() == "XbpSLE") return c->getData().strOr("");
        return "<none>";
    }
    // The plot dialog that a user sees at the middle of the dialog given.
    Ref<XbpDialog> inFrontAtTheMiddleOf(const Ref<XbpDialog>& dialog) const {
        QWidget* area = mainWindow()->drawingArea()->widget();
        const QPoint middle =
            dialog->widget()->geometry().center();  // in the drawing area's coordinates
        for (QWidget* w = area->childAt(middle); w; w = w->parentWidget()) {
            for (const Ref<XbpDialog>& d : plotDialogs())
                if (d->widget() == w) return d;
        }
        return {};
    }
};

TEST_F(PlotMenu, EveryItemOpensItsOwnDialogOnItsDescription) {
    const char* const titles[] = {
        "Plot:",           "Plot:Lines.DAT",   "Plot:Lines.DAT_", "Plot:Trigon.DAT",
        "Plot:Rfi.DAT",    "Plot:Spline.DAT",  "Plot:Log10.DAT",  "Plot:RazDolz.DAT",
        "Plot:Histo.DAT",  "Plot:IK.dat_",     "Plot:IK.dat",     "Plot:CoolQV.DAT",
        "Plot:Dbhis2.DAT", "Plot:Scatter.DAT",
    };
    for (int item = 1; item <= 14; ++item) {
        const Array before = current();
        choose(item);
        const Ref<XbpDialog> dialog = plotDialog(titles[item - 1]);
        ASSERT_TRUE(dialog) << titles[item - 1];
        EXPECT_EQ(dialog->currentSize(), (SizeWH{600, 500}));
        EXPECT_FALSE(dialog->isSizeable());
        EXPECT_FALSE(dialog->drawingArea()->childList().empty()) << "the form stands in it";
        EXPECT_EQ(current().size(), 36u) << "filled up by the form";
        if (item == 1) {
            EXPECT_TRUE(current().sameAs(before)) << "\"Plot\" keeps the current description";
            continue;
        }
        Array expected = sampleDescription(item).array();
        fSuperPlotFillUp(expected);
        EXPECT_EQ(show(current()), show(expected)) << titles[item - 1];
    }
    EXPECT_EQ(plotDialogs().size(), 14u) << "one dialog per title";
}

TEST_F(PlotMenu, ASampleOfTwentyEightElementsIsFilledUpToThirtySix) {
    choose(2);
    // The 28 elements of the table, then the form's fill-up from element 29 on.
    const std::string filled =
        R"~(.F., .F., .F., {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", )~"
        R"~("13", "14", "15", 0}, .F., .T., .F., .F., .F.})~";
    const std::string lines = show(current());
    ASSERT_GT(lines.size(), filled.size());
    EXPECT_EQ(lines.substr(lines.size() - filled.size()), filled) << lines;
    choose(13);
    EXPECT_EQ(show(current()), show(sampleDescription(13))) << "a full sample stays as it is";
}

// A note of one sample's form does not stay into the next sample's form.
TEST_F(PlotMenu, ASampleTakesTheLastSamplesNoteAway) {
    choose(6);
    fxMsg(
        "2 of 12 rows without a number in their Y columns, the first in line 3, not drawn; 12 "
        "rows read from Spline.DAT",
        "R");
    choose(7);
    EXPECT_EQ(status(), "");
}

TEST_F(PlotMenu, ChoosingAnOpenSampleAgainGivesItsValuesInTheSameDialog) {
    choose(6);
    const Ref<XbpDialog> first = plotDialog("Plot:Spline.DAT");
    first->setPos({40, 30});
    current()[kPlotGraphTitle] = "edited";
    const auto oldControls = first->drawingArea()->childList();
    choose(6);
    EXPECT_EQ(plotDialog("Plot:Spline.DAT"), first);
    EXPECT_EQ(first->currentPos(), (PosXY{40, 30}));
    EXPECT_EQ(current()[kPlotGraphTitle].str(), "Spline1");
    EXPECT_TRUE(oldControls.front()->isDestroyed()) << "the form is built anew";
    EXPECT_EQ(plotDialogs().size(), 1u);
}

// "Plot" opens the form of the current description; where a sample's form edits that
// description already, that form comes forward instead of a second one, which would show what
// the description held when it was built while its "Plot" drew what the other form made of it.
// A form left on an earlier description goes on showing and using that one.
TEST_F(PlotMenu, PlotBringsForwardTheFormThatEditsTheCurrentDescription) {
    choose(1);
    const Ref<XbpDialog> plot = plotDialog("Plot:");
    const Array earlier = current();
    choose(2);
    const Ref<XbpDialog> lines = plotDialog("Plot:Lines.DAT");
    ASSERT_TRUE(plot && lines);
    // The user brings "Plot:" forward with a click into it.
    QTest::mouseClick(plot->drawingArea()->widget(), Qt::LeftButton, {}, QPoint(5, 5));
    dispatchAll();
    ASSERT_EQ(inFrontAtTheMiddleOf(lines), plot);

    choose(1);
    EXPECT_EQ(plotDialogs().size(), 2u) << "no second form of the sample's description";
    EXPECT_EQ(inFrontAtTheMiddleOf(lines), lines);
    EXPECT_EQ(formDialogOf(current()), lines);
    EXPECT_EQ(dataFileShown(lines), "Lines.DAT");
    EXPECT_EQ(formDialogOf(earlier), plot) << "the earlier description keeps its form";
    EXPECT_EQ(dataFileShown(plot), earlier[kPlotDataFile].strOr(""));

    // With the sample's form closed, "Plot" opens the current description in "Plot:".
    PostAppEvent(kEventClose, {}, {}, lines);
    dispatchAll();
    choose(1);
    EXPECT_EQ(plotDialogs().size(), 1u);
    EXPECT_EQ(formDialogOf(current()), plot);
    EXPECT_EQ(dataFileShown(plot), "Lines.DAT");
    EXPECT_FALSE(formDialogOf(earlier));
}

TEST_F(PlotMenu, ANewDialogOpensWhereTheLastOneWasMoved) {
    choose(4);
    const Ref<XbpDialog> first = plotDialog("Plot:Trigon.DAT");
    first->setPos({20, 10});
    dispatchAll();
    choose(5);
    EXPECT_EQ(plotDialog("Plot:Rfi.DAT")->currentPos(), (PosXY{20, 10}));
    EXPECT_EQ(SizeWH::from(global("aSizPlot")), (SizeWH{600, 500}));
}

TEST_F(PlotMenu, ADialogIsOwnedByTheMainWindowWhenTheApplicationWindowIsGone) {
    auto printerDialog =
        make<XbpDialog>(Ref<XbpWindow>(), Ref<XbpWindow>(), PosXY{}, SizeWH{300, 200});
    printerDialog->create();
    SetAppWindow(printerDialog);
    choose(7);
    EXPECT_EQ(plotDialog("Plot:Log10.DAT")->owner(), Ref<XbpWindow>(printerDialog));
    printerDialog->destroy();
    choose(8);
    EXPECT_EQ(plotDialog("Plot:RazDolz.DAT")->owner(), Ref<XbpWindow>(mainWindow()));
}

// Whether the widget that has the keys draws the frame that shows it: the style draws it where
// its window was told that the user moves the keys with the keyboard.
bool showsFocusFrame(const QWidget* widget) {
    QStyleOption option;
    option.initFrom(widget);
    return widget->hasFocus() && (option.state & QStyle::State_KeyboardFocusChange);
}

// The form takes the keys at "Select". Opened with Alt+P it shows the focus frame there at
// once, as a control reached with Tab shows it; opened with the mouse it shows none, as
// nothing is moved with keys yet.
TEST_F(PlotMenu, TheFormOpenedWithAKeyShowsWhereTheKeysAre) {
    const auto select = [] { return qobject_cast<QPushButton*>(QApplication::focusWidget()); };
    choose(1);
    const Ref<XbpDialog> byMouse = plotDialog("Plot:");
    ASSERT_TRUE(byMouse);
    ASSERT_TRUE(select());
    EXPECT_EQ(select()->text(), "Select");
    EXPECT_FALSE(showsFocusFrame(select()));
    PostAppEvent(kEventClose, {}, {}, byMouse);
    dispatchAll();
    ASSERT_FALSE(plotDialog("Plot:"));

    QApplication::setActiveWindow(mainWindow()->widget());
    SetAppFocus(mainWindow());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
    dispatchAll();
    ASSERT_TRUE(plotDialog("Plot:"));
    ASSERT_TRUE(select());
    EXPECT_EQ(select()->text(), "Select");
    EXPECT_TRUE(showsFocusFrame(select()));
}

}  // namespace
