#include "ulk2win/graphics/graphics.h"
#include "ulk2win/shell/shell.h"
#include "ulk2win/toolkit/toolkit.h"

Ref<XbpStatic> fStatusBar(const Ref<XbpDialog>& oParent) {
    const std::vector<Ref<XbpWindow>> children = oParent->childList();
    const Ref<XbpWindow> third = children.size() > 2 ? children[2] : Ref<XbpWindow>();
    const Ref<XbpWindow> fourth = children.size() > 3 ? children[3] : Ref<XbpWindow>();
    if (third) third->destroy();
    if (fourth) fourth->destroy();
    if (oParent->childList().size() > 2) fDestroyCh(oParent, 3);

    const double width = oParent->drawingArea()->currentSize().width;
    auto line = make<XbpStatic>(oParent, Ref<XbpWindow>(), PosXY{0, 16}, SizeWH{width, 2});
    line->type = kStaticRaisedLine;
    line->create();

    auto text = make<XbpStatic>(oParent, Ref<XbpWindow>(), PosXY{0, 0},
                                SizeWH{line->currentSize().width, 16});
    text->type = kStaticText;
    text->options = kTextVCenter;
    text->create();
    text->setColorBG(15);
    text->setColorFG(1);
    text->setColorFG(2);
    text->setFontCompoundName(fBuiFont(1008));
    return text;
}
