// Scales: the ticks of an axis with their label texts, and the round scale that covers a
// range of data.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <span>

#include "ulk2win/render/render.h"

namespace {

// A label never shows more significant digits than this: past it, digits are noise to a
// reader, and the label only grows.
constexpr int kMostSignificantDigits = 6;
// A label may differ from its tick's value by this part of the step at most, so that a reader
// takes the right value from it; it hides float noise and digits a tick does not need.
constexpr double kLabelTolerance = 0.01;
// Float noise in a number of ticks: (0.3 - 0) / 0.1 is 2.9999999999999996, not 3, and the
// tick on 0.3 is drawn.
constexpr double kStepNoise = 1e-9;
// The rounding that the quotient of a value and a step carries, in parts of the quotient: the
// value's own reading, the step's and the division's, each half a unit in the last place.
constexpr double kQuotientNoise = 4 * std::numeric_limits<double>::epsilon();
// A round scale has at most this many intervals; the first step that gives no more gives at
// least 4.
constexpr double kMostIntervals = 10;

// The decimal places that a step's power of ten may take: past them a step is no finite number
// or no longer a step between doubles.
constexpr int kFirstPlace = -330;
constexpr int kLastPlace = 308;
// The significant digits of a scale text in exponent form, as the default number text keeps.
constexpr int kExponentDigits = 15;
// A label longer than the default number text's ten characters is read only by counting its
// zeros ("1000000000000000000"): an axis with such a label writes its labels in exponent form.
constexpr std::size_t kLongestPlainLabel = 10;
// So is a fraction whose digits begin further right than this many zeros after the point
// ("0.00000045"); "0.0001" still reads at a glance.
constexpr std::size_t kMostLeadingZeros = 3;

// The decimal place of a number's leading digit: 0 for units, 1 for tens, -1 for tenths; 0 for
// 0 and for what is no finite number, which have no leading digit.
int leadingPlace(double n) {
    if (n == 0 || !std::isfinite(n)) return 0;
    return static_cast<int>(std::floor(std::log10(std::fabs(n))));
}

// A finite number in exponent form with kExponentDigits significant digits, or up to 17 where
// fewer do not read back as the same number; its mantissa without trailing zeros and its
// exponent without "+" and leading zeros: "1E308", "-2.5E-300".
std::string exponentText(double n) {
    constexpr int kRoundTripDigits = 17;
    char digits[40];
    const char* end = digits;
    for (int precision = kExponentDigits - 1; precision < kRoundTripDigits; ++precision) {
        end = std::to_chars(digits, digits + sizeof digits, n, std::chars_format::scientific,
                            precision)
                  .ptr;
        double back = 0;
        std::from_chars(digits, end, back, std::chars_format::scientific);
        if (back == n) break;
    }
    const std::string_view text(digits, static_cast<std::size_t>(end - digits));
    const std::size_t marker = text.find('e');
    std::string_view mantissa = text.substr(0, marker);
    if (mantissa.find('.') != std::string_view::npos) {
        mantissa = mantissa.substr(0, mantissa.find_last_not_of('0') + 1);
        if (mantissa.back() == '.') mantissa.remove_suffix(1);
    }
    std::string_view exponent = text.substr(marker + 1);
    std::string out(mantissa);
    out += 'E';
    if (exponent.front() == '-') out += '-';
    exponent.remove_prefix(1);
    while (exponent.size() > 1 && exponent.front() == '0')
        exponent.remove_prefix(1);
    out += exponent;
    return out;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The end of the digits from `at` on.
std::size_t digitsEnd(std::string_view text, std::size_t at) {
    while (at < text.size() && isDigit(text[at]))
        ++at;
    return at;
}

// The decimals that leave a number kMostSignificantDigits significant digits.
int mostDecimals(double n) {
    return n == 0 ? 0 : kMostSignificantDigits - 1 - leadingPlace(n);
}

// The fewest decimals that let every label show its tick's value, within the tolerance, and
// never more than the largest value's six significant digits. A lone label shows its value to
// six digits.
int labelDecimals(const std::vector<double>& values, double step) {
    double largest = 0;
    for (const double v : values)
        largest = std::max(largest, std::fabs(v));
    const int most = mostDecimals(largest);
    if (values.size() < 2) return most;
    for (int decimals = -leadingPlace(step); decimals < most; ++decimals) {
        const bool close = std::ranges::all_of(values, [&](double v) {
            return std::fabs(ROUND(v, decimals) - v) <= step * kLabelTolerance;
        });
        if (close) return decimals;
    }
    return most;
}

// The whole multiple of a step nearest to a value on one side of it (`side` -1 below, +1
// above); a quotient that lies on a whole number but for its own rounding counts as on it, so
// that 0.3 is a multiple of 0.1, and nothing more does: -1E-300 lies below 0 whatever the step.
double multipleBeside(double n, double step, int side) {
    const double q = n / step;
    const double nearest = std::round(q);
    if (std::fabs(q - nearest) <= std::fabs(q) * kQuotientNoise) return nearest;
    return side < 0 ? std::floor(q) : std::ceil(q);
}

// The multiple of a step beside a value (see multipleBeside) whose text, with the step's
// decimals, reads back on that side of the value or on it: the text is what the axis gets, and
// rounding it may have moved it past the value. None where the multiple lies beyond a double's
// range.
std::optional<double> heldMultiple(double n, double step, int decimals, int side) {
    double multiple = multipleBeside(n, step, side);
    for (int tries = 0; tries < 2; ++tries, multiple += side) {
        const double end = multiple * step;
        if (!std::isfinite(end)) return std::nullopt;
        const double back = scaleValue(scaleText(end, decimals));
        if (side < 0 ? back <= n : back >= n) return multiple;
    }
    return std::nullopt;
}

// The scale of the first step, from the mantissas times rising powers of ten, that holds the
// range in at most kMostIntervals intervals with ends that a double holds. `place` is a power of
// ten whose steps give more. None when no step does.
std::optional<RoundScale> firstCoveringScale(double lo, double hi, int place,
                                             std::span<const double> mantissas) {
    for (place = std::max(place, kFirstPlace); place <= kLastPlace; ++place) {
        for (const double mantissa : mantissas) {
            const double step = mantissa * std::pow(10.0, place);
            // 2.5 has a decimal more than its power of ten; rounding to the step's own place
            // also takes float noise off the texts of large numbers.
            const int decimals = -place + (mantissa == 2.5 ? 1 : 0);
            const std::optional<double> below = heldMultiple(lo, step, decimals, -1);
            const std::optional<double> above = heldMultiple(hi, step, decimals, 1);
            if (!below || !above) continue;
            const double last = std::max(*above, *below + 1);
            if (last - *below > kMostIntervals) continue;
            RoundScale scale{scaleText(*below * step, decimals), scaleText(last * step, decimals),
                             scaleText(step, decimals)};
            // A larger step may end within a double's range where this one does not, or tell
            // its ends apart where this one vanishes in the values (1 beside 1E20).
            const double from = scaleValue(scale.from);
            const double to = scaleValue(scale.to);
            if (!(to > from)) continue;
            // A step below what the values' digits tell apart (0.05 beside 3325555555555557)
            // has multiples that the texts cannot hold: ends that read back a few units apart
            // are many more steps apart than were counted.
            const double intervals = stepsBetween(from, to, scaleValue(scale.step));
            if (intervals > kMostIntervals * (1 + kStepNoise)) continue;
            // Data of many digits within a narrow range (1E20 to 1E20 + 1E6): a larger step
            // gives ends of fewer digits, which the fields show whole.
            const bool whole = std::ranges::all_of(
                std::array{&scale.from, &scale.to, &scale.step},
                [](const std::string* text) { return text->size() <= kScaleTextWidth; });
            if (whole) return scale;
        }
    }
    return std::nullopt;
}

// The zeros between the point and the first other digit of a plain number text below 1:
// "0.00045" three, "-0.5" none.
std::size_t leadingZeros(std::string_view plain) {
    const std::size_t point = plain.find('.');
    if (point == std::string_view::npos) return 0;
    const std::string_view whole = plain.substr(0, point);
    if (whole != "0" && whole != "-0") return 0;
    const std::size_t digit = plain.find_first_not_of('0', point + 1);
    return (digit == std::string_view::npos ? plain.size() : digit) - point - 1;
}

// A number rounded to `decimals`, in both of its forms: the default number text without
// blanks, and the exponent form where that one does not read at a glance in `width`
// characters (too long, or too many zeros after the point).
struct NumberForms {
    std::string plain;
    std::optional<std::string> exponent;
};
NumberForms numberForms(double value, int decimals, std::size_t width) {
    // Adding 0 turns a negative zero into a zero, which reads "0", not "-0".
    const double rounded = ROUND(value, decimals) + 0.0;
    NumberForms forms{ALLTRIM(STR(rounded)), std::nullopt};
    if (!std::isfinite(rounded) || rounded == 0) return forms;
    if (forms.plain.size() <= width && leadingZeros(forms.plain) <= kMostLeadingZeros) return forms;
    forms.exponent = exponentText(rounded);
    return forms;
}

// A number rounded to `decimals` as the labels of an axis write it: the default number text
// where that reads at a glance in `width` characters, else the exponent form. 0 is "0" in
// either form.
std::string roundedText(double value, int decimals, std::size_t width) {
    NumberForms forms = numberForms(value, decimals, width);
    return forms.exponent ? std::move(*forms.exponent) : std::move(forms.plain);
}

}  // namespace

std::string scaleText(double value, int decimals) {
    NumberForms forms = numberForms(value, decimals, kLongestPlainLabel);
    // Many digits that are not zeros ("1234567890100") are shorter written out.
    if (forms.exponent && forms.exponent->size() <= forms.plain.size()) {
        return std::move(*forms.exponent);
    }
    return std::move(forms.plain);
}

std::string significantText(double value, int digits) {
    return roundedText(value, digits - 1 - leadingPlace(value), kLongestPlainLabel);
}

int significantDigits(std::string_view text) {
    const std::string_view mantissa = text.substr(0, text.find_first_of("Ee"));
    std::string digits;
    for (const char c : mantissa) {
        if (isDigit(c)) digits += c;
    }
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return 1;
    // The zeros that end a whole number only say where its digits stand.
    const bool fraction = mantissa.find('.') != std::string_view::npos;
    const std::size_t last = fraction ? digits.size() - 1 : digits.find_last_not_of('0');
    return int(last - first + 1);
}

double scaleValue(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
    const std::size_t start = at;
    at = digitsEnd(text, at);
    bool anyDigit = at > start;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fraction = at + 1;
        at = digitsEnd(text, fraction);
        anyDigit = anyDigit || at > fraction;
    }
    if (!anyDigit || at >= text.size() || (text[at] != 'E' && text[at] != 'e')) return VAL(text);
    std::size_t exponent = at + 1;
    if (exponent < text.size() && (text[exponent] == '-' || text[exponent] == '+')) ++exponent;
    const std::size_t end = digitsEnd(text, exponent);
    if (end == exponent) return VAL(text);
    double n = 0;
    const auto read =
        std::from_chars(text.data() + start, text.data() + end, n, std::chars_format::scientific);
    // Beyond a double's range: too big to hold under a positive exponent, too small under a
    // negative one.
    if (read.ec == std::errc::result_out_of_range) n = text[at + 1] == '-' ? 0 : HUGE_VAL;
    return (negative ? -n : n) + 0.0;
}

double stepsBetween(double minimum, double maximum, double step) {
    const double range = maximum - minimum;
    if (std::isfinite(range)) return range / step;
    // Halves keep every digit of the ends and of the step, and their difference fits.
    return (maximum / 2 - minimum / 2) / (step / 2);
}

double deviceDistance(double amount, double extent, double minimum, double maximum) {
    const double range = maximum - minimum;
    if (std::isfinite(range)) return extent * amount / range;
    return extent * ((amount / 2) / (maximum / 2 - minimum / 2));
}

AxisPositions::AxisPositions(double start, double extent, double minimum, double maximum)
    : start_(start),
      scale_(deviceDistance(1, extent, minimum, maximum)),
      minimum_(minimum),
      maximum_(maximum),
      minimumDistance_(minimum * scale_) {}

AxisPositions AxisPositions::movedBy(double distance) const {
    AxisPositions moved = *this;
    moved.start_ += distance;
    return moved;
}

double valueDistance(double distance, double extent, double minimum, double maximum) {
    const double range = maximum - minimum;
    if (std::isfinite(range)) return distance * range / extent;
    return distance * ((maximum / 2 - minimum / 2) / extent) * 2;
}

double tickEvery(double steps, double extent) {
    if (!(steps > 0) || !std::isfinite(steps)) return 1;
    // The fitted plot is a whole number of units a shown step, so its extent may hold the ticks
    // but for float noise.
    return detail::firstRoundCount([&](double every) {
        const double shown = steps / every;
        return shown * kLeastTickGap <= extent * (1 + kStepNoise) || shown <= 1;
    });
}

AxisTicks axisTicks(double minimum, double maximum, double step, double extent, double factor) {
    AxisTicks ticks;
    const double steps = stepsBetween(minimum, maximum, step);
    // A step that does not advance toward the maximum gives the first tick alone.
    const bool advancing = step > 0 && steps >= 0 && std::isfinite(steps);
    ticks.every = advancing ? tickEvery(steps, extent) : 1;
    const double count = advancing ? std::floor(steps / ticks.every + kStepNoise) + 1 : 1;
    // Each tick from the minimum in one rounding, which also keeps a tick inside a double's
    // range where the minimum plus the whole range would leave it.
    const auto tick = [&](double i) { return std::fma(i * ticks.every, step, minimum); };
    for (double i = 0; i < count; ++i)
        ticks.values.push_back(tick(i));
    const int decimals = labelDecimals(ticks.values, step * ticks.every);
    const bool exponents = std::ranges::any_of(ticks.values, [&](double v) {
        return numberForms(v * factor, decimals, kLongestPlainLabel).exponent.has_value();
    });
    const std::size_t width = exponents ? 0 : kLongestPlainLabel;
    for (const double v : ticks.values)
        ticks.texts.push_back(roundedText(v * factor, decimals, width));
    ticks.ending = roundedText(tick(count), decimals, width);
    return ticks;
}

std::optional<RoundScale> roundScale(double lo, double hi, bool logarithmic) {
    if (!std::isfinite(lo) || !std::isfinite(hi)) return std::nullopt;
    // Exponents keep whole decades, on which the minor ticks stand; one exponent alone takes
    // the decade it lies in.
    if (logarithmic) {
        static constexpr double kDecades[] = {1, 2, 5};
        return firstCoveringScale(lo, hi, 0, kDecades);
    }
    // One value has no range: a tenth of it on either side (1 around 0) gives it one.
    if (lo == hi) {
        const double half = lo == 0 ? 1 : std::fabs(lo) / 10;
        lo -= half;
        hi += half;
    }
    if (!std::isfinite(lo) || !std::isfinite(hi)) return std::nullopt;
    // Ends that a double holds may lie further apart than a double reaches (-1E308 to 1E308):
    // the scale's ends must be finite, its width need not.
    const double width = hi - lo;
    const double tenth =
        std::isfinite(width) ? width / kMostIntervals : hi / kMostIntervals - lo / kMostIntervals;
    static constexpr double kMantissas[] = {1, 2, 2.5, 5};
    return firstCoveringScale(lo, hi, leadingPlace(tenth) - 1, kMantissas);
}
