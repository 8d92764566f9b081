// The dialogs known by their title: the factory that reuses an open one, the position
// correction that keeps a new one inside its parent, the message dialogs, and closing by title.
#include "ulk2win/graphics/graphics.h"
#include "ulk2win/toolkit/core_detail.h"

namespace {

constexpr double kDefaultWidth = 700;
constexpr double kDefaultHeight = 500;
// How far a dialog's top may rise above its parent's, and how much of it must stay inside the
// parent's right edge.
constexpr double kTopAllowance = 16;
constexpr double kRightMargin = 40;
constexpr int kFrameMaximized = 2;

enum MessageStyle { kMessagePlain = 1, kMessageEditor = 2, kMessageTahoma = 3 };
constexpr int kRoleMessageFont = 1003;
constexpr int kRoleConsoleFont = 1007;
constexpr std::string_view kTahomaFont = "9.Tahoma";
constexpr PosXY kEditorPos{10, 10};

bool anyNil(const Array& pair) {
    return pair.get(1).isNil() || pair.get(2).isNil();
}

std::string defaultFont(int nFlag) {
    switch (nFlag) {
        case kMessagePlain:
            return fBuiFont(kRoleMessageFont);
        case kMessageEditor:
            return fBuiFont(kRoleConsoleFont);
        case kMessageTahoma:
            return std::string(kTahomaFont);
        default:
            return {};
    }
}

// A style-2 message dialog's contents follow its size: the drawing area by itself, the group
// box and the editor by the same difference.
void growContents(const Value& oldSize, const Value& newSize, const Ref<XbpWindow>& self) {
    const SizeWH before = SizeWH::from(oldSize);
    const SizeWH after = SizeWH::from(newSize);
    const auto dialog = refCast<XbpDialog>(self);
    if (!dialog) return;
    for (const auto& child : dialog->drawingArea()->childList()) {
        const SizeWH s = child->currentSize();
        child->setSize(
            {s.width + after.width - before.width, s.height + after.height - before.height});
    }
}

void destroySelf(const Value&, const Value&, const Ref<XbpWindow>& self) {
    self->destroy();
}

void fillMessage(const Ref<XbpDialog>& dialog, std::string_view cTitle, std::string_view cMess,
                 int nFlag) {
    const Ref<XbpDrawingArea> area = dialog->drawingArea();
    const SizeWH inner = area->currentSize();
    if (nFlag == kMessageEditor) {
        auto box = make<XbpStatic>(area, Ref<XbpWindow>(), PosXY{}, inner);
        box->type = kStaticGroupBox;
        box->setCaption(std::string(cTitle));
        box->create();
        fxMLE(area, kEditorPos.toArray(), Array{inner.width - 20, inner.height - 30},
              std::string(cMess), false, true, true, false);
        return;
    }
    if (EMPTY(cMess)) return;
    auto text = make<XbpStatic>(area, Ref<XbpWindow>(), PosXY{}, inner);
    text->type = kStaticText;
    text->options = kTextCenter | kTextVCenter;
    text->setCaption(std::string(cMess));
    text->create();
}

}  // namespace

Ref<XbpDialog> fxSuperDlg(const Ref<XbpWindow>& oPare, const Ref<XbpWindow>& oOwne,
                          std::string_view cTitle, Array aPosD, Array aSizeD,
                          std::string_view cFont, bool lModal, bool lFixed, bool lResize) {
    const Ref<XbpWindow> parent = oPare ? oPare : AppDesktop();
    if (const auto open = fGetDlgChildE(parent, cTitle)) {
        SetAppFocus(open);
        fDestroyCh(open->drawingArea(), 1);
        return open;
    }
    detail::atLeastAPair(aPosD);
    detail::atLeastAPair(aSizeD);
    if (anyNil(aSizeD)) {
        aSizeD[kSizeWidth] = kDefaultWidth;
        aSizeD[kSizeHeight] = kDefaultHeight;
    }
    if (anyNil(aPosD)) {
        const PosXY centred = detail::centredIn(parent->currentSize(), SizeWH::from(aSizeD));
        aPosD[kPosX] = centred.x;
        aPosD[kPosY] = centred.y;
    }
    fCorrectPos(aPosD, aSizeD, parent, true);
    return fMakeDlgP(parent, oOwne, aPosD, aSizeD, cTitle, cFont, lModal, lResize, lFixed);
}

Array fCorrectPos(Array aPosD, const Array& aSizeD, const Ref<XbpWindow>& oDra, bool lFlag) {
    const auto main = detail::mainWindow();
    const bool active = lFlag || (main && main->getFrameState() == kFrameMaximized);
    if (!active || !oDra) return aPosD;
    detail::atLeastAPair(aPosD);
    const SizeWH area = oDra->currentSize();
    const PosXY pos = PosXY::from(aPosD);
    const SizeWH size = SizeWH::from(aSizeD);
    if (pos.y + size.height - kTopAllowance > area.height)
        aPosD[kPosY] = area.height + kTopAllowance - size.height;
    if (pos.x + kRightMargin > area.width) aPosD[kPosX] = area.width - kRightMargin;
    return aPosD;
}

Ref<XbpDialog> fMakeDlgSUlk(const Ref<XbpWindow>& oPare, const Ref<XbpWindow>& oOwner,
                            const Array& aSizeD, std::string_view cTitle, std::string_view cMess,
                            int nFlag, std::optional<std::string_view> cFont) {
    const Ref<XbpWindow> parent = oPare ? oPare : AppDesktop();
    const std::string font = cFont ? std::string(*cFont) : defaultFont(nFlag);
    const SizeWH size = SizeWH::from(aSizeD);
    const PosXY pos = detail::centredIn(parent->currentSize(), size);
    // The old dialog closes when the event loop next takes events, after the new one stands.
    if (const auto old = fGetDlgChildE(parent, cTitle)) PostAppEvent(kEventClose, {}, {}, old);

    auto dialog = make<XbpDialog>(parent, oOwner, pos, size, true);
    dialog->sysMenu = true;
    dialog->titleBar = true;
    dialog->maxButton = false;
    dialog->minButton = false;
    if (nFlag != kMessageEditor) dialog->minSize = size;
    dialog->setTitle(std::string(cTitle));
    // Fixed from the start: a window manager reads at the window's first showing whether it
    // may be resized, and offers no maximize button for one that may not.
    dialog->border = nFlag == kMessageEditor ? kBorderSizeable : kBorderFixedDialog;
    dialog->create();
    if (nFlag == kMessageEditor) {
        dialog->close = destroySelf;
        dialog->resize = growContents;
    }

    const Ref<XbpDrawingArea> area = dialog->drawingArea();
    area->setColorBG(kColorPaleGray);
    if (!font.empty()) area->setFontCompoundName(font);
    fillMessage(dialog, cTitle, cMess, nFlag);
    SetAppFocus(dialog);
    return dialog;
}

void fCloseWindow(std::string_view cTitle) {
    const auto main = detail::mainWindow();
    if (!main) return;
    if (const auto dialog = fGetChildA(main->drawingArea(), "XbpDialog", cTitle))
        PostAppEvent(kEventClose, {}, {}, dialog);
}
