/*
 * Checks how colour numbers turn into pixels and how drawing attributes are kept. A number is
 * either a palette index, the dialog background or an RGB value packed above 16777216. The tests
 * look at the conversion functions themselves and at pixels drawn on a small Canvas. Attributes
 * belong to a presentation space, and the GraSetAttr functions return those in force before the
 * call, so calling one without an array simply reads them.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>

#include "platform/gui/gui.h"
#include "tests/platform/gui/canvas.h"

namespace {

// Every number is checked twice, by direct conversion and by drawing one pixel. The packed form
// keeps red in its lowest byte, whereas QRgb keeps it above green and blue: {1, 2, 3} packs to 1 +
// 512 + 196608 + 16777216 but shows as 0x010203.
TEST(ColorNumber, NamesThePaletteRgbColoursAndTheDialogBackground) {
    const std::pair<double, QRgb> cases[] = {
        {kColorWhite, 0xffffff},
        {kColorBlack, 0x000000},
        {kColorBlue, 0x0000ff},
        {kColorRed, 0xff0000},
        {kColorPink, 0xff00ff},
        {kColorGreen, 0x00ff00},
        {kColorCyan, 0x00ffff},
        {kColorYellow, 0xffff00},
        {kColorDarkGray, 0x808080},
        {kColorDarkBlue, 0x000080},
        {kColorDarkRed, 0x800000},
        {kColorDarkPink, 0x800080},
        {kColorDarkGreen, 0x008000},
        {kColorDarkCyan, 0x008080},
        {kColorBrown, 0x808000},
        {kColorPaleGray, 0xc0c0c0},
        {GraMakeRGBColor({1, 2, 3}), 0x010203},
        {kColorDialogBackground,
         QGuiApplication::palette().color(QPalette::Window).rgb() & 0xffffff},
    };
    for (const auto& [number, rgb] : cases) {
        ASSERT_TRUE(colorFromNumber(number)) << number;
        EXPECT_EQ(colorFromNumber(number)->rgb() & 0xffffff, rgb) << number;

        Canvas canvas(3, 3);
        GraSetColor(canvas.space(), number);
        GraLine(canvas.space(), GraPoint{1, 1}, {1, 1});
        EXPECT_EQ(canvas.at(1, 1), rgb) << number;
    }
    // 16777215 is one below the lowest packed colour, and 33554432 is one above the highest,
    // 16777216 + 16777215.
    for (const double none : {-1.0, 16.0, 300.0, 16777215.0, 33554432.0})
        EXPECT_FALSE(colorFromNumber(none)) << none;
}

// Intensities outside 0 to 255 are cut to the nearest end before packing: {300, -5, 256} counts as
// {255, 0, 255}.
TEST(GraMakeRGBColor, PacksAndCutsTheIntensities) {
    const std::pair<std::array<int, 3>, int> cases[] = {
        {{0, 0, 0}, 16777216},
        {{255, 255, 255}, 16777216 + 16777215},
        {{10, 20, 30}, 10 + 20 * 256 + 30 * 65536 + 16777216},
        {{300, -5, 256}, 255 + 0 + 255 * 65536 + 16777216},
    };
    for (const auto& [rgb, number] : cases)
        EXPECT_EQ(GraMakeRGBColor(rgb), number);

    EXPECT_EQ(GraGetRGBIntensity(GraMakeRGBColor({10, 20, 30})), (std::array<int, 3>{10, 20, 30}));
    for (const double notRgb : {0.0, 15.0, -2.0, 16777215.0, 33554432.0})
        EXPECT_FALSE(GraGetRGBIntensity(notRgb)) << notRgb;
}

TEST(ColorTable, MapsTriplesAndTakesNewEntries) {
    Canvas canvas(3, 3);
    auto& ps = canvas.space();
    EXPECT_EQ(ps.maxColorIndex(), 255);
    // With true as second argument only an exact match counts, and a triple not in the table gives
    // no index. Without it the nearest entry is taken, so {250, 5, 5} also maps to 3.
    EXPECT_EQ(ps.mapColor({255, 0, 0}, true), 3);
    EXPECT_EQ(ps.mapColor({20, 30, 40}, true), std::nullopt);
    EXPECT_EQ(ps.mapColor({250, 5, 5}), 3);

    // Index 16 is no colour to colorFromNumber(), but becomes usable in this space once its table
    // has an entry there. The table ends at 255, so setting 256 is refused.
    EXPECT_TRUE(ps.setColorIndex(16, {20, 30, 40}));
    EXPECT_EQ(ps.mapColor({20, 30, 40}, true), 16);
    GraSetColor(ps, 16);
    GraLine(ps, GraPoint{1, 1}, {1, 1});
    EXPECT_EQ(canvas.at(1, 1), 0x141e28u);

    // Redefining an entry changes what is drawn with it from then on.
    ps.setColorIndex(16, {200, 0, 0});
    GraLine(ps, GraPoint{0, 0}, {0, 0});
    EXPECT_EQ(canvas.at(0, 0), 0xc80000u);
    EXPECT_EQ(canvas.at(1, 1), 0x141e28u);
    EXPECT_FALSE(ps.setColorIndex(256, {0, 0, 0}));
}

TEST(GraSetAttr, LeavesNilElementsAndReturnsTheAttributesBefore) {
    Canvas canvas(3, 3);
    auto& ps = canvas.space();
    Array before = GraSetAttrLine(ps, attrs(kLineAttrCount, {{kLineAttrWidth, 2}}));
    // The returned array describes the state before the call, so the width of 2 shows up only in
    // the next call's result.
    EXPECT_EQ(before[kLineAttrWidth].num(), 0);
    before = GraSetAttrLine(ps, attrs(kLineAttrCount, {{kLineAttrType, kLineDot}}));
    EXPECT_EQ(before[kLineAttrWidth].num(), 2);
    EXPECT_EQ(before[kLineAttrType].num(), kLineSolid);
    const Array now = GraSetAttrLine(ps);
    EXPECT_EQ(now[kLineAttrWidth].num(), 2);
    EXPECT_EQ(now[kLineAttrType].num(), kLineDot);

    GraSetAttrMarker(ps, attrs(kMarkerAttrCount, {{kMarkerAttrBox, Array{15, 15}}}));
    GraSetAttrMarker(ps, attrs(kMarkerAttrCount, {{kMarkerAttrSymbol, kMarkerPlus}}));
    const Array marker = GraSetAttrMarker(ps);
    EXPECT_EQ(marker[kMarkerAttrBox].array()[1].num(), 15);
    EXPECT_EQ(marker[kMarkerAttrSymbol].num(), kMarkerPlus);

    // Elements of the wrong kind are ignored like NIL ones.
    GraSetAttrArea(ps, attrs(kAreaAttrCount, {{kAreaAttrColor, "red"}}));
    // 12345 is a number but names no colour, so it is passed over like the text before it, and the
    // area colour keeps its initial black.
    GraSetAttrArea(ps, attrs(kAreaAttrCount, {{kAreaAttrColor, 12345.0}}));
    EXPECT_EQ(GraSetAttrArea(ps)[kAreaAttrColor].num(), kColorBlack);

    const Array string = GraSetAttrString(ps, attrs(kStringAttrCount, {{5, "kept"}}));
    EXPECT_TRUE(string[5].isNil());
    EXPECT_EQ(GraSetAttrString(ps)[5].str(), "kept");
}

// One call reaches lines, markers, strings and areas. The unknown 999 must leave both the
// foreground and the background colour as the first call set them.
TEST(GraSetColor, SetsEveryForegroundAndBackColourButIgnoresUnknownNumbers) {
    Canvas canvas(3, 3);
    auto& ps = canvas.space();
    GraSetColor(ps, kColorRed, kColorYellow);
    GraSetColor(ps, 999);
    EXPECT_EQ(GraSetAttrLine(ps)[kLineAttrColor].num(), kColorRed);
    EXPECT_EQ(GraSetAttrMarker(ps)[kMarkerAttrColor].num(), kColorRed);
    EXPECT_EQ(GraSetAttrString(ps)[kStringAttrColor].num(), kColorRed);
    EXPECT_EQ(GraSetAttrArea(ps)[kAreaAttrColor].num(), kColorRed);
    EXPECT_EQ(GraSetAttrString(ps)[kStringAttrBackColor].num(), kColorYellow);
    EXPECT_EQ(GraSetAttrArea(ps)[kAreaAttrBackColor].num(), kColorYellow);
}

}  // namespace
