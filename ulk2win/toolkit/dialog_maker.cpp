// The general dialog maker: a dialog that keeps its caller's position and size pairs up to
// date, and scales its contents with its drawing area.
#include <cmath>
#include <memory>

#include "ulk2win/toolkit/core_detail.h"

namespace {

constexpr double kLineHeight = 2;

void writePair(Array& pair, double first, double second) {
    pair[1] = first;
    pair[2] = second;
}

bool isLineStatic(const Ref<XbpWindow>& window) {
    if (window->className() != "XbpStatic") return false;
    const int type = refCast<XbpStatic>(window)->type;
    return type == kStaticRaisedLine || type == kStaticRecessedLine;
}

// A modal dialog takes the focus back when it loses it, but never from a box of the
// interaction service, which would fight it for the focus, nor from a newer modal window.
void takeFocusBack(const Value&, const Value&, const Ref<XbpWindow>& self) {
    const auto dialog = refCast<XbpDialog>(self);
    if (!dialog || dialog->modalState() != kAppModal) return;
    if (serviceDialogOpen() || blockedByModal(self)) return;
    SetAppFocus(self);
}

// A modal dialog that closes gives the keys back to the window that had them when it opened
// (the form whose "Plot" opened the graph window, on the button pressed), or, where that one
// is gone, to its owner: once it has gone, so that an owner that holds it as a frame does not
// pass them on to it as its active frame.
Slot closeDialog(const WeakWindow& hadTheKeys) {
    return [hadTheKeys](const Value&, const Value&, const Ref<XbpWindow>& self) {
        const auto dialog = refCast<XbpDialog>(self);
        const bool modal = dialog && dialog->modalState() == kAppModal;
        if (modal) dialog->setModalState(kModeless);
        self->destroy();
        if (!modal) return;
        const Ref<XbpWindow> before = hadTheKeys.lock();
        SetAppFocus(before ? before : detail::focusTarget(self->owner()));
    };
}

// The drawing area's resize handler: scales the contents from the size they were last laid
// out for. A size without area lays out nothing and leaves that reference as it was, so that
// the contents come back whole when the area does.
Slot relayoutOnResize(SizeWH laidOut) {
    auto last = std::make_shared<SizeWH>(laidOut);
    return [last](const Value&, const Value& newSize, const Ref<XbpWindow>& self) {
        const SizeWH now = SizeWH::from(newSize);
        if (now.width <= 0 || now.height <= 0) return;
        if (last->width > 0 && last->height > 0)
            fxResizeChild(self, now.width / last->width, now.height / last->height);
        *last = now;
    };
}

}  // namespace

Ref<XbpDialog> fMakeDlgP(const Ref<XbpWindow>& oPare, const Ref<XbpWindow>& oOwner, Array aPosD,
                         Array aSizeD, std::string_view cTitle, std::string_view cFont, bool lModal,
                         bool lResize, bool lFixed, bool lKillD) {
    const Ref<XbpWindow> parent = oPare ? oPare : AppDesktop();
    detail::atLeastAPair(aPosD);
    detail::atLeastAPair(aSizeD);
    const SizeWH size = SizeWH::from(aSizeD);
    if (aPosD[kPosX].isNil() || aPosD[kPosY].isNil()) {
        const PosXY centred = detail::centredIn(parent->currentSize(), size);
        writePair(aPosD, centred.x, centred.y);
    }

    auto dialog = make<XbpDialog>(parent, oOwner, PosXY::from(aPosD), size, false);
    dialog->titleBar = true;
    dialog->setTitle(std::string(cTitle));
    dialog->border = lFixed ? kBorderFixed : kBorderSizeableDialog;
    dialog->maxButton = false;
    dialog->minButton = false;
    dialog->close = closeDialog(WeakWindow(SetAppFocus()));
    dialog->create();

    if (lModal) {
        dialog->setModalState(kAppModal);
        if (lKillD) dialog->killDisplayFocus = takeFocusBack;
    }
    dialog->move = [aPosD](const Value&, const Value& newPos, const Ref<XbpWindow>&) mutable {
        const PosXY p = PosXY::from(newPos);
        writePair(aPosD, p.x, p.y);
    };
    if (lResize) {
        dialog->resize = [aPosD, aSizeD](const Value&, const Value& newSize,
                                         const Ref<XbpWindow>& self) mutable {
            const SizeWH s = SizeWH::from(newSize);
            writePair(aSizeD, s.width, s.height);
            const PosXY p = self->currentPos();
            writePair(aPosD, p.x, p.y);
        };
    }

    const Ref<XbpDrawingArea> area = dialog->drawingArea();
    area->setColorBG(kColorDialogBackground);
    if (lResize) area->resize = relayoutOnResize(area->currentSize());
    if (!cFont.empty()) area->setFontCompoundName(cFont);

    // Shown first, so that the focus also reaches a top-level dialog's window.
    dialog->show();
    SetAppFocus(dialog);
    return dialog;
}

Ref<XbpWindow> fxResizeChild(const Ref<XbpWindow>& obj, double nXr, double nYr) {
    for (const auto& child : obj->childList()) {
        child->hide();
        const SizeWH size = child->currentSize();
        child->setSize({std::round(size.width * nXr), std::round(size.height * nYr)});
        if (isLineStatic(child)) child->setSize({child->currentSize().width, kLineHeight});
        const PosXY pos = child->currentPos();
        child->setPos({std::round(pos.x * nXr), std::round(pos.y * nYr)});
        fxResizeChild(child, nXr, nYr);
        child->show();
    }
    return obj;
}
