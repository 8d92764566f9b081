// The font test pages and the font catalogue: faces shown on the preview's page or a printer.
#include <array>
#include <cmath>

#include "ulk2win/files/files.h"
#include "ulk2win/graphics/graphics.h"
#include "ulk2win/plot/plot_records.h"
#include "ulk2win/shell/shell.h"
#include "ulk2win/shell/test_pages_internal.h"

namespace {

// ---- Font test pages ------------------------------------------------------------------------

// Windows character sets beside the OEM set (kCodePageOem): Central European and ANSI.
constexpr int kCentralEurope = 238;
constexpr int kAnsi = 0;

struct FontTestPage {
    std::string_view font;  // empty: the console face
    std::array<int, 2> codePages;
    bool closeRows;  // rows three quarters of the text height apart
};

constexpr std::array<FontTestPage, 10> kFontTestPages{{
    {"10.Tahoma", {kCentralEurope, kAnsi}, false},
    {"10.Courier New", {kCentralEurope, kAnsi}, false},
    {"8.MS Sans Serif", {kCentralEurope, kAnsi}, true},
    {"8.System", {kCentralEurope, kAnsi}, true},
    {"8.Fixedsys", {kCentralEurope, kAnsi}, true},
    {"", {kCodePageOem, kCodePageOem}, true},
    {"10.Terminal", {kCodePageOem, kCodePageOem}, false},
    {"10.Modern", {kCodePageOem, kCodePageOem}, false},
    {"10.Roman", {kCodePageOem, kCodePageOem}, false},
    {"10.Script", {kCodePageOem, kCodePageOem}, false},
}};

// The role of console windows' fonts, which names the console face.
constexpr double kConsoleFontRole = 1007;

std::string pageFont(const FontTestPage& page) {
    if (!page.font.empty()) return std::string(page.font);
    const std::string console = fBuiFont(kConsoleFontRole);
    return "11." + console.substr(console.find('.') + 1);
}

// Draws one block: a header line naming the font, then the codes 1 to 255 in cells; y is the
// caller's and ends on the block's last row.
void drawCodeBlock(XbpPresSpace& oPS, const std::string& cFont, int nCP, bool closeRows,
                   bool raiseHeader, double nOriginX, double nRight, double& y) {
    const Ref<XbpFont> font = fSetFontS(oPS, cFont);
    font->codePage = nCP;
    font->configure();
    GraSetFont(oPS, font);
    const SizeWH cell = fGraStrLenPS(oPS, "MMMMMM");
    const double nxRaz = cell.width;
    const double nyRaz = closeRows ? cell.height * 3 / 4 : cell.height;
    if (raiseHeader) y += nyRaz;
    fGraString(oPS, nOriginX, y,
               "Font=" + font->compoundName() + ",family=" + font->familyName +
                   ",CP=" + STR(font->codePage, 3) + ",size=" + STR(font->nominalPointSize, 2));
    double x = nOriginX - nxRaz;
    y += nyRaz;
    for (int c = 1; c <= 255; ++c) {
        x += nxRaz;
        if (x > nRight - nxRaz) {
            x = nOriginX;
            y += nyRaz;
        }
        fGraString(oPS, x, y, STR(c, 3) + " " + static_cast<char>(c) + " ");
    }
    font->destroy();
}

// ---- Font catalogue -------------------------------------------------------------------------

constexpr double kLinesPerPage = 60;

// One line of the catalogue, read from its fixed columns.
struct CatalogueFont {
    bool bold = false;    // column 5 "T"
    double codePage = 0;  // columns 6-10; 0 leaves the face's own
    std::string face;     // columns 11-40
    bool italic = false;  // column 81 "T"
};

CatalogueFont catalogueFont(std::string_view line) {
    CatalogueFont f;
    f.bold = SUBSTR(line, 5, 1) == "T";
    f.codePage = VAL(SUBSTR(line, 6, 5));
    f.face = ALLTRIM(SUBSTR(line, 11, 30));
    f.italic = SUBSTR(line, 81, 1) == "T";
    return f;
}

// Draws the face's eight sizes side by side at y; gives the size of the last sample.
SizeWH drawCatalogueLine(XbpPresSpace& oPS, const CatalogueFont& f, double nOriginX, double y) {
    SizeWH aRaz;
    double x = nOriginX;
    for (int nNoMi = 5; nNoMi <= 19; nNoMi += 2) {
        const std::string cFont = std::to_string(nNoMi) + "." + f.face;
        fGetSetFont(oPS, 2000, "M", cFont,
                    f.codePage != 0 ? std::optional<double>(f.codePage) : std::nullopt, f.bold,
                    f.italic);
        const std::string sample = cFont + "KodaS";
        aRaz = fGraStrLenPS(oPS, sample);
        fGraString(oPS, x, y, sample);
        x += aRaz.width;
    }
    return aRaz;
}

}  // namespace

double fFunction4(XbpPresSpace& oPS, const Array& aPaperSize, double nOriginX, double nOriginY,
                  double nPageFhds, double nPages) {
    const double width = aPaperSize.get(kPaperRight).numOr(0) - aPaperSize.get(kPaperLeft).numOr(0);
    test_pages::drawPages(oPS, nPageFhds, nPages, [&](double p) {
        // Only the table's pages have a face; any other page stays blank.
        if (p != std::floor(p) || p < 1 || p > static_cast<double>(kFontTestPages.size())) return;
        const FontTestPage& page = kFontTestPages[static_cast<std::size_t>(p) - 1];
        const std::string cFont = pageFont(page);
        double y = nOriginY;
        for (std::size_t iCP = 0; iCP < page.codePages.size(); ++iCP) {
            drawCodeBlock(oPS, cFont, page.codePages[iCP], page.closeRows, iCP > 0, nOriginX,
                          nOriginX + width, y);
        }
    });
    return nPages;
}

double fVsiFonti(XbpPresSpace& oPS, double nOriginX, double nOriginY, double nPageFhds) {
    const Array aFonts = fReadArray1(kFontCatalogueFile);
    const double nPages = std::ceil(static_cast<double>(aFonts.size()) / kLinesPerPage);
    test_pages::drawPages(oPS, nPageFhds, nPages, [&](double p) {
        if (p < 1) return;
        const double nOd = (p - 1) * kLinesPerPage + 1;
        const double nDo = std::min(nOd + kLinesPerPage - 1, static_cast<double>(aFonts.size()));
        double y = nOriginY;
        SizeWH aRaz = fGraStrLenPS(oPS, "MMMMMM");
        for (double line = nOd; line <= nDo; ++line) {
            const CatalogueFont f = catalogueFont(aFonts[static_cast<std::size_t>(line)].strOr(""));
            if (f.face.empty()) continue;
            y += aRaz.height * 3 / 4;
            aRaz = drawCatalogueLine(oPS, f, nOriginX, y);
        }
    });
    return nPages;
}
