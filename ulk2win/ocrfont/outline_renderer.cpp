// The outline renderer: each character's glyph stroked as a closed polygon and filled by the
// even-odd rule, one cell after the other.
#include "ulk2win/files/files.h"
#include "ulk2win/graphics/graphics.h"
#include "ulk2win/ocrfont/ocrfont.h"
#include "ulk2win/ocrfont/ocrfont_internal.h"

namespace {

// The glyph's outline moved by the offset; the table keeps its own points.
Array movedOutline(const Array& glyph, const Array& aOff) {
    Array moved;
    moved.reserve(glyph.size());
    for (const Value& point : glyph)
        moved.push(fAraAddInt(point.array(), aOff));
    return moved;
}

// Every edge once, the closing one from the last point back to the first included.
void strokeClosed(XbpPresSpace& oPS, const Array& outline) {
    const auto first = graPointOf(outline.get(1));
    GraPos(oPS, first);
    DrawPolyLine(oPS, outline);
    if (first) GraLine(oPS, std::nullopt, *first);
}

void fillEvenOdd(XbpPresSpace& oPS, const Array& outline) {
    GraPathBegin(oPS);
    GraPos(oPS, graPointOf(outline.get(1)));
    DrawPolyLine(oPS, outline);
    GraPathEnd(oPS);
    fGraAttribut(oPS);
    GraPathFill(oPS);
}

}  // namespace

void detail::drawOutlineGlyphs(XbpPresSpace& oPS, Array aOff, double cellWidth, const Array& table,
                               std::string_view cString) {
    for (const char c : cString) {
        const Array glyph = table[static_cast<std::size_t>(ocrGlyphNumber(c))].array();
        const Array outline = movedOutline(glyph, aOff);
        strokeClosed(oPS, outline);
        aOff[1] = aOff[1].num() + cellWidth;
        fillEvenOdd(oPS, outline);
    }
}

void fOCRFontLine(XbpPresSpace& oPS, Array aOff, const Array& aBox, std::string_view cString) {
    const Array first = aBox[1].array();
    const Array second = aBox[2].array();
    const double boxWidth = second[1].num() - first[1].num();
    const double boxHeight = second[2].num() - first[2].num();
    const double cellWidth = ocr::quotient(boxWidth, static_cast<double>(cString.size()));
    const Array table = fOcraOcrP(Array(kOcrGlyphCount), cellWidth, boxHeight);
    detail::drawOutlineGlyphs(oPS, aOff, cellWidth, table, cString);
}
