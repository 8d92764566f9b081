/*
 * Gives the test page tests a sheet of paper in memory and a way to drive the preview window.
 * PaperPage lets a painter draw into an image that is then measured or compared; TestPagesTest
 * previews or prints a painter text on a printer that writes a PDF file.
 */
#include "tests/ulk2win/shell/test_pages_fixture.h"

#include <QTest>
#include <filesystem>

#include "tests/support/reference_picture.h"
#include "ulk2win/shell/shell.h"
#include "ulk2win/toolkit/toolkit.h"

PaperPage::PaperPage()
    : image_(static_cast<int>(2100 * kPixelsPerUnit), static_cast<int>(2970 * kPixelsPerUnit),
             QImage::Format_RGB32) {
    // A new QImage has undefined pixels, and white is what counts as no ink.
    image_.fill(Qt::white);
    // A metre has 10000 tenths of a millimetre, the unit of the page.
    image_.setDotsPerMeterX(static_cast<int>(10000 * kPixelsPerUnit));
    image_.setDotsPerMeterY(static_cast<int>(10000 * kPixelsPerUnit));
    ps_->create(&image_, {2100, 2970}, kGraUnitTenthMm);
}

PaperPage::~PaperPage() {
    // The space draws into image_, so it is closed while the image still exists.
    ps_->destroy();
}

const QImage& PaperPage::picture() {
    // Painting has to end before the pixels are read.
    ps_->endPaint();
    return image_;
}

std::array<double, 4> PaperPage::inkBounds() {
    const QImage& image = picture();
    int left = -1, right = -1, top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The mask drops the unused top byte of the pixel.
            if ((image.pixel(x, y) & 0xffffff) == 0xffffff) continue;
            if (left < 0 || x < left) left = x;
            right = std::max(right, x);
            if (top < 0) top = y;
            bottom = y;
        }
    }
    if (left < 0) return {-1, -1, -1, -1};
    // Rows count from the top, the page from the bottom. Ink in the last row alone gives a lower
    // edge of 0 and an upper edge one pixel higher.
    const int h = image.height();
    return {left / kPixelsPerUnit, (h - 1 - bottom) / kPixelsPerUnit, (right + 1) / kPixelsPerUnit,
            (h - top) / kPixelsPerUnit};
}

void PaperPage::compareWithReference(const std::string& name) {
    const Ref<XbpBitmap> bitmap = make<XbpBitmap>();
    bitmap->setImage(picture());
    // A glyph or tick moved by a pixel changes a few dozen pixels.
    compareWithReferencePicture(*bitmap, std::string(VANTOR_SHELL_REFERENCE_DIR) + "/" + name, 60);
}

void TestPagesTest::SetUp() {
    MainWindowTest::SetUp();
    registerTestPageFunctions();
    service.printerList = {{"Office", folder / "Office.pdf"}};
    service.defaultPrinterName = "Office";
}

Ref<PreviewWindowS> TestPagesTest::preview(std::string_view painter, const Value& page,
                                           const Value& pages, int colourMode) {
    printer->create("Office");
    auto window = make<PreviewWindowS>();
    window->create(mainWindow(), 1, colourMode, true, true, std::string(painter), page, pages);
    window->SetPrinter(printer);
    window->show();
    // Lets the window paint before a test looks at it.
    dispatchAll();
    return window;
}

void TestPagesTest::click(const Ref<PreviewWindowS>& w, std::string_view caption) {
    const Ref<XbpWindow> button = fGetChildA(w, "XbpPushButton", caption);
    // A failure leaves only this function; the calling test runs on.
    ASSERT_TRUE(button) << caption;
    QTest::mouseClick(button->widget(), Qt::LeftButton);
    dispatchAll();
}

std::string TestPagesTest::print(std::string_view painter, const Value& pages, int colourMode) {
    const std::string file = folder / "Office.pdf";
    // A file from an earlier job must not pass for the new one.
    std::filesystem::remove(file);
    printer->create("Office");
    auto window = make<PreviewWindowS>();
    window->create(printer, 1, colourMode, true, true, std::string(painter), 1, pages);
    window->SetPrinter(printer);
    window->PrintPreview();
    window->destroy();
    return file;
}
