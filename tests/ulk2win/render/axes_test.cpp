#include <gtest/gtest.h>

#include "ulk2win/render/render.h"

namespace {

struct LabelCase {
    const char* what;
    double minimum;
    double maximum;
    double step;
    std::vector<std::string> labels;
};

TEST(AxisLabels, TextsFromTheMinimumUpToTheMaximum) {
    const LabelCase cases[] = {
        {"whole steps", 0, 10, 1, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
        {"tenths, each text holding its value",
         0,
         1,
         0.1,
         {"0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1"}},
        {"a step that does not divide the range", 0, 10, 3, {"0", "3", "6", "9"}},
        {"negative values",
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
        {"a step too small to change the text", 1, 2, 1e-20, {"1"}},
    };
    for (const LabelCase& c : cases)
        EXPECT_EQ(detail::axisLabelTexts(c.minimum, c.maximum, c.step), c.labels) << c.what;
}

TEST(AxisLabels, TheWalkEndsOnTheFirstTextPastTheMaximum) {
    detail::AxisLabelWalk walk(0, 10, 3);
    EXPECT_EQ(walk.text(), "0");
    while (walk.next()) {
    }
    EXPECT_EQ(walk.text(), "12");
}

}  // namespace
