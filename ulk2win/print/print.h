// Printing and preview: the printer dialog, the preview window that shows and prints a caller's
// pages, and the arithmetic that fits the paper into the preview. What a page shows comes from
// a page painter that the caller names (PagePainter).
#pragma once

#include <array>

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
