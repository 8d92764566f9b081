/*
 * Checks the reading of hexadecimal digits and of raw bytes as numbers, and the ENCODE and DECODE
 * pair for file names. The pair is tested in three steps: the codes ENCODE makes, the way back
 * through DECODE, and codes that ENCODE cannot have made.
 */
#include <gtest/gtest.h>

#include "ulk2win/convert/convert.h"

namespace {

// A character that is no digit gives 0, the same as "0" itself, so the result alone does not tell
// them apart.
TEST(HexDigits, DigitValues) {
    const struct {
        std::string_view digit;
        int value;
    } cases[] = {
        {"0", 0}, {"9", 9}, {"A", 10}, {"F", 15}, {"a", 0},  // lower case is no digit
        {"f", 0}, {"G", 0}, {"", 0},   {" ", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fcHex2Dec1(c.digit), c.value) << c.digit;
}

// The text is read as bytes, not as hexadecimal digits, each worth 256 times the one before: "AB"
// is 65 + 66 * 256 = 16961.
TEST(HexDigits, BytesLowestFirst) {
    const struct {
        // Rows with a zero byte need the length spelled out, since a string built from a bare
        // literal ends at the first zero.
        std::string text;
        double value;
    } cases[] = {
        {"", 0},
        {"A", 65},
        {"AB", 65 + 66 * 256.0},
        {std::string("\xFF\x01", 2), 255 + 256},
        {std::string("\0\0\x01", 3), 65536},
        {"\xFF\xFF\xFF\xFF", 4294967295.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fcHex2Dec(c.text), c.value) << c.text;
}

// Each code is twice the character plus four, so "A" gives (65 + 4) * 2 = 138, and the order is
// reversed.
TEST(Scramble, EncodeKeepsNameCharactersReversedAndScrambled) {
    const struct {
        Value in;
        std::string out;
    } cases[] = {
        {Value(), ""},
        {"", ""},
        {"   ", ""},
        {".", "\x64"},              // 46 -> 100
        {"0", "\x68"},              // 48 -> 104
        {"A", "\x8A"},              // 65 -> 138
        {"z", "\xFC"},              // 122 -> 252
        {"Az", "\xFC\x8A"},         // reversed
        {" a b ", "\xCC\xCA"},      // blanks dropped, inside too
        {"a-b/c", "\xCE\xCC\xCA"},  // other characters dropped
        {"\x9A"
         "a",
         "\xCA"},  // a letter above 127 is dropped
    };
    for (const auto& c : cases)
        EXPECT_EQ(ENCODE(c.in), c.out) << c.in.strOr("NIL");
}

// The round trip holds for names of letters, digits, points and underscores; ENCODE drops blanks,
// so they cannot return.
TEST(Scramble, DecodeUndoesEncode) {
    for (const char* name : {"a", "Vantor.INI", "graf_01.jpg", "ZAP000.BMP", "._"}) {
        EXPECT_EQ(DECODE(ENCODE(name)), name);
    }
    EXPECT_EQ(DECODE(ENCODE(" a b ")), "ab");  // blanks do not survive
    EXPECT_EQ(DECODE(Value()), "");
}

// Halving a code and taking off four must give a name character. 0xCB does not halve evenly, 4
// would give -2, and 0x50 gives 36. Such a code is dropped alone and the rest of the text is still
// read.
TEST(Scramble, DecodeDropsWhatEncodeCannotMake) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"\xCB", ""},            // odd code
        {"\x04", ""},            // below 8
        {"\x50\xCA", "a"},       // 0x50 would give "$"
        {"  \xCA\xCC  ", "ba"},  // trimmed, then reversed
    };
    for (const auto& c : cases)
        EXPECT_EQ(DECODE(c.in), c.out);
}

}  // namespace
