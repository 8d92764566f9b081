#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "tests/ulk2win/render/graph_canvas.h"

namespace {

// Device units enough for a tick at every step of these axes.
constexpr double kWidePlot = 1000;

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
        {"a lone label shows six significant digits, in exponent form past ten characters",
         -5.754699609675704E-004,
         5.932025061678327E-004,
         1,
         {"-5.7547E-4"}},
        {"never more than six significant digits, even where neighbours then look alike",
         1000000,
         1000000.3,
         0.1,
         {"1000000", "1000000", "1000000", "1000000"}},
        {"labels of nineteen digits take the exponent form",
         0,
         1e18,
         2e17,
         {"0", "2E17", "4E17", "6E17", "8E17", "1E18"}},
        {"a negative multiple beside 1E18", -5e17, 1e18, 5e17, {"-5E17", "0", "5E17", "1E18"}},
        {"one label longer than ten characters turns the whole axis",
         0,
         1.5e10,
         2.5e9,
         {"0", "2.5E9", "5E9", "7.5E9", "1E10", "1.25E10", "1.5E10"}},
        {"ten characters stay plain",
         0,
         4.5e9,
         1.5e9,
         {"0", "1500000000", "3000000000", "4500000000"}},
        {"fractions of twelve characters", 0, 3e-10, 1e-10, {"0", "1E-10", "2E-10", "3E-10"}},
        {"fractions of ten characters with six zeros after the point",
         0,
         5e-7,
         5e-8,
         {"0", "5E-8", "1E-7", "1.5E-7", "2E-7", "2.5E-7", "3E-7", "3.5E-7", "4E-7", "4.5E-7",
          "5E-7"}},
        {"one fraction with four zeros after the point turns the whole axis",
         0,
         0.0004,
         0.00005,
         {"0", "5E-5", "1E-4", "1.5E-4", "2E-4", "2.5E-4", "3E-4", "3.5E-4", "4E-4"}},
        {"three zeros after the point stay plain",
         0,
         0.004,
         0.001,
         {"0", "0.001", "0.002", "0.003", "0.004"}},
        {"negative fractions", -0.00003, 0, 0.00001, {"-3E-5", "-2E-5", "-1E-5", "0"}},
    };
    for (const TickCase& c : cases) {
        const AxisTicks ticks = axisTicks(c.minimum, c.maximum, c.step, kWidePlot);
        EXPECT_EQ(ticks.texts, c.labels) << c.what;
        EXPECT_EQ(ticks.values.size(), ticks.texts.size()) << c.what;
    }
}

TEST(AxisTicks, TheEndingLabelIsTheNextTickPastTheMaximum) {
    EXPECT_EQ(axisTicks(0, 10, 3, kWidePlot).ending, "12");
    EXPECT_EQ(axisTicks(0.6989700043360189, 3, 1, kWidePlot).ending, "3.7");
    EXPECT_EQ(axisTicks(0, 100, 10, kWidePlot, -1).ending, "110") << "without the factor";
    EXPECT_EQ(axisTicks(0, 1e18, 2e17, kWidePlot).ending, "1.2E18") << "in the labels' form";
}

TEST(SignificantText, DigitsAsTheLabelsWriteThem) {
    const struct {
        double value;
        int digits;
        const char* text;
    } cases[] = {
        {-2.08583797155226, 2, "-2.1"},
        {0.0020858379, 3, "0.00209"},
        {123456, 2, "120000"},
        {1.2345e18, 3, "1.23E18"},
        {0, 3, "0"},
        {5, 2, "5"},
        {-0.5, 2, "-0.5"},
        {2.5e-11, 2, "2.5E-11"},
        {0.00045, 2, "0.00045"},
        {-0.0000012345, 3, "-1.23E-6"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(significantText(c.value, c.digits), c.text) << c.value;
    }
}

TEST(SignificantText, TheDigitsThatALabelShows) {
    const struct {
        const char* text;
        int digits;
    } cases[] = {
        {"0", 1},  {"0.25", 2},   {"-0.75", 2}, {"1500", 2},        {"1000", 1},
        {"10", 1}, {"1.5E18", 2}, {"1E17", 1},  {"-0.00057547", 5}, {"2.96", 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(significantDigits(c.text), c.digits) << c.text;
    }
}

TEST(AxisTicks, TheLabelFactorTurnsTheTextsNotTheValues) {
    const AxisTicks ticks = axisTicks(0, 30, 10, kWidePlot, -1.0);
    EXPECT_EQ(ticks.texts, (std::vector<std::string>{"0", "-10", "-20", "-30"}));
    EXPECT_EQ(ticks.values, (std::vector<double>{0, 10, 20, 30}));
}

// Steps that come closer than ticks may stand: a tick at every 2nd, 5th, 10th ... step only,
// over the whole axis, the labels with the decimals of the steps between ticks.
TEST(AxisTicks, StepsTooCloseForTheirTicksAreThinned) {
    const struct {
        const char* what;
        double minimum, maximum, step, extent;
        double every;
        std::size_t count;
        const char* first;
        const char* second;
        const char* last;
    } cases[] = {
        {"a tick every step where they keep apart", 0, 100, 1, 800, 1, 101, "0", "1", "100"},
        {"every second step", 0, 100, 1, 799, 2, 51, "0", "2", "100"},
        {"an increment of 0.01 from 1 to 21 over 560 units", 1, 21, 0.01, 560, 50, 41, "1", "1.5",
         "21"},
        {"an increment of 0.001 from 0 to 22 over 420 units", 0, 22, 0.001, 420, 500, 45, "0",
         "0.5", "22"},
        {"a step far below the range: ticks a hundredth of it apart", 1, 2, 1e-20, 1000, 1e18, 101,
         "1", "1.01", "2"},
        {"a plot without room: the first tick and the one past the end", 0, 100, 1, 0, 100, 2, "0",
         "100", "100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const AxisTicks ticks = axisTicks(c.minimum, c.maximum, c.step, c.extent);
        EXPECT_EQ(ticks.every, c.every);
        ASSERT_EQ(ticks.texts.size(), c.count);
        EXPECT_EQ(ticks.texts[0], c.first);
        EXPECT_EQ(ticks.texts[1], c.second);
        EXPECT_EQ(ticks.texts.back(), c.last);
    }
    EXPECT_EQ(axisTicks(0, 100, 1, 799).ending, "102");
}

// A range wider than a double reaches, between ends that a double holds: every tick and label
// inside it.
TEST(AxisTicks, ARangeBeyondADoublesReach) {
    const AxisTicks ticks = axisTicks(-1e308, 1e308, 5e307, kWidePlot);
    EXPECT_EQ(ticks.texts, (std::vector<std::string>{"-1E308", "-5E307", "0", "5E307", "1E308"}));
    EXPECT_EQ(ticks.ending, "1.5E308");
    EXPECT_EQ(stepsBetween(-1e308, 1e308, 5e307), 4);
    EXPECT_DOUBLE_EQ(deviceDistance(5e307, 400, -1e308, 1e308), 100);
}

// The ends of an axis stand exactly on the plot's edges, which are where it puts its minimum
// and its maximum, within a rounding of the corner and of the corner plus the extent, and every
// value between them between the two, however the corner, the extent and the range round:
// fractional corners and extents of windows and pages, ranges of decimals, of large and of small
// numbers, and ranges beyond a double's.
TEST(AxisPositions, TheEndsStandOnTheEdgesExactly) {
    std::mt19937_64 random(56);
    std::uniform_real_distribution<double> unit(0, 1);
    const double magnitudes[] = {1e-6, 0.1, 1, 7.3, 250, 45000, 3.5e6, 1e15};
    for (int n = 0; n < 20000; ++n) {
        const double start = std::round(unit(random) * 300000) / 100;
        const double extent = std::round(unit(random) * 400000) / 100;
        const double magnitude = magnitudes[n % std::size(magnitudes)];
        const double minimum = (unit(random) - 0.5) * magnitude;
        const double maximum = minimum + (0.01 + unit(random)) * magnitude;
        const AxisPositions axis(start, extent, minimum, maximum);
        ASSERT_EQ(axis.at(minimum), axis.first()) << minimum << " to " << maximum;
        ASSERT_EQ(axis.at(maximum), axis.last()) << minimum << " to " << maximum;
        ASSERT_NEAR(axis.first(), start, 1e-9 * (start + extent + 1));
        ASSERT_NEAR(axis.last(), start + extent, 1e-9 * (start + extent + 1));
        for (const double inside :
             {std::nextafter(maximum, minimum), std::nextafter(minimum, maximum),
              minimum + (maximum - minimum) * unit(random)}) {
            ASSERT_GE(axis.at(inside), axis.first()) << inside;
            ASSERT_LE(axis.at(inside), axis.last()) << inside;
        }
        const AxisPositions moved = axis.movedBy(12.5);
        ASSERT_EQ(moved.at(maximum), moved.last());
        ASSERT_NEAR(moved.last(), axis.last() + 12.5, 1e-9 * (start + extent + 1));
    }
    const AxisPositions wide(10, 400, -1e308, 1e308);
    EXPECT_EQ(wide.at(-1e308), wide.first());
    EXPECT_EQ(wide.at(1e308), wide.last());
    EXPECT_NEAR(wide.first(), 10, 1e-9);
    EXPECT_NEAR(wide.last(), 410, 1e-9);
    EXPECT_NEAR(wide.at(0), 210, 1e-9);
    EXPECT_NEAR(wide.at(5e307), 310, 1e-9);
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
        {"a logarithmic axis within one decade keeps the whole decade", 0.30103, 0.90309, true, "0",
         "1", "1"},
        {"negative exponents within one decade", -2.9, -2.1, true, "-3", "-2", "1"},
        {"one exponent alone takes its decade", 0.5, 0.5, true, "0", "1", "1"},
        {"a whole exponent alone takes the decade above it", 2, 2, true, "2", "3", "1"},
        {"values near the largest double: exponent form", 0, 1e308, false, "0", "1E308", "1E307"},
        {"negative values near the largest double: the first step whose end a double holds",
         -1.7e308, -1e307, false, "-1.75E308", "0", "2.5E307"},
        {"values near the smallest normal double", 2.2250738585072014e-308, 9.5e-308, false,
         "2E-308", "1E-307", "1E-308"},
        {"exponents from 0 to 3 keep their three decades", 0, 3, true, "0", "3", "1"},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<RoundScale> made = roundScale(c.lo, c.hi, c.logarithmic);
        ASSERT_TRUE(made);
        const RoundScale& scale = *made;
        EXPECT_EQ(scale.from, c.from);
        EXPECT_EQ(scale.to, c.to);
        EXPECT_EQ(scale.step, c.step);
        for (const std::string& text : {scale.from, scale.to, scale.step})
            EXPECT_LE(text.size(), kScaleTextWidth) << text << " shows whole in its field";

        const double from = scaleValue(scale.from), to = scaleValue(scale.to),
                     step = scaleValue(scale.step);
        EXPECT_LE(from, c.lo) << "every value inside";
        EXPECT_GE(to, c.hi) << "every value inside";
        const double intervals = stepsBetween(from, to, step);
        EXPECT_NEAR(intervals, std::round(intervals), 1e-9) << "From and To on multiples";
        if (!c.logarithmic) {
            EXPECT_GE(std::round(intervals), 4);
            EXPECT_LE(std::round(intervals), 12);
        }
    }
}

// Where every round end beyond the values would leave a double's range there is no scale; the
// arithmetic never meets an infinity or a NaN on the way.
TEST(RoundScale, NoneBeyondTheRangeOfADouble) {
    const double most = std::numeric_limits<double>::max();
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* what;
        double lo, hi;
        bool logarithmic;
    } cases[] = {
        {"the largest doubles apart", -most, most, false},
        {"the largest double alone, widened past it", most, most, false},
        {"an infinite end", 0, inf, false},
        {"a NaN end", nan, 1, false},
        {"an infinite exponent", 0, inf, true},
        {"the largest double, past which every round end lies", 0, most, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(roundScale(c.lo, c.hi, c.logarithmic));
    }
}

// From and To hold every value exactly at spans where a tolerance in parts of the step would
// take a value for a multiple it is not: an end at 0 has no slack, and a value one unit in the
// last place past a multiple's text takes the next multiple. The texts read back as numbers
// that hold the values.
TEST(RoundScale, FromAndToHoldEveryValueExactly) {
    const ScaleCase cases[] = {
        {"a negative value beside 1E18", -154.76, 1e18, false, "-2E17", "1E18", "2E17"},
        {"-0.5 beside 2.8E31", -0.5, 2.8e31, false, "-5E30", "3E31", "5E30"},
        {"a tiny negative value beside a huge one", -1e-300, 1e300, false, "-2E299", "1E300",
         "2E299"},
        {"a tiny positive value beside a huge one: 0 holds it", 1e-300, 1e300, false, "0", "1E300",
         "1E299"},
        {"a tiny value beside 0", -1e-300, 0, false, "-1E-300", "0", "1E-301"},
        {"near 1E308 on both sides: a width beyond a double's reach", -1e308, 1e308, false,
         "-1E308", "1E308", "2E307"},
        {"near the largest double", 0, 1.7e308, false, "0", "1.75E308", "2.5E307"},
        {"0 to 5.0000000001", 0, 5.0000000001, false, "0", "6", "1"},
        {"a value a unit in the last place above 0.3", 0, 0.30000000000000004, false, "0", "0.35",
         "0.05"},
        {"an exponent a unit in the last place below 2", -0.9999999999999999, 1.9999999999999998,
         true, "-1", "2", "1"},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<RoundScale> made = roundScale(c.lo, c.hi, c.logarithmic);
        ASSERT_TRUE(made);
        EXPECT_EQ(made->from, c.from);
        EXPECT_EQ(made->to, c.to);
        EXPECT_EQ(made->step, c.step);
        EXPECT_LE(scaleValue(made->from), c.lo);
        EXPECT_GE(scaleValue(made->to), c.hi);
    }
}

// Values of sixteen digits half a unit apart: a step of 0.05 has multiples that no double holds
// there, whose texts read back 60 steps apart; the scale takes the first step whose ends do not.
TEST(RoundScale, NoStepFinerThanTheValuesDigits) {
    const double lo = 3325555555555557, hi = 3325555555555557.5;
    const std::optional<RoundScale> scale = roundScale(lo, hi, false);
    ASSERT_TRUE(scale);
    const double from = scaleValue(scale->from), to = scaleValue(scale->to);
    EXPECT_LE(from, lo);
    EXPECT_GE(to, hi);
    EXPECT_LE(stepsBetween(from, to, scaleValue(scale->step)), 10)
        << scale->from << " " << scale->to << " " << scale->step;
}

// Where a step of 1 no longer tells two multiples apart (an exponent of -1E308 alone, values a
// few units apart at 1E20), the scale takes the first step that does.
TEST(RoundScale, EndsApartWhereSmallStepsVanishInTheValues) {
    const struct {
        double lo, hi;
        bool logarithmic;
    } cases[] = {{-1e308, -1e308, true}, {1e20, 1e20 + 16384, false}, {5e300, 5e300, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lo);
        const std::optional<RoundScale> scale = roundScale(c.lo, c.hi, c.logarithmic);
        ASSERT_TRUE(scale);
        const double from = scaleValue(scale->from), to = scaleValue(scale->to);
        EXPECT_LT(from, to);
        EXPECT_LE(from, c.lo);
        EXPECT_GE(to, c.hi);
        EXPECT_GT(scaleValue(scale->step), 0);
    }
}

// The short form that the tick labels take: the exponent form where the plain one is longer than
// ten characters or has more than three zeros after the point, unless that is the longer.
TEST(ScaleText, TheShortFormOfTheLabels) {
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {12345.678, 2, "12345.68"},
        {-0.0, 0, "0"},
        {4500000000, 0, "4500000000"},
        {10000000000, 0, "1E10"},
        {12345678901, 0, "12345678901"},
        {1234567890100, -2, "1234567890100"},
        {-2e17, -17, "-2E17"},
        {1e19, 0, "1E19"},
        {1e20, 0, "1E20"},
        {0.0001, 4, "0.0001"},
        {0.00001, 5, "1E-5"},
        {-4.5e-7, 8, "-4.5E-7"},
        {0.000123456789, 12, "1.23456789E-4"},
        {-1.5e300, 0, "-1.5E300"},
        {2.5e-300, 301, "2.5E-300"},
        {1.0 / 3, 400, "0.333333333333333"},
        {std::numeric_limits<double>::infinity(), 0, "**********"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(scaleText(c.value, c.decimals), c.text) << c.value;
    }
    // Float noise of a large step's multiple goes at the step's own place.
    EXPECT_EQ(scaleText(7 * (2.5 * std::pow(10.0, 306)), -305), "1.75E307");
    // A number whose 15 digits read back as another one takes the digits it needs.
    EXPECT_EQ(scaleText(1.0000000000000002e20, 0), "1.0000000000000002E20");
}

TEST(ScaleValue, ReadsWhatScaleTextAndAUserWrite) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"1E308", 1e308},
        {" -2.5E-300", -2.5e-300},
        {"1e+20", 1e20},
        {"12.5", 12.5},
        {"12.5 E3", 12.5},
        {"7E", 7},
        {"E5", 0},
        {" ", 0},
        {"-0", 0},
        {"1E400", HUGE_VAL},
        {"-1E400", -HUGE_VAL},
        {"1E-400", 0},
        {"1.797693134862315E308", 1.797693134862315e308},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(scaleValue(c.text), c.value) << c.text;
    }
    // Every scale text reads back as the number it was made from.
    for (const double v : {1e308, -3.3e-250, 123456789012345678.0, 0.1, 4.5e15}) {
        EXPECT_EQ(scaleValue(scaleText(v, 400)), v) << v;
    }
}

}  // namespace
