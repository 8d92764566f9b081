// The national letters between code page 1250 and the 7-bit national code.
#include <algorithm>
#include <array>
#include <vector>

#include "ulk2win/convert/convert.h"

namespace {

// One letter in its forms: the code page 1250 byte, the 7-bit code, and a plain letter with a mark
// byte, which Nasi_not3 writes as a pair.
struct NationalLetter {
    char cp1250;
    char sevenBit;
    char base;
    unsigned char mark;
};

// Both marks lie above 127, so a mark byte cannot equal a base letter or a 7-bit code.
constexpr unsigned char kCaron = 250;
constexpr unsigned char kAcute = 251;

// No character a row inserts is the source of another row, so the order changes no result.
constexpr std::array<NationalLetter, 10> kLetters = {{
    {'\x8E', '@', 'Z', kCaron},
    {'\x8A', '[', 'S', kCaron},
    {'\xC8', '^', 'C', kCaron},
    {'\xC6', ']', 'C', kAcute},
    {'\xD0', '\\', 'D', kCaron},
    {'\x9E', '`', 'z', kCaron},
    {'\x9A', '{', 's', kCaron},
    {'\xE8', '~', 'c', kCaron},
    {'\xE6', '}', 'c', kAcute},
    {'\xF0', '|', 'd', kCaron},
}};

enum class Direction { To7Bit, To1250 };

// The 7-bit codes are ordinary ASCII signs, so on the way to code page 1250 every '[' becomes
// 0x8A, whatever it meant in the text.
std::string convertText(std::string text, Direction direction) {
    for (char& c : text) {
        for (const NationalLetter& letter : kLetters) {
            const char from = direction == Direction::To7Bit ? letter.cp1250 : letter.sevenBit;
            if (c != from) continue;
            c = direction == Direction::To7Bit ? letter.sevenBit : letter.cp1250;
            break;
        }
    }
    return text;
}

// `seen` holds the arrays converted so far, so that an array that holds itself ends.
Value convert(const Value& in, Direction direction, std::vector<Array>& seen) {
    if (in.isText()) return convertText(in.str(), direction);
    if (!in.isArray()) return in;
    Array array = in.array();
    for (const Array& done : seen) {
        if (done.sameAs(array)) return in;
    }
    // This must come before the loop: an array reached again through its own elements is then
    // found in the list and returned, instead of recursing without end.
    seen.push_back(array);
    // The elements are replaced through `array` while `in` is returned, so this relies on both
    // naming the same elements; the caller's array is changed in place.
    for (Value& item : array)
        item = convert(item, direction, seen);
    return in;
}

}  // namespace

Value f1250Cp2Cp7Bit(const Value& cIn) {
    std::vector<Array> seen;
    return convert(cIn, Direction::To7Bit, seen);
}

Value f7Bit2Cp1250(const Value& cIn) {
    std::vector<Array> seen;
    return convert(cIn, Direction::To1250, seen);
}

// Expects 7-bit text. A national letter grows to two bytes, '~' to 'c' and 250, '}' to 'c' and
// 251, so the result can be longer than the reserved size.
std::string Nasi_not3(std::string_view kaj) {
    std::string out;
    out.reserve(kaj.size());
    for (char c : kaj) {
        auto letter = std::find_if(kLetters.begin(), kLetters.end(),
                                   [c](const NationalLetter& l) { return l.sevenBit == c; });
        if (letter == kLetters.end()) {
            out += c;
            continue;
        }
        out += letter->base;
        out += static_cast<char>(letter->mark);
    }
    return out;
}
