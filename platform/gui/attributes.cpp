// The attribute setters: line, marker, string and area attributes by position, and the one
// call that sets every foreground and back colour.
#include <cmath>
#include <functional>

#include "platform/gui/gui_internal.h"
#include "platform/gui/pres_space_impl.h"

namespace {

using Accept = std::function<bool(std::size_t position, const Value& v)>;

// Copies the non-NIL elements of `attrs` that `accept` allows into `state`; returns the
// state before.
Array applyAttributes(Array& state, const Array& attrs, const Accept& accept) {
    // The copy is made before the loop, since the loop writes into `state` itself and the caller
    // is owed the values from before the call.
    Array previous = state.clone();
    // A shorter `attrs` leaves the later attributes as they are, and surplus elements are ignored:
    // with five attributes and two elements given, only positions 1 and 2 can change.
    const std::size_t n = std::min(state.size(), attrs.size());
    for (std::size_t i = 1; i <= n; ++i) {
        const Value& v = attrs.get(i);
        if (v.isNil() || !accept(i, v)) continue;
        // A nested array, such as the marker box, is cloned so that the state does not share it
        // with the caller, who may change it afterwards.
        state[i] = v.isArray() ? Value(v.array().clone()) : v;
    }
    return previous;
}

// Accepts an array whose first two elements are numbers of zero or more: {8, 0} passes, {8} and
// {8, -1} do not. GraSetAttrMarker relies on this when it reads both elements without a further
// check.
bool isSize(const Value& v) {
    if (!v.isArray()) return false;
    const Array a = v.array();
    return a.size() >= 2 && a.get(1).isNumber() && a.get(2).isNumber() && a.get(1).num() >= 0 &&
           a.get(2).num() >= 0;
}

}  // namespace

// A value that is refused leaves its own attribute as it was, while the others in the same call
// still apply. The fields derived below are read from the merged `lineAttr`, not from `attrs`, so
// attributes that were not given keep their effect.
Array GraSetAttrLine(XbpPresSpace& ps, const Array& attrs) {
    auto& d = ps.impl();
    Array previous = applyAttributes(d.lineAttr, attrs, [&d](std::size_t pos, const Value& v) {
        if (!v.isNumber()) return false;
        // A colour must resolve in this presentation space's own table, so that an unknown number
        // cannot displace a usable one.
        if (pos == kLineAttrColor) return d.resolveColor(v.num()).has_value();
        if (pos == kLineAttrWidth) return v.num() >= 0;
        return true;
    });
    d.lineWidth = d.lineAttr.get(kLineAttrWidth).numOr(0);
    d.lineType = wholeOr(d.lineAttr.get(kLineAttrType), kLineSolid);
    d.refreshColors();
    return previous;
}

Array GraSetAttrMarker(XbpPresSpace& ps, const Array& attrs) {
    auto& d = ps.impl();
    Array previous = applyAttributes(d.markerAttr, attrs, [&d](std::size_t pos, const Value& v) {
        // The box comes first because it is the one attribute here that is an array; the number
        // test below would refuse it.
        if (pos == kMarkerAttrBox) return isSize(v);
        if (!v.isNumber()) return false;
        if (pos == kMarkerAttrColor || pos == kMarkerAttrBackColor)
            return d.resolveColor(v.num()).has_value();
        return true;
    });
    d.markerSymbol = wholeOr(d.markerAttr.get(kMarkerAttrSymbol), kMarkerCross);
    // Read without a type check: the filter lets only a valid size replace the box, so the value
    // it starts with must be an array of two numbers as well.
    const Array box = d.markerAttr.get(kMarkerAttrBox).array();
    d.markerBox = {box.get(1).num(), box.get(2).num()};
    d.refreshColors();
    return previous;
}

Array GraSetAttrString(XbpPresSpace& ps, const Array& attrs) {
    auto& d = ps.impl();
    Array previous = applyAttributes(d.stringAttr, attrs, [&d](std::size_t pos, const Value& v) {
        switch (pos) {
            case kStringAttrColor:
            case kStringAttrBackColor:
                return v.isNumber() && d.resolveColor(v.num()).has_value();
            case kStringAttrMixMode:
            case kStringAttrBackMixMode:
            case kStringAttrHAlign:
            case kStringAttrVAlign:
                return v.isNumber();
            // The remaining positions take a value of any type; nothing in this function reads
            // them back.
            default:
                return true;
        }
    });
    d.hAlign = wholeOr(d.stringAttr.get(kStringAttrHAlign), kGraHAlignLeft);
    d.vAlign = wholeOr(d.stringAttr.get(kStringAttrVAlign), kGraVAlignBaseline);
    // Opaque only for the overpaint mode; any other number counts as leaving the background alone.
    d.textBackOpaque = wholeOr(d.stringAttr.get(kStringAttrBackMixMode), kGraBackMixLeaveAlone) ==
                       kGraBackMixOverpaint;
    d.refreshColors();
    return previous;
}

Array GraSetAttrArea(XbpPresSpace& ps, const Array& attrs) {
    auto& d = ps.impl();
    Array previous = applyAttributes(d.areaAttr, attrs, [&d](std::size_t pos, const Value& v) {
        if (!v.isNumber()) return false;
        if (pos == kAreaAttrColor || pos == kAreaAttrBackColor)
            return d.resolveColor(v.num()).has_value();
        return true;
    });
    // The area attributes have no derived field of their own here; the drawing colour is worked
    // out again from the array.
    d.refreshColors();
    return previous;
}

void GraSetColor(XbpPresSpace& ps, std::optional<double> foreground,
                 std::optional<double> background) {
    auto& d = ps.impl();
    // The two colours are handled apart: one that is missing or does not resolve is skipped
    // without a report, and the other still applies.
    if (foreground && d.resolveColor(*foreground)) {
        d.lineAttr[kLineAttrColor] = *foreground;
        d.markerAttr[kMarkerAttrColor] = *foreground;
        d.stringAttr[kStringAttrColor] = *foreground;
        d.areaAttr[kAreaAttrColor] = *foreground;
    }
    // The line attributes are absent here, as this call sets no background colour for lines.
    if (background && d.resolveColor(*background)) {
        d.markerAttr[kMarkerAttrBackColor] = *background;
        d.stringAttr[kStringAttrBackColor] = *background;
        d.areaAttr[kAreaAttrBackColor] = *background;
    }
    d.refreshColors();
}
