#include <QListWidget>
#include <QTest>
#include <filesystem>
#include <functional>

#include "tests/support/main_window_test.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/reference_picture.h"
#include "tests/support/test_helpers.h"
#include "tests/support/text_recorder.h"
#include "tests/ulk2win/plot/frame_edges.h"
#include "ulk2win/graphics/graphics.h"
#include "ulk2win/plot/plot.h"
#include "ulk2win/print/print.h"
#include "ulk2win/toolkit/toolkit.h"

namespace {

// Curve colours of the palette's first three entries.
constexpr QRgb kDarkBlue = qRgb(0, 0, 128);
constexpr QRgb kDarkGreen = qRgb(0, 128, 0);
constexpr QRgb kDarkRed = qRgb(128, 0, 0);

// Curves are 0.2 mm wide on paper: pages are rendered fine enough to show their colour.
constexpr int kDpi = 150;

class GraphPrinting : public MainWindowTest {
  protected:
    TempFolder folder;
    Array pod = fSuperPlotFillUp(fSuperPlotStartUp());
    Array formTable;

    void SetUp() override {
        MainWindowTest::SetUp();
        service.printerList = {{"Office", folder / "Office.pdf"}};
        service.defaultPrinterName = "Office";
        Array choices = printerDialogChoices();
        choices[kChoiceColors] = kPrintColored;
        choices[kChoiceOrientation] = kPrinterPortrait;
        // Three curves rising at different slopes over 0 to 10.
        std::string data;
        for (int x = 0; x <= 10; ++x) {
            data += std::to_string(x) + "," + std::to_string(x) + "," + std::to_string(2 * x) +
                    "," + std::to_string(3 * x) + "\r\n";
        }
        folder.write("lines.dat", data);
        pod[kPlotDataFile] = folder / "lines.dat";
        pod[kPlotYColumns] = "2,3,4";
        pod[kPlotReadFromFile] = Array{false, false};
        pod[kPlotScaleFrom] = Array{"0", "0"};
        pod[kPlotScaleTo] = Array{"10", "30"};
        pod[kPlotScaleStep] = Array{"2", "5"};
        pod[kPlotGraphTitle] = "Lines";
        pod[kPlotCurveLabels] = "one,two,three";
        pod[kPlotPrintPictureSize] = false;
        pod[kPlotGridLines] = false;
        pod[kPlotSpline] = false;
    }

    Ref<XbpDialog> printerDialog() const {
        return refCast<XbpDialog>(fGetChildA(AppDesktop(), "XbpDialog", "Windows Print"));
    }
    void click(const Ref<XbpWindow>& control) {
        ASSERT_TRUE(control);
        QTest::mouseClick(control->widget(), Qt::LeftButton);
        dispatchAll();
    }
    // Print pressed in the form, then "Print" in the printer dialog: the pages of the file.
    std::string printJob() {
        fSuperPlotPrint(pod, formTable);
        dispatchAll();
        const Ref<XbpDialog> dialog = printerDialog();
        if (!dialog) return {};
        click(fGetChildA(dialog, "XbpPushButton", "Print"));
        click(fGetChildA(dialog, "XbpPushButton", "Close"));
        return folder / "Office.pdf";
    }
    // Print pressed in the form, then "Preview" in the printer dialog: the preview window.
    Ref<PreviewWindowS> previewJob() {
        fSuperPlotPrint(pod, formTable);
        dispatchAll();
        click(fGetChildA(printerDialog(), "XbpPushButton", "Preview"));
        for (const Ref<XbpWindow>& w : AppDesktop()->childList()) {
            if (auto p = refCast<PreviewWindowS>(w)) return p;
        }
        return {};
    }
};

TEST_F(GraphPrinting, PrintReadsTheDataAfreshAndOpensTheDialog) {
    formTable = Array{Array{"stale"}};
    fSuperPlotPrint(pod, formTable);
    dispatchAll();
    EXPECT_TRUE(service.shown.empty());
    const Ref<XbpDialog> dialog = printerDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->modalState(), kAppModal);
    EXPECT_EQ(formTable.size(), 11u) << "the form's table is the file's rows";
    EXPECT_EQ(show(formTable[2]), R"({"1", "1", "2", "3"})");
    EXPECT_TRUE(fGetChildA(dialog, "XbpRadioButton", "BlackWhite")->isEnabled());
}

// The printed page shows the graph as the screen does: the curves in the colours position 31
// chooses, all of them on one page.
TEST_F(GraphPrinting, OnePageWithEveryCurveInItsColour) {
    Array colors = pod[kPlotCurveColors].array();
    colors[1] = "3";  // the first curve in palette entry 3, dark red, as on the screen
    colors[3] = "1";
    const std::string file = printJob();
    EXPECT_EQ(status(), "Printing...Done!");
    ASSERT_EQ(pdfPageCount(file), 1);
    const QImage page = pdfPageImage(file, 1, kDpi);
    EXPECT_GT(countNear(page, kDarkRed), 50);
    EXPECT_GT(countNear(page, kDarkGreen), 50);
    EXPECT_GT(countNear(page, kDarkBlue), 50) << "the third curve in entry 1";
    const PageInk ink = pageInk(page);
    EXPECT_GT(ink.inked, 2000) << "frame, axes, labels and curves";
}

TEST_F(GraphPrinting, OnePagePerCurveForEveryLayout) {
    const struct {
        std::string what;
        std::string data;
        std::string yColumns;
        int xyPairs, uncertainty;
        int pages;
    } cases[] = {
        {"columns", "", "2,3,4", false, false, 3},
        {"X-Y pairs", "0,0,0,0\r\n5,10,5,20\r\n10,20,10,30\r\n", "2,4", true, false, 2},
        {"uncertainty triples", "0,1,1,1,2,1,1\r\n5,10,1,1,12,1,1\r\n10,20,1,1,25,1,1\r\n",
         "2,3,4,5,6,7", false, true, 2},
    };
    for (const auto& c : cases) {
        if (!c.data.empty()) folder.write("lines.dat", c.data);
        pod[kPlotYColumns] = c.yColumns;
        pod[kPlotXColumns] = c.xyPairs ? "1,3" : "1";
        pod[kPlotXYPairs] = static_cast<bool>(c.xyPairs);
        pod[kPlotUncertainty] = static_cast<bool>(c.uncertainty);
        pod[kPlotPrintCurvesSeparately] = true;
        std::filesystem::remove(folder / "Office.pdf");
        const std::string file = printJob();
        ASSERT_EQ(pdfPageCount(file), c.pages) << c.what;
        // The palette's entries 1 to 4, the colours of series 1 to 4 on the screen.
        const QRgb palette[] = {kDarkBlue, kDarkGreen, kDarkRed, qRgb(128, 0, 128)};
        for (int page = 1; page <= c.pages; ++page) {
            const QImage image = pdfPageImage(file, page, kDpi);
            // Curve k in its own colour, as on the screen: a triple's value is series 3k - 2.
            const int series = c.uncertainty ? 3 * page - 2 : page;
            EXPECT_GT(countNear(image, palette[series - 1]), 20) << c.what << " page " << page;
            // No other curve's value on the page.
            const int other = c.uncertainty ? 3 * (3 - page) - 2 : page % c.pages + 1;
            EXPECT_LT(countNear(image, palette[other - 1]), 5) << c.what << " page " << page;
        }
    }
}

TEST_F(GraphPrinting, BlackAndWhitePrintsNoColour) {
    printerDialogChoices()[kChoiceColors] = kPrintBlackWhite;
    pod[kPlotPrintCurvesSeparately] = true;
    const std::string file = printJob();
    ASSERT_EQ(pdfPageCount(file), 3);
    for (int page = 1; page <= 3; ++page) {
        const PageInk ink = pageInk(pdfPageImage(file, page, kDpi));
        EXPECT_GT(ink.inked, 1000) << page;
        EXPECT_EQ(ink.coloured, 0) << page;
    }
}

// The font pair splits at ";" whatever the delimiter: the titles get a font of their own.
TEST_F(GraphPrinting, TheTitlesTakeTheSecondFontOfThePair) {
    const auto titleInk = [&](const std::string& fonts) {
        pod[kPlotFonts] = fonts;
        pod[kPlotGraphTitle] = "WWWWWWWW";
        std::filesystem::remove(folder / "Office.pdf");
        const QImage page = pdfPageImage(printJob(), 1, 60);
        return pageInk(page.copy(0, 0, page.width(), page.height() / 8)).inked;
    };
    const int small = titleInk("6.Tahoma;8.Tahoma");
    const int large = titleInk("6.Tahoma;24.Tahoma");
    EXPECT_GT(2 * large, 3 * small) << small << " " << large;
}

// At the picture's size a page's units stand for the picture's pixels: its fonts take the share
// of the picture that they take of the graph window, 96/254 of their size in points, and no less
// than 6 points, a font that was smaller staying as it is. A page of the paper's size keeps them.
TEST_F(GraphPrinting, AtThePicturesSizeTheFontsTakeTheWindowsShareOfIt) {
    const struct {
        const char* fonts;
        bool atPictureSize;
        const char* titleFont;
    } cases[] = {
        {"6.Tahoma;10.Tahoma", true, "6.Tahoma"},
        {"6.Tahoma;24.Tahoma", true, "9.Tahoma"},
        {"4.Tahoma;5.Tahoma", true, "5.Tahoma"},
        {"6.Tahoma;10.Tahoma", false, "10.Tahoma"},
        {"8.Arial;30.Arial Bold", true, "11.Arial Bold"},
    };
    const std::string title = "WWWW";
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fonts) + (c.atPictureSize ? " at the picture's size" : ""));
        pod[kPlotFonts] = c.fonts;
        pod[kPlotGraphTitle] = title;
        pod[kPlotPrintPictureSize] = c.atPictureSize;
        fSuperPlotPrint(pod, formTable);
        dispatchAll();
        TextRecorder page = TextRecorder::paper(2100, 2970);
        fSuperPlotPrintS(page.spaceRef(), Array{2100, 2970, 50, 50, 2050, 2920}, 0, 0, 1, 1,
                         kPrintColored);
        const std::vector<RecordedText> texts = page.texts();
        const auto drawn = std::ranges::find(texts, title, &RecordedText::text);
        ASSERT_NE(drawn, texts.end());
        // The recorder's outlines and the font's metrics differ by a few hundredths; a point
        // more or less is a tenth or more.
        GraSetFont(page.space(), fSetFontS(page.space(), c.titleFont));
        const double expected = GraQueryTextInk(page.space(), title).width();
        EXPECT_NEAR(drawn->ink.width(), expected, expected / 20);
        PostAppEvent(kEventClose, {}, {}, printerDialog());
        dispatchAll();
    }
}

// The legend on paper names each curve by its own column or not at all: a labels line naming
// the first of two Y columns gives the second curve no entry, not the first one's name again.
TEST_F(GraphPrinting, ACurveTheLabelsLineDoesNotNameHasNoLegendEntryOnPaper) {
    std::string data = "x,rain\r\n";
    for (int x = 0; x <= 10; ++x)
        data.append(std::to_string(x)).append(",1,").append(std::to_string(2 * x)).append("\r\n");
    folder.write("lines.dat", data);
    pod[kPlotYColumns] = "2,3";
    pod[kPlotReadFromFile] = Array{false, true};
    fSuperPlotPrint(pod, formTable);
    dispatchAll();
    TextRecorder page = TextRecorder::paper(2100, 2970);
    fSuperPlotPrintS(page.spaceRef(), Array{2100, 2970, 50, 50, 2050, 2920}, 0, 0, 1, 1,
                     kPrintColored);
    std::vector<std::string> legend;
    for (const RecordedText& text : page.texts()) {
        if (text.text == "rain" || text.text == "one" || text.text == "two")
            legend.push_back(text.text);
    }
    EXPECT_EQ(legend, std::vector<std::string>{"rain"});
    PostAppEvent(kEventClose, {}, {}, printerDialog());
    dispatchAll();
}

// A description with an empty delimiter reads and splits at blanks, as the screen does.
TEST_F(GraphPrinting, AnEmptyDelimiterSplitsAtBlanks) {
    folder.write("lines.dat", "0 0 0\r\n5 10 20\r\n10 20 30\r\n");
    pod[kPlotDelimiter] = "";
    pod[kPlotYColumns] = "2 3";
    pod[kPlotCurveLabels] = "one two";
    pod[kPlotPrintCurvesSeparately] = true;
    const std::string file = printJob();
    EXPECT_EQ(pdfPageCount(file), 2);
    EXPECT_GT(countNear(pdfPageImage(file, 2, kDpi), kDarkGreen), 20);
}

// The columns of a TAB file listed with commas, as a user types them: a page for each.
TEST_F(GraphPrinting, AListTypedWithCommasPrintsEveryColumnOfATabFile) {
    folder.write("lines.dat", "0\t0\t0\t0\r\n5\t5\t10\t15\r\n10\t10\t20\t30\r\n");
    pod[kPlotDelimiter] = "\t";
    pod[kPlotYColumns] = "2,3,4";
    pod[kPlotCurveLabels] = "one\ttwo\tthree";
    pod[kPlotPrintCurvesSeparately] = true;
    const std::string file = printJob();
    ASSERT_EQ(pdfPageCount(file), 3);
    EXPECT_GT(countNear(pdfPageImage(file, 3, kDpi), kDarkRed), 20);
}

TEST_F(GraphPrinting, WithoutPrintersPrintOnlySaysSo) {
    service.printerList.clear();
    const std::size_t windows = AppDesktop()->childList().size();
    fSuperPlotPrint(pod, formTable);
    dispatchAll();
    EXPECT_EQ(service.boxes(), std::vector<std::string>{
                                   "Printers Sample: Error - There are no printers installed!"});
    EXPECT_EQ(AppDesktop()->childList().size(), windows);
    EXPECT_EQ(SetAppWindow(), Ref<XbpWindow>(mainWindow()));
    EXPECT_EQ(status(), "11 rows read from lines.dat") << "the reading, as Plot tells it";
}

TEST_F(GraphPrinting, DataErrorsStopBeforeTheDialog) {
    const struct {
        std::string what;
        std::string dataFile;
        std::string yColumns;
        std::vector<std::string> boxes;
    } cases[] = {
        {"no data file",
         "",
         "2",
         {"Warning, data error!(Vnesi): Column read, one data! No data file is named"}},
        {"no Y column in the rows",
         "lines.dat",
         "9",
         {"Warning, data error!(Pretvorba): Data conversion, one data in field! Column 9 is no "
          "field of the 4 fields of line 1, split at \",\", file " +
          folder / "lines.dat"}},
    };
    for (const auto& c : cases) {
        service.shown.clear();
        pod[kPlotDataFile] = c.dataFile.empty() ? "" : folder / c.dataFile;
        pod[kPlotYColumns] = c.yColumns;
        fSuperPlotPrint(pod, formTable);
        dispatchAll();
        EXPECT_EQ(service.boxes(), c.boxes) << c.what;
        EXPECT_FALSE(printerDialog()) << c.what;
    }
}

// An uncertainty whose upper bound lies beyond a double's range leaves the bound a gap, and its
// column still holds the number it was read from: no box says that it holds none.
TEST_F(GraphPrinting, ABoundBeyondADoubleLeavesItsColumnANumber) {
    folder.write("lines.dat", "0,1e308,1e308,1\r\n");
    pod[kPlotYColumns] = "2,3,4";
    pod[kPlotUncertainty] = true;
    fSuperPlotPrint(pod, formTable);
    dispatchAll();
    EXPECT_EQ(service.boxes(), std::vector<std::string>{});
    EXPECT_TRUE(printerDialog());
}

// The preview draws from the copies of the last Print: later edits show only after the next.
TEST_F(GraphPrinting, ThePreviewShowsTheGraphAsItWasWhenPrintWasPressed) {
    fSuperPlotPrint(pod, formTable);
    dispatchAll();
    pod[kPlotPrintCurvesSeparately] = true;  // after Print: not yet in effect
    click(fGetChildA(printerDialog(), "XbpPushButton", "Preview"));
    Ref<PreviewWindowS> preview;
    for (const Ref<XbpWindow>& w : AppDesktop()->childList()) {
        if (auto p = refCast<PreviewWindowS>(w)) preview = p;
    }
    ASSERT_TRUE(preview);
    const QImage page = *preview->pageArea()->backingImage();
    EXPECT_GT(countNear(page, kDarkBlue), 10);
    EXPECT_GT(countNear(page, kDarkGreen), 10);
    EXPECT_GT(countNear(page, kDarkRed), 10) << "every curve on the one page";
    EXPECT_FALSE(fGetChildA(preview, "XbpPushButton", "Next")->isEnabled()) << "one page";
    EXPECT_TRUE(service.shown.empty());
}

// A print at picture size is cut to the paper's printable extent, told once per Print: the
// page then shows what a print of that extent shows.
TEST_F(GraphPrinting, APictureSizeBeyondThePaperIsCutToItWithABox) {
    const std::string told =
        "Warning, picture size!: Picture size 60000 x 50000 does not fit the paper, the graph is "
        "printed at ";
    pod[kPlotPrintPictureSize] = true;
    pod[kPlotPictureSize] = Array{"60000", "50000"};
    const QImage cut = pdfPageImage(printJob(), 1, kDpi);
    const std::vector<std::string> boxes = service.boxes();
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_EQ(boxes[0].substr(0, told.size()), told);
    EXPECT_EQ(show(pod[kPlotPictureSize]), R"({"60000", "50000"})");

    // The extent the box names, e.g. "1900 x 2770!".
    const std::string extent = boxes[0].substr(told.size());
    const std::size_t by = extent.find(" x ");
    service.shown.clear();
    pod[kPlotPictureSize] =
        Array{extent.substr(0, by), extent.substr(by + 3, extent.size() - by - 4)};
    const QImage fitting = pdfPageImage(printJob(), 1, kDpi);
    EXPECT_EQ(service.boxes(), std::vector<std::string>{});
    EXPECT_EQ(clearlyDifferentPixels(cut, fitting), 0);
    EXPECT_GT(pageInk(cut).inked, 2000) << "frame, axes, labels and curves";

    // In the preview the box shows once, however often the page is painted.
    pod[kPlotPictureSize] = Array{"60000", "50000"};
    const Ref<PreviewWindowS> preview = previewJob();
    ASSERT_TRUE(preview);
    click(fGetChildA(preview, "XbpPushButton", "Zoom++"));
    EXPECT_EQ(service.boxes().size(), 1u);
}

// An empty picture field stands for the size and offsets a graph window takes, as on Plot:
// a print at picture size of empty fields was a page without a graph.
TEST_F(GraphPrinting, EmptyPictureFieldsPrintAtTheDefaultSize) {
    pod[kPlotPrintPictureSize] = true;
    pod[kPlotPictureSize] = Array{"600", "500"};
    pod[kPlotOffset] = Array{"0", "3"};
    pod[kPlotAxesOffset] = Array{"30", "25"};
    const QImage typed = pdfPageImage(printJob(), 1, kDpi);
    pod[kPlotPictureSize] = Array{"", " "};
    pod[kPlotOffset] = Array{"", ""};
    pod[kPlotAxesOffset] = Array{"", ""};
    const QImage empty = pdfPageImage(printJob(), 1, kDpi);
    EXPECT_GT(pageInk(empty).inked, 2000) << "frame, axes, labels and curves";
    EXPECT_EQ(clearlyDifferentPixels(typed, empty), 0);
    EXPECT_TRUE(service.boxes().empty());
    EXPECT_EQ(show(pod[kPlotPictureSize]), R"({"", " "})") << "the form keeps what it holds";
}

// A double graph one of whose graphs has an axis that cannot be spanned: Print names that
// graph in its box, and the page shows the other one; neither the job nor the preview tells
// it again.
TEST_F(GraphPrinting, ADoubleGraphWithoutOneAxisPrintsTheOtherGraph) {
    std::string data;
    for (int x = 0; x <= 10; ++x)
        data += std::to_string(x) + "," + std::to_string(x - 5) + "\r\n";
    folder.write("lines.dat", data);
    pod[kPlotYColumns] = "2";
    pod[kPlotCurveLabels] = "";
    pod[kPlotGraphTitle] = "";
    pod[kPlotDoubleGraph] = true;
    pod[kPlotScaleFrom] = Array{"0", "5;-5"};
    pod[kPlotScaleTo] = Array{"10", "5;0"};
    pod[kPlotScaleStep] = Array{"2", "1;1"};
    const QImage page = pdfPageImage(printJob(), 1);
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(service.boxes(),
              std::vector<std::string>{
                  "Warning, data error!(Print): xMin=xMax OR yMin=yMax! Y From and Y To both hold "
                  "5: the upper graph's Y axis has no length! Min,Max fills the scales from the "
                  "data."});
    const int half = page.height() / 2;
    EXPECT_EQ(pageInk(page.copy(0, 0, page.width(), half)).inked, 0) << "no upper graph";
    EXPECT_GT(pageInk(page.copy(0, half, page.width(), half)).inked, 500) << "the lower graph";

    service.shown.clear();
    const Ref<PreviewWindowS> preview = previewJob();
    ASSERT_TRUE(preview);
    click(fGetChildA(preview, "XbpPushButton", "Zoom++"));
    EXPECT_EQ(service.boxes().size(), 1u) << "Print's box, and none of the preview";
}

// Scales the renderer refuses, kept for the preview (Print itself tells them before the
// dialog): the box shows once for the preview, however often it paints.
TEST_F(GraphPrinting, ARefusedScaleIsToldOncePerPreview) {
    fSuperPlotPrint(pod, formTable);
    dispatchAll();
    Array refused = pod.clone();
    refused[kPlotScaleTo] = Array{"0", "30"};
    fSuperPlotPrintS(refused, Array{Array{0, 0, 0, 0}, Array{10, 10, 20, 30}}, Array());
    click(fGetChildA(printerDialog(), "XbpPushButton", "Preview"));
    Ref<PreviewWindowS> preview;
    for (const Ref<XbpWindow>& w : AppDesktop()->childList()) {
        if (auto p = refCast<PreviewWindowS>(w)) preview = p;
    }
    ASSERT_TRUE(preview);
    click(fGetChildA(preview, "XbpPushButton", "Zoom++"));
    EXPECT_EQ(service.boxes(), std::vector<std::string>{
                                   "Warning, data error!(DrawPoints.1): xMin=xMax OR yMin=yMax!"});
}

// A file whose rows fill its Min,Max scales from end to end has points on all four edges of the
// frame: each keeps its marker on the page and in the preview at every zoom, as on the screen.
class FrameMarkersPrinted : public GraphPrinting {
  protected:
    // Min,Max writes its work log into the current folder.
    CurrentDirGuard inFolder{folder.path()};

    void SetUp() override {
        GraphPrinting::SetUp();
        pod = frameEdgesDescription(folder);
    }
};

TEST_F(FrameMarkersPrinted, ThePageShowsEveryMarker) {
    EXPECT_EQ(show(pod[kPlotScaleFrom]), R"({"1", "1"})") << "Min,Max";
    EXPECT_EQ(show(pod[kPlotScaleTo]), R"({"4", "9"})");
    const QImage page = pdfPageImage(printJob(), 1, kDpi);
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(colourSpots(page, kDarkRed).size(), 4u);
    EXPECT_EQ(colourSpots(page, kDarkGreen).size(), 4u);
    EXPECT_TRUE(service.boxes().empty());
}

// At zoom 1 the preview shows the whole sheet with its eight markers; zoomed, it shows a part
// of it wherever the scroll bars take it, and every marker there where the whole sheet placed it.
TEST_F(FrameMarkersPrinted, ThePreviewShowsEveryMarkerAtEveryZoom) {
    const Ref<PreviewWindowS> preview = previewJob();
    ASSERT_TRUE(preview);
    const auto area = [&preview] { return *preview->pageArea()->backingImage(); };
    // A point of the sheet as shares of its width and height from its lower left, and the page
    // area's pixel where it shows, from the top left.
    const auto sharesOf = [&](QPointF pixel, const QImage& shown) {
        const PreviewRect view = *preview->previewView();
        return QPointF((pixel.x() - view[0]) / (view[2] - view[0]),
                       (shown.height() - pixel.y() - view[1]) / (view[3] - view[1]));
    };
    const auto pixelOf = [&](QPointF shares, const QImage& shown) {
        const PreviewRect view = *preview->previewView();
        return QPointF(view[0] + shares.x() * (view[2] - view[0]),
                       shown.height() - (view[1] + shares.y() * (view[3] - view[1])));
    };
    std::vector<QPointF> placed;
    const QImage whole = area();
    for (const QPointF spot : frameEdgesMarkers(whole))
        placed.push_back(sharesOf(spot, whole));
    ASSERT_EQ(placed.size(), 8u) << "at zoom 1";

    // The markers that the page area shows whole, each expected where zoom 1 placed it.
    int inView = 0;
    const auto expectMarkersInView = [&] {
        const QImage shown = area();
        const std::vector<QPointF> spots = frameEdgesMarkers(shown);
        const PreviewRect view = *preview->previewView();
        // Zoom 1 found a marker's centre within a pixel; a marker is 2 mm wide, about a
        // hundredth of the A4 sheet's width.
        const double near = 2 + (view[2] - view[0]) / 100;
        const QRectF inside = QRectF(shown.rect()).adjusted(near, near, -near, -near);
        for (const QPointF shares : placed) {
            const QPointF expected = pixelOf(shares, shown);
            if (!inside.contains(expected)) continue;
            ++inView;
            const bool found = std::any_of(spots.begin(), spots.end(), [&](QPointF spot) {
                return std::abs(spot.x() - expected.x()) <= near &&
                       std::abs(spot.y() - expected.y()) <= near;
            });
            EXPECT_TRUE(found) << "a marker at " << shares.x() << ", " << shares.y()
                               << " of the sheet";
        }
    };
    const auto scrollBar = [&preview](int type) {
        for (const Ref<XbpWindow>& child : preview->drawingArea()->childList()) {
            const auto bar = refCast<XbpScrollBar>(child);
            if (bar && bar->type == type) return bar;
        }
        return Ref<XbpScrollBar>();
    };
    const auto press = [this](const Ref<XbpScrollBar>& bar, Qt::Key key) {
        QTest::keyClick(bar->widget(), key);
        dispatchAll();
    };
    // Each position of a bar a page step apart, from its first to its last.
    const auto walk = [&](const Ref<XbpScrollBar>& bar, const std::function<void()>& look) {
        if (bar->isEnabled()) press(bar, Qt::Key_Home);
        for (;;) {
            look();
            const double before = bar->getData().numOr(0);
            if (!bar->isEnabled()) return;
            press(bar, Qt::Key_PageDown);
            if (bar->getData().numOr(0) == before) return;
        }
    };

    const Ref<XbpWindow> zoomIn = fGetChildA(preview, "XbpPushButton", "Zoom++");
    while (zoomIn->isEnabled()) {
        click(zoomIn);
        SCOPED_TRACE("at zoom " + std::to_string(preview->zoom()));
        inView = 0;
        walk(scrollBar(2), [&] { walk(scrollBar(1), expectMarkersInView); });
        EXPECT_GT(inView, 0);
    }
    EXPECT_EQ(preview->zoom(), 5);
}

}  // namespace
