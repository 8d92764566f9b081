/*
 * Measures and draws text in presentation spaces and compares the two. A test sets font, alignment
 * and colours on a space, asks GraQueryTextBox for the box relative to the text's starting point,
 * and draws with GraStringAt; the ink must then lie in that box moved to the drawing point.
 * Coordinates run upward from the lower left. Other tests cover rotation, the fill behind the
 * text, independence from the device's resolution, and the code pages by which bytes become
 * characters.
 */
#include <gtest/gtest.h>

#include "platform/gui/gui.h"
#include "platform/gui/pres_space_impl.h"
#include "tests/platform/gui/canvas.h"

namespace {

// The compound name gives the size in points before the dot and the family after it, as in
// "12.Arial".
Ref<XbpFont> font(std::string_view compoundName) {
    auto f = make<XbpFont>();
    f->create(compoundName);
    return f;
}

// Both GraQueryTextBox and GraStringAt go by this setting, so a box measured after the call fits
// text drawn after it.
void setAlignment(XbpPresSpace& ps, int h, int v) {
    GraSetAttrString(ps, attrs(kStringAttrCount, {{kStringAttrHAlign, h}, {kStringAttrVAlign, v}}));
}

TEST(GraQueryTextBox, GivesTheFourCornersAboutTheStartOfTheBaseline) {
    Canvas canvas(10, 10);
    auto& ps = canvas.space();
    GraSetFont(ps, font("12.Arial"));
    const GraTextBox box = GraQueryTextBox(ps, "Graph");
    EXPECT_EQ(box.topLeft.x, 0);
    EXPECT_EQ(box.bottomLeft.x, 0);
    // The baseline is y 0, so the top edge lies at the ascent and the bottom edge at minus the
    // descent.
    EXPECT_GT(box.topLeft.y, 0);
    EXPECT_LT(box.bottomLeft.y, 0);
    EXPECT_EQ(box.topRight.y, box.topLeft.y);
    EXPECT_EQ(box.bottomRight.y, box.bottomLeft.y);
    EXPECT_EQ(box.topRight.x, box.bottomRight.x);
    // 12 points are 16 pixels at 96 dpi; the box holds ascent and descent.
    EXPECT_GT(box.height(), 16);
    EXPECT_LT(box.height(), 22);
    EXPECT_GT(GraQueryTextBox(ps, "Graphs").width(), box.width());
    // The height comes from the font and not from the glyphs, so an empty text has no width but
    // the full height.
    EXPECT_EQ(GraQueryTextBox(ps, "").width(), 0);
    EXPECT_EQ(GraQueryTextBox(ps, "").height(), box.height());

    const Array asArray = box.toArray();
    ASSERT_EQ(asArray.size(), 4u);
    // Indexes start at 1, for the corners as for x and y within them. Corner 2 is at the lower
    // left, corner 1 above it and corner 4 on the right side, so these differences give width and
    // height.
    EXPECT_EQ(asArray[4].array()[1].num() - asArray[2].array()[1].num(), box.width());
    EXPECT_EQ(asArray[1].array()[2].num() - asArray[2].array()[2].num(), box.height());
}

TEST(GraQueryTextBox, MovesWithTheAlignment) {
    Canvas canvas(10, 10);
    auto& ps = canvas.space();
    const GraTextBox plain = GraQueryTextBox(ps, "Axis");
    const double w = plain.width();
    // The default alignment puts the baseline's start at the origin, so the upper edge is the
    // ascent itself and the lower edge its counterpart with the sign turned.
    const double ascent = plain.topLeft.y;
    const double descent = -plain.bottomLeft.y;
    struct Case {
        int h;
        int v;
        double left;
        double top;
    };
    // Left and top are where the box's upper-left corner must land. With a width of 30, an ascent
    // of 12 and a descent of 4, centring gives left -15, top alignment 0, bottom alignment 16 and
    // half alignment 8.
    const Case cases[] = {
        {kGraHAlignLeft, kGraVAlignBaseline, 0, ascent},
        {kGraHAlignCenter, kGraVAlignBaseline, -w / 2, ascent},
        {kGraHAlignRight, kGraVAlignBaseline, -w, ascent},
        {kGraHAlignLeft, kGraVAlignTop, 0, 0},
        {kGraHAlignLeft, kGraVAlignBottom, 0, ascent + descent},
        {kGraHAlignCenter, kGraVAlignHalf, -w / 2, (ascent + descent) / 2},
    };
    for (const auto& c : cases) {
        setAlignment(ps, c.h, c.v);
        const GraTextBox box = GraQueryTextBox(ps, "Axis");
        EXPECT_NEAR(box.topLeft.x, c.left, 1e-9) << c.h << "/" << c.v;
        EXPECT_NEAR(box.topLeft.y, c.top, 1e-9) << c.h << "/" << c.v;
        EXPECT_NEAR(box.width(), w, 1e-9);
    }
}

TEST(GraStringAt, DrawsTheTextInsideItsBox) {
    const std::pair<int, int> alignments[] = {{kGraHAlignLeft, kGraVAlignBaseline},
                                              {kGraHAlignCenter, kGraVAlignHalf},
                                              {kGraHAlignRight, kGraVAlignTop}};
    for (const auto& [h, v] : alignments) {
        Canvas canvas(200, 80);
        auto& ps = canvas.space();
        GraSetFont(ps, font("14.Times New Roman"));
        setAlignment(ps, h, v);
        GraSetColor(ps, kColorBlue);
        // The point is in the middle of the canvas, so the text has room on whichever side the
        // alignment puts it.
        const GraPoint at{100, 40};
        EXPECT_TRUE(GraStringAt(ps, at, "Hygge"));
        const GraTextBox box = GraQueryTextBox(ps, "Hygge");
        const auto ink = canvas.inkBounds();
        // The ink bounds come as left, bottom, right, top. One pixel of slack allows for smoothed
        // glyph edges.
        EXPECT_GE(ink[0], at.x + box.bottomLeft.x - 1) << h << "/" << v;
        EXPECT_LE(ink[2], at.x + box.bottomRight.x + 1) << h << "/" << v;
        EXPECT_GE(ink[1], at.y + box.bottomLeft.y - 1) << h << "/" << v;
        EXPECT_LE(ink[3], at.y + box.topLeft.y + 1) << h << "/" << v;
        // The glyphs fill most of the box's width.
        EXPECT_GT(ink[2] - ink[0], 0.8 * box.width()) << h << "/" << v;
        EXPECT_GT(canvas.count(0x0000ff), 0);
        // The current position moves to the right end of the box. For right-aligned text that end
        // is the drawing point itself, since -w + w = 0.
        EXPECT_EQ(GraPos(ps).x, at.x + box.bottomRight.x);
    }
}

TEST(GraStringAt, RotatedTextRunsUpward) {
    Canvas canvas(100, 200);
    auto& ps = canvas.space();
    GraSetFont(ps, font("12.Arial"));
    const double width = GraQueryTextBox(ps, "Voltage").width();
    GraMatrix m;
    // The centre of the rotation is the point where the text starts, so that point stays in place
    // and the baseline runs straight up from it.
    GraRotate(ps, m, 90, {50, 40});
    ps.setGraTransform(m);
    GraStringAt(ps, GraPoint{50, 40}, "Voltage");
    const auto ink = canvas.inkBounds();
    EXPECT_GT(ink[3] - ink[1], 0.8 * width);  // along y
    EXPECT_LT(ink[2] - ink[0], 20);           // one line high across x
    EXPECT_LE(ink[2], 50 + 5);                // the glyphs stand left of the baseline
    EXPECT_GE(ink[1], 40 - 1);
    EXPECT_LE(ink[3], 40 + width + 1);
}

TEST(GraStringAt, OverpaintsTheBoxInTheBackColourWhenAsked) {
    Canvas canvas(120, 40);
    auto& ps = canvas.space();
    GraSetAttrString(ps, attrs(kStringAttrCount, {{kStringAttrBackColor, kColorYellow},
                                                  {kStringAttrBackMixMode, kGraBackMixOverpaint}}));
    GraStringAt(ps, GraPoint{10, 20}, "Back");
    const GraTextBox box = GraQueryTextBox(ps, "Back");
    // Below the baseline "Back" has no ink, and the box reaches down to the descent.
    EXPECT_EQ(canvas.at(10, 19), 0xffff00u);
    EXPECT_EQ(canvas.at(static_cast<int>(10 + box.width()) - 1, 19), 0xffff00u);
    // One pixel left of the box stays white, and so does the pixel two above its top: the fill
    // covers the box and no more.
    EXPECT_EQ(canvas.at(9, 19), 0xffffffu);
    EXPECT_EQ(canvas.at(10, static_cast<int>(20 + box.topLeft.y) + 2), 0xffffffu);

    // A back colour alone fills nothing; the mix mode must ask for it.
    Canvas plain(120, 40);
    GraSetAttrString(plain.space(),
                     attrs(kStringAttrCount, {{kStringAttrBackColor, kColorYellow}}));
    GraStringAt(plain.space(), GraPoint{10, 20}, "Back");
    EXPECT_EQ(plain.count(0xffff00), 0);
}

TEST(GraStringAt, TextMetricsDoNotDependOnTheDevicesResolution) {
    double widths[2];
    int i = 0;
    for (const int dotsPerMeter : {2835, 11811}) {  // 72 and 300 dpi
        QImage image(100, 50, QImage::Format_RGB32);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        XbpPresSpace ps;
        ps.create(&image);
        GraSetFont(ps, font("10.Arial"));
        widths[i++] = GraQueryTextBox(ps, "Same on every machine").width();
    }
    // The widths are compared exactly, since even a rounding difference could lay out the same
    // text differently on another device.
    EXPECT_EQ(widths[0], widths[1]);
}

TEST(GraStringAt, TenthMillimetrePagesGiveTextItsPhysicalSize) {
    // The same text on a pixel page at 96 dpi and on a 0.1 mm page at 254 dpi, where a unit
    // is a pixel: the second is 254 / 96 times the first, in the box and in the ink.
    Canvas screen(400, 100);
    GraSetFont(screen.space(), font("20.Arial"));
    GraStringAt(screen.space(), GraPoint{10, 30}, "HHH");
    const GraTextBox screenBox = GraQueryTextBox(screen.space(), "HHH");
    const auto screenInk = screen.inkBounds();

    QImage page = tenthMillimetreImage(1000, 250);
    XbpPresSpace ps;
    ps.create(&page, {}, kGraUnitTenthMm);
    GraSetFont(ps, font("20.Arial"));
    GraStringAt(ps, GraPoint{10, 30}, "HHH");
    // Painting on the image ends before its pixels are read. The space can still measure
    // afterwards.
    ps.endPaint();
    const GraTextBox pageBox = GraQueryTextBox(ps, "HHH");
    // These are image rows, which count downward: bottom ends as the smallest inked row and top as
    // the largest. Only their distance is used.
    int top = -1, bottom = page.height();
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if ((page.pixel(x, y) & 0xffffff) != 0xffffff) {
                bottom = std::min(bottom, y);
                top = std::max(top, y);
            }
    // An inch has 254 units of 0.1 mm and 96 screen pixels, so the factor is about 2.65.
    const double scale = 254.0 / 96.0;
    EXPECT_NEAR(pageBox.width(), screenBox.width() * scale, 1e-6);
    EXPECT_NEAR(pageBox.height(), screenBox.height() * scale, 1e-6);
    // The capital H of 20 points stands about 5 mm high (cap height 0.73 em of 7.06 mm).
    const int inkHeight = top - bottom + 1;
    EXPECT_NEAR(inkHeight, (screenInk[3] - screenInk[1] + 1) * scale, 3);
    // 0.73 x 7.06 mm is about 5.15 mm, or 51 units; the 3 units of tolerance take up rounding to
    // whole pixels.
    EXPECT_NEAR(inkHeight, 51, 3);
}

// Byte 0xDB is a full block in the OEM set and the letter Ű in code page 1250: the font's code
// page decides which one is drawn and measured.
TEST(GraStringAt, AFontOfTheOemSetDrawsItsCharacters) {
    // Family, size, place and byte are the same in both calls, so a difference in ink can come
    // only from the code page.
    const auto inkOf = [](int codePage) {
        Canvas canvas(60, 60);
        const Ref<XbpFont> f = make<XbpFont>();
        f->familyName = "Terminal";
        f->nominalPointSize = 24;
        f->codePage = codePage;
        f->configure();
        GraSetFont(canvas.space(), f);
        GraStringAt(canvas.space(), GraPoint{10, 20}, "\xdb");
        return canvas.inkCount();
    };
    const int block = inkOf(kCodePageOem);
    const int letter = inkOf(238);
    // A full block fills its cell while a letter is made of strokes, so twice the ink tells them
    // apart without comparing shapes.
    EXPECT_GT(block, 2 * letter) << block << " " << letter;
}

TEST(TextConversion, ReadsCodePage1250AndUtf8) {
    // Bytes that form valid UTF-8 are read as such, and others as code page 1250. So C5 A0 becomes
    // one letter, while a lone C5 is an unfinished sequence and falls back to the code page.
    const std::pair<std::string, QString> cases[] = {
        {"plain", "plain"},
        {"\x8a\x9a\xc8\xe8\x8e\x9e", QString::fromUtf8("ŠšČčŽž")},
        {"\x80 \xb0\xe4", QString::fromUtf8("€ °ä")},
        {"\xc5\xa0ola", QString::fromUtf8("Šola")},  // valid UTF-8 stays UTF-8
        {"\xc5", QString::fromUtf8("Ĺ")},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(toQString(bytes), text) << bytes;
}

}  // namespace
