#include <array>
#include <string_view>

#include "app/app.h"

void fxReBegin() {
    fPublicPosX();
}

void fPublicPosX() {
    setGlobal("aPosMain", Array{Value(), Value()});
    setGlobal("aSizMain", Array{800, 700});
}

void fxQuit() {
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
