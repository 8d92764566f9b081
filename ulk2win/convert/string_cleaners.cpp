/*
 * Removes unwanted characters from texts. The cleaners differ in their lists of byte codes: those
 * taking a string_view call without directly, and those taking a Value go through textWithout,
 * which returns a value that is not a text unchanged. fDodajSlash stands apart and adds an ending
 * to a text.
 */
#include <algorithm>
#include <initializer_list>

#include "platform/runtime/runtime.h"
#include "ulk2win/convert/convert.h"

namespace {

std::string without(std::string_view text, std::initializer_list<unsigned char> codes) {
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        // Compared as unsigned, since a signed char would hold byte 236 as -20 and never match its
        // code.
        if (std::find(codes.begin(), codes.end(), static_cast<unsigned char>(c)) == codes.end())
            result += c;
    }
    return result;
}

Value textWithout(const Value& value, std::initializer_list<unsigned char> codes) {
    if (!value.isText()) return value;
    return Value(without(value.text(), codes));
}

}  // namespace

std::string fxStrTrTild(std::string_view cIn) {
    return without(cIn, {'~', ' '});
}

std::string fxStrTrTildA(std::string_view cIn) {
    return without(cIn, {'~'});
}

std::string fOklS(std::string_view cIn) {
    return without(cIn, {'1', '2', '3', '4', '5', '6', '7', '8', '9', '.'});
}

Value fClearStringCD(const Value& xValue) {
    return textWithout(xValue, {',', '.'});
}

Value fClearCrLf(const Value& xValue) {
    return textWithout(xValue, {10, 13, 236});
}

// Codes 10 and 13 are not in the list, so line breaks stay, unlike in fClearMemoStringA.
Value fClearMemoString(const Value& xValue) {
    return textWithout(xValue, {26, 141, 143, 236});
}

Value fClearMemoStringA13(const Value& xValue) {
    return textWithout(xValue, {26, 141, 143, 236});
}

Value fClearMemoStringA(const Value& xValue) {
    return textWithout(xValue, {10, 13, 26, 141, 143, 236});
}

std::string fDodajSlash(std::string_view cStrIn, std::string_view cDodaj) {
    const std::string ending = RIGHT(LTRIM(cStrIn), static_cast<long>(cDodaj.size()));
    // A text that already has the ending comes back untouched, outer blanks included; otherwise
    // closing blanks go first, so "DIR " with "/" gives "DIR/".
    if (ending == cDodaj) return std::string(cStrIn);
    return RTRIM(cStrIn) + std::string(cDodaj);
}
