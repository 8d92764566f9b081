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
    setGlobal("aPodPlot", fSuperPlotStartUp());
}

void fxPlSuper() {
    readDescriptionFile(settingsFile(), global("aPodPlot").array());
}

void fxQuit() {
    const std::string file = settingsFile();
    const bool written = writeSettingsArrayFile(file, global("aPodPlot").array());
    if (!written && !fConfirm("The settings could not be written to " + file +
                                  "! Quit anyway, without this run's graph description?",
                              " Warning! ", kIconStop, kButtonsYesNo)) {
        return;
    }
    // A run killed while it wrote the settings left its temporary file beside them, which no
    // later write would take again: once the settings are whole in place, such files go.
    if (written) ReplacingWriter::eraseLeftovers(file);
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
