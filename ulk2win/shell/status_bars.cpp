#include "ulk2win/graphics/graphics.h"
#include "ulk2win/shell/shell.h"
#include "ulk2win/toolkit/toolkit.h"

Ref<XbpStatic> fStatusBar(const Ref<XbpDialog>& oParent) {
    // The old bar's line and text go, and whatever came after them.
    fDestroyCh(oParent, 3);

    const double width = oParent->drawingArea()->currentSize().width;
    auto line = make<XbpStatic>(oParent, Ref<XbpWindow>(), PosXY{0, 16}, SizeWH{width, 2});
    line->type = kStaticRaisedLine;
    line->create();

    auto text = make<XbpStatic>(oParent, Ref<XbpWindow>(), PosXY{0, 0},
                                SizeWH{line->currentSize().width, 16});
    text->type = kStaticText;
    text->options = kTextVCenter;
    text->create();
    text->setColorBG(kColorPaleGray);
    text->setColorFG(kColorBlue);
    text->setFontCompoundName(fBuiFont(1008));
    return text;
}
