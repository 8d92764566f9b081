// The hover help popup: a small window with a help text that the next mouse movement over its
// parent takes away again.
#include <algorithm>

#include "ulk2win/graphics/graphics.h"
#include "ulk2win/toolkit/core_detail.h"

namespace {

// The text measured with one character more, as the popup leaves room for.
SizeWH measured(const Ref<XbpWindow>& owner, const Value& line) {
    return fGraStrLen(owner, line.strOr("") + "1");
}

struct HelpText {
    std::string caption;
    SizeWH line;  // the widest and the highest line
    double lines = 1;
};

HelpText helpText(const Ref<XbpWindow>& owner, const Value& cHelp) {
    if (!cHelp.isArray()) return {cHelp.strOr(""), measured(owner, cHelp), 1};
    HelpText help;
    const Array lines = cHelp.array();
    help.lines = static_cast<double>(lines.size());
    for (std::size_t k = 1; k <= lines.size(); ++k) {
        const SizeWH size = measured(owner, lines[k]);
        help.line.width = std::max(help.line.width, size.width);
        help.line.height = std::max(help.line.height, size.height);
        if (k > 1) help.caption += '\r';
        help.caption += lines[k].strOr("");
    }
    return help;
}

}  // namespace

Ref<XbpDialog> fMakeHelpOknoN(const Ref<XbpWindow>& oParent, const Ref<XbpWindow>& oOwner,
                              const Value& nLogo, const Array& aPos, const Value& cHelp,
                              const Ref<XbpWindow>& oMotion) {
    const auto main = detail::mainWindow();
    const Ref<XbpWindow> mainArea = main ? main->drawingArea() : Ref<XbpDrawingArea>();
    const double name = fBuiLogo(nLogo.numOr(0));
    if (const auto open = oParent->childFromName(name)) {
        open->show();
        open->toFront();
        return {};
    }

    // The text's room is the popup's drawing area: the frame goes around it, so that the
    // text fits whatever the frame takes.
    const HelpText help = helpText(oOwner, cHelp);
    const SizeWH size{help.line.width + 2 * kDialogBorder,
                      help.line.height * (help.lines + 0.5) + 2 * kDialogBorder};
    const PosXY corner = PosXY::from(aPos);
    const auto popup =
        make<XbpDialog>(oParent, oOwner, PosXY{corner.x - size.width, corner.y}, size, false);
    popup->titleBar = false;
    popup->minButton = false;
    popup->maxButton = false;
    popup->sysMenu = true;
    popup->border = kBorderSizeableDialog;
    popup->setName(name);
    popup->create();

    const auto area = popup->drawingArea();
    area->setColorFG(kColorBlack);
    area->setColorBG(kColorYellow);
    const auto text = make<XbpStatic>(area, Ref<XbpWindow>(), PosXY{}, area->currentSize());
    text->type = kStaticText;
    text->options = kTextLeft + kTextTop + kTextWordBreak;
    text->setCaption(help.caption);
    // A static keeps colours of its own, not its parent's: it is given the area's.
    text->setColorFG(kColorBlack);
    text->setColorBG(kColorYellow);
    text->create();
    popup->show();

    const Slot close = [mainArea](const Value&, const Value&, const Ref<XbpWindow>&) {
        if (!mainArea) return;
        if (const auto shown = mainArea->childFromName(kIdHoverHelp)) shown->destroy();
    };
    oParent->motion = close;
    if (oMotion) oMotion->motion = close;
    return popup;
}
