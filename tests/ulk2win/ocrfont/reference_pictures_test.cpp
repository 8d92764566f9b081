// The glyphs of every table and renderer compared with pictures kept in data/, drawn large
// enough to read.
#include <gtest/gtest.h>

#include "tests/platform/gui/canvas.h"
#include "tests/support/reference_picture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_helpers.h"
#include "ulk2win/ocrfont/ocrfont.h"

namespace {

const std::string kReferenceDir = VANTOR_OCRFONT_REFERENCE_DIR;
const std::string kAllGlyphs = "1234567890\xA1\xDE\xE0";

void scaleBy(XbpPresSpace& ps, double factor) {
    GraMatrix m;
    m.m[0][0] = factor;
    m.m[1][1] = factor;
    ps.setGraTransform(m);
}

// A corner of an outline moved by one unit changes some 16 pixels; the rasteriser may move an
// edge pixel or two.
constexpr int kTolerance = 6;

TEST(ReferencePictures, TheOutlineRendererDrawsReadableDigitsAndSymbols) {
    Canvas canvas(1040, 150);
    scaleBy(canvas.space(), 4);
    Array offset{5, 5};
    fOCRFontLine(canvas.space(), offset, Array{Array{0, 0}, Array{13 * 19, 27}}, kAllGlyphs);
    EXPECT_EQ(offset[1].num(), 5 + 13 * 19);
    compareWithReferencePicture(*canvas.bitmap, kReferenceDir + "/outline_renderer.png",
                                kTolerance);
}

// Each outline table a row, drawn as the outline renderer draws: the table the renderer uses,
// its earlier drawing, the rounded table and the stroke-grid table.
TEST(ReferencePictures, EveryOutlineTable) {
    Canvas canvas(1180, 420);
    scaleBy(canvas.space(), 3);
    const struct {
        Array table;
        double cell;
        double y;
    } rows[] = {
        {fOcraOcrP(Array(kOcrGlyphCount)), 22, 104},
        {fOcraOcrP0(Array(kOcrGlyphCount)), 22, 72},
        {fOcraOcrS(Array(kOcrGlyphCount)), 22, 40},
        {fOcraOcr1(Array(kOcrGlyphCount), 30, 40), 30, 4},
    };
    for (const auto& row : rows)
        detail::drawOutlineGlyphs(canvas.space(), Array{4, row.y}, row.cell, row.table, kAllGlyphs);
    compareWithReferencePicture(*canvas.bitmap, kReferenceDir + "/outline_tables.png", kTolerance);
}

TEST(ReferencePictures, TheRectangleRendererInALargeFont) {
    const TempFolder folder;
    const CurrentDirGuard inFolder(folder.path());  // for its trace
    Canvas canvas(1000, 160);
    const Ref<XbpFont> font = make<XbpFont>();
    ASSERT_TRUE(font->create("72.Courier New"));
    GraSetFont(canvas.space(), font);
    Array offset{10, 20};
    fOCRFontBox(canvas.space(), offset, kAllGlyphs);
    compareWithReferencePicture(*canvas.bitmap, kReferenceDir + "/rectangle_renderer.png",
                                kTolerance);
}

}  // namespace
