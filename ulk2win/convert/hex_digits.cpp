// Hexadecimal digit values, byte texts read as numbers, and the reversible name scramble.
#include "ulk2win/convert/convert.h"

namespace {

// The characters the scramble keeps. Only ASCII letters: a letter of code page 1250 above 127
// would pass 255 once scrambled and could not be restored.
bool kept(unsigned char c) {
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    const bool digit = c >= '0' && c <= '9';
    return letter || digit || c == '.' || c == '_';
}

unsigned char scrambled(unsigned char c) {
    return static_cast<unsigned char>((c + 4) * 2);
}

}  // namespace

int fcHex2Dec1(std::string_view cHex) {
    if (cHex.empty()) return 0;
    const char c = cHex.front();
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

double fcHex2Dec(std::string_view cHex) {
    double sum = 0;
    for (auto it = cHex.rbegin(); it != cHex.rend(); ++it) {
        sum = sum * 256 + static_cast<unsigned char>(*it);
    }
    return sum;
}

std::string ENCODE(const Value& in_string) {
    if (!in_string.isText()) return {};
    const std::string text = ALLTRIM(in_string.text());
    std::string out;
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        const auto c = static_cast<unsigned char>(*it);
        if (kept(c)) out += static_cast<char>(scrambled(c));
    }
    return out;
}

std::string DECODE(const Value& in_string) {
    if (!in_string.isText()) return {};
    const std::string text = ALLTRIM(in_string.text());
    std::string out;
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        const auto code = static_cast<unsigned char>(*it);
        if (code % 2 != 0 || code < 8) continue;
        const auto c = static_cast<unsigned char>(code / 2 - 4);
        if (kept(c)) out += static_cast<char>(c);
    }
    return out;
}
