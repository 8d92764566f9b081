#include "ulk2win/shell/shell.h"

namespace {

// The one help object of the run.
Ref<XbpHelp>& keptHelp() {
    static Ref<XbpHelp> help;
    return help;
}

Block run(std::function<void()> action) {
    return Block([action = std::move(action)](std::span<const Value>) {
        action();
        return Value();
    });
}

}  // namespace

Ref<XbpHelp> HelpObject(const Value& cFile, const Value& cTitle) {
    Ref<XbpHelp>& help = keptHelp();
    if (help) return help;
    help = make<XbpHelp>(SetAppWindow());
    help->resGeneralHelp = 2;
    help->resKeysHelp = 1;
    help->create(cFile.strOr(""), cTitle.strOr(""));
    return help;
}

Ref<XbpMenu> fMenuHelp(const Ref<XbpWindow>& oMenuBar, const Value& nItem, const Value& cTitle,
                       const Value& cRegister, const Value& cAboutXS, const Value& cCopyRightS,
                       const Value& cCopyRightAS, const Value& aAboutS) {
    auto menu = make<XbpMenu>(oMenuBar);
    menu->setTitle(cTitle.strOr(""));
    menu->create();
    menu->addItem(Array{"Help ~index", run([] { HelpObject()->showHelpIndex(); })});
    menu->addItem(Array{"~General help", run([] { HelpObject()->showGeneralHelp(); })});
    menu->addItem(Array{Value(), Value(), kMenuStyleSeparator, 0});
    // The program's own About action lives in the application, so it is called by name.
    const Block about = cAboutXS.isNil() ? run([] { evaluate("fxHelp(3)"); }) : run([=] {
        fMenuHelpAbout(3, 0, cAboutXS, cCopyRightS, cCopyRightAS, aAboutS);
    });
    // Its own letter, as its neighbours have: "A", which no other entry of the menu and no
    // title of the menu bar marks, so that Alt with a title's letter still reaches that title
    // from the open menu.
    menu->addItem(Array{"~About Program", about});
    if (!cRegister.isNil()) menu->addItem(Array{Value(), Value(), kMenuStyleSeparator, 0});
    return menu;
}
