#include <array>
#include <string_view>

#include "app/app.h"
#include "ulk2win/files/files.h"
#include "ulk2win/plot/plot.h"

namespace {

// The settings file keeps the graph description between runs, in the program's folder.
std::string settingsFile() {
    return global("cExeDir").strOr("") + "VantorWin.INI";
}

Array pair(const Value& x, const Value& y) {
    return Array{x, y};
}

// The description a first start shows. The blank texts of the scales and axis titles are
// part of it: their lengths are what the form's fields start with.
Array defaultPlotDescription() {
    Array colors;
    for (int k = 1; k <= 15; ++k)
        colors.push(std::to_string(k));
    colors.push(0);

    Array pod(kPlotDescriptionSize);
    pod[kPlotDataFile] = "";
    pod[kPlotXColumns] = "1";
    pod[kPlotYColumns] = "2";
    pod[kPlotSkipLines] = "0";
    pod[kPlotDelimiter] = ",";
    pod[kPlotPictureSize] = pair("600", "500");
    pod[kPlotOffset] = pair("0", "0");
    pod[kPlotAxesOffset] = pair("30", "30");
    pod[kPlotScaleFrom] = pair(" ", " ");
    pod[kPlotScaleTo] = pair("  ", "   ");
    pod[kPlotScaleStep] = pair(" ", "  ");
    pod[kPlotLog] = pair(false, false);
    pod[kPlotAxisTitles] = pair("   ", "    ");
    pod[kPlotGraphTitle] = "";
    pod[kPlotCurveLabels] = "";
    pod[kPlotFonts] = "6.Tahoma;10.Tahoma";
    pod[kPlotCaptureFile] = "Graf.JPG";
    pod[kPlotConnectPoints] = true;
    pod[kPlotCapturePicture] = true;
    pod[kPlotMarkers] = true;
    pod[kPlotXAsString] = false;
    pod[kPlotGridLines] = true;
    pod[kPlotReadFromFile] = pair(false, true);
    pod[kPlotPrintCurvesSeparately] = false;
    pod[kPlotSpline] = true;
    pod[kPlotClipboard] = true;
    pod[kPlotHistogram] = false;
    pod[kPlotUncertainty] = false;
    pod[kPlotDoubleGraph] = false;
    pod[kPlotLinearInterpolation] = false;
    pod[kPlotCurveColors] = colors;
    pod[kPlotThickLine] = false;
    pod[kPlotPrintPictureSize] = false;
    pod[kPlotOneLineType] = false;
    pod[kPlotSelectPoints] = false;
    pod[kPlotXYPairs] = false;
    return pod;
}

}  // namespace

void fxReBegin() {
    fPublicPosX();
    fPublicX();
}

void fPublicPosX() {
    setGlobal("aPosMain", Array{Value(), Value()});
    setGlobal("aSizMain", Array{800, 700});
}

void fPublicX() {
    setGlobal("crlf", "\r\n");
    setGlobal("cExeDir", fGetDir(APPNAME(true)));
    setGlobal("cInpDir", fDefDir());
    setGlobal("cWrkDir", fDefDir());
    setGlobal("aPosPlot", Array{Value(), Value()});
    setGlobal("aSizPlot", Array{450, 550});
    setGlobal("aPodPlot", defaultPlotDescription());
}

void fxPlSuper() {
    fSuperGumbBeriShraniA(settingsFile(), Value(), global("aPodPlot").array(), true);
}

void fxQuit() {
    fSuperGumbBeriShraniA(settingsFile(), Value(), global("aPodPlot").array(), false);
    fDeleteLog();
    throw ProgramEnd{};
}

void fDeleteLog() {
    constexpr std::array<std::string_view, 4> kLogs = {"PlotSele.LOG", "PlotVal.LOG",
                                                       "PlotValY.LOG", "MinMax.LOG"};
    for (const std::string_view log : kLogs) {
        if (FILEEXISTS(log)) FERASE(log);
    }
}
