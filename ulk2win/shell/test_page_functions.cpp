// The test functions and page painters under their own names for expression texts: a page
// painter's text calls them with cP1 to cP7. A wrong argument is reported by the evaluator with
// the function's name.
#include <string>

#include "ulk2win/shell/shell.h"

namespace {

using Args = std::span<const Value>;

[[noreturn]] void wrongArgument(std::string_view function, std::size_t n, std::string_view needs) {
    throw RuntimeError(std::string(function) + ": argument " + std::to_string(n) + " must be " +
                       std::string(needs));
}

double number(std::string_view function, Args args, std::size_t n) {
    if (!argAt(args, n).isNumber()) wrongArgument(function, n, "a number");
    return argAt(args, n).num();
}

// The first six PagePainter values; the colour mode (cP7) changes nothing on these pages.
struct PainterArgs {
    Ref<XbpPresSpace> oPS;
    Array aPaperSize;
    double nOriginX, nOriginY, nPageFhds, nPages;
};

PainterArgs painterArgs(std::string_view function, Args args) {
    const Ref<XbpPresSpace> ps = argAt(args, 1).as<XbpPresSpace>();
    if (!ps) wrongArgument(function, 1, "a presentation space");
    if (!argAt(args, 2).isArray()) wrongArgument(function, 2, "a paper rectangle");
    return {ps,
            argAt(args, 2).array(),
            number(function, args, 3),
            number(function, args, 4),
            number(function, args, 5),
            number(function, args, 6)};
}

}  // namespace

void registerTestPageFunctions() {
    registerFunction("fFunction1", [](Args args) -> Value {
        if (!argAt(args, 1).isText()) wrongArgument("fFunction1", 1, "a text");
        fFunction1(argAt(args, 1).text());
        return {};
    });
    registerFunction("fFunction2",
                     [](Args args) -> Value { return fFunction2(number("fFunction2", args, 1)); });
    registerFunction("fFunction3", [](Args args) -> Value {
        const PainterArgs a = painterArgs("fFunction3", args);
        fFunction3(*a.oPS, a.aPaperSize, a.nOriginX, a.nOriginY, a.nPageFhds, a.nPages);
        return {};
    });
    registerFunction("fFunction4", [](Args args) -> Value {
        const PainterArgs a = painterArgs("fFunction4", args);
        return fFunction4(*a.oPS, a.aPaperSize, a.nOriginX, a.nOriginY, a.nPageFhds, a.nPages);
    });
    // The catalogue has a page count of its own: the caller's is not read.
    registerFunction("fVsiFonti", [](Args args) -> Value {
        constexpr std::string_view name = "fVsiFonti";
        const Ref<XbpPresSpace> ps = argAt(args, 1).as<XbpPresSpace>();
        if (!ps) wrongArgument(name, 1, "a presentation space");
        return fVsiFonti(*ps, number(name, args, 3), number(name, args, 4), number(name, args, 5));
    });
}
