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

// Moves a settings file that is no description to the first name beside it that nothing
// holds, numbered from 1, so that no file kept before is written over; the name, or "" when
// it could not be moved.
std::string moveAside(const std::string& file) {
    constexpr int kNumbers = 1000;
    const std::string folder = global("cExeDir").strOr("");
    for (int n = 1; n < kNumbers; ++n) {
        const std::string name = folder + "VantorWin." + std::to_string(n) + ".INI";
        if (FILEEXISTS(name) || ISDIR(name)) continue;
        return FRENAME(file, name) == 0 ? name : std::string();
    }
    return {};
}

// A file in the settings file's place that is no description (a data file put there) would
// fill every field with its lines, and Quit would write them back as the settings: the program
// starts from its start-up description instead, and the file goes out of the way, where Quit
// does not write over it.
void keepAside(const std::string& file, const std::string& why) {
    const std::string kept = moveAside(file);
    const std::string where =
        kept.empty()
            ? ". The file could not be kept under another name beside it and stays as it is."
            : ", and the file is kept as " + kept + ".";
    fConfirm("No graph description! " + why + "; the program starts from its start-up description" +
                 where,
             " Warning! ", kIconStop, kButtonsOk);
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
    const std::string file = settingsFile();
    const Array pod = global("aPodPlot").array();
    if (const std::optional<std::string> why = whyNoDescription(file, pod))
        return keepAside(file, *why);
    readDescriptionFile(file, pod);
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
