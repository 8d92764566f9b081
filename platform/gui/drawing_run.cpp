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

double nearestPixel(double v) {
    return std::floor(v + 0.5);
}

}  // namespace

DrawnRepeats::DrawnRepeats(XbpPresSpace::Impl& d)
    : d_(d), segments_(std::size_t(1) << kSegmentSlotBits, kNoSegment) {}

// What the attributes, the mapping and the device in force allow; taken again whenever the
// space counts a change.
void DrawnRepeats::refresh() {
    if (epoch_ == d_.epoch) return;
    epoch_ = d_.epoch;
    markers_ = lines_ = false;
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

void DrawnRepeats::drawIn(QRgb rgb) {
    if (drawn_ && rgb == rgb_) return;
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
    const int x = static_cast<int>(std::floor(ax + 0.5));
    const int y = static_cast<int>(std::floor(ay - 0.5));
    const QRgb rgb = d_.markerRgb | 0xff000000u;
    drawIn(rgb);
    if (area_.contains(x, y)) {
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

bool DrawnRepeats::line(GraPoint from, GraPoint to) {
    refresh();
    if (!lines_ || d_.clipped()) return false;
    const double ax = nearestPixel(sx_ * from.x + sdx_);
    const double ay = nearestPixel(sy_ * from.y + sdy_);
    const double bx = nearestPixel(sx_ * to.x + sdx_);
    const double by = nearestPixel(sy_ * to.y + sdy_);
    const double left = area_.left(), right = left + area_.width();
    const double top = area_.top(), bottom = top + area_.height();
    const auto within = [&](double x, double y) {
        return x >= left && x < right && y >= top && y < bottom;
    };
    if (!within(ax, ay) || !within(bx, by)) return false;
    const QRgb rgb = d_.lineRgb | 0xff000000u;
    drawIn(rgb);
    const int x1 = int(ax), y1 = int(ay), x2 = int(bx), y2 = int(by);
    const std::uint64_t key = segmentKey(x1, y1, x2, y2, generation_);
    std::uint64_t& slot = segments_[slotOf(key)];
    if (slot == key) return true;
    slot = key;
    const auto width = static_cast<unsigned>(area_.width());
    const auto height = static_cast<unsigned>(area_.height());
    strokeThinLine(x1, y1, x2, y2, [&](int x, int y) {
        const unsigned col = static_cast<unsigned>(x - area_.left());
        const unsigned row = static_cast<unsigned>(y - area_.top());
        if (col < width && row < height)
            *reinterpret_cast<QRgb*>(bits_ + y * stride_ + x * 4) = rgb;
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
