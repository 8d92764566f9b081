/*
 * Checks the trace functions by the messages they leave in the test service and by what they
 * return. The first argument of fxMsgA and fxMsgB switches the trace on; after it come a label and
 * the values, which fxMsgA takes as pairs of name and value. Messages pile up in service.shown, so
 * tests that loop over cases clear it before each one.
 */
#include <string>
#include <vector>

#include "platform/runtime/runtime.h"
#include "tests/support/gui_test.h"
#include "ulk2win/convert/convert.h"

namespace {

class DebugTrace : public GuiTest {
  protected:
    // Also checks that each recorded interaction is a message without a title. EXPECT is used
    // because ASSERT cannot stand in a function that returns a value; a wrong kind fails the test,
    // but its text is still collected.
    std::vector<std::string> shownTexts() const {
        std::vector<std::string> texts;
        for (const ShownInteraction& s : service.shown) {
            EXPECT_EQ(s.kind, ShownInteraction::Message);
            EXPECT_EQ(s.title, "");
            texts.push_back(s.text);
        }
        return texts;
    }
};

// A missing, NIL or zero switch turns the call off, and then the pairs are not returned either.
TEST_F(DebugTrace, AnOffCallShowsNothing) {
    EXPECT_EQ(fxMsgA(), "");
    EXPECT_EQ(fxMsgA(0, "fReadFile2ArrayM(1)", "nInp", 3, "aPos1[1]", Array{1, 2}), "");
    EXPECT_EQ(fxMsgA(Value(), "label", "x", 1), "");
    EXPECT_EQ(fxMsgB(), "");
    EXPECT_EQ(fxMsgB(0, "label", 1, 2, 3), "");
    EXPECT_TRUE(service.shown.empty());
}

// The message is the returned pairs with "fxMsgA():", the label and " :" in front. Switches of 1,
// 2 and -1 all show it. A name without a value shows NIL.
TEST_F(DebugTrace, ShowsTheLabelAndThePairsAndReturnsThePairs) {
    const Array nested{"a", Array{"b", "c"}};
    const struct {
        std::string returned;
        std::string shown;
        // A plain function pointer, which lambdas convert to only without captures, so the array
        // is handed in as a parameter.
        std::string (*call)(const Array& nested);
    } cases[] = {
        {"",
         "fxMsgA():fSkipNoOfLines() :", [](const Array&) { return fxMsgA(1, "fSkipNoOfLines()"); }},
        {",nInp=.T. ", "fxMsgA():fSkipNoOfLines() :,nInp=.T. ",
         [](const Array&) { return fxMsgA(1, "fSkipNoOfLines()", "nInp", true); }},
        {",x=NIL ,z=12.5 ", "fxMsgA():fSetDefDir(3) :,x=NIL ,z=12.5 ",
         [](const Array&) {
             // A pair whose name is NIL is left out along with its value, and the pairs after it
             // still show.
             return fxMsgA(1, "fSetDefDir(3)", "x", Value(), Value(), "hidden", "z", 12.5);
         }},
        {",aPos=a b c   ", "fxMsgA():7 :,aPos=a b c   ",
         [](const Array& a) { return fxMsgA(2, 7, "aPos", a); }},
        {",last=NIL ", "fxMsgA():NIL :,last=NIL ",
         [](const Array&) { return fxMsgA(-1, Value(), "last"); }},
    };
    for (const auto& c : cases) {
        service.shown.clear();
        EXPECT_EQ(c.call(nested), c.returned);
        EXPECT_EQ(shownTexts(), std::vector<std::string>{c.shown});
    }
}

TEST_F(DebugTrace, TakesTwentyPairs) {
    // All the pairs go into one message; the checks on both ends show that none is lost or cut
    // off.
    const std::string pairs =
        fxMsgA(1, "all", "p1", 1, "p2", 2, "p3", 3, "p4", 4, "p5", 5, "p6", 6, "p7", 7, "p8", 8,
               "p9", 9, "p10", 10, "p11", 11, "p12", 12, "p13", 13, "p14", 14, "p15", 15, "p16", 16,
               "p17", 17, "p18", 18, "p19", 19, "p20", 20);
    EXPECT_TRUE(pairs.starts_with(",p1=1 ,p2=2 ,p3=3 ")) << pairs;
    EXPECT_TRUE(pairs.ends_with(",p19=19 ,p20=20 ")) << pairs;
    EXPECT_EQ(service.shown.size(), 1u);
}

TEST_F(DebugTrace, TheShortTraceShowsItsNameThenTheLabel) {
    // Two messages come from one call, and the values after the label appear in neither.
    EXPECT_EQ(fxMsgB(1, "fTest(1)", 1, "two", Array{}), "");
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"FXMSGB", "fxMsgA():fTest(1) :"}));
}

TEST_F(DebugTrace, JoinsTheTextsOfAnArraysElements) {
    EXPECT_EQ(fAra2Str(Array{"a", "b"}), "a b ");
    EXPECT_EQ(fAra2Str(Array{}), "");
    // Each element is followed by a blank, and a nested array's text ends with its own, hence two
    // blanks after "x".
    EXPECT_EQ(fAra2Str(Array{1, Value(), Array{"x"}}), "1 NIL x  ");
    EXPECT_TRUE(service.shown.empty());
}

TEST_F(DebugTrace, DecimalZeroShowsItsWorkOnEveryCall) {
    const struct {
        double value;
        std::string shown;
    } cases[] = {
        {12.25,
         "fVal2ValZero(xValue),nDeci,xValue,yValue=        11"
         "12.25 0.000000000 "},
        {7, "fVal2ValZero(xValue),nDeci,xValue,yValue=         07 0. "},
        {-0.5, "fVal2ValZero(xValue),nDeci,xValue,yValue=        11-0.5 0.000000000 "},
    };
    for (const auto& c : cases) {
        service.shown.clear();
        // The result is 0 for each row, so only the message tells them apart: values with a
        // fraction show 11 and nine decimals, the whole number 7 shows 0 and none.
        EXPECT_EQ(fVal2ValZero(c.value), 0);
        EXPECT_EQ(shownTexts(), std::vector<std::string>{c.shown});
    }
}

}  // namespace
