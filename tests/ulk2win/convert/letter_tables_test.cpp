/*
 * Checks the conversion of ten national letters between code page 1250 and the seven-bit code that
 * puts them in the place of punctuation, and their spelling as two characters. The two conversions
 * take a value of any type: texts come back converted, arrays are changed in place and other
 * values pass through.
 */
#include <gtest/gtest.h>

#include "ulk2win/convert/convert.h"

namespace {

// The ten letters in both codes, in the same order.
const std::string kCp1250 = "\x8E\x8A\xC8\xC6\xD0\x9E\x9A\xE8\xE6\xF0";
// Position links the two strings: the eighth letter, 0xE8, is the eighth mark, "~". A change to
// one needs the same change in the other.
const std::string kSevenBit = "@[^]\\`{~}|";

// Both directions can share the rows because no code page 1250 text here holds one of the ten
// marks.
TEST(LetterTables, TextsBothWays) {
    const struct {
        std::string cp1250, sevenBit;
    } cases[] = {
        {"", ""},
        {"plain text 123", "plain text 123"},
        {kCp1250, kSevenBit},
        {"\x8E"
         "aba \xE8"
         "e",
         "@aba ~e"},
        {"\xC8\xC8", "^^"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(f1250Cp2Cp7Bit(c.cp1250).str(), c.sevenBit);
        EXPECT_EQ(f7Bit2Cp1250(c.sevenBit).str(), c.cp1250);
    }
}

TEST(LetterTables, SevenBitLosesThePunctuation) {
    // "@" and "{" are not national letters in code page 1250, but come back as ones.
    const Value sevenBit = f1250Cp2Cp7Bit("a@b{");
    // The way to seven bits leaves the marks alone, so the loss happens only on the way back.
    EXPECT_EQ(sevenBit.str(), "a@b{");
    EXPECT_EQ(f7Bit2Cp1250(sevenBit).str(),
              "a\x8E"
              "b\x9A");
}

TEST(LetterTables, ArraysAreConvertedInPlaceAtEveryDepth) {
    Array inner{"\x9E", 7};
    Array outer{
        "\xC8"
        "a",
        12, inner, Value(), true};
    const Value result = f1250Cp2Cp7Bit(outer);
    ASSERT_TRUE(result.isArray());
    // The result is the very array passed in, not a copy, so the checks below read outer and inner
    // directly.
    EXPECT_TRUE(result.array().sameAs(outer));
    EXPECT_EQ(outer[1].str(), "^a");
    EXPECT_EQ(outer[2].num(), 12);
    EXPECT_EQ(inner[1].str(), "`");
    EXPECT_EQ(inner[2].num(), 7);
    EXPECT_TRUE(outer[4].isNil());
    // The result is ignored because the change is made in the array itself.
    f7Bit2Cp1250(outer);
    EXPECT_EQ(outer[1].str(),
              "\xC8"
              "a");
    EXPECT_EQ(inner[1].str(), "\x9E");
}

TEST(LetterTables, AnArrayThatHoldsItselfIsConvertedOnce) {
    Array loop{"@"};
    // The second element is now the array itself; a conversion that did not stop at an array it
    // had already met would never end.
    loop.push(loop);
    f7Bit2Cp1250(loop);
    EXPECT_EQ(loop[1].str(), "\x8E");
    loop[2] = Value();  // breaks the cycle so that the array can go
}

TEST(LetterTables, OtherValuesComeBackUnchanged) {
    const Date day = Date::fromYmd(2005, 11, 24);
    for (const Value& v : {Value(), Value(3.5), Value(day), Value(false)}) {
        // The type is compared as well as the value, over NIL, a number, a date and a logical.
        EXPECT_EQ(VALTYPE(f1250Cp2Cp7Bit(v)), VALTYPE(v));
        EXPECT_TRUE(isExactEqual(f7Bit2Cp1250(v), v));
    }
}

TEST(LetterTables, TwoCharacterForms) {
    // Kept as separate strings because a hexadecimal escape runs on over any hexadecimal digit
    // after it: "\xFA" followed directly by "C" would be read as one number.
    const std::string caron = "\xFA", acute = "\xFB";
    const std::string all = "Z" + caron + "S" + caron + "C" + caron + "C" + acute + "D" + caron +
                            "z" + caron + "s" + caron + "c" + caron + "c" + acute + "d" + caron;
    const struct {
        std::string in, out;
    } cases[] = {
        {"", ""},
        {"plain", "plain"},
        {kSevenBit, all},
        {"Sola in ~as", "Sola in c" + caron + "as"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Nasi_not3(c.in), c.out);
    // Each of the ten letters becomes a base letter and a mark after it, so the text doubles in
    // length.
    EXPECT_EQ(Nasi_not3(kSevenBit).size(), 20u);
}

}  // namespace
