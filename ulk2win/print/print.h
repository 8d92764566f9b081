// Printing and preview: the printer dialog, the preview window that shows and prints a caller's
// pages, and the arithmetic that fits the paper into the preview. What a page shows comes from
// a page painter that the caller names (PagePainter).
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/gui/gui.h"

// ==== Preview page geometry =================================================================
//
// Pixels of the preview's page area, fractions kept. A rectangle is in size form {left, bottom,
// width, height} or in corner form {left, bottom, right, top}.

using PreviewRect = std::array<double, 4>;

// The sheet's size for the paper {width, height, ...} (a PaperRect or its first two members):
// wide paper gets the width nMax, other paper the height nMin, the other side in the paper's
// proportion; written into [3] and [4] of the size-form rectangle, which is returned. A paper
// without a positive side gives a sheet of no size.
PreviewRect& fPortLand(const Array& aPageSize, PreviewRect& aRectScaled, double nMin, double nMax);

// Centres a box of the size form's width and height in the area aPreR {x, y, width, height},
// every edge 2.5 inside, and turns the rectangle into corner form.
PreviewRect& fPrinCenter(PreviewRect& aRectScaled, const PreviewRect& aPreR);

// Scales a corner-form rectangle about its lower-left corner by nRes; the new width and height
// lose their fractions.
PreviewRect& fResizeVP(PreviewRect& aVp, double nRes);

// An offset brought into 0 to the overflow of the view (the page as last painted) over the
// window (the page area), both in corner form: horizontally and vertically.
double fHorCheck(const PreviewRect& aView, const PreviewRect& aWind, double nStepOff);
double fVerCheck(const PreviewRect& aView, const PreviewRect& aWind, double nStepOff);

// ==== The page painter ======================================================================
//
// PagePainter: an expression text evaluated with these eight names bound, once for every paint
// of the preview's current page and once for a print job; its value is the page count. Lengths
// are 0.1 mm. On a printer (cP1's device is an XbpPrinter) the painter draws every page and
// calls the printer's newPage() between them; in the preview it draws page cP5 only.
inline constexpr std::string_view kPainterNames[] = {
    "cP1",  // the presentation space
    "cP2",  // the PaperRect to draw in
    "cP3",  // the origin's x
    "cP4",  // the origin's y
    "cP5",  // the current page
    "cP6",  // the page count the caller gave
    "cP7",  // colour mode: 1 colours, 2 black and white
    "cP8",  // the printer
};

// Colour modes of the page painter (cP7).
inline constexpr int kPrintColored = 1;
inline constexpr int kPrintBlackWhite = 2;

// ==== The preview window ====================================================================

// Paint modes of PaintDA: what happens before the page is drawn.
enum PreviewPaintMode {
    kPaintOnly = 0,
    kPaintZoomIn,
    kPaintZoomOut,
    kPaintNextPage,
    kPaintPreviousPage
};

// A print-preview window: the printer's paper drawn to scale in a page area, with the caller's
// current page on it, zoom from 1 to 5, paging and scrolling; it also runs print jobs through
// the same painter. Made with make<PreviewWindowS>(), then create(), SetPrinter(), and show()
// (it then runs by itself until the user closes it) or PrintPreview() and destroy().
class PreviewWindowS : public XbpDialog {
  public:
    PreviewWindowS();
    std::string className() const override { return "PreviewWindowS"; }

    // A hidden, application-modal window over the whole desktop but its lowest 40 pixels.
    // `oOwner` gets the focus back when the window goes (only when it is a window). `nColBl`
    // (kPrintColored or kPrintBlackWhite) goes to the painter; `cCallFun` is the PagePainter text
    // (NIL: none); `nPageX` the first page shown (NIL: 0), `nPageT` the caller's page count.
    // `nBui`, `lModal` and `lGen` are kept for the caller and change nothing.
    void create(const Value& oOwner = {}, const Value& nBui = {}, const Value& nColBl = {},
                const Value& lModal = {}, const Value& lGen = {}, const Value& cCallFun = {},
                const Value& nPageX = {}, const Value& nPageT = {});
    // Gives the focus back to the owner and goes.
    void destroy() override;
    void show() override;
    // The close box closes the window.
    void handleEvent(int code, const Value& mp1, const Value& mp2) override;

    void SetPrinter(const Ref<XbpPrinter>& printer) { printer_ = printer; }
    // The printer's own settings dialog, then the page again on the new paper.
    void ShowSetup();
    // Places the controls for the drawing area's size.
    void Layout();

    // Applies a paint mode and draws the page; false when it stopped before drawing (no
    // printer or presentation space, or a paper without size).
    bool PaintDA(int iWhatZoom = kPaintOnly);
    // Runs the painter on the presentation space; nPageT receives its page count.
    void DrawPreview(const Ref<XbpPresSpace>& oPS, Value& nPageT);
    // One print job "WinPrint" of every page on the printer, told in the status line.
    void PrintPreview();
    // The offsets of scroll-bar positions (1 to kScrollPositions), 0 to the overflow of the
    // sheet over the page area; an offset kept when the sheet does not overflow.
    double mScrollHorizontal(double nScrlPos, double nHoriOff) const;
    double mScrollVertical(double nScrlPos, double nVertOff) const;

    // State for tests and for the screen.
    double zoom() const { return nZoom_; }
    double page() const { return nPageFhds_; }
    double horizontalOffset() const { return nHoriOff_; }
    double verticalOffset() const { return nVertOff_; }
    const std::optional<PreviewRect>& previewRect() const { return aPreviewRect_; }
    const std::optional<PreviewRect>& previewView() const { return aPreviewView_; }
    const Ref<XbpStatic>& pageArea() const { return oPageStatic_; }
    const Ref<XbpPresSpace>& presSpace() const { return oPS_; }

    static constexpr int kScrollPositions = 40;

  private:
    // The sheet at the current zoom before it is scrolled, in corner form, and whether it is
    // wider or taller than the page area.
    struct PlacedSheet {
        PreviewRect rect;
        bool wide = false;
        bool tall = false;
    };
    // Where the painter drew on a page (page units, nullopt for nothing), as last seen whole.
    struct PageInk {
        double page = 0;
        Array paper;
        std::optional<GraRect> box;
    };

    void scrolled(const Value& mp1, bool horizontal);
    // Page Up and Page Down, and the mouse wheel, scroll the sheet as in a document viewer.
    void keyed(const Value& mp1);
    void wheeled(const Value& mp2);
    void scrollBy(double right, double down);
    void stepZoom(bool in);
    PreviewRect fittedSheet(const Array& paper) const;
    PlacedSheet placedSheet(const Array& paper) const;
    void noteInk(const Array& paper);
    void aimAtInk(const PreviewRect& sheet, const Array& paper);
    void drawSheet(const Array& paper);
    void enableButtons(const Value& pages);

    Ref<XbpPresSpace> oPS_;
    Ref<XbpStatic> oPageStatic_;
    Ref<XbpPushButton> oPushOptions_, oPushClosePr_, oPushZoomP_, oPushZoomM_, oPushNext_,
        oPushPrevious_;
    Ref<XbpScrollBar> oScrollV_, oScrollH_;
    Ref<XbpPrinter> printer_;
    double nZoom_ = 1;
    double nPageFhds_ = 1;
    std::optional<PreviewRect> aPreviewRect_;
    std::optional<PreviewRect> aPreviewView_;
    double nHoriOff_ = 0;
    double nVertOff_ = 0;
    std::optional<PageInk> ink_;
    bool userPlaced_ = false;  // the user has scrolled since the sheet was last at zoom 1
    Value owner_;
    Value nColBl_, cCallFun_, nPageT_;
};

// ==== The printer dialog ====================================================================

// The last colour and orientation choice of the printer dialog, kept for the whole run (both 1
// at start): {colour mode (kPrintColored or kPrintBlackWhite), orientation (kPrinterPortrait or
// kPrinterLandscape)}. Every opening of the dialog shows them, and its radio groups write into
// them.
enum PrinterChoicePos { kChoiceColors = 1, kChoiceOrientation };
Array printerDialogChoices();

// The printer dialog: the installed printers in a list, the colour mode and the orientation,
// and the buttons "Print" (one job of the painter's pages) and "Preview" (the preview window).
// Shown and returned at once; NIL after the box "Error - There are no printers installed!"
// when there is no printer. Arguments left NIL take their defaults: the desktop as parent, the
// main window's drawing area as owner, the title "Windows Print", centred at 460 x 280,
// application-modal, iBuil 1, lGen false, lColorS true. aPosD and aSizD, when arrays, follow
// the dialog's moves and resizes. With lGen true "Print" and "Preview" run the PagePainter
// cCallFun from page nPageX of nPageT; with lGen false they do nothing and a "Format" radio
// group captioned cFormTit offers the items of the variable aFormatP (when there is such a
// list) bound to iBuil. lColorS false shows the colour choice disabled.
Ref<XbpDialog> fxPrinteS(const Value& oParent = {}, const Value& oOwner = {},
                         const Value& cTitle = {}, const Value& aPosD = {}, const Value& aSizD = {},
                         const Value& lModal = {}, const Value& iBuil = {}, const Value& imIn = {},
                         const Value& cFormTit = {}, const Value& lGen = {},
                         const Value& cCallFun = {}, const Value& nPageX = {},
                         const Value& nPageT = {}, const Value& lColorS = {});

// Shows the printer's orientation in the Orientation group (window 403) of the printer dialog
// titled cTitle, and in the orientation choice; a printer without an orientation changes
// nothing.
void fSetOrient(std::string_view cTitle, const Ref<XbpPrinter>& oPrinter);
