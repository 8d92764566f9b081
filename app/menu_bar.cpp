#include "app/app.h"
#include "ulk2win/shell/shell.h"

namespace {

// A menu action that evaluates a text: the menu's functions are called by name, as the
// "Samples" entries' text calls the catalogue.
Block evaluating(std::string text) {
    return Block([text = std::move(text)](std::span<const Value>) {
        evaluate(text);
        return Value();
    });
}

}  // namespace

void CreateMenuSystem(const Ref<XbpMenuBar>& oMenubar) {
    registerAppFunctions();
    oMenubar->addItem(Array{"Plot", evaluating("fxPlMenu1(1)")});
    oMenubar->addItem(
        Array{fSubMenu(oMenubar, "Samples", sampleCaptions(), "fxPlMenu1(indItem+1)"), Value()});
    oMenubar->addItem(Array{fMenuHelp(oMenubar, 0, "Help"), Value()});
    oMenubar->addItem(Array{"Quit", evaluating("fxQuit()")});
}

void registerAppFunctions() {
    registerFunction("fxQuit", [](std::span<const Value>) -> Value {
        fxQuit();
        return {};
    });
    registerFunction("fxPlMenu1", [](std::span<const Value> args) {
        fxPlMenu1(argAt(args, 1));
        return Value();
    });
    registerFunction("fxHelp", [](std::span<const Value> args) {
        fxHelp(argAt(args, 1), argAt(args, 2));
        return Value();
    });
}
