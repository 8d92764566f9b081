// Dialog toolkit: layout calculators, dialog makers, operations over the window tree, and the
// one-call builders of the forms' controls with the actions they run.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/gui/gui.h"

// ==== Layout calculators =====================================================================
//
// Positions and sizes are the program's arrays: a `PosXY` {x, y} and a `SizeWH` {width, height}
// in pixels, origin at the parent's lower-left corner, y upward; a `PosSize` {`PosXY`,
// `SizeWH`} is one rectangle. The calculators read the parent's current size, never round and
// never clamp: a parent smaller than its margins gives negative sizes. What cannot be computed
// (a grid of zero units, fewer than one row, no columns) gives zero sizes.

enum PosXYPos { kPosX = 1, kPosY };
enum SizeWHPos { kSizeWidth = 1, kSizeHeight };
enum PosSizePos { kRectPos = 1, kRectSize };

// The height a form's row keeps at most.
inline constexpr double kRowHeightCap = 25;

// The `PosSize` of the grid rectangle from aFrom to aTo, both {x, y} in units of a grid of
// aTot {columns, rows} laid over dA less a 5-pixel margin on every side. lMaxSizY makes the
// height kRowHeightCap, whatever the grid gives. Both inner arrays are new.
Array fOffS(const Ref<XbpWindow>& dA, const Array& aTot, const Array& aFrom, const Array& aTo,
            bool lMaxSizY = false);

// Lays rows of cells over dA and puts two new arrays into aOff and aSiz: aOff[r][c] the
// `PosXY` and aSiz[r][c] the `SizeWH` of cell (r, c), row 1 at the top. aGets is the row
// count, or {row count, nPerX}: the number of columns whose gaps are reserved (3 by default).
// The row count may be fractional; its whole part of rows are laid out, each as high as if
// there were all of them. aLenX holds one width fraction per column. aLenS caps {width,
// height} (either NIL for none) after the cells are placed, so that a capped cell keeps its
// corner. aRaz is the gaps {horizontal, vertical} ({5, 5} when NIL), which are also the left
// and bottom margins; the row height always reserves 5 pixels per gap.
void fOffMreza(const Ref<XbpWindow>& dA, Array& aOff, Array& aSiz, const Value& aGets,
               const Array& aLenX, const Value& aLenS = {}, const Value& aRaz = {});

// ==== Window tree ============================================================================
//
// Dialogs are found again by walking the window tree. Texts compare exactly (same length and
// characters) unless a function says otherwise; ignoring case compares the upper-cased texts
// exactly. A title is a dialog's, a caption any other window's.

// The `WindowId`s that the system gives: who names a window with one and who looks it up.
enum WindowIdNumber {
    kIdMainWindow = 1,            // the application shell; everyone finds it on the desktop
    kIdFileDialog = 13,           // the open and save file dialogs of the file utilities
    kIdNoTitleDialog = 101,       // a dialog without title bar asked for number 0
    kIdHoverHelp = 300,           // the hover help popup, destroyed by its mouse-motion actions
    kIdPrinterLayout = 401,       // no window: the printer dialog removes one when there is one
    kIdPrinterOrientation = 403,  // the printer dialog's "Orientation" radio group
    kIdStatusFrame = 404,         // the alternative status bar's frame
    kIdStatusMessage = 405,       // the alternative status bar's message field
    kIdBarFrame = 406,            // a frame of the alternative status and button bars
    kIdBusyPopup = 777,           // the busy popup
};

// The window's display text by its class: a dialog's title, the caption of a static, check
// box, push button or tab page, "" for other classes; "NIL" for a NIL caption and "NOT Char"
// for one that is not a text.
std::string fxClassTitle(const Ref<XbpWindow>& oChild);

// The first window below oPara, depth first (a child's subtree before the next child), whose
// class is cClass and whose title (dialogs) or caption (other classes) is cTitle; empty when
// none or when oPara is empty.
Ref<XbpWindow> fGetChildA(const Ref<XbpWindow>& oPara, std::string_view cClass,
                          std::string_view cTitle);
// Like fGetChildA, but oPara itself first, at every level only the children from position
// nSkip on, and the display text equal to cTitle ignoring case (any text when cTitle is
// nullopt). nNivo counts the depth and changes nothing.
Ref<XbpWindow> fGetChildAE(const Ref<XbpWindow>& oPara, std::string_view cClass,
                           std::optional<std::string_view> cTitle, int nNivo = 0, int nSkip = 1);
// oPara itself, or the first window below it depth first, of class cClass whose cargo is
// nCargo.
Ref<XbpWindow> fGetChildCargo(const Ref<XbpWindow>& oPara, std::string_view cClass,
                              const Value& nCargo);
// The first direct child of class cClass whose caption is cTitle.
Ref<XbpWindow> fGetChild(const Ref<XbpWindow>& oPara, std::string_view cClass,
                         std::string_view cTitle);
// The position of obj in oPara's child list, 0 when it is not a direct child.
int fGetChildNo(const Ref<XbpWindow>& oPara, const Ref<XbpWindow>& obj);

// A direct child is a dialog when its upper-cased class name is contained in "XBPDIALOG".
// The first direct child dialog whose title equals cTitle ignoring case; never the main
// window.
Ref<XbpDialog> fGetDlgChildE(const Ref<XbpWindow>& oPara, std::string_view cTitle);
// The last direct child dialog whose title contains both cTitle1 and cTitle2.
Ref<XbpDialog> fGetDlgChild(const Ref<XbpWindow>& oPara, std::string_view cTitle1,
                            std::string_view cTitle2);
Ref<XbpDialog> fGetDlgCh1(const Ref<XbpWindow>& oPara, std::string_view cTitle1,
                          std::string_view cTitle2);
// The last direct child dialog whose title and cTitle agree in their first 25 characters
// (blank-padded); a message box about every child on the way.
Ref<XbpDialog> fGetDlgChildEprej(const Ref<XbpWindow>& oPara, std::string_view cTitle);
// Message boxes about oPara's children and the dialogs among them; finds nothing.
void fGetDlgChild2(const Ref<XbpWindow>& oPara, std::string_view cObj);

// Disables (enables) every direct child of obj, then obj; grandchildren are not touched.
void fxDisable(const Ref<XbpWindow>& obj);
void fxEnable(const Ref<XbpWindow>& obj);

// Destroys the children of a window from position nPos on (1-based; below 1 counts as 1), so
// that only the first nPos - 1 stay; gives the window back.
Ref<XbpWindow> fDestroyCh(const Ref<XbpWindow>& drawingArea, int nPos);
// Destroys every direct child of class cClass whose title is cTitle; gives their number.
int fDestroyClassW(const Ref<XbpWindow>& obj, std::string_view cClass, std::string_view cTitle);
// Destroys every direct child of class cClass.
void fDestroyClass(const Ref<XbpWindow>& oBox, std::string_view cClass);
// Destroys every direct child of obj, then obj.
void fDestroy(const Ref<XbpWindow>& obj);
// Destroys every direct child that carries the `WindowId` nLogo; gives obj back.
Ref<XbpWindow> fDestroyFN(const Ref<XbpWindow>& obj, const Value& nLogo);
// Destroys oParent's children, the last first.
void fCloseAllWinPar(const Ref<XbpWindow>& oParent);

// ==== Dialog makers ==========================================================================
//
// A dialog keeps its caller's position and size pairs (`PosXY`, `SizeWH` arrays; the size is
// the outer one) up to date: it writes their elements and never replaces the arrays, so every
// holder of the same array sees where the dialog stands, also after it is gone.

// Makes, focuses and shows a dialog titled cTitle in oPare, owned by oOwner, of the size
// aSizeD, at aPosD, or centred in oPare when an element of aPosD is NIL (the centred position
// is written into aPosD). cFont, when given, is its drawing area's font. Every move is written
// into aPosD. lResize writes every resize into aSizeD and aPosD and scales the contents with
// the drawing area (fxResizeChild); lFixed gives the frame of fixed size. lModal makes it
// application-modal until it closes, and with lKillD it takes the focus back whenever it loses
// it, but never from a box or dialog of the interaction service nor from a newer modal window.
// Closing destroys it; a modal one first becomes modeless and gives the focus to its owner (to
// the main window when the owner is gone).
Ref<XbpDialog> fMakeDlgP(const Ref<XbpWindow>& oPare, const Ref<XbpWindow>& oOwner, Array aPosD,
                         Array aSizeD, std::string_view cTitle, std::string_view cFont = {},
                         bool lModal = false, bool lResize = true, bool lFixed = false,
                         bool lKillD = true);

// Scales every window below obj, to any depth, by nXr across and nYr up: its size and its
// position from the current ones, each rounded to whole pixels; a line static keeps a height
// of 2. Each is hidden meanwhile and shown afterwards. Gives obj back.
Ref<XbpWindow> fxResizeChild(const Ref<XbpWindow>& obj, double nXr, double nYr);

// ==== Dialog factory =========================================================================

// The dialog titled cTitle in oPare. An open one, a direct child whose title equals cTitle
// ignoring case, gets the focus, comes to the front, loses every child of its drawing area and
// is returned as it stands: this call's pairs and options are not used. Otherwise a new one
// from fMakeDlgP: {700, 500} when an element of aSizeD is NIL, centred when one of aPosD is,
// kept inside oPare by fCorrectPos, all written into the caller's pairs.
Ref<XbpDialog> fxSuperDlg(const Ref<XbpWindow>& oPare, const Ref<XbpWindow>& oOwne,
                          std::string_view cTitle, Array aPosD, Array aSizeD,
                          std::string_view cFont = {}, bool lModal = false, bool lFixed = false,
                          bool lResize = true);

// With lFlag, or while the main window is maximized: a dialog of the size aSizeD at aPosD whose
// top would rise more than 16 pixels above oDra's comes down to 16 above it, and one with less
// than 40 pixels inside oDra's right edge moves left to 40. Left and bottom edges stay. Writes
// into aPosD and gives it back.
Array fCorrectPos(Array aPosD, const Array& aSizeD, const Ref<XbpWindow>& oDra, bool lFlag);

// A message dialog of the size aSizeD, centred in oPare, shown and focused. A dialog of the
// same title open in oPare (ignoring case) is asked to close, which it does when the event loop
// next takes events. Style 1 shows cMess centred (nothing when it is blank) at a fixed size in
// the font of role 1003; style 3 the same in "9.Tahoma"; style 2 shows it read-only in an
// editor with a vertical scroll bar inside a group box captioned cTitle, in the console font
// of role 1007, sizeable, and its close box destroys it. cFont replaces the style's font.
Ref<XbpDialog> fMakeDlgSUlk(const Ref<XbpWindow>& oPare, const Ref<XbpWindow>& oOwner,
                            const Array& aSizeD, std::string_view cTitle, std::string_view cMess,
                            int nFlag, std::optional<std::string_view> cFont = std::nullopt);

// Asks the first dialog titled cTitle in the main window's drawing area, depth first, to close.
void fCloseWindow(std::string_view cTitle);

// ==== Item actions =========================================================================
//
// An action held as an expression text runs anew each time the user acts; just before, one
// named variable is bound for the text and every function it calls to read by name. The
// result is not used; an error goes to the run-time's error handler.

inline constexpr std::string_view kItemNumber = "indItem";   // the chosen entry's number
inline constexpr std::string_view kItemControl = "objPar";   // the control acted on
inline constexpr std::string_view kItemTabPage = "oTabFun";  // the tab page activated

// Evaluates `action` (nothing for NIL or a value that is no text) with `name`, when given,
// bound to `value`.
void fRunItemAction(const Value& action, std::string_view name = {}, const Value& value = {});

// ==== Widget builders ======================================================================
//
// Every builder takes the parent first (for some the owner second), then the position and
// the size (pairs {x, y} and {width, height} in pixels from the parent's lower-left corner),
// then the caption or the bound value, then its own options; an option left NIL keeps the
// platform's default. Each returns the created control.

// Where an edit builder keeps its control's value. Made from an element of an array
// (`byRef`), it is the caller's data: every edit lands there, before any action text runs.
// Made from a plain value, it is a variable of its own, which copies of it share.
class BoundValue {
  public:
    template <class T>
    requires std::constructible_from<Value, T> BoundValue(T&& own)
        : array_{Value(std::forward<T>(own))}, index_(1) {}
    BoundValue(Array array, std::size_t n) : array_(std::move(array)), index_(n) {}

    Value get() const { return array_.get(index_); }
    void set(const Value& v) const;
    // The control's data link over the value: NIL reads it, anything else is stored.
    std::function<Value(const Value&)> link() const;

  private:
    Array array_;
    std::size_t index_;
};

// Element `n` (1-based) of `array`, bound by reference.
inline BoundValue byRef(Array array, std::size_t n) {
    return BoundValue(std::move(array), n);
}

// A push button with the caption `cButton`, or NIL, making nothing, when a size element is 0
// or the caption is NIL or blank. When pressed it runs the action `cFun1`, then `cFun2`, for
// those given; without either the caller attaches its own `activate`.
Ref<XbpPushButton> fxButtonA(const Ref<XbpWindow>& oPar, const Ref<XbpWindow>& oOwn,
                             const Value& aPos, const Value& aVel, const Value& cButton,
                             const Value& cFun1 = {}, const Value& cFun2 = {});

// A bordered multi-line text area showing `cMLE`, with the scroll bars `lH` and `lV`, word wrap
// `lW` and editable `lE`; every key and the loss of the input focus store its text into
// `cMLE`. `nName` names it, `cFont` (a CompoundFontName) sets its font.
Ref<XbpMLE> fxMLE(const Ref<XbpWindow>& oSta, const Value& aPos, const Value& aVel, BoundValue cMLE,
                  const Value& lH = {}, const Value& lV = {}, const Value& lW = {},
                  const Value& lE = {}, const Value& nName = {}, const Value& cFont = {});

// A group box captioned `cVsebina`.
Ref<XbpStatic> fxBox(const Ref<XbpWindow>& oParent, const Value& aPos, const Value& aVel,
                     const Value& cVsebina = {});

// A text label showing `cVsebina`: `cLCR` exactly "L" (the default), "C" or "R" aligns it
// horizontally (any other text leaves the alignment to the platform); `cTCB` beginning with
// "T", "C" or "B" vertically (otherwise centred); `lBreak` breaks lines at words; `lReces` makes
// it a recessed rectangle instead.
Ref<XbpStatic> fxStaticLCR(const Ref<XbpWindow>& oParent, const Ref<XbpWindow>& oOwner,
                           const Value& aPos, const Value& aVel, const Value& cVsebina,
                           const Value& cLCR = {}, const Value& cTCB = {}, const Value& lBreak = {},
                           const Value& lReces = {});

// A check box captioned `cCheck` showing `lCheckOut`, which takes every new state. With the
// action `cFun`, the action runs after that with `objPar` the box, and the box gets the input
// focus back.
Ref<XbpCheckBox> fxCheck(const Ref<XbpWindow>& oStaAI, const Value& aPos, const Value& aVel,
                         const Value& cCheck, BoundValue lCheckOut, const Value& cFun = {});

// A one-line entry field of at most `nLen` characters showing `cSLE`; every key and every right
// click store its text into `cSLE`, and then run the action `cFun` with `objPar` the field.
// `lEdit`, `lUnR` (hidden characters) and `lAuto` (the focus moves on when the buffer is full;
// on unless .F.) are set when given; `nName` names it.
Ref<XbpSLE> fxSLE(const Ref<XbpWindow>& oSta, const Value& aPos, const Value& aVel,
                  const Value& nLen, BoundValue cSLE, const Value& nName = {},
                  const Value& cFun = {}, const Value& lEdit = {}, const Value& lUnR = {},
                  const Value& lAuto = {});

// A radio group: a frame (a group box captioned `cTitle` unless `lOkvir` is .F.), named
// `nName`, holding one radio button per entry of `aRadio`: stacked with entry 1 on top, or
// side by side from the left with `lH`. The button of entry `iRadio` is selected; choosing a
// button sets `iRadio` to its entry number and then runs the action `cFun` with `indItem` that
// number. `aFonts` is each entry's font (an array) or the frame's (a text); `aOfXY` moves the
// stacked buttons' first place {x, y}, either may be NIL. Returns the frame.
Ref<XbpStatic> fxRadio(const Ref<XbpWindow>& oParent, const Value& aPos, const Value& aSize,
                       const Value& cTitle, const Array& aRadio, BoundValue iRadio,
                       const Value& cFun = {}, const Value& lH = {}, const Value& lOkvir = {},
                       const Value& nName = {}, const Value& aFonts = {}, const Value& aOfXY = {});

// The position of the last entry of `aRadio` whose text is exactly `caption`; 0 when none is.
std::size_t fRadioPrint(const Value& caption, const Array& aRadio);

// ==== Busy popup ====================================================================
//
// One popup at a time, shared by all callers: the close call closes what the last open call
// made, and gives the focus back to the window that had it before. A close without an open
// popup does nothing; the popup is not kept once it is closed, by whatever means.

// With a title and lines, opens the popup: modal, centred on the screen, named kIdBusyPopup,
// one line per row (the first on top), sized to the lines in the font of role 1010, taking
// the focus and the front place back whenever it loses them; an older popup still open is
// closed first. Without both, closes it and gives NIL; a call with only one, or with no line
// that is not blank, does nothing. `oDlgW1` is not used.
Ref<XbpDialog> fWorking1(const Value& cTitle = {}, const Value& aTitle = {},
                         const Value& oDlgW1 = {});
// The outer size of a popup that holds the lines in cFont as measured in dA: the widest line
// plus 80 pixels, and twice the line height per line plus 20.
SizeWH fOdlgGraSize(const Ref<XbpWindow>& dA, const Array& aTitle, std::string_view cFont);
// The older popup, with state of its own: 200 x 100 pixels showing the text cTitle2 under the
// title cTitle1; it takes back the input focus too. Without both texts, closes it.
Ref<XbpDialog> fWorking(const Value& cTitle1 = {}, const Value& cTitle2 = {},
                        const Value& oDlgW1 = {});
// The window's size, enlarged by xAdd and yAdd.
SizeWH fObjSize(const Ref<XbpWindow>& obj, double xAdd, double yAdd);

// ==== Text viewer ==========================================================================

// Opens the text viewer titled cTitle in oPar (default: the main window's drawing area), owned
// by oOwn (the same default), at the caller's pairs aPosMle and aSizMle, which follow its moves
// and sizes; an open viewer of that title in oPar is emptied and built anew. It shows the file
// cPoloFile when lRead (default .T.) and the file exists, else cMleStr, editable when lE
// (default .T.), with a vertical scroll bar when lV. A file above the read-size limit shows
// cut to its head and tail, and that text is never written back over it. A file that cannot
// be read, or a folder's name, is told in a box, and the empty editor shown has no "Save". NIL,
// with nothing opened, when cTitle or cPoloFile is no text.
Ref<XbpDialog> fxDialogMle(const Array& aSizMle, const Array& aPosMle, const Value& cTitle,
                           const Value& cPoloFile, const Value& lRead = {},
                           const Value& cMleStr = {}, const Value& lE = {},
                           const Ref<XbpWindow>& oPar = {}, const Ref<XbpWindow>& oOwn = {},
                           const Value& lV = {});

// ==== Further builders: combo box, buttons, statics and boxes ==============================

// A drop-down list of the texts `aCombo` whose entry field shows and takes `cCombo`: it can be
// typed in with `lEdit`, else only chosen from. Every key stores the entry field's text into
// `cCombo`; with `lItemS` choosing an item does too. `nBufLen` limits the entry field.
Ref<XbpComboBox> fxCombo(const Ref<XbpWindow>& oSta, const Value& aPos, const Value& aVel,
                         BoundValue cCombo, const Array& aCombo, const Value& lEdit = {},
                         const Value& lItemS = {}, const Value& nBufLen = {});

// A push button captioned `cButton`, without owner or action, whatever its size and caption.
// `lCheck` is accepted and not used.
Ref<XbpPushButton> fxButton(const Ref<XbpWindow>& oDra, const Value& aPos, const Value& aVel,
                            const Value& cButton, const Value& lCheck = {});

// One push button per caption of `aButCap`, at the places and sizes of the lists `aButOff` and
// `aButSiz`, each running the action `cFun`; a button that fxButtonA declines is left out.
// Gives oParent back.
Ref<XbpWindow> fxButtonS(const Ref<XbpWindow>& oParent, const Array& aButOff, const Array& aButSiz,
                         const Array& aButCap, const Value& cFun = {});

// A read-only text area over the whole of oPare showing `cText`, with both scroll bars and no
// word wrap. `oOw` is accepted and not used.
Ref<XbpMLE> fMakeMLE(const Ref<XbpWindow>& oPare, const Ref<XbpWindow>& oOw, const Value& cText);

// Selects entry `iRadioX` of a stacked radio group made by fxRadio (entry 1 is the top button,
// its frame's last child) and deselects the others; a number outside the entries selects none.
// No handler runs and no bound value changes.
void fxAzurRadioIndex(const Ref<XbpWindow>& oRadio, const Value& iRadioX);

// A text static centred both ways, breaking lines at words.
Ref<XbpStatic> fxStatic(const Ref<XbpWindow>& oParent, const Value& aPos, const Value& aVel,
                        const Value& cVsebina);

// Box statics captioned `cVsebina`, with the presentation parameters `aPP` when given: of the
// platform's default type, recessed, raised (a non-empty caption also shows centred on it, in
// a label 2 pixels inside the box) and a background rectangle.
Ref<XbpStatic> fxBox0(const Ref<XbpWindow>& oParent, const Value& aPos, const Value& aVel,
                      const Value& cVsebina = {}, const Value& aPP = {});
Ref<XbpStatic> fxBoxR(const Ref<XbpWindow>& oParent, const Value& aPos, const Value& aVel,
                      const Value& cVsebina = {}, const Value& aPP = {});
Ref<XbpStatic> fxBoxRa(const Ref<XbpWindow>& oParent, const Value& aPos, const Value& aVel,
                       const Value& cVsebina = {}, const Value& aPP = {});
Ref<XbpStatic> fxBoxRec(const Ref<XbpWindow>& oParent, const Value& aPos, const Value& aVel,
                        const Value& cVsebina = {}, const Value& aPP = {});

// A static showing the program's picture resource `nLogoC`.
Ref<XbpStatic> fxBoxLogo(const Ref<XbpWindow>& oParent, const Value& aPos, const Value& aVel,
                         const Value& nLogoC);

// ==== Further builders: grouped fields and check boxes, radio variant, bitmap and lines =====

// A frame holding one row per element of `aSleVal`, entry 1 on top: a right-aligned label
// (`aSleTxt`) and an entry field (`aSleLen` characters) bound to that element, which takes every
// edit; each field runs the action `cFun`. The frame is a group box titled `cTitle` with
// `lBox`, else a plain static. The frame's width less a margin of width / `nRatXfak` on each side
// is shared between label and field as `nRatio` to 1 - `nRatio`; its height less a margin of
// height / `nRatYfak` above and below takes the rows and half a row more, each at most 25 high.
Ref<XbpStatic> fxSleBox(const Ref<XbpWindow>& oParent, const Ref<XbpWindow>& oOw, const Value& aPos,
                        const Value& aSize, const Value& cTitle, const Array& aSleTxt,
                        const Array& aSleLen, const Array& aSleVal, const Value& cFun,
                        const Value& lBox, const Value& nRatio, const Value& nRatXfak,
                        const Value& nRatYfak);

// A frame (a group box titled `cTitle` unless `lBox` is .F.) holding one check box per caption
// of `aCheckS`, stacked as fxRadio stacks its buttons: entry 1 at the bottom, or on top with
// `lRev`. Box i is bound to element i of `aCheck` and runs the action `cFun`.
Ref<XbpStatic> fxCheckBox(const Ref<XbpWindow>& oParent, const Value& aPos, const Value& aSize,
                          const Value& cTitle, const Array& aCheckS, const Array& aCheck,
                          const Value& cFun = {}, const Value& lRev = {}, const Value& lBox = {});

// The radio group of fxRadio with its own offsets: `nRaOfYi` is the lowest button's height
// above the frame's bottom, or {x, y} (either NIL for the default); `nItemS` lays the buttons
// out for that many rows. The group box always takes `cTitle`; the plain frame (`lOkvir` .F.)
// is a text static.
Ref<XbpStatic> fxRadioS(const Ref<XbpWindow>& oParent, const Value& aPos, const Value& aSize,
                        const Value& cTitle, const Array& aRadio, BoundValue iRadio,
                        const Value& cFun = {}, const Value& lH = {}, const Value& lOkvir = {},
                        const Value& nName = {}, const Value& aFonts = {},
                        const Value& nRaOfYi = {}, const Value& nItemS = {});

// The position of obj among its parent's children (the last, should it stand there twice); 0
// when the parent does not list it.
std::size_t fRadioObj(const Ref<XbpWindow>& obj);

// The text area of fxMLE, then coloured `nColorBG` and `nColorFG` (ColorNumbers) when given.
Ref<XbpMLE> fxMLE1(const Ref<XbpWindow>& oSta, const Value& aPos, const Value& aVel,
                   BoundValue cMLE, const Value& lH = {}, const Value& lV = {},
                   const Value& lW = {}, const Value& lE = {}, const Value& nName = {},
                   const Value& cFont = {}, const Value& nColorBG = {}, const Value& nColorFG = {});

// A static showing the program's picture resource `nLogoC`, as fxBoxLogo.
Ref<XbpStatic> fxStaticBitmap(const Ref<XbpWindow>& oParent, const Value& aPosB,
                              const Value& aSizeB, const Value& nLogoC);

// A line at `aOff`: `nTyp` 1 raised and 2 recessed horizontal, `aSiz` wide and 2 high; 3 raised
// and 4 recessed vertical, `aSiz` high and 0 wide. Any other type makes nothing (empty).
Ref<XbpStatic> fxStaticLine(const Ref<XbpWindow>& dA, const Value& aOff, const Value& aSiz,
                            const Value& nTyp);

// ==== Tab pages, list boxes and horizontal scroll bars =====================================
//
// Tab pages of one parent lie on top of each other: the page in front is maximized, the others
// are minimized to their tabs. A tab's place is given as the space before and after it, each
// in percent of the page's width.

// A tab page captioned `cTitle` whose tab is `nTabH` high, with the space {before, after} of
// `aOffPrePos` (as fTabPos gives it), minimized with `lMin`. Activating its tab runs the action
// `cFun` with `oTabFun` the page.
Ref<XbpTabPage> fxTabPage(const Ref<XbpWindow>& oParent, const Value& aPos, const Value& aSiz,
                          const Value& cTitle, const Value& nTabH, const Array& aOffPrePos,
                          const Value& lMin = {}, const Value& cFun = {});
// Brings every tab page beside oTabFun (itself included) whose caption is exactly oTabFun's to
// the front and minimizes the others; gives the caption.
Value fAzurTabA(const Ref<XbpWindow>& oTabFun);
// Brings the iTab-th tab page among oBox's children to the front; nothing for a number beyond
// the pages or an empty oBox.
void fAzurTabS(const Ref<XbpWindow>& oBox, const Value& iTab);
// The number of the last tab page among oBox's children that is not minimized; 0 for none.
std::size_t fGetTabNo(const Ref<XbpWindow>& oBox);
// {space before, space after} in percent of tab nPos of nTot, each nTabW wide, or all of them
// sharing the width equally when they would not fit.
Array fTabPos(double nPos, double nTot, double nTabW);

// A list box of the texts of `aArray` (or of the first elements of its rows) in which one item
// is marked; its width `aSiz[1]` is raised to 60 in the caller's array when smaller. The item
// that begins with the text of `xVariable` is marked at first (item 1 when none does); with
// `lItemS` choosing an item (double click, Enter), with `lItemM` marking one, stores its text
// into `xVariable`. `cFont` is its font.
Ref<XbpListBox> fxListBox(const Ref<XbpWindow>& oParent, const Ref<XbpWindow>& oOwner,
                          const Value& aPos, Array aSiz, const Array& aArray, BoundValue xVariable,
                          const Value& lItemS = {}, const Value& lItemM = {},
                          const Value& cFont = {});
// Appends the texts of aArray (of its rows' first elements when its first element is a row).
Ref<XbpListBox> ArrayToListBox(const Ref<XbpListBox>& oListBox, const Array& aArray);
// The text of the last marked item; NIL when none is marked.
Value ArrayFromListBox(const Ref<XbpListBox>& oListBox, const Value& unused = {});
// Removes every item.
Ref<XbpListBox> ArrayDeleteListBox(const Ref<XbpListBox>& oListBox);

// A horizontal scroll bar over the range `aRan` {lowest, highest} at `nScDa`, its scroll box
// `nScBoSi` large.
Ref<XbpScrollBar> fxScrollH(const Ref<XbpWindow>& oPa, const Ref<XbpWindow>& oOw, const Value& aPos,
                            const Value& aSiz, const Array& aRan, const Value& nScDa,
                            const Value& nScBoSi);
// The horizontal scroll bar's handler of scroll commands: it does nothing.
void scrollHorizontall(const Value& nScrlPos, const Value& nCommand);

// Colours a control (an entry field) white on blue and shows an empty message box titled
// "fSetInpF:".
void fSetInpF(const Ref<XbpWindow>& obj);

// ==== Further dialog makers ================================================================

// A text window titled `cTitle` in oPare showing `cText` in a read-only text area that fills it,
// in the font `cFont` (the console face of font role 1007 when NIL). It stands at `aPos`
// (centred into the caller's pair when an element is NIL, and following its moves) and is
// `aSiz` large (300 x 200 when an element is NIL; the caller's pair is not written). A window
// of oPare whose title contains `cTitle` is reused instead: brought to the front with the new
// text. Resizing it makes a new text area of the new size with the text it held; from then on
// its moves go to a pair of its own, no more to the caller's.
Ref<XbpDialog> fMakeDlgMLE(const Ref<XbpWindow>& oPare, const Ref<XbpWindow>& oOw,
                           std::string_view cTitle, Array aPos, const Array& aSiz,
                           const Value& cText, const Value& cFont = {});
// A dialog titled `cTitle`, `aSizeD` large and centred in oPare, with a fixed border, closed by
// its close box; its drawing area in the font of role 1002.
Ref<XbpDialog> fMakeDlg(const Ref<XbpWindow>& oPare, const Ref<XbpWindow>& oOwner,
                        const Array& aSizeD, std::string_view cTitle);
// A dialog without title bar at `aPos`, `aSiz` large and no larger or smaller, named
// fBuiLogo(`nLogo`); `iBorder` 1, 11 or 2 gives the border 5, 6 or 7 (others the platform's
// default). Its drawing area is black on pale grey, in `cFont` (the font of role 1002 when
// NIL). It has no close handler: its maker destroys it.
Ref<XbpDialog> fMakeDlgNoT(const Ref<XbpWindow>& oParent, const Ref<XbpWindow>& oOwner,
                           const Array& aPos, const Array& aSiz, const Value& nLogo,
                           const Value& iBorder = {}, const Value& cFont = {});
// The position that centres a size in a reference size: a new {x, y} of whole numbers.
Array CenterPos(const Array& aSize, const Array& aRefSize);

// ==== Further layout calculators: form rows, rectangle grids and button strips ==============
//
// As the calculators above: pixels, nothing rounded or clamped, results put into the caller's
// aOff and aSiz as new arrays, caps {width, height} (either NIL for none) applied after the
// cells are placed. A grid of fewer than one row gives one row of empty cells; a strip of no
// buttons gives empty lists.

// nGets rows of three cells over the whole of dA, row 1 on top, 5 pixels between rows and at
// the left, right and bottom: a label (4/20 of the width less the margins), an entry (15/20,
// scaled in row r by aLenX[r] / the largest of aLenX when that is an array) and a narrow cell
// (1/20) right after the entry. The rows are as high as if there were half a row more.
void fOffNasloviGet(const Ref<XbpWindow>& dA, Array& aOff, Array& aSiz, const Value& nGets,
                    const Value& aLenX = {}, const Value& aLenS = {});
// Rows by columns of equal cells filling the rectangle at aOffSet of size aSizSet, the gaps aRaz
// ({5, 5} when NIL) between them only. aGets is the row count (its whole part) with the
// columns counted by aLenX, or {rows, columns}. Row 1 is on top, or at the bottom when
// lTopDown is .F.. Gives the positions.
Array fOffMrezaA(const Array& aOffSet, const Array& aSizSet, Array& aOff, Array& aSiz,
                 const Value& aGets, const Array& aLenX, const Value& aLenS = {},
                 const Value& aRaz = {}, const Value& lTopDown = {});
// nGets equal buttons stacked in the rectangle, button 1 on its bottom edge, 2 pixels at the
// sides and between them.
void fOffButtons(const Array& aOffdA, const Array& aSizdA, Array& aOff, Array& aSiz,
                 const Value& nGets, const Value& aLenS = {});
// nGets equal buttons side by side filling the rectangle, button 1 at the left.
void fOffButtonsH(const Array& aOffdA, const Array& aSizdA, Array& aOff, Array& aSiz,
                  const Value& nGets, const Value& aLenS = {});
// The `PosSize` of button nBut of nButTot, 20 high at y aOff[2], sharing the width aDaSi[1] less
// the side margin aOff[1] on both sides with 10 pixels between buttons.
Array fButPoQV(const Array& aDaSi, const Array& aOff, double nBut, double nButTot);

// ==== Hover help popup =====================================================================

// Opens a help text (one text, or an array of lines) in black on yellow in a window without
// title bar named fBuiLogo(`nLogo`), its drawing area sized to the text as oOwner's font
// measures it (one character more and half a line more), with its lower-right corner at
// `aPos` in oParent. A
// mouse movement over oParent or oMotion (when given) then destroys the window numbered 300
// in the main window's drawing area. Gives the popup; when oParent already holds a window of
// that number, only brings it to the front and gives nothing.
Ref<XbpDialog> fMakeHelpOknoN(const Ref<XbpWindow>& oParent, const Ref<XbpWindow>& oOwner,
                              const Value& nLogo, const Array& aPos, const Value& cHelp,
                              const Ref<XbpWindow>& oMotion = {});

// ==== Open-window registry =================================================================
//
// The dialogs open in the main window's drawing area, registered by title for a window-list
// menu: the ninth menu of the main window, whose items from the sixth on stand for the
// entries in order (entry k is item k + 5). Two global lists of one entry per registration:
// aOpenWinT the title cut to its first 25 characters ("" for an entry whose dialog has gone),
// aOpenWin a slot of its own (NIL) beside it. Titles match on their first 25 characters.

inline constexpr std::string_view kOpenWinTitles = "aOpenWinT";
inline constexpr std::string_view kOpenWinSlots = "aOpenWin";
inline constexpr int kWindowListMenu = 9;
inline constexpr int kWindowListFirstItem = 6;

// The window-list menu belongs to the application shell, above the toolkit: the registry
// reads and sets its check mark through the shell's fCheckMenuS and fAzurMenuW, called by name.
// Where they are not there, no item carries the mark and marking does nothing.

// Registers a title (also when it is registered already).
void fAddOpenW(std::string_view cTitle);
// Drops every entry of cTitle and destroys obj at the first of them (not at all when the title
// is not registered), then brings forward the dialog of the item that carries the check mark,
// or of the last entry when none does or it lies beyond the entries.
void fDestroyW(const Ref<XbpWindow>& obj, std::string_view cTitle);
// Drops entry ite (1 up to the number of entries); gives the number left.
std::size_t fResizeaOpenW(std::size_t ite);
// Drops the entries whose title is empty, keeping the others in order; gives the number left.
std::size_t fAzuraOpenW();
// Makes the dialog of window-list item `item` the application window and gives it the focus;
// clears the entry when its dialog is no longer open. An item beyond the entries marks the
// last one, one of the first five marks itself.
void fOpenW(int item);
// Destroys the dialog of every entry that is open and drops those entries.
void fCloseAllW();
// Whether cTitle is registered; when it is, its dialog is brought forward as by fOpenW. iWhat
// is accepted and not used.
bool IsWinOpen(std::string_view cTitle, const Value& iWhat = {});
// Does nothing.
void fSetDispFoc(const Ref<XbpWindow>& obj);

// ==== System-menu trimming =================================================================

// Removes the item at position `nWhat` (from 0) of oWin's system menu with `lDis` .T., or gives
// oWin its standard system menu back with .F.; gives oWin back. Linux has no system menu: on a
// dialog with a title bar and a close box its "Close" item is the close box, so removing that
// item hides the box and restoring the menu shows it again; other items change nothing that
// shows, and a window without a system menu is left as it is.
Ref<XbpWindow> fxDisaX(const Ref<XbpWindow>& oWin, bool lDis, int nWhat = 0);
