// VAL on any text, against the C library's reading of the number the text begins with.
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "tests/fuzz/fuzz_support.h"

namespace {

bool digit(char c) {
    return c >= '0' && c <= '9';
}

// The number a text begins with, after blanks and TABs: a sign, digits, a point and digits.
std::string leadingNumber(std::string_view s) {
    std::size_t i = s.find_first_not_of(" \t");
    if (i == std::string_view::npos) return {};
    const std::size_t start = i;
    if (s[i] == '+' || s[i] == '-') ++i;
    std::size_t digits = 0;
    for (; i < s.size() && digit(s[i]); ++i)
        ++digits;
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && digit(s[i]); ++i)
            ++digits;
    }
    return digits == 0 ? std::string() : std::string(s.substr(start, i - start));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::text(data, size);
    const double value = VAL(text);
    const std::string number = leadingNumber(text);
    errno = 0;
    const double expected = number.empty() ? 0 : std::strtod(number.c_str(), nullptr);
    // Beyond a double's range the two may part (VAL gives 0 for what is too small to hold).
    if (errno != ERANGE) {
        fuzz::check(value == expected, "VAL reads the number the text begins with",
                    number + ": " + std::to_string(value) + " against " + std::to_string(expected));
    }
    fuzz::check(!std::signbit(value) || value != 0, "VAL never gives minus zero");
    fuzz::check(VAL(" " + std::string(text)) == value, "leading blanks do not change VAL");
    return 0;
}
