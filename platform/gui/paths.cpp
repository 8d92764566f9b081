// Paths: figures collected between GraPathBegin and GraPathEnd, then filled, outlined or made
// the clipping area.
#include "platform/gui/pres_space_impl.h"

namespace {

// The finished path, which the caller uses up; an open path counts as finished.
std::optional<QPainterPath> takePath(XbpPresSpace::Impl& d) {
    if (d.pathOpen) {
        d.pathOpen = false;
        d.pathReady = true;
    }
    if (!d.pathReady) return std::nullopt;
    d.pathReady = false;
    return std::exchange(d.path, QPainterPath());
}

}  // namespace

bool GraPathBegin(XbpPresSpace& ps) {
    auto& d = ps.impl();
    d.path = QPainterPath();
    d.pathOpen = true;
    d.pathReady = false;
    return true;
}

bool GraPathEnd(XbpPresSpace& ps) {
    auto& d = ps.impl();
    if (!d.pathOpen) return false;
    d.pathOpen = false;
    d.pathReady = true;
    return true;
}

bool GraPathFill(XbpPresSpace& ps) {
    auto& d = ps.impl();
    const auto path = takePath(d);
    if (!path || !d.activePainter()) return false;
    d.fillPath(*path, false, d.areaRgb);
    return true;
}

bool GraPathOutline(XbpPresSpace& ps) {
    auto& d = ps.impl();
    const auto path = takePath(d);
    if (!path || !d.activePainter()) return false;
    d.strokePath(*path, false);
    return true;
}

bool GraPathClip(XbpPresSpace& ps, bool on) {
    auto& d = ps.impl();
    if (!on) {
        ++d.epoch;
        d.clipRegion.reset();
        d.clipPath.reset();
        d.applyClip();
        return true;
    }
    const auto path = takePath(d);
    if (!path) return false;
    d.setClip(*path);
    d.applyClip();
    return true;
}
