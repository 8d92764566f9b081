// Scales: the ticks of an axis with their label texts, and the round scale that covers a
// range of data.
#include <algorithm>
#include <cmath>
#include <span>

#include "ulk2win/render/render.h"

namespace {

// A label never shows more significant digits than this: past it, digits are noise to a
// reader, and the label only grows.
constexpr int kMostSignificantDigits = 6;
// A label may differ from its tick's value by this part of the step at most, so that a reader
// takes the right value from it; it hides float noise and digits a tick does not need.
constexpr double kLabelTolerance = 0.01;
// Float noise in a number of steps: (0.3 - 0) / 0.1 is 2.9999999999999996, not 3.
constexpr double kStepNoise = 1e-9;
// A round scale has at most this many intervals; the first step that gives no more gives at
// least 4.
constexpr double kMostIntervals = 10;

// The decimal place of a number's leading digit: 0 for units, 1 for tens, -1 for tenths.
int leadingPlace(double n) {
    return static_cast<int>(std::floor(std::log10(std::fabs(n))));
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

// Whole multiples of a step below and above a range, a value that lies on a multiple but for
// float noise counting as on it.
double multipleBelow(double n, double step) {
    const double q = n / step;
    const double below = std::floor(q);
    return q - below > 1 - kStepNoise ? below + 1 : below;
}
double multipleAbove(double n, double step) {
    const double q = n / step;
    const double above = std::ceil(q);
    return above - q > 1 - kStepNoise ? above - 1 : above;
}

// The scale of the first step, from the mantissas times rising powers of ten, that covers the
// range in at most kMostIntervals intervals. `place` is a power of ten whose steps give more.
RoundScale firstCoveringScale(double lo, double hi, int place, std::span<const double> mantissas) {
    for (;; ++place) {
        for (const double mantissa : mantissas) {
            const double step = mantissa * std::pow(10.0, place);
            const double below = multipleBelow(lo, step);
            const double above = std::max(multipleAbove(hi, step), below + 1);
            if (above - below > kMostIntervals) continue;
            // 2.5 has a decimal more than its power of ten.
            const int decimals = std::max(0, -place) + (mantissa == 2.5 ? 1 : 0);
            return {scaleText(below * step, decimals), scaleText(above * step, decimals),
                    scaleText(step, decimals)};
        }
    }
}

}  // namespace

std::string scaleText(double value, int decimals) {
    // Adding 0 turns a negative zero into a zero, which reads "0", not "-0".
    return ALLTRIM(STR(ROUND(value, decimals) + 0.0));
}

AxisTicks axisTicks(double minimum, double maximum, double step, double mostSteps, double factor) {
    AxisTicks ticks;
    const double steps = (maximum - minimum) / step;
    // A step that does not advance toward the maximum, or too fine for the plot to show, gives
    // the first tick alone.
    const bool advancing = step > 0 && steps >= 0 && steps <= mostSteps;
    const double count = advancing ? std::floor(steps + kStepNoise) + 1 : 1;
    for (double i = 0; i < count; ++i)
        ticks.values.push_back(minimum + i * step);
    const int decimals = labelDecimals(ticks.values, step);
    for (const double v : ticks.values)
        ticks.texts.push_back(scaleText(v * factor, decimals));
    ticks.ending = scaleText(minimum + count * step, decimals);
    return ticks;
}

RoundScale roundScale(double lo, double hi, bool logarithmic) {
    // One value has no range: a tenth of it on either side (1 around 0) gives it one.
    if (lo == hi) {
        const double half = lo == 0 ? 1 : std::fabs(lo) / 10;
        lo -= half;
        hi += half;
    }
    // Exponents a decade or more apart keep whole decades, on which the minor ticks stand.
    if (logarithmic && hi - lo >= 1) {
        static constexpr double kDecades[] = {1, 2, 5};
        return firstCoveringScale(lo, hi, 0, kDecades);
    }
    static constexpr double kMantissas[] = {1, 2, 2.5, 5};
    return firstCoveringScale(lo, hi, leadingPlace((hi - lo) / kMostIntervals) - 1, kMantissas);
}
