/*
 * Names the types of values, measures them and compares them. Both equalities of values compare
 * two texts directly and send everything else through a type check to sameValue. They differ only
 * for texts: isEqual follows the exactCompare switch, while isExactEqual compares every byte.
 */
#include "platform/runtime/detail.h"
#include "platform/runtime/runtime.h"

namespace {

// Equality of two values of one type other than text.
bool sameValue(const Value& a, const Value& b) {
    // Both callers check first that the types match, so a's type stands for both.
    switch (a.type()) {
        case Type::Nil:
            return true;
        case Type::Number:
            return a.num() == b.num();
        case Type::Logical:
            return a.logical() == b.logical();
        case Type::Date:
            return a.date() == b.date();
        case Type::Array:
            return a.array().sameAs(b.array());
        case Type::Object:
            return a.object() == b.object();
        default:
            // Blocks end here, so a block does not even equal itself.
            return false;
    }
}

}  // namespace

std::string VALTYPE(const Value& v) {
    switch (v.type()) {
        case Type::Nil:
            return "U";
        case Type::Number:
            return "N";
        case Type::Text:
            return "C";
        case Type::Logical:
            return "L";
        case Type::Date:
            return "D";
        case Type::Array:
            return "A";
        case Type::Object:
            return "O";
        case Type::Block:
            return "B";
    }
    return "U";
}

bool EMPTY(const Value& v) {
    switch (v.type()) {
        case Type::Nil:
            return true;
        case Type::Number:
            return v.num() == 0;
        case Type::Text:
            return EMPTY(v.text());
        case Type::Logical:
            return !v.logical();
        case Type::Date:
            return v.date().empty();
        case Type::Array:
            return v.array().empty();
        default:
            // Objects and blocks never count as empty.
            return false;
    }
}

std::size_t LEN(std::string_view s) {
    return s.size();
}

std::size_t LEN(const Value& v) {
    if (v.isText()) return v.text().size();
    if (v.isArray()) return v.array().size();
    // Types without a length give 0 rather than an error.
    return 0;
}

bool isEqual(std::string_view a, std::string_view b) {
    if (detail::exactCompare())
        return detail::withoutTrailingBlanks(a) == detail::withoutTrailingBlanks(b);
    // Here the right text need only begin the left one, so the order of the operands matters:
    // "ABC" equals "AB", but "AB" does not equal "ABC".
    return a.starts_with(b);
}

bool isEqual(const Value& a, const Value& b) {
    if (a.isText() && b.isText()) return isEqual(a.text(), b.text());
    return a.type() == b.type() && sameValue(a, b);
}

bool isExactEqual(const Value& a, const Value& b) {
    if (a.isText() && b.isText()) return a.text() == b.text();
    return a.type() == b.type() && sameValue(a, b);
}
