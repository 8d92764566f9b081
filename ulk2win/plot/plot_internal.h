// What the engine's sources share and nobody else needs.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/runtime/runtime.h"
#include "ulk2win/plot/plot_records.h"

namespace plot_detail {

// The title of the engine's data-error boxes, followed by the step's tag.
inline constexpr std::string_view kDataError = "Warning, data error!";

// Shows a data-error box of the road: the text, the title with the step's tag, a stop icon
// and an OK button.
void dataError(std::string_view text, std::string_view tag);

// The row test of the road: at least one row, and a first row of at least two cells.
bool hasData(const Value& table);

// The number a description text stands for (a number stays, anything else counts as 0).
double numberValue(const Value& v);

// The array position a column number names among `fields` cells: its whole part, 0 when it
// is no number or lies below 1 or above `fields`.
std::size_t columnIndex(const Value& column, std::size_t fields);

// A logical position or pair member of the description; a missing one counts as false.
bool flagAt(const Array& aPoda, std::size_t pos, std::size_t member = 0);

// Member 1 or 2 of a pair position; NIL when the position is no pair.
const Value& memberAt(const Array& aPoda, std::size_t pos, std::size_t member);

}  // namespace plot_detail
