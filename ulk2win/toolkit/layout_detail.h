// What the toolkit's layout calculators share; not part of the public interface.
#pragma once

#include <algorithm>

#include "ulk2win/toolkit/toolkit.h"

namespace detail {

// The smaller of a size and its cap {width, height} at n, when that cap is a number.
inline double capped(double size, const Value& caps, std::size_t n) {
    const Value cap = caps.isArray() ? caps.array().get(n) : Value();
    return cap.isNumber() ? std::min(size, cap.num()) : size;
}

// A cell's {width, height}, each cut to its cap.
inline Array cappedSize(double width, double height, const Value& caps) {
    return Array{capped(width, caps, kSizeWidth), capped(height, caps, kSizeHeight)};
}

}  // namespace detail
