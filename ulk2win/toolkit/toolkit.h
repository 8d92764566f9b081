// Dialog toolkit: operations over the window tree, and the one-call builders of the forms'
// controls with the actions they run.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <string_view>
#include <utility>

#include "platform/gui/gui.h"

// Destroys the children of a window from position nPos on (1-based; below 1 counts as 1), so
// that only the first nPos - 1 stay; gives the window back.
Ref<XbpWindow> fDestroyCh(const Ref<XbpWindow>& drawingArea, int nPos);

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
