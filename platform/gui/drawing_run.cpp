// Drawing runs: the lines and markers that repeat what the run drew are left out.
#include "platform/gui/drawing_run.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/gui/pres_space_impl.h"

namespace detail {

namespace {

constexpr std::uint64_t kNoSegment = ~std::uint64_t(0);
// A column that holds no run, whatever the generation.
constexpr std::uint64_t kNoRun = ~std::uint64_t(0);

}  // namespace

DrawnRepeats::DrawnRepeats(XbpPresSpace::Impl& d)
    : d_(d), segments_(std::size_t(1) << kSegmentSlotBits, kNoSegment) {}

// What the attributes, the mapping and the device in force allow; taken again whenever the
// space counts a change.
void DrawnRepeats::takeState() {
    epoch_ = d_.epoch;
    markers_ = lines_ = lastEnd_ = false;
    // Under a clipping path only the painter knows which pixels it lets through.
    if (!d_.raster || d_.clipped()) return;
    bits_ = d_.raster->bits();
    stride_ = d_.raster->bytesPerLine();
    if (d_.viewportRect != area_) {
        forget();
        area_ = d_.viewportRect;
        left_ = area_.left();
        right_ = left_ + area_.width();
        top_ = area_.top();
        bottom_ = top_ + area_.height();
        stamped_.assign((std::size_t(area_.width()) * area_.height() + 63) / 64, 0);
        columns_.assign(std::size_t(area_.width()), kNoRun);
        stampedLow_ = stamped_.size();
        stampedHigh_ = 0;
    }
    const QTransform& marks = d_.worldMap;
    const QTransform& strokes = d_.strokeWorldMap;
    if (marks.type() > QTransform::TxScale || strokes.type() > QTransform::TxScale) return;
    mx_ = marks.m11();
    my_ = marks.m22();
    mdx_ = marks.dx();
    mdy_ = marks.dy();
    sx_ = strokes.m11();
    sy_ = strokes.m22();
    sdx_ = strokes.dx();
    sdy_ = strokes.dy();
    d_.ensureMask();
    if (d_.mask.symbol != maskSymbol_ || d_.mask.width != maskWidth_ ||
        d_.mask.height != maskHeight_) {
        clearMarkers();
        maskSymbol_ = d_.mask.symbol;
        maskWidth_ = d_.mask.width;
        maskHeight_ = d_.mask.height;
    }
    markers_ = d_.markerSymbol != kMarkerBlank;
    const QPen& pen = d_.linePen();
    lines_ = pen.widthF() == 0 && pen.style() == Qt::SolidLine && area_.right() + 1 < kMostPixel &&
             area_.bottom() + 1 < kMostPixel;
}

void DrawnRepeats::startColour(QRgb rgb) {
    forget();
    drawn_ = true;
    rgb_ = rgb;
}

void DrawnRepeats::clearMarkers() {
    if (stampedLow_ < stampedHigh_) {
        std::fill(stamped_.begin() + std::ptrdiff_t(stampedLow_),
                  stamped_.begin() + std::ptrdiff_t(stampedHigh_), 0);
    }
    stampedLow_ = stamped_.size();
    stampedHigh_ = 0;
}

void DrawnRepeats::forget() {
    drawn_ = false;
    clearMarkers();
    // Keys of an older generation match no key asked for; the slots are emptied only when
    // the generation comes round again.
    if (++generation_ == 0) {
        std::fill(segments_.begin(), segments_.end(), kNoSegment);
        std::fill(columns_.begin(), columns_.end(), kNoRun);
    }
}

void DrawnRepeats::stampNew(int x, int y, QRgb rgb) {
    stampMarker(bits_, stride_, d_.mask, x, y, area_, rgb);
}

void DrawnRepeats::strokeNew(QPoint a, QPoint b, QRgb rgb) {
    strokeThinLine(a.x(), a.y(), b.x(), b.y(), [&](int x, int y) {
        if (inArea(x, y)) *reinterpret_cast<QRgb*>(bits_ + y * stride_ + x * 4) = rgb;
    });
}

}  // namespace detail

GraDrawingRun::GraDrawingRun(XbpPresSpace& ps) : ps_(ps) {
    XbpPresSpace::Impl& d = ps.impl();
    if (d.repeats) return;
    repeats_ = std::make_unique<detail::DrawnRepeats>(d);
    d.repeats = repeats_.get();
}

GraDrawingRun::~GraDrawingRun() {
    if (repeats_) ps_.impl().repeats = nullptr;
}
