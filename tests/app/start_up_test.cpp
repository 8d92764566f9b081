#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/app.h"
#include "tests/support/main_window_test.h"
#include "ulk2win/convert/convert.h"
#include "ulk2win/plot/plot.h"

namespace {

namespace fs = std::filesystem;

class GlobalState : public MainWindowTest {
  protected:
    Array pod() { return global("aPodPlot").array(); }
};

TEST_F(GlobalState, TheDefaultDescriptionKeepsItsBlankFields) {
    ASSERT_EQ(pod().size(), kPlotDescriptionSize);
    const struct {
        int pos;
        const char* x;
        const char* y;
    } pairs[] = {
        {kPlotPictureSize, "600", "500"}, {kPlotOffset, "0", "0"},
        {kPlotAxesOffset, "30", "30"},    {kPlotScaleFrom, " ", " "},
        {kPlotScaleTo, "  ", "   "},      {kPlotScaleStep, " ", "  "},
        {kPlotAxisTitles, "   ", "    "},
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.pos);
        EXPECT_EQ(pod()[p.pos].array()[1].text(), p.x);
        EXPECT_EQ(pod()[p.pos].array()[2].text(), p.y);
    }
    EXPECT_EQ(pod()[kPlotDataFile].text(), "");
    EXPECT_EQ(pod()[kPlotDelimiter].text(), ",");
    EXPECT_EQ(pod()[kPlotFonts].text(), "6.Tahoma;10.Tahoma");
    EXPECT_EQ(pod()[kPlotCaptureFile].text(), "Graf.JPG");
    EXPECT_TRUE(pod()[kPlotSpline].logical());
    EXPECT_FALSE(pod()[kPlotXYPairs].logical());
    const Array colors = pod()[kPlotCurveColors].array();
    ASSERT_EQ(colors.size(), 16u);
    EXPECT_EQ(colors[1].text(), "1");
    EXPECT_EQ(colors[15].text(), "15");
    EXPECT_EQ(colors[16].num(), 0);
    EXPECT_EQ(global("crlf").text(), "\r\n");
    EXPECT_EQ(global("cInpDir").text(), "/" + CURDIR() + "/");
}

TEST_F(GlobalState, TheSelfTestLeavesThePlotDialogCentredAt600By500) {
    EXPECT_EQ(SizeWH::from(global("aSizPlot")), (SizeWH{450, 550}));
    fTestFunctions();
    EXPECT_EQ(SizeWH::from(global("aSizPlot")), (SizeWH{600, 500}));
    EXPECT_TRUE(global("aPosPlot").array()[1].isNil());
}

TEST_F(GlobalState, TheDescriptionSurvivesTheExitAndTheNextStart) {
    pod()[kPlotDataFile] = "measured.dat";
    pod()[kPlotLog].array()[2] = true;
    EXPECT_THROW(fxQuit(), ProgramEnd);

    fPublicX();
    setGlobal("cExeDir", programFolder);
    EXPECT_EQ(pod()[kPlotDataFile].text(), "");
    fxPlSuper();
    EXPECT_EQ(pod()[kPlotDataFile].text(), "measured.dat");
    EXPECT_TRUE(pod()[kPlotLog].array()[2].logical());
    EXPECT_EQ(pod()[kPlotScaleTo].array()[2].text(), "   ");
}

TEST_F(GlobalState, WithoutASettingsFileTheDefaultStaysAndNothingIsShown) {
    fxPlSuper();
    EXPECT_EQ(pod()[kPlotYColumns].text(), "2");
    EXPECT_TRUE(service.shown.empty());
}

TEST_F(GlobalState, TheStartUpLineJoinsItsPiecesWithoutSeparators) {
    setGlobal("cExeDir", "/opt/vantor/");
    setGlobal("cInpDir", "/data/");
    const std::string line = startUpLine();
    const std::string head = "AN,OS=" + APPNAME(true) + OS() + "cExeDir=/opt/vantor/" +
                             ",cInpDir=/data/,CurDrive=,CurDir=" + CURDIR() + DTOC(DATE());
    EXPECT_EQ(line.substr(0, head.size()), head);
    const std::string time = line.substr(head.size());
    ASSERT_EQ(time.size(), 8u) << line;
    EXPECT_EQ(time[2], ':');
    EXPECT_EQ(time[5], ':');
    EXPECT_EQ(DTOC(DATE()).size(), 10u) << "four-digit years";
}

}  // namespace
