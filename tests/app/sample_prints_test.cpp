// The sample "Diff.columns length" printed as a user prints it: chosen in the "Samples" menu,
// its form's "Print", then "Print" or "Preview" in the printer dialog. It prints at its picture
// size, 60 by 50 mm, where its fonts in their own sizes took over twice the share of the graph
// that they take of its window: the title was cut with "..." and no corner held the legend clear
// of the curves. The page shows what the window shows.
#include <QTest>

#include "app/app.h"
#include "tests/app/sample_folder_test.h"
#include "tests/support/legend_pictures.h"
#include "tests/support/menu_clicks.h"
#include "tests/support/pdf_pages.h"
#include "ulk2win/plot/plot.h"
#include "ulk2win/print/print.h"
#include "ulk2win/toolkit/toolkit.h"

namespace {

// The pages are read fine enough to show a curve of 0.2 mm.
constexpr int kDpi = 300;

class SamplePrint : public SampleFolderTest {
  protected:
    void SetUp() override {
        SampleFolderTest::SetUp();
        service.printerList = {{"Office", work / "Office.pdf"}};
        service.defaultPrinterName = "Office";
        printerDialogChoices()[kChoiceColors] = kPrintColored;
    }

    // The sample's item in the "Samples" menu, chosen as a user does, and its form's "Print".
    void printFromTheForm() {
        const Ref<XbpMenu> samples =
            mainWindow()->menuBar()->getItem(2)[kMenuCaption].as<XbpMenu>();
        ASSERT_TRUE(clickMenuEntry(samples, GetParam() - 1));
        dispatchAll();
        Ref<XbpWindow> form;
        for (const Ref<XbpWindow>& child : mainWindow()->drawingArea()->childList()) {
            if (const auto d = refCast<XbpDialog>(child)) form = d;
        }
        ASSERT_TRUE(form) << "the sample opened no form";
        click(fGetChildA(form, "XbpPushButton", "Print"));
    }
    // The same graph printed without its legend, to tell the legend from the curves.
    void printWithoutLegend() {
        Array pod = fSuperPlotFillUp(sampleDescription(GetParam()).array());
        pod[kPlotReadFromFile] = Array{true, false};
        pod[kPlotCurveLabels] = "";
        Array table;
        fSuperPlotPrint(pod, table);
        dispatchAll();
    }

    static Ref<XbpDialog> printerDialog() {
        return refCast<XbpDialog>(fGetChildA(AppDesktop(), "XbpDialog", "Windows Print"));
    }
    void click(const Ref<XbpWindow>& control) {
        ASSERT_TRUE(control);
        QTest::mouseClick(control->widget(), Qt::LeftButton);
        dispatchAll();
    }
    // "Print" in the printer dialog that stands: the page written.
    QImage printedPage(const std::string& copy) {
        const Ref<XbpDialog> dialog = printerDialog();
        if (!dialog) return {};
        click(fGetChildA(dialog, "XbpPushButton", "Print"));
        click(fGetChildA(dialog, "XbpPushButton", "Close"));
        std::filesystem::rename(work / "Office.pdf", work / copy);
        return pdfPageImage(work / copy, 1, kDpi);
    }
    // "Preview" in the printer dialog that stands, zoomed in until the graph is large: the
    // preview's page area.
    QImage zoomedPreview() {
        const Ref<XbpDialog> dialog = printerDialog();
        if (!dialog) return {};
        click(fGetChildA(dialog, "XbpPushButton", "Preview"));
        Ref<PreviewWindowS> preview;
        for (const Ref<XbpWindow>& w : AppDesktop()->childList()) {
            if (const auto p = refCast<PreviewWindowS>(w)) preview = p;
        }
        if (!preview) return {};
        for (int step = 0; step < 5; ++step)
            click(fGetChildA(preview, "XbpPushButton", "Zoom++"));
        const QImage area = *preview->pageArea()->backingImage();
        click(fGetChildA(preview, "XbpPushButton", "Close"));
        click(fGetChildA(dialog, "XbpPushButton", "Close"));
        return area;
    }
};

TEST_P(SamplePrint, OnPaperTheTitleIsWholeAndTheLegendOffTheCurves) {
    printFromTheForm();
    const QImage page = printedPage("sample.pdf");
    ASSERT_FALSE(page.isNull());
    const std::string text = pdfPageText(work / "sample.pdf", 1);
    EXPECT_NE(text.find("Ve\u010D stolpcev razli\u010Dnih dol\u017Ein"), std::string::npos) << text;
    EXPECT_EQ(text.find("..."), std::string::npos) << text;

    printWithoutLegend();
    const LegendPictures pictures(page, printedPage("without legend.pdf"));
    ASSERT_FALSE(pictures.legend().isEmpty());
    EXPECT_EQ(pictures.curvesUnderLegend(), 0);
}

TEST_P(SamplePrint, TheZoomedPreviewShowsTheLegendOffTheCurves) {
    printFromTheForm();
    const QImage preview = zoomedPreview();
    ASSERT_FALSE(preview.isNull());
    printWithoutLegend();
    const LegendPictures pictures(preview, zoomedPreview());
    ASSERT_FALSE(pictures.legend().isEmpty());
    EXPECT_EQ(pictures.curvesUnderLegend(), 0);
}

INSTANTIATE_TEST_SUITE_P(DiffColumnsLength, SamplePrint,
                         ::testing::Values(sampleItem("Diff.columns length")));

}  // namespace
