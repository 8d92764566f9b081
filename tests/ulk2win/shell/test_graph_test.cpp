#include <gtest/gtest.h>

#include "tests/support/pdf_pages.h"
#include "tests/ulk2win/shell/test_pages_fixture.h"
#include "ulk2win/shell/shell.h"

namespace {

constexpr std::string_view kPainter = "fFunction3(cP1,cP2,cP3,cP4,cP5,cP6,cP7)";

// The series' colours: blue, dark green, dark red and red.
constexpr QRgb kSeriesRgb[] = {qRgb(0, 0, 255), qRgb(0, 128, 0), qRgb(128, 0, 0), qRgb(255, 0, 0)};

// The series whose colour shows on a picture, as a text: "1234" for all four.
std::string seriesShown(const QImage& image, int least) {
    std::string shown;
    for (int s = 0; s < 4; ++s) {
        if (countNear(image, kSeriesRgb[s]) >= least) shown += std::to_string(s + 1);
    }
    return shown;
}

void drawPage(PaperPage& sheet, double page, double pages) {
    fFunction3(sheet.space(), sheet.paper, sheet.origin.x, sheet.origin.y, page, pages);
}

TEST(TestGraph, ThreePagesOfGraphs) {
    const std::string series[] = {"1234", "1", "1"};
    for (int page = 1; page <= 3; ++page) {
        PaperPage sheet;
        drawPage(sheet, page, 3);
        sheet.compareWithReference("test_graph_page_" + std::to_string(page) + ".png");
        EXPECT_EQ(seriesShown(sheet.picture(), 20), series[page - 1]) << page;
        // The graph fills the printable area from the origin.
        const auto ink = sheet.inkBounds();
        EXPECT_NEAR(ink[0], 50, 10) << page;
        EXPECT_NEAR(ink[1], 50, 10) << page;
        EXPECT_GT(ink[2], 1900) << page;
        EXPECT_GT(ink[3], 2700) << page;
    }
}

// Off a printer only the current page is drawn, brought into 1 to the page count; a page
// without a graph stays blank.
TEST(TestGraph, TheCurrentPageIsBroughtIntoTheRange) {
    const struct {
        double page, pages;
        int shows;  // 0: blank
    } cases[] = {
        {0, 3, 1}, {-4, 3, 1}, {7, 3, 3}, {2, 3, 2}, {3, 9, 3}, {4, 5, 0}, {1, 0, 0}, {2.5, 3, 0},
    };
    for (const auto& c : cases) {
        PaperPage sheet;
        drawPage(sheet, c.page, c.pages);
        if (c.shows == 0) {
            EXPECT_TRUE(sheet.blank()) << c.page << " of " << c.pages;
            continue;
        }
        PaperPage expected;
        drawPage(expected, c.shows, 3);
        EXPECT_TRUE(sheet.picture() == expected.picture()) << c.page << " of " << c.pages;
    }
}

TEST_F(TestPagesTest, ThePreviewShowsTheTestGraphPageByPage) {
    const Ref<PreviewWindowS> w = preview(kPainter, 1, 3, kPrintBlackWhite);
    // In its colours also when black and white is asked for.
    EXPECT_EQ(seriesShown(pageArea(w), 5), "1234");
    click(w, "Next");
    EXPECT_EQ(w->page(), 2);
    EXPECT_EQ(seriesShown(pageArea(w), 5), "1");
    const QImage second = pageArea(w);
    click(w, "Next");
    EXPECT_EQ(seriesShown(pageArea(w), 5), "1");
    EXPECT_FALSE(pageArea(w) == second) << "page 3 has data of its own";
    EXPECT_EQ(service.boxes(), std::vector<std::string>{});
}

// A print job draws every page of the caller's count, the first three with graphs.
TEST_F(TestPagesTest, APrintJobHasThePagesOfTheCallersCount) {
    const struct {
        int pages;
        int colourMode;
    } cases[] = {{1, kPrintColored}, {3, kPrintBlackWhite}, {5, kPrintColored}};
    for (const auto& c : cases) {
        const std::string file = print(kPainter, c.pages, c.colourMode);
        EXPECT_EQ(status(), "Printing...Done!");
        ASSERT_EQ(pdfPageCount(file), c.pages) << c.pages;
        for (int page = 1; page <= c.pages; ++page) {
            const QImage image = pdfPageImage(file, page, 100);
            if (page > 3) {
                EXPECT_EQ(pageInk(image).inked, 0) << c.pages << " page " << page;
                continue;
            }
            EXPECT_EQ(seriesShown(image, 20), page == 1 ? "1234" : "1")
                << c.pages << " page " << page;
        }
    }
}

}  // namespace
