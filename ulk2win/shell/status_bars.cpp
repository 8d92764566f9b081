/*
 * Builds the bars along a window's bottom edge from static controls, with y counted upward from
 * that edge. Apart from fStatusBar2, which only adds controls, the builders first remove what an
 * earlier call left, so they can run again on the same window. fStatusBar1 and fButtonBar1 also
 * shrink and lift the drawing area, and take the named bars they find as the sign that this room
 * is already made. fStatusBar belongs before fButtonBar1: it destroys children by position, bar
 * 406 among them, and the next fButtonBar1 would then make room a second time.
 */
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

    // Made after the line, so that it ends up as the dialog's last child, the place that marks the
    // status line.
    auto text = make<XbpStatic>(oParent, Ref<XbpWindow>(), PosXY{0, 0},
                                SizeWH{line->currentSize().width, 16});
    text->type = kStaticText;
    // A long text takes more lines: the status-line writer lets it grow for them.
    text->options = kTextVCenter | kTextWordBreak;
    text->create();
    text->setColorBG(kColorPaleGray);
    text->setColorFG(kColorBlue);
    text->setFontCompoundName(fBuiFont(1008));
    return text;
}

namespace {

constexpr double kBarHeight = 18;
constexpr double kDefaultBarFontRole = 1006;

// Leaves create() to the caller, so that options and caption can still be set before the control
// is made.
Ref<XbpStatic> makeStatic(const Ref<XbpWindow>& parent, const Ref<XbpWindow>& owner, PosXY pos,
                          SizeWH size, int type, const Value& name = {}) {
    auto s = make<XbpStatic>(parent, owner, pos, size);
    if (!name.isNil()) s->setName(name);
    s->type = type;
    return s;
}

// A text static inside a framing box, 2 pixels in from its edges, at the bottom of its room.
Ref<XbpStatic> barText(const Ref<XbpStatic>& frame, double height, const Value& name,
                       const Value& caption, const Value& cFont) {
    // The width gives up 2 pixels a side: a frame 200 wide holds a text 196 wide. The callers take
    // the same 4 off the height they pass.
    auto text = makeStatic(frame, frame, {2, 2}, {frame->currentSize().width - 4, height},
                           kStaticText, name);
    text->options = kTextBottom;
    if (!caption.isNil()) text->setCaption(caption);
    text->create();
    text->setColorBG(kColorPaleGray);
    text->setColorFG(kColorBlue);
    text->setFontCompoundName(cFont.isText() ? cFont.str() : fBuiFont(kDefaultBarFontRole));
    return text;
}

void destroyNamed(const Ref<XbpWindow>& window, const Value& name) {
    if (const auto child = window->childFromName(name)) child->destroy();
}

}  // namespace

Ref<XbpStatic> fStatusBar1(const Ref<XbpWindow>& oParent, const Ref<XbpWindow>& dA,
                           const Value& cFont) {
    // The text lies inside its frame.
    const Ref<XbpWindow> oldFrame = oParent->childFromName(kBarFrame);
    const Ref<XbpWindow> oldText = oldFrame ? oldFrame->childFromName(kBarText) : Ref<XbpWindow>();
    // Only a full set of three shows that the room exists. Otherwise a dA 300 high becomes 264
    // high at y 36, leaving 0 to 18 for the frame and 18 to 36 for the bar.
    if (!oldFrame || !oldText || !oParent->childFromName(kBarButtons)) {
        const SizeWH room = dA->currentSize();
        dA->setSize({room.width, room.height - 2 * kBarHeight});
        dA->setPos({0, 2 * kBarHeight});
    }
    if (oldText) oldText->destroy();
    if (oldFrame) oldFrame->destroy();
    destroyNamed(oParent, kBarButtons);

    auto frame = makeStatic(oParent, Ref<XbpWindow>(), {0, 0},
                            {dA->currentSize().width, kBarHeight}, kStaticRecessedBox, kBarFrame);
    frame->create();
    const Ref<XbpStatic> text =
        barText(frame, frame->currentSize().height - 4, kBarText, Value(), cFont);
    const PosXY at = frame->currentPos();
    auto bar = makeStatic(oParent, Ref<XbpWindow>(), {at.x, at.y + frame->currentSize().height},
                          frame->currentSize(), kStaticRaisedBox, kBarButtons);
    bar->create();
    return text;
}

Ref<XbpStatic> fStatusBar2(const Ref<XbpWindow>& oParent, const Value&, const Value&,
                           const Value& nYsiz2, const Value& cFont) {
    // With 0.25 and a parent 200 high, the lower box covers 0 to 150 and the upper one 150 to 200.
    const double upper = nYsiz2.numOr(0.5);
    const SizeWH whole = oParent->currentSize();
    const double lowerHeight = whole.height * (1 - upper);
    auto lower = makeStatic(oParent, Ref<XbpWindow>(), {0, 0}, {whole.width, lowerHeight},
                            kStaticRecessedBox);
    lower->create();
    const Ref<XbpStatic> text = barText(lower, lowerHeight - 4, Value(), "TESTtest12345", cFont);
    auto box = makeStatic(oParent, Ref<XbpWindow>(), {0, whole.height - whole.height * upper},
                          {whole.width, whole.height * upper}, kStaticRaisedBox);
    box->create();
    box->toFront();
    return text;
}

Ref<XbpStatic> fButtonBar1(const Ref<XbpDialog>& oParent) {
    const Ref<XbpDrawingArea> area = oParent->drawingArea();
    // An old bar means the room is already taken, so the area stays put. On a first call an area
    // at y 18, just above fStatusBar's text and line (16 + 2), moves to y 36 and the bar fills the
    // gap.
    if (const auto old = oParent->childFromName(kBarButtons)) {
        old->destroy();
    } else {
        const SizeWH room = area->currentSize();
        area->setSize({room.width, room.height - kBarHeight});
        area->setPos({0, area->currentPos().y + kBarHeight});
    }
    auto bar = makeStatic(oParent, Ref<XbpWindow>(), {0, kBarHeight},
                          {area->currentSize().width, kBarHeight}, kStaticRaisedBox, kBarButtons);
    bar->create();
    return bar;
}
