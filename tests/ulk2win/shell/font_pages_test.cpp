/*
 * Draws two kinds of font sheets, the ten test pages of fFunction4 and the catalogue listing of
 * fVsiFonti, and checks the resulting pixels. Each painter is called directly on a PaperPage,
 * where reference pictures, ink bounds and comparisons of two drawings pin down the layout, and is
 * also passed as text to the print and preview fixture. Both painters return a page count, and the
 * catalogue's count decides how many pages are printed. The catalogue painter gets no path, so a
 * case puts kFontCatalogueFile into its folder before it draws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/support/pdf_pages.h"
#include "tests/ulk2win/shell/test_pages_fixture.h"
#include "ulk2win/graphics/graphics.h"
#include "ulk2win/shell/shell.h"

namespace {

// ---- Font test pages ------------------------------------------------------------------------

struct FontPage {
    const char* font;
    bool closeRows;
};

// The face of each page, and whether its rows are three quarters of the text height apart.
const FontPage kFontPages[] = {
    {"10.Tahoma", false},   {"10.Courier New", false}, {"8.MS Sans Serif", true},
    {"8.System", true},     {"8.Fixedsys", true},      {"11.Console", true},
    {"10.Terminal", false}, {"10.Modern", false},      {"10.Roman", false},
    {"10.Script", false},
};

// Hands back the painter's result, which is the page count and not the page drawn.
double drawFontPage(PaperPage& sheet, double page, double pages) {
    return fFunction4(sheet.space(), sheet.paper, sheet.origin.x, sheet.origin.y, page, pages);
}

TEST(FontTestPages, ACentralEuropeanAndAnOemPageLookAsTheyDid) {
    const struct {
        int page;
        const char* picture;
    } cases[] = {{2, "font_test_page_2.png"}, {7, "font_test_page_7.png"}};
    for (const auto& c : cases) {
        PaperPage sheet;
        EXPECT_EQ(drawFontPage(sheet, c.page, 10), 10);
        sheet.compareWithReference(c.picture);
    }
}

// Each page: a header on the origin, then the 255 cells of "MMMMMM" width in rows across the
// printable width, then the second block's header one row up and its cells; so the page's top
// row is 2 * rows + 1 rows above the origin.
TEST(FontTestPages, EveryPageFillsRowsOfCellsUpwardFromTheOrigin) {
    for (int page = 1; page <= 10; ++page) {
        const FontPage& expected = kFontPages[page - 1];
        PaperPage sheet;
        drawFontPage(sheet, page, 10);
        const Ref<XbpFont> font = make<XbpFont>();
        font->create(expected.font);
        GraSetFont(sheet.space(), font);
        const SizeWH cell = fGraStrLenPS(sheet.space(), "MMMMMM");
        // With cells 160 wide, floor(2000 / 160) = 12 fit in a row, and 255 cells need ceil(21.25)
        // = 22 rows. The top row is then 2 * 22 + 1 = 45 rows up: at 40 a row its baseline is 50 +
        // 45 * 40 = 1850, and at three quarters of that, 30 a row, it is 1400.
        const double rows = std::ceil(255 / std::floor(2000 / cell.width));
        const double rowHeight = expected.closeRows ? cell.height * 3 / 4 : cell.height;
        const double topBaseline = 50 + (2 * rows + 1) * rowHeight;
        // The bounds are left, bottom, right and top, with y growing upward. Letters reach above
        // and below their baselines, so the edges are held within limits and not to exact values.
        const auto ink = sheet.inkBounds();
        EXPECT_NEAR(ink[0], 50, 5) << page;
        EXPECT_LE(ink[1], 50) << page << ": the header's descenders";
        EXPECT_GT(ink[1], 50 - cell.height / 2) << page;
        EXPECT_LE(ink[2], 2050) << page;
        EXPECT_GT(ink[3], topBaseline) << page;
        EXPECT_LT(ink[3], topBaseline + cell.height) << page;
    }
}

TEST(FontTestPages, OffAPrinterThePageIsBroughtIntoRangeAndPagesPastTheTenthStayBlank) {
    // 14 of 10 is brought back to page 10. 40 of 12 is brought back to 12, which has no face and
    // stays blank, and a count of 0 leaves no page to draw.
    const struct {
        double page, pages;
        int shows;  // 0: blank
    } cases[] = {{0, 10, 1}, {14, 10, 10}, {3, 10, 3}, {11, 12, 0}, {40, 12, 0}, {1, 0, 0}};
    for (const auto& c : cases) {
        PaperPage sheet;
        EXPECT_EQ(drawFontPage(sheet, c.page, c.pages), c.pages);
        if (c.shows == 0) {
            EXPECT_TRUE(sheet.blank()) << c.page << " of " << c.pages;
            continue;
        }
        PaperPage expected;
        drawFontPage(expected, c.shows, 10);
        EXPECT_TRUE(sheet.picture() == expected.picture()) << c.page << " of " << c.pages;
    }
}

// Printing and preview take the painter as the text of a call, with cP1 to cP7 standing for the
// arguments it is given.
constexpr std::string_view kFontPagesPainter = "fFunction4(cP1,cP2,cP3,cP4,cP5,cP6,cP7)";

TEST_F(TestPagesTest, FontTestPagesPrintOnePagePerFaceAndBlankPagesPastTheTenth) {
    for (const int pages : {10, 12}) {
        const std::string file = print(kFontPagesPainter, pages);
        EXPECT_EQ(status(), "Printing...Done!");
        ASSERT_EQ(pdfPageCount(file), pages);
        for (int page = 1; page <= pages; ++page) {
            const int inked = pageInk(pdfPageImage(file, page)).inked;
            if (page <= 10) {
                EXPECT_GT(inked, 2000) << pages << " page " << page;
            } else {
                EXPECT_EQ(inked, 0) << pages << " page " << page;
            }
        }
    }
    EXPECT_EQ(service.boxes(), std::vector<std::string>{});
}

TEST_F(TestPagesTest, ThePreviewShowsTheFontTestPages) {
    // The preview opens on page 10, in Script, so "Previous" has a page to go to, and page 9, in
    // Roman, must look different.
    const Ref<PreviewWindowS> w = preview(kFontPagesPainter, 10, 10);
    const QImage tenth = pageArea(w);
    EXPECT_GT(pageInk(tenth).inked, 500);
    click(w, "Previous");
    EXPECT_EQ(w->page(), 9);
    EXPECT_GT(pageInk(pageArea(w)).inked, 500);
    EXPECT_FALSE(pageArea(w) == tenth);
}

// ---- Font catalogue -------------------------------------------------------------------------

// A catalogue line in its fixed columns, with something in every column that is not read:
// 1-4 a number, 5 the bold mark, 6-10 the code page, 11-40 the face, 41-42, 43 the fixed-pitch
// mark, 44-80, 81 the italic mark, 82-89, 90 the vector-font mark.
std::string catalogueLine(char bold, std::string_view codePage, std::string_view face,
                          char italic) {
    std::string line = "0001";
    line += bold;
    // The code page is set right in its five columns ("238" gets two blanks before it), the face
    // left in its thirty. Longer texts must not be passed: the unsigned difference would wrap
    // round and std::string would throw.
    line += std::string(5 - codePage.size(), ' ') + std::string(codePage);
    line += std::string(face) + std::string(30 - face.size(), ' ');
    line += "xxF" + std::string(37, '#') + italic + "yyyyyyyyT";
    return line;
}

std::string lines(const std::vector<std::string>& list) {
    std::string text;
    for (const std::string& line : list)
        text += line + "\r\n";
    return text;
}

double drawCatalogue(PaperPage& sheet, double page) {
    return fVsiFonti(sheet.space(), sheet.origin.x, sheet.origin.y, page);
}

class FontCatalogue : public ::testing::Test {
  protected:
    TempFolder folder;
    // Built from `folder`, so it must be declared after it; it is also destroyed first.
    CurrentDirGuard inFolder{folder.path()};

    void write(const std::vector<std::string>& list) const {
        folder.write(std::string(kFontCatalogueFile), lines(list));
    }
    // The picture of a page of a catalogue of those lines.
    QImage pageOf(const std::vector<std::string>& list, double page) const {
        write(list);
        PaperPage sheet;
        drawCatalogue(sheet, page);
        return sheet.picture();
    }
};

// Mixes marks and code pages with two lines that have no face: one has blanks in its face columns,
// the other ends at column 10. Six lines are left to draw.
const std::vector<std::string> kSmallCatalogue = {
    catalogueLine(' ', "0", "Arial", ' '),
    catalogueLine('T', "238", "Times New Roman", ' '),
    catalogueLine(' ', "", "Courier New", 'T'),
    catalogueLine(' ', "", "", ' '),
    catalogueLine('T', "238", "Tahoma", 'T'),
    catalogueLine(' ', "255", "Terminal", ' '),
    "0007T  238",
    catalogueLine(' ', "  0", "Script", ' '),
};

TEST_F(FontCatalogue, ASmallCatalogueLooksAsItDid) {
    write(kSmallCatalogue);
    PaperPage sheet;
    EXPECT_EQ(drawCatalogue(sheet, 1), 1);
    sheet.compareWithReference("font_catalogue.png");
}

// 60 file lines a page; a missing or empty file has no page and draws nothing.
TEST_F(FontCatalogue, PagesOfSixtyLines) {
    std::vector<std::string> many;
    const char* faces[] = {"Arial", "Tahoma", "Courier New", "Times New Roman"};
    for (int i = 0; i < 120; ++i)
        many.push_back(catalogueLine(i >= 90 ? 'T' : ' ', "", faces[i % 4], ' '));
    const auto first = [&](std::size_t n) {
        return std::vector<std::string>(many.begin(), many.begin() + static_cast<long>(n));
    };
    const struct {
        std::size_t lines;
        double pages;
    } cases[] = {{1, 1}, {60, 1}, {61, 2}, {120, 2}};
    for (const auto& c : cases) {
        write(first(c.lines));
        PaperPage sheet;
        EXPECT_EQ(drawCatalogue(sheet, 1), c.pages) << c.lines;
    }
    // The second page of 61 lines holds line 61 alone, of 120 lines 61 to 120.
    EXPECT_TRUE(pageOf(first(61), 2) == pageOf({many[60]}, 1));
    EXPECT_TRUE(pageOf(first(120), 2) == pageOf({many.begin() + 60, many.end()}, 1));
    EXPECT_FALSE(pageOf(first(120), 2) == pageOf(first(60), 1));

    for (const bool empty : {false, true}) {
        std::filesystem::remove(folder / std::string(kFontCatalogueFile));
        if (empty) write({});
        PaperPage sheet;
        EXPECT_EQ(drawCatalogue(sheet, 1), 0) << empty;
        EXPECT_TRUE(sheet.blank()) << empty;
    }
}

TEST_F(FontCatalogue, OffAPrinterThePageIsBroughtIntoTheCataloguesRange) {
    std::vector<std::string> many;
    for (int i = 0; i < 150; ++i)
        many.push_back(catalogueLine(' ', "", i < 120 ? "Arial" : "Courier New", ' '));
    const QImage third = pageOf(many, 3);
    EXPECT_TRUE(pageOf(many, 9) == third);
    EXPECT_FALSE(pageOf(many, 2) == third);
    EXPECT_TRUE(pageOf(many, -1) == pageOf(many, 1));
}

// Which columns a line is read from: pictures that must be alike, and pictures that must not.
TEST_F(FontCatalogue, ReadsItsMarksAndTheFaceFromTheirColumns) {
    const std::string plain = catalogueLine(' ', "", "Arial", ' ');
    // The first case blanks columns 1 to 4 and ends the line at column 40, so a short line must
    // draw like a full one. The last case puts three faceless lines between two good ones: Tahoma
    // must still take the second row.
    const struct {
        const char* what;
        std::vector<std::string> a, b;
        bool alike;
    } cases[] = {
        {"unread columns", {plain}, {"    " + plain.substr(4, 36)}, true},
        {"blanks around the face", {plain}, {catalogueLine(' ', "", "   Arial", ' ')}, true},
        {"a small t is no mark", {plain}, {catalogueLine('t', "", "Arial", 't')}, true},
        {"the bold mark", {plain}, {catalogueLine('T', "", "Arial", ' ')}, false},
        {"the italic mark", {plain}, {catalogueLine(' ', "", "Arial", 'T')}, false},
        {"a face past column 40 is cut", {plain}, {catalogueLine(' ', "", "Ar", ' ')}, false},
        {"a line without a face is left out",
         {plain, catalogueLine('T', "238", "Tahoma", ' ')},
         {plain, catalogueLine('T', "238", "", 'T'), "0003T", "",
          catalogueLine('T', "238", "Tahoma", ' ')},
         true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pageOf(c.a, 1) == pageOf(c.b, 1), c.alike) << c.what;

    const auto ink = [&](char bold) {
        return pageInk(pageOf({catalogueLine(bold, "", "Arial", ' ')}, 1)).inked;
    };
    // Integer arithmetic: multiplying by 11 before dividing by 10 keeps the extra tenth, so 1000
    // plain dots ask for more than 1100 bold ones.
    EXPECT_GT(ink('T'), ink(' ') * 11 / 10) << "bold samples are heavier";
}

constexpr std::string_view kCataloguePainter = "fVsiFonti(cP1,cP2,cP3,cP4,cP5,cP6,cP7)";

TEST_F(TestPagesTest, TheCataloguePrintsItsOwnPageCount) {
    std::string text;
    for (int i = 0; i < 61; ++i)
        text += catalogueLine(' ', "", "Arial", ' ') + "\r\n";
    folder.write(std::string(kFontCatalogueFile), text);
    // Seven pages are asked for, but 61 lines at 60 a page give two, and the painter's count wins.
    const std::string file = print(kCataloguePainter, 7);
    EXPECT_EQ(status(), "Printing...Done!");
    ASSERT_EQ(pdfPageCount(file), 2);
    // Page 1 holds 60 lines of the same text and page 2 a single one, so a factor of 20 is passed
    // with room to spare.
    EXPECT_GT(pageInk(pdfPageImage(file, 1)).inked, 20 * pageInk(pdfPageImage(file, 2)).inked);
    EXPECT_GT(pageInk(pdfPageImage(file, 2)).inked, 0);

    // Without the file the painter counts 0 pages; the job still ends normally, and its first page
    // is empty.
    std::filesystem::remove(folder / std::string(kFontCatalogueFile));
    const std::string none = print(kCataloguePainter, 7);
    EXPECT_EQ(status(), "Printing...Done!");
    EXPECT_EQ(pageInk(pdfPageImage(none, 1)).inked, 0) << "nothing is drawn";
    EXPECT_EQ(service.boxes(), std::vector<std::string>{});
}

TEST_F(TestPagesTest, ThePreviewShowsTheCataloguesPage) {
    folder.write(std::string(kFontCatalogueFile), lines(kSmallCatalogue));
    const Ref<PreviewWindowS> w = preview(kCataloguePainter, 4, 1);
    EXPECT_GT(pageInk(pageArea(w)).inked, 500);
    EXPECT_EQ(service.boxes(), std::vector<std::string>{});
}

}  // namespace
