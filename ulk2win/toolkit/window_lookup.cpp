// Finding windows again in the window tree: by class and title or caption, by cargo, by
// position, and the dialogs among a window's children.
#include <functional>

#include "ulk2win/toolkit/core_detail.h"

namespace {

constexpr std::string_view kDialogClass = "XbpDialog";
// Titles are compared on this many characters after padding or cutting, so two long titles that
// differ only from the 26th character on count as the same.
constexpr std::size_t kTitleKeyLength = 25;

// The match is exact, case included. A caption that holds no text fails even against an empty
// string, so a window without a caption is not found by searching for "".
bool captionIs(const Ref<XbpWindow>& window, std::string_view text) {
    const Value& caption = window->caption();
    return caption.isText() && caption.text() == text;
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return UPPER(a) == UPPER(b);
}

using detail::asDialog;
using detail::contains;

// The last direct child dialog that passes the test.
Ref<XbpDialog> lastDialog(const Ref<XbpWindow>& oPara,
                          const std::function<bool(const XbpDialog&)>& test) {
    Ref<XbpDialog> found;
    if (!oPara) return found;
    for (const auto& child : oPara->childList()) {
        const auto dialog = asDialog(child);
        // There is no early return: a later match replaces an earlier one, so with matches at
        // positions 2 and 5 the dialog at 5 is returned.
        if (dialog && test(*dialog)) found = dialog;
    }
    return found;
}

// oPara when it passes the test, else the first window below it, depth first, that does;
// at every level the children from position `from` on.
Ref<XbpWindow> firstInTree(const Ref<XbpWindow>& oPara, std::size_t from,
                           const std::function<bool(const Ref<XbpWindow>&)>& test) {
    // The start window itself is tested, so a search can hand back oPara. Null ends the branch
    // with an empty result.
    if (!oPara) return {};
    if (test(oPara)) return oPara;
    const auto children = oPara->childList();
    // k is 1-based, and `from` must be at least 1 or children[k - 1] would wrap below zero. It is
    // passed down unchanged: with from = 2 the first child of every visited window is skipped
    // together with all that lies below it.
    for (std::size_t k = from; k <= children.size(); ++k) {
        if (auto found = firstInTree(children[k - 1], from, test)) return found;
    }
    return {};
}

std::string numberText(std::size_t n) {
    return STR(static_cast<double>(n));
}

}  // namespace

// The result doubles as a search key for fGetChildAE, so the marker words count as titles there:
// "NIL" finds a captioned class whose caption is nil, and "" finds a window of a class in neither
// list.
std::string fxClassTitle(const Ref<XbpWindow>& oChild) {
    static constexpr std::string_view kTitled[] = {"XbpDialog", "XbplWindow", "PreviewWindow"};
    static constexpr std::string_view kCaptioned[] = {"XbpStatic", "XbpCheckBox", "XbpPushButton",
                                                      "XbpTabPage"};
    if (!oChild) return "NIL";
    const std::string cls = oChild->className();
    for (std::string_view name : kTitled) {
        if (cls == name) return detail::windowTitle(oChild);
    }
    for (std::string_view name : kCaptioned) {
        if (cls != name) continue;
        const Value& caption = oChild->caption();
        if (caption.isNil()) return "NIL";
        return caption.isText() ? caption.str() : "NOT Char";
    }
    return "";
}

// Unlike the searches built on firstInTree, this one does not test oPara itself, and its title
// comparison respects case.
Ref<XbpWindow> fGetChildA(const Ref<XbpWindow>& oPara, std::string_view cClass,
                          std::string_view cTitle) {
    if (!oPara) return {};
    for (const auto& child : oPara->childList()) {
        const std::string cls = child->className();
        if (cls == cClass) {
            // A class whose name begins with the dialog's is neither a dialog nor captioned.
            if (cls == kDialogClass && detail::windowTitle(child) == cTitle) return child;
            if (!cls.starts_with(kDialogClass) && captionIs(child, cTitle)) return child;
        }
        // A child that did not match still has its whole subtree searched before its next sibling,
        // so a deep match under the first child wins over a direct second child.
        if (auto found = fGetChildA(child, cClass, cTitle)) return found;
    }
    return {};
}

// Without cTitle the class alone decides. With it, the title goes through fxClassTitle and is
// compared without regard to case.
Ref<XbpWindow> fGetChildAE(const Ref<XbpWindow>& oPara, std::string_view cClass,
                           std::optional<std::string_view> cTitle, int nNivo, int nSkip) {
    // Zero, negative values and 1 all mean "from the first child", which keeps firstInTree's lower
    // bound; 3 starts at the third child on every level.
    const std::size_t from = nSkip > 1 ? static_cast<std::size_t>(nSkip) : 1;
    return firstInTree(oPara, from, [&](const Ref<XbpWindow>& w) {
        return w->className() == cClass && (!cTitle || sameIgnoringCase(fxClassTitle(w), *cTitle));
    });
}

// The first window in depth-first order wins, oPara included, and both the class and the cargo
// must agree.
Ref<XbpWindow> fGetChildCargo(const Ref<XbpWindow>& oPara, std::string_view cClass,
                              const Value& nCargo) {
    return firstInTree(oPara, 1, [&](const Ref<XbpWindow>& w) {
        return w->className() == cClass && isExactEqual(w->cargo, nCargo);
    });
}

// Looks at direct children only and at their caption, not at the window title that fGetChildA uses
// for dialogs.
Ref<XbpWindow> fGetChild(const Ref<XbpWindow>& oPara, std::string_view cClass,
                         std::string_view cTitle) {
    if (!oPara) return {};
    for (const auto& child : oPara->childList()) {
        if (child->className() == cClass && captionIs(child, cTitle)) return child;
    }
    return {};
}

// Positions count from 1, which leaves 0 free to mean "not a direct child" or "no parent".
int fGetChildNo(const Ref<XbpWindow>& oPara, const Ref<XbpWindow>& obj) {
    if (!oPara) return 0;
    const auto children = oPara->childList();
    for (std::size_t k = 0; k < children.size(); ++k) {
        if (children[k] == obj) return static_cast<int>(k + 1);
    }
    return 0;
}

// The main window is nobody's dialog to reuse or to close: a graph titled like it gets a window
// of its own.
Ref<XbpDialog> fGetDlgChildE(const Ref<XbpWindow>& oPara, std::string_view cTitle) {
    if (!oPara) return {};
    const auto main = detail::mainWindow();
    for (const auto& child : oPara->childList()) {
        const auto dialog = asDialog(child);
        // The first match is returned here, whereas fGetDlgChild and fGetDlgChildEprej return the
        // last.
        if (dialog && dialog != main && sameIgnoringCase(dialog->title(), cTitle)) return dialog;
    }
    return {};
}

// Each fragment is looked for in the title separately, so their order and any overlap do not
// matter.
Ref<XbpDialog> fGetDlgChild(const Ref<XbpWindow>& oPara, std::string_view cTitle1,
                            std::string_view cTitle2) {
    return lastDialog(oPara, [&](const XbpDialog& d) {
        return contains(d.title(), cTitle1) && contains(d.title(), cTitle2);
    });
}

Ref<XbpDialog> fGetDlgCh1(const Ref<XbpWindow>& oPara, std::string_view cTitle1,
                          std::string_view cTitle2) {
    return fGetDlgChild(oPara, cTitle1, cTitle2);
}

Ref<XbpDialog> fGetDlgChildEprej(const Ref<XbpWindow>& oPara, std::string_view cTitle) {
    if (!oPara) return {};
    const auto children = oPara->childList();
    // Both sides get the same padding, so trailing blanks make no difference: "Map" and "Map  "
    // give the same 25-character key.
    const std::string key = PADR(cTitle, kTitleKeyLength);
    Ref<XbpDialog> found;
    for (std::size_t k = 1; k <= children.size(); ++k) {
        const auto& child = children[k - 1];
        MsgBox(numberText(k) + numberText(children.size()) + child->className(), "fGetChildE()");
        const auto dialog = asDialog(child);
        if (dialog && PADR(dialog->title(), kTitleKeyLength) == key) found = dialog;
    }
    return found;
}

// Finds and returns nothing; it only shows message boxes, with cObj as a label. Three children of
// which one is a dialog give five boxes: one for the count, three for the classes and one for the
// dialog's title.
void fGetDlgChild2(const Ref<XbpWindow>& oPara, std::string_view cObj) {
    if (!oPara) return;
    const auto children = oPara->childList();
    const std::string count = numberText(children.size());
    MsgBox(std::string(cObj) + count, "fGetDlgChild2:cObj,len");
    for (std::size_t k = 1; k <= children.size(); ++k) {
        const auto& child = children[k - 1];
        MsgBox(numberText(k) + count + UPPER(child->className()), "fGetDlgChild2:className");
        if (const auto dialog = asDialog(child)) {
            MsgBox(numberText(k) + dialog->title(), "fGetDlgChild:XBPDIALOG:title");
        }
    }
}
