// The status line is found afresh at every call: the main loop rebuilds it after every resize.
#include <algorithm>
#include <array>
#include <cmath>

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

constexpr double kOneLine = 16;
// Room above and below the lines of a text that takes more than one.
constexpr double kLinesMargin = 3;

// The most the status line grows: a third of the main window's drawing area, one line at least.
double mostHeight(const Ref<XbpWindow>& main) {
    const Ref<XbpDialog> dialog = refCast<XbpDialog>(main);
    const Ref<XbpDrawingArea> area = dialog ? dialog->drawingArea() : Ref<XbpDrawingArea>();
    return area ? std::max(kOneLine, std::floor(area->currentSize().height / 3)) : kOneLine;
}

// The status line shows the whole of its text: where one line is too short for it, it takes
// as many as the text needs, growing upward over the bottom of the main window's drawing area,
// and the bar's line above it goes up with it; a graph window left open over the middle of the
// screen leaves the note to be read. Only a text that even so does not show whole shows whole
// where the mouse rests.
void showWhole(const Ref<XbpWindow>& line, const std::string& text) {
    const Ref<XbpStatic> shown = refCast<XbpStatic>(line);
    const Ref<XbpWindow> main = AppDesktop()->childFromName(1);
    if (!shown || !main) return;
    const double width = shown->currentSize().width;
    const SizeWH extent = shown->captionExtent(width);
    const double most = mostHeight(main);
    const double needed = extent.height > kOneLine ? extent.height + kLinesMargin : kOneLine;
    const double height = std::min(needed, most);
    shown->setSize({width, height});
    const std::vector<Ref<XbpWindow>> children = main->childList();
    if (children.size() >= 2) {
        const Ref<XbpStatic> divider = refCast<XbpStatic>(children[children.size() - 2]);
        if (divider && divider->type == kStaticRaisedLine) divider->setPos({0, height});
    }
    const bool whole = extent.width <= width && needed <= most;
    shown->setTipText(whole ? std::string() : text);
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
    showWhole(line, shown.strOr(""));
    return before;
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
