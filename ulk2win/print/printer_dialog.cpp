// The printer dialog: a printer from the list, the colour mode and the orientation, then a
// print job or the preview of the caller's page painter.
#include <algorithm>
#include <memory>
#include <utility>

#include "ulk2win/convert/convert.h"
#include "ulk2win/graphics/graphics.h"
#include "ulk2win/print/print.h"
#include "ulk2win/toolkit/toolkit.h"

namespace {

// Lets the user pick an installed printer and start a print job or an on-screen preview through
// PreviewWindowS. fxPrinteS gathers the caller's arguments in one shared PrinterDialogState,
// installs the window handlers, creates the dialog, makes the controls and only then lays them
// out, because the layout reaches into the control slots. The callbacks read that state at the
// moment of a click, so they see the current choices. Colour mode and orientation live outside it
// in a static array, which outlasts each dialog and is what printerDialogChoices hands out.
constexpr std::string_view kDefaultTitle = "Windows Print";
constexpr double kDefaultWidth = 460;
constexpr double kDefaultHeight = 280;
constexpr int kDialogFontRole = 1008;
constexpr int kListBackground = -47;  // the platform's list colour
constexpr std::string_view kFormatItems = "aFormatP";
constexpr std::string_view kFormatAction = "fxPrinFormat";
constexpr std::string_view kNoPrinterChosen =
    "No printer is chosen! Mark one of the installed printers first.";

// Slots of the dialog's controls.
enum Slot {
    // Value 7 is not used, so that element of aChildList stays empty. kSlotCount must remain the
    // highest slot, since it sizes the array.
    kSlotPrinterBox = 1,
    kSlotPrinterList,
    kSlotClose,
    kSlotPrint,
    kSlotPreview,
    kSlotFormat,
    kSlotSettings = 8,
    kSlotColors,
    kSlotOrientation,
    kSlotCount = kSlotOrientation,
};

// A printer dialog hands the application window and the focus back when it goes, however it
// goes, so that neither names a window that is no more: the focus to the control it came from
// (the form's Print button), so that the keys go on where the user left them, or else to the
// owner.
class PrinterDialog : public XbpDialog {
  public:
    using XbpDialog::XbpDialog;

    // Everything needed afterwards is read into locals before the base class destroys the window:
    // the owner, the remembered windows and whether this dialog is still the application window. A
    // second call returns at once, so focus is not moved twice.
    void destroy() override {
        if (isDestroyed()) return;
        const Ref<XbpWindow> owner = this->owner();
        const Ref<XbpWindow> focus = std::exchange(previousFocus_, {});
        const Ref<XbpWindow> previous = std::exchange(previousAppWindow_, {});
        const bool wasAppWindow = SetAppWindow() == Ref<XbpWindow>(this);
        setModalState(kModeless);
        XbpDialog::destroy();
        // If another window has become the application window in the meantime, it keeps that
        // place.
        if (wasAppWindow) {
            // Without the window it replaced, the platform's fallback: the main window.
            SetAppWindow(previous && previous->isCreated() ? previous : SetAppWindow());
        }
        // The control may have been destroyed while the dialog was open; the reference then still
        // exists, but isCreated tells that it cannot take the focus.
        if (focus && focus->isCreated()) {
            SetAppFocus(focus);
        } else {
            // The application window is the last resort here, which is why it has to be restored
            // before the focus.
            SetAppFocus(owner && owner->isCreated() ? owner : SetAppWindow());
        }
    }

    // Must run once, before the dialog takes the focus, or the dialog itself would be remembered
    // as the place to return to. The focus is compared with the old application window before that
    // is replaced; if they are the same, no control is remembered and destroy turns to the owner.
    void becomeAppWindow() {
        const Ref<XbpWindow> focus = SetAppFocus();
        previousFocus_ = focus == SetAppWindow() ? Ref<XbpWindow>() : focus;
        previousAppWindow_ = SetAppWindow(Ref<XbpWindow>(this));
    }

  private:
    Ref<XbpWindow> previousFocus_;
    Ref<XbpWindow> previousAppWindow_;
};

// What the dialog's callbacks share for its lifetime.
struct PrinterDialogState {
    // The state holds the dialog and the dialog's handlers hold the state, a cycle that lasts
    // until the dialog is destroyed.
    Ref<PrinterDialog> dialog;
    Ref<XbpPrinter> printer = make<XbpPrinter>();
    std::array<Ref<XbpWindow>, kSlotCount + 1> aChildList{};  // by Slot; 0 unused
    std::string title;
    Value aPosD, aSizD;
    // An array of one element, so that the format radio group can be bound to it by reference and
    // newPreview reads whatever is selected by then.
    Array iBuil{1};
    Value imIn, cFormTit;
    bool lModal = true, lGen = false, lColorS = true;
    Value cCallFun, nPageX, nPageT;
    // Kept after the click so that killDisplayFocus can tell whether the preview is open.
    Ref<PreviewWindowS> preview;
};
using State = std::shared_ptr<PrinterDialogState>;

// Being static, the array keeps the last selection, and the next dialog starts with it.
Array& choices() {
    static Array held{kPrintColored, kPrinterPortrait};
    return held;
}

double choice(PrinterChoicePos pos) {
    return choices().get(pos).numOr(1);
}

// A target that is no array is left alone, so a caller who gave no position or size gets nothing
// written back. A shorter array is first grown to two elements.
void copyPair(const Value& target, const Value& pair) {
    if (!target.isArray() || !pair.isArray()) return;
    Array t = target.array();
    if (t.size() < 2) t.resize(2);
    t[1] = pair.array().get(1);
    t[2] = pair.array().get(2);
}

// Both elements must be numbers: a pair such as {100, nil} counts as not given, and the default
// replaces it whole.
bool pairGiven(const Value& pair) {
    return pair.isArray() && pair.array().get(1).isNumber() && pair.array().get(2).isNumber();
}

Ref<XbpWindow> mainDrawingArea() {
    const auto main = refCast<XbpDialog>(AppDesktop()->childFromName(kIdMainWindow));
    return main ? Ref<XbpWindow>(main->drawingArea()) : Ref<XbpWindow>();
}

Ref<XbpPushButton> pushButton(const Ref<XbpWindow>& parent, std::string_view caption) {
    auto button = make<XbpPushButton>(parent);
    button->setCaption(std::string(caption));
    button->create();
    return button;
}

// The printer takes the orientation chosen, when it has an orientation setting.
void applyOrientation(const Ref<XbpPrinter>& printer) {
    if (printer->setOrientation().isNil()) return;
    // Any choice other than portrait is sent as landscape.
    printer->setOrientation(choice(kChoiceOrientation) == kPrinterPortrait ? kPrinterPortrait
                                                                           : kPrinterLandscape);
}

// Colour and format are read anew for each window, so a change made after one preview shows in the
// next. The owner is the printer for a print job and the dialog for a preview on screen.
Ref<PreviewWindowS> newPreview(const State& s, const Value& owner) {
    auto window = make<PreviewWindowS>();
    window->create(owner, s->iBuil[1], choice(kChoiceColors), s->lModal, s->lGen, s->cCallFun,
                   s->nPageX, s->nPageT);
    window->SetPrinter(s->printer);
    return window;
}

// Print and Preview need a printer: without one chosen, they say so.
bool printerChosen(const State& s) {
    if (s->printer->status() == 1) return true;
    MsgBox(kNoPrinterChosen, s->title);
    return false;
}

// lGen is tested first, so without it the button does nothing and shows no message. The window
// serves this one job and is destroyed right after it.
void pPrintPreviewS(const State& s) {
    if (!s->lGen || !printerChosen(s)) return;
    const Ref<PreviewWindowS> window = newPreview(s, s->printer);
    window->PrintPreview();
    window->destroy();
}

void pPreviewPageS(const State& s) {
    if (!s->lGen || !printerChosen(s)) return;
    s->preview = newPreview(s, s->dialog);
    s->preview->show();
}

void pPrinterSettingS(const State& s) {
    s->printer->setupDialog();
    fSetOrient(s->title, s->printer);
}

// Only the first marked entry counts; with nothing marked the current printer stays as it is.
void ConfigurePrinterS(const Ref<XbpListBox>& list, const Ref<XbpPrinter>& printer) {
    const Value marked = list->getData();
    if (!marked.isArray() || marked.array().empty()) return;
    // The same object is closed and created again under the new name, not replaced, because the
    // state and the list's callback both hold a reference to it.
    printer->destroy();
    const std::string name = list->getItem(static_cast<int>(marked.array()[1].numOr(0)));
    printer->create(name);
    const bool colour = printer->setColorMode().numOr(0) == kPrinterColor;
    fxMsg(name + (colour ? ":Colored" : ":Black/White"));
}

// Builds a radio group anew in its slot, bound to an element of `bound`.
Ref<XbpStatic> rebuildRadio(const State& s, Slot slot, PosXY pos, SizeWH size, const Value& caption,
                            const Array& items, BoundValue bound, const Value& action = {},
                            const Value& name = {}) {
    // A reference into the slot array, so the assignment below replaces the slot's content. The
    // old group is destroyed before the new one is made, so a search by name cannot meet both.
    Ref<XbpWindow>& held = s->aChildList[slot];
    if (held) held->destroy();
    const Ref<XbpStatic> group = fxRadio(s->dialog->drawingArea(), pos.toArray(), size.toArray(),
                                         caption, items, std::move(bound), action, false, {}, name);
    held = group;
    return group;
}

// Runs once on opening and again after each resize. makeControls must have filled the button, box
// and list slots before, as they are used unchecked; only the radio groups are made here.
void LayoutChildsS(const State& s) {
    const SizeWH area = s->dialog->drawingArea()->currentSize();
    const double w = area.width, h = area.height;
    const double column = 0.3 * w;
    const double x = w - column - 5;
    // Buttons 20 high stand 25 apart from the bottom edge up; the topmost ends at 100, and the
    // radio groups start at 105.
    const std::pair<Slot, double> buttons[] = {
        {kSlotPrint, 5}, {kSlotPreview, 30}, {kSlotSettings, 55}, {kSlotClose, 80}};
    for (const auto& [slot, y] : buttons)
        s->aChildList[slot]->setPosAndSize({x, y}, {column, 20});

    // The two groups share the column's height above the buttons; a dialog too low for them
    // gets groups of no height.
    const double groupHeight = std::max(0.0, (h - 80 - 35) / 2);
    // For an area of 460 by 280 the column is 138 wide at x = 317, and each group is (280 - 115) /
    // 2 = 82.5 high: Colors from 105 to 187.5, Orientation from 192.5 to 275. The selection
    // survives the rebuilding because it is held in choices().
    const Ref<XbpStatic> colors =
        rebuildRadio(s, kSlotColors, {x, 105}, {column, groupHeight}, "Colors",
                     Array{"Colored", "BlackWhite"}, byRef(choices(), kChoiceColors));
    // Has to be repeated on every layout, since the group is new each time.
    if (!s->lColorS) fxDisable(colors);
    rebuildRadio(s, kSlotOrientation, {x, 105 + groupHeight + 5}, {column, groupHeight},
                 "Orientation", Array{"Portrait", "Landscape"},
                 byRef(choices(), kChoiceOrientation), {}, kIdPrinterOrientation);

    // Without lGen the box makes room for the format group on its left. At a width of 460 it runs
    // from 153 to 312, otherwise from 15 to 312; either way it ends 5 before the right column.
    const double boxX = s->lGen ? 15 : column + 15;
    const SizeWH box{(0.7 * w - 10) - boxX, h - 10};
    s->aChildList[kSlotPrinterBox]->setPosAndSize({boxX, 5}, box);
    // The list is a child of the box, so its position counts from the box's corner.
    s->aChildList[kSlotPrinterList]->setPosAndSize({5, 5}, {box.width - 10, box.height - 20});

    const Value items = variable(kFormatItems);
    if (!s->lGen && items.isArray() && !items.array().empty()) {
        // The action is passed as text, and only when a function of that name exists; otherwise
        // the group merely sets its bound element.
        const Value action =
            isFunction(kFormatAction) ? Value(std::string(kFormatAction) + "(indItem)") : Value();
        rebuildRadio(s, kSlotFormat, {5, 5}, {column, box.height},
                     s->cFormTit.isNil() ? Value("Format:") : s->cFormTit, items.array(),
                     byRef(s->iBuil, 1), action);
    }
    s->dialog->drawingArea()->invalidateRect(Array{0, 0, w, h});
}

void makeControls(const State& s) {
    const Ref<XbpWindow> area = s->dialog->drawingArea();
    auto box = make<XbpStatic>(area);
    box->type = kStaticGroupBox;
    box->setCaption("Installed Printers:");
    box->create();
    s->aChildList[kSlotPrinterBox] = box;

    auto list = make<XbpListBox>(Ref<XbpWindow>(box));
    list->setColorBG(kListBackground);
    const Ref<XbpPrinter> printer = s->printer;
    // The callback is stored in the list itself, so it captures a plain pointer; a counted
    // reference would keep the list alive through its own callback.
    list->itemMarked = [list = list.get(), printer](const Value&, const Value&,
                                                    const Ref<XbpWindow>&) {
        ConfigurePrinterS(Ref<XbpListBox>(list), printer);
    };
    list->create();
    s->aChildList[kSlotPrinterList] = list;

    const auto close = pushButton(area, "Close");
    close->activate = [dialog = s->dialog.get()](const Value&, const Value&,
                                                 const Ref<XbpWindow>&) {
        // Posting the event leaves the destroying to the close handler, so the button is not
        // destroyed inside its own callback.
        PostAppEvent(kEventClose, {}, {}, Ref<XbpWindow>(dialog));
    };
    s->aChildList[kSlotClose] = close;

    // Each of these first gives the printer the orientation chosen.
    const auto button = [&](Slot slot, std::string_view caption, void (*run)(const State&)) {
        const auto b = pushButton(area, caption);
        // The state holds the buttons through aChildList, so a strong reference here would close a
        // cycle. Locking it in the callback keeps the state alive until run returns, even if the
        // dialog goes meanwhile.
        std::weak_ptr<PrinterDialogState> weak = s;
        b->activate = [weak, run](const Value&, const Value&, const Ref<XbpWindow>&) {
            const State held = weak.lock();
            if (!held) return;
            applyOrientation(held->printer);
            run(held);
        };
        s->aChildList[slot] = b;
        return b;
    };
    button(kSlotSettings, "Printer Settings", pPrinterSettingS)->disable();
    button(kSlotPrint, "Print", pPrintPreviewS);
    button(kSlotPreview, "Preview", pPreviewPageS);
}

void installHandlers(const State& s) {
    PrinterDialog& dialog = *s->dialog;
    // The handlers hold the state; the dialog's destroy lets them go.
    dialog.move = [s](const Value&, const Value& now, const Ref<XbpWindow>&) {
        copyPair(s->aPosD, now);
    };
    dialog.resize = [s](const Value&, const Value& now, const Ref<XbpWindow>&) {
        copyPair(s->aSizD, now);
        LayoutChildsS(s);
    };
    dialog.close = [s](const Value&, const Value&, const Ref<XbpWindow>&) {
        // The printer goes first: destroying the dialog drops its handlers, this one and its
        // captured state included, so nothing that uses s may follow that call.
        s->printer->destroy();
        s->dialog->destroy();
    };
    if (!s->lModal) return;
    // The dialog keeps the input focus, unless its own preview has it.
    dialog.killDisplayFocus = [s](const Value&, const Value&, const Ref<XbpWindow>&) {
        if (s->preview && s->preview->isCreated()) return;
        // Losing the focus by being destroyed must not pull it back to a window that is gone.
        if (s->dialog->isCreated()) SetAppFocus(s->dialog);
    };
}

}  // namespace

Array printerDialogChoices() {
    return choices();
}

// Returns the open dialog without running an event loop itself, or an empty reference when there
// is no printer list.
Ref<XbpDialog> fxPrinteS(const Value& oParent, const Value& oOwner, const Value& cTitle,
                         const Value& aPosD, const Value& aSizD, const Value& lModal,
                         const Value& iBuil, const Value& imIn, const Value& cFormTit,
                         const Value& lGen, const Value& cCallFun, const Value& nPageX,
                         const Value& nPageT, const Value& lColorS) {
    Ref<XbpWindow> parent = oParent.as<XbpWindow>();
    if (!parent) parent = AppDesktop();
    Ref<XbpWindow> owner = oOwner.as<XbpWindow>();
    if (!owner) owner = mainDrawingArea();

    auto s = std::make_shared<PrinterDialogState>();
    s->title = cTitle.isText() ? cTitle.str() : std::string(kDefaultTitle);
    s->lGen = lGen.logicalOr(false);
    s->lColorS = lColorS.logicalOr(true);
    s->cFormTit = cFormTit.isNil() ? Value("") : cFormTit;
    // Asked before any window is made, so giving up here leaves nothing to take down.
    const Value names = s->printer->list();
    if (names.isNil()) {
        MsgBox("Error - There are no printers installed!", "Printers Sample");
        return {};
    }

    const SizeWH parentSize = parent->currentSize();
    s->lModal = lModal.logicalOr(true);
    s->iBuil[1] = iBuil.isNil() ? Value(1) : iBuil;
    s->imIn = imIn;
    s->cCallFun = cCallFun;
    s->nPageX = nPageX;
    s->nPageT = nPageT;
    // Kept as passed, for the move and resize handlers to record the user's changes in.
    s->aPosD = aPosD;
    s->aSizD = aSizD;
    // Centred on the parent by default: in one of 1920 by 1080 the dialog stands at (730, 400).
    const PosXY pos = pairGiven(aPosD) ? PosXY::from(aPosD)
                                       : PosXY{(parentSize.width - kDefaultWidth) / 2,
                                               (parentSize.height - kDefaultHeight) / 2};
    const SizeWH size =
        pairGiven(aSizD) ? SizeWH::from(aSizD) : SizeWH{kDefaultWidth, kDefaultHeight};

    s->dialog = make<PrinterDialog>(parent, owner, pos, size, false);
    PrinterDialog& dialog = *s->dialog;
    dialog.setTitle(s->title);
    dialog.minSize = {115, 70};
    dialog.setFontCompoundName(fBuiFont(kDialogFontRole));
    installHandlers(s);
    dialog.create();
    if (s->lModal) dialog.setModalState(kAppModal);
    dialog.becomeAppWindow();

    makeControls(s);
    const auto list = refCast<XbpListBox>(s->aChildList[kSlotPrinterList]);
    for (const Value& name : names.array())
        list->addItem(name.strOr(""));
    // The default printer, or the only one there is.
    if (!s->printer->create() && names.array().size() == 1)
        s->printer->create(names.array()[1].strOr(""));
    const std::string current = s->printer->devName();
    // Marks the entry of the printer just created; if none could be created, the empty name
    // matches nothing.
    for (int i = 1; i <= list->numItems(); ++i) {
        if (!current.empty() && list->getItem(i) == current) {
            list->setData(i, true);
            break;
        }
    }
    LayoutChildsS(s);
    dialog.show();
    SetAppFocus(s->dialog);
    return s->dialog;
}

// The dialog is found by its title and the radio group by its id; if either is not there, nothing
// changes.
void fSetOrient(std::string_view cTitle, const Ref<XbpPrinter>& oPrinter) {
    const auto dialog = refCast<XbpDialog>(fGetChildA(AppDesktop(), "XbpDialog", cTitle));
    const Ref<XbpWindow> group =
        dialog ? dialog->drawingArea()->childFromName(kIdPrinterOrientation) : Ref<XbpWindow>();
    if (!group) return;
    const Value orientation = oPrinter->setOrientation();
    const double chosen = orientation.numOr(0);
    for (const Ref<XbpWindow>& button : group->childList()) {
        // The captions must match those LayoutChildsS gives the orientation group; a caption
        // changed only there would leave its button off.
        const std::string caption = button->caption().strOr("");
        const bool on = (chosen == kPrinterPortrait && caption == "Portrait") ||
                        (chosen == kPrinterLandscape && caption == "Landscape");
        button->setData(on);
    }
    // The stored choice follows the printer, or the next button click would set the old
    // orientation again through applyOrientation. An orientation that is neither of the two leaves
    // the choice as it was.
    if (chosen == kPrinterPortrait || chosen == kPrinterLandscape)
        choices()[kChoiceOrientation] = chosen;
}
