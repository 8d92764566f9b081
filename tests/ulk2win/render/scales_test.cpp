#include <gtest/gtest.h>

#include <cmath>

#include "tests/ulk2win/render/graph_canvas.h"

namespace {

// More steps than any of these axes makes.
constexpr double kManySteps = 1000;

struct TickCase {
    const char* what;
    double minimum;
    double maximum;
    double step;
    std::vector<std::string> labels;
};

TEST(AxisTicks, LabelsFromTheMinimumUpToTheMaximum) {
    const TickCase cases[] = {
        {"whole steps", 0, 10, 1, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
        {"tenths",
         0,
         1,
         0.1,
         {"0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1"}},
        {"a step that does not divide the range", 0, 10, 3, {"0", "3", "6", "9"}},
        {"quarters keep their second decimal",
         -1,
         1,
         0.25,
         {"-1", "-0.75", "-0.5", "-0.25", "0", "0.25", "0.5", "0.75", "1"}},
        {"exponents of a logarithmic axis", -2, 3, 1, {"-2", "-1", "0", "1", "2", "3"}},
        {"a minimum above the maximum", 5, 1, 1, {"5"}},
        {"a fractional minimum", 0.5, 3, 1, {"0.5", "1.5", "2.5"}},
        {"large numbers", 1e6, 3e6, 1e6, {"1000000", "2000000", "3000000"}},
        {"a step of 0 ends after the first label", 0, 10, 0, {"0"}},
        {"a negative step ends after the first label", 10, 0, -2, {"10"}},
        {"more steps than the plot can show: the first label alone", 1, 2, 1e-20, {"1"}},
        {"float noise is no digit: 0.1 * 3 shows 0.3, and the maximum is reached",
         0,
         0.3,
         0.1,
         {"0", "0.1", "0.2", "0.3"}},
        {"exponents from an odd minimum show a decimal, not sixteen",
         0.6989700043360189,
         3,
         1,
         {"0.7", "1.7", "2.7"}},
        {"an odd minimum and a round step: the digits that tell the ticks' values",
         -3.036427,
         3.036427,
         0.6,
         {"-3.04", "-2.44", "-1.84", "-1.24", "-0.64", "-0.04", "0.56", "1.16", "1.76", "2.36",
          "2.96"}},
        {"a tenth of an odd range as step",
         -3.041676,
         3.041676,
         0.6083352,
         {"-3.04", "-2.43", "-1.83", "-1.22", "-0.61", "0", "0.61", "1.22", "1.83", "2.43",
          "3.04"}},
        {"millions by an odd step, rounded to what tells them apart",
         0,
         7387494,
         738749.4,
         {"0", "740000", "1480000", "2220000", "2950000", "3690000", "4430000", "5170000",
          "5910000", "6650000", "7390000"}},
        {"a lone label shows six significant digits",
         -5.754699609675704E-004,
         5.932025061678327E-004,
         1,
         {"-0.00057547"}},
        {"never more than six significant digits, even where neighbours then look alike",
         1000000,
         1000000.3,
         0.1,
         {"1000000", "1000000", "1000000", "1000000"}},
    };
    for (const TickCase& c : cases) {
        const AxisTicks ticks = axisTicks(c.minimum, c.maximum, c.step, kManySteps);
        EXPECT_EQ(ticks.texts, c.labels) << c.what;
        EXPECT_EQ(ticks.values.size(), ticks.texts.size()) << c.what;
    }
}

TEST(AxisTicks, TheEndingLabelIsTheNextTickPastTheMaximum) {
    EXPECT_EQ(axisTicks(0, 10, 3, kManySteps).ending, "12");
    EXPECT_EQ(axisTicks(0.6989700043360189, 3, 1, kManySteps).ending, "3.7");
    EXPECT_EQ(axisTicks(0, 100, 10, kManySteps, -1).ending, "110") << "without the factor";
}

TEST(AxisTicks, TheLabelFactorTurnsTheTextsNotTheValues) {
    const AxisTicks ticks = axisTicks(0, 30, 10, kManySteps, -1.0);
    EXPECT_EQ(ticks.texts, (std::vector<std::string>{"0", "-10", "-20", "-30"}));
    EXPECT_EQ(ticks.values, (std::vector<double>{0, 10, 20, 30}));
}

TEST(AxisTicks, NoMoreTicksThanTheStepsThePlotHolds) {
    EXPECT_EQ(axisTicks(0, 100, 1, 100).values.size(), 101u);
    EXPECT_EQ(axisTicks(0, 100, 1, 99).values.size(), 1u);
}

struct ScaleCase {
    const char* what;
    double lo;
    double hi;
    bool logarithmic;
    const char* from;
    const char* to;
    const char* step;
};

TEST(RoundScale, RoundStepsOverTheData) {
    const ScaleCase cases[] = {
        {"negative decimals", -3.041676, 3.036427, false, "-4", "4", "1"},
        {"whole numbers from -20 to 19", -20, 19, false, "-20", "20", "5"},
        {"from a real 0", 0, 50, false, "0", "50", "5"},
        {"a step of 2.5 times a power of ten", 0.007039, 2.5, false, "0", "2.5", "0.25"},
        {"millions", 282, 7387494, false, "0", "8000000", "1000000"},
        {"values near 1E-3", -5.754699609675704E-004, 5.932025061678327E-004, false, "-0.0006",
         "0.0006", "0.0002"},
        {"small positive values", 1.4324324324E-003, 1.0837837838E-002, false, "0.001", "0.011",
         "0.001"},
        {"float noise in the data", 0.1, 0.3, false, "0.1", "0.3", "0.02"},
        {"one value", 7, 7, false, "6.2", "7.8", "0.2"},
        {"one value of 0", 0, 0, false, "-1", "1", "0.2"},
        {"decades of a logarithmic axis", -2.69897, 4.60206, true, "-3", "5", "1"},
        {"more than ten decades: five a step", -12.5, 8.2, true, "-15", "10", "5"},
        {"a logarithmic axis within one decade is scaled as its exponents are", 0.30103, 0.90309,
         true, "0.3", "1", "0.1"},
        {"exponents from 0 to 3 keep their three decades", 0, 3, true, "0", "3", "1"},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.what);
        const RoundScale scale = roundScale(c.lo, c.hi, c.logarithmic);
        EXPECT_EQ(scale.from, c.from);
        EXPECT_EQ(scale.to, c.to);
        EXPECT_EQ(scale.step, c.step);

        const double from = VAL(scale.from), to = VAL(scale.to), step = VAL(scale.step);
        EXPECT_LE(from, c.lo) << "every value inside";
        EXPECT_GE(to, c.hi) << "every value inside";
        const double intervals = (to - from) / step;
        EXPECT_NEAR(intervals, std::round(intervals), 1e-9) << "From and To on multiples";
        if (!c.logarithmic || c.hi - c.lo < 1) {
            EXPECT_GE(std::round(intervals), 4);
            EXPECT_LE(std::round(intervals), 12);
        }
    }
}

}  // namespace
