/*
 * Checks by tables how texts become numbers and numbers become texts, along with rounding and the
 * mathematical functions. Most results are compared exactly, because rounding is expected to
 * follow the decimal digits a number shows and not the binary value behind them. The conversions
 * are also chained: VAL reads back what STR writes, and with four decimals the result must agree
 * with ROUND. RAND is the one call tested for state it keeps between calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "platform/runtime/runtime.h"

namespace {

TEST(Val, ReadsTheNumberATextBeginsWith) {
    struct Case {
        const char* text;
        double value;
    };
    // Reading skips blanks and tabs in front and ends at the first character that cannot continue
    // the number. A sign must touch its digits, so "- 5" gives 0, and an exponent is not read, so
    // "1E3" gives 1.
    const Case cases[] = {
        {"12.5abc", 12.5}, {"   12.5", 12.5}, {"\t-3", -3},
        {"+4", 4},         {"1E3", 1},        {"1e-3", 1},
        {"abc", 0},        {"", 0},           {"-", 0},
        {".", 0},          {".5", 0.5},       {"-.25", -0.25},
        {"5.", 5},         {"- 5", 0},        {"12,5", 12},
        {"1.2.3", 1.2},    {"007", 7},        {"-0", 0},
        {"  42  ", 42},    {"x12", 0},        {"123456789012345678", 123456789012345678.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(VAL(c.text), c.value);
    }
    // -0 equals 0 in a comparison, so the sign bit needs a check of its own.
    EXPECT_FALSE(std::signbit(VAL("-0")));
}

TEST(Val, ReadsNumbersBeyondTheRangeAsInfiniteOrZero) {
    const std::string zeros(400, '0');
    EXPECT_EQ(VAL("1" + zeros), HUGE_VAL);
    EXPECT_EQ(VAL("-1" + zeros + ".5"), -HUGE_VAL);
    EXPECT_EQ(VAL("0." + zeros + "1"), 0);
    EXPECT_EQ(VAL("-000." + zeros + "1"), 0);
}

TEST(Str, DefaultTextRightAlignsTheWholePartInTen) {
    struct Case {
        double n;
        const char* text;
    };
    // The whole part takes at least ten places and the decimals follow it, so 3.14 is nine blanks
    // and "3.14". Fifteen significant digits are kept, which turns 0.1 + 0.2 into 0.3.
    const Case cases[] = {
        {0, "         0"},
        {42, "        42"},
        {-7, "        -7"},
        {-0.0, "         0"},
        {1234567890, "1234567890"},
        {12345678901.0, "12345678901"},
        {1e20, "100000000000000000000"},
        {3.14, "         3.14"},
        {-0.5, "        -0.5"},
        {0.1 + 0.2, "         0.3"},
        {1.0 / 3, "         0.333333333333333"},
        {-2.0 / 3, "        -0.666666666666667"},
        {123456789012.345678, "123456789012.346"},
        {1e-5, "         0.00001"},
        {2.0000000000000004, "         2"},
        {std::numeric_limits<double>::infinity(), "**********"},
        {std::nan(""), "**********"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(STR(c.n), c.text);
    }
}

TEST(Str, WidthAndDecimalsRoundHalfAwayFromZero) {
    struct Case {
        double n;
        int width, decimals;
        const char* text;
    };
    // The width counts sign, point and decimals, and must hold the rounded number: 99.99 with one
    // decimal becomes 100.0 and just fits 5, while 999.96 becomes 1000.0 and gives stars.
    const Case cases[] = {
        {3.5, 5, 0, "    4"},
        {-2.5, 4, 0, "  -3"},
        {-0.4, 3, 0, "  0"},
        {0, 1, 0, "0"},
        {123456, 3, 0, "***"},
        {-12, 3, 0, "-12"},
        {-123, 3, 0, "***"},
        {7, 10, 0, "         7"},
        {3.14159, 8, 2, "    3.14"},
        {2.675, 6, 2, "  2.68"},
        {-1.005, 7, 2, "  -1.01"},
        {99.99, 5, 1, "100.0"},
        {999.96, 5, 1, "*****"},
        {1, 4, 2, "1.00"},
        {-0.001, 6, 2, "  0.00"},
        {0.5, 6, 3, " 0.500"},
        {1e300, 5, 0, "*****"},
        {12.5, 0, 0, ""},
        {std::numeric_limits<double>::infinity(), 4, 1, "****"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(STR(c.n, c.width, c.decimals), c.text);
    }
    EXPECT_EQ(STR(3.5, 5), STR(3.5, 5, 0));
}

TEST(Str, ValReadsBackWhatStrWrites) {
    const double numbers[] = {0,          1,           -1,         42,
                              1234567890, -98765.4321, 0.1,        1.0 / 3,
                              2.675,      -0.000125,   1e14 + 0.5, 123.456,
                              1e-10,      299792458,   -3.5e-3,    0.30000000000000004};
    for (double n : numbers) {
        SCOPED_TRACE(n);
        EXPECT_EQ(VAL(STR(n)), VAL(STR(VAL(STR(n)))));  // stable after one round
        EXPECT_NEAR(VAL(STR(n)), n, std::fabs(n) * 1e-14);
        // Twenty places just hold 1e14 + 0.5, the longest number here: 15 digits, the point and
        // four decimals. A smaller width would give stars.
        EXPECT_EQ(VAL(STR(n, 20, 4)), ROUND(n, 4));
    }
}

TEST(Round, RoundsTheDecimalDigitsHalfAwayFromZero) {
    struct Case {
        double n;
        int decimals;
        double rounded;
    };
    // As a double 2.675 lies slightly below its decimal value, yet it must give 2.68. Negative
    // decimals round in front of the point: with -2, 1250 becomes 1300.
    const Case cases[] = {
        {2.675, 2, 2.68},      {-0.5, 0, -1},    {0.5, 0, 1},           {1.005, 2, 1.01},
        {-2.5, 0, -3},         {1.45, 1, 1.5},   {2.4999, 0, 2},        {0.0004, 3, 0},
        {1234.5678, -2, 1200}, {1250, -2, 1300}, {123.456, 5, 123.456}, {0, 2, 0},
        {9.995, 2, 10},        {-0.004, 2, 0},   {1e300, 2, 1e300},     {0.285, 2, 0.29},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(ROUND(c.n, c.decimals), c.rounded);
    }
    EXPECT_FALSE(std::signbit(ROUND(-0.004, 2)));
}

TEST(Maths, IntTruncatesAndTheOthersFollowTheLibrary) {
    EXPECT_EQ(INT(2.7), 2);
    EXPECT_EQ(INT(-2.7), -2);
    EXPECT_EQ(INT(-0.3), 0);
    EXPECT_FALSE(std::signbit(INT(-0.3)));
    EXPECT_EQ(LOG10(1000), 3);
    EXPECT_TRUE(std::isinf(LOG10(0)));
    EXPECT_TRUE(std::isnan(LOG10(-1)));
    EXPECT_DOUBLE_EQ(DTOR(180), std::numbers::pi);
    EXPECT_DOUBLE_EQ(SIN(DTOR(90)), 1);
    EXPECT_DOUBLE_EQ(COS(0), 1);
    EXPECT_EQ(SQRT(16), 4);
}

TEST(Rand, IsDeterministicOnceSeededAndStaysBelowOne) {
    // Seeding restarts the sequence and returns its first number, so both numbers are drawn before
    // the seed is given again.
    const double first = RAND(7);
    const double second = RAND();
    EXPECT_EQ(RAND(7), first);
    EXPECT_EQ(RAND(), second);
    EXPECT_NE(RAND(8), first);
    for (int i = 0; i < 1000; ++i) {
        const double r = RAND();
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 1);
    }
}

}  // namespace
