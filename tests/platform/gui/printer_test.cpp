/*
 * Connects printer objects to the printers listed by the test's GUI service, changes their
 * settings and prints jobs with them. The tests fill service.printerList with entries that print
 * into a temporary folder, then call create(), because the settings, the set-up dialog and the
 * jobs need a connected printer. A job runs from startDoc through newPage to endDoc, with a
 * presentation space drawing on the printer's paint device in between. The finished PDF is then
 * rendered back into images, and the place of the ink is compared with the boxes that were drawn.
 */
#include <QImage>
#include <QPrinter>
#include <filesystem>

#include "tests/platform/gui/canvas.h"
#include "tests/support/gui_test.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_helpers.h"

namespace {

class Printers : public GuiTest {
  protected:
    TempFolder folder;

    // The file is named after the printer, so a test can find the output of "Office" as Office.pdf
    // in the same folder. The flags say whether the printer has colours and an orientation
    // setting.
    PrinterEntry pdfPrinter(const std::string& name, bool color = true, bool orientation = true) {
        return {name, folder / (name + ".pdf"), color, orientation};
    }
};

// The share of a rendered page's width and height at which its ink begins and ends:
// {left, bottom, right, top}, with the origin at the lower left.
std::array<double, 4> inkBox(const QImage& page, QRgb color) {
    // The limits start inside out, so the first matching pixel sets all four. A page without the
    // colour keeps them and gives {1, 1, 0, 0}, which no expected box matches.
    int left = page.width(), right = -1, top = page.height(), bottom = -1;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QRgb c = page.pixel(x, y);
            // The three channel differences are added up, and a sum of 60 still counts as the
            // colour: for pure red, (255, 30, 30) is taken and (255, 31, 30) is not. This lets
            // slightly blended pixels through.
            if (std::abs(qRed(c) - qRed(color)) + std::abs(qGreen(c) - qGreen(color)) +
                    std::abs(qBlue(c) - qBlue(color)) >
                60) {
                continue;
            }
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    // Image rows count downward, so the vertical shares are turned over, and the 1 added takes in
    // the whole last pixel. Ink in rows 20 to 49 of 100 gives 1 - 50/100 = 0.5 for the bottom and
    // 1 - 20/100 = 0.8 for the top.
    const double w = page.width(), h = page.height();
    return {left / w, 1 - (bottom + 1) / h, (right + 1) / w, 1 - top / h};
}

TEST_F(Printers, TheServiceOffersThePrintersAndTheDefault) {
    XbpPrinter printer;
    EXPECT_TRUE(printer.list().isNil()) << "no printer offered";
    EXPECT_FALSE(printer.create());
    EXPECT_EQ(printer.status(), 0);

    service.printerList = {pdfPrinter("Office"), pdfPrinter("Lab", false)};
    EXPECT_EQ(show(printer.list()), R"({"Office", "Lab"})");
    // Without a name create() needs the service's default, and a filled list does not stand in for
    // it.
    EXPECT_FALSE(printer.create()) << "no default printer";

    service.defaultPrinterName = "Lab";
    const struct {
        std::string name;
        bool connects;
        std::string devName;
    } cases[] = {
        {"", true, "Lab"},
        {"Office", true, "Office"},
        {"Missing", false, ""},
    };
    // One object goes through all cases, so the failing "Missing" also shows that the connection
    // to "Office" from the case before is dropped.
    for (const auto& c : cases) {
        EXPECT_EQ(printer.create(c.name), c.connects) << c.name;
        EXPECT_EQ(printer.status(), c.connects ? 1 : 0) << c.name;
        EXPECT_EQ(printer.devName(), c.devName) << c.name;
    }
    printer.create("Office");
    printer.destroy();
    EXPECT_EQ(printer.status(), 0);
    EXPECT_TRUE(printer.paperSize().empty());
    EXPECT_TRUE(printer.setColorMode().isNil());
}

TEST_F(Printers, PaperSizeOrientationAndColourMode) {
    service.printerList = {pdfPrinter("Colour"), pdfPrinter("Mono", false, false)};
    XbpPrinter colour;
    ASSERT_TRUE(colour.create("Colour"));
    // In 0.1 mm: width, height, then the left, bottom, right and top of the printable area. With 5
    // mm margins the right edge is 2100 - 50 = 2050 and the top 2970 - 50 = 2920.
    EXPECT_EQ(show(colour.paperSize()), "{2100, 2970, 50, 50, 2050, 2920}");
    EXPECT_EQ(show(colour.setOrientation()), show(kPrinterPortrait));
    // A setter returns the value from before the call, so the change shows only in the next call,
    // which has no argument and just reads.
    EXPECT_EQ(show(colour.setOrientation(kPrinterLandscape)), show(kPrinterPortrait));
    EXPECT_EQ(show(colour.setOrientation()), show(kPrinterLandscape));
    EXPECT_EQ(show(colour.paperSize()), "{2970, 2100, 50, 50, 2920, 2050}");
    EXPECT_EQ(show(colour.setColorMode()), show(kPrinterColor));

    XbpPrinter mono;
    ASSERT_TRUE(mono.create("Mono"));
    EXPECT_TRUE(mono.setOrientation().isNil()) << "no orientation setting";
    EXPECT_TRUE(mono.setOrientation(kPrinterLandscape).isNil());
    EXPECT_EQ(show(mono.paperSize()), "{2100, 2970, 50, 50, 2050, 2920}") << "left as it was";
    EXPECT_EQ(show(mono.setColorMode()), show(kPrinterMonochrome));
    EXPECT_EQ(show(mono.setColorMode(kPrinterColor)), show(kPrinterMonochrome));
    EXPECT_EQ(show(mono.setColorMode()), show(kPrinterMonochrome)) << "it cannot print colours";
}

TEST_F(Printers, TheSettingsDialogGoesThroughTheService) {
    service.printerList = {pdfPrinter("Office")};
    service.setupOrientation = kPrinterLandscape;
    XbpPrinter printer;
    EXPECT_FALSE(printer.setupDialog()) << "not connected";
    // Without a connection the request must stop in the printer and not reach the service.
    EXPECT_EQ(service.count(ShownInteraction::PrinterSetup), 0u);
    printer.create("Office");
    EXPECT_TRUE(printer.setupDialog());
    ASSERT_EQ(service.count(ShownInteraction::PrinterSetup), 1u);
    EXPECT_EQ(service.shown.back().text, "Office");
    EXPECT_EQ(show(printer.setOrientation()), show(kPrinterLandscape));
}

// A presentation space on the printer draws each page in 0.1 mm from the printable area's
// lower-left corner; the pages reach the file.
TEST_F(Printers, AJobPrintsItsPagesIntoTheFile) {
    service.printerList = {pdfPrinter("Office")};
    XbpPrinter printer;
    ASSERT_TRUE(printer.create("Office"));
    const Array paper = printer.paperSize();
    // Array indexes start at 1, so 3 to 6 are left, bottom, right and top. On the paper of the
    // tests above this gives 2050 - 50 = 2000 by 2920 - 50 = 2870.
    const double width = paper[5].num() - paper[3].num();
    const double height = paper[6].num() - paper[4].num();
    XbpPresSpace ps;
    ASSERT_TRUE(printer.startDoc("WinPrint"));
    ps.configure(printer.paintDevice(), {width, height}, kGraUnitTenthMm, &printer);
    EXPECT_EQ(ps.device(), &printer);
    GraSetAttrArea(ps, attrs(kAreaAttrCount, {{kAreaAttrColor, kColorRed}}));
    GraBox(ps, {0, 0}, {width / 2, height / 2}, kGraBoxFill);
    ASSERT_TRUE(printer.newPage());
    GraSetAttrArea(ps, attrs(kAreaAttrCount, {{kAreaAttrColor, kColorBlue}}));
    GraBox(ps, {width / 2, height / 2}, {width, height}, kGraBoxFill);
    ASSERT_TRUE(printer.newPage());  // a page left empty
    EXPECT_TRUE(printer.endDoc());
    EXPECT_FALSE(printer.failed());
    EXPECT_FALSE(printer.isPrinting());

    const std::string file = folder / "Office.pdf";
    // startDoc opens the first page, so two calls of newPage make three pages, and the empty last
    // one is kept.
    ASSERT_EQ(pdfPageCount(file), 3);
    // Paper 210 x 297 mm; the printable area starts 5 mm in.
    const double x0 = 5 / 210.0, y0 = 5 / 297.0, xm = 0.5, ym = 0.5;
    const std::array<double, 4> red = inkBox(pdfPageImage(file, 1, 50), qRgb(255, 0, 0));
    const std::array<double, 4> blue = inkBox(pdfPageImage(file, 2, 50), qRgb(0, 0, 255));
    // The margins are equal on opposite sides, so the middle of the printable area is also the
    // middle of the paper: (50 + 1000) / 2100 = 0.5.
    const std::array<double, 4> expectedRed{x0, y0, xm, ym};
    const std::array<double, 4> expectedBlue{xm, ym, 1 - x0, 1 - y0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(red[i], expectedRed[i], 0.02) << i;
        EXPECT_NEAR(blue[i], expectedBlue[i], 0.02) << i;
    }
    EXPECT_EQ(pageInk(pdfPageImage(file, 3)).inked, 0);
}

TEST_F(Printers, AFailedJobSaysSo) {
    service.printerList = {{"Nowhere", folder / "missing/folder/out.pdf"}};
    XbpPrinter printer;
    // Connecting does not touch the output file, so the bad path comes to light only in startDoc.
    ASSERT_TRUE(printer.create("Nowhere"));
    EXPECT_FALSE(printer.startDoc("WinPrint")) << "the file cannot be made";
    EXPECT_TRUE(printer.failed());
    EXPECT_FALSE(printer.newPage());
    EXPECT_FALSE(printer.endDoc());
    // The job must not make the absent folders on its own.
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

}  // namespace
