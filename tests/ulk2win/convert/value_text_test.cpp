/*
 * Checks the conversions between values and their texts. The fType2Char family turns a value into
 * text and can also hand back a description of its type; fChar2Type goes the other way, guided by
 * a template value whose type decides how the text is read. The last test joins both directions
 * and expects the starting value again.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/runtime/runtime.h"
#include "ulk2win/convert/convert.h"

namespace {

// One value with the text fType2Char gives, closing blank included, and the description, which has
// no closing blank of its own.
struct Shown {
    Value value;
    std::string text;
    std::string description;
};

// Array texts nest, so blanks add up: in {"a", {"b", "c"}} one follows "c", one closes the inner
// array and one the outer, three in all. The description leaves out the last.
TEST(Type2Char, GivesEveryTypeItsTextAndDescription) {
    const Date day = Date::fromYmd(2005, 11, 23);
    const Shown rows[] = {
        {Value(), "NIL ", "Type=NIL:NIL"},
        {"abc", "abc ", "Type=C:abc"},
        {"", " ", "Type=C:"},
        {12, "12 ", "Type=N:12"},
        {-3, "-3 ", "Type=N:-3"},
        {2.5, "2.5 ", "Type=N:2.5"},
        {day, "23.11.2005 ", "Type=D:23.11.2005"},
        {true, ".T. ", "Type=L:.T."},
        {false, ".F. ", "Type=L:.F."},
        {make<Object>(), " ", "Type=O:"},
        {Array{}, " ", "Type=A of 0:"},
        {Array{"a", Array{"b", "c"}}, "a b c   ", "Type=A of 2:a b c  "},
        {Array{1, Value(), Array{}}, "1 NIL   ", "Type=A of 3:1 NIL  "},
    };
    for (const Shown& row : rows) {
        // Seeded so that a description left unwritten shows up as a failure.
        std::string description = "unchanged";
        EXPECT_EQ(fType2Char(row.value, Value(), &description), row.text) << row.text;
        EXPECT_EQ(description, row.description);
        EXPECT_EQ(fType2Char(row.value), row.text);
    }
}

TEST(Type2Char, LeavesTheDescriptionOfACodeBlockAlone) {
    std::string description = "unchanged";
    const Value block = Block([](std::span<const Value>) { return Value(); });
    EXPECT_EQ(fType2Char(block, Value(), &description), " ");
    EXPECT_EQ(description, "unchanged");
}

// A given width replaces the closing blank: NIL at 3 is exactly "NIL", and width 0 gives an empty
// text.
TEST(Type2Char, PadsOrCutsToTheWidth) {
    const struct {
        Value value;
        int width;
        std::string text;
    } rows[] = {
        {Value(), 3, "NIL"},        {Value(), 6, "NIL   "}, {Value(), 0, ""},
        {"longer text", 4, "long"}, {12345, 5, "12345"},    {true, 10, ".T.       "},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(fType2Char(row.value, Value(), nullptr, row.width), row.text) << row.text;
    }
}

// For an array the description still names the full length, though only the first element's text
// follows it. The width pads the text, not the description.
TEST(Type2Char0, LeavesOutTheClosingBlankAndShowsAnArraysFirstElement) {
    std::string description;
    EXPECT_EQ(fType2Char0(false), ".F.");
    EXPECT_EQ(fType2Char0(Value()), "NIL");
    EXPECT_EQ(fType2Char0(7, Value(), &description, 4), "7   ");
    EXPECT_EQ(description, "Type=N:7");
    EXPECT_EQ(fType2Char0(Array{"first", "second"}, Value(), &description), "first");
    EXPECT_EQ(description, "Type=A of 2:first");
    EXPECT_EQ(fType2Char0(Array{}), "");
    EXPECT_EQ(fType2Char0(Array{3, "x"}), "3");
}

// Numbers are set to the right: 3.14159 with width 8 and 2 decimals is four blanks and "3.14".
// Other types are cut from the right, so a date at width 4 keeps just its year.
TEST(Type2CharL, GivesNumbersAFixedWidthAndDatesEightDigits) {
    const Date day = Date::fromYmd(2005, 3, 7);
    EXPECT_EQ(fType2CharL(3.14159, nullptr, 8, 2), "    3.14");
    EXPECT_EQ(fType2CharL(42, nullptr, 5), "   42");
    EXPECT_EQ(fType2CharL(42), "42");
    EXPECT_EQ(fType2CharL(day), "20050307");
    EXPECT_EQ(fType2CharL(day, nullptr, 4), "2005");
    EXPECT_EQ(fType2CharL("a long text", nullptr, 6), "a long");
    EXPECT_EQ(fType2CharL(Array{"head", 2}), "head");
}

// The template's type counts, not its value: "T" read with a true template is false, since only a
// capital ".T." somewhere in the text is true. Numbers are read up to the first character that
// does not fit, so "1E3" is 1, and an impossible date becomes the empty date.
TEST(Char2Type, ReadsATextAsTheTemplatesType) {
    const Date day = Date::fromYmd(2005, 11, 23);
    const struct {
        Value xIn;
        std::string cIn;
        Value expected;
    } rows[] = {
        {"any", "12.5 text", "12.5 text"},
        {0, " 12.5 text", 12.5},
        {0, "abc", 0},
        {0, "1E3", 1},
        {Date(), "23.11.2005", day},
        {Date(), "31.02.2005", Date()},
        {false, ".T.", true},
        {false, "yes .T.", true},
        {true, "T", false},
        {true, ".t.", false},
        {Value(), "x", "NIL"},
        {Array{1}, "1", ""},
        {make<Object>(), "1", ""},
    };
    for (const auto& row : rows) {
        const Value read = fChar2Type(row.xIn, row.cIn);
        EXPECT_TRUE(isExactEqual(read, row.expected)) << row.cIn << " as " << VALTYPE(row.xIn);
    }
}

// A value's text read back through a template of its type gives the value again.
TEST(Char2Type, ReadsBackWhatType2Char0Wrote) {
    // NIL is left out because it does not survive the trip: a NIL template gives the text "NIL".
    // The fractions are exact in binary, so exact comparison holds.
    const Value values[] = {"text", 12, -0.5, 1234.25, true, false, Date::fromYmd(1999, 12, 31)};
    for (const Value& value : values) {
        EXPECT_TRUE(isExactEqual(fChar2Type(value, fType2Char0(value)), value))
            << fType2Char0(value);
    }
}

}  // namespace
