/*
 * Fills arrays in place with one value: either every element, or only the NIL cells of a table
 * whose width is taken from its first row.
 */
#include <algorithm>

#include "ulk2win/convert/convert.h"

Array fInitArr1(Array aNameLoc, const Value& cSpace) {
    for (Value& element : aNameLoc)
        element = cSpace;
    return aNameLoc;
}

Array fInitArr2(Array NameLoc, const Value& cSpace) {
    const Value& firstRow = NameLoc.get(1);
    if (!firstRow.isArray()) return NameLoc;
    const std::size_t columns = firstRow.array().size();
    for (const Value& rowValue : NameLoc) {
        if (!rowValue.isArray()) continue;
        // This handle shares its elements with the row, so the writes below reach NameLoc.
        Array row = rowValue.array();
        // A row shorter than the first is filled as far as it goes.
        const std::size_t last = std::min(columns, row.size());
        for (std::size_t column = 1; column <= last; ++column) {
            if (row[column].isNil()) row[column] = cSpace;
        }
    }
    return NameLoc;
}
