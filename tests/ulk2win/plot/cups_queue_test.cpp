// Printing a graph through a real print queue: run by tests/support/with_cups_queue.sh, which
// starts a CUPS server of its own with a PDF queue and says where the queue writes its files.
#include <QTest>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "tests/support/main_window_test.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/test_helpers.h"
#include "ulk2win/plot/plot.h"
#include "ulk2win/print/print.h"
#include "ulk2win/toolkit/toolkit.h"

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The first PDF file the queue writes into the folder, waiting for it up to a minute.
std::string awaitPdf(const std::string& folder) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < limit) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            // The queue writes the file under its final name when it is complete.
            if (entry.path().extension() == ".pdf" && pdfPageCount(entry.path()) > 0)
                return entry.path();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return {};
}

class CupsQueue : public MainWindowTest {
  protected:
    TempFolder folder;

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
        Array table;
        fSuperPlotPrint(pod, table);
        dispatchAll();
        return refCast<XbpDialog>(fGetChildA(AppDesktop(), "XbpDialog", "Windows Print"));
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

}  // namespace
