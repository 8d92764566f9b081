/*
 * Runs the polygon tool from the mouse click to the selection file. A test writes a data file,
 * fills pod, plots, takes the frame to turn graph coordinates into pixels, and clicks corners
 * until a click within 5 pixels of the first vertex closes the polygon. It then checks the status
 * line, the .sel file beside the data file, the green marks on the graph and the message boxes
 * that service records. Folder, pod, window and service are shared by the steps of a test, so the
 * order matters: settings before plot(), and the frame after it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <filesystem>
#include <fstream>

#include "tests/ulk2win/plot/graph_tools_support.h"
#include "ulk2win/convert/convert.h"
#include "ulk2win/files/files.h"

namespace {

// Switches the selection on for the tests. A test that assigns a whole new pod, like the one for
// the sample, loses this and has to bring the switch in its own array.
class PolygonTool : public GraphTools {
  protected:
    void SetUp() override {
        GraphTools::SetUp();
        pod[kPlotSelectPoints] = true;
    }
    std::string selection() const { return folder.read("data.dat.sel"); }
    // An empty selection file is a valid result, so whether the file exists is asked apart from
    // what it holds.
    bool selectionExists() const { return std::filesystem::exists(folder / "data.dat.sel"); }

    // Cuts a position down to the whole pixel a mouse click can hit. Offsets added afterwards are
    // then exact: 3 across and 4 up give a distance of exactly 5, which a fraction in the first
    // corner would spoil.
    static GraPoint pixel(GraPoint p) { return {double(int(p.x)), double(int(p.y))}; }
    // Clicks the corners of a box of the graph and closes it with a click 3 across and 4 up
    // from the first corner: exactly 5 pixels away.
    void box(const Frame& f, double x0, double x1, double y0, double y1) {
        // Kept because the closing distance is measured from the first vertex, not from the last
        // one clicked.
        const GraPoint first = pixel(f.at(x0, y0));
        click(first);
        click(pixel(f.at(x1, y0)));
        click(pixel(f.at(x1, y1)));
        click(pixel(f.at(x0, y1)));
        click({first.x + 3, first.y + 4});
    }
    // Counts green pixels close to a graph position. The tests take more than 8 as a marked point
    // and 0 as an unmarked one.
    int marks(GraPoint p) const { return countAround(rgb(kColorGreen), p, 4); }
    // What a double-click delivers to a widget: a click, then a press, the double-click and
    // the release.
    void doubleClick(GraPoint p) {
        QWidget* widget = area()->widget();
        // Graph heights count from the bottom and widget heights from the top, so height 0 becomes
        // the last row, height() - 1.
        const QPoint at(int(p.x), height() - 1 - int(p.y));
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
        QTest::mousePress(widget, Qt::LeftButton, {}, at);
        QMouseEvent doubled(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at),
                            Qt::LeftButton, Qt::LeftButton, {});
        // sendEvent delivers at once and does not take ownership, so the event may live on the
        // stack.
        QApplication::sendEvent(widget, &doubled);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
        // Lets the queued events run before the test looks at the result.
        dispatchAll();
    }
};

// One kind of graph with the text its selection file must hold. The columns are lists in the
// data's own delimiter, "1,2" or "1;3". The points in inside and outside are graph coordinates
// where a mark must or must not appear.
struct SelectionCase {
    const char* what;
    std::string data;
    const char* xColumns;
    const char* yColumns;
    const char* delimiter;
    // The labels line is not part of this count: the first case has three lines before its data,
    // skips "2" and sets labelsLine.
    const char* skip;
    bool labelsLine;
    bool pairs;
    std::array<double, 4> box;  // x from, x to, y from, y to
    std::string selection;
    std::vector<GraPoint> inside, outside;
};

const SelectionCase kSelectionCases[] = {
    {"a plain table after two skipped lines and the labels line",
     "Measured points\r\n2005-11-23\r\nx,y\r\n1,2\r\n2,8\r\n3,5\r\n4,1\r\n5,6\r\n",
     "1",
     "2",
     ",",
     "2",
     true,
     false,
     {1.5, 3.5, 4, 9},
     "Measured points\r\n2005-11-23\r\nx,y\r\n2,8\r\n3,5\r\n",
     {{2, 8}, {3, 5}},
     {{1, 2}, {4, 1}, {5, 6}}},
    {"gaps: a missing value draws no point and moves no line",
     "1,2,3\r\n2,,7\r\n3,5,5\r\n4,,\r\n5,6,1\r\n",
     "1",
     "2,3",
     ",",
     "0",
     false,
     false,
     {1.5, 3.5, 4, 9},
     "3,5,5\r\n2,,7\r\n3,5,5\r\n",
     {{3, 5}, {2, 7}},
     {{1, 2}, {1, 3}, {5, 6}, {5, 1}}},
    {"a histogram: the two edges of a bar come from one line",
     "0,1,3\r\n1,2,7\r\n2,3,4\r\n3,4,8\r\n",
     "1,2",
     "3",
     ",",
     "0",
     false,
     false,
     {0.5, 1.5, 2, 7.5},
     "0,1,3\r\n1,2,7\r\n",
     {{1, 3}, {1, 7}},
     {{0, 3}, {2, 7}, {2, 4}}},
    {"X-Y pairs: a block for each pair",
     "1;2;5;5\r\n2;8;6;9\r\n3;5;1;1\r\n",
     "1;3",
     "2;4",
     ";",
     "0",
     false,
     true,
     {1.5, 5.5, 4, 9.5},
     "2;8;6;9\r\n3;5;1;1\r\n1;2;5;5\r\n",
     {{2, 8}, {3, 5}, {5, 5}},
     {{1, 2}, {6, 9}, {1, 1}}},
};

TEST_F(PolygonTool, SelectionFilesOfEveryKindOfGraph) {
    for (const SelectionCase& c : kSelectionCases) {
        SCOPED_TRACE(c.what);
        folder.write("data.dat", c.data);
        pod[kPlotXColumns] = c.xColumns;
        pod[kPlotYColumns] = c.yColumns;
        pod[kPlotDelimiter] = c.delimiter;
        pod[kPlotSkipLines] = c.skip;
        pod[kPlotReadFromFile] = Array{false, c.labelsLine};
        pod[kPlotXYPairs] = c.pairs;
        scales(0, 7, 0, 10);
        plot();
        // The frame belongs to the graph just drawn, so it is taken anew after each plot().
        const Frame f = frame();
        box(f, c.box[0], c.box[1], c.box[2], c.box[3]);
        EXPECT_EQ(status(), " Polygon selected!");
        EXPECT_EQ(show(selection()), show(c.selection));
        for (const GraPoint p : c.inside)
            EXPECT_GT(marks(f.at(p.x, p.y)), 8) << p.x << "," << p.y;
        for (const GraPoint p : c.outside)
            EXPECT_EQ(marks(f.at(p.x, p.y)), 0) << p.x << "," << p.y;
        // The next case has other columns and data and gets a window of its own.
        window->destroy();
    }
}

TEST_F(PolygonTool, OnlyTheUpperGraphOfADoubleGraph) {
    folder.write("data.dat", "1,5\r\n2,-5\r\n3,7\r\n");
    pod[kPlotDoubleGraph] = true;
    scales(0, 4, 0, 10);
    // The two y ranges are joined by a semicolon, upper graph first: 0 to 10 above and -10 to 0
    // below. The value -5 is therefore drawn in the lower graph.
    pod[kPlotScaleFrom] = Array{"0", "0;-10"};
    pod[kPlotScaleTo] = Array{"4", "10;0"};
    plot();
    const int w = area()->widget()->width();
    const int h = height();
    // The corners lie 5 pixels from the edges of the whole window, so the polygon also surrounds
    // the point of the lower graph, which must still be left out. The last click is 3 pixels from
    // the first vertex and closes it.
    click({5, 5});
    click({w - 5.0, 5});
    click({w - 5.0, h - 5.0});
    click({5, h - 5.0});
    click({5, 8});
    EXPECT_EQ(show(selection()), show("1,5\r\n3,7\r\n"));
}

TEST_F(PolygonTool, TheClosingClickAndTheStatusTexts) {
    folder.write("data.dat", "1,2,3\r\n");
    pod[kPlotYColumns] = "2,3";
    pod[kPlotSkipLines] = "0";
    scales(0, 4, 0, 4);
    plot();
    click({120, 45});
    EXPECT_EQ(status(), " Mouse position:120 45  ,Distance(Tolerance):0 (5 )");
    // Only 1 pixel from the first vertex, well within the tolerance of 5, yet with a single vertex
    // there is nothing to close.
    click({121, 45});
    EXPECT_EQ(status(), " Mouse position:121 45  ,Distance(Tolerance):1 (5 )")
        << "a second click never closes";
    // The distance is the root of 9 + 25, about 5.83, so this click adds a vertex. The comparison
    // stops after 48 characters, just behind "5.8", and leaves the further digits open.
    click({123, 50});
    EXPECT_EQ(status().substr(0, 48), " Mouse position:123 50  ,Distance(Tolerance):5.8");
    EXPECT_FALSE(selectionExists()) << "about 5.83 away: a vertex";
    // 3 across and 4 up from (120,45), not from the vertex before it: the tolerance includes its
    // end.
    click({123, 49});
    EXPECT_EQ(status(), " Polygon selected!") << "exactly 5 away: closed";
    EXPECT_EQ(selection(), "") << "no header, no point inside";
}

TEST_F(PolygonTool, APolygonOfTwoVerticesSelectsNothing) {
    // Both value columns hold the same numbers, so the two series draw their points at the same
    // places and one position serves for both.
    folder.write("data.dat", "Head\r\n1,1,1\r\n2,2,2\r\n");
    pod[kPlotYColumns] = "2,3";
    pod[kPlotSkipLines] = "1";
    scales(0, 4, 0, 4);
    plot();
    const GraPoint p = pixel(frame().at(1, 1));
    // Three clicks on the line through the point: the third closes the polygon, the thinning
    // leaves no vertex.
    click({p.x - 3, p.y});
    click({p.x + 3, p.y});
    // With two vertices taken, a click exactly 5 pixels from the first one closes already and does
    // not become a third vertex. The two that remain lie on one horizontal line.
    click({p.x - 3, p.y + 5});
    EXPECT_EQ(status(), " Polygon selected!");
    EXPECT_EQ(selection(), "Head\r\nHead\r\n") << "the header blocks of two series";
    EXPECT_EQ(marks(p), 0);
}

TEST_F(PolygonTool, AClosedPolygonTakesNoMoreClicksAndRepaintsThinned) {
    folder.write("data.dat", "1,1\r\n2,2\r\n3,3\r\n");
    scales(0, 4, 0, 4);
    plot();
    const Frame f = frame();
    const GraPoint first = pixel(f.at(0.5, 0.5));
    const GraPoint onTop = pixel(f.at(1.5, 2.5));
    click(first);
    click(pixel(f.at(2.5, 0.5)));
    click(pixel(f.at(2.5, 2.5)));
    click(onTop);  // in the middle of the top side
    click(pixel(f.at(0.5, 2.5)));
    click({first.x + 4, first.y + 3});
    ASSERT_EQ(show(selection()), show("1,1\r\n2,2\r\n"));
    EXPECT_GT(marks(f.at(2, 2)), 8);

    // With the file removed, a second write would show as the file coming back.
    std::filesystem::remove(folder / "data.dat.sel");
    // A known text in the status line: any message from the next click would replace it.
    fxMsg("unchanged");
    click(f.at(3, 3));
    EXPECT_EQ(status(), "unchanged");
    EXPECT_FALSE(selectionExists()) << "the file is written once";
    EXPECT_EQ(marks(f.at(3, 3)), 0);

    const QRgb black = rgb(kColorBlack);
    // As long as nothing is repainted, the polygon stands as it was clicked, with a marker at each
    // vertex. The repaint draws the thinned one, so the marker on the top side goes, while the
    // first vertex, a true corner, keeps its own.
    EXPECT_GT(countAround(black, onTop, 6), 30) << "the vertex marker";
    repaint();
    EXPECT_GT(marks(f.at(2, 2)), 8) << "the marks are redrawn";
    EXPECT_LT(countAround(black, onTop, 6), 20) << "only the side through the thinned vertex";
    EXPECT_GT(countAround(black, first, 6), 30);
}

// The points taken stay marked where the graph is drawn, at every repaint of their window,
// until a new graph that uses the tool.
TEST_F(PolygonTool, TheMarksStayUntilANewGraph) {
    folder.write("data.dat", "1,1\r\n2,2\r\n3,3\r\n");
    scales(0, 4, 0, 4);
    plot();
    box(frame(), 1.5, 2.5, 1.5, 2.5);
    ASSERT_EQ(show(selection()), show("2,2\r\n"));
    repaint();
    EXPECT_GT(marks(frame().at(2, 2)), 8);

    window->setSize({500, 420});
    dispatchAll();
    // The size changes where graph coordinates fall, so the old frame is no longer valid. The mark
    // has to follow the data point (2,2), not the pixel where it was first drawn.
    const Frame resized = frame();
    EXPECT_GT(marks(resized.at(2, 2)), 8) << "on the point where the resized graph draws it";
    EXPECT_EQ(marks(resized.at(1, 1)), 0);

    plot();
    EXPECT_EQ(marks(frame().at(2, 2)), 0) << "a new graph";
}

TEST_F(PolygonTool, ACornerDoubleClickedStaysACorner) {
    folder.write("data.dat", "1,1\r\n2,2\r\n3,3\r\n");
    scales(0, 4, 0, 4);
    plot();
    const Frame f = frame();
    const GraPoint first = pixel(f.at(0.5, 0.5));
    const GraPoint corner = pixel(f.at(2.5, 2.5));
    click(first);
    click(pixel(f.at(2.5, 0.5)));
    // The corner reaches the tool more than once. If the thinning dropped it, the triangle left
    // would end at the line x + y = 3: (1,1) would still be selected, but (2,2) would not.
    doubleClick(corner);
    click(pixel(f.at(0.5, 2.5)));
    click({first.x + 3, first.y + 4});
    EXPECT_EQ(show(selection()), show("1,1\r\n2,2\r\n")) << "the square, not a triangle";
    EXPECT_GT(marks(f.at(2, 2)), 8);
}

TEST_F(PolygonTool, AnOpenPolygonRepaintsClosedAndGoesOn) {
    folder.write("data.dat", "1,1\r\n");
    scales(0, 4, 0, 4);
    plot();
    click({100, 100});
    click({200, 100});
    click({200, 200});
    const QRgb black = rgb(kColorBlack);
    // The side from (200,200) back to (100,100) would run through (140,140). While the polygon is
    // open it is not drawn, until a repaint draws the shape closed.
    EXPECT_EQ(count(black, 140, 140, 140, 160), 0);
    repaint();
    EXPECT_GT(count(black, 145, 140, 155, 160), 0) << "the side back to the first vertex";
    // 1 across and 4 up is about 4.1 pixels from the first vertex, so the click closes. The
    // repaint in between must leave the vertices taken so far as they were.
    click({101, 104});
    EXPECT_EQ(status(), " Polygon selected!");
}

// The selection file goes beside its data file, whatever letters the data file's name holds.
TEST_F(PolygonTool, TheSelectionFileGoesBesideADataFileNamedBeyondAscii) {
    // The first name holds its accented letters as single bytes, while its name on disk has them
    // in UTF-8; the other two are the same in both fields.
    const struct {
        std::string text;  // the data file's name as the form holds it
        std::string disk;
    } cases[] = {
        {"my data \xe8\x9a\x9e \xfc.dat", "my data čšž ü.dat"},
        {"čšž.dat", "čšž.dat"},
        {"数据.dat", "数据.dat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.disk);
        // The data file is written under its disk name, but the form gets the other spelling. The
        // selection is then looked for beside the disk name, so both the reading and the writing
        // have to convert it.
        folder.write(c.disk, "1,1\r\n2,2\r\n");
        pod[kPlotDataFile] = folder / c.text;
        scales(0, 4, 0, 4);
        plot();
        box(frame(), 0.5, 1.5, 0.5, 1.5);
        EXPECT_EQ(status(), " Polygon selected!");
        EXPECT_EQ(folder.read(c.disk + ".sel"), "1,1\r\n");
        window->destroy();
    }
}

namespace fs = std::filesystem;
// Neither value has a write bit. The bits for others serve a user who does not own the file or
// folder.
constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::others_read;
// On a folder the execute bits give the right to reach the files in it.
constexpr fs::perms kSearchable = fs::perms::owner_exec | fs::perms::others_exec;

// A selection file that cannot be written is told in a box that says why, as the other files
// that cannot be written are, and in red in the status line; the points taken stay marked
// when the graph is drawn again under the box and after it.
TEST_F(PolygonTool, ASelectionFileThatCannotBeWrittenIsToldAndThePointsStayMarked) {
    const struct {
        const char* what;
        std::string folder;  // of the data file
        // Makes the writing fail, given the selection file's full name. The lambdas capture
        // nothing and so fit a plain function pointer.
        void (*prepare)(const std::string& selection);
        std::string why;  // after the selection file's name
    } cases[] = {
        {"a folder of its name", "folder",
         [](const std::string& sel) { fs::create_directory(sel); }, " is a folder."},
        {"a read-only folder", "read-only",
         [](const std::string& sel) {
             // The folder must stay readable and searchable: without that the data file could not
             // be opened either, and the box would give another reason.
             fs::permissions(fs::path(sel).parent_path(), kReadOnly | kSearchable);
         },
         " could not be written: no rights to its folder, or a full disk."},
        {"a file without the rights to write it", "read-only file",
         [](const std::string& sel) {
             // The file must exist before its rights are taken away. The unnamed stream closes at
             // the end of this statement, so the text is on disk by then.
             std::ofstream(sel) << "old";
             fs::permissions(sel, kReadOnly);
         },
         " is there without the rights to write it."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::create_directory(folder / c.folder);
        const std::string data = folder / (c.folder + "/data.dat");
        const std::string selection = data + ".sel";
        std::ofstream(data, std::ios::binary) << "1,1\r\n";
        pod[kPlotDataFile] = data;
        scales(0, 4, 0, 4);
        plot();
        // Only after plot(), so the graph is drawn normally and the failure comes with the closing
        // click.
        c.prepare(selection);
        const Frame f = frame();
        // Drops whatever was recorded before, so the comparison below sees only the boxes of this
        // polygon.
        service.shown.clear();
        // What the line and the graph show while the box stands, and a repaint of the graph
        // asked for meanwhile.
        std::string statusAtBox;
        int colourAtBox = 0;
        int marksAtBox = 0;
        // Runs while the box is on screen. Status and marks are copied there and compared later,
        // because they must already be right at that moment and not only after the box is gone.
        service.whileShown = [&] {
            statusAtBox = status();
            colourAtBox = statusColour();
            marksAtBox = marks(f.at(1, 1));
            // Asks for a repaint in the middle of the message; the marks are checked again once
            // the box has closed.
            area()->invalidateRect();
        };
        {
            // Rights on files do not hold back a superuser, so the clicks that write the file run
            // while this object lives. The inner braces end it before the checks.
            const OrdinaryUser user(folder);
            box(f, 0.5, 1.5, 0.5, 1.5);
        }
        // The callback refers to variables of this pass of the loop and must not outlive them.
        service.whileShown = nullptr;
        EXPECT_EQ(service.boxes(), std::vector<std::string>{" Warning! : Selection not written! " +
                                                            selection + c.why});
        EXPECT_EQ(statusAtBox, " Error, not possible to write file! " + selection);
        EXPECT_EQ(colourAtBox, fColorPretvorba("R", 0));
        EXPECT_GT(marksAtBox, 8) << "the point taken";
        EXPECT_GT(marks(f.at(1, 1)), 8) << "after the box";
        repaint();
        EXPECT_GT(marks(f.at(1, 1)), 8) << "after a repaint";
        // back() on an empty list is undefined, so the test has to stop here if nothing was shown.
        ASSERT_FALSE(service.shown.empty());
        EXPECT_EQ(service.shown.back().icon, kIconStop);
        window->destroy();
    }
}

// The picture taken after the box shows the points taken, marked, as the window shows them.
TEST_F(PolygonTool, ThePictureAfterTheBoxShowsTheMarks) {
    folder.write("data.dat", "1,1\r\n2,2\r\n");
    // A folder with the selection file's name makes the writing fail, which brings up the box
    // before the picture is taken.
    fs::create_directory(folder / "data.dat.sel");
    pod[kPlotCapturePicture] = true;
    pod[kPlotCaptureFile] = folder / "polygon.bmp";
    scales(0, 4, 0, 4);
    plot();
    const Frame f = frame();
    const GraPoint first = pixel(f.at(0.5, 0.5));
    clicks({first, pixel(f.at(1.5, 0.5)), pixel(f.at(1.5, 1.5)), {first.x + 3, first.y + 4}});
    ASSERT_EQ(service.boxes().size(), 1u);
    // rfind with position 0 looks only at the start, so a result of 0 means the text begins with
    // these words.
    EXPECT_EQ(service.boxes()[0].rfind(" Warning! : Selection not written!", 0), 0u);
    QImage saved;
    ASSERT_TRUE(saved.load(QString::fromStdString(folder / "polygon.bmp")));
    // Both pictures are brought to the same format, because images that differ in format do not
    // compare as equal even with the same pixels.
    const QImage shown = area()->snapshot().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), shown);
    EXPECT_GT(marks(f.at(1, 1)), 8);
    EXPECT_EQ(marks(f.at(2, 2)), 0);
}

// A capture file that cannot be written, with the picture taken at every click: one box for
// the graph window, at Plot when its folder is not there from the start, at the first click when
// it went after Plot, and every click, also those made meanwhile, makes its corner. The fifth
// corner cuts a notch, and each point selected lies where the polygon would not hold it without
// one of its corners. A new graph in the window tells it again.
TEST_F(PolygonTool, ACaptureThatFailsIsToldOnceAndEveryClickMakesItsCorner) {
    // At height 8 the notch reaches from about x 1.7 to 5.8, so (5,8) is out. At height 8.5 its
    // right side is at about 5.9, which leaves (6.5,8.5) inside; without the corner (6,9) that
    // side would run to (9,9) and pass at about 8.7, and the point would be lost. In the same way
    // (2,7) needs the corner (1,9), as the left side of the notch is at about 2.3 there. The point
    // (9.5,5) lies right of the whole polygon.
    folder.write("data.dat", "5,2\r\n5,8\r\n8,8\r\n6.5,8.5\r\n2,7\r\n2,2\r\n9.5,5\r\n");
    scales(0, 10, 0, 10);
    const std::vector<std::string> told = captureIntoFolderGone("Graf.JPG");
    for (const bool folderAtPlot : {false, true}) {
        SCOPED_TRACE(folderAtPlot ? "the folder gone after Plot" : "no folder");
        plotAndTakeTheFolder(folderAtPlot);
        const Frame f = frame();
        const GraPoint first = pixel(f.at(1, 1));
        clicks({first,
                pixel(f.at(9, 1)),
                pixel(f.at(9, 9)),
                pixel(f.at(6, 9)),
                pixel(f.at(5, 3)),
                pixel(f.at(1, 9)),
                {first.x + 3, first.y + 4}});
        EXPECT_EQ(service.boxes(), told);
        EXPECT_EQ(status(), " Polygon selected!");
        EXPECT_EQ(show(selection()), show("5,2\r\n8,8\r\n6.5,8.5\r\n2,7\r\n2,2\r\n"));
        EXPECT_GT(marks(f.at(6.5, 8.5)), 8);
        EXPECT_EQ(marks(f.at(5, 8)), 0) << "in the notch";
    }
    // The record goes on growing, so it is emptied before checking that the new graph tells the
    // failure again.
    service.shown.clear();
    plot();
    EXPECT_EQ(service.boxes(), told) << "a new graph";
}

TEST_F(PolygonTool, ADataFileThatChangedSinceTheGraphWasDrawn) {
    folder.write("data.dat", "1,1\r\n2,2\r\n3,3\r\n");
    scales(0, 4, 0, 4);
    plot();
    // The graph still shows three points, and the box takes all of them, but the lines are read
    // from the file when the polygon closes. Only one is left there: it is written, and the status
    // tells the read error.
    folder.write("data.dat", "1,1\r\n");
    box(frame(), 0.5, 3.5, 0.5, 3.5);
    EXPECT_EQ(status(), " Error, not possible to read file! " + folder / "data.dat");
    EXPECT_EQ(statusColour(), fColorPretvorba("R", 0));
    EXPECT_EQ(selection(), "1,1\r\n") << "the lines there are";

    // The full file is put back only to draw the graph, and is removed before the polygon closes.
    // This time opening fails, so the selection file from the first half must remain untouched:
    // the second half depends on the first having written it.
    folder.write("data.dat", "1,1\r\n2,2\r\n3,3\r\n");
    plot();
    std::filesystem::remove(folder / "data.dat");
    service.shown.clear();
    box(frame(), 0.5, 3.5, 0.5, 3.5);
    EXPECT_EQ(status(), " Error, not possible to open file! " + folder / "data.dat");
    EXPECT_EQ(selection(), "1,1\r\n") << "the old selection stays";
    EXPECT_EQ(service.boxes(),
              std::vector<std::string>{" Warning! : Selection not written! The "
                                       "data file " +
                                       folder / "data.dat" + " could not be opened."});
    EXPECT_GT(marks(frame().at(2, 2)), 8) << "the points taken";
}

TEST_F(PolygonTool, AGraphThatWasNotDrawnGivesAnEmptyFile) {
    folder.write("data.dat", "1,1\r\n");
    // An old text in the file shows that it is really emptied and not merely left alone.
    folder.write("data.dat.sel", "old");
    scales(0, 4, 0, 4);
    // Builds the graph without opening a window, so its axes can be changed before it is shown.
    std::optional<PlotGraph> graph = fSuperPlotGraph(pod);
    ASSERT_TRUE(graph);
    // Plot itself refuses equal ends: the window gets them only so, and the renderer draws
    // nothing.
    graph->axes.x[kAxisMax] = 0;
    window = fSuperWindowGraphS(*graph, pod);
    dispatchAll();
    click({10, 10});
    click({300, 10});
    click({300, 300});
    click({10, 14});
    EXPECT_EQ(status(), " POLYGON defined!");
    EXPECT_TRUE(selectionExists());
    EXPECT_EQ(selection(), "");
}

TEST_F(PolygonTool, ANewWindowDiscardsAHalfDrawnPolygon) {
    folder.write("data.dat", "1,1\r\n");
    scales(0, 4, 0, 4);
    plot();
    // If these two vertices survived the new plot(), the closing click of box() would be measured
    // from (100,100), and the box would be joined to them.
    click({100, 100});
    click({200, 100});
    plot();
    const Frame f = frame();
    box(f, 0.5, 1.5, 0.5, 1.5);
    EXPECT_EQ(show(selection()), show("1,1\r\n"));
}

// The "Points selection" sample: its description over its data file as shipped (nine lines
// before the labels line, X and Y in columns 18 and 19 of blank-separated fields).
TEST_F(PolygonTool, ThePointsSelectionSample) {
    const std::string data = MEMOREAD(std::string(VANTOR_SAMPLES_DIR) + "/Scatter.DAT");
    // The sample is copied into the test's folder, so that the selection file is written there and
    // not among the samples.
    folder.write("Scatter.DAT", data);
    const Array lines = fCrLfStr2Array(data, "\r\n");
    ASSERT_GT(lines.size(), 20u);

    // The entries are read by position, so their order must be kept. They replace all of pod,
    // including what SetUp() switched on.
    pod = Array{folder / "Scatter.DAT",
                "18",
                "19",
                "9",
                " ",
                Array{"600", "500"},
                Array{"0", "0"},
                Array{"25", "20"},
                Array{"0", "40"},
                Array{"25", "200"},
                Array{"5", "40"},
                Array{false, false},
                Array{"", ""},
                "",
                "",
                "6.Tahoma;7.Tahoma",
                folder / "Scatter.JPG",
                false,
                false,
                true,
                false,
                false,
                Array{false, true},
                false,
                false,
                false,
                false,
                false,
                false,
                false,
                fSuperPlotDefaultColors(),
                false,
                false,
                false,
                true,
                false};
    plot();
    const Frame f = frame();
    // Every point lies at least 10 pixels from the box's sides.
    const double box[] = {11, 20, 95, 170};
    // The closing click below is 5 pixels straight up from this vertex, exactly at the tolerance.
    const GraPoint first = pixel(f.at(box[0], box[2]));
    click(first);
    click(pixel(f.at(box[1], box[2])));
    click(pixel(f.at(box[1], box[3])));
    click(pixel(f.at(box[0], box[3])));
    click({first.x, first.y + 5});

    // The expected file is worked out from the numbers in the data alone, without any polygon
    // code, in the order of the lines.
    std::string expected;
    int inside = 0;
    for (std::size_t n = 1; n <= lines.size(); ++n) {
        const std::string line = lines[n].str();
        if (n <= 10) {
            expected += line + "\r\n";
            continue;
        }
        const Array fields = fLine2Array(line, " ");
        // A line with fewer than 19 fields has no y value and can give no point.
        if (fields.size() < 19) continue;
        const double x = VAL(fields[18].str()), y = VAL(fields[19].str());
        if (x < box[0] || x > box[1] || y < box[2] || y > box[3]) continue;
        expected += line + "\r\n";
        ++inside;
    }
    // Without some points inside, the comparison would pass on the header lines alone and prove
    // nothing about the selection.
    ASSERT_GE(inside, 5) << "a group of points";
    EXPECT_EQ(status(), " Polygon selected!");
    EXPECT_EQ(folder.read("Scatter.DAT.sel"), expected);
}

}  // namespace
