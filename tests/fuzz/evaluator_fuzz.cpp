// An expression text, as item actions and page painters are written, evaluated with calls of
// registered functions and bound variables. Evaluating never crashes; an error reaches the one
// handler exactly when the throwing evaluation raises it, and both give the same result.
#include "tests/fuzz/fuzz_support.h"

namespace {

int errors = 0;

void registerFunctions() {
    registerFunction("fTwice",
                     [](std::span<const Value> args) { return Value(argAt(args, 1).num() * 2); });
    registerFunction("fCount", [](std::span<const Value> args) { return Value(args.size()); });
    registerFunction("fFirst", [](std::span<const Value> args) { return argAt(args, 1); });
    registerFunction("fPair", [](std::span<const Value> args) {
        return Value(Array{argAt(args, 1), argAt(args, 2)});
    });
    registerFunction("fEval", [](std::span<const Value> args) {
        return evaluateOrThrow(argAt(args, 1).strOr(""));
    });
    registerFunction("fBoom", [](std::span<const Value>) -> Value {
        throw RuntimeError("Argument error: a value of type N expected");
    });
    setErrorHandler([](const std::string&) { ++errors; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = (registerFunctions(), true);
    (void)registered;
    const std::string_view text = fuzz::text(data, size);
    setGlobal("aPodPlot", Array{"data.dat", 2});
    const Binding item("indItem", 4), title("cTitle", "Graph  ");

    Value thrown;
    bool raised = false;
    try {
        thrown = evaluateOrThrow(text);
    } catch (const RuntimeError&) {
        raised = true;
    }
    errors = 0;
    const Value handled = evaluate(text);
    fuzz::check(errors == (raised ? 1 : 0), "an error reaches the handler once, when raised",
                std::to_string(errors));
    fuzz::checkSame(handled, raised ? Value() : thrown, "both evaluations give one result");
    clearGlobals();
    return 0;
}
