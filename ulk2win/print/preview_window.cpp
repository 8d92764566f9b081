// The preview window: its controls, their places, and the events that drive the paint.
#include "ulk2win/print/print.h"

namespace {

constexpr double kButtonWidth = 80;
constexpr double kButtonHeight = 20;
constexpr double kBarWidth = 10;
constexpr double kDesktopBottom = 40;  // left free for the desktop's task bar

Ref<XbpPushButton> makeButton(std::string_view caption) {
    auto button = make<XbpPushButton>();
    button->setCaption(std::string(caption));
    return button;
}

Ref<XbpScrollBar> makeScrollBar(int type) {
    auto bar = make<XbpScrollBar>();
    bar->type = type;
    // The same count turns positions into offsets and back in the paint code, so the bar's last
    // position stands for the sheet's far edge.
    bar->range = Array{1, PreviewWindowS::kScrollPositions};
    bar->autoTrack = true;
    return bar;
}

}  // namespace

PreviewWindowS::PreviewWindowS()
    : oPS_(make<XbpPresSpace>()),
      oPageStatic_(make<XbpStatic>()),
      oPushOptions_(makeButton("Printer Settings")),
      oPushClosePr_(makeButton("Close")),
      oPushZoomP_(makeButton("Zoom++")),
      oPushZoomM_(makeButton("Zoom--")),
      oPushNext_(makeButton("Next")),
      oPushPrevious_(makeButton("Previous")),
      oScrollV_(makeScrollBar(2)),
      oScrollH_(makeScrollBar(1)) {
    oPageStatic_->type = kStaticRecessedRect;
    setTitle("Previews");
    visible_ = false;
}

void PreviewWindowS::create(const Value& oOwner, const Value& nBui, const Value& nColBl,
                            const Value& lModal, const Value& lGen, const Value& cCallFun,
                            const Value& nPageX, const Value& nPageT) {
    nPageFhds_ = nPageX.numOr(0);
    nHoriOff_ = nVertOff_ = 0;
    owner_ = oOwner;
    nColBl_ = nColBl;
    cCallFun_ = cCallFun;
    nPageT_ = nPageT;

    const SizeWH desktop = AppDesktop()->currentSize();
    // Places count from the lower left corner: a desktop 1080 high gives a window from 40 up to
    // the top, 1040 high.
    XbpDialog::create(AppDesktop(), oOwner.as<XbpWindow>(), {0, kDesktopBottom},
                      {desktop.width, desktop.height - kDesktopBottom}, false);
    setModalState(kAppModal);

    // The page shows once the window does.
    oPageStatic_->paint = [this](const Value&, const Value&, const Ref<XbpWindow>&) {
        if (isVisible()) PaintDA(kPaintOnly);
    };
    // The mode is copied into the returned slot, which runs long after this helper has gone out of
    // scope.
    const auto paintIn = [this](int mode) {
        return [this, mode](const Value&, const Value&, const Ref<XbpWindow>&) { PaintDA(mode); };
    };
    oPushZoomP_->activate = paintIn(kPaintZoomIn);
    oPushZoomM_->activate = paintIn(kPaintZoomOut);
    // PaintDA counts the page up or down without a limit of its own; the stop comes from
    // enableButtons, which disables Next on the last page and Previous on page 1.
    oPushNext_->activate = paintIn(kPaintNextPage);
    oPushPrevious_->activate = paintIn(kPaintPreviousPage);
    oPushOptions_->activate = [this](const Value&, const Value&, const Ref<XbpWindow>&) {
        ShowSetup();
    };
    oPushClosePr_->activate = [this](const Value&, const Value&, const Ref<XbpWindow>&) {
        destroy();
    };
    oScrollH_->scroll = [this](const Value& mp1, const Value&, const Ref<XbpWindow>&) {
        scrolled(mp1, true);
    };
    oScrollV_->scroll = [this](const Value& mp1, const Value&, const Ref<XbpWindow>&) {
        scrolled(mp1, false);
    };
    // Layout() sets the page area and a completed PaintDA() the sheet's place. While either is
    // unset, scrolling leaves the offsets as they are.
    aPreviewRect_.reset();
    aPreviewView_.reset();
    resize = [this](const Value&, const Value&, const Ref<XbpWindow>&) { Layout(); };

    const Ref<XbpWindow> area = drawingArea();
    const Ref<XbpWindow> controls[] = {oPageStatic_, oPushOptions_, oPushClosePr_,
                                       oPushZoomP_,  oPushZoomM_,   oScrollH_,
                                       oScrollV_,    oPushNext_,    oPushPrevious_};
    for (const Ref<XbpWindow>& control : controls) {
        // Created without place or size, which Layout() gives below. The controls disabled here
        // are enabled by a PaintDA() that gets as far as drawing, the scroll bars only where the
        // sheet overflows.
        control->create(area, {}, {}, {}, true);
        // Close works from the start, also where no usable printer ever lets the page show.
        if (control != oPageStatic_ && control != oPushClosePr_) control->disable();
    }
    // Wherever the keys and the mouse are, but on a scroll bar, which has its own.
    const Slot keys = [this](const Value& mp1, const Value&, const Ref<XbpWindow>&) { keyed(mp1); };
    const Slot wheel = [this](const Value&, const Value& mp2, const Ref<XbpWindow>&) {
        wheeled(mp2);
    };
    const Ref<XbpWindow> scrolling[] = {Ref<XbpWindow>(this), area,          oPageStatic_,
                                        oPushOptions_,        oPushClosePr_, oPushZoomP_,
                                        oPushZoomM_,          oPushNext_,    oPushPrevious_};
    for (const Ref<XbpWindow>& window : scrolling) {
        window->keyboard = keys;
        window->wheel = wheel;
    }
    // Has to follow the creation of the controls, since it places them and measures the page area
    // from one of them.
    Layout();
    oPS_->create();
}

void PreviewWindowS::destroy() {
    // The Close button and the close event both lead here, so a second call must do nothing.
    if (isDestroyed()) return;
    const Ref<XbpWindow> owner = owner_.as<XbpWindow>();
    owner_ = {};
    oPS_->destroy();
    // The modal state ends before the focus moves, as an application-modal window keeps input from
    // the others. An owner that is no longer created is passed over.
    setModalState(kModeless);
    if (owner && owner->isCreated()) SetAppFocus(owner);
    XbpDialog::destroy();
}

void PreviewWindowS::show() {
    SetAppFocus(Ref<XbpWindow>(this));
    XbpDialog::show();
}

void PreviewWindowS::handleEvent(int code, const Value& mp1, const Value& mp2) {
    if (code == kEventClose) {
        destroy();
        // The base class does not get the close event, because the window is already destroyed
        // here.
        return;
    }
    XbpDialog::handleEvent(code, mp1, mp2);
}

void PreviewWindowS::Layout() {
    const Ref<XbpDrawingArea> area = drawingArea();
    // A resize can only be served while there is a drawing area to measure.
    if (!area) return;
    const SizeWH size = area->currentSize();
    // A button's 80 and a margin of 5. At a width of 800 the buttons run from 715 to 795, the page
    // area from 5 to 700 and the vertical bar from 700 to 710.
    const double x0 = size.width - 85;
    const std::pair<Ref<XbpPushButton>, double> column[] = {
        {oPushOptions_, 15}, {oPushClosePr_, 65}, {oPushZoomP_, 115},
        {oPushZoomM_, 165},  {oPushNext_, 215},   {oPushPrevious_, 265},
    };
    for (const auto& [button, y] : column)
        button->setPosAndSize({x0, y}, {kButtonWidth, kButtonHeight});
    // The page area and the vertical bar end 5 below the drawing area's top.
    const double pageHeight = size.height - 20;
    // Starts at 15, on top of the horizontal bar, which takes 5 to 15. A drawing area 600 high
    // gives a page area 580 high that ends at 595.
    oPageStatic_->setPosAndSize({5, 15}, {x0 - 20, pageHeight});
    oScrollH_->setPosAndSize({5, 5}, {x0 - 20, kBarWidth});
    oScrollV_->setPosAndSize({x0 - 15, 15}, {kBarWidth, pageHeight});
    // Measured after the move, so that the paint and the scroll limits work with the new size: 695
    // by 580 gives {1, 1, 693, 578}.
    const SizeWH page = oPageStatic_->currentSize();
    aPreviewRect_ = PreviewRect{1, 1, page.width - 2, page.height - 2};
}

void PreviewWindowS::ShowSetup() {
    if (!printer_ || printer_->status() != 1) return;
    printer_->setupDialog();
    // The printer dialog that opened the preview shows the orientation the page has now, and
    // its Print gives the printer that one: the paper gets what the preview showed last.
    if (const auto dialog = refCast<XbpDialog>(owner_.as<XbpWindow>()))
        fSetOrient(dialog->title(), printer_);
    // Only asks for a repaint: the paint slot runs PaintDA, which reads the paper size from the
    // printer each time and so fits the new sheet.
    oPageStatic_->invalidateRect();
}

void PreviewWindowS::scrolled(const Value& mp1, bool horizontal) {
    const Array event = mp1.isArray() ? mp1.array() : Array();
    const double position = event.get(1).numOr(1);
    // A reference, so the new offset goes straight into the member of the axis that was scrolled.
    // With a sheet of 1000 over a window of 610, each of the 39 steps is 10 pixels, and position
    // 20 gives 190.
    double& offset = horizontal ? nHoriOff_ : nVertOff_;
    const double old = offset;
    offset = horizontal ? mScrollHorizontal(position, offset) : mScrollVertical(position, offset);
    // A sheet that does not overflow keeps its offset and ends here, without a paint and without
    // counting as placed by the user.
    if (offset == old) return;
    // From now on zoom steps keep this place instead of moving to what the painter drew, until the
    // zoom is back at 1.
    userPlaced_ = true;
    PaintDA(kPaintOnly);
}
