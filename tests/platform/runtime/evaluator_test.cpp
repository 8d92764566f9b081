/*
 * Tests the evaluator, which reads a text such as fxPlMenu1(indItem+1), looks up its variables and
 * calls the registered function. The fixture registers functions that note their arguments in
 * calls and others that throw, and its error handler collects messages in errors; the tests
 * evaluate texts and then look at these two lists. Registered functions, globals and the handler
 * belong to the runtime and not to the fixture, so SetUp registers its functions anew and TearDown
 * puts the old handler back and clears the globals.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/runtime/runtime.h"

namespace {

// Records the calls of the registered functions and the messages of the error handler.
class Evaluator : public ::testing::Test {
  protected:
    void SetUp() override {
        // The handler and the recording functions capture this fixture. The old handler is kept so
        // that TearDown can take this one out before the fixture is gone.
        previous_ = setErrorHandler([this](const std::string& m) { errors.push_back(m); });
        registerFunction("fxPlMenu1", record("fxPlMenu1"));
        registerFunction("fxPrinFormat", record("fxPrinFormat"));
        registerFunction("fSuperPlotPrintS", record("fSuperPlotPrintS"));
        registerFunction(
            "fTwice", [](std::span<const Value> args) { return Value(argAt(args, 1).num() * 2); });
        // fBoom and fStd throw errors that must end at the handler, one the runtime's own and one
        // from the standard library. fQuit throws ProgramEnd, which must get past it.
        registerFunction("fBoom", [](std::span<const Value>) -> Value {
            throw RuntimeError("Argument error: a value of type N expected");
        });
        registerFunction("fStd", [](std::span<const Value>) -> Value {
            throw std::out_of_range("vector index");
        });
        registerFunction("fQuit", [](std::span<const Value>) -> Value { throw ProgramEnd{3}; });
    }
    void TearDown() override {
        setErrorHandler(previous_);
        clearGlobals();
    }

    RtFunction record(std::string name) {
        // The name is captured by value because the function is called long after record() has
        // returned. The arguments arrive as a span, which owns nothing, so they are copied for the
        // checks after the call. The result is their number, which lets a test see the count
        // through evaluate().
        return [this, name](std::span<const Value> args) {
            calls.push_back({name, std::vector<Value>(args.begin(), args.end())});
            return Value(args.size());
        };
    }

    struct Call {
        std::string name;
        std::vector<Value> args;
    };
    std::vector<Call> calls;
    std::vector<std::string> errors;

  private:
    ErrorHandler previous_;
};

TEST_F(Evaluator, CallsTheSystemsTextsWithBoundVariables) {
    {
        // The binding lasts for this block: both texts see 4, so the first call receives 4+1 = 5,
        // and after the block hasVariable() no longer finds the name.
        const Binding item("indItem", 4);
        EXPECT_EQ(evaluate("fxPlMenu1(indItem+1)").num(), 1);
        EXPECT_EQ(evaluate("fxPrinFormat(indItem)").num(), 1);
    }
    {
        const Binding p1("cP1", 10), p2("cP2", 20), p3("cP3", 30), p4("cP4", 40);
        const Binding p5("cP5", 50), p6("cP6", 60), p7("cP7", 70), p8("cP8", 80);
        EXPECT_EQ(evaluate("fSuperPlotPrintS(cP1,cP2,cP3,cP4,cP5,cP6,cP7,cP8)").num(), 8);
    }
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].name, "fxPlMenu1");
    EXPECT_EQ(calls[0].args[0].num(), 5);
    EXPECT_EQ(calls[1].args[0].num(), 4);
    ASSERT_EQ(calls[2].args.size(), 8u);
    EXPECT_EQ(calls[2].args[7].num(), 80);
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(hasVariable("indItem"));
}

TEST_F(Evaluator, ReadsLiteralsAndOperators) {
    struct Case {
        const char* text;
        Value result;
    };
    // Between texts, minus moves the trailing blanks of the left one to the end: 'ab  ' minus "cd"
    // gives "abcd" and two blanks. The rows are compared strictly, so those blanks count.
    const Case cases[] = {
        {"1+2-4", -1},
        {"-(2+3)", -5},
        {"- -2", 2},
        {"fTwice(1.5)+.5", 3.5},
        {"\"ab\"+'cd'", "abcd"},
        {"'ab  '-\"cd\"", "abcd  "},
        {"\"it's\"", "it's"},
        {".T.", true},
        {".f.", false},
        {"nil", Value()},
        {"  fTwice( fTwice ( 2 ) )  ", 8},
        {"FTWICE(3)", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(isExactEqual(evaluate(c.text), c.result));
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(Evaluator, ArgumentsLeftOutAreNil) {
    // An empty place between or after commas is still an argument: this call passes four, with NIL
    // as the second and the fourth.
    evaluate("fxPrinFormat(1,,'x',)");
    evaluate("fxPrinFormat()");
    ASSERT_EQ(calls.size(), 2u);
    ASSERT_EQ(calls[0].args.size(), 4u);
    EXPECT_TRUE(calls[0].args[1].isNil());
    EXPECT_TRUE(calls[0].args[3].isNil());
    EXPECT_TRUE(calls[1].args.empty());
    // argAt counts from 1 and gives NIL past the end, so 'x', at index 2 of the vector, is
    // argument 3.
    EXPECT_TRUE(argAt(calls[1].args, 1).isNil());
    EXPECT_EQ(argAt(calls[0].args, 3).str(), "x");
}

TEST_F(Evaluator, BindingsNestAndHideGlobals) {
    setGlobal("indItem", 1);
    EXPECT_EQ(evaluate("fTwice(indItem)").num(), 2);
    {
        // Names ignore case, so this binding hides the global indItem.
        const Binding outer("INDITEM", 2);
        EXPECT_EQ(evaluate("fTwice(inditem)").num(), 4);
        {
            const Binding inner("indItem", 3);
            EXPECT_EQ(variable("indItem").num(), 3);
            // Changes the innermost binding only: 3 becomes 30 and fTwice gives 60. When the block
            // ends, the outer 2 shows again, and after that the global 1.
            setVariable("indItem", 30);
            EXPECT_EQ(evaluate("fTwice(indItem)").num(), 60);
        }
        EXPECT_EQ(variable("indItem").num(), 2);
    }
    EXPECT_EQ(variable("indItem").num(), 1);
    EXPECT_EQ(global("INDITEM").num(), 1);
    // No binding has this name, so the value goes to a global.
    setVariable("other", "o");
    EXPECT_EQ(global("other").str(), "o");
    EXPECT_TRUE(global("nothing").isNil());
    clearGlobals();
    EXPECT_FALSE(hasVariable("indItem"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(Evaluator, FunctionsAreReplacedAndFoundWithoutCase) {
    EXPECT_TRUE(isFunction("FXPLMENU1"));
    // Takes the place of the recording function despite the different case, which is why calls
    // stays empty. Registering nullptr, further down, removes the name.
    registerFunction("fxplmenu1", [](std::span<const Value>) { return Value("new"); });
    EXPECT_EQ(evaluate("fxPlMenu1(1)").str(), "new");
    EXPECT_TRUE(calls.empty());
    registerFunction("fxPlMenu1", nullptr);
    EXPECT_FALSE(isFunction("fxPlMenu1"));
}

TEST_F(Evaluator, ErrorsReachTheHandlerAndGiveNil) {
    struct Case {
        const char* text;
        const char* message;  // a part of the handler's message
    };
    // Positions in messages count from 1: in "fxPrinFormat(1) x" the call takes 15 characters and
    // the blank one, so the x stands at 17.
    const Case cases[] = {
        {"fNoSuch(1)", "unknown function fNoSuch"},
        {"fxPlMenu1(", "\")\" expected at the end"},
        {"f(", "\")\" expected at the end"},
        {"fxPlMenu1(1,", "\")\" expected at the end"},
        {"fxPlMenu1(indItem+1)", "unknown variable indItem"},
        {"fBoom()", "a value of type N expected"},
        {"fStd()", "vector index"},
        {"fxPrinFormat(1) x", "unexpected \"x\" at position 17"},
        {"", "an operand expected at the end"},
        {"'open", "closing ' expected"},
        {"1+'a'", "cannot combine"},
        {"-'a'", "needs a number"},
        {".X.", "unexpected \".\""},
        {"fxPrinFormat(1;2)", "\")\" expected"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        errors.clear();
        EXPECT_TRUE(evaluate(c.text).isNil());
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
        // The message also quotes the evaluated text, so that a reader can tell which one failed.
        EXPECT_NE(errors[0].find(std::string("\"") + c.text + "\""), std::string::npos)
            << errors[0];
        // evaluateOrThrow hands the error to its caller and leaves the handler alone, so the count
        // stays at 1.
        EXPECT_THROW(evaluateOrThrow(c.text), RuntimeError);
        EXPECT_EQ(errors.size(), 1u);
    }
    // A text with a fault calls nothing, not even the calls before the fault.
    EXPECT_TRUE(calls.empty());
}

TEST_F(Evaluator, TheProgramsEndPassesThrough) {
    try {
        evaluate("fQuit()");
        // Reached only if evaluate() returns, that is, if it swallowed ProgramEnd like an ordinary
        // error.
        ADD_FAILURE() << "the end of the program was caught";
    } catch (const ProgramEnd& end) {
        EXPECT_EQ(end.exitCode, 3);
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(Evaluator, DeepNestingIsAnErrorNotACrash) {
    // A chain of additions has no brackets, yet its length runs into the same limit as deep
    // nesting.
    std::string chain = "1";
    for (int i = 0; i < 100000; ++i)
        chain += "+1";
    // The fourth text never closes its brackets, but the depth is reported first, before the
    // missing ")" at the end could be noticed.
    const std::string texts[] = {
        std::string(100000, '(') + "1" + std::string(100000, ')'),
        std::string(100000, '-') + "1",
        std::string(100000, '+') + "1",
        "fTwice(" + std::string(100000, '(') + "1",
        chain,
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 20));
        errors.clear();
        EXPECT_TRUE(evaluate(text).isNil());
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("nested too deeply"), std::string::npos);
        // Each text has more than 100000 characters, so the message cannot quote it whole.
        EXPECT_LT(errors[0].size(), 300u);
    }
    // 150 brackets are still within the limit. errors holds the one message from the last round of
    // the loop, so a count of 1 means that this call added none.
    EXPECT_EQ(evaluate(std::string(150, '(') + "1" + std::string(150, ')')).num(), 1);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(Evaluator, ErrorsInsideACalledEvaluationStayThere) {
    // The inner evaluate() reports the unknown function and returns NIL. To the outer one that is
    // an ordinary result, so there is one message and not two.
    registerFunction("fInner", [](std::span<const Value>) { return evaluate("fNoSuch()"); });
    EXPECT_TRUE(evaluate("fInner()").isNil());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("fNoSuch"), std::string::npos);
}

}  // namespace
