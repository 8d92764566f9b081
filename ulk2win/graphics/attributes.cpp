// Line, marker, string and area attributes set from short argument lists, and polylines from
// the current position.
#include "ulk2win/graphics/graphics.h"

namespace {

// Without a value the entry is not touched, so it keeps a default set before or stays without a
// value.
void setIf(Array& attrs, std::size_t position, std::optional<double> value) {
    if (value) attrs[position] = *value;
}

}  // namespace

void fSetAttrLine(XbpPresSpace& oPS, const Array& aTypeS) {
    Array attrs(kLineAttrCount);
    for (std::size_t i = 1; i <= kLineAttrCount; ++i)
        attrs[i] = aTypeS.get(i);
    GraSetAttrLine(oPS, attrs);
}

void fxSetAttrLine(XbpPresSpace& oPS, std::optional<double> nAtt, std::optional<double> nColor) {
    Array attrs(kLineAttrCount);
    setIf(attrs, kLineAttrColor, nColor);
    setIf(attrs, kLineAttrType, nAtt);
    GraSetAttrLine(oPS, attrs);
}

// Symbols count from 1 and the table from 0, hence the shift by one. A number outside the table
// leaves the marker attributes as they are.
void fxSetAttrMarker(XbpPresSpace& oPS, int nSym) {
    if (nSym < 1 || nSym > static_cast<int>(kMarkerTable.size())) return;
    Array attrs(kMarkerAttrCount);
    attrs[kMarkerAttrSymbol] = kMarkerTable[static_cast<std::size_t>(nSym - 1)].symbol;
    GraSetAttrMarker(oPS, attrs);
}

// Only the box entry is passed on; whatever else the list holds is ignored.
void fSetAttrMarker(XbpPresSpace& oPS, const Array& aMarkerT) {
    Array attrs(kMarkerAttrCount);
    attrs[kMarkerAttrBox] = aMarkerT.get(kMarkerAttrBox);
    GraSetAttrMarker(oPS, attrs);
}

// Only the text colour can be chosen, with red as its default; the background is that of the
// dialogs.
void fxSetAttrString(XbpPresSpace& oPS, std::optional<double> nCol) {
    Array attrs(kStringAttrCount);
    attrs[kStringAttrColor] = nCol.value_or(kColorRed);
    attrs[kStringAttrBackColor] = kColorDialogBackground;
    GraSetAttrString(oPS, attrs);
}

void fxSetAttrArea(XbpPresSpace& oPS, std::optional<double> nFGc, std::optional<double> nBGc,
                   std::optional<double> nSym) {
    Array attrs(kAreaAttrCount);
    // The defaults apply only when all three arguments are missing. With a foreground colour
    // alone, the symbol and the background stay without a value instead of becoming solid and
    // white.
    if (!nSym && !nFGc && !nBGc) {
        attrs[kAreaAttrSymbol] = kGraFillSolid;
        attrs[kAreaAttrColor] = kColorBlack;
        attrs[kAreaAttrBackColor] = kColorWhite;
    }
    setIf(attrs, kAreaAttrSymbol, nSym);
    setIf(attrs, kAreaAttrColor, nFGc);
    setIf(attrs, kAreaAttrBackColor, nBGc);
    GraSetAttrArea(oPS, attrs);
}

// Sets area, line and string attributes in one call. nFGcol colours lines and text, and also the
// area when nAAcolor is missing. With nAAcolor alone, the area takes that colour and lines and
// text are black.
void fGraAttribut(XbpPresSpace& oPs, std::optional<double> nAAcolor, std::optional<double> nALtype,
                  std::optional<double> nSymbol, std::optional<double> nFGcol) {
    const double color = nFGcol.value_or(kColorBlack);

    Array area(kAreaAttrCount);
    area[kAreaAttrColor] = color;
    area[kAreaAttrBackColor] = kColorWhite;
    area[kAreaAttrSymbol] = kGraFillSolid;
    // These calls must follow the defaults above, which they overwrite where an argument is given.
    // nAAcolor goes into both the foreground and the background of the area.
    setIf(area, kAreaAttrSymbol, nSymbol);
    setIf(area, kAreaAttrColor, nAAcolor);
    setIf(area, kAreaAttrBackColor, nAAcolor);
    GraSetAttrArea(oPs, area);

    Array line(kLineAttrCount);
    line[kLineAttrColor] = color;
    line[kLineAttrType] = nALtype.value_or(kLineSolid);
    GraSetAttrLine(oPs, line);

    Array text(kStringAttrCount);
    text[kStringAttrColor] = color;
    text[kStringAttrBackColor] = kColorBlack;
    GraSetAttrString(oPs, text);
}

// Each line starts where the one before ended, so the caller sets the position of the first
// beforehand. An entry that gives no point is passed over, and the next line then joins its
// neighbours directly.
void DrawPolyLine(XbpPresSpace& oPS, const Array& aPoints, const Value& aSubScript) {
    const auto lineTo = [&](const Value& point) {
        if (const auto p = graPointOf(point)) GraLine(oPS, std::nullopt, *p);
    };
    if (!aSubScript.isArray()) {
        for (const Value& point : aPoints)
            lineTo(point);
        return;
    }
    // The list chooses the points and their order, and may repeat one: 1, 2, 3, 1 closes a
    // triangle begun at point 1.
    for (const Value& n : aSubScript.array()) {
        // An entry that is no number counts as 0 and is skipped like any other outside the points.
        // The range is tested before the conversion to an unsigned index, which drops fractions:
        // 2.7 picks point 2.
        const double at = n.numOr(0);
        if (at >= 1 && at <= static_cast<double>(aPoints.size()))
            lineTo(aPoints[static_cast<std::size_t>(at)]);
    }
}
