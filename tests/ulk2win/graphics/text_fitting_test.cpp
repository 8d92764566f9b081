/*
 * Checks the functions that choose a font size for a given space, measure text and cut it to a
 * width. Expected extents come from extentAt, which measures in a presentation space of its own,
 * so the checks neither rely on the fitting code nor disturb its current font. The Fitting tests
 * work on a bare presentation space, where a fitted font becomes the current one and later calls
 * build on it. The WindowFonts tests ask the same of windows, whose own font has to stay as it
 * was.
 */
#include <gtest/gtest.h>

#include "tests/support/main_window_test.h"
#include "ulk2win/graphics/graphics.h"

namespace {

// The extent of a text at a size, measured apart from the functions under test.
double extentAt(const std::string& face, double size, const std::string& text, bool width,
                bool bold = false) {
    XbpPresSpace ps;
    ps.create();
    auto font = make<XbpFont>();
    font->familyName = face;
    font->nominalPointSize = size;
    font->bold = bold;
    font->create();
    GraSetFont(ps, font);
    const GraTextBox box = GraQueryTextBox(ps, text);
    return width ? box.width() : box.height();
}

// Each test gets a new fixture object and with it a new presentation space, so no font made
// current by one test reaches another.
class Fitting : public testing::Test {
  protected:
    void SetUp() override { ps->create(); }
    Ref<XbpPresSpace> ps = make<XbpPresSpace>();
};

// The fit moves in whole points, up or down from the size in the name. The result is right when
// its extent is within the target and one point more is beyond it, which holds from either
// starting side.
TEST_F(Fitting, TheTwoWayFitFindsTheLargestSizeWithinTheTarget) {
    const std::string text = "Vantor graph";
    const struct {
        const char* font;
        std::string text;
        double target;
        bool byWidth;
    } cases[] = {
        {"8.Arial", text, 150, true},   // grows
        {"40.Arial", text, 150, true},  // shrinks
        {"8.Times New Roman", text, 333, true},
        {"8.Arial", "Xg", 40, false},  // by height
        {"72.Courier New", "Xg", 40, false},
        {"8.Arial Bold", text, 150, true},  // the style word stays in the face
    };
    for (const auto& c : cases) {
        const Ref<XbpFont> font = fGetSetFontFit(*ps, c.target, c.text, c.font, c.byWidth);
        // An assertion, because the lines below read through the font.
        ASSERT_TRUE(font && font->isCreated()) << c.font;
        EXPECT_EQ(GraSetFont(*ps), font) << "the fitted font is current";
        const double size = font->nominalPointSize;
        const std::string face = font->familyName;
        // The face still includes a style word such as "Arial Bold", so extentAt measures the same
        // font that was fitted.
        EXPECT_LE(extentAt(face, size, c.text, c.byWidth), c.target) << c.font;
        EXPECT_GT(extentAt(face, size + 1, c.text, c.byWidth), c.target) << c.font;
    }
    EXPECT_EQ(fGetSetFontFit(*ps, 150, text, "8.Arial Bold")->familyName, "Arial Bold");
}

TEST_F(Fitting, TheTwoWayFitsStopsAndLimits) {
    const std::string text = "Vantor";
    const double atTen = extentAt("Arial", 10, text, true);
    // The rows are the ways out of the search. An exact hit or the stop flag keeps the starting
    // size, even when, as with target 5, the text is too wide. Size 0 is left at 0. Shrinking ends
    // at 1 and growing at kMaxFitPointSize, without which an empty text, 0 wide at each size,
    // would grow forever.
    const struct {
        const char* what;
        const char* font;
        std::string text;
        double target;
        bool stop;
        double size;
    } cases[] = {
        {"first extent on the target", "10.Arial", text, atTen, false, 10},
        {"stop asked for", "10.Arial", text, 5, true, 10},
        {"a size 0 name", "Arial", text, 500, false, 0},
        {"a name of size 0", "0.Arial", text, 5, false, 0},
        {"nothing fits", "10.Arial", text, 0.5, false, 1},
        {"a negative target", "10.Arial", text, -20, false, 1},
        {"an empty text never reaches the width", "10.Arial", "", 100, false, kMaxFitPointSize},
        {"a target beyond every size", "10.Arial", text, 1e12, false, kMaxFitPointSize},
        {"a start beyond every size", "5000.Arial", text, 1e12, false, kMaxFitPointSize},
    };
    for (const auto& c : cases) {
        const Ref<XbpFont> font =
            fGetSetFontFit(*ps, c.target, c.text, c.font, true, std::nullopt, false, false, c.stop);
        EXPECT_EQ(font->nominalPointSize, c.size) << c.what;
    }
}

// fGetSetFont only goes down from the size in the name, and from 20 if the name has none or 0.
// When nothing fits it ends at 0, where the two-way fit ends at 1.
TEST_F(Fitting, TheShrinkingFitNeverGrows) {
    const std::string text = "Vantor graph";
    // The target halfway between the bold widths at 11 and 12 points lets 11 fit and 12 not, so a
    // start at 14 must take three steps. Measuring in bold matters, as the regular face has other
    // widths.
    const double boldAt11 = extentAt("Arial", 11, text, true, true);
    const double boldAt12 = extentAt("Arial", 12, text, true, true);
    const struct {
        const char* what;
        const char* font;
        double target;
        bool bold;
        double size;
    } cases[] = {
        {"fits at once", "10.Arial", 1000, false, 10},
        {"no size in the name", "Arial", 1000, false, 20},
        {"size 0 in the name", "0.Arial", 1000, false, 20},
        {"bold, three points smaller", "14.Arial", (boldAt11 + boldAt12) / 2, true, 11},
        {"nothing fits", "10.Arial", 0.5, false, 0},
        {"a start beyond every size", "5000.Arial", 1e12, false, kMaxFitPointSize},
    };
    for (const auto& c : cases) {
        const Ref<XbpFont> font = fGetSetFont(*ps, c.target, text, c.font, std::nullopt, c.bold);
        EXPECT_EQ(font->nominalPointSize, c.size) << c.what;
        EXPECT_EQ(font->bold, c.bold) << c.what;
        EXPECT_EQ(GraSetFont(*ps), font) << c.what;
    }
    // Without a width taken from a known size, the result is checked from both sides: it fits, and
    // one point more does not.
    const Ref<XbpFont> shrunk = fGetSetFont(*ps, 100, text, "20.Arial");
    EXPECT_LE(extentAt("Arial", shrunk->nominalPointSize, text, true), 100);
    EXPECT_GT(extentAt("Arial", shrunk->nominalPointSize + 1, text, true), 100);
}

// The size is what stands before the first dot and the rest is the face, so "12.5.Small Fonts" is
// size 12 of "5.Small Fonts". A name without a dot is all face, and a size that is no number
// counts as 0. An explicit size wins over the one in the name.
TEST_F(Fitting, FontsFromCompoundNames) {
    // Called without a font, GraSetFont returns the current one. It is kept to show later that
    // fSetFontS creates fonts without selecting them.
    const Ref<XbpFont> before = GraSetFont(*ps);
    const struct {
        const char* name;
        std::optional<double> size;
        std::optional<double> codePage;
        double expectedSize;
        const char* face;
        int expectedCodePage;
    } cases[] = {
        {"10.Arial Bold", std::nullopt, std::nullopt, 10, "Arial Bold", 0},
        {"10.Arial", 14, 238, 14, "Arial", 238},
        {"10.Arial", std::nullopt, 0, 10, "Arial", 0},
        {"Courier New", std::nullopt, std::nullopt, 0, "Courier New", 0},
        {"x.Arial", std::nullopt, std::nullopt, 0, "Arial", 0},
        {"12.5.Small Fonts", std::nullopt, std::nullopt, 12, "5.Small Fonts", 0},
    };
    for (const auto& c : cases) {
        const Ref<XbpFont> font = fSetFontS(*ps, c.name, c.size, {}, {}, c.codePage);
        EXPECT_TRUE(font->isCreated()) << c.name;
        EXPECT_EQ(font->nominalPointSize, c.expectedSize) << c.name;
        EXPECT_EQ(font->familyName, c.face) << c.name;
        EXPECT_EQ(font->codePage, c.expectedCodePage) << c.name;
    }
    EXPECT_EQ(GraSetFont(*ps), before) << "not made current";

    // A point is 1/72 inch, so 20 pixels at 96 dpi are 20 * 72 / 96 = 15 points.
    const Ref<XbpFont> courier = fSetFont(*ps, 5);
    EXPECT_EQ(courier->familyName, "Courier New");
    EXPECT_EQ(courier->nominalPointSize, 15) << "20 pixels high at 96 dpi";
}

// The order of the calls matters. The first measures in the default font, the second names a font
// that then stays current, and the later calls without a name measure in that one.
TEST_F(Fitting, MeasuresInTheCurrentFontOrOneNamed) {
    const SizeWH plain = fGraStrLenPS(*ps, "Vantor");
    EXPECT_EQ(plain.width, extentAt("Arial", 8, "Vantor", true)) << "the default font";
    const SizeWH large = fGraStrLenPS(*ps, "Vantor", "20.Times New Roman");
    EXPECT_EQ(large.width, extentAt("Times New Roman", 20, "Vantor", true));
    EXPECT_EQ(large.height, extentAt("Times New Roman", 20, "Vantor", false));
    EXPECT_EQ(GraSetFont(*ps)->compoundName(), "20.Times New Roman") << "stays current";
    EXPECT_EQ(fGraStrLenPS(*ps, "Vantor").width, large.width);
    EXPECT_EQ(fGraStrLenPS(*ps, "").width, 0);
}

TEST_F(Fitting, ATextCutToAWidthEndsWithThreeDots) {
    const std::string text = "Weekly rain and snow at the \x9Akofja Loka station";
    const double whole = fGraStrLenPS(*ps, text).width;
    EXPECT_EQ(fitTextWidth(*ps, text, whole), text) << "a text that fits stays whole";
    // The widths run from just too narrow to room for a few characters. For each the cut must be
    // the longest that fits: a beginning of the text plus three dots, where one more character
    // would be too wide.
    for (const double width : {whole - 1, whole / 2, 40.0}) {
        SCOPED_TRACE(width);
        const std::string cut = fitTextWidth(*ps, text, width);
        // An assertion, since the next line takes three characters off the end and needs them to
        // be there.
        ASSERT_TRUE(cut.ends_with("..."));
        const std::string kept = cut.substr(0, cut.size() - 3);
        EXPECT_TRUE(text.starts_with(kept));
        EXPECT_LE(fGraStrLenPS(*ps, cut).width, width);
        // One character more would not fit.
        const std::string longer = text.substr(0, kept.size() + 1) + "...";
        EXPECT_GT(fGraStrLenPS(*ps, longer).width, width);
    }
    // A character of code page 1250 is cut whole; UTF-8 is cut between characters.
    EXPECT_EQ(fitTextWidth(*ps, "\x9A\x9A\x9A\x9A\x9A\x9A", fGraStrLenPS(*ps, "\x9A\x9A...").width),
              "\x9A\x9A...");
    // The input is five letters of two bytes each in UTF-8. The result holds the letter as its
    // single byte in code page 1250, so the width given is that of one such letter with the dots.
    EXPECT_EQ(fitTextWidth(*ps, "\xC5\xA1\xC5\xA1\xC5\xA1\xC5\xA1\xC5\xA1",
                           fGraStrLenPS(*ps, "\x9A...").width),
              "\x9A...");
    // Room for two dots cannot hold three, and the result is then empty, not a part of the dots.
    EXPECT_EQ(fitTextWidth(*ps, text, fGraStrLenPS(*ps, "..").width), "") << "not even the dots";
}

class WindowFonts : public MainWindowTest {
  protected:
    // The font has to be set before create. Without one the window falls back to 8.Arial, as
    // WindowFontsByName checks.
    Ref<XbpStatic> label(std::string_view font = {}) {
        auto s = make<XbpStatic>(Ref<XbpWindow>(mainWindow()->drawingArea()), Ref<XbpWindow>(),
                                 PosXY{10, 10}, SizeWH{200, 40});
        if (!font.empty()) s->setFontCompoundName(font);
        s->create();
        return s;
    }
};

// fFontWidthC counts the characters of the text that fit. fFontWidthCA gives the length of the
// first run of M that is too wide: in the width of "MM" two fit, so the answer is 3. If not even
// one M fits, it gives 6, the length of "Vantor".
TEST_F(WindowFonts, HowMuchTextAWidthHolds) {
    const auto window = label("8.Arial");
    const std::string text = "Vantor";
    const double five = extentAt("Arial", 12, text.substr(0, 5), true);
    const double mm = extentAt("Arial", 12, "MM", true);
    const struct {
        const char* what;
        double width;
        // An empty optional leaves that function out of the row.
        std::optional<int> fits;
        std::optional<int> mRun;
    } cases[] = {
        {"all of it", 1000, 6, std::nullopt}, {"five characters", five, 5, std::nullopt},
        {"two M", mm, std::nullopt, 3},       {"nothing", 1, 0, 6},
        {"a negative width", -5, 0, 6},
    };
    // Measured before the calls that name 12.Arial, so that the last check can show the window
    // still measures in its own font.
    const SizeWH before = fGraStrLen(window, text);
    for (const auto& c : cases) {
        if (c.fits) {
            EXPECT_EQ(fFontWidthC(window, "12.Arial", text, c.width), *c.fits) << c.what;
        }
        if (c.mRun) {
            EXPECT_EQ(fFontWidthCA(window, "12.Arial", text, c.width), *c.mRun) << c.what;
        }
    }
    const double wide = 1000;
    const int run = fFontWidthCA(window, "12.Arial", text, wide);
    // The run is the first that is too wide, so one M fewer still fits.
    EXPECT_LE(extentAt("Arial", 12, std::string(run - 1, 'M'), true), wide);
    EXPECT_GT(extentAt("Arial", 12, std::string(run, 'M'), true), wide);
    // An enormous width must still lead to an answer in finite time, so only a lower bound is
    // checked.
    EXPECT_GT(fFontWidthCA(window, "12.Arial", text, 1e12), 1000) << "ends";
    EXPECT_EQ(fGraStrLen(window, text).width, before.width) << "the window keeps its font";
}

TEST_F(WindowFonts, WindowFontsByName) {
    EXPECT_EQ(fGetFontName(label()), "8.Arial");
    EXPECT_EQ(fGetFontName(label("10.Arial Bold")), "10.Arial Bold");
    EXPECT_EQ(fGetFontName(label("9.Tahoma")), "9.Tahoma");
    EXPECT_EQ(fGraStrLen(label("14.Arial"), "Vantor").width, extentAt("Arial", 14, "Vantor", true));
}

// The size is the return value, 0 for a name without one. Width, height and name go out through
// pointers that may be left out or null, and the name keeps its style word.
TEST_F(WindowFonts, AttributesOfAFontOnTheApplicationWindow) {
    double width = 0;
    double height = 0;
    std::string name;
    EXPECT_EQ(fFontAttrib("10.Arial", &width, &height, &name), 10);
    // Created from the same compound name, this font supplies the expected width and height, so no
    // pixel figures are written into the test.
    auto reference = make<XbpFont>();
    reference->create("10.Arial");
    EXPECT_EQ(width, reference->width);
    EXPECT_EQ(height, reference->height);
    EXPECT_EQ(name, "10.Arial");
    EXPECT_EQ(fFontAttrib("Arial"), 0);
    EXPECT_EQ(fFontAttrib("12.Terminal Bold", nullptr, nullptr, &name), 12);
    EXPECT_EQ(name, "12.Terminal Bold");
}

}  // namespace
