// Actions held as expression texts, run with one named variable bound.
#include <optional>

#include "ulk2win/toolkit/toolkit.h"

void fRunItemAction(const Value& action, std::string_view name, const Value& value) {
    if (!action.isText()) return;
    std::optional<Binding> bound;
    if (!name.empty()) bound.emplace(name, value);
    evaluate(action.text());
}
