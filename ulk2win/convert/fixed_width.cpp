/*
 * Cuts and pads texts to fixed widths, and picks fields out of a line by their widths. Widths pass
 * through widthOf or fieldWidth first, so the string operations work with sizes that are not
 * negative. Positions and widths count bytes.
 */
#include <algorithm>

#include "platform/runtime/runtime.h"
#include "ulk2win/convert/convert.h"

namespace {

// A negative width counts as zero; cast directly, it would become a huge size.
std::size_t widthOf(int n) {
    return static_cast<std::size_t>(std::max(n, 0));
}

// A field width in whole characters: none below one, and no more than the line holds.
std::size_t fieldWidth(const Value& width, std::size_t lineLength) {
    const double w = width.numOr(0);
    // The negated test also sends NaN to zero. The upper limit is compared as a double before the
    // cast, because casting a double too large for the type is undefined.
    if (!(w >= 1)) return 0;
    return w >= static_cast<double>(lineLength) ? lineLength : static_cast<std::size_t>(w);
}

std::string padRightOrCut(std::string_view text, int width) {
    std::string result(text.substr(0, widthOf(width)));
    result.resize(widthOf(width), ' ');
    return result;
}

}  // namespace

std::string fLeft(std::string_view cNamIn, int nCar) {
    return padRightOrCut(ALLTRIM(cNamIn), nCar);
}

std::string fRight(std::string_view cNamIn, int nCar) {
    const std::string trimmed = ALLTRIM(cNamIn);
    const std::size_t width = widthOf(nCar);
    // The end of the text is kept: in width 3, "12345" gives "345", and "7" gets two blanks before
    // it.
    if (trimmed.size() >= width) return trimmed.substr(trimmed.size() - width);
    return std::string(width - trimmed.size(), ' ') + trimmed;
}

std::string fArranLength(std::string_view cIn, int nLen) {
    return padRightOrCut(cIn, nLen);
}

// Blanks out the first nLen characters and leaves the rest in their columns: "ABCDE" with 2 gives
// two blanks and "CDE". A shorter text becomes nLen blanks.
std::string fLeftEmptyString(std::string_view cString, int nLen) {
    const std::size_t width = widthOf(nLen);
    std::string result(width, ' ');
    if (cString.size() > width) result += cString.substr(width);
    return result;
}

// Blanks out everything from the first digit on but keeps the length: "AB12C" gives "AB" and three
// blanks.
std::string fOklestN(std::string_view xSifrant) {
    const auto firstDigit =
        std::find_if(xSifrant.begin(), xSifrant.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (firstDigit == xSifrant.end()) return std::string(xSifrant);
    return padRightOrCut(xSifrant.substr(0, firstDigit - xSifrant.begin()),
                         static_cast<int>(xSifrant.size()));
}

std::string fSubStr(std::string_view cLine, const Array& aCheck, const Array& aFieldL) {
    if (aCheck.empty()) return std::string(cLine);
    std::string result;
    std::size_t position = 0;
    // Both arrays are read from index 1. The position moves on past unwanted fields too: flags
    // false, true with widths 2, 3 take "CDE" from "ABCDE". The position test matters because
    // substr throws beyond the end.
    for (std::size_t k = 1; k <= aCheck.size(); ++k) {
        const std::size_t width = fieldWidth(aFieldL.get(k), cLine.size());
        if (aCheck.get(k).logicalOr(false) && position < cLine.size())
            result += cLine.substr(position, width);
        position += width;
    }
    return result;
}
