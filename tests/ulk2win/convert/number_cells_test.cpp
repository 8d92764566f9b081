/*
 * Checks how data cells become numbers, from the general reader down to the two narrow ones.
 * fNumStrExp2ValA takes nearly any text, with optional rounding and logarithm, and is held against
 * VAL for identical doubles. dataCellNumber adds the answer whether there was a number at all, and
 * plainDecimalCell and commaDecimalCell accept just simple decimals, compared with the general
 * reader and with each other. Between them stand the fixed-width reader and the choice of a line's
 * delimiter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "platform/runtime/runtime.h"
#include "ulk2win/convert/convert.h"

namespace {

struct Cell {
    std::string text;
    double value;
};

// A number text with a run of zeros in it.
std::string withZeros(std::string_view head, std::size_t zeros, std::string_view tail = "") {
    // Makes texts with hundreds of digits, long enough to leave the range of a double, without
    // writing them out.
    std::string text(head);
    text.append(zeros, '0').append(tail);
    return text;
}

// The markers are d, D, e and E. Where a text holds several, rank decides and not position: d goes
// before the others, and D and e each go before E. So "1E2e3" splits at the e into 1 and 3 and
// gives 1000. The exponent may have a fraction or be missing, and a text without a number reads as
// 0.
TEST(NumStrExp2ValA, ReadsCellsWithEveryExponentMarker) {
    // Some rows need mantissa and exponent weighed together: 10^310 alone is too large for a
    // double, yet 0.0000000001E310 is 1e300. "0e400" must give 0, not the undefined product of
    // zero and infinity.
    const Cell cells[] = {
        {"1.5E3", 1500},
        {" -2.5e-2 ", -0.025},
        {"3d2", 300},
        {"7", 7},
        {"4D-1", 0.4},
        {"+6.25E+02", 625},
        {"1e2E3", 100},
        {"1E2e3", 1000},
        {"2d3D1e1E1", 2000},
        {"1E2D1", 10},
        {"5E", 5},
        {"E3", 0},
        {"abc", 0},
        {"", 0},
        {"   ", 0},
        {"\t12.5\r\n", 12.5},
        {"0E5", 0},
        {"0e400", 0},
        {"12 34", 12},
        {"1.5E 2", 150},
        {"2E0.5", 2 * std::sqrt(10.0)},
        {withZeros("1", 400), HUGE_VAL},
        {withZeros("-1", 400, ".5"), -HUGE_VAL},
        {withZeros("0.", 400, "1"), 0},
        {withZeros("1e-", 400, "3"), 0.001},
        {"-0.5", -0.5},
        {"1,5", 1},
        {"0.0000000001E310", 1e300},
        {withZeros("1", 20, "e-320"), 1e-300},
        {"-12345678901234567890e-325", -1.234567890123456789e-306},
        {"1E400", HUGE_VAL},
        {"5E-400", 0},
    };
    for (const Cell& cell : cells) {
        const std::optional<double> value = fNumStrExp2ValA(cell.text);
        // Asserted because the next line reads the value, which must not be done on an empty
        // optional.
        ASSERT_TRUE(value.has_value()) << cell.text;
        EXPECT_DOUBLE_EQ(*value, cell.value) << '"' << cell.text << '"';
    }
}

// The result is the logarithm of the size with the number's own sign put on it: -100 gives -2, and
// -0.01 gives -(-2) = 2. "1e400" gives 400 although the number itself overflows, so the exponent
// has to be added to the logarithm and not multiplied in first.
TEST(NumStrExp2ValA, TakesTheSignedLogarithmAndNilForZero) {
    const Cell cells[] = {
        {"100", 2},
        {"-100", -2},
        {"1E2", 2},
        {"-1E2", -2},
        {"0.01", -2},
        {"-1e-2", 2},
        {"2.5d3", std::log10(2500.0)},
        {"1e400", 400},
        {"-1e400", -400},
        {"1e-400", -400},
    };
    for (const Cell& cell : cells) {
        const std::optional<double> value = fNumStrExp2ValA(cell.text, std::nullopt, true);
        ASSERT_TRUE(value.has_value()) << cell.text;
        EXPECT_DOUBLE_EQ(*value, cell.value) << '"' << cell.text << '"';
    }
    for (const char* zero : {"0", "0E5", "-0", "abc", "", "e7", "0.000"}) {
        EXPECT_FALSE(fNumStrExp2ValA(zero, std::nullopt, true).has_value()) << zero;
        // Asking for decimals as well does not turn the missing logarithm into a number.
        EXPECT_EQ(fNumStrExp2ValA(zero, 2, true), std::nullopt) << zero;
    }
}

// Halves round away from zero, in both signs. With the logarithm asked for, the rounding applies
// to the logarithm.
TEST(NumStrExp2ValA, RoundsWhenAskedTo) {
    EXPECT_EQ(fNumStrExp2ValA("3.14159", 2), 3.14);
    EXPECT_EQ(fNumStrExp2ValA("2.5", 0), 3);
    EXPECT_EQ(fNumStrExp2ValA("-2.5", 0), -3);
    EXPECT_EQ(fNumStrExp2ValA("1234.5e-2", 1), 12.3);
    EXPECT_EQ(fNumStrExp2ValA("1000", 3, true), 3);
}

// The cell reader and VAL must give the very same double, or a graph would differ from the
// value the rest of the program reads from the same text.
TEST(NumStrExp2ValA, ReadsMantissasExactlyAsVal) {
    // These texts sit where a shortcut would round differently: 9007199254740993 is 2^53 + 1,
    // which no double holds, and 4503599627370496.5 lies halfway between two doubles. Others have
    // broken signs, points without digits, or more digits than a double can keep.
    const std::string texts[] = {
        "0.1",
        "0.3",
        "-1.7",
        "123456789.123456789",
        "9007199254740993",
        "12345678901234567890",
        "0.000000000000000000000000123",
        "1.00000000000000000000001",
        "3.",
        ".5",
        "  .25",
        "+.75",
        "-0",
        "+",
        "-",
        ".",
        "1..2",
        "1.2.3",
        "007",
        "179769313486231570000000000000000000000000000000000000000000000000000000000000000000000"
        "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "0000000000000000000000000000000000000000000000000000000000000",
        "0.9999999999999999999",
        "-0.00000000000000000000000000000000000000000000000001",
        "1.7976931348623157",
        "4503599627370496.5",
        "\t-7.5",
        // Runs of digits next to the characters just below '0' and just above '9'.
        "1234/5678",
        "123:4567",
        "0.1234:5",
        "12345678.87654321",
        "99999999",
        "1234 5678",
        "\xff\xff\xff\xff",
        withZeros("1", 400),
        withZeros("-0.", 400, "1"),
    };
    // Compared with EXPECT_EQ, since EXPECT_DOUBLE_EQ would let neighbouring doubles pass.
    for (const std::string& text : texts)
        EXPECT_EQ(fNumStrExp2ValA(text).value(), VAL(text)) << text;
}

// Every split of a digit string into whole and fraction digits, around the lengths where the
// reader changes its way of reading.
TEST(NumStrExp2ValA, ReadsEveryDigitCountAsVal) {
    // Nineteen digits, repeated from the start for longer runs. The fraction takes every seventh
    // one, which still reaches all nineteen because 7 and 19 share no factor.
    const std::string digits = "9071992547409937182";
    // Leading zeros lengthen the text without adding to the number, so a reader that counts digits
    // has to cope with both.
    for (const std::string_view lead : {"", "0", "-00"}) {
        for (std::size_t whole = 0; whole <= 24; ++whole) {
            for (std::size_t fraction = 0; fraction <= 26; ++fraction) {
                std::string text(lead);
                for (std::size_t i = 0; i < whole; ++i)
                    text += digits[i % digits.size()];
                text += '.';
                for (std::size_t i = 0; i < fraction; ++i)
                    text += digits[(i * 7) % digits.size()];
                EXPECT_EQ(fNumStrExp2ValA(text).value(), VAL(text)) << text;
            }
        }
    }
}

// Unlike the reader above, this one takes no D as a marker: "1.2345D+03" stays 1.2345. A fourth
// argument of 0 rounds to a whole number, 1234.5 to 1235.
TEST(NumStrExp2Val, ReadsAFixedWidthCell) {
    EXPECT_DOUBLE_EQ(fNumStrExp2Val("1.2345E+03", 10, 4), 1234.5);
    EXPECT_DOUBLE_EQ(fNumStrExp2Val("1.2345D+03", 10, 4), 1.2345);
    EXPECT_DOUBLE_EQ(fNumStrExp2Val(" -2.50E-01", 10, 4), -0.25);
    EXPECT_DOUBLE_EQ(fNumStrExp2Val("1.2345E+03", 10, 4, 0), 1235);
    EXPECT_DOUBLE_EQ(fNumStrExp2Val("  42", 4, 0), 42);
    EXPECT_DOUBLE_EQ(fNumStrExp2Val("E+03", 2, 4), 0);
}

// The kind of character decides, not which comes first or most often: "12:30 4" is split at the
// colon. A line with none of them gives a blank.
TEST(Delimiter, PrefersTabThenColonSemicolonCommaBlank) {
    const struct {
        std::string line;
        std::string delimiter;
    } lines[] = {
        {"1\t2;3", "\t"}, {"1;2,3", ";"}, {"1 2 3", " "},   {"", " "},  {"a:b;c,d", ":"},
        {"1,2,3", ","},   {"1;2;3", ";"}, {"12:30 4", ":"}, {"x", " "},
    };
    for (const auto& [line, delimiter] : lines)
        EXPECT_EQ(fDelimiter(line), delimiter) << line;
}

TEST(DataCellNumber, ATextWithoutANumberIsAGap) {
    for (const char* text : {"abc", "n/a", ".", "-", "+.", "E3", "", " \t "}) {
        // A value no cell gives, so the check at the end of the loop shows that a refused text
        // leaves the variable untouched.
        double number = -99;
        EXPECT_FALSE(dataCellNumber(text, false, number)) << '"' << text << '"';
        EXPECT_FALSE(dataCellNumber(text, true, number)) << '"' << text << '"';
        EXPECT_EQ(number, -99);
    }
    const struct {
        const char* text;
        double value;
    } numbers[] = {{"12abc", 12}, {" .5", 0.5}, {"-.5e1", -5},    {"0", 0},
                   {"-0.", 0},    {"5.", 5},    {"+7 apples", 7}, {"1e3", 1000}};
    for (const auto& cell : numbers) {
        double number = -99;
        EXPECT_TRUE(dataCellNumber(cell.text, false, number)) << cell.text;
        EXPECT_DOUBLE_EQ(number, cell.value) << cell.text;
    }
    double logarithm = -99;
    // The same text is a number without the logarithm, so a zero becomes a gap only when the
    // logarithm is asked for.
    EXPECT_FALSE(dataCellNumber("0e5", true, logarithm)) << "no logarithm of zero";
    EXPECT_TRUE(dataCellNumber("1e3", true, logarithm));
    EXPECT_DOUBLE_EQ(logarithm, 3);
}

// Accepted are an optional sign, digits with at most one point and white space around them, up to
// fifteen digits; sixteen are refused. A refusal does not mean there is no number: "1e3" and
// "12abc" are refused here although the general reader takes them.
TEST(PlainDecimalCell, ReadsAsTheCellReaderAndLeavesEveryOtherText) {
    const char* const plain[] = {"0",       "-0",         "12",   " 0.222746 ",      "-.5",
                                 "+7.",     "\t1.05\r\n", "0.05", "123456789012345", "-0.0",
                                 "\n297.20"};
    for (const char* text : plain) {
        PlainDecimal decimal;
        EXPECT_TRUE(plainDecimalCell(text, decimal)) << text;
        // Exact equality again: a cell must give the same double whichever reader takes it.
        EXPECT_EQ(decimal.value(), fNumStrExp2ValA(text).value()) << text;
    }
    const char* const other[] = {
        "", " ", ".", "-", "-.", "1e3", "12abc", "1.2.3", "1,5", "- 1", "1234567890123456"};
    for (const char* text : other) {
        PlainDecimal decimal;
        EXPECT_FALSE(plainDecimalCell(text, decimal)) << text;
    }
}

// A decimal written with a decimal comma reads as the same decimal with a point; the comma must
// stand between two digits, and the text hold nothing else.
TEST(CommaDecimalCell, ReadsAsTheDecimalWithAPointAndLeavesEveryOtherText) {
    const struct {
        const char* text;
        const char* pointed;
    } cells[] = {{"0,41", "0.41"},        {" -19,1 ", "-19.1"},
                 {"+3,25", "3.25"},       {"\t1,05\r\n", "1.05"},
                 {"-0,0", "-0.0"},        {"12345678901234,5", "12345678901234.5"},
                 {"0,000001", "0.000001"}};
    for (const auto& cell : cells) {
        PlainDecimal comma, point;
        ASSERT_TRUE(commaDecimalCell(cell.text, comma)) << cell.text;
        ASSERT_TRUE(plainDecimalCell(cell.pointed, point)) << cell.pointed;
        EXPECT_EQ(comma.value(), point.value()) << cell.text;
        // The sign is compared on its own because -0.0 equals 0.0, so the values would not show a
        // sign lost from "-0,0".
        EXPECT_EQ(comma.negative, point.negative) << cell.text;
    }
    // A text without a comma is refused too, even a valid decimal such as "0.41". The last one has
    // 13 + 3 = 16 digits, one more than the longest accepted above.
    const char* const other[] = {
        "",      "5",    "5,",     ",5",    "-,5",  "1,2,3", "1.234,5",
        "1,5E3", "0.41", "1,5 kg", "- 1,5", "1 ,5", "1, 5",  "1234567890123,456"};
    for (const char* text : other) {
        PlainDecimal decimal;
        EXPECT_FALSE(commaDecimalCell(text, decimal)) << text;
    }
}

}  // namespace
