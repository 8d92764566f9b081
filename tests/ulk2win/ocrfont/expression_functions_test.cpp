/*
 * Calls the font's functions from expression texts and holds the results against direct C++ calls
 * or known values. A Binding makes a C++ value reachable by name in the text, evaluate runs the
 * text, and what the callee changes in a bound array is read back afterwards. Wrong arguments give
 * nil and one message, which the fixture's handler collects in errors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/gui/canvas.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_helpers.h"
#include "ulk2win/ocrfont/ocrfont.h"

namespace {

// The font's functions registered, the errors of the evaluator recorded, and a folder of the
// test's own for the rectangle renderer's trace.
class ExpressionTexts : public ::testing::Test {
  protected:
    void SetUp() override {
        registerOcrFontFunctions();
        // The handler captures this, so TearDown has to put the previous one back before the
        // fixture and its errors vector are destroyed.
        previous_ = setErrorHandler([this](const std::string& m) { errors.push_back(m); });
    }
    void TearDown() override { setErrorHandler(previous_); }

    std::vector<std::string> errors;
    TempFolder folder;
    CurrentDirGuard inFolder{folder.path()};
    Canvas canvas{300, 80};

  private:
    ErrorHandler previous_;
};

TEST_F(ExpressionTexts, APainterTextDrawsWithEitherRenderer) {
    Array aOff{10, 20};
    const Binding ps("oPS", Value(canvas.ps)), off("aOff", aOff);
    const Binding box("aBox", Array{Array{0, 0}, Array{57, 27}});
    EXPECT_TRUE(evaluate("fOCRFontLine(oPS, aOff, aBox, '12\xA1')").isNil());
    // The bound array shares its contents with aOff, so the moved offset shows here: 57 units over
    // three characters is a pitch of 19, and 10 + 57 = 67.
    EXPECT_EQ(show(aOff), "{67, 20}");

    Canvas direct(300, 80);
    fOCRFontLine(direct.space(), Array{10, 20}, Array{Array{0, 0}, Array{57, 27}}, "12\xA1");
    EXPECT_TRUE(direct.image() == canvas.image());

    EXPECT_TRUE(evaluate("fOCRFontBox(oPS, aOff, \"90\")").isNil());
    EXPECT_GT(aOff[1].num(), 67);
    EXPECT_NE(folder.read("vvv.").find("cSubS=9"), std::string::npos);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ExpressionTexts, TheTablesAndCurves) {
    // One table serves all five table calls, so each must overwrite what the call before left in
    // it to match a result built from a fresh table.
    const Binding table("aOcr", Array(kOcrGlyphCount));
    const Binding x("aX", Array{1, 2}), y("aY", Array{0, 1});
    const struct {
        const char* text;
        std::string shown;
    } cases[] = {
        {"fOcraOcr1(aOcr, 40, 40)", show(fOcraOcr1(Array(kOcrGlyphCount), 40, 40))},
        {"fOcraOcrP(aOcr, 1, 1)", show(fOcraOcrP(Array(kOcrGlyphCount)))},
        {"fOcraOcrP(aOcr)", show(fOcraOcrP(Array(kOcrGlyphCount)))},
        {"fOcraOcrP0(aOcr)", show(fOcraOcrP0(Array(kOcrGlyphCount)))},
        {"fOcraOcrS(aOcr, 40, 60)", show(fOcraOcrS(Array(kOcrGlyphCount)))},
        {"fxX1(1.5, aX, aY)", "0.5"},
        {"fxX2(1.5, aX, aY)", "0.25"},
        {"fxX3(1.5, aX, aY)", "0.21875"},
        {"fxX4(1.5, aX, aY)", "0.0625"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(show(evaluate(c.text)), c.shown) << c.text;

    // Entries 1 and 4 are the ends, and the 9s between them are overwritten. The first coordinate
    // rises evenly, the second by the fourth power: a third of the way gives 81 * (1/3)^4 = 1, two
    // thirds 81 * (2/3)^4 = 16.
    const Binding list("aList", Array{Array{0, 0}, Array{9, 9}, Array{9, 9}, Array{3, 81}});
    evaluate("fxSpline(aList, 1, 4, 3)");
    EXPECT_EQ(show(variable("aList")), "{{0, 0}, {1, 1}, {2, 16}, {3, 81}}");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ExpressionTexts, AWrongArgumentIsReportedByName) {
    const Binding ps("oPS", Value(canvas.ps)), off("aOff", Array{10, 20});
    const Binding box("aBox", Array{Array{0, 0}, Array{57, 27}});
    // 1e12 has no fraction but is beyond a 32-bit integer, and is refused with the whole-number
    // message.
    const Binding list("aList", Array{Array{0, 0}, Array{3, 81}}), huge("nHuge", 1e12);
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"fOCRFontLine(aOff, aOff, aBox, '1')",
         "fOCRFontLine: argument 1 must be a presentation space"},
        {"fOCRFontLine(oPS, aOff, aBox)", "fOCRFontLine: argument 4 must be a text"},
        {"fOCRFontBox(oPS, 10, '1')", "fOCRFontBox: argument 2 must be an array"},
        {"fOcraOcr1(aBox, 40)", "fOcraOcr1: argument 3 must be a number"},
        {"fxSpline(aList, 1, 2, 7)", "fxSpline: the axis 7 is none of 1 to 4"},
        {"fxSpline(aList, 1, nHuge, 3)", "fxSpline: argument 3 must be a whole number"},
        {"fxX4(1, aList, aOff)", "fxX4: argument 2 must be two numbers"},
    };
    for (const auto& c : cases) {
        errors.clear();
        EXPECT_TRUE(evaluate(c.text).isNil()) << c.text;
        ASSERT_EQ(errors.size(), 1u) << c.text;
        EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
    }
    EXPECT_EQ(canvas.inkCount(), 0);
}

}  // namespace
