/*
 * Holds the program's run-time switches in one function-local object that both the typed readers
 * in `detail` and the SET functions work on. The one-argument SET reads a switch by its number.
 * The two-argument SET first takes the old value through it, then checks the type of the new
 * value, stores it and returns the old one, so that a caller can put it back later.
 */
#include <cmath>
#include <limits>

#include "platform/runtime/detail.h"
#include "platform/runtime/runtime.h"

namespace {

struct Switches {
    bool exact = false;
    std::string dateFormat = "dd.mm.yyyy";
    int epoch = 1900;
    bool century = true;
};

Switches& switches() {
    // Built at the first call, so initializers of other statics may already ask for a switch.
    static Switches s;
    return s;
}

constexpr double kLargestEpoch = std::numeric_limits<int>::max();

[[noreturn]] void badSwitchValue(int which, const char* wanted) {
    throw RuntimeError("SET(" + std::to_string(which) + "): a value of type " + wanted +
                       " expected");
}

bool logicalSwitch(int which, const Value& v) {
    if (!v.isLogical()) badSwitchValue(which, "L");
    return v.logical();
}

}  // namespace

namespace detail {
bool exactCompare() {
    return switches().exact;
}
const std::string& dateFormat() {
    return switches().dateFormat;
}
int epoch() {
    return switches().epoch;
}
bool century() {
    return switches().century;
}
}  // namespace detail

Value SET(int which) {
    const Switches& s = switches();
    switch (which) {
        case kSetExact:
            return s.exact;
        case kSetDateFormat:
            return s.dateFormat;
        case kSetEpoch:
            return s.epoch;
        case kSetCentury:
            return s.century;
        default:
            return {};
    }
}

Value SET(int which, const Value& newValue) {
    Value old = SET(which);
    // NIL as the new value only reads: nothing is checked or changed.
    if (newValue.isNil()) return old;
    Switches& s = switches();
    switch (which) {
        case kSetExact:
            s.exact = logicalSwitch(which, newValue);
            break;
        case kSetDateFormat:
            if (!newValue.isText()) badSwitchValue(which, "C");
            s.dateFormat = newValue.str();
            break;
        case kSetEpoch:
            // A year: a number that no whole number holds is as wrong as a text.
            if (!newValue.isNumber() || !(std::abs(newValue.num()) < kLargestEpoch)) {
                // The negated comparison brings NaN here too, so the cast below gets a number that
                // int can hold.
                badSwitchValue(which, "N");
            }
            s.epoch = static_cast<int>(newValue.num());
            break;
        case kSetCentury:
            s.century = logicalSwitch(which, newValue);
            break;
        default:
            break;
    }
    return old;
}
