/*
 * Builds the About box, runs it to its end and tears it down, all within one call. The menu
 * handler passes its texts on to the builder, which centres the dialog on the main window, takes
 * the places of its children from one grid layout, and then serves events in a local loop. The
 * callbacks and that loop share one exit flag: closing the box or pressing its button sets it, and
 * the loop stops on it. The box size is kept for the whole run.
 */
#include <algorithm>
#include <memory>

#include "ulk2win/files/files.h"
#include "ulk2win/graphics/graphics.h"
#include "ulk2win/shell/shell.h"
#include "ulk2win/toolkit/toolkit.h"

namespace {

constexpr double kDefaultWidth = 400;
constexpr double kDefaultHeight = 300;
constexpr double kAboutFontRole = 1010;
constexpr double kLogoResource = 201;

// The size of the first About box of the run; every later one opens at it.
Array& rememberedSize() {
    // Both elements start as Nil, which is how fMakeAbout tells that no box has set a size yet.
    static Array size{Value(), Value()};
    return size;
}

// A size pair with both elements, 400 x 300 where one is missing; the caller's array when it
// is one.
Array completeSize(const Value& aSizeD) {
    Array size = aSizeD.isArray() ? aSizeD.array() : Array();
    // Only a short array is resized, so a longer one keeps its further elements.
    if (size.size() < 2) size.resize(2);
    if (!size[1].isNumber()) size[1] = kDefaultWidth;
    if (!size[2].isNumber()) size[2] = kDefaultHeight;
    return size;
}

PosXY posOf(const Array& rect) {
    return PosXY::from(rect[kRectPos]);
}
SizeWH sizeOf(const Array& rect) {
    return SizeWH::from(rect[kRectSize]);
}

// The lines of the text block: a closing CR ends the last line and starts none.
Array blockLines(const Value& cCopyR) {
    Array lines = fCrLfStr2Array(cCopyR, "\r");
    // Arrays count from 1, so the index size() is the last line; the test for empty must come
    // first. Just one blank line goes, so "A\r\r" still keeps a blank line after A.
    if (!lines.empty() && EMPTY(lines[lines.size()])) lines.erase(lines.size());
    return lines;
}

// Works the layout out again from the area on each call, so a repaint needs no stored position.
// The space locked here must be unlocked before returning.
void drawSeparator(const Ref<XbpWindow>& area) {
    const Array line = fOffsAbout(area)[kAboutSeparator].array();
    const PosXY from = posOf(line);
    const Ref<XbpPresSpace> ps = area->lockPS();
    GraLine(*ps, GraPoint{from.x, from.y}, GraPoint{from.x + sizeOf(line).width, from.y});
    area->unlockPS(ps);
}

// The box's own loop: every event goes to its window until the box ends.
void serve(const bool& exit) {
    while (!exit) {
        Value mp1, mp2;
        Ref<XbpWindow> window;
        const int code = AppEvent(mp1, mp2, window);
        // The window gets the key before the test below, so its own handler still runs. The test
        // then ends the loop whichever window had the focus.
        if (window) window->handleEvent(code, mp1, mp2);
        if (code == kEventKeyboard && (mp1.numOr(0) == kKeyEnter || mp1.numOr(0) == kKeyEsc))
            return;
    }
}

}  // namespace

Array fOffsAbout(const Ref<XbpWindow>& dA) {
    const Array grid{80, 80};
    // The button is at most a form row high; a smaller grid row keeps it smaller.
    Array ok = fOffS(dA, grid, Array{35, 0}, Array{45, 10});
    // A reference into `ok`, so the capped height is already in the entry that the result takes.
    // The kAbout indexes rely on the order of the entries below.
    Array okSize = ok[kRectSize].array();
    okSize[kSizeHeight] = std::min(okSize[kSizeHeight].num(), kRowHeightCap);
    return Array{ok, fOffS(dA, grid, Array{0, 10}, Array{80, 40}),
                 fOffS(dA, grid, Array{0, 42}, Array{80, 42}),
                 fOffS(dA, grid, Array{0, 44}, Array{80, 69}),
                 fOffS(dA, grid, Array{37, 70}, Array{43, 80})};
}

Ref<XbpDialog> fMakeAbout(const Value& cTitle, const Value& cFontHelp, const Value& nLogoBmp,
                          const Value& cCopyR, const Value& cCopyRA, const Value&,
                          const Value& aSizeD, const Value& aLogo, const Value&, const Value&,
                          const Value&, const Value&, const Value&, const Value& lFixed) {
    const auto main = refCast<XbpDialog>(AppDesktop()->childFromName(1));
    const Array requested = completeSize(aSizeD);
    Array& size = rememberedSize();
    // Only the first call stores its size; later calls ignore aSizeD.
    if (size[1].isNil() || size[2].isNil()) {
        size[1] = requested[1];
        size[2] = requested[2];
    }
    const SizeWH box = SizeWH::from(size);
    const PosXY mainPos = main->currentPos();
    const SizeWH mainSize = main->currentSize();
    // Half the difference in size centres the box: a main window at x 100, 1000 wide, puts a box
    // 400 wide at 100 + 300 = 400. A box wider than the main window gets a negative offset and
    // overhangs on both sides.
    Array pos{mainPos.x + INT((mainSize.width - box.width) / 2),
              mainPos.y + INT((mainSize.height - box.height) / 2)};

    const Ref<XbpDialog> dlg = fMakeDlgP(AppDesktop(), main, pos, size, cTitle.strOr(""), {}, true,
                                         true, lFixed.logicalOr(false));
    dlg->setModalState(kAppModal);
    // Shared, because the callbacks hold the flag and the returned dialog may outlive this call.
    auto exit = std::make_shared<bool>(false);
    auto ok = std::make_shared<Ref<XbpPushButton>>();
    // The button is made later, so focus may arrive while the handle is still empty.
    dlg->setInputFocus = [ok](const Value&, const Value&, const Ref<XbpWindow>&) {
        if (*ok) SetAppFocus(*ok);
    };
    dlg->close = [exit](const Value&, const Value&, const Ref<XbpWindow>&) { *exit = true; };

    const Ref<XbpDrawingArea> area = dlg->drawingArea();
    Array layout = fOffsAbout(area);
    const SizeWH logo = aLogo.isArray() ? SizeWH::from(aLogo) : SizeWH{36, 36};
    const SizeWH cell = sizeOf(layout[kAboutLogo].array());
    const PosXY cellPos = posOf(layout[kAboutLogo].array());
    // The logo keeps its top edge and grows downward: at height 36 in a cell 20 high, y drops by
    // 16 and the text block below loses 16 of its height.
    const double lower = logo.height - cell.height;
    layout[kAboutLogo] =
        Array{Array{cellPos.x - (logo.width - cell.width) / 2, cellPos.y - lower}, logo.toArray()};
    const SizeWH textSize = sizeOf(layout[kAboutText].array());
    layout[kAboutText].array()[kRectSize] = Array{textSize.width, textSize.height - lower};

    const std::string font = cFontHelp.isText() ? cFontHelp.str() : fBuiFont(kAboutFontRole);
    area->setFontCompoundName(font);

    const Array logoRect = layout[kAboutLogo].array();
    const Ref<XbpMLE> frame =
        fxMLE(area, logoRect[kRectPos], logoRect[kRectSize], Value(""), false, false, false, false);
    auto picture = make<XbpStatic>(frame, Ref<XbpWindow>(), PosXY{0, 0}, logo);
    picture->type = kStaticBitmap;
    picture->setCaption(fBuiLogo(nLogoBmp.numOr(kLogoResource)));
    picture->create();

    const Array textRect = layout[kAboutText].array();
    const Ref<XbpStatic> text =
        fxStaticLCR(area, area, textRect[kRectPos], textRect[kRectSize], "", "C", "T", true);
    const Array lines = blockLines(cCopyR);
    // Lines and font are captured by value, as the window keeps this handler for later repaints.
    const auto drawText = [lines, font](const Value&, const Value&, const Ref<XbpWindow>& self) {
        fGraStringlockPS(self, lines, font);
    };
    text->paint = drawText;
    drawText({}, {}, text);

    const Array creditsRect = layout[kAboutCredits].array();
    fxStaticLCR(area, area, creditsRect[kRectPos], creditsRect[kRectSize], cCopyRA, "C", "T", true);

    area->paint = [](const Value&, const Value&, const Ref<XbpWindow>& self) {
        drawSeparator(self);
    };
    drawSeparator(area);

    const Array okRect = layout[kAboutOk].array();
    *ok = fxButtonA(area, area, okRect[kRectPos], okRect[kRectSize], "Ok");
    (*ok)->activate = [exit](const Value&, const Value&, const Ref<XbpWindow>&) { *exit = true; };
    (*ok)->keyboard = [exit](const Value& key, const Value&, const Ref<XbpWindow>&) {
        if (key.numOr(0) == kKeyEnter || key.numOr(0) == kKeyEsc) *exit = true;
    };

    // The flag is cleared after showing, so that nothing set before then ends the loop at once.
    dlg->show();
    SetAppFocus(*ok);
    *exit = false;
    serve(*exit);

    // Application modality is lifted before the main window is given the focus back. The caller
    // receives a dialog that is already destroyed.
    dlg->setModalState(kModeless);
    dlg->destroy();
    SetAppFocus(main);
    return dlg;
}

void fMenuHelpAbout(const Value& item, const Value& iSubItem, const Value& cAboutXS,
                    const Value& cCopyRightS, const Value& cCopyRightAS, const Value& aAboutS) {
    // The main window takes the focus for every item, though only item 3 opens the box.
    SetAppFocus(AppDesktop()->childFromName(1));
    if (item.numOr(0) != 3) return;
    fMakeAbout(cAboutXS, Value(), Value(), cCopyRightS, cCopyRightAS, Value(),
               completeSize(aAboutS), Value(), Value(), Value(), Value(), Value(), Value(), false);
}
