// Printing a graph through a real print queue: run by tests/support/with_cups_queue.sh, which
// starts a CUPS server of its own with a PDF queue and says where the queue writes its files.
#include <QColor>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <thread>
#include <vector>

#include "app/app.h"
#include "tests/support/legend_pictures.h"
#include "tests/support/main_window_test.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/test_helpers.h"
#include "tests/ulk2win/plot/frame_edges.h"
#include "ulk2win/plot/plot.h"
#include "ulk2win/print/print.h"
#include "ulk2win/toolkit/toolkit.h"

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The PDF files in the folder.
std::set<std::string> pdfsIn(const std::string& folder) {
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".pdf") files.insert(entry.path());
    return files;
}

// The first PDF file the queue writes into the folder besides those `before`, waiting for it up
// to a minute.
std::string awaitPdf(const std::string& folder, const std::set<std::string>& before = {}) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < limit) {
        for (const std::string& file : pdfsIn(folder)) {
            // The queue writes the file under its final name when it is complete.
            if (!before.contains(file) && pdfPageCount(file) > 0) return file;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return {};
}

// Whether the green curve of the graph below ("falling", 50 - x: nearly level) runs along the
// picture's long side, as on a landscape page, rather than across it, as on an upright portrait
// page. Its legend entry is a few pixels apart: the middle four fifths of the pixels count.
bool fallingAlongTheLongSide(const QImage& picture) {
    std::vector<int> xs, ys;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.green() > c.red() + 60 && c.green() > c.blue() + 60) {
                xs.push_back(x);
                ys.push_back(y);
            }
        }
    }
    const auto spread = [](std::vector<int>& v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0 : v[v.size() * 9 / 10] - v[v.size() / 10];
    };
    const bool level = spread(xs) > spread(ys);
    return level == (picture.width() > picture.height());
}

// The preview's sheet as the window shows it: its page area's picture within the sheet.
QImage sheetOf(const Ref<PreviewWindowS>& preview) {
    const QImage* area = preview->pageArea()->backingImage();
    const PreviewRect view = *preview->previewView();  // left, bottom, right, top from below
    return area->copy(QRect(QPoint(int(view[0]), area->height() - int(view[3])),
                            QPoint(int(view[2]) - 1, area->height() - int(view[1]) - 1)));
}

class CupsQueue : public MainWindowTest {
  protected:
    TempFolder folder;

    // The printer dialog of a description, as the form's Print opens it.
    Ref<XbpDialog> printerDialogOf(const Array& pod) {
        Array table;
        fSuperPlotPrint(pod, table);
        dispatchAll();
        return refCast<XbpDialog>(fGetChildA(AppDesktop(), "XbpDialog", "Windows Print"));
    }
    // The page that "Print" in the printer dialog of the description has the queue write into
    // `out`, at `dpi`; null where it wrote none.
    QImage queuedPage(const Array& pod, const std::string& out, int dpi) {
        const Ref<XbpDialog> dialog = printerDialogOf(pod);
        if (!dialog) return {};
        const std::set<std::string> before = pdfsIn(out);
        QTest::mouseClick(fGetChildA(dialog, "XbpPushButton", "Print")->widget(), Qt::LeftButton);
        dispatchAll();
        PostAppEvent(kEventClose, {}, {}, dialog);
        dispatchAll();
        const std::string file = awaitPdf(out, before);
        return file.empty() ? QImage() : pdfPageImage(file, 1, dpi);
    }

    // The printer dialog of a graph of two curves, as the form's Print opens it.
    Ref<XbpDialog> printGraph() {
        std::string data;
        for (int x = 0; x <= 10; ++x)
            data += std::to_string(x) + "," + std::to_string(x * x) + "," + std::to_string(50 - x) +
                    "\r\n";
        folder.write("squares.dat", data);
        Array pod = fSuperPlotFillUp(fSuperPlotStartUp());
        pod[kPlotDataFile] = folder / "squares.dat";
        pod[kPlotYColumns] = "2,3";
        pod[kPlotReadFromFile] = Array{false, false};
        pod[kPlotScaleFrom] = Array{"0", "0"};
        pod[kPlotScaleTo] = Array{"10", "100"};
        pod[kPlotScaleStep] = Array{"2", "10"};
        pod[kPlotGraphTitle] = "Squares";
        pod[kPlotCurveLabels] = "square,falling";
        pod[kPlotPrintPictureSize] = false;
        return printerDialogOf(pod);
    }
};

TEST_F(CupsQueue, PrintsAGraphThroughTheQueue) {
    const std::string queue = environment("VANTOR_CUPS_QUEUE");
    const std::string out = environment("VANTOR_CUPS_OUT");
    ASSERT_FALSE(queue.empty()) << "run through with_cups_queue.sh";
    // The printers the system's printing service offers, as the program sees them.
    service.printerList = systemPrinters();
    service.defaultPrinterName = systemDefaultPrinter();

    const Ref<XbpDialog> dialog = printGraph();
    ASSERT_TRUE(dialog);
    const auto list = refCast<XbpListBox>(
        fGetChildA(dialog, "XbpStatic", "Installed Printers:")->childList().front());
    int row = 0;
    for (int i = 1; i <= list->numItems(); ++i) {
        if (list->getItem(i) == queue) row = i;
    }
    ASSERT_GT(row, 0) << "the dialog lists the queue";
    EXPECT_EQ(show(list->getData()), '{' + std::to_string(row) + '}') << "the queue is chosen";

    QTest::mouseClick(fGetChildA(dialog, "XbpPushButton", "Print")->widget(), Qt::LeftButton);
    dispatchAll();
    EXPECT_EQ(status(), "Printing...Done!");

    const std::string file = awaitPdf(out);
    ASSERT_FALSE(file.empty()) << "the queue wrote no PDF into " << out;
    EXPECT_EQ(pdfPageCount(file), 1);
    const PageInk ink = pageInk(pdfPageImage(file, 1, 100));
    EXPECT_GT(ink.inked, 3000) << "frame, axes, labels and curves";
    EXPECT_GT(ink.coloured, 100) << "the curves in their colours";
}

// The server's one queue is no default: the dialog marks it all the same, so that Preview shows
// the graph on it at once, and the preview's Close works.
TEST_F(CupsQueue, TheOnlyQueueIsChosenWithoutADefault) {
    const std::string queue = environment("VANTOR_CUPS_QUEUE");
    ASSERT_FALSE(queue.empty()) << "run through with_cups_queue.sh";
    service.printerList = systemPrinters();
    service.defaultPrinterName = systemDefaultPrinter();
    ASSERT_EQ(service.printerList.size(), 1u);
    ASSERT_EQ(service.defaultPrinterName, "");

    const Ref<XbpDialog> dialog = printGraph();
    ASSERT_TRUE(dialog);
    const auto list = refCast<XbpListBox>(
        fGetChildA(dialog, "XbpStatic", "Installed Printers:")->childList().front());
    EXPECT_EQ(show(list->getData()), "{1}");
    QTest::mouseClick(fGetChildA(dialog, "XbpPushButton", "Preview")->widget(), Qt::LeftButton);
    dispatchAll();
    EXPECT_TRUE(service.boxes().empty());
    Ref<XbpDialog> preview;
    for (const Ref<XbpWindow>& w : AppDesktop()->childList()) {
        if (w->className() == "PreviewWindowS") preview = refCast<XbpDialog>(w);
    }
    ASSERT_TRUE(preview);
    const Ref<XbpWindow> close = fGetChildA(preview, "XbpPushButton", "Close");
    EXPECT_TRUE(fGetChildA(preview, "XbpPushButton", "Zoom++")->isEnabled()) << "a page to zoom";
    QTest::mouseClick(close->widget(), Qt::LeftButton);
    dispatchAll();
    EXPECT_TRUE(preview->isDestroyed());
    PostAppEvent(kEventClose, {}, {}, dialog);
    dispatchAll();
}

// Landscape chosen in the preview's "Printer Settings" goes through the queue: the page the
// queue writes lies as the preview showed it last.
TEST_F(CupsQueue, PrintsThePageAsThePreviewShowedItLast) {
    const std::string out = environment("VANTOR_CUPS_OUT");
    ASSERT_FALSE(out.empty()) << "run through with_cups_queue.sh";
    service.printerList = systemPrinters();
    service.defaultPrinterName = systemDefaultPrinter();
    service.setupOrientation = kPrinterLandscape;

    const Ref<XbpDialog> dialog = printGraph();
    ASSERT_TRUE(dialog);
    QTest::mouseClick(fGetChildA(dialog, "XbpPushButton", "Preview")->widget(), Qt::LeftButton);
    dispatchAll();
    Ref<PreviewWindowS> preview;
    for (const Ref<XbpWindow>& w : AppDesktop()->childList()) {
        if (const auto p = refCast<PreviewWindowS>(w)) preview = p;
    }
    ASSERT_TRUE(preview);
    QTest::mouseClick(fGetChildA(preview, "XbpPushButton", "Printer Settings")->widget(),
                      Qt::LeftButton);
    dispatchAll();
    const QImage sheet = sheetOf(preview);
    ASSERT_GT(sheet.width(), sheet.height()) << "the preview shows a landscape page";
    QTest::mouseClick(fGetChildA(preview, "XbpPushButton", "Close")->widget(), Qt::LeftButton);
    dispatchAll();
    EXPECT_TRUE(fGetChildA(dialog, "XbpRadioButton", "Landscape")->getData().logicalOr(false));

    const std::set<std::string> before = pdfsIn(out);
    QTest::mouseClick(fGetChildA(dialog, "XbpPushButton", "Print")->widget(), Qt::LeftButton);
    dispatchAll();
    EXPECT_EQ(status(), "Printing...Done!");
    const std::string file = awaitPdf(out, before);
    ASSERT_FALSE(file.empty()) << "the queue wrote no PDF into " << out;
    const QImage page = pdfPageImage(file, 1);
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(pageInk(page).inked, 300) << "the graph on it";
    // The queue puts a landscape page onto its portrait paper turned a quarter: the curve runs
    // along the paper's long side there, as along the sheet's in the preview.
    EXPECT_TRUE(fallingAlongTheLongSide(sheet)) << "the preview's landscape sheet";
    EXPECT_TRUE(fallingAlongTheLongSide(page))
        << "a landscape page, " << page.width() << " x " << page.height();
    PostAppEvent(kEventClose, {}, {}, dialog);
    dispatchAll();
}

// The sample "Diff.columns length" prints at its picture size, 60 by 50 mm, as its window shows
// it: the legend in a corner off the curves, where it stood on the green one, its font in its own
// size taking twice the share of the graph that it takes of the window. The legend is told from
// the curves by a second page without it.
TEST_F(CupsQueue, PrintsASampleAtItsPictureSizeAsItsWindowShowsIt) {
    const std::string out = environment("VANTOR_CUPS_OUT");
    ASSERT_FALSE(out.empty()) << "run through with_cups_queue.sh";
    service.printerList = systemPrinters();
    service.defaultPrinterName = systemDefaultPrinter();
    Array pod = fSuperPlotFillUp(sampleDescription(sampleItem("Diff.columns length")).array());
    pod[kPlotDataFile] = std::string(VANTOR_SAMPLES_DIR) + "/" + pod[kPlotDataFile].str();
    ASSERT_TRUE(pod[kPlotPrintPictureSize].logicalOr(false));

    constexpr int kDpi = 300;
    const QImage page = queuedPage(pod, out, kDpi);
    ASSERT_FALSE(page.isNull()) << "the queue wrote no PDF into " << out;
    pod[kPlotReadFromFile] = Array{true, false};
    pod[kPlotCurveLabels] = "";
    const LegendPictures pictures(page, queuedPage(pod, out, kDpi));
    ASSERT_FALSE(pictures.legend().isEmpty());
    EXPECT_EQ(pictures.curvesUnderLegend(), 0);
}

// The queue's page keeps the markers of points on the frame's four edges, where a page lost
// those on the bottom and right edges.
TEST_F(CupsQueue, KeepsTheMarkersOfPointsOnTheFrame) {
    const std::string out = environment("VANTOR_CUPS_OUT");
    ASSERT_FALSE(out.empty()) << "run through with_cups_queue.sh";
    service.printerList = systemPrinters();
    service.defaultPrinterName = systemDefaultPrinter();
    const CurrentDirGuard inFolder(folder.path());
    const QImage page = queuedPage(frameEdgesDescription(folder), out, 150);
    ASSERT_FALSE(page.isNull()) << "the queue wrote no PDF into " << out;
    EXPECT_EQ(colourSpots(page, qRgb(128, 0, 0)).size(), 4u);
    EXPECT_EQ(colourSpots(page, qRgb(0, 128, 0)).size(), 4u);
}

}  // namespace
