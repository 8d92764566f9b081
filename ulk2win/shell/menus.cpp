#include "ulk2win/shell/shell.h"
#include "ulk2win/toolkit/toolkit.h"

namespace {

Ref<XbpMenuBar> mainMenuBar() {
    const auto main = refCast<XbpDialog>(AppDesktop()->childFromName(1));
    return main ? main->menuBar() : Ref<XbpMenuBar>();
}

// The menu that position 1 of a menu line holds; empty for a caption or a separator.
Ref<XbpMenu> menuOf(const Array& menuLine) {
    return menuLine.get(kMenuCaption).as<XbpMenu>();
}

int entriesOf(const Ref<XbpMenu>& menu) {
    return menu ? menu->numItems() : 0;
}

// Top-level menu nMenu of the main window's bar.
Ref<XbpMenu> topMenu(const Ref<XbpMenuBar>& bar, int nMenu) {
    return bar ? menuOf(bar->getItem(nMenu)) : Ref<XbpMenu>();
}

// The menu of entry nItem of top-level menu nMenu.
Ref<XbpMenu> nestedMenu(const Ref<XbpMenu>& top, int nItem) {
    return top ? menuOf(top->getItem(nItem)) : Ref<XbpMenu>();
}

// The menus show their changes once their entries are written back, up to the bar.
void writeBack(const Ref<XbpMenuBar>& bar, int nMenu, const Ref<XbpMenu>& top, int nItem,
               const Ref<XbpMenu>& nested) {
    top->setItem(nItem, Array{nested, Value()});
    bar->setItem(nMenu, Array{top, Value()});
}

// Every entry of one submenu runs the same block: the action text with indItem set to the
// chosen entry's number, or, without a text, the number in a box.
Block entryBlock(const Value& cFun) {
    return Block([cFun](std::span<const Value> args) -> Value {
        const Value number = argAt(args, 1);
        if (!cFun.isText()) {
            MsgBox(STR(number.numOr(0)));
            return {};
        }
        fRunItemAction(cFun, kItemNumber, number);
        return {};
    });
}

// Marks the entries of a menu: 8192 for entry itemX, 0 for every other one.
void markOnly(const Ref<XbpMenu>& menu, const Value& itemX) {
    for (int n = 1; n <= entriesOf(menu); ++n) {
        Array line = menu->getItem(n);
        line.resize(std::max<std::size_t>(line.size(), kMenuAttribute));
        const bool marked = itemX.isNumber() && itemX.num() == n;
        line[kMenuAttribute] = marked ? kMenuAttrChecked : 0;
        menu->setItem(n, line);
    }
}

// Puts a title in place of a submenu entry (keeping its action, style and attribute), or a
// new submenu from the captions in place of the entry.
void replaceEntry(const Ref<XbpMenu>& menu, int nItem, int nestedEntries, const Value& cTitle,
                  const Array& aSubMenu, const Value& cFun, bool buildWhenEmpty) {
    if (aSubMenu.empty() && nestedEntries > 0) {
        Array line = menu->getItem(nItem);
        line[kMenuCaption] = cTitle;
        menu->delItem(nItem);
        menu->insItem(nItem, line);
        return;
    }
    if (aSubMenu.empty() && !buildWhenEmpty) return;
    menu->setItem(nItem, Array{fSubMenu(menu, cTitle, aSubMenu, cFun), Value()});
}

}  // namespace

Value fSubMenu(const Ref<XbpWindow>& oMenu, const Value& cTitle, const Array& aMenu,
               const Value& cFun, const Value& aCheck) {
    auto menu = make<XbpMenu>(oMenu);
    if (cTitle.isText()) menu->setTitle(cTitle.str());
    menu->create();

    const Block block = entryBlock(cFun);
    const Array flags = aCheck.isArray() ? aCheck.array() : Array();
    std::size_t k = 1;
    for (const Value& caption : aMenu) {
        if (EMPTY(caption)) {
            menu->addItem(Array{Value(), Value(), kMenuStyleSeparator, 0});
            continue;
        }
        if (flags.get(k).logicalOr(false)) {
            menu->addItem(Array{caption, block, Value(), kMenuAttrChecked});
        } else {
            menu->addItem(Array{caption, block});
        }
        ++k;
    }
    if (aMenu.empty()) return cTitle;
    return Value(menu);
}

Ref<XbpMenuBar> fAddMenuX(int nMenu, int nItem, const Value& cTitle, const Array& aSubMenu,
                          const Value& cFun) {
    const Ref<XbpMenuBar> bar = mainMenuBar();
    const Ref<XbpMenu> top = topMenu(bar, nMenu);
    if (!top || top->getItem(nItem).empty()) return bar;
    replaceEntry(top, nItem, entriesOf(nestedMenu(top, nItem)), cTitle, aSubMenu, cFun, true);
    bar->setItem(nMenu, Array{top, Value()});
    return bar;
}

Array fAddMenuX1(const Array& oMenu, const Value& cTitle, int nItem, const Array& aSubMenu,
                 const Value& cFun) {
    const Ref<XbpMenu> menu = menuOf(oMenu);
    if (!menu || menu->getItem(nItem).empty()) return oMenu;
    replaceEntry(menu, nItem, entriesOf(menu), cTitle, aSubMenu, cFun, false);
    return oMenu;
}

void fAzurMenuX(int nMenu, int nItem, const Array& aFlag, const Value& cTitle) {
    const Ref<XbpMenuBar> bar = mainMenuBar();
    const Ref<XbpMenu> top = topMenu(bar, nMenu);
    const Ref<XbpMenu> nested = nestedMenu(top, nItem);
    if (!nested) return;
    if (cTitle.isText()) nested->setTitle(cTitle.str());
    std::size_t f = 0;
    for (int n = 1; n <= nested->numItems(); ++n) {
        Array line = nested->getItem(n);
        if (line.get(kMenuStyle).numOr(0) == kMenuStyleSeparator) continue;
        if (++f > aFlag.size()) continue;
        line.resize(std::max<std::size_t>(line.size(), kMenuAttribute));
        line[kMenuAttribute] = aFlag[f].logicalOr(false) ? kMenuAttrChecked : 0;
        nested->setItem(n, line);
    }
    writeBack(bar, nMenu, top, nItem, nested);
}

Array fAzurMenuCheckX1(const Array& oMenu, const Value& itemX) {
    markOnly(menuOf(oMenu), itemX);
    return oMenu;
}

void fAzurMenuCheck1(int nMenu, int nItem, const Value& itemX) {
    const Ref<XbpMenuBar> bar = mainMenuBar();
    const Ref<XbpMenu> top = topMenu(bar, nMenu);
    const Ref<XbpMenu> nested = nestedMenu(top, nItem);
    if (entriesOf(nested) == 0) return;
    markOnly(nested, itemX);
    writeBack(bar, nMenu, top, nItem, nested);
}

int fCheckMenuS(int nMenu) {
    const Ref<XbpMenuBar> bar = mainMenuBar();
    if (!bar || bar->numItems() < nMenu) return 0;
    const Ref<XbpMenu> top = topMenu(bar, nMenu);
    int last = 0;
    for (int n = 1; n <= entriesOf(top); ++n) {
        const Value attribute = top->getItem(n).get(kMenuAttribute);
        if (attribute.isNumber() && attribute.num() == kMenuAttrChecked) last = n;
    }
    return last;
}

void fAzurMenuW(int) {}

void registerShellFunctions() {
    registerFunction("fCheckMenuS", [](std::span<const Value> args) -> Value {
        return fCheckMenuS(static_cast<int>(argAt(args, 1).numOr(0)));
    });
    registerFunction("fAzurMenuW", [](std::span<const Value> args) -> Value {
        fAzurMenuW(static_cast<int>(argAt(args, 1).numOr(0)));
        return {};
    });
}
