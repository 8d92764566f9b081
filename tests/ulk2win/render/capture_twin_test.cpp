/*
 * Saves a graph window through fSaveScr2BmpSuper and checks the bytes and pixels that reach the
 * disk. The fixture paints the graph before a test body runs, so the saves start from a finished
 * window. Successful saves are read back from the file, while the failing one is judged by its
 * message box and the absence of a file.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "tests/support/main_window_test.h"
#include "tests/ulk2win/render/graph_canvas.h"

namespace {

// A graph window on the desktop with a graph drawn by its paint slot.
class CaptureTwin : public MainWindowTest {
  protected:
    Ref<XbpDialog> graph;

    void SetUp() override {
        MainWindowTest::SetUp();
        graph =
            make<XbpDialog>(Ref<XbpWindow>(), Ref<XbpWindow>(), PosXY{60, 60}, SizeWH{320, 260});
        graph->create();
        graph->drawingArea()->paint = [](const Value&, const Value&, const Ref<XbpWindow>& area) {
            const SizeWH size = area->currentSize();
            Ref<XbpPresSpace> ps = area->lockPS();
            fDrawPoints(*ps, paperRect(size.width, size.height), {0, 0}, {24, 24},
                        Array{Array{1, 2}, Array{5, 9}, Array{9, 4}}, axis("X", 0, 10, 1),
                        axis("Y", 0, 10, 1), kColorRed, "series", 9, true, "Captured");
            area->unlockPS(ps);
        };
        // The paint slot is set after create(), so the area is marked for repainting and the event
        // queue is run here; without both, a test could capture a window that does not show the
        // graph yet.
        graph->drawingArea()->invalidateRect();
        dispatchAll();
    }
    // A file in the test's own folder, so that tests running side by side never meet.
    std::string file(const char* name) const { return programFolder + name; }
};

std::string head(const std::string& file, std::size_t n) {
    return MEMOREAD(file).substr(0, n);
}

TEST_F(CaptureTwin, SavesTheDrawingAreaAsItShows) {
    ASSERT_TRUE(fSaveScr2BmpSuper(AppDesktop(), graph, file("graph.png")));
    EXPECT_EQ(head(file("graph.png"), 4), "\x89PNG");
    QImage saved;
    ASSERT_TRUE(saved.load(QString::fromStdString(file("graph.png"))));
    // Both pictures are brought to one format, since QImage treats images of different formats as
    // unequal even where their pixels match.
    const QImage shown = graph->drawingArea()->snapshot().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(saved.size(), shown.size());
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), shown);
    // Two blank pictures would also be equal, so red pixels are counted, with the alpha byte
    // masked off; the total must pass 75, which is 25 for each of the three points.
    int red = 0;
    for (int y = 0; y < saved.height(); ++y)
        for (int x = 0; x < saved.width(); ++x)
            red += (saved.pixel(x, y) & 0xffffff) == rgbOf(kColorRed);
    EXPECT_GT(red, 3 * 25);
}

// The extension names the format; a name without one that holds JPG gives a JPEG.
TEST_F(CaptureTwin, TheExtensionChoosesTheFormatAndJpgWithoutOne) {
    ASSERT_TRUE(fSaveScr2BmpSuper(AppDesktop(), graph, file("graph.jpg.png")));
    EXPECT_EQ(head(file("graph.jpg.png"), 4), "\x89PNG");
    ASSERT_TRUE(fSaveScr2BmpSuper(AppDesktop(), graph, file("graphjpg")));
    EXPECT_EQ(head(file("graphjpg"), 2), "\xff\xd8");
}

TEST_F(CaptureTwin, AFailureIsToldAndNothingIsWritten) {
    EXPECT_FALSE(fSaveScr2BmpSuper(AppDesktop(), graph, file("no/such/folder/graph.png")));
    // Comparing the whole list also proves that exactly one box was shown.
    EXPECT_EQ(service.boxes(),
              std::vector<std::string>{" Warning! : Picture not written! The folder of " +
                                       file("no/such/folder/graph.png") + " does not exist."});
    EXPECT_FALSE(FILEEXISTS(file("no/such/folder/graph.png")));
}

}  // namespace
