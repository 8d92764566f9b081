/*
 * Draws strings with fOCRFontLine on small canvases and checks pixels and the returned offset. The
 * pitch is the box width divided by the number of characters, while the glyphs keep their 18 by 27
 * size whatever the box; the offset ends one box width further on. Many tests build a Line, which
 * draws in its constructor, and then compare its picture with another drawing or probe single
 * pixels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/gui/canvas.h"
#include "tests/support/test_helpers.h"
#include "ulk2win/ocrfont/ocrfont.h"

namespace {

constexpr std::string_view kDigits = "1234567890";

Array box(double x1, double y1, double x2, double y2) {
    return Array{Array{x1, y1}, Array{x2, y2}};
}

// The string drawn in a box of the width given, and the offset afterwards.
struct Line {
    Canvas canvas{260, 70};
    Array offset;

    // Draws at once, so canvas and offset hold the result as soon as the object exists; offset is
    // handed over as a shared array and comes back moved.
    Line(std::string_view text, double x, double boxWidth, double boxHeight = 27) : offset{x, 20} {
        fOCRFontLine(canvas.space(), offset, box(0, 0, boxWidth, boxHeight), text);
    }
};

// The ink bounds within the columns from `left` to `right`.
std::array<int, 4> inkBoundsIn(const Canvas& c, int left, int right) {
    // -1 marks that no ink was met yet and is also what comes back for blank columns; the first
    // inked pixel sets all four bounds, later ones widen them.
    std::array<int, 4> b{-1, -1, -1, -1};
    for (int y = 0; y < c.height; ++y)
        for (int x = left; x <= right; ++x) {
            if (!c.inked(x, y)) continue;
            if (b[0] < 0) b = {x, y, x, y};
            b = {std::min(b[0], x), std::min(b[1], y), std::max(b[2], x), std::max(b[3], y)};
        }
    return b;
}

// The same picture as each character drawn alone at the given offsets.
void expectSameAsDrawnAlone(const Canvas& whole, std::string_view text,
                            const std::vector<double>& xs) {
    Canvas alone(whole.width, whole.height);
    for (std::size_t i = 0; i < text.size(); ++i)
        fOCRFontLine(alone.space(), Array{xs[i], 20}, box(0, 0, 1, 0), text.substr(i, 1));
    EXPECT_TRUE(whole.image() == alone.image()) << text;
}

TEST(OutlineRenderer, TenDigitsSideBySideInTheirCells) {
    Line line(kDigits, 10, 190);
    EXPECT_EQ(show(line.offset), "{200, 20}");
    std::vector<double> xs;
    for (int i = 0; i < 10; ++i) {
        // The pitch is 190 / 10 = 19. For i = 2 the cell starts at 48, its ink ends at 66 and the
        // next cell begins at 67.
        const int left = 10 + 19 * i;
        xs.push_back(left);
        // 18 wide and 27 high, and a unit free before the next cell.
        EXPECT_EQ(inkBoundsIn(line.canvas, left, left + 18),
                  (std::array<int, 4>{left, 20, left + 18, 47}))
            << kDigits[i];
    }
    EXPECT_EQ(line.canvas.inkBounds(), (std::array<int, 4>{10, 20, 199, 47}));
    expectSameAsDrawnAlone(line.canvas, kDigits, xs);
}

TEST(OutlineRenderer, ANarrowBoxOverlapsTheGlyphsWithoutNarrowingThem) {
    Line line(kDigits, 10, 95);
    EXPECT_EQ(show(line.offset), "{105, 20}");
    std::vector<double> xs;
    // 95 / 10 gives a pitch of 9.5, so every second glyph starts on a half unit, such as 19.5;
    // rounding the pitch would shift the picture.
    for (int i = 0; i < 10; ++i)
        xs.push_back(10 + 9.5 * i);
    expectSameAsDrawnAlone(line.canvas, kDigits, xs);
}

TEST(OutlineRenderer, ABoxOfNoWidthStacksTheGlyphsAndABackwardBoxGoesLeft) {
    Line stacked("123", 10, 0);
    EXPECT_EQ(show(stacked.offset), "{10, 20}");
    expectSameAsDrawnAlone(stacked.canvas, "123", {10, 10, 10});

    Canvas canvas(260, 70);
    Array offset{200, 20};
    // The width is the second corner less the first, 0 - 38 = -38, so the pitch is -19: the glyphs
    // stand at 200 and 181 and the offset ends at 162.
    fOCRFontLine(canvas.space(), offset, box(38, 0, 0, 0), "12");
    EXPECT_EQ(show(offset), "{162, 20}");
    expectSameAsDrawnAlone(canvas, "12", {200, 181});
}

TEST(OutlineRenderer, AnEmptyStringDrawsNothingAndKeepsTheOffset) {
    // No characters leave nothing to divide the width by, and the offset does not take the 190
    // either.
    Line line("", 10, 190);
    EXPECT_EQ(show(line.offset), "{10, 20}");
    EXPECT_EQ(line.canvas.inkCount(), 0);
}

TEST(OutlineRenderer, TheBoxHeightMakesNoDifference) {
    const Line low(kDigits, 10, 190, 10);
    const Line high(kDigits, 10, 190, 1000);
    EXPECT_TRUE(low.canvas.image() == high.canvas.image());
    EXPECT_GT(low.canvas.inkCount(), 0);
}

TEST(OutlineRenderer, CharactersWithoutAGlyphOfTheirOwnDrawTheZero) {
    const Line others(" -.+A\xDF", 10, 6 * 19);
    const Line zeros("000000", 10, 6 * 19);
    EXPECT_TRUE(others.canvas.image() == zeros.canvas.image());
}

TEST(OutlineRenderer, TheThreeSymbols) {
    const struct {
        const char* text;
        std::vector<std::pair<int, int>> inked, blank;  // cell points
    } cases[] = {
        // The stem, the foot bar and its spur, the top bar and its spur.
        {"\xA1", {{9, 13}, {2, 2}, {2, 9}, {16, 25}, {16, 18}}, {{2, 20}, {16, 5}, {13, 18}}},
        // The post, the seat and the leg.
        {"\xDE", {{16, 20}, {9, 12}, {2, 5}}, {{9, 5}, {2, 20}, {9, 20}}},
        // The stem, the cross bar and the prongs.
        {"\xE0", {{9, 5}, {9, 15}, {2, 22}, {16, 22}}, {{9, 22}, {2, 5}, {16, 5}}},
    };
    for (const auto& c : cases) {
        const Line line(c.text, 10, 19);
        EXPECT_EQ(line.canvas.inkBounds(), (std::array<int, 4>{10, 20, 28, 47})) << c.text;
        for (const auto& [x, y] : c.inked)
            EXPECT_TRUE(line.canvas.inked(10 + x, 20 + y)) << c.text << " " << x << "," << y;
        for (const auto& [x, y] : c.blank)
            EXPECT_FALSE(line.canvas.inked(10 + x, 20 + y)) << c.text << " " << x << "," << y;
    }
}

// The outlines of 0 and 8 wind twice around their counters, so a fill by non-zero winding would
// ink them. The stroke point shows that the glyph was drawn at all.
TEST(OutlineRenderer, CountersStayEmpty) {
    const struct {
        const char* text;
        std::pair<int, int> counter, stroke;
    } cases[] = {
        {"0", {9, 13}, {2, 13}}, {"8", {9, 8}, {2, 8}},    {"8", {9, 19}, {6, 20}},
        {"6", {9, 6}, {2, 13}},  {"9", {9, 21}, {16, 10}},
    };
    for (const auto& c : cases) {
        const Line line(c.text, 10, 19);
        EXPECT_FALSE(line.canvas.inked(10 + c.counter.first, 20 + c.counter.second)) << c.text;
        EXPECT_TRUE(line.canvas.inked(10 + c.stroke.first, 20 + c.stroke.second)) << c.text;
    }
}

TEST(OutlineRenderer, TheFirstOutlineTakesTheCallersLineTheRestAndTheFillBlack) {
    Canvas canvas(120, 70);
    XbpPresSpace& ps = canvas.space();
    GraSetAttrLine(
        ps, attrs(kLineAttrCount,
                  {{kLineAttrColor, kColorRed}, {kLineAttrWidth, 3}, {kLineAttrType, kLineDot}}));
    GraSetAttrArea(ps, attrs(kAreaAttrCount, {{kAreaAttrColor, kColorGreen}}));
    fOCRFontLine(ps, Array{10, 20}, box(0, 0, 38, 27), "00");

    const QRgb red = colorFromNumber(kColorRed)->rgb() & 0xffffff;
    int redFirst = 0, redSecond = 0, other = 0;
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x) {
            const QRgb rgb = canvas.at(x, y);
            // The first cell's ink runs from 10 to 28 and the second cell starts at 29, which
            // divides the red pixels between the two glyphs.
            if (rgb == red) ++(x < 29 ? redFirst : redSecond);
            if (rgb != red && rgb != 0xffffff && rgb != 0) ++other;
        }
    EXPECT_GT(redFirst, 0) << "the wide outline of the first glyph, beyond its fill";
    EXPECT_EQ(redSecond, 0);
    EXPECT_EQ(other, 0) << "no green fill";

    // Called without attributes, GraSetAttrLine returns the current ones. The renderer leaves
    // black and solid set, so a caller who wants the red dotted line again must set it anew.
    const Array line = GraSetAttrLine(ps);
    EXPECT_EQ(line[kLineAttrColor].num(), kColorBlack);
    EXPECT_EQ(line[kLineAttrType].num(), kLineSolid);
    EXPECT_EQ(GraSetAttrArea(ps)[kAreaAttrColor].num(), kColorBlack);
}

TEST(OutlineRenderer, ARepeatedFirstPointDrawsAsWithoutIt) {
    const Array table = fOcraOcrP(Array(kOcrGlyphCount));
    // The comparison means something only while the clone has outlines of its own; with shared
    // ones the erase would shorten both tables.
    Array trimmed = table.clone();
    // These five glyphs end on a copy of their first point, and the text below uses just them.
    for (const std::size_t k : {1, 2, 11, 12, 13})
        trimmed[k].array().erase(trimmed[k].array().size());
    const std::string text = "12\xA1\xDE\xE0";
    Canvas full(120, 70), shorter(120, 70);
    detail::drawOutlineGlyphs(full.space(), Array{10, 20}, 19, table, text);
    detail::drawOutlineGlyphs(shorter.space(), Array{10, 20}, 19, trimmed, text);
    EXPECT_TRUE(full.image() == shorter.image());
    EXPECT_GT(full.inkCount(), 0);
}

}  // namespace
