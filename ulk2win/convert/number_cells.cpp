// Every data cell of every graph passes through here, so a cell's text is read in place: no copies,
// no allocation, one pass to find the exponent marker and one to read each number. The numbers are
// read by the same rule as VAL (leading blanks, sign, digits, decimal point, digits) and come out
// as the same doubles.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/runtime/runtime.h"
#include "ulk2win/convert/convert.h"

namespace {

// The characters ALLTRIM takes off a text's ends.
constexpr bool isTrimmed(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Powers of ten that a double holds exactly; dividing an exact whole number of at most 53
// bits by one of them rounds once, so the quotient is the correctly rounded decimal.
constexpr std::array<double, 23> kExactPow10 = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::uint64_t kMaxExactMantissa = std::uint64_t{1} << 53;
constexpr int kMaxMantissaDigits = 19;
// Digits of a plain decimal cell: its whole number stays below 2^53.
constexpr int kMaxPlainDigits = 15;

struct Reading {
    double value;
    // Just after the number's last character; null when the text holds no number (no digit
    // after the blanks and the sign, before or after the decimal point).
    const char* stop;
};

// The four characters at p read as a number of four digits; false when one of them is no
// digit. Most cells have several digits in a row, and four at a time take a few steps instead
// of four rounds.
bool fourDigits(const char* p, std::uint32_t& value) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    // Every byte 0x30 to 0x3F, and still below 0x40 with 6 added: '0' to '9'.
    if ((v & 0xF0F0F0F0u) != 0x30303030u || ((v + 0x06060606u) & 0xF0F0F0F0u) != 0x30303030u)
        return false;
    // The first character is the lowest byte: pairs of digits, then the four.
    v &= 0x0F0F0F0Fu;
    v = (v * 10 + (v >> 8)) & 0x00FF00FFu;
    value = (v * 100 + (v >> 16)) & 0xFFFFu;
    return true;
}

// VAL of the text [p, end) without making a string of it.
Reading readVal(const char* p, const char* end) {
    while (p < end && (*p == ' ' || *p == '\t'))
        ++p;
    const bool negative = p < end && *p == '-';
    if (p < end && (*p == '-' || *p == '+')) ++p;
    const char* digits = p;

    // The digits gather into one whole number; beyond 19 significant digits it wraps, but
    // such numbers take the slow road below.
    std::uint64_t mantissa = 0;
    auto gather = [&](const char* from) {
        for (std::uint32_t four = 0; end - p >= 4 && fourDigits(p, four); p += 4)
            mantissa = mantissa * 10000 + four;
        for (; p < end && isDigit(*p); ++p)
            mantissa = mantissa * 10 + (*p - '0');
        return static_cast<int>(p - from);
    };
    auto skipZeros = [&] {
        const char* from = p;
        while (p < end && *p == '0')
            ++p;
        return p > from;
    };
    bool anyDigit = skipZeros();
    const int wholeDigits = gather(p);
    anyDigit = anyDigit || wholeDigits > 0;
    int significant = wholeDigits;
    int decimals = 0;
    if (p < end && *p == '.') {
        const char* fraction = ++p;
        if (wholeDigits == 0) skipZeros();
        significant += gather(p);
        decimals = static_cast<int>(p - fraction);
        anyDigit = anyDigit || decimals > 0;
    }
    if (!anyDigit) return {0.0, nullptr};

    double value = 0.0;
    if (significant <= kMaxMantissaDigits && mantissa <= kMaxExactMantissa &&
        decimals < static_cast<int>(kExactPow10.size())) {
        value = static_cast<double>(mantissa) / kExactPow10[decimals];
    } else if (std::from_chars(digits, p, value, std::chars_format::fixed).ec ==
               std::errc::result_out_of_range) {
        // Long or precise numbers take the library's correctly rounded reading of the same
        // digits; beyond the range of a double they become infinite, below it zero.
        value = wholeDigits > 0 ? HUGE_VAL : 0.0;
    }
    return {negative ? -value : value, p};
}

// The powers 10^k for whole k in [-308, 308], each the double nearest to it.
class Pow10Table {
  public:
    static constexpr int kLimit = 308;
    Pow10Table() {
        for (int k = -kLimit; k <= kLimit; ++k) {
            const std::string text = "1e" + std::to_string(k);
            std::from_chars(text.data(), text.data() + text.size(), values_[k + kLimit]);
        }
    }
    double operator()(double x) const {
        if (x >= -kLimit && x <= kLimit && x == std::trunc(x))
            return values_[static_cast<int>(x) + kLimit];
        return std::pow(10.0, x);
    }

  private:
    std::array<double, 2 * kLimit + 1> values_{};
};

double pow10(double x) {
    static const Pow10Table table;
    return table(x);
}

// m times 10^x. Where 10^x alone would leave the range of normal doubles while the product
// need not (1E-10 with the exponent 310, 1E20 with -320), the power is taken in two halves,
// so that neither becomes infinite or loses its precision on the way.
double scaled(double m, double x) {
    constexpr double kNormalPowers = 300;
    if (std::fabs(x) <= kNormalPowers) return m * pow10(x);
    const double half = std::trunc(x / 2);
    return m * pow10(half) * pow10(x - half);
}

// The exponent marker by letter: the first d, else the first D, else the first e, else the
// first E; null when there is none.
const char* findMarker(const char* p, const char* end) {
    const char* upperD = nullptr;
    const char* lowerE = nullptr;
    const char* upperE = nullptr;
    for (; p < end; ++p) {
        switch (*p) {
            case 'd':
                return p;
            case 'D':
                if (!upperD) upperD = p;
                break;
            case 'e':
                if (!lowerE) lowerE = p;
                break;
            case 'E':
                if (!upperE) upperE = p;
                break;
            default:
                break;
        }
    }
    if (upperD) return upperD;
    return lowerE ? lowerE : upperE;
}

// The value of a cell: none for a zero under the logarithm, and for a text that holds no
// number when `noNumberIsGap`, else 0 for it.
std::optional<double> cellValue(std::string_view cStr, bool lLog, bool noNumberIsGap) {
    const char* begin = cStr.data();
    const char* end = begin + cStr.size();
    while (begin < end && isTrimmed(*begin))
        ++begin;

    // A marker is a letter, which ends VAL's number: the mantissa is VAL of the whole text,
    // and the marker is looked for only after it.
    const Reading mantissaRead = readVal(begin, end);
    if (!mantissaRead.stop && noNumberIsGap) return std::nullopt;
    const double mantissa = mantissaRead.value;
    if (mantissa == 0.0) return lLog ? std::nullopt : std::optional<double>(0.0);
    const char* marker = findMarker(mantissaRead.stop, end);
    const double exponent = marker ? readVal(marker + 1, end).value : 0.0;

    if (!lLog) return marker ? scaled(mantissa, exponent) : mantissa;
    if (mantissa > 0.0) return LOG10(mantissa) + exponent;
    // The same number as -log10(-m * 10^x), without the overflow of 10^x.
    return -(LOG10(-mantissa) + exponent);
}

}  // namespace

std::optional<double> fNumStrExp2ValA(std::string_view cStr, std::optional<int> nRound, bool lLog) {
    const std::optional<double> result = cellValue(cStr, lLog, false);
    return nRound && result ? ROUND(*result, *nRound) : result;
}

double PlainDecimal::value() const {
    const double v = static_cast<double>(digits) / kExactPow10[static_cast<std::size_t>(decimals)];
    return negative ? -v : v;
}

namespace {

// Where a decimal's sign may stand: anywhere or nowhere ("5.", ".5", "5"), as VAL reads a
// point; between two digits or nowhere ("0,41", "5"); between two digits.
enum class SignAt : std::uint8_t { Anywhere, BetweenDigitsOrNowhere, BetweenDigits };

// A plain decimal whose decimal sign is `point`, standing as `at` allows, as readPlainDecimal
// reads one with a point. Every cell of a data file passes through here.
template <char point, SignAt at>
[[gnu::always_inline]] inline const char* readDecimal(const char* p, const char* end,
                                                      PlainDecimal& decimal) {
    decimal.negative = p < end && *p == '-';
    if (p < end && (*p == '-' || *p == '+')) ++p;
    std::uint64_t digits = 0;
    const auto gather = [&] {
        const char* from = p;
        for (std::uint32_t four = 0; end - p >= 4 && fourDigits(p, four); p += 4)
            digits = digits * 10000 + four;
        for (; p < end && isDigit(*p); ++p)
            digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
        return static_cast<int>(p - from);
    };
    int count = gather();
    decimal.decimals = 0;
    const bool pointRead = p < end && *p == point;
    if (pointRead) {
        ++p;
        decimal.decimals = gather();
        count += decimal.decimals;
    }
    decimal.digits = digits;
    if constexpr (at != SignAt::Anywhere) {
        const bool between = decimal.decimals > 0 && decimal.decimals < count;
        if (pointRead ? !between : at == SignAt::BetweenDigits) return nullptr;
    }
    // The digits and decimals are those the general reading gathers: value() is its quotient.
    return count == 0 || count > kMaxPlainDigits ? nullptr : p;
}

// A cell that is a plain decimal of that sign and nothing else, blanks around it apart.
template <char point, SignAt at>
bool decimalCell(std::string_view text, PlainDecimal& decimal) {
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end && isTrimmed(*p))
        ++p;
    p = readDecimal<point, at>(p, end, decimal);
    if (!p) return false;
    while (p < end && isTrimmed(*p))
        ++p;
    return p == end;
}

}  // namespace

const char* readPlainDecimal(const char* p, const char* end, PlainDecimal& decimal) {
    return readDecimal<'.', SignAt::Anywhere>(p, end, decimal);
}

const char* readCommaDecimal(const char* p, const char* end, PlainDecimal& decimal) {
    return readDecimal<',', SignAt::BetweenDigitsOrNowhere>(p, end, decimal);
}

bool plainDecimalCell(std::string_view text, PlainDecimal& decimal) {
    return decimalCell<'.', SignAt::Anywhere>(text, decimal);
}

bool commaDecimalCell(std::string_view text, PlainDecimal& decimal) {
    return decimalCell<',', SignAt::BetweenDigits>(text, decimal);
}

bool dataCellNumber(std::string_view text, bool lLog, double& number) {
    const std::optional<double> result = cellValue(text, lLog, true);
    if (!result) return false;
    number = *result;
    return true;
}

double fNumStrExp2Val(std::string_view cStr, int nSir, int nExpLen, std::optional<int> nRound) {
    const long mantissaLength = std::max(nSir - nExpLen, 0);
    const std::string exponentText =
        STRTRAN(SUBSTR(cStr, mantissaLength + 1, std::max(nExpLen, 0)), "E");
    const double mantissa = VAL(LEFT(cStr, mantissaLength));
    const double result = mantissa == 0.0 ? 0.0 : scaled(mantissa, VAL(exponentText));
    return nRound ? ROUND(result, *nRound) : result;
}

std::string fDelimiter(std::string_view cLine) {
    for (const char delimiter : {'\t', ':', ';', ','}) {
        if (cLine.find(delimiter) != std::string_view::npos) return std::string(1, delimiter);
    }
    return " ";
}
