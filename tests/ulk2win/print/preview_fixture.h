// What the tests of printing and preview share: the main window with its status line, PDF-file
// printers offered by the scripted service, and a page painter that records its calls and fills
// the drawable area of each page it draws in a colour of that page.
#pragma once

#include <QImage>
#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/main_window_test.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/reference_picture.h"
#include "ulk2win/convert/convert.h"
#include "ulk2win/print/print.h"

// The fill of page 1, 2 and 3 (then again from 1), and what it is in black and white.
inline constexpr std::array<int, 3> kPageColors{kColorRed, kColorGreen, kColorBlue};
inline constexpr QRgb kPageRgb[] = {0xff0000, 0x00ff00, 0x0000ff};

struct PainterCall {
    std::string deviceClass;
    Array paper;
    double x = 0, y = 0;
    Value page, pages, colorMode, printer;
};

class PrintTest : public MainWindowTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A PDF-file printer in the test's folder; its file is folder / (name + ".pdf").
    PrinterEntry pdfPrinter(const std::string& name) const {
        return {name, folder / (name + ".pdf")};
    }
    std::string pdfOf(const std::string& name) const { return folder / (name + ".pdf"); }

    // A user's click on a control, and what it leads to.
    void click(const Ref<XbpWindow>& control);
    // The status line's text in the colour of errors ("R").
    bool statusIsRed() const { return statusColour() == fColorPretvorba("R", kColorDefault); }

    TempFolder folder;

  public:
    // The painter's calls, and what it returns (NIL: the page count it was given).
    static std::vector<PainterCall> calls;
    static Value painterResult;
    // The box the painter fills on a page, {left, bottom, right, top} from the origin in page
    // units; none: the drawable area less 10 mm on every side.
    static std::optional<GraRect> painterBox;
    static constexpr std::string_view kPainterText =
        "fTestPainter(cP1,cP2,cP3,cP4,cP5,cP6,cP7,cP8)";
};
