// The status line is found afresh at every call: the main loop rebuilds it after every resize.
#include <array>

#include "ulk2win/convert/convert.h"

namespace {

struct ColorLetters {
    std::string_view letters;
    int plain;
    int bright;
};

constexpr std::array<ColorLetters, 8> kLetters = {{
    {"N", 1, 8},
    {"B", 9, 2},
    {"G", 12, 5},
    {"BG", 13, 6},
    {"R", 10, 3},
    {"RB", 11, 4},
    {"GR", 14, 7},
    {"W", 15, 0},
}};

// The order in which a bright colour's letters are looked for; the last found wins.
constexpr std::array<std::string_view, 8> kBrightOrder = {"W",  "N", "B",  "G",
                                                          "BG", "R", "RB", "GR"};

int brightOf(std::string_view letters) {
    for (const ColorLetters& c : kLetters) {
        if (c.letters == letters) return c.bright;
    }
    return 0;
}

Ref<XbpWindow> statusLine() {
    const Ref<XbpWindow> main = AppDesktop()->childFromName(1);
    if (!main) return {};
    const std::vector<Ref<XbpWindow>> children = main->childList();
    return children.empty() ? Ref<XbpWindow>() : children.back();
}

}  // namespace

int fColorPretvorba(std::string_view cFor, int nFor) {
    int result = nFor;
    const std::string trimmed = ALLTRIM(cFor);
    for (const ColorLetters& c : kLetters) {
        if (trimmed == c.letters) result = c.plain;
    }
    if (AT("+", cFor) == 0) return result;
    for (const std::string_view letters : kBrightOrder) {
        if (AT(letters, cFor) > 0) result = brightOf(letters);
    }
    return result;
}

std::string fxMsg(const Value& cMessage, const Value& cColor, const Value& cMessageAdd) {
    Ref<XbpWindow> line = statusLine();
    if (!line) return "";
    std::string before = line->caption().strOr("");
    if (cMessage.isNil() && cColor.isNil() && cMessageAdd.isNil()) return before;
    Value shown = cMessage;
    if (cMessage.isNil() && !cMessageAdd.isNil()) shown = before + cMessageAdd.strOr("");
    const int current = line->setColorFG();
    line->setColorFG(fColorPretvorba(cColor.isNil() ? "B" : cColor.strOr(""), current));
    line = statusLine();
    if (!line) return before;
    line->setCaption(shown);
    // The line is as wide as the window: a longer text shows whole where the mouse rests.
    line->setTipText(shown.strOr(""));
    return before;
}

bool fitsStatusLine(std::string_view text) {
    const Ref<XbpWindow> line = statusLine();
    if (!line) return true;
    const Ref<XbpPresSpace> ps = line->lockPS();
    const double width = GraQueryTextBox(*ps, text).width();
    line->unlockPS(ps);
    return width <= line->currentSize().width;
}

Array fCli2XbaC(const Value& cCliC) {
    if (cCliC.isNil() || EMPTY(cCliC)) return Array{1, 0};
    const std::string pair = cCliC.strOr("");
    const std::size_t slash = pair.find('/');
    const std::string fore = pair.substr(0, slash);
    const std::string back = slash == std::string::npos ? "" : pair.substr(slash + 1);
    return Array{fColorPretvorba(fore, -3), fColorPretvorba(back, -2)};
}

std::string fxMsg1(const Ref<XbpWindow>& oParent, const Value& nName, const Value& cMessage) {
    if (cMessage.isNil() || !oParent) return "";
    const Ref<XbpWindow> child = oParent->childFromName(nName);
    if (!child) return "";
    std::string before = child->caption().strOr("");
    child->setCaption(cMessage);
    return before;
}
