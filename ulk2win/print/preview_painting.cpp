// The preview's paint: zoom and page steps, the sheet fitted, aligned and scrolled in the page
// area, its printable-area margins, and the caller's page painter; the print job through the
// same painter.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "ulk2win/convert/convert.h"
#include "ulk2win/plot/plot_records.h"
#include "ulk2win/print/print.h"

namespace {

enum { kLeft, kBottom, kRight, kTop };  // 0-based positions of a corner-form rectangle

constexpr double kZoomStep = 1.2;
constexpr double kZoomMin = 1;
constexpr double kZoomMax = 5;
constexpr std::array<int, 3> kPainterBaseRgb{20, 20, 20};
// A notch of the mouse wheel scrolls a tenth of the page area; Page Up and Page Down scroll it
// but a tenth, which stays in view.
constexpr double kNotchShare = 0.1;
constexpr double kPageShare = 0.9;
// Paper left in view beside a drawing larger than the page area.
constexpr double kInkMargin = 10;

// Repeated steps of 1.2 come back to 1 and 5 only up to rounding; those count as 1 and 5.
double snapZoom(double zoom) {
    for (const double bound : {kZoomMin, kZoomMax}) {
        if (std::abs(zoom - bound) < 1e-9) return bound;
    }
    return zoom;
}

// The offset of a scroll-bar position: the whole overflow of the view over the window spread
// over the bar's positions, so that the last one shows the sheet's far edge.
double offsetOfPosition(double position, double view, double window, int positions) {
    const double overflow = view - window;
    return std::clamp(overflow / (positions - 1) * (position - 1), 0.0, overflow);
}

int positionOfOffset(double offset, double view, double window, int positions) {
    const double overflow = view - window;
    if (overflow <= 0) return 1;
    return 1 +
           static_cast<int>(std::lround(std::clamp(offset / overflow, 0.0, 1.0) * (positions - 1)));
}

bool samePaper(const Array& a, const Array& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        if (a.get(i).numOr(0) != b.get(i).numOr(0)) return false;
    }
    return true;
}

// How far the span [from, to] of the sheet's pixels, where it stands, must move to show in the
// window [low, high]: none where it shows whole, or where it is larger than the window and its
// `from` end (with `atFrom`, else its `to` end) shows in the window's first quarter on that
// side, so that the span fills the rest; else its middle to the window's middle where it fits,
// or that end a margin inside the window's edge.
double shiftIntoView(double from, double to, double low, double high, bool atFrom) {
    if (to - from <= high - low) {
        if (from >= low && to <= high) return 0;
        return (low + high) / 2 - (from + to) / 2;
    }
    const double quarter = (high - low) / 4;
    const double inside = atFrom ? from - low : high - to;
    if (inside >= 0 && inside <= quarter) return 0;
    return atFrom ? low + kInkMargin - from : high - kInkMargin - to;
}

}  // namespace

bool PreviewWindowS::PaintDA(int iWhatZoom) {
    const bool zoomed = iWhatZoom == kPaintZoomIn || iWhatZoom == kPaintZoomOut;
    switch (iWhatZoom) {
        case kPaintZoomIn:
        case kPaintZoomOut:
            stepZoom(iWhatZoom == kPaintZoomIn);
            break;
        case kPaintNextPage:
            ++nPageFhds_;
            break;
        case kPaintPreviousPage:
            --nPageFhds_;
            break;
        default:
            break;
    }
    if (oPS_->status() != 1 || !printer_ || printer_->status() != 1 || !aPreviewRect_) {
        return false;
    }
    const Array paper = printer_->paperSize();
    const GraSize paperSize{paper.get(1).numOr(0), paper.get(2).numOr(0)};
    if (paperSize.width <= 0 || paperSize.height <= 0) return false;

    // The page area is drawn afresh: its own frame, then the paper on it.
    oPageStatic_->configure();
    oPS_->configure(oPageStatic_->backingImage(), paperSize, kGraUnitTenthMm, oPageStatic_.get());
    const PreviewRect& area = *aPreviewRect_;
    oPS_->setViewport({area[0], area[1], area[0] + area[2], area[1] + area[3]});
    // The frames take their own line colour: the attributes last from one paint to the next,
    // and the painter leaves its last curve's.
    GraSetAttrArea(*oPS_, Array{kColorBlue});
    GraSetAttrLine(*oPS_, Array{kColorBlue, Value(), Value(), kLineSolid});
    GraBox(*oPS_, {0, 0}, {paperSize.width, paperSize.height}, kGraBoxOutline);

    const PlacedSheet placed = placedSheet(paper);
    PreviewRect sheet = placed.rect;
    placed.wide ? oScrollH_->enable() : oScrollH_->disable();
    placed.tall ? oScrollV_->enable() : oScrollV_->disable();
    if (zoomed) aimAtInk(sheet, paper);
    // The window may have grown since the offsets were set.
    nHoriOff_ = fHorCheck(sheet, area, nHoriOff_);
    nVertOff_ = fVerCheck(sheet, area, nVertOff_);
    oScrollH_->setData(positionOfOffset(nHoriOff_, sheet[kRight] - sheet[kLeft], area[2] - area[0],
                                        kScrollPositions));
    oScrollV_->setData(positionOfOffset(nVertOff_, sheet[kTop] - sheet[kBottom], area[3] - area[1],
                                        kScrollPositions));

    sheet[kLeft] -= nHoriOff_;
    sheet[kRight] -= nHoriOff_;
    sheet[kBottom] += nVertOff_;
    sheet[kTop] += nVertOff_;
    aPreviewView_ = sheet;
    oPS_->setViewport({sheet[kLeft], sheet[kBottom], sheet[kRight], sheet[kTop]});
    drawSheet(paper);

    Value pages = nPageT_;
    DrawPreview(oPS_, pages);
    oPS_->endPaint();
    if (!placed.wide && !placed.tall) noteInk(paper);
    oPageStatic_->flushBacking();
    enableButtons(pages.isNumber() ? pages : nPageT_);
    return true;
}

void PreviewWindowS::stepZoom(bool in) {
    nZoom_ = snapZoom(in ? std::min(nZoom_ * kZoomStep, kZoomMax)
                         : std::max(nZoom_ / kZoomStep, kZoomMin));
    const double factor = in ? kZoomStep : 1 / kZoomStep;
    nHoriOff_ *= factor;
    nVertOff_ *= factor;
    if (aPreviewView_ && aPreviewRect_) {
        nHoriOff_ = fHorCheck(*aPreviewView_, *aPreviewRect_, nHoriOff_);
        nVertOff_ = fVerCheck(*aPreviewView_, *aPreviewRect_, nVertOff_);
    }
    if (nZoom_ <= kZoomMin) {
        nHoriOff_ = nVertOff_ = 0;
        userPlaced_ = false;
    }
    oPushZoomP_->enable();
    oPushZoomM_->enable();
    if (nZoom_ >= kZoomMax) oPushZoomP_->disable();
    if (nZoom_ <= kZoomMin) oPushZoomM_->disable();
}

// The sheet for the paper at the current zoom, centred in the page area, in corner form.
PreviewRect PreviewWindowS::fittedSheet(const Array& paper) const {
    const PreviewRect& area = *aPreviewRect_;
    PreviewRect sheet{};
    fPortLand(paper, sheet, std::min(area[2], area[3]), std::max(area[2], area[3]));
    fPrinCenter(sheet, area);
    fResizeVP(sheet, nZoom_);
    sheet[2] -= sheet[0];
    sheet[3] -= sheet[1];
    return fPrinCenter(sheet, area);
}

PreviewWindowS::PlacedSheet PreviewWindowS::placedSheet(const Array& paper) const {
    const PreviewRect& area = *aPreviewRect_;
    PlacedSheet placed{fittedSheet(paper)};
    PreviewRect& sheet = placed.rect;
    placed.wide = sheet[kRight] > area[2];
    if (placed.wide) {
        const double width = sheet[kRight] - sheet[kLeft];
        sheet[kLeft] = 0;
        sheet[kRight] = width;
    }
    placed.tall = sheet[kTop] > area[3];
    if (placed.tall) {
        const double height = sheet[kTop] - sheet[kBottom];
        sheet[kTop] = area[3];
        sheet[kBottom] = sheet[kTop] - height;
    }
    return placed;
}

// What the painter drew inside the printable area of the page shown whole, once per page and
// paper.
void PreviewWindowS::noteInk(const Array& paper) {
    if (ink_ && ink_->page == nPageFhds_ && samePaper(ink_->paper, paper)) return;
    const GraRect printable{paper.get(kPaperLeft).numOr(0), paper.get(kPaperBottom).numOr(0),
                            paper.get(kPaperRight).numOr(0), paper.get(kPaperTop).numOr(0)};
    ink_ = PageInk{nPageFhds_, paper.clone(), oPS_->inkWithin(printable, kColorWhite)};
}

// A zoomed page opens where the painter drew on it, not on the sheet's empty top or left: the
// sheet moves no more than it takes to show what was drawn whole, in the middle of the page
// area, or, larger than the area, its top left corner. Once the user has scrolled, a zoom step
// keeps the user's place.
void PreviewWindowS::aimAtInk(const PreviewRect& sheet, const Array& paper) {
    if (userPlaced_ || !ink_ || !ink_->box || ink_->page != nPageFhds_ ||
        !samePaper(ink_->paper, paper)) {
        return;
    }
    const double width = paper.get(1).numOr(0);
    const double height = paper.get(2).numOr(0);
    // Where a point of the page stands in the page area: the sheet moves left by the
    // horizontal offset and up by the vertical one.
    const auto x = [&](double u) {
        return sheet[kLeft] + u * (sheet[kRight] - sheet[kLeft]) / width - nHoriOff_;
    };
    const auto y = [&](double v) {
        return sheet[kBottom] + v * (sheet[kTop] - sheet[kBottom]) / height + nVertOff_;
    };
    const PreviewRect& area = *aPreviewRect_;
    const GraRect& ink = *ink_->box;
    const double right = shiftIntoView(x(ink.left), x(ink.right), area[kLeft], area[kRight], true);
    const double up = shiftIntoView(y(ink.bottom), y(ink.top), area[kBottom], area[kTop], false);
    nHoriOff_ -= right;
    nVertOff_ += up;
}

void PreviewWindowS::keyed(const Value& mp1) {
    const double key = mp1.numOr(0);
    if ((key != kKeyPageUp && key != kKeyPageDown) || !aPreviewRect_) return;
    const PreviewRect& area = *aPreviewRect_;
    const double page = (area[kTop] - area[kBottom]) * kPageShare;
    scrollBy(0, key == kKeyPageDown ? page : -page);
}

void PreviewWindowS::wheeled(const Value& mp2) {
    const Array turn = mp2.isArray() ? mp2.array() : Array();
    if (!aPreviewRect_) return;
    const PreviewRect& area = *aPreviewRect_;
    scrollBy(-turn.get(1).numOr(0) * (area[kRight] - area[kLeft]) * kNotchShare,
             -turn.get(2).numOr(0) * (area[kTop] - area[kBottom]) * kNotchShare);
}

// Scrolls the sheet by pixels (right: to show what lies right of the page area; down: what
// lies below it) within its overflow, and draws it there.
void PreviewWindowS::scrollBy(double right, double down) {
    if (!aPreviewRect_ || !aPreviewView_) return;
    const double horizontal = fHorCheck(*aPreviewView_, *aPreviewRect_, nHoriOff_ + right);
    const double vertical = fVerCheck(*aPreviewView_, *aPreviewRect_, nVertOff_ + down);
    if (horizontal == nHoriOff_ && vertical == nVertOff_) return;
    nHoriOff_ = horizontal;
    nVertOff_ = vertical;
    userPlaced_ = true;
    PaintDA(kPaintOnly);
}

// The white sheet with its frame, and the printable area's edges in dotted dark grey.
void PreviewWindowS::drawSheet(const Array& paper) {
    XbpPresSpace& ps = *oPS_;
    const double width = paper.get(1).numOr(0);
    const double height = paper.get(2).numOr(0);
    GraSetAttrArea(ps, Array{kColorWhite, kColorBlack});
    GraSetAttrLine(ps, Array{kColorBlack, Value(), Value(), kLineSolid});
    GraBox(ps, {-10, -40}, {width, height}, kGraBoxFillOutline);
    GraSetAttrLine(ps, Array{kColorDarkGray, Value(), Value(), kLineDot});
    for (const std::size_t edge : {kPaperLeft, kPaperRight}) {
        const double x = paper.get(edge).numOr(0);
        GraLine(ps, GraPoint{x, 0}, {x, height});
    }
    for (const std::size_t edge : {kPaperBottom, kPaperTop}) {
        const double y = paper.get(edge).numOr(0);
        GraLine(ps, GraPoint{0, y}, {width, y});
    }
}

void PreviewWindowS::enableButtons(const Value& pages) {
    for (const Ref<XbpPushButton>& button :
         {oPushNext_, oPushPrevious_, oPushOptions_, oPushClosePr_, oPushZoomP_, oPushZoomM_}) {
        button->enable();
    }
    if (nZoom_ <= kZoomMin) oPushZoomM_->disable();
    if (nZoom_ >= kZoomMax) oPushZoomP_->disable();
    if (pages.isNumber() && nPageFhds_ == pages.num()) oPushNext_->disable();
    if (nPageFhds_ == 1) oPushPrevious_->disable();
}

void PreviewWindowS::DrawPreview(const Ref<XbpPresSpace>& oPS, Value& nPageT) {
    const int top = oPS->maxColorIndex();
    Array outRect = printer_->paperSize();
    GraPoint origin{};
    const Object* device = oPS->device();
    if (device && device->className() == "XbpPrinter") {
        for (const std::size_t edge : {kPaperRight, kPaperTop})
            outRect[edge] = outRect[edge].numOr(0) - 2;
    } else {
        origin = {outRect.get(kPaperLeft).numOr(0), outRect.get(kPaperBottom).numOr(0)};
    }
    oPS->setColorIndex(top, kPainterBaseRgb);
    if (cCallFun_.isNil()) return;
    const Value values[] = {oPS,        outRect, origin.x, origin.y,
                            nPageFhds_, nPageT_, nColBl_,  printer_};
    std::vector<std::unique_ptr<Binding>> bindings;
    for (std::size_t i = 0; i < std::size(kPainterNames); ++i)
        bindings.push_back(std::make_unique<Binding>(kPainterNames[i], values[i]));
    nPageT = evaluate(cCallFun_.strOr(""));
}

void PreviewWindowS::PrintPreview() {
    if (oPS_->status() != 1 || !printer_ || printer_->status() != 1) return;
    const Array paper = printer_->paperSize();
    const GraSize printable{paper.get(kPaperRight).numOr(0) - paper.get(kPaperLeft).numOr(0),
                            paper.get(kPaperTop).numOr(0) - paper.get(kPaperBottom).numOr(0)};
    oPS_->configure(printer_->paintDevice(), printable, kGraUnitTenthMm, printer_.get());
    if (!printer_->startDoc("WinPrint")) {
        oPS_->configure(nullptr);
        fxMsg("Printing...Error, the printer cannot start the job!", "R");
        return;
    }
    fxMsg("Printing...");
    Value pages = nPageT_;
    DrawPreview(oPS_, pages);
    const bool pageFailed = printer_->failed();
    const bool ended = printer_->endDoc();
    oPS_->configure(nullptr);
    if (pageFailed) {
        fxMsg("Printing...Error, a page could not be made!", "R");
    } else if (!ended) {
        fxMsg("Printing...Error, the job could not be finished!", "R");
    } else {
        fxMsg("Printing...Done!");
    }
}

double PreviewWindowS::mScrollHorizontal(double nScrlPos, double nHoriOff) const {
    if (!aPreviewRect_ || !aPreviewView_) return nHoriOff;
    const PreviewRect& area = *aPreviewRect_;
    const PreviewRect& view = *aPreviewView_;
    const double window = area[kRight] - area[kLeft];
    const double sheet = view[kRight] - view[kLeft];
    if (sheet <= window) return nHoriOff;
    return offsetOfPosition(nScrlPos, sheet, window, kScrollPositions);
}

double PreviewWindowS::mScrollVertical(double nScrlPos, double nVertOff) const {
    if (!aPreviewRect_ || !aPreviewView_) return nVertOff;
    const PreviewRect& area = *aPreviewRect_;
    const PreviewRect& view = *aPreviewView_;
    const double window = area[kTop] - area[kBottom];
    const double sheet = view[kTop] - view[kBottom];
    if (sheet <= window) return nVertOff;
    return offsetOfPosition(nScrlPos, sheet, window, kScrollPositions);
}
