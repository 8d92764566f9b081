/*
 * Checks the text cleaners, the helper that completes a text with an ending, and the two fillers
 * for blank arrays. The cleaners taking strings are called directly, while those taking a Value
 * share one table, each run on the same mixed text and on values that are no text. The fillers are
 * checked for changing the caller's own array as well as for their result.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/runtime.h"
#include "ulk2win/convert/convert.h"

namespace {

// The first cleaner drops tildes and blanks, the second tildes alone. fOklS keeps a zero while it
// drops the other digits and points here: "v1.20.3a9" leaves "v0a".
TEST(StringCleaners, RemoveTheirCharactersOnly) {
    EXPECT_EQ(fxStrTrTild("~General help"), "Generalhelp");
    EXPECT_EQ(fxStrTrTild(" ~Save ~as "), "Saveas");
    EXPECT_EQ(fxStrTrTildA("~General help"), "General help");
    EXPECT_EQ(fOklS("v1.20.3a9"), "v0a");
    EXPECT_EQ(fOklS("abc"), "abc");
}

TEST(StringCleaners, ValueCleanersRemoveTheirCodesFromTextsOnly) {
    // One text with the codes of all five cleaners shows what each leaves behind: fClearCrLf takes
    // out code 236 along with the line ends, but keeps 26, 141 and 143.
    const std::string mixed =
        std::string("a,b.c") + '\n' + '\r' + char(26) + char(141) + char(143) + char(236) + "d\t";
    const struct {
        Value (*clean)(const Value&);
        std::string cleaned;
    } rows[] = {
        {fClearStringCD,
         std::string("abc") + "\n\r" + char(26) + char(141) + char(143) + char(236) + "d\t"},
        {fClearCrLf, std::string("a,b.c") + char(26) + char(141) + char(143) + "d\t"},
        {fClearMemoString, "a,b.c\n\rd\t"},
        {fClearMemoStringA13, "a,b.c\n\rd\t"},
        {fClearMemoStringA, "a,b.cd\t"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.clean(mixed).str(), row.cleaned);
        // A number, NIL or logical must come back unchanged, type included.
        EXPECT_TRUE(isExactEqual(row.clean(12.5), 12.5));
        EXPECT_TRUE(row.clean(Value()).isNil());
        EXPECT_TRUE(isExactEqual(row.clean(true), true));
    }
}

TEST(DodajSlash, AppendsAMissingEnding) {
    const struct {
        std::string text;
        std::string ending;
        std::string result;
    } rows[] = {
        {"C:\\data", "\\", "C:\\data\\"},
        {"C:\\data\\", "\\", "C:\\data\\"},
        {"", "\\", "\\"},
        {"C:\\data", "", "C:\\data"},
        {"  name", ".ini", "  name.ini"},
        {"name.ini", ".ini", "name.ini"},
        {"C:\\data\\  ", "\\", "C:\\data\\\\"},
        {"ab", "xab", "abxab"},
    };
    for (const auto& [text, ending, result] : rows)
        EXPECT_EQ(fDodajSlash(text, ending), result) << text;
}

TEST(ArrayFillers, FillInPlace) {
    Array flat{1, Value(), "x"};
    const Array filled = fInitArr1(flat, " ");
    EXPECT_TRUE(filled.sameAs(flat));
    for (const Value& element : flat)
        EXPECT_EQ(element.text(), " ");

    // Only NIL cells are filled here, unlike fInitArr1, which overwrites every element. The first
    // row's width sets the columns: the fourth cell of row 2 stays NIL, and the one-cell row 3 is
    // not lengthened.
    Array rows{Array{1, Value(), Value()}, Array{Value(), "y", Value(), Value()}, Array{Value()}};
    const Array same = fInitArr2(rows, "-");
    EXPECT_TRUE(same.sameAs(rows));
    EXPECT_EQ(fType2Char(rows[1]), "1 - -  ");
    EXPECT_EQ(fType2Char(rows[2]), "- y - NIL  ");
    EXPECT_EQ(fType2Char(rows[3]), "-  ");
    EXPECT_TRUE(fInitArr2(Array{}, "-").empty());
}

}  // namespace
