// A data cell as the plot engine converts it: with and without the logarithm and rounding, and
// the fixed-width reader. The logarithm must agree with the logarithm of the plain value, the
// one-pass reading of a plain decimal cell with the general reading, and that of a decimal
// comma with that of the same text with a point, to the bit.
#include <cmath>
#include <cstring>

#include "tests/fuzz/fuzz_support.h"
#include "ulk2win/convert/convert.h"

namespace {

std::string both(double a, double b) {
    return std::to_string(a) + " and " + std::to_string(b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view cell = fuzz::text(data, size);
    const std::optional<double> plain = fNumStrExp2ValA(cell);
    const std::optional<double> logarithm = fNumStrExp2ValA(cell, std::nullopt, true);
    fuzz::check(plain.has_value(), "a cell without the logarithm is always a number");

    // Where the plain value is an ordinary number, the logarithm is its signed logarithm.
    const double v = *plain;
    if (std::isnormal(v) && std::fabs(v) < 1e300) {
        fuzz::check(logarithm.has_value(), "a cell of a value other than 0 has a logarithm",
                    std::to_string(v));
        const double expected = v > 0 ? std::log10(v) : -std::log10(-v);
        fuzz::check(std::fabs(*logarithm - expected) <= 1e-9 * std::fmax(1, std::fabs(expected)),
                    "the logarithm of a cell is the logarithm of its value",
                    both(*logarithm, expected));
    }
    PlainDecimal plainDecimal;
    if (plainDecimalCell(cell, plainDecimal)) {
        const double decimal = plainDecimal.value();
        fuzz::check(std::memcmp(&decimal, &v, sizeof v) == 0 || (decimal == 0 && v == 0),
                    "a plain decimal cell reads as the general reader reads it", both(decimal, v));
    }
    PlainDecimal commaDecimal;
    if (commaDecimalCell(cell, commaDecimal)) {
        std::string pointed(cell);
        pointed[pointed.find(',')] = '.';
        PlainDecimal pointDecimal;
        fuzz::check(plainDecimalCell(pointed, pointDecimal), "a decimal comma is a decimal point",
                    pointed);
        const double comma = commaDecimal.value();
        const double point = pointDecimal.value();
        fuzz::check(std::memcmp(&comma, &point, sizeof comma) == 0,
                    "a decimal comma reads as a decimal point", both(comma, point));
    }
    for (const int decimals : {0, 2, 5}) {
        fNumStrExp2ValA(cell, decimals);
        fNumStrExp2ValA(cell, decimals, true);
    }
    for (const int width : {0, 3, 10, 40}) {
        for (const int exponentWidth : {0, 2, 4, 12}) {
            fNumStrExp2Val(cell, width, exponentWidth);
        }
    }
    return 0;
}
