// The font's functions under their own names for expression texts (a page painter's text
// names them). A wrong argument is reported by the evaluator with the function's name.
#include <cmath>
#include <string>

#include "ulk2win/ocrfont/ocrfont.h"

namespace {

using Args = std::span<const Value>;

// Checks the arguments an expression text passes and hands them on to the font's functions.
// Registration stores one callable per name; when it runs, small readers fetch each argument by
// its number, counted from 1, and either return it in the C++ type wanted or throw a RuntimeError
// naming the function and the argument. Builders and curves share a signature each, so two helpers
// wrap them, while the other functions get a lambda of their own.
[[noreturn]] void wrongArgument(std::string_view function, std::size_t n, std::string_view needs) {
    throw RuntimeError(std::string(function) + ": argument " + std::to_string(n) + " must be " +
                       std::string(needs));
}

XbpPresSpace& presSpace(std::string_view function, Args args, std::size_t n) {
    // The reference returned outlives this local Ref, so it relies on the caller's args to keep
    // the object alive during the call.
    const Ref<XbpPresSpace> ps = argAt(args, n).as<XbpPresSpace>();
    if (!ps) wrongArgument(function, n, "a presentation space");
    return *ps;
}

Array array(std::string_view function, Args args, std::size_t n) {
    if (!argAt(args, n).isArray()) wrongArgument(function, n, "an array");
    return argAt(args, n).array();
}

double number(std::string_view function, Args args, std::size_t n) {
    if (!argAt(args, n).isNumber()) wrongArgument(function, n, "a number");
    return argAt(args, n).num();
}

// A position or axis number; one that no int holds is refused rather than converted.
int whole(std::string_view function, Args args, std::size_t n) {
    const double v = number(function, args, n);
    // Written as a negated "less than" so that NaN, for which each comparison is false, is refused
    // too. A fraction passes and is cut toward zero: 2.7 gives 2.
    if (!(std::abs(v) < 1e9)) wrongArgument(function, n, "a whole number");
    return static_cast<int>(v);
}

std::string_view text(std::string_view function, Args args, std::size_t n) {
    if (!argAt(args, n).isText()) wrongArgument(function, n, "a text");
    return argAt(args, n).text();
}

// The pair {x1, x2} of a curve function.
std::array<double, 2> pair(std::string_view function, Args args, std::size_t n) {
    const Array a = array(function, args, n);
    // The size is tested first, so a short array is reported before a[2] is read. Elements after
    // the second are ignored.
    if (a.size() < 2 || !a[1].isNumber() || !a[2].isNumber())
        wrongArgument(function, n, "two numbers");
    return {a[1].num(), a[2].num()};
}

using Builder = Array (*)(Array, double, double);
using Curve = double (*)(double, std::array<double, 2>, std::array<double, 2>);

// With usesCell false, arguments 2 and 3 are never looked at, so a text may leave them out or pass
// anything there.
void registerBuilder(std::string_view name, Builder build, bool usesCell) {
    // The lambda keeps the name as a view, not a copy, so it must be given text that lives as long
    // as the registration, as the string literals below do.
    registerFunction(name, [name, build, usesCell](Args args) -> Value {
        const Array table = array(name, args, 1);
        if (!usesCell) return build(table, 0, 0);
        return build(table, number(name, args, 2), number(name, args, 3));
    });
}

void registerCurve(std::string_view name, Curve curve) {
    registerFunction(name, [name, curve](Args args) -> Value {
        return curve(number(name, args, 1), pair(name, args, 2), pair(name, args, 3));
    });
}

}  // namespace

void registerOcrFontFunctions() {
    registerFunction("fOCRFontLine", [](Args args) -> Value {
        constexpr std::string_view name = "fOCRFontLine";
        fOCRFontLine(presSpace(name, args, 1), array(name, args, 2), array(name, args, 3),
                     text(name, args, 4));
        return {};
    });
    registerFunction("fOCRFontBox", [](Args args) -> Value {
        constexpr std::string_view name = "fOCRFontBox";
        fOCRFontBox(presSpace(name, args, 1), array(name, args, 2), text(name, args, 3));
        return {};
    });
    registerBuilder("fOcraOcrP", fOcraOcrP, false);
    registerBuilder("fOcraOcrP0", fOcraOcrP0, false);
    registerBuilder("fOcraOcrS", fOcraOcrS, false);
    registerBuilder("fOcraOcr1", fOcraOcr1, true);
    registerFunction("fxSpline", [](Args args) -> Value {
        constexpr std::string_view name = "fxSpline";
        return fxSpline(array(name, args, 1), whole(name, args, 2), whole(name, args, 3),
                        whole(name, args, 4));
    });
    registerCurve("fxX1", fxX1);
    registerCurve("fxX2", fxX2);
    registerCurve("fxX3", fxX3);
    registerCurve("fxX4", fxX4);
}
