/*
 * Checks the helpers that fit, cut or blank texts by character position, as columns of fixed width
 * need. One table runs the same text and width through four functions so that their differences
 * stand side by side; the other two tests cover the cut at the first digit and the choice of
 * marked fields from a line.
 */
#include <gtest/gtest.h>

#include <string>

#include "ulk2win/convert/convert.h"

namespace {

// The rows fill the fields by position, so their order must stay as it is.
struct Fitted {
    std::string text;
    int width;
    std::string left;
    std::string right;
    std::string arranged;
    std::string blanked;
};

// fLeft and fRight trim the text before they cut or pad it, while fArranLength counts its leading
// blanks: " abcdef " at width 3 gives "abc", "def" and " ab". fLeftEmptyString overwrites the
// first characters with blanks and keeps the rest, so its result may be longer than the width. A
// negative width acts as zero.
TEST(FixedWidth, PadsCutsAndBlanksToTheWidth) {
    const Fitted rows[] = {
        // text, width, fLeft, fRight, fArranLength, fLeftEmptyString
        {"NIL", 10, "NIL       ", "       NIL", "NIL       ", "          "},
        {"  ab  ", 4, "ab  ", "  ab", "  ab", "      "},
        {"abcdef", 3, "abc", "def", "abc", "   def"},
        {" abcdef ", 3, "abc", "def", " ab", "   cdef "},
        {"abc", 0, "", "", "", "abc"},
        {"", 2, "  ", "  ", "  ", "  "},
        {"abc", -1, "", "", "", "abc"},
    };
    for (const Fitted& row : rows) {
        EXPECT_EQ(fLeft(row.text, row.width), row.left) << '"' << row.text << '"';
        EXPECT_EQ(fRight(row.text, row.width), row.right) << '"' << row.text << '"';
        EXPECT_EQ(fArranLength(row.text, row.width), row.arranged) << '"' << row.text << '"';
        EXPECT_EQ(fLeftEmptyString(row.text, row.width), row.blanked) << '"' << row.text << '"';
    }
}

// Everything from the first digit on becomes blanks, letters included.
TEST(FixedWidth, CutsBeforeTheFirstDigitKeepingTheLength) {
    const struct {
        std::string text;
        std::string cut;
    } rows[] = {
        {"AB12CD", "AB    "}, {"ABC", "ABC"}, {"1ABC", "    "}, {"", ""}, {"x 9", "x  "},
    };
    for (const auto& [text, cut] : rows)
        EXPECT_EQ(fOklestN(text), cut) << text;
}

TEST(FixedWidth, PicksTheMarkedFields) {
    const std::string line = "AAAbbCCCCd";
    const Array widths{3, 2, 4, 1};
    EXPECT_EQ(fSubStr(line, Array{true, false, true, false}, widths), "AAACCCC");
    EXPECT_EQ(fSubStr(line, Array{false, true, false, true}, widths), "bbd");
    EXPECT_EQ(fSubStr(line, Array{false, false, false, false}, widths), "");
    // No marks at all means the whole line, unlike marks that are all false.
    EXPECT_EQ(fSubStr(line, Array{}, widths), line);
    // A line that ends early gives what it has: nothing for the missing fields here, and a
    // shortened third field in the next case.
    EXPECT_EQ(fSubStr("AAAbb", Array{false, true, true, true}, widths), "bb");
    EXPECT_EQ(fSubStr("AAAbbCC", Array{false, false, true}, widths), "CC");
    // A mark without a width picks nothing.
    EXPECT_EQ(fSubStr(line, Array{true, true}, Array{3}), "AAA");
    // Widths beyond every line, and below one character.
    EXPECT_EQ(fSubStr(line, Array{true, true}, Array{1e300, 2}), line);
    // The first two widths take no character and do not move the start, so the third field still
    // begins at the first "A".
    EXPECT_EQ(fSubStr(line, Array{true, true, true}, Array{-1e300, 0.5, 3}), "AAA");
}

}  // namespace
