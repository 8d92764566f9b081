// What the tests of the test pages share: an A4 sheet to paint on as the preview hands it to a
// painter, and the preview window and print jobs of a painter text on PDF-file printers.
#pragma once

#include <QImage>
#include <array>
#include <string>

#include "tests/support/main_window_test.h"
#include "tests/support/reference_picture.h"
#include "tests/support/test_helpers.h"
#include "ulk2win/print/print.h"

// An A4 sheet with 5 mm margins in 0.1 mm units on an image of 4 pixels a millimetre, drawn on
// as the preview draws: not on a printer, the origin at the printable area's lower-left corner.
class PaperPage {
  public:
    static constexpr double kPixelsPerUnit = 0.4;
    const Array paper{2100, 2970, 50, 50, 2050, 2920};
    const GraPoint origin{50, 50};

    PaperPage();
    ~PaperPage();
    PaperPage(const PaperPage&) = delete;
    PaperPage& operator=(const PaperPage&) = delete;

    XbpPresSpace& space() { return *ps_; }
    // The picture, painting ended.
    const QImage& picture();
    bool blank() { return inkBounds()[0] < 0; }
    // The smallest rectangle in page units holding every non-white pixel: {left, bottom,
    // right, top}; all -1 when nothing is drawn.
    std::array<double, 4> inkBounds();
    // Compares the picture with the reference picture `name` in the tests' data.
    void compareWithReference(const std::string& name);

  private:
    QImage image_;
    Ref<XbpPresSpace> ps_ = make<XbpPresSpace>();
};

// The main window, the test pages' functions registered and a PDF-file printer "Office" in the
// test's folder, which is also the current directory.
class TestPagesTest : public MainWindowTest {
  protected:
    void SetUp() override;

    // The preview of the painter text's pages on "Office", shown at page `page` of `pages`.
    Ref<PreviewWindowS> preview(std::string_view painter, const Value& page, const Value& pages,
                                int colourMode = kPrintColored);
    static const QImage& pageArea(const Ref<PreviewWindowS>& w) {
        return *w->pageArea()->backingImage();
    }
    void click(const Ref<PreviewWindowS>& w, std::string_view caption);
    // One print job of the painter text on the printer; the PDF file it wrote.
    std::string print(std::string_view painter, const Value& pages, int colourMode = kPrintColored);
    // The texts of the boxes shown, "title: text".

    TempFolder folder;
    CurrentDirGuard inFolder{folder.path()};
    Ref<XbpPrinter> printer = make<XbpPrinter>();
};
