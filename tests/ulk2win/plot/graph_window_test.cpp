#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <iterator>

#include "tests/support/main_window_test.h"
#include "tests/support/reference_picture.h"
#include "tests/support/test_helpers.h"
#include "ulk2win/plot/plot.h"

namespace {

const std::string kReferenceDir = VANTOR_PLOT_REFERENCE_DIR;

// Rain and snow in a week: the graph of the description below.
const std::string kWeek =
    "A week of rain and snow\r\n"
    "day,rain,snow\r\n"
    "1,4,0\r\n2,12,1\r\n3,9,\r\n4,2,6\r\n5,0,11\r\n6,7,3\r\n7,15,0\r\n";

class GraphWindow : public MainWindowTest {
  protected:
    Array pod = fSuperPlotStartUp();

    void SetUp() override {
        MainWindowTest::SetUp();
        setGlobal("cWrkDir", programFolder);
        programTemp.write("week.dat", kWeek);
        pod[kPlotDataFile] = file("week.dat");
        pod[kPlotYColumns] = "2,3";
        pod[kPlotReadFromFile] = Array{true, true};
        pod[kPlotAxisTitles] = Array{"Day", "mm"};
        pod[kPlotScaleFrom] = Array{"0", "0"};
        pod[kPlotScaleTo] = Array{"8", "16"};
        pod[kPlotScaleStep] = Array{"1", "2"};
        pod[kPlotAxesOffset] = Array{"40", "40"};
        pod[kPlotFonts] = "8.Arial;10.Arial";
        pod[kPlotCapturePicture] = false;
        pod[kPlotSpline] = false;
        pod[kPlotCaptureFile] = file("Graf.JPG");
    }
    std::string file(const std::string& name) const { return programFolder + name; }

    Ref<XbpDialog> plot() {
        const Ref<XbpDialog> window = fSuperPlotPlot(pod);
        dispatchAll();
        return window;
    }
    // The graph window of the description with a Y axis that the renderer refuses (its ends
    // equal), which "Plot" itself no longer opens: the renderer's box comes from the window's
    // paint handler; of a double graph, the upper one's.
    Ref<XbpDialog> refusedGraph() {
        std::optional<PlotGraph> graph = fSuperPlotGraph(pod);
        if (!graph) return {};
        graph->axes.y[kAxisMax] = graph->axes.y[kAxisMin];
        const Ref<XbpDialog> window = fSuperWindowGraphS(*graph, pod);
        dispatchAll();
        return window;
    }
    static QImage shown(const Ref<XbpDialog>& window) {
        return window->drawingArea()->snapshot().convertToFormat(QImage::Format_RGB32);
    }
    // The pictures put on the clipboard, leaving out its emptying.
    std::vector<QImage> copiedPictures() const {
        std::vector<QImage> pictures;
        for (const ShownInteraction& s : service.shown)
            if (s.kind == ShownInteraction::Clipboard && !s.image.isNull())
                pictures.push_back(s.image.convertToFormat(QImage::Format_RGB32));
        return pictures;
    }
    static std::vector<Ref<XbpDialog>> graphWindows() {
        std::vector<Ref<XbpDialog>> windows;
        for (const Ref<XbpWindow>& child : AppDesktop()->childList())
            if (auto d = refCast<XbpDialog>(child); d && d != mainWindow()) windows.push_back(d);
        return windows;
    }
};

TEST_F(GraphWindow, AModalTopLevelWindowOfThePictureSize) {
    pod[kPlotPictureSize] = Array{"640", "480"};
    const Ref<XbpDialog> window = plot();
    ASSERT_TRUE(window);
    EXPECT_EQ(graphWindows(), std::vector<Ref<XbpDialog>>{window});
    EXPECT_EQ(window->title(), "A week of rain and snow");
    EXPECT_EQ(window->currentSize(), (SizeWH{640, 480}));
    EXPECT_EQ(window->modalState(), kAppModal);
    EXPECT_EQ(window->owner(), Ref<XbpWindow>(mainWindow()->drawingArea()));
    EXPECT_EQ(window->drawingArea()->setColorBG(), kColorWhite);
    // After "Paint!" the rows that the graph shows of its file.
    EXPECT_EQ(status(), "Paint! 7 rows read from week.dat; title from line 1; labels from line 2");
    EXPECT_TRUE(service.shown.empty());
}

// A window larger than the screen is made no larger, and the box says so before anything of
// that size is made.
TEST_F(GraphWindow, APictureSizeBeyondTheScreenIsCutToItWithABox) {
    const SizeWH screen = AppDesktop()->currentSize();
    const auto text = [](double n) { return ALLTRIM(STR(n)); };
    const auto box = [&](const std::string& picture, SizeWH window) {
        return "Warning, picture size!: Picture size " + picture +
               " does not fit the screen, the graph window is " + text(window.width) + " x " +
               text(window.height) + "!";
    };
    const struct {
        std::string width, height;
        SizeWH window;
        bool told;
    } cases[] = {
        {text(screen.width), text(screen.height), screen, false},
        {"640", "480", {640, 480}, false},
        {text(screen.width * 2.5), text(screen.height * 2.5), screen, true},
        {"60000", "50000", screen, true},
        {"640", "20000", {640, screen.height}, true},
        {text(screen.width + 1.5), "480", {screen.width, 480}, true},
    };
    for (const auto& c : cases) {
        const std::string picture = c.width + " x " + c.height;
        SCOPED_TRACE(picture);
        service.shown.clear();
        pod[kPlotPictureSize] = Array{c.width, c.height};
        const Ref<XbpDialog> window = plot();
        ASSERT_TRUE(window);
        EXPECT_EQ(window->currentSize(), c.window);
        EXPECT_EQ(window->currentPos(), (PosXY{INT((screen.width - c.window.width) / 2),
                                               INT((screen.height - c.window.height) / 2)}))
            << "whole on the screen, its close box too";
        EXPECT_EQ(shown(window).size(), QSize(int(c.window.width) - 8, int(c.window.height) - 32));
        EXPECT_EQ(service.boxes(), c.told ? std::vector<std::string>{box(picture, c.window)}
                                          : std::vector<std::string>{});
        EXPECT_EQ(show(pod[kPlotPictureSize]), show(Array{c.width, c.height}))
            << "the description keeps its size";
        window->destroy();
    }
}

TEST_F(GraphWindow, DrawsTheGraphAsTheReferencePictureShows) {
    const Ref<XbpDialog> window = plot();
    const Ref<XbpBitmap> picture = make<XbpBitmap>();
    picture->setImage(shown(window));
    compareWithReferencePicture(*picture, kReferenceDir + "/week_of_rain_and_snow.png", 12);
}

TEST_F(GraphWindow, ASecondPlotOfTheSameTitleReusesTheWindow) {
    const Ref<XbpDialog> first = plot();
    const QImage before = shown(first);
    pod[kPlotReadFromFile] = Array{false, false};
    pod[kPlotSkipLines] = "2";
    pod[kPlotGraphTitle] = "A WEEK OF RAIN AND SNOW";
    pod[kPlotPictureSize] = Array{"300", "200"};
    pod[kPlotYColumns] = "3";
    const Ref<XbpDialog> second = plot();
    EXPECT_EQ(second, first);
    EXPECT_EQ(graphWindows().size(), 1u);
    EXPECT_EQ(second->currentSize(), (SizeWH{600, 500}));
    EXPECT_NE(shown(second), before) << "the new graph shows from its next repaint";
}

TEST_F(GraphWindow, TheMainWindowsTitleMakesAWindowOfItsOwn) {
    pod[kPlotReadFromFile] = Array{false, false};
    pod[kPlotSkipLines] = "2";
    pod[kPlotGraphTitle] = mainWindow()->title();
    const std::size_t mainChildren = mainWindow()->drawingArea()->childList().size();
    const Ref<XbpDialog> window = plot();
    ASSERT_TRUE(window);
    EXPECT_NE(window, mainWindow());
    EXPECT_EQ(graphWindows(), std::vector<Ref<XbpDialog>>{window});
    EXPECT_EQ(mainWindow()->drawingArea()->childList().size(), mainChildren);
}

// Without a title of its own the window shows its data file's name (without its folder) as the
// letters it has, whether the name is held in UTF-8 or in code page 1250; the graph itself
// stays without a title.
TEST_F(GraphWindow, AGraphWithoutATitleIsNamedByItsDataFile) {
    const struct {
        std::string name, onDisk;
        const char* shown;
    } cases[] = {
        {"week.dat", "week.dat", "week.dat"},
        {"čšž ü.dat", "čšž ü.dat", "čšž ü.dat"},
        {"\xE8\x9A\x9E \xFC.dat", "čšž ü.dat", "čšž ü.dat"},
        {"数据.dat", "数据.dat", "数据.dat"},
    };
    pod[kPlotReadFromFile] = Array{false, false};
    pod[kPlotSkipLines] = "2";
    const QImage titled = [&] {
        pod[kPlotGraphTitle] = "";
        const Ref<XbpDialog> window = plot();
        const QImage picture = shown(window);
        window->destroy();
        return picture;
    }();
    for (const auto& c : cases) {
        for (const char* title : {"", "   "}) {
            SCOPED_TRACE(c.shown + std::string(" titled \"") + title + "\"");
            programTemp.write(c.onDisk, kWeek);
            pod[kPlotDataFile] = file(c.name);
            pod[kPlotGraphTitle] = title;
            const Ref<XbpDialog> window = plot();
            ASSERT_TRUE(window);
            EXPECT_EQ(window->title(), c.name);
            EXPECT_EQ(window->widget()->windowTitle(), QString::fromUtf8(c.shown));
            EXPECT_EQ(shown(window), titled) << "no title drawn above the graph";
            window->destroy();
        }
    }
}

TEST_F(GraphWindow, AResizeRedrawsAtTheNewSize) {
    const Ref<XbpDialog> window = plot();
    window->setSize({800, 600});
    dispatchAll();
    const QImage after = shown(window);
    EXPECT_EQ(after.size(), QSize(792, 568));
    // The frame's right edge follows the drawing area: the plot reaches past the old width.
    int darkRight = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 600; x < after.width(); ++x)
            darkRight += qGray(after.pixel(x, y)) < 100;
    EXPECT_GT(darkRight, 100);
}

TEST_F(GraphWindow, DataErrorsShowTheirBoxesInOrderAndOpenNoWindow) {
    const std::string vnesi = "Warning, data error!(Vnesi): Column read, one data!";
    const std::string pretvorba =
        "Warning, data error!(Pretvorba): Data conversion, one data in field!";
    const std::string wrong =
        "Warning, data error!(Izberi): Wrong column values! Column 9 is no "
        "field of the 3 fields of line 3, the longest data line, split at \",\", file " +
        file("week.dat");
    const std::string noFile = " No data file is named";
    const std::string oneField = " Line 3 has 1 field, split at \",\", file " + file("one.dat");
    const std::string shortRow =
        " Column 3 is no field of the 2 fields of line 3, split at \",\", file " +
        file("short.dat");
    struct Case {
        std::string name;
        std::string data, y;
        std::vector<std::string> boxes;
    };
    const Case cases[] = {
        {"no data file", "", "2", {vnesi + noFile}},
        {"one column", "one.dat", "2", {vnesi + oneField}},
        {"every Y column beyond the first row", "short.dat", "3", {pretvorba + shortRow}},
        {"a Y column beyond every row", "week.dat", "9", {wrong}},
    };
    programTemp.write("one.dat", "T\r\nL\r\n1\r\n2\r\n");
    programTemp.write("short.dat", "T\r\nL\r\n1,2\r\n2,3,4\r\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service.shown.clear();
        pod[kPlotDataFile] = c.data.empty() ? "" : file(c.data);
        pod[kPlotYColumns] = c.y;
        EXPECT_FALSE(plot());
        EXPECT_EQ(service.boxes(), c.boxes);
        EXPECT_TRUE(graphWindows().empty());
    }
}

TEST_F(GraphWindow, TheRenderersDataErrorShowsOncePerPlot) {
    const std::string refused = "Warning, data error!(DrawPoints.1): xMin=xMax OR yMin=yMax!";
    const Ref<XbpDialog> window = refusedGraph();
    ASSERT_TRUE(window);
    for (int i = 0; i < 3; ++i) {
        window->drawingArea()->invalidateRect();
        dispatchAll();
    }
    EXPECT_EQ(service.boxes(), std::vector<std::string>{refused});
    refusedGraph();
    EXPECT_EQ(service.boxes(), (std::vector<std::string>{refused, refused}));
}

// Scales that no axis can span are told by "Plot" before anything is read or drawn: no
// graph window opens, and the picture file of the last graph stays.
TEST_F(GraphWindow, PlotOpensNoWindowOnScalesItCannotDraw) {
    pod[kPlotCapturePicture] = true;
    ASSERT_TRUE(MEMOWRIT(file("Graf.JPG"), "the last graph"));
    pod[kPlotScaleTo] = Array{"8", "0"};
    EXPECT_FALSE(plot());
    EXPECT_EQ(service.boxes(),
              std::vector<std::string>{
                  "Warning, data error!(Plot): xMin=xMax OR yMin=yMax! Y From and Y To both hold "
                  "0: the Y axis has no length! Min,Max fills the scales from the data."});
    EXPECT_TRUE(graphWindows().empty());
    EXPECT_EQ(MEMOREAD(file("Graf.JPG")), "the last graph");
}

// "Plot" holds the wait cursor from the reading until the graph stands in its window, which
// is drawn before Plot gives the program back; a box shown meanwhile shows the pointer.
TEST_F(GraphWindow, PlotIsBusyUntilTheGraphIsDrawn) {
    std::vector<Qt::CursorShape> seen;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&seen] {
        const QCursor* cursor = QApplication::overrideCursor();
        seen.push_back(cursor ? cursor->shape() : Qt::ArrowCursor);
    });
    probe.start(0);
    const Ref<XbpDialog> window = fSuperPlotPlot(pod);
    probe.stop();
    ASSERT_TRUE(window);
    EXPECT_EQ(status(), "Paint! 7 rows read from week.dat; title from line 1; labels from line 2")
        << "the graph was drawn before Plot returned";
    EXPECT_FALSE(seen.empty());
    EXPECT_TRUE(std::ranges::all_of(seen, [](Qt::CursorShape c) { return c == Qt::WaitCursor; }))
        << "the screen was painted with the wait cursor up";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    window->destroy();

    // A capture file that cannot be written as its name says: its box over the graph.
    pod[kPlotCapturePicture] = true;
    pod[kPlotCaptureFile] = file("graf.tif");
    std::vector<Qt::CursorShape> atBox;
    service.whileShown = [&atBox] {
        const QCursor* cursor = QApplication::overrideCursor();
        atBox.push_back(cursor ? cursor->shape() : Qt::BlankCursor);
    };
    ASSERT_TRUE(fSuperPlotPlot(pod));
    EXPECT_EQ(atBox, std::vector<Qt::CursorShape>{Qt::ArrowCursor});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A window left empty by a data error closes with Esc, as dialogs do, whether the window or
// its drawing area has the focus, and gives the focus back.
TEST_F(GraphWindow, EscClosesTheGraphWindow) {
    for (const bool toArea : {false, true}) {
        SCOPED_TRACE(toArea ? "its drawing area" : "the window");
        const Ref<XbpDialog> window = refusedGraph();
        ASSERT_TRUE(window);
        QApplication::setActiveWindow(window->widget());
        SetAppFocus(toArea ? Ref<XbpWindow>(window->drawingArea()) : Ref<XbpWindow>(window));
        const auto press = [this](Qt::Key key) {
            QTest::keyClick(QApplication::focusWidget(), key);
            dispatchAll();
        };
        press(Qt::Key_A);
        EXPECT_EQ(graphWindows(), std::vector<Ref<XbpDialog>>{window}) << "other keys leave it";
        press(Qt::Key_Escape);
        EXPECT_TRUE(graphWindows().empty());
        EXPECT_EQ(window->modalState(), kModeless);
    }
}

// Dark pixels of the upper and the lower half of a picture.
std::pair<int, int> inkOfHalves(const QImage& picture) {
    int upper = 0, lower = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 100) (y < picture.height() / 2 ? upper : lower) += 1;
    return {upper, lower};
}

// A double graph: the upper graph takes the values above zero, the lower one those below.
class DoubleGraph : public GraphWindow {
  protected:
    void SetUp() override {
        GraphWindow::SetUp();
        programTemp.write("swing.dat",
                          "0.5,1,-1\r\n1,4,-3\r\n1.5,5,-4\r\n2,2,-1\r\n2.5,-2,1\r\n3,-5,3\r\n"
                          "3.5,-3,5\r\n");
        pod[kPlotDataFile] = file("swing.dat");
        pod[kPlotReadFromFile] = Array{false, false};
        pod[kPlotGraphTitle] = "Swing";
        pod[kPlotDoubleGraph] = true;
        pod[kPlotScaleFrom] = Array{"0", "0;-6"};
        pod[kPlotScaleTo] = Array{"4", "6;0"};
        pod[kPlotScaleStep] = Array{"1", "2;2"};
    }
};

TEST_F(DoubleGraph, WritesTheLowerTableOncePerPlot) {
    programTemp.write("swing.dat", "1,5,-2\r\n2,-3,4\r\n3,0,abc\r\n");
    const Ref<XbpDialog> window = plot();
    ASSERT_TRUE(window);
    EXPECT_EQ(MEMOREAD(file("Points2.LOG")),
              "1 , ,-2 ,\r\n"
              "2 ,-3 , ,\r\n"
              "3 , , ,\r\n"
              "\r\n");
    FERASE(file("Points2.LOG"));
    window->drawingArea()->invalidateRect();
    dispatchAll();
    EXPECT_FALSE(FILEEXISTS(file("Points2.LOG"))) << "a repaint does not write it";
    EXPECT_TRUE(service.shown.empty());
}

TEST_F(DoubleGraph, TheUpperGraphAboveTheMiddleAndTheLowerOneBelow) {
    const Ref<XbpBitmap> picture = make<XbpBitmap>();
    picture->setImage(shown(plot()));
    compareWithReferencePicture(*picture, kReferenceDir + "/swing_double_graph.png", 12);
}

TEST_F(DoubleGraph, ARefusedUpperGraphLeavesTheLowerOneDrawn) {
    const QImage picture = shown(refusedGraph());
    EXPECT_EQ(service.boxes(), std::vector<std::string>{
                                   "Warning, data error!(DrawPoints.1): xMin=xMax OR yMin=yMax!"});
    const auto [upper, lower] = inkOfHalves(picture);
    EXPECT_EQ(upper, 0);
    EXPECT_GT(lower, 200);
}

// "Plot" of a double graph one of whose graphs has an axis that cannot be spanned draws the
// other one, as the window always did, and names the one left empty in its box over the window;
// the renderer tells nothing more at a repaint. Both graphs without an axis: nothing to draw.
TEST_F(DoubleGraph, PlotDrawsTheGraphWhoseAxisCanBeSpannedAndNamesTheOther) {
    const std::string kFill = " Min,Max fills the scales from the data.";
    const struct {
        const char *from, *to, *step;
        bool xAsText, upperDrawn, lowerDrawn;
        std::string told;
    } cases[] = {
        {"6;-6", "6;0", "2;2", false, false, true,
         "xMin=xMax OR yMin=yMax! Y From and Y To both hold 6: the upper graph's Y axis has no "
         "length!" +
             kFill},
        {"5;-10", "5;0", "1;1", true, false, true,
         "xMin=xMax OR yMin=yMax! Y From and Y To both hold 5: the upper graph's Y axis has no "
         "length!" +
             kFill},
        {"0;-6", "6;-6", "2;2", false, true, false,
         "xMin=xMax OR yMin=yMax! Y From and Y To both hold -6: the lower graph's Y axis has no "
         "length!" +
             kFill},
        {"0;-6", "6;0", "0;2", false, false, true,
         "Y Increment holds 0: the upper graph's Y axis has no step!" + kFill},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to + " by " + c.step);
        service.shown.clear();
        pod[kPlotXAsString] = c.xAsText;
        pod[kPlotScaleFrom] = Array{"0", c.from};
        pod[kPlotScaleTo] = Array{"4", c.to};
        pod[kPlotScaleStep] = Array{"1", c.step};
        const Ref<XbpDialog> window = plot();
        ASSERT_TRUE(window);
        window->drawingArea()->invalidateRect();
        dispatchAll();
        EXPECT_EQ(service.boxes(),
                  std::vector<std::string>{"Warning, data error!(Plot): " + c.told});
        const auto [upper, lower] = inkOfHalves(shown(window));
        EXPECT_EQ(upper > 200, c.upperDrawn) << upper;
        EXPECT_EQ(lower > 200, c.lowerDrawn) << lower;
        window->destroy();
    }

    // Both without an axis, the lower one by its default increment.
    service.shown.clear();
    pod[kPlotScaleFrom] = Array{"0", "6;-6"};
    pod[kPlotScaleTo] = Array{"4", "6;-6"};
    pod[kPlotScaleStep] = Array{"1", "2"};
    EXPECT_FALSE(plot());
    EXPECT_EQ(service.boxes(),
              std::vector<std::string>{
                  "Warning, data error!(Plot): xMin=xMax OR yMin=yMax! Y From and Y To both hold "
                  "6: the upper graph's Y axis has no length! Y From and Y To both hold -6: the "
                  "lower graph's Y axis has no length!" +
                  kFill});
    EXPECT_TRUE(graphWindows().empty());
}

// The capture waits two seconds for the window to paint, then saves the drawing area.
class Capturing : public GraphWindow {
  protected:
    void SetUp() override {
        GraphWindow::SetUp();
        pod[kPlotCapturePicture] = true;
    }
};
class Capture : public Capturing, public ::testing::WithParamInterface<const char*> {};

// The format by the name's extension, read back by Qt's own readers.
TEST_P(Capture, TheDrawingAreaInTheFormatOfItsName) {
    const std::string name = file(GetParam());
    pod[kPlotCaptureFile] = name;
    const Ref<XbpDialog> window = plot();
    ASSERT_TRUE(window);
    QImageReader reader(QFile::decodeName(fileSystemName(name).c_str()));
    const QByteArray format = reader.format();
    const QImage captured = reader.read().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(captured.isNull()) << name;
    // The extension names it.
    const std::string upper = UPPER(GetParam());
    const std::string extension = upper.substr(upper.rfind('.') + 1);
    const std::string expected = extension == "JPG" ? "jpeg" : LOWER(extension);
    EXPECT_EQ(format.toStdString(), expected);
    const QImage area = shown(window);
    ASSERT_EQ(captured.size(), area.size());
    // JPEG blurs the one-pixel lines a little.
    EXPECT_LE(clearlyDifferentPixels(captured, area), format == "jpeg" ? 3000 : 0);
    // The clipboard, emptied first, gets the picture of this run as the file holds it.
    ASSERT_EQ(copiedPictures().size(), 1u);
    EXPECT_EQ(copiedPictures()[0], captured);
}

// Names beyond ASCII as the form takes them: code page 1250 where it reads back as the same
// letters, else UTF-8.
INSTANTIATE_TEST_SUITE_P(Names, Capture,
                         ::testing::Values("graph.JPG", "graph.gif", "graph.bmp", "graph.png",
                                           "graph.jpg.png", "graf \xe8\x9a\x9e \xfc.JPG",
                                           "graf čšž.JPG", "数据.gif"));

// A capture that cannot be written is told in a box over the graph window, which stays: into a
// folder that is not there, under a name of a format that is not written, and with Capture
// file left empty or blank, which names the field to mend (a name of blanks was written as a
// file of that name, without a word).
TEST_F(Capturing, AFailedCaptureIsToldInABoxAndCopiesNothing) {
    pod[kPlotClipboard] = true;
    const CurrentDirGuard inProgramFolder(programFolder);
    const std::string noName =
        "Capture file names no file: name one there, such as Graf.JPG, "
        "or untick Capture picture.";
    const struct {
        std::string name;
        std::string told;  // what the box says after "Picture not written! "
    } cases[] = {
        {file("missing/Graf.JPG"),
         "The folder of " + file("missing/Graf.JPG") + " does not exist."},
        {file("Graf.tif"), "The extension of " + file("Graf.tif") + " names no format"},
        {"", noName},
        {"   ", noName},
        {" \t ", noName},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("[" + c.name + "]");
        service.shown.clear();
        pod[kPlotCaptureFile] = c.name;
        const Ref<XbpDialog> window = plot();
        ASSERT_TRUE(window);
        ASSERT_EQ(service.boxes().size(), 1u);
        EXPECT_EQ(service.boxes()[0].rfind(" Warning! : Picture not written! " + c.told, 0), 0u)
            << service.boxes()[0];
        EXPECT_EQ(graphWindows(), std::vector<Ref<XbpDialog>>{window});
        EXPECT_EQ(status(),
                  "Paint! 7 rows read from week.dat; title from line 1; labels from "
                  "line 2");
        EXPECT_TRUE(copiedPictures().empty());
        window->destroy();
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(programFolder), {}), 1)
        << "nothing but the data file is written";
}

// The user closes the graph window as soon as it shows, within the capture's two seconds: the
// picture file holds what the window showed, and the status line tells no failure.
TEST_F(Capturing, AWindowClosedDuringTheWaitLeavesThePictureItShowed) {
    QTimer closer;
    closer.setInterval(0);
    closer.callOnTimeout([&closer] {
        for (const Ref<XbpDialog>& window : graphWindows()) {
            if (!window->isVisible()) continue;
            PostAppEvent(kEventClose, {}, {}, window);
            closer.stop();
        }
    });
    closer.start();
    const Ref<XbpDialog> window = fSuperPlotPlot(pod);
    closer.stop();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isDestroyed()) << "closed before the picture was taken";
    EXPECT_EQ(status().find("not possible"), std::string::npos) << status();
    EXPECT_NE(statusColour(), kColorDarkRed);
    const QImage captured =
        QImage(QString::fromStdString(file("Graf.JPG"))).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(captured.isNull());

    pod[kPlotCapturePicture] = false;
    const Ref<XbpDialog> again = plot();
    const QImage drawn = shown(again);
    ASSERT_EQ(captured.size(), drawn.size());
    EXPECT_LE(clearlyDifferentPixels(captured, drawn), 3000) << "JPEG blurs the lines a little";
}

TEST_F(GraphWindow, AWindowClosedBeforeItsPictureIsTakenLeavesTheOldFile) {
    programTemp.write("Graf.JPG", "an old picture");
    const Ref<XbpDialog> window = plot();
    ASSERT_TRUE(window);
    PostAppEvent(kEventClose, {}, {}, window);
    dispatchAll();
    ASSERT_TRUE(window->isDestroyed());
    EXPECT_FALSE(fSuperPlotBmp(window, file("Graf.JPG")));
    EXPECT_EQ(programTemp.read("Graf.JPG"), "an old picture");
    EXPECT_EQ(service.boxes(), std::vector<std::string>{
                                   " Warning! : Picture not written! The window has no picture to "
                                   "write into " +
                                   file("Graf.JPG") + "."});
}

TEST_F(GraphWindow, WithoutACaptureNothingOldGoesToTheClipboard) {
    programTemp.write("Graf.JPG", "");
    const Ref<XbpBitmap> old = make<XbpBitmap>();
    old->make(10, 10);
    ASSERT_TRUE(old->saveFile(file("Graf.JPG"), kBitmapFormatJpeg));
    ASSERT_TRUE(plot());
    EXPECT_EQ(service.count(ShownInteraction::Clipboard), 0u);
}

}  // namespace
