// The registry of the dialogs open in the main window, by title, for a window-list menu.
#include "ulk2win/toolkit/core_detail.h"

namespace {

// Also the width compared by: two titles that agree in their first 25 characters count as one
// entry here.
constexpr long kTitleKey = 25;

// The shell's menu operations, by name.
int checkedItem() {
    // Without the shell's function the answer is 0, which fDestroyW takes as no item checked.
    if (!isFunction("fCheckMenuS")) return 0;
    const Binding menu("nMenu", kWindowListMenu);
    return static_cast<int>(evaluate("fCheckMenuS(nMenu)").numOr(0));
}

void markItem(int item) {
    if (!isFunction("fAzurMenuW")) return;
    const Binding check("nCheck", item);
    evaluate("fAzurMenuW(nCheck)");
}

// The two lists, made empty by the first use.
Array list(std::string_view name) {
    // Callers push to and erase from the returned Array without setting the global again, so the
    // registry relies on that Array sharing its elements with the stored value.
    Value lists = global(name);
    if (!lists.isArray()) {
        lists = Array();
        setGlobal(name, lists);
    }
    return lists.array();
}
Array entryTitles() {
    // Touches the other list first, so that both globals exist whichever is asked for.
    list(kOpenWinSlots);
    return list(kOpenWinTitles);
}
Array entrySlots() {
    list(kOpenWinTitles);
    return list(kOpenWinSlots);
}

std::string titleKey(std::string_view title) {
    return PADR(title, kTitleKey);
}

bool sameKey(const Value& entry, std::string_view title) {
    // Both sides are padded or cut to 25 characters, so trailing blanks do not matter; case does,
    // unlike in dialogOf.
    return titleKey(entry.strOr("")) == titleKey(title);
}

int itemOf(std::size_t entry) {
    // Entry 1 sits at kWindowListFirstItem; entry 0, the result for an empty list, gives the item
    // just before it.
    return static_cast<int>(entry) + kWindowListFirstItem - 1;
}

// The dialog of an entry among the main window's dialogs: the first whose title, cut to the 25
// characters that an entry keeps, equals the entry ignoring case.
Ref<XbpDialog> dialogOf(const Value& entry) {
    const auto main = detail::mainWindow();
    if (!main) return {};
    const std::string key = UPPER(entry.strOr(""));
    for (const auto& child : main->drawingArea()->childList()) {
        const auto dialog = detail::asDialog(child);
        if (dialog && UPPER(LEFT(dialog->title(), kTitleKey)) == key) return dialog;
    }
    return {};
}

}  // namespace

// Pushes once to each list, since an entry is one position in both. A title already listed gets a
// second entry.
void fAddOpenW(std::string_view cTitle) {
    Array s = entrySlots();
    Array t = entryTitles();
    s.push(Value());
    t.push(LEFT(cTitle, kTitleKey));
}

void fDestroyW(const Ref<XbpWindow>& obj, std::string_view cTitle) {
    // Read before any entry goes, then lowered to the last remaining item if it lies past the end.
    int nCheck = checkedItem();
    bool destroyed = false;
    for (std::size_t pos = 1; pos <= entryTitles().size();) {
        if (!sameKey(entryTitles()[pos], cTitle)) {
            ++pos;
            continue;
        }
        if (!destroyed && obj) obj->destroy();
        destroyed = true;
        // The erased entry's successor moves into pos, so pos stays where it is.
        fResizeaOpenW(pos);
    }
    const int last = itemOf(entryTitles().size());
    if (nCheck == 0 || nCheck > last) nCheck = last;
    fOpenW(nCheck);
}

std::size_t fResizeaOpenW(std::size_t ite) {
    Array t = entryTitles();
    Array s = entrySlots();
    // Positions count from 1; one out of range changes neither list.
    if (ite >= 1 && ite <= t.size()) {
        t.erase(ite);
        s.erase(ite);
    }
    return t.size();
}

std::size_t fAzuraOpenW() {
    Array t = entryTitles();
    Array s = entrySlots();
    std::size_t kept = 0;
    for (std::size_t pos = 1; pos <= t.size(); ++pos) {
        // Packs in place: kept never passes pos, so no unread title is overwritten. Titles "A",
        // "", "B" become "A", "B" with kept at 2.
        if (t[pos].isText() && !EMPTY(t[pos].text())) t[++kept] = t[pos];
    }
    t.resize(kept);
    s.resize(kept);
    return kept;
}

void fOpenW(int item) {
    const Array t = entryTitles();
    const int entry = item - (kWindowListFirstItem - 1);
    if (entry > static_cast<int>(t.size())) {
        markItem(itemOf(t.size()));
        return;
    }
    if (entry <= 0) {
        markItem(item);
        return;
    }
    const auto dialog = dialogOf(t[static_cast<std::size_t>(entry)]);
    if (!dialog) {
        // The dialog is gone: its entry is blanked, not erased, so the other entries keep their
        // item numbers until fAzuraOpenW packs the list.
        Array open = t;
        open[static_cast<std::size_t>(entry)] = "";
        return;
    }
    SetAppWindow(dialog);
    SetAppFocus(dialog);
}

void fCloseAllW() {
    Array t = entryTitles();
    Array s = entrySlots();
    for (std::size_t pos = 1; pos <= t.size(); ++pos) {
        const auto dialog = dialogOf(t[pos]);
        if (!dialog) continue;
        dialog->destroy();
        s[pos] = Value();
        // Blanking keeps the positions steady during the loop; fAzuraOpenW drops the blanks
        // afterwards. Entries without a dialog are left as they are.
        t[pos] = "";
    }
    markItem(itemOf(fAzuraOpenW()));
}

bool IsWinOpen(std::string_view cTitle, const Value&) {
    const Array t = entryTitles();
    for (std::size_t pos = 1; pos <= t.size(); ++pos) {
        if (!sameKey(t[pos], cTitle)) continue;
        // itemOf turns the position into a menu item, which fOpenW turns back into the same entry.
        fOpenW(itemOf(pos));
        return true;
    }
    return false;
}

void fSetDispFoc(const Ref<XbpWindow>&) {}
