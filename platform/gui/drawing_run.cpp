// Drawing runs: the lines and markers that repeat what the run drew are left out.
#include "platform/gui/drawing_run.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/gui/pres_space_impl.h"

namespace detail {

namespace {

constexpr int kSegmentSlotBits = 12;
constexpr std::uint64_t kNoSegment = ~std::uint64_t(0);
// A point this far from any image sets none of its pixels.
constexpr double kFar = 1 << 30;
// Pixel coordinates of the lines remembered stay below this less one, so that a segment's two
// ends fit a key of 56 bits, with the generation of the memory above them, and no key has
// every bit set.
constexpr int kMostPixel = 1 << 14;

// A line's key: the same for either end first, as the pixels it sets are.
std::uint64_t segmentKey(int ax, int ay, int bx, int by, std::uint8_t generation) {
    if (std::pair(ax, ay) > std::pair(bx, by)) {
        std::swap(ax, bx);
        std::swap(ay, by);
    }
    return std::uint64_t(generation) << 56 | std::uint64_t(ax) << 42 | std::uint64_t(ay) << 28 |
           std::uint64_t(bx) << 14 | std::uint64_t(by);
}

std::size_t slotOf(std::uint64_t key) {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - kSegmentSlotBits));
}

// The whole part toward minus infinity of a number of less than 2^30 units either way.
int floorOf(double v) {
    const int whole = static_cast<int>(v);
    return whole - (v < whole);
}

}  // namespace

DrawnRepeats::DrawnRepeats(XbpPresSpace::Impl& d)
    : d_(d), segments_(std::size_t(1) << kSegmentSlotBits, kNoSegment) {}

// What the attributes, the mapping and the device in force allow; taken again whenever the
// space counts a change.
void DrawnRepeats::takeState() {
    epoch_ = d_.epoch;
    markers_ = lines_ = lastEnd_ = false;
    if (!d_.raster) return;
    bits_ = d_.raster->bits();
    stride_ = d_.raster->bytesPerLine();
    if (d_.viewportRect != area_) {
        forget();
        area_ = d_.viewportRect;
        stamped_.assign((std::size_t(area_.width()) * area_.height() + 63) / 64, 0);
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
    if (++generation_ == 0) std::fill(segments_.begin(), segments_.end(), kNoSegment);
}

bool DrawnRepeats::marker(GraPoint p) {
    refresh();
    if (!markers_ || d_.clipped()) return false;
    const double ax = mx_ * p.x + mdx_;
    const double ay = my_ * p.y + mdy_;
    if (!(std::abs(ax) < kFar && std::abs(ay) < kFar)) return false;
    const int x = floorOf(ax + 0.5);
    const int y = floorOf(ay - 0.5);
    const QRgb rgb = d_.markerRgb | 0xff000000u;
    drawIn(rgb);
    if (inArea(x, y)) {
        const std::size_t bit = std::size_t(y - area_.top()) * std::size_t(area_.width()) +
                                std::size_t(x - area_.left());
        const std::size_t word = bit / 64;
        const std::uint64_t mask = std::uint64_t(1) << (bit % 64);
        if (stamped_[word] & mask) return true;
        stamped_[word] |= mask;
        stampedLow_ = std::min(stampedLow_, word);
        stampedHigh_ = std::max(stampedHigh_, word + 1);
    }
    stampMarker(bits_, stride_, d_.mask, x, y, area_, rgb);
    return true;
}

// A pixel of the area, as the aliased stroke puts an end there: the nearest whole device
// point, tested on the unrounded position (whole bounds hold the same for both).
inline bool DrawnRepeats::linePixel(GraPoint p, QPoint& pixel) {
    if (lastEnd_ && p.x == lastPoint_.x && p.y == lastPoint_.y) {
        pixel = lastPixel_;
        return true;
    }
    const double x = sx_ * p.x + sdx_ + 0.5;
    const double y = sy_ * p.y + sdy_ + 0.5;
    const double left = area_.left(), top = area_.top();
    if (!(x >= left && x < left + area_.width() && y >= top && y < top + area_.height()))
        return false;
    pixel = {floorOf(x), floorOf(y)};
    return true;
}

bool DrawnRepeats::line(GraPoint from, GraPoint to) {
    refresh();
    if (!lines_ || d_.clipped()) return false;
    QPoint a, b;
    if (!linePixel(from, a) || !linePixel(to, b)) return false;
    lastEnd_ = true;
    lastPoint_ = to;
    lastPixel_ = b;
    const QRgb rgb = d_.lineRgb | 0xff000000u;
    drawIn(rgb);
    const std::uint64_t key = segmentKey(a.x(), a.y(), b.x(), b.y(), generation_);
    std::uint64_t& slot = segments_[slotOf(key)];
    if (slot == key) return true;
    slot = key;
    strokeThinLine(a.x(), a.y(), b.x(), b.y(), [&](int x, int y) {
        if (inArea(x, y)) *reinterpret_cast<QRgb*>(bits_ + y * stride_ + x * 4) = rgb;
    });
    return true;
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
