// Tab pages and their switching, list boxes bound to a value and filled from arrays, and
// horizontal scroll bars: controls that no form of the program uses.
#include <algorithm>
#include <vector>

#include "ulk2win/convert/convert.h"
#include "ulk2win/files/files.h"
#include "ulk2win/toolkit/toolkit.h"

namespace {

// The floor that fxListBox puts under the width a caller asks for.
constexpr double kListLeastWidth = 60;

// The pages come in the order of the parent's child list, and that order is the tab number that
// fAzurTabS takes and fGetTabNo returns. No parent gives no pages.
std::vector<Ref<XbpTabPage>> tabPages(const Ref<XbpWindow>& parent) {
    std::vector<Ref<XbpTabPage>> pages;
    if (!parent) return pages;
    for (const auto& child : parent->childList()) {
        if (child->className() == "XbpTabPage") pages.push_back(refCast<XbpTabPage>(child));
    }
    return pages;
}

// The text an element of a list box's array shows: a row shows its first element.
Value shownText(const Value& element) {
    return element.isArray() ? element.array().get(1) : element;
}

int wholeNumber(const Value& v, int fallback) {
    // Clamped first, because converting a double outside the range of int is undefined. The
    // fraction is dropped: 2.9 gives 2.
    return v.isNumber() ? static_cast<int>(std::clamp(v.num(), -1e9, 1e9)) : fallback;
}

}  // namespace

Ref<XbpTabPage> fxTabPage(const Ref<XbpWindow>& oParent, const Value& aPos, const Value& aSiz,
                          const Value& cTitle, const Value& nTabH, const Array& aOffPrePos,
                          const Value& lMin, const Value& cFun) {
    const auto page =
        make<XbpTabPage>(oParent, Ref<XbpWindow>(), PosXY::from(aPos), SizeWH::from(aSiz));
    page->minimized = lMin.logicalOr(false);
    page->setCaption(cTitle);
    page->tabHeight = wholeNumber(nTabH, 0);
    page->preOffset = aOffPrePos.get(1).numOr(0);
    page->postOffset = aOffPrePos.get(2).numOr(0);
    page->create();
    // With NIL no handler is set. Any other value is kept, but fRunItemAction runs it only when it
    // is a text, with the page bound to the name kItemTabPage.
    if (!cFun.isNil()) {
        page->tabActivate = [cFun](const Value&, const Value&, const Ref<XbpWindow>& self) {
            fRunItemAction(cFun, kItemTabPage, self);
        };
    }
    return page;
}

Value fAzurTabA(const Ref<XbpWindow>& oTabFun) {
    if (!oTabFun) return {};
    const Value caption = oTabFun->caption();
    for (const auto& page : tabPages(oTabFun->parent())) {
        // Pages are told apart by caption, not identity: siblings with the same caption are all
        // maximized together, so captions under one parent should differ.
        if (isExactEqual(page->caption(), caption)) {
            page->maximize();
        } else {
            page->minimize();
        }
    }
    return caption;
}

void fAzurTabS(const Ref<XbpWindow>& oBox, const Value& iTab) {
    const auto pages = tabPages(oBox);
    const double n = iTab.numOr(0);
    for (std::size_t k = 1; k <= pages.size(); ++k) {
        // Compared without rounding, so 1.5, 0 or a number past the last page switches nothing.
        if (n == static_cast<double>(k)) fAzurTabA(pages[k - 1]);
    }
}

std::size_t fGetTabNo(const Ref<XbpWindow>& oBox) {
    const auto pages = tabPages(oBox);
    std::size_t front = 0;
    for (std::size_t k = 1; k <= pages.size(); ++k) {
        // With several pages open the last one wins; 0 means that none is open.
        if (!pages[k - 1]->isMinimized()) front = k;
    }
    return front;
}

Array fTabPos(double nPos, double nTot, double nTabW) {
    // All figures are percentages of the row's width. Tabs too wide to fit share 100 evenly: for
    // tab 2 of 4 at 30, 120 exceeds 100, so the width is 25 and the result {25, 50}. At 20 they
    // fit, giving {20, 60}. The pair has the form of fxTabPage's aOffPrePos.
    const double width = nTot * nTabW > 100 ? 100 / nTot : nTabW;
    const double before = (nPos - 1) * width;
    return Array{before, 100 - (width + before)};
}

Ref<XbpListBox> fxListBox(const Ref<XbpWindow>& oParent, const Ref<XbpWindow>& oOwner,
                          const Value& aPos, Array aSiz, const Array& aArray, BoundValue xVariable,
                          const Value& lItemS, const Value& lItemM, const Value& cFont) {
    // Only the width has a floor. An empty aSiz is passed on as it is, since there is no element
    // to raise.
    if (aSiz.size() >= 1) aSiz[1] = std::max(aSiz[1].numOr(0), kListLeastWidth);
    const auto list = make<XbpListBox>();
    list->markMode = 1;
    list->dataLink = xVariable.link();
    list->create(oParent, oOwner, PosXY::from(aPos), SizeWH::from(aSiz));
    ArrayToListBox(list, aArray);

    // A row cannot be compared with a text: the text it shows is.
    Array shown;
    for (const Value& element : aArray)
        shown.push(shownText(element));
    const std::size_t found = fArrayPart(ALLTRIM(fType2Char(xVariable.get())), shown, false);
    // A result of 0 becomes 1, so the first item is marked when no text matches the variable's
    // value.
    list->setData(Array{static_cast<double>(std::max<std::size_t>(found, 1))}, true);

    // Stores the text of the marked item, not its index. The handler holds its own copy of
    // xVariable, as it runs after this function has returned.
    const Slot store = [xVariable](const Value&, const Value&, const Ref<XbpWindow>& self) {
        xVariable.set(ArrayFromListBox(refCast<XbpListBox>(self)));
    };
    if (lItemS.logicalOr(false)) list->itemSelected = store;
    if (lItemM.logicalOr(false)) list->itemMarked = store;
    if (cFont.isText()) list->setFontCompoundName(cFont.text());
    return list;
}

Ref<XbpListBox> ArrayToListBox(const Ref<XbpListBox>& oListBox, const Array& aArray) {
    if (aArray.empty()) return oListBox;
    // The first element decides for the whole array: if it is not a row, a later row is not opened
    // and shows as an empty line.
    const bool rows = aArray[1].isArray();
    for (const Value& element : aArray) {
        const Value text = rows ? shownText(element) : element;
        // An element that is no text still adds an empty item, so item numbers stay equal to array
        // positions, which fxListBox relies on when it marks one. Items are added to those already
        // there; ArrayDeleteListBox empties the list before a refill.
        oListBox->addItem(text.isText() ? text.text() : std::string_view());
    }
    return oListBox;
}

Value ArrayFromListBox(const Ref<XbpListBox>& oListBox, const Value&) {
    const Value marked = oListBox->getData();
    Value text;
    if (!marked.isArray()) return text;
    // With several items marked the last one's text is returned; with none, NIL.
    for (const Value& index : marked.array())
        text = oListBox->getItem(wholeNumber(index, 0));
    return text;
}

Ref<XbpListBox> ArrayDeleteListBox(const Ref<XbpListBox>& oListBox) {
    // The count is read once, and item 1 is deleted that many times, because the rest move up
    // after each deletion.
    for (int n = oListBox->numItems(); n > 0; --n)
        oListBox->delItem(1);
    return oListBox;
}

Ref<XbpScrollBar> fxScrollH(const Ref<XbpWindow>& oPa, const Ref<XbpWindow>& oOw, const Value& aPos,
                            const Value& aSiz, const Array& aRan, const Value& nScDa,
                            const Value& nScBoSi) {
    const auto bar = make<XbpScrollBar>(oPa, oOw, PosXY::from(aPos), SizeWH::from(aSiz));
    bar->type = 1;
    bar->range = aRan;
    bar->create();
    bar->setData(nScDa);
    // A box size that is not a number is passed as 0.
    bar->setScrollBoxSize(wholeNumber(nScBoSi, 0));
    return bar;
}

void scrollHorizontall(const Value&, const Value&) {}

// obj is used without a null check, so the caller must pass a window.
void fSetInpF(const Ref<XbpWindow>& obj) {
    obj->setColorBG(kColorBlue);
    obj->setColorFG(kColorWhite);
    MsgBox("", "fSetInpF:");
}
