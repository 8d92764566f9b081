/*
 * Checks the main window's layout, its reaction to moves, resizes and closing, and the state that
 * AppSys sets up. Tests that need the main loop post a close event and then call Main(), which
 * works through the queue and leaves with the ProgramEnd exception; the window can still be
 * examined after that. Other tests use dispatchAll() to handle what is queued without entering the
 * loop. The status line may be replaced during a run, so it is fetched anew with statusLine()
 * wherever the current one is meant.
 */
#include "tests/support/main_window_test.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "app/app.h"
#include "tests/support/test_helpers.h"
#include "ulk2win/convert/convert.h"
#include "ulk2win/plot/plot.h"
#include "ulk2win/shell/shell.h"
#include "ulk2win/toolkit/toolkit.h"

namespace {

class MainWindow : public MainWindowTest {};

TEST_F(MainWindow, IsBuiltCentredWithItsDrawingAreaAboveTheStatusBar) {
    const auto main = mainWindow();
    ASSERT_TRUE(main);
    EXPECT_EQ(main->title(), "Vantor, Version 1.1.4, 23.11.2005");
    EXPECT_TRUE(main->isTopLevel());
    EXPECT_TRUE(main->isSizeable());
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->icon, kResourceIcon);
    EXPECT_FALSE(main->widget()->windowIcon().isNull());
    EXPECT_EQ(main->currentSize(), (SizeWH{800, 700}));
    const SizeWH screen = AppDesktop()->currentSize();
    // Half of the space left over on each axis, cut to a whole number: a screen of 1367 x 768
    // gives (1367 - 800) / 2 = 283.5, so 283, and (768 - 700) / 2 = 34.
    const PosXY centred{INT((screen.width - 800) / 2), INT((screen.height - 700) / 2)};
    EXPECT_EQ(main->currentPos(), centred);
    EXPECT_EQ(PosXY::from(pos), centred) << "the centred position is written into the pair";

    const auto area = main->drawingArea();
    // Positions count from the bottom left, so y = 18 leaves the lowest 18 pixels to the status
    // bar. The area's height is short by the same 18 and reaches the top of the client area.
    EXPECT_EQ(area->currentPos(), (PosXY{0, 18}));
    EXPECT_EQ(area->currentSize().height, main->clientSize().height - 18);
    EXPECT_EQ(area->setColorBG(), 8);
    const auto children = main->childList();
    ASSERT_EQ(children.size(), 4u);
    EXPECT_EQ(children[0], Ref<XbpWindow>(area));
    EXPECT_EQ(children[1]->className(), "XbpMenuBar");
    // The status line is the last child; the start-up test below finds it with back().
    EXPECT_EQ(children[3], Ref<XbpWindow>(statusLine()));
    EXPECT_EQ(SetAppWindow(), Ref<XbpWindow>(main));
    EXPECT_EQ(SetAppFocus(), Ref<XbpWindow>(main));
}

TEST_F(MainWindow, MovesAndResizesAreWrittenIntoThePairs) {
    const auto main = mainWindow();
    main->setSize({700, 500});
    main->setPos({10, 20});
    dispatchAll();
    EXPECT_EQ(PosXY::from(pos), (PosXY{10, 20}));
    EXPECT_EQ(SizeWH::from(size), (SizeWH{700, 500}));
    // With the origin at the bottom left, a new window size leaves both positions as they were.
    EXPECT_EQ(main->drawingArea()->currentPos(), (PosXY{0, 18}));
    EXPECT_EQ(statusLine()->currentPos(), (PosXY{0, 0}));
}

TEST_F(MainWindow, TheCloseBoxSavesTheDescriptionRemovesTheWorkLogsAndEndsTheProgram) {
    namespace fs = std::filesystem;
    const TempFolder folder;
    // Declared after the folder and so destroyed before it. The logs are made and looked for by
    // relative names in this directory, while the settings file is looked for in programFolder.
    const CurrentDirGuard here(folder.path());
    for (const char* name : {"MinMax.LOG", "PlotVal.LOG", "Points2.LOG"})
        std::ofstream(name) << "x";

    mainWindow()->widget()->close();
    EXPECT_THROW(dispatchAll(), ProgramEnd);
    EXPECT_FALSE(fs::exists("MinMax.LOG"));
    EXPECT_FALSE(fs::exists("PlotVal.LOG"));
    EXPECT_TRUE(fs::exists("Points2.LOG")) << "not a work log that the exit removes";
    EXPECT_TRUE(fs::exists(programFolder + "VantorWin.INI"));
}

TEST_F(MainWindow, TheMainLoopRebuildsTheStatusBarAfterEveryResize) {
    const auto main = mainWindow();
    fxMsg("Error!", "R");
    const Ref<XbpStatic> old = statusLine();
    main->setSize({1000, 700});
    // Posted after the resize, so that the loop has the resize to handle before the close ends it.
    PostAppEvent(kEventClose, {}, {}, main);
    EXPECT_THROW(Main(), ProgramEnd);
    EXPECT_TRUE(old->isDestroyed());
    EXPECT_EQ(statusLine()->caption().str(), "Error!");
    EXPECT_EQ(statusColour(), kColorDarkRed) << "written back in the colour it had";
    EXPECT_EQ(statusLine()->currentSize().width, main->drawingArea()->currentSize().width);
    // Still four: the parts of the old bar are gone and do not pile up beside the new ones.
    EXPECT_EQ(main->childList().size(), 4u);
}

// A text that takes several lines grows the status line, which posts its resize: the main loop
// keeps that line, which a rebuild would start at one line again for the text to grow it, and
// so on without end. A resize of the main window rebuilds the bar at its new width, where the
// text takes the lines it needs there.
TEST_F(MainWindow, TheStatusLineGrownByItsTextIsNoResizeToRebuildFor) {
    const auto main = mainWindow();
    // Handles what is queued so far, so that a resize of the main window left over from before
    // cannot cause the rebuild that this test rules out.
    dispatchAll();
    std::string text;
    // Six times 73 characters make 438, too many for one line in a window 800 wide.
    for (int k = 0; k < 6; ++k)
        text += "the blank line at line 156 ended the data, 1010 lines after it not read; ";
    fxMsg(text, "R");
    const Ref<XbpStatic> grown = statusLine();
    // Kept as a number, since the grown line is destroyed by the rebuild further down and its
    // height is compared after that.
    const double height = grown->currentSize().height;
    EXPECT_GT(height, 16);
    PostAppEvent(kEventClose, {}, {}, main);
    EXPECT_THROW(Main(), ProgramEnd);
    EXPECT_FALSE(grown->isDestroyed());
    EXPECT_EQ(statusLine(), grown);

    main->setSize({1200, 700});
    PostAppEvent(kEventClose, {}, {}, main);
    EXPECT_THROW(Main(), ProgramEnd);
    EXPECT_TRUE(grown->isDestroyed());
    EXPECT_EQ(statusLine()->caption().str(), text);
    EXPECT_EQ(statusColour(), kColorDarkRed);
    EXPECT_LT(statusLine()->currentSize().height, height) << "fewer lines in a wider window";
    EXPECT_GE(statusLine()->currentSize().height,
              statusLine()->captionExtent(statusLine()->currentSize().width).height);
}

// A note of two lines grows the status line over the foot of a main window narrower and lower
// than the form: the horizontal scroll bar stands above the note, in reach of the mouse, the
// note stays whole under it, and the bars' ends bring the form's "Close" into view above them,
// where a click closes the form.
TEST_F(MainWindow, ANoteOfTwoLinesLeavesTheScrollBarsAboveIt) {
    const auto main = mainWindow();
    // Smaller both ways than the form's 600 x 500, so both scroll bars are needed. The run of the
    // main loop that follows lets the status bar be rebuilt at this width before the form opens.
    main->setSize({500, 450});
    PostAppEvent(kEventClose, {}, {}, main);
    EXPECT_THROW(Main(), ProgramEnd);
    fxPlMenu1(1);
    dispatchAll();
    const auto form = refCast<XbpDialog>(fGetChildA(main->drawingArea(), "XbpDialog", "Plot:"));
    ASSERT_TRUE(form);
    fxMsg(
        "the blank line at line 156 ended the data, 1010 lines after it not read; 1000 rows "
        "read from airports.csv",
        "R");
    QApplication::processEvents();
    QApplication::processEvents();
    // Widget geometry counts y from the top down, unlike the toolkit's positions, so "above" means
    // a smaller y from here on.
    const QRect note = statusLine()->widget()->geometry();
    ASSERT_GT(note.height(), 16);
    // With 16 to a line, more than 16 rules out a single line and less than 48 rules out three.
    ASSERT_LT(note.height(), 2 * 16 + 16) << "two lines";

    QWidget* canvas = main->drawingArea()->widget();
    QScrollBar* across = nullptr;
    QScrollBar* down = nullptr;
    for (auto* bar : canvas->parentWidget()->findChildren<QScrollBar*>()) {
        // The conditional picks the pointer that is assigned to, by the bar's orientation. Hidden
        // bars are skipped, so a pointer stays null when its bar is not shown, and the ASSERT
        // below catches that.
        if (bar->isVisible()) (bar->orientation() == Qt::Horizontal ? across : down) = bar;
    }
    ASSERT_TRUE(across && down);
    EXPECT_LT(across->geometry().bottom(), note.top()) << "above the note";
    EXPECT_LT(down->geometry().bottom(), across->geometry().top());
    // A click into each bar's track, next to the arrow at its far end.
    const int thick = across->height();
    // With a thickness of 16 the point lies 24 pixels from the right end and 8 from the bottom:
    // past an arrow 16 wide and 8 into the track, at half the bar's height.
    QTest::mouseClick(across, Qt::LeftButton, {},
                      across->rect().bottomRight() - QPoint(3 * thick / 2, thick / 2));
    QTest::mouseClick(down, Qt::LeftButton, {},
                      down->rect().bottomRight() - QPoint(thick / 2, 3 * thick / 2));
    QApplication::processEvents();
    EXPECT_EQ(across->value(), across->maximum());
    EXPECT_EQ(down->value(), down->maximum());
    const Ref<XbpWindow> close = fGetChildA(form, "XbpPushButton", "Close");
    ASSERT_TRUE(close);
    // Mapped into the coordinates of the canvas's parent, so that it can be compared with the
    // geometry of the bars.
    const QRect button(close->widget()->mapTo(canvas->parentWidget(), QPoint(0, 0)),
                       close->widget()->size());
    EXPECT_LT(button.bottom(), across->geometry().top());
    EXPECT_LT(button.right(), down->geometry().left());
    QTest::mouseClick(close->widget(), Qt::LeftButton);
    dispatchAll();
    EXPECT_FALSE(form->isCreated()) << "closed";
}

// Built on GuiTest and not on MainWindowTest, as the test calls AppSys itself and looks at what
// that changes.
class StartUp : public GuiTest {};

TEST_F(StartUp, SetsTheSwitchesAndTheGlobalStateAndBuildsTheMainWindow) {
    // Set to the opposite of what is expected, so that the check cannot pass on a value that was
    // false beforehand.
    SET(kSetExact, true);
    AppSys();
    EXPECT_FALSE(SET(kSetExact).logical());
    EXPECT_EQ(SET(kSetDateFormat).str(), "dd.mm.yyyy");
    EXPECT_TRUE(SET(kSetCentury).logical());
    EXPECT_EQ(SizeWH::from(global("aSizMain")), (SizeWH{800, 700}));
    const auto main = refCast<XbpDialog>(AppDesktop()->childFromName(1));
    ASSERT_TRUE(main);
    EXPECT_EQ(PosXY::from(global("aPosMain")), main->currentPos());
    // rfind with position 0 tries the start of the text alone: a result of 0 means that the text
    // begins with this prefix.
    EXPECT_EQ(fxMsg().rfind("AN,OS=", 0), 0u) << "the start-up line in the status line";
    EXPECT_EQ(refCast<XbpStatic>(main->childList().back())->setColorFG(), 9);
    // These functions are looked up by name at run time, so the compiler would not notice one that
    // is no longer registered.
    for (const char* name : {"fOCRFontLine", "fOCRFontBox", "fOcraOcrS", "fxSpline", "fFunction1",
                             "fFunction3", "fFunction4", "fVsiFonti"})
        EXPECT_TRUE(isFunction(name)) << name << ", for the texts of page painters";
    for (const char* name : {"fCheckMenuS", "fAzurMenuW", "fxQuit", "fSuperPlotAdvanced"})
        EXPECT_TRUE(isFunction(name)) << name;
    ASSERT_TRUE(main->helpLink) << "F1 in the main window shows help";
    const auto help = main->helpLink->helpObject;
    EXPECT_EQ(help, HelpObject());
    EXPECT_EQ(help->title(), "Windows Help");
    // Topic numbers count from 1 and must match the order in the help file, where the keys come
    // first and the general help second; the HelpFile test in the menu bar's tests holds the file
    // to that order.
    EXPECT_EQ(help->resGeneralHelp, 2);
    EXPECT_EQ(help->resKeysHelp, 1);
}

}  // namespace
