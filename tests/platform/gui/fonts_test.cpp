/*
 * Checks how font names become real fonts and how those fonts measure. A face goes through
 * mapFontFace to a family with bold and italic flags, while a compound name such as "12.Courier
 * New" gives an XbpFont its point size and face. The rest covers sizes at both extremes and the
 * font that a presentation space holds. Widths and matched families are compared with fixed
 * values, so Liberation Mono has to be installed.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <limits>

#include "platform/gui/gui.h"
#include "tests/platform/gui/canvas.h"

namespace {

TEST(MapFontFace, MapsTheFacesOfTheProgramToInstalledOnes) {
    struct Case {
        std::string face;
        QString family;
        bool bold;
        bool italic;
    };
    // Style words at the end of a face become flags: "Courier New Bold Italic" gives Liberation
    // Mono with both set. Fixedsys and System come out bold without such a word, and an unknown or
    // empty face falls back to Liberation Sans.
    const Case cases[] = {
        {"Arial", "Liberation Sans", false, false},
        {"arial", "Liberation Sans", false, false},
        {"Arial Bold", "Liberation Sans", true, false},
        {"Courier New", "Liberation Mono", false, false},
        {"Courier New Bold Italic", "Liberation Mono", true, true},
        {"Times New Roman Italic", "Liberation Serif", false, true},
        {"Tahoma", "DejaVu Sans", false, false},
        {"MS Sans Serif", "DejaVu Sans", false, false},
        {std::string(kConsoleFontFace), "DejaVu Sans Mono", false, false},
        {"Terminal", "DejaVu Sans Mono", false, false},
        {"Fixedsys", "DejaVu Sans Mono", true, false},
        {"System", "DejaVu Sans", true, false},
        {"Modern", "URW Gothic", false, false},
        {"Roman Italic", "Liberation Serif", false, true},
        {"Script", "Z003", false, false},
        {"DejaVu Serif", "DejaVu Serif", false, false},
        {"No Such Face Anywhere", "Liberation Sans", false, false},
        {"", "Liberation Sans", false, false},
    };
    for (const auto& c : cases) {
        const FontFace face = mapFontFace(c.face);
        EXPECT_EQ(face.family, c.family) << c.face;
        EXPECT_EQ(face.bold, c.bold) << c.face;
        EXPECT_EQ(face.italic, c.italic) << c.face;
    }
}

TEST(XbpFont, IsMadeFromACompoundFontName) {
    struct Case {
        std::string name;
        double size;
        std::string family;
        bool bold;
    };
    // The size is the number before the dot. Without one it is 0 and the text before the dot is
    // dropped, so "x.Arial" still gives Arial. Style words stay in familyName.
    const Case cases[] = {
        {"8.Arial", 8, "Arial", false},
        {"10.Arial Bold", 10, "Arial Bold", true},
        {"12.Terminal Bold", 12, "Terminal Bold", true},
        {"Arial", 0, "Arial", false},
        {".Arial", 0, "Arial", false},
        {"x.Arial", 0, "Arial", false},
    };
    for (const auto& c : cases) {
        XbpFont font;
        ASSERT_TRUE(font.create(c.name)) << c.name;
        EXPECT_EQ(font.nominalPointSize, c.size) << c.name;
        EXPECT_EQ(font.familyName, c.family) << c.name;
        // QFontInfo describes the font Qt matched, not the one requested.
        EXPECT_EQ(QFontInfo(font.qfont()).bold(), c.bold) << c.name;
        EXPECT_TRUE(font.isCreated());
    }
}

TEST(XbpFont, KnowsItsSizeAtNinetySixDpi) {
    XbpFont font;
    font.create("12.Courier New");
    EXPECT_EQ(font.compoundName(), "12.Courier New");
    EXPECT_EQ(QFontInfo(font.qfont()).family(), "Liberation Mono");
    // A letter of this fixed-width font advances 0.6 of the pixel size, so 9.6 pixels.
    EXPECT_NEAR(font.metrics().horizontalAdvance("M"), 16 * 0.6, 0.1);  // 12 pt = 16 px
    EXPECT_GT(font.height, 16);
    EXPECT_NEAR(font.width, 9.6, 0.1);

    XbpFont tiny;
    tiny.create("0.Arial");
    XbpFont one;
    one.create("1.Arial");
    EXPECT_EQ(tiny.metrics().height(), one.metrics().height());

    // Without a point size, create() derives it from the pixel height: 20 * 72 / 96 = 15.
    XbpFont byHeight;
    byHeight.familyName = "Courier New";
    byHeight.height = 20;
    byHeight.create();
    EXPECT_DOUBLE_EQ(byHeight.nominalPointSize, 15);
    EXPECT_EQ(byHeight.compoundName(), "15.Courier New");
}

// Qt measures fonts beyond about 13,000 points with negative line heights, and from 50,000
// points on as a small fallback font: a font of any size is made and measured at the largest
// size, for presentation spaces and for windows alike.
TEST(XbpFont, ASizeBeyondTheLargestIsMadeAtTheLargest) {
    XbpFont largest;
    largest.create("10000.Tahoma");
    ASSERT_GT(largest.metrics().height(), 0);
    XbpFont smaller;
    smaller.create("1000.Tahoma");
    // Ten times the points give about ten times the height; 9 leaves room for rounding. This shows
    // that 10000 points are not themselves cut down.
    EXPECT_GT(largest.metrics().height(), 9 * smaller.metrics().height());
    for (const char* name : {"14000.Tahoma", "50000.Tahoma", "100000.Tahoma", "1E20.Tahoma",
                             "66666666666666666666666666666666666666666666.Tahoma"}) {
        SCOPED_TRACE(name);
        XbpFont font;
        font.create(name);
        EXPECT_EQ(font.nominalPointSize, kLargestFontPoints);
        EXPECT_EQ(font.metrics().height(), largest.metrics().height());
        EXPECT_EQ(font.metrics().horizontalAdvance("graf1"),
                  largest.metrics().horizontalAdvance("graf1"));
        EXPECT_EQ(qFontOf(name).pixelSize(), qFontOf("10000.Tahoma").pixelSize());
    }
    // Setting the field directly skips the reading of a name, so create() has to limit the size
    // too.
    XbpFont infinite;
    infinite.familyName = "Tahoma";
    infinite.nominalPointSize = std::numeric_limits<double>::infinity();
    infinite.create();
    EXPECT_EQ(infinite.metrics().height(), largest.metrics().height());
}

TEST(GraSetFont, ReturnsTheFontBeforeAndFallsBackWhenTheFontIsDestroyed) {
    Canvas canvas(10, 10);
    auto& ps = canvas.space();
    // Measured before a font is set, as the reference for the fallback at the end.
    const double defaultWidth = GraQueryTextBox(ps, "MMMM").width();

    auto big = make<XbpFont>();
    big->create("24.Arial");
    EXPECT_FALSE(GraSetFont(ps, big));
    EXPECT_GT(GraQueryTextBox(ps, "MMMM").width(), 2 * defaultWidth);

    auto other = make<XbpFont>();
    other->create("9.Tahoma");
    EXPECT_EQ(GraSetFont(ps, other), big);
    // Called without a font, GraSetFont returns the one set last.
    EXPECT_EQ(GraSetFont(ps), other);

    other->destroy();
    EXPECT_EQ(GraQueryTextBox(ps, "MMMM").width(), defaultWidth);
}

}  // namespace
