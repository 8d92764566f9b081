/*
 * Pins down how values compare and are classified: isEqual, which for texts follows the exact
 * switch, isExactEqual, which does not, and EMPTY, VALTYPE and LEN across the types. Most tests
 * are tables run row by row, with a trace that tells which row failed. The switch outlasts the
 * call that sets it, so the comparison tests change it through SwitchGuard, while the last test
 * calls SET directly and turns it off again itself.
 */
#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"
#include "tests/platform/runtime/test_support.h"

namespace {

// The sides are not interchangeable: with exact compare off, swapping left and right can change
// the result.
struct TextCase {
    const char* left;
    const char* right;
    bool equal;
};

TEST(Comparison, TextsCompareAsPrefixWhileExactCompareIsOff) {
    const SwitchGuard exactOff(kSetExact, false);
    // The right text must be the beginning of the left one: "abc" equals "ab", but "ab" does not
    // equal "abc". An empty right side therefore matches whatever stands on the left.
    const TextCase cases[] = {
        {"abc", "ab", true},    {"abc", "abc", true},  {"abc", "", true},
        {"", "", true},         {"ab", "abc", false},  {"abc", "b", false},
        {"Abc", "ab", false},   {"abc ", "abc", true}, {"abc", "abc ", false},
        {" abc", "abc", false}, {"", "a", false},      {"a\x9a", "a\x9a", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.left) + "|" + c.right);
        // The overload for plain texts and the one for values must give the same answer.
        EXPECT_EQ(isEqual(std::string_view(c.left), std::string_view(c.right)), c.equal);
        EXPECT_EQ(isEqual(Value(c.left), Value(c.right)), c.equal);
    }
}

TEST(Comparison, TextsCompareWithoutTrailingBlanksWhileExactCompareIsOn) {
    const SwitchGuard exactOn(kSetExact, true);
    // Blanks at the end are ignored on either side, so "" equals three blanks. A leading blank or
    // a trailing tab still makes a difference.
    const TextCase cases[] = {
        {"abc", "ab", false}, {"abc", "abc", true}, {"abc  ", "abc", true}, {"abc", "abc  ", true},
        {"abc", "", false},   {"", "   ", true},    {" abc", "abc", false}, {"abc\t", "abc", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.left) + "|" + c.right);
        EXPECT_EQ(isEqual(Value(c.left), Value(c.right)), c.equal);
    }
}

TEST(Comparison, StrictComparisonTakesWholeTextsWhateverTheSwitch) {
    for (bool exact : {false, true}) {
        const SwitchGuard guard(kSetExact, exact);
        EXPECT_TRUE(isExactEqual(Value("abc"), Value("abc")));
        EXPECT_FALSE(isExactEqual(Value("abc"), Value("ab")));
        // isEqual accepts this pair under both settings, as a prefix when exact is off and by
        // ignoring the blank when it is on. The strict comparison refuses it both times.
        EXPECT_FALSE(isExactEqual(Value("abc "), Value("abc")));
        EXPECT_FALSE(isExactEqual(Value("abc"), Value("")));
    }
}

TEST(Comparison, OtherTypesCompareByValueOrIdentity) {
    const Array shared{1, 2};
    const Value date = Date::fromYmd(2005, 11, 23);
    struct Case {
        Value left, right;
        bool equal;
    };
    // Arrays compare by identity: two values made from shared are equal, while a new array with
    // the same elements 1 and 2 is not. NIL equals only NIL here, neither 0 nor the empty text.
    const Case cases[] = {
        {Value(), Value(), true},
        {Value(), Value(0), false},
        {Value(), Value(""), false},
        {Value(1.5), Value(1.5), true},
        {Value(1), Value(2), false},
        {Value(1), Value("1"), false},
        {Value(true), Value(true), true},
        {Value(true), Value(false), false},
        {date, Value(Date::fromYmd(2005, 11, 23)), true},
        {date, Value(Date::fromYmd(2005, 11, 24)), false},
        {Value(shared), Value(shared), true},
        {Value(shared), Value(Array{1, 2}), false},
        {Value(make<Object>()), Value(make<Object>()), false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(isEqual(cases[i].left, cases[i].right), cases[i].equal);
        // No row sets two texts against each other, so one expected result serves both
        // comparisons.
        EXPECT_EQ(isExactEqual(cases[i].left, cases[i].right), cases[i].equal);
    }
    // Each make<Object>() in the table builds a new object, so equality can only be shown with one
    // object on both sides.
    const Value object = make<Object>();
    EXPECT_TRUE(isEqual(object, object));
}

TEST(Emptiness, FollowsEachType) {
    struct Case {
        Value v;
        bool empty;
    };
    // A text of blanks, tabs and line ends is empty, but another control character makes it count
    // as filled. An array is judged by its length alone, so a single NIL element is enough to make
    // it not empty.
    const Case cases[] = {
        {Value(), true},
        {Value(""), true},
        {Value(" \t\r\n "), true},
        {Value(" x "), false},
        {Value("\x1a"), false},
        {Value(0), true},
        {Value(-0.0), true},
        {Value(0.001), false},
        {Value(false), true},
        {Value(true), false},
        {Value(Date{}), true},
        {Value(Date::fromYmd(2005, 1, 1)), false},
        {Value(Array{}), true},
        {Value(Array{Value()}), false},
        {Value(make<Object>()), false},
        {Value(Block([](std::span<const Value>) { return Value(); })), false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(EMPTY(cases[i].v), cases[i].empty);
    }
    EXPECT_TRUE(EMPTY(std::string_view("  ")));
    EXPECT_FALSE(EMPTY(std::string_view(".")));
}

TEST(Types, HaveOneLetterAndALength) {
    struct Case {
        Value v;
        const char* type;
        std::size_t length;
    };
    // Texts and arrays have a length; the other types give 0, so the number 12 has length 0 and
    // not 2.
    const Case cases[] = {
        {Value(), "U", 0},
        {Value("abc"), "C", 3},
        {Value("a text longer than fourteen"), "C", 27},
        {Value(12), "N", 0},
        {Value(Date::fromYmd(2005, 1, 1)), "D", 0},
        {Value(true), "L", 0},
        {Value(Array{1, 2, 3}), "A", 3},
        {Value(make<Object>()), "O", 0},
        {Value(Block([](std::span<const Value>) { return Value(); })), "B", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(VALTYPE(c.v), c.type);
        EXPECT_EQ(LEN(c.v), c.length);
    }
}

TEST(Switches, SetReturnsTheOldValueAndChecksTypes) {
    const Value before = SET(kSetExact);
    EXPECT_FALSE(before.logical());
    // Each call returns the value from before it, so a line checks what the line above stored:
    // this one returns false and stores true, which the next one reads.
    EXPECT_FALSE(SET(kSetExact, true).logical());
    EXPECT_TRUE(SET(kSetExact, Value()).logical());  // NIL only asks
    EXPECT_TRUE(SET(kSetExact, false).logical());
    EXPECT_FALSE(SET(kSetExact).logical());

    EXPECT_EQ(SET(kSetDateFormat).text(), "dd.mm.yyyy");
    EXPECT_TRUE(SET(kSetCentury).logical());
    // An unknown switch number gives NIL, whereas a value of the wrong type for a known switch
    // throws.
    EXPECT_TRUE(SET(999).isNil());
    EXPECT_THROW(SET(kSetExact, "ON"), RuntimeError);
    EXPECT_THROW(SET(kSetDateFormat, 1), RuntimeError);
    // The refused "ON" has not touched the switch.
    EXPECT_FALSE(SET(kSetExact).logical());
    // An epoch is a year: a number no whole number holds is refused like any other wrong value.
    for (const double wrong : {1e12, -1e12})
        EXPECT_THROW(SET(kSetEpoch, wrong), RuntimeError) << wrong;
    // Neither refused number was stored.
    EXPECT_EQ(SET(kSetEpoch).num(), 1900);
}

}  // namespace
