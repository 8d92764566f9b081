// A table of values as a packed table holds it, for comparing the graph run's two roads.
#pragma once

#include <algorithm>

#include "platform/runtime/runtime.h"

// Every row as wide as the first, a cell a row lacks NIL, cells beyond the first row's width
// left out.
inline Array asWide(const Array& rows) {
    const std::size_t width = rows[1].array().size();
    Array wide;
    for (const Value& row : rows) {
        const Array cells = row.array();
        Array out(width);
        for (std::size_t c = 1; c <= std::min(width, cells.size()); ++c)
            out[c] = cells[c];
        wide.push(out);
    }
    return wide;
}
