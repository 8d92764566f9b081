// The library part of the application shell: the bars along a window's bottom edge, the
// submenu builder and the menu-item utilities, the help object, the help submenu and the About
// box, and the test functions and test pages.
#pragma once

#include "platform/gui/gui.h"

// ---- Bars -----------------------------------------------------------------------------------

// (Re)builds the status bar of a dialog: every child from the third on goes, then a 2-pixel
// line at {0, 16} and a 16-pixel text static at {0, 0}, both as wide as the dialog's drawing
// area; the text static, the last child, is the status line. Gives the text static.
Ref<XbpStatic> fStatusBar(const Ref<XbpDialog>& oParent);

// The window ids of the named bars.
enum BarName { kBarFrame = 404, kBarText = 405, kBarButtons = 406 };
// A framed status text along the bottom of oParent with a bar above it, each 18 high and as wide
// as dA: frame 404 (a recessed box) holding text 405, bar 406 (a raised box) on top of it. The
// first call, or one that misses any of the three, makes room: dA loses 36 pixels of height
// and moves to y 36. cFont is the text's font (NIL: font role 1006). Gives the text 405.
Ref<XbpStatic> fStatusBar1(const Ref<XbpWindow>& oParent, const Ref<XbpWindow>& dA,
                           const Value& cFont = {});
// Divides oParent by height: a lower recessed box of the share 1 - nYsiz2 (NIL: 0.5) holding a
// text static "TESTtest12345", and an upper raised box of the share nYsiz2 in front. aPos and
// aSiz are accepted and not used. Gives the text static.
Ref<XbpStatic> fStatusBar2(const Ref<XbpWindow>& oParent, const Value& aPos = {},
                           const Value& aSiz = {}, const Value& nYsiz2 = {},
                           const Value& cFont = {});
// Bar 406, a raised box 18 high at y 18, as wide as the drawing area; the first call (no bar
// 406 yet) moves the drawing area up by 18 and takes 18 from its height. Gives the bar.
Ref<XbpStatic> fButtonBar1(const Ref<XbpDialog>& oParent);

// ---- Menus ----------------------------------------------------------------------------------

// A submenu of oMenu from a title (NIL: none), captions (an empty one makes a separator), one
// action text for every entry and check flags for the entries that are not separators.
// Choosing entry k evaluates cFun with indItem set to k, or without cFun shows k in a box.
// Gives the submenu, which the caller adds as {submenu, NIL}; with no captions the title.
Value fSubMenu(const Ref<XbpWindow>& oMenu, const Value& cTitle, const Array& aMenu,
               const Value& cFun = {}, const Value& aCheck = {});
// Entry nItem of the main window's top-level menu nMenu: with no captions a submenu entry
// becomes a plain entry titled cTitle, otherwise the entry becomes a new submenu of the
// captions. Gives the main window's menu bar.
Ref<XbpMenuBar> fAddMenuX(int nMenu, int nItem, const Value& cTitle, const Array& aSubMenu,
                          const Value& cFun = {});
// The same on the menu that position 1 of the menu line oMenu holds; with no captions it only
// re-titles an entry of a menu that has entries. Gives oMenu.
Array fAddMenuX1(const Array& oMenu, const Value& cTitle, int nItem, const Array& aSubMenu,
                 const Value& cFun = {});
// The submenu of entry nItem of top-level menu nMenu: re-titled when cTitle is a text, and
// its entries that are not separators marked or unmarked by the flags in order.
void fAzurMenuX(int nMenu, int nItem, const Array& aFlag, const Value& cTitle = {});
// Marks entry itemX of the menu in position 1 of oMenu and unmarks every other; gives oMenu.
Array fAzurMenuCheckX1(const Array& oMenu, const Value& itemX);
// The same on the submenu of entry nItem of top-level menu nMenu.
void fAzurMenuCheck1(int nMenu, int nItem, const Value& itemX);
// The number of the last marked entry of top-level menu nMenu; 0 for none.
int fCheckMenuS(int nMenu);
// A hook for the entry of the window list that would carry the check mark; does nothing.
void fAzurMenuW(int nCheck);
// Makes fCheckMenuS and fAzurMenuW callable by name, for the subsystems below this one.
void registerShellFunctions();

// ---- Help and About ---------------------------------------------------------------------------

// The help object of the run, over the help file cFile in a viewer titled cTitle: made by the
// first call, with the application window as its parent; every later call gives it back.
Ref<XbpHelp> HelpObject(const Value& cFile = {}, const Value& cTitle = {});
// The help submenu of a menu bar, titled cTitle: the help index, the general help, a
// separator and "About Program", which runs the program's own About action (fxHelp with 3,
// called by name) or, when cAboutXS is given, fMenuHelpAbout with these texts and size; a
// second separator when cRegister is given. The caller adds it to its bar.
Ref<XbpMenu> fMenuHelp(const Ref<XbpWindow>& oMenuBar, const Value& nItem = {},
                       const Value& cTitle = {}, const Value& cRegister = {},
                       const Value& cAboutXS = {}, const Value& cCopyRightS = {},
                       const Value& cCopyRightAS = {}, const Value& aAboutS = {});

// The About box's rectangles ({PosXY, SizeWH}) in the order fOffsAbout gives them.
enum AboutRect { kAboutOk = 1, kAboutCredits, kAboutSeparator, kAboutText, kAboutLogo };
// The About box's layout over its drawing area: an 80 x 80 grid less a 5-pixel margin, the "Ok"
// button at the bottom (at most 25 high), the credits, the separator line, the text block and
// the logo at the top.
Array fOffsAbout(const Ref<XbpWindow>& dA);
// Shows the modal About box centred over the main window and returns when it is closed (by
// "Ok", Enter or Esc anywhere, or its close box), with the destroyed dialog. The box is titled
// cTitle, in the font cFontHelp (NIL: font role 1010), shows the logo resource nLogoBmp (NIL:
// 201) at the size aLogo, the lines of cCopyR (separated by CR) fitted to its width above a
// separator line and the credits cCopyRA below it. The first box of a run opens at aSizeD (its
// missing elements 400 and 300), and every later one at the same size; lFixed gives it a
// fixed border. sVizFonP, aPosR, aSizR, aPosRA, aSizRA and aPosL are accepted and not used.
Ref<XbpDialog> fMakeAbout(const Value& cTitle, const Value& cFontHelp, const Value& nLogoBmp,
                          const Value& cCopyR, const Value& cCopyRA, const Value& sVizFonP,
                          const Value& aSizeD, const Value& aLogo, const Value& aPosR = {},
                          const Value& aSizR = {}, const Value& aPosRA = {},
                          const Value& aSizRA = {}, const Value& aPosL = {},
                          const Value& lFixed = {});
// The About action for callers with their own texts: the focus goes to the main window, and
// for item 3 a sizeable About box titled cAboutXS shows cCopyRightS and cCopyRightAS at the
// size aAboutS (400 x 300 where it lacks an element).
void fMenuHelpAbout(const Value& item, const Value& iSubItem, const Value& cAboutXS,
                    const Value& cCopyRightS, const Value& cCopyRightAS, const Value& aAboutS);

// ---- Test functions and test pages ---------------------------------------------------------

// For trying the system out by hand. Nothing in the program calls them: expression texts reach
// them through the names that registerTestPageFunctions gives them. The page painters take the
// first seven PagePainter values (cP1 to cP7, lengths in 0.1 mm) and draw as every painter
// does: on a printer (the space's device is an XbpPrinter) pages 1 to the page count with a new
// page between them, anywhere else only the current page, brought into 1 to the page count.
// Each page fills upward from the origin; what does not fit runs off the page.

// Evaluates cCall as an expression text, as item actions and page painters are, and shows its
// value in a trace box ("nRet").
void fFunction1(std::string_view cCall);
// Shows nA in a trace box and gives its square.
double fFunction2(double nA);

// The test graph: three pages of renderer graphs with fixed data, four series on page 1 and
// one on pages 2 and 3, in their colours whatever the colour mode; other pages stay blank.
void fFunction3(XbpPresSpace& oPS, const Array& aPaperSize, double nOriginX, double nOriginY,
                double nPageFhds, double nPages);

// Ten font test pages, one face each: the character codes 1 to 255 in cells as wide as
// "MMMMMM", in rows across the printable width, once for each of two code pages. A page above
// the tenth stays blank. Gives nPages.
double fFunction4(XbpPresSpace& oPS, const Array& aPaperSize, double nOriginX, double nOriginY,
                  double nPageFhds, double nPages);

// The font catalogue of "Fo2000ab.txt" in the current directory (kFontCatalogueFile): each
// listed face in eight sizes side by side, 60 file lines a page; the page count is the
// catalogue's own and is the result (0 without a file, and nothing is drawn). A line without
// a face name is left out.
inline constexpr std::string_view kFontCatalogueFile = "Fo2000ab.txt";
double fVsiFonti(XbpPresSpace& oPS, double nOriginX, double nOriginY, double nPageFhds);

// Makes fFunction1 to fFunction4 and fVsiFonti callable from expression texts; a wrong
// argument is reported with the function's name.
void registerTestPageFunctions();
