/*
 * Runs the test page functions from expression texts, as a user's text would reach them, and
 * compares the returned value and the boxes shown. The scripted service gathers the boxes, so each
 * case empties its list first.
 */
#include <gtest/gtest.h>

#include "tests/ulk2win/shell/test_pages_fixture.h"
#include "ulk2win/shell/shell.h"

namespace {

TEST_F(TestPagesTest, TheTestFunctionsShowWhatTheyAreGiven) {
    // fFunction2 gives the square of its number: 3 gives 9 and -1.5 gives 2.25. fFunction1
    // evaluates its text and shows the value, but returns NIL itself.
    const struct {
        std::string text;
        std::string result;
        std::vector<std::string> boxes;
    } cases[] = {
        {"fFunction2(3)", "9", {": fxMsgA():fFunction2() :,nA=3 "}},
        {"fFunction2(-1.5)", "2.25", {": fxMsgA():fFunction2() :,nA=-1.5 "}},
        // The called function's box first, then the caller's with its value.
        {"fFunction1('fFunction2(3)')",
         "NIL",
         {": fxMsgA():fFunction2() :,nA=3 ", ": fxMsgA():fFunction1() :,nRet=9 "}},
        {"fFunction1('\"a\" + \"b\"')", "NIL", {": fxMsgA():fFunction1() :,nRet=ab "}},
    };
    for (const auto& c : cases) {
        service.shown.clear();
        EXPECT_EQ(show(evaluate(c.text)), c.result) << c.text;
        EXPECT_EQ(service.boxes(), c.boxes) << c.text;
    }

    // A text that is no expression: the evaluator says so, and the value shown is NIL.
    service.shown.clear();
    // Called directly, so the only text evaluated is the broken one.
    fFunction1("fFunction2(");
    ASSERT_EQ(service.shown.size(), 2u);
    EXPECT_EQ(service.shown[0].title, "Error");
    EXPECT_EQ(service.boxes()[1], ": fxMsgA():fFunction1() :,nRet=NIL ");
}

TEST_F(TestPagesTest, AWrongArgumentIsReportedWithTheFunctionsName) {
    // The bindings give the expression texts their names oPS and aPaper, and have to live as long
    // as the cases run.
    const Binding ps("oPS", Value(make<XbpPresSpace>())), paper("aPaper", Array{100, 100});
    // The arguments before the wrong one are valid in each case, so the reported number is its
    // place: the NIL in the sixth case is argument 6.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"fFunction1(7)", "fFunction1: argument 1 must be a text"},
        {"fFunction2('3')", "fFunction2: argument 1 must be a number"},
        {"fFunction2()", "fFunction2: argument 1 must be a number"},
        {"fFunction3(aPaper, aPaper, 0, 0, 1, 3, 1)",
         "fFunction3: argument 1 must be a presentation space"},
        {"fFunction4(oPS, 5, 0, 0, 1, 3, 1)", "fFunction4: argument 2 must be a paper rectangle"},
        {"fFunction4(oPS, aPaper, 0, 0, 1, NIL, 1)", "fFunction4: argument 6 must be a number"},
        {"fVsiFonti(oPS, aPaper, 0, 'x', 1)", "fVsiFonti: argument 4 must be a number"},
    };
    for (const auto& c : cases) {
        service.shown.clear();
        // A refused call gives NIL and exactly one box, which quotes the whole expression.
        EXPECT_TRUE(evaluate(c.text).isNil()) << c.text;
        const std::string shown = std::string("Error: Expression \"") + c.text + "\": " + c.message;
        EXPECT_EQ(service.boxes(), std::vector<std::string>{shown});
    }
}

}  // namespace
