#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/runtime/detail.h"
#include "platform/runtime/runtime.h"

namespace {

constexpr int kSignificant = 15;  // digits a double holds faithfully
constexpr int kDefaultWidth = 10;

double withoutNegativeZero(double n) {
    return n == 0 ? 0.0 : n;
}

// The first 15 significant digits of a positive finite number, rounded, and the decimal
// exponent of the first of them: 2.675 gives "267500000000000" and 0.
struct Significant {
    char digits[kSignificant];
    int exponent;
};

Significant significant(double positive) {
    char buf[40];
    const auto end = std::to_chars(buf, buf + sizeof buf, positive, std::chars_format::scientific,
                                   kSignificant - 1)
                         .ptr;
    Significant s;
    s.digits[0] = buf[0];
    std::copy(buf + 2, buf + 1 + kSignificant, s.digits + 1);
    const char* e = buf + 1 + kSignificant;  // "d." and 14 digits, then "e+dd" or "e-dd"
    const bool negative = e[1] == '-';
    e += 2;
    int exponent = 0;
    std::from_chars(e, end, exponent);
    s.exponent = negative ? -exponent : exponent;
    return s;
}

constexpr int kMaxDecimals = 300;

// Fixed notation; room for the sign, 309 whole digits, the point and the decimals.
std::string fixedText(double n, int decimals) {
    char text[2 + 309 + 1 + kMaxDecimals];
    const auto r = std::to_chars(text, text + sizeof text, withoutNegativeZero(n),
                                 std::chars_format::fixed, decimals);
    return std::string(text, r.ptr);
}

std::string padLeft(std::string text, std::size_t width) {
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    return text;
}

// A number with a fraction: its sign and whole part right-aligned in 10, "." and up to
// 15 significant digits in all, trailing zeros dropped.
std::string fractionText(double n) {
    const Significant s = significant(std::fabs(n));
    const std::string_view digits(s.digits, kSignificant);
    std::string whole, fraction;
    if (s.exponent >= 0) {
        const std::size_t wholeDigits = static_cast<std::size_t>(s.exponent) + 1;
        whole = digits.substr(0, wholeDigits);
        whole.append(wholeDigits - whole.size(), '0');
        if (wholeDigits < digits.size()) fraction = digits.substr(wholeDigits);
    } else {
        whole = "0";
        fraction.assign(static_cast<std::size_t>(-s.exponent - 1), '0');
        fraction += digits;
    }
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    if (n < 0 && (whole != "0" || !fraction.empty())) whole.insert(whole.begin(), '-');
    if (fraction.empty()) return padLeft(whole, kDefaultWidth);
    return padLeft(whole, kDefaultWidth) + "." + fraction;
}

// The double nearest to whole × 10^exponent. Below 10^22 the power is exact and so is the
// whole number (at most 16 digits), so one multiplication or division rounds correctly.
double scaledByPowerOfTen(std::int64_t whole, int exponent) {
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr int kExact = static_cast<int>(std::size(kPowers)) - 1;
    const auto w = static_cast<double>(whole);
    if (exponent >= 0 && exponent <= kExact) return w * kPowers[exponent];
    if (exponent < 0 && exponent >= -kExact) return w / kPowers[-exponent];
    const std::string text = std::to_string(whole) + "e" + std::to_string(exponent);
    double r = 0;
    std::from_chars(text.data(), text.data() + text.size(), r);
    return r;
}

}  // namespace

double VAL(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    const std::size_t start = i;
    while (i < s.size() && detail::isDigit(s[i]))
        ++i;
    bool anyDigit = i > start;
    if (i < s.size() && s[i] == '.') {
        const std::size_t fractionStart = ++i;
        while (i < s.size() && detail::isDigit(s[i]))
            ++i;
        anyDigit = anyDigit || i > fractionStart;
    }
    if (!anyDigit) return 0;
    double n = 0;
    const auto r = std::from_chars(s.data() + start, s.data() + i, n, std::chars_format::fixed);
    // Out of a double's range: a whole part of a digit other than 0 is too big to hold, any
    // other number too small.
    if (r.ec == std::errc::result_out_of_range) {
        const auto digits = s.substr(start, i - start);
        n = digits.find_first_not_of("0.") < digits.find('.') ? HUGE_VAL : 0;
    }
    return withoutNegativeZero(negative ? -n : n);
}

std::string STR(double n) {
    if (!std::isfinite(n)) return std::string(kDefaultWidth, '*');
    if (n == std::trunc(n)) return padLeft(fixedText(n, 0), kDefaultWidth);
    return fractionText(n);
}

std::string STR(double n, int width) {
    return STR(n, width, 0);
}

std::string STR(double n, int width, int decimals) {
    if (width <= 0) return {};
    if (!std::isfinite(n)) return std::string(static_cast<std::size_t>(width), '*');
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    std::string text = fixedText(ROUND(n, decimals), decimals);
    if (text.size() > static_cast<std::size_t>(width)) {
        return std::string(static_cast<std::size_t>(width), '*');
    }
    return padLeft(std::move(text), static_cast<std::size_t>(width));
}

double INT(double n) {
    return withoutNegativeZero(std::trunc(n));
}

// Rounds the decimal digits a reader sees, not the binary value: 2.675 is held as
// 2.67499999999999982236431605997495353221893310546875 but rounds to 2.68.
double ROUND(double n, int decimals) {
    if (!std::isfinite(n) || n == 0) return withoutNegativeZero(n);
    decimals = std::clamp(decimals, -400, 400);
    const Significant s = significant(std::fabs(n));
    const int keep = s.exponent + 1 + decimals;
    if (keep >= kSignificant) return n;
    if (keep < 0) return 0;
    std::int64_t kept = 0;
    for (int i = 0; i < keep; ++i)
        kept = kept * 10 + (s.digits[i] - '0');
    if (s.digits[keep] >= '5') ++kept;
    if (kept == 0) return 0;
    const double r = scaledByPowerOfTen(kept, -decimals);
    return n < 0 ? -r : r;
}

double LOG10(double n) {
    return std::log10(n);
}
double SIN(double radians) {
    return std::sin(radians);
}
double COS(double radians) {
    return std::cos(radians);
}
double DTOR(double degrees) {
    return degrees * (std::numbers::pi / 180.0);
}
double SQRT(double n) {
    return std::sqrt(n);
}

// A small deterministic generator (splitmix64), so that a seeded sequence repeats.
double RAND(double seed) {
    static std::uint64_t state = 0x853c49e6748fea9bULL;
    if (seed >= 0 && std::isfinite(seed)) {
        state = static_cast<std::uint64_t>(std::fmod(seed, 9007199254740992.0));
    }
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}
