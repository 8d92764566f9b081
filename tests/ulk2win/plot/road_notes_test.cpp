// What the data road tells the user at the step where the graph cannot be what the description
// asks: the status line after a reading (the file by its name, the lines read for the title and
// the labels, what the graph leaves out) and the boxes of the steps that stop, each naming the
// column, line and file. The form is driven as a user drives it.
#include <QFontMetrics>
#include <filesystem>

#include "tests/ulk2win/plot/form_fixture.h"
#include "ulk2win/files/files.h"
#include "ulk2win/plot/plot_internal.h"

namespace {

class RoadNotes : public PlotFormTest {
  protected:
    std::string data = folder / "data.dat";

    void SetUp() override {
        PlotFormTest::SetUp();
        describePlainPlot();
        pod[kPlotDataFile] = data;
    }
    void TearDown() override {
        closeGraphs();
        PlotFormTest::TearDown();
    }

    // The form on a data file of `text`.
    void openOn(const std::string& text) {
        folder.write("data.dat", text);
        openForm();
    }
    void readNothingFromFile() { pod[kPlotReadFromFile] = Array{false, false}; }

    bool statusRed() const { return statusColour() == fColorPretvorba("R", 0); }
    // The boxes of the data road shown, those of the printers aside.
    std::vector<std::string> dataErrors() const {
        std::vector<std::string> errors;
        for (const std::string& box : service.boxes()) {
            if (box.rfind("Warning, data error!", 0) == 0) errors.push_back(box);
        }
        return errors;
    }
    // Each action, clicked in turn, shows one box, `told` after the action's tag, and leaves
    // the status line red.
    struct Road {
        const char* action;
        const char* tag;
    };
    void expectEachTells(std::initializer_list<Road> roads, const std::string& told) {
        for (const Road& road : roads) {
            SCOPED_TRACE(road.action);
            service.shown.clear();
            click(button(road.action));
            EXPECT_EQ(service.boxes(),
                      std::vector<std::string>{"Warning, data error!" + std::string(road.tag) +
                                               ": " + told});
            EXPECT_TRUE(statusRed());
        }
    }
    // The status line holds `read` and `note` (red where there is one) in the order that its
    // width asks for, after an action's own start.
    void expectTold(const std::string& before, const std::string& read, const std::string& note) {
        const std::string text = status();
        EXPECT_EQ(text.rfind(before, 0), 0u) << text;
        EXPECT_NE(text.find(read), std::string::npos) << text;
        EXPECT_NE(text.find(note), std::string::npos) << text;
        EXPECT_EQ(text.size(), before.size() + read.size() + (note.empty() ? 0 : note.size() + 2))
            << text;
        EXPECT_EQ(statusRed(), !note.empty());
    }
    // Min,Max, Print, Plot and a double graph's road each read the file, and the status line
    // holds `read` and `note`. Each road shows no box, or where `box` is given, that one after
    // the road's tag.
    void expectEveryRoadTells(const std::string& read, const std::string& note,
                              const std::string& box = {}) {
        const auto boxes = [&box](const char* tag) {
            if (box.empty()) return std::vector<std::string>{};
            return std::vector<std::string>{"Warning, data error!" + std::string(tag) + ": " + box};
        };
        for (const Road& road : {Road{"Min,Max", "(MinMax)"}, Road{"Print", "(Print.3)"}}) {
            SCOPED_TRACE(road.action);
            service.shown.clear();
            click(button(road.action));
            expectTold("", read, note);
            EXPECT_EQ(dataErrors(), boxes(road.tag));
        }
        service.shown.clear();
        EXPECT_TRUE(plotted());
        expectTold("Paint! ", read, note);
        EXPECT_EQ(service.boxes(), boxes("(Plot.3)"));
        service.shown.clear();
        pod[kPlotDoubleGraph] = true;
        ASSERT_TRUE(fSuperPlotGraph(pod));
        expectTold("", read, note);
        pod[kPlotDoubleGraph] = false;
        EXPECT_EQ(service.boxes(), boxes("(Plot.3)"));
    }
    // "Select" picks the data file and reads it with the columns and Skip lines it proposes
    // without a box, and the status line holds `read` and `note`.
    void expectSelectTells(const std::string& read, const std::string& note) {
        service.shown.clear();
        service.files = {data};
        click(button("Select"));
        expectTold("", read, note);
        EXPECT_EQ(service.boxes(), std::vector<std::string>{});
    }
    // Whether a text, the start of the status line's, fits on its first line, in its own font.
    static bool statusFits(std::string_view start) {
        QWidget* line = statusLine()->widget();
        return QFontMetrics(line->font()).horizontalAdvance(QString::fromUtf8(start)) <=
               line->width();
    }
};

// The note of a labels line of numbers only: the line taken as the curve labels, which the
// legend shows, and what draws it as data.
std::string labelsNote(long line) {
    return "line " + std::to_string(line) +
           ", only numbers, read as the curve labels, not as data; untick Read from file of the "
           "labels to draw it";
}

// An airports-shaped comma file: codes that start with digits ("00M", and "0E0" and "4E9",
// which read as numbers), codes of letters, names in quotes, latitudes and longitudes.
const std::string kAirports =
    "iata,name,city,state,country,latitude,longitude\r\n"
    "00M,Thigpen ,Bay Springs,MS,USA,31.95376472,-89.23450472\r\n"
    "ABQ,Albuquerque International,Albuquerque,NM,USA,35.04022222,-106.6091944\r\n"
    "0E0,Moriarty,Moriarty,NM,USA,34.97769278,-106.0009131\r\n"
    "BTR,\"Baton Rouge, Metropolitan\",Baton Rouge,LA,USA,30.53316083,-91.14963444\r\n"
    "4E9,Kern Valley,Kernville,CA,USA,35.72878861,-118.4198633\r\n";

// The fresh start reads the curve labels from the file: on a file without a header the first
// data line goes to the legend, and the status line says so, in red.
TEST_F(RoadNotes, ALabelsLineOfNumbersOnlyIsToldInRed) {
    pod = fSuperPlotStartUp();
    describePlainPlot();
    pod[kPlotDataFile] = folder / "world.dat";
    folder.write("world.dat",
                 "-92.32 48.24\r\n-88.21 48.24\r\n-88.05 48.11\r\n\r\n-85.3 47.1\r\n"
                 "-84.9 46.8\r\n");
    openForm();
    retype(beside("Delimiter:"), " ");
    click(button("Min,Max"));
    EXPECT_TRUE(service.boxes().empty());
    const std::string notes =
        "the blank line at line 4 ended the data, 2 lines after it not read; " + labelsNote(1);
    const std::string told = notes + "; 2 rows read from world.dat";
    EXPECT_EQ(status(), told);
    EXPECT_TRUE(statusRed());
    EXPECT_TRUE(plotted());
    EXPECT_EQ(status(), "Paint! " + told);
    EXPECT_TRUE(statusRed());
    EXPECT_TRUE(statusFits("Paint! " + labelsNote(1))) << "at the program's own window size";

    // A header of names is no note: the lines the title and the labels came from, in blue.
    folder.write("world.dat", "Coast\r\nlon lat\r\n-92.32 48.24\r\n-88.21 48.24\r\n");
    click(beside("Read from file:", 1, 1));
    EXPECT_TRUE(plotted());
    EXPECT_EQ(status(), "Paint! 2 rows read from world.dat; title from line 1; labels from line 2");
    EXPECT_FALSE(statusRed());
    // A labels line whose listed columns hold numbers while another does not is a header.
    folder.write("world.dat", "Coast\r\n1990 2000 note\r\n-92.32 48.24 1\r\n");
    retype(beside("Y column:"), "2 3");
    click(button("Plot"));
    EXPECT_NE(status().find("labels from line 2"), std::string::npos) << status();
}

// The check looks at the Y columns whose labels the line gives: a file of dates in its X column
// and numbers in the others, without a header, is told as one of numbers only.
TEST_F(RoadNotes, ALabelsLineOfNumbersBesideDatesIsToldInRed) {
    pod = fSuperPlotStartUp();
    describePlainPlot();
    pod[kPlotDataFile] = folder / "finance.dat";
    pod[kPlotDelimiter] = "\t";
    folder.write("finance.dat",
                 "2015-01-02\t77.9\t78.59\t76.75\r\n2015-01-05\t78.2\t79.1\t77.5\r\n"
                 "2015-01-06\t77.1\t78.0\t76.2\r\n");
    openForm();
    click(beside("X as string:"));
    retype(beside("Y column:"), "2,3,4");
    click(button("Min,Max"));
    EXPECT_TRUE(service.boxes().empty());
    const std::string told = labelsNote(1) + "; 2 rows read from finance.dat";
    EXPECT_EQ(status(), told);
    EXPECT_TRUE(statusRed());
    EXPECT_TRUE(plotted());
    EXPECT_EQ(status(), "Paint! " + told);
    EXPECT_TRUE(statusRed());
    // The legend shows what the note says: the numbers of line 1 as the curve labels.
    {
        const std::optional<PlotGraph> graph = fSuperPlotGraph(pod);
        ASSERT_TRUE(graph);
        EXPECT_EQ(show(graph->styles.labels), R"({"77.9", "78.59", "76.75"})");
        EXPECT_EQ(graph->points.values().array().size(), 2u);
    }
    // Unticked, the line is drawn as data, and nothing is left to tell.
    click(beside("Read from file:", 1, 2));
    EXPECT_TRUE(plotted());
    EXPECT_EQ(status(), "Paint! 3 rows read from finance.dat");
    EXPECT_FALSE(statusRed());
    click(beside("Read from file:", 1, 2));

    // A header names the Y columns, whatever its X column holds.
    folder.write("finance.dat", "1\topen\thigh\tlow\r\n2015-01-02\t77.9\t78.59\t76.75\r\n");
    EXPECT_TRUE(plotted());
    EXPECT_EQ(status(), "Paint! 1 row read from finance.dat; labels from line 1");
    EXPECT_FALSE(statusRed());
}

// A spreadsheet export apart by ";" read at a comma that the Delimiter field holds: its cells
// hold two numbers each, and the notes advise what parts them, the delimiter that Select guesses,
// not X as string; Select on the file draws it as written.
TEST_F(RoadNotes, CellsThatADelimiterLeftTogetherAdviseTheFilesDelimiter) {
    readNothingFromFile();
    pod[kPlotDelimiter] = ",";
    pod[kPlotXColumns] = "1";
    pod[kPlotYColumns] = "2";
    openOn("1;0,41;2\r\n2;19,1;3\r\n3;7,5;4\r\n");
    const std::string cure = "; Select on the file guesses its delimiter";
    expectEveryRoadTells("3 rows read from data.dat",
                         "X column 1 holds \"1;0\" in line 1, read as 1" + cure +
                             "; Y column 2 holds \"41;2\" in line 1, read as 41" + cure);
    expectSelectTells(
        "3 rows read from data.dat; Y column 2 holds \"0,41\" in line 1, read with "
        "a decimal comma as 0.41",
        "");
    EXPECT_EQ(text(beside("Delimiter:")), ";");
    const std::optional<PlotGraph> graph = fSuperPlotGraph(pod);
    ASSERT_TRUE(graph);
    EXPECT_EQ(show(graph->points.values().array()[1]), "{1, 0.41, 2}");
}

// A count line above a data set read as the labels line: it is no data line, and the note
// advises what draws the data as they are, the count line passed over; following it draws
// every row with nothing left to tell.
TEST_F(RoadNotes, ALabelsLineThatIsNoDataLineIsAdvisedToBePassedOver) {
    pod[kPlotReadFromFile] = Array{false, true};
    pod[kPlotXColumns] = "1";
    pod[kPlotYColumns] = "2";
    openOn(
        "150,4,setosa,versicolor,virginica\r\n5.1,3.5,1.4,0.2,0\r\n7.0,3.2,4.7,1.4,1\r\n"
        "6.3,3.3,6.0,2.5,2\r\n");
    const std::string note =
        "line 1, no data line, read as the curve labels: untick Read from file of the labels and "
        "set Skip lines 1";
    expectEveryRoadTells("3 rows read from data.dat", note);
    click(beside("Read from file:", 1, 2));
    retype(beside("Skip lines:"), "1");
    EXPECT_TRUE(plotted());
    EXPECT_EQ(status(), "Paint! 3 rows read from data.dat");
    EXPECT_FALSE(statusRed());
    const std::optional<PlotGraph> graph = fSuperPlotGraph(pod);
    ASSERT_TRUE(graph);
    EXPECT_EQ(show(graph->points.values().array()[1]), "{5.1, 3.5}");
}

// A labels line whose Y columns hold numbers beside codes and names, the first line of an
// airports list without a header, is told as what it is: its numbers in the Y columns are read
// as the curve labels, not as data; a line of numbers alone is told as one of only numbers.
TEST_F(RoadNotes, ALabelsLineOfCodesAndNamesIsNoLineOfOnlyNumbers) {
    const std::string rest =
        ", read as the curve labels, not as data; untick Read from file of the labels to draw it";
    const struct {
        const char* what;
        std::string first;
        std::string note;
    } cases[] = {
        {"codes and names", "00M,Thigpen ,Bay Springs,31.95376472,-89.23450472",
         "line 1, numbers in the Y columns" + rest},
        {"numbers with an empty field", "1,2,,31.95376472,-89.23450472", labelsNote(1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pod[kPlotReadFromFile] = Array{false, true};
        pod[kPlotXColumns] = "4";
        pod[kPlotYColumns] = "5";
        openOn(c.first + "\r\n00R,Livingston,Livingston,30.68586111,-95.01792778\r\n" +
               "1A3,Martin Campbell,Copperhill,35.01619111,-84.34683083\r\n");
        expectEveryRoadTells("2 rows read from data.dat", c.note);
        dialog->destroy();
    }
    // Numbers written with a decimal comma are numbers only, in X too.
    pod[kPlotDelimiter] = ";";
    pod[kPlotXColumns] = "1";
    pod[kPlotYColumns] = "2;3";
    openOn("1,5;0,41;19,1\r\n2;0,52;20\r\n3;0,38;21\r\n");
    expectEveryRoadTells(
        "2 rows read from data.dat; Y column 2 holds \"0,52\" in line 2, read with a decimal comma "
        "as 0.52",
        labelsNote(1));
    dialog->destroy();
    // Select proposes the latitudes as X and the longitudes as Y, and the labels not read from
    // the file: the line is a data line, drawn as the others are.
    pod[kPlotDelimiter] = "";
    openOn(
        "00M,Thigpen ,Bay Springs,MS,USA,31.95376472,-89.23450472\r\n"
        "00R,Livingston Municipal,Livingston,TX,USA,30.68586111,-95.01792778\r\n"
        "1A3,Martin Campbell Field,Copperhill,TN,USA,35.01619111,-84.34683083\r\n");
    expectSelectTells("3 rows read from data.dat", "");
}

// Every action that reads tells its notes in one order, what the user must act on first: rows
// not read or not drawn, then a cell read as something else, then a line taken as the labels;
// the rows read and the lines of the title and labels last. Shaped as the files that showed
// the notes cut at the window's edge: a coastline whose blocks a blank line ends, prices
// whose X column holds dates, an airports list whose X column holds codes.
TEST_F(RoadNotes, EveryActionTellsTheNotesInOneOrderThePointFirst) {
    service.printerList = {{"Office", folder / "Office.pdf"}};
    service.defaultPrinterName = "Office";
    const struct {
        const char* what;
        std::string file;
        std::string text;
        const char* x;
        const char* y;
        const char* delimiter;
        const char* skip;
        bool labels;
        std::string first;  // the note the user must act on first
        std::string rest;   // what follows it
    } cases[] = {
        {"a blank line and a labels line of numbers", "world.dat",
         "-92.32 48.24\r\n-88.21 48.24\r\n-88.05 48.11\r\n\r\n-85.3 47.1\r\n-84.9 46.8\r\n", "1",
         "2", " ", "0", true, "the blank line at line 4 ended the data, 2 lines after it not read",
         labelsNote(1) + "; 2 rows read from world.dat"},
        {"dates in X", "finance.dat",
         "Date,Open,High\r\n2/28/2003,77.9,78.59\r\n3/3/2003,78.2,79.1\r\n", "1", "2,3", ",", "0",
         true, "X column 1 holds \"2/28/2003\" in line 2, read as 2; X as string reads it as text",
         "2 rows read from finance.dat; labels from line 1"},
        {"codes in X", "airports.csv", kAirports, "1", "6", ",", "1", false,
         "2 of 5 rows without a number in X column 1, the first in line 3, not drawn",
         "X column 1 holds \"00M\" in line 2, read as 0; X as string reads it as text; 5 rows "
         "read from airports.csv"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pod[kPlotDataFile] = folder / c.file;
        pod[kPlotXColumns] = c.x;
        pod[kPlotYColumns] = c.y;
        pod[kPlotDelimiter] = c.delimiter;
        pod[kPlotSkipLines] = c.skip;
        pod[kPlotReadFromFile] = Array{false, c.labels};
        folder.write(c.file, c.text);
        openForm("Plot:" + c.file);
        const std::string told = c.first + "; " + c.rest;
        for (const char* action : {"Min,Max", "Print"}) {
            SCOPED_TRACE(action);
            click(button(action));
            EXPECT_EQ(status(), told);
            EXPECT_TRUE(statusRed());
        }
        closeGraphs();
        EXPECT_TRUE(plotted());
        EXPECT_EQ(status(), "Paint! " + told);
        EXPECT_TRUE(statusFits("Paint! " + c.first)) << "at the program's own window size";
        dialog->destroy();
    }
}

// The notes whose numbers or quoted cell may be the longest, of a file of a billion lines less
// one and a hundred thousand columns less one: each is whole at the program's own window size,
// as the first note of the status line, also after "Paint!".
TEST_F(RoadNotes, EachNoteIsWholeAtTheProgramsWindowSize) {
    // The file of the notes, apart by ";": a cell that holds one is advised the file's delimiter.
    folder.write("data.dat", "1;7,5\r\n2;8,5\r\n");
    constexpr long kLines = 999999999;
    constexpr double kColumn = 99999;
    const auto with = [](auto set) {
        ReadingNote note;
        note.file = "data.dat";
        note.end.dataLines = kLines;
        set(note);
        return note;
    };
    const struct {
        ReadingNote note;
        std::string told;
        std::string read = "999999999 rows read from data.dat";
    } cases[] = {
        {with([](ReadingNote& n) {
             n.stop =
                 "column 99999 is no field of the 99998 fields of line 999999999, the "
                 "longest data line, split at TAB";
         }),
         "column 99999 is no field of the 99998 fields of line 999999999, the longest data line, "
         "split at TAB"},
        {with([](ReadingNote& n) {
             n.end.blankLine = kLines;
             n.end.linesAfter = kLines;
         }),
         "the blank line at line 999999999 ended the data, 999999999 lines after it not read"},
        {with([](ReadingNote& n) {
             n.xlessRows = kLines;
             n.firstXlessLine = kLines;
             n.xlessColumn = kColumn;
         }),
         "999999999 of 999999999 rows without a number in X column 99999, the first in line "
         "999999999, not drawn; X as string reads it as text"},
        {with([](ReadingNote& n) {
             n.ylessRows = kLines;
             n.firstYlessLine = kLines;
         }),
         "999999999 of 999999999 rows without a number in their Y columns, the first in line "
         "999999999, not drawn"},
        {with([](ReadingNote& n) {
             n.farCells = kLines;
             n.firstFarLine = kLines;
         }),
         "999999999 cells beyond the largest number, the first in line 999999999, left out"},
        {with([](ReadingNote& n) {
             n.xReadAs.line = kLines;
             n.xReadAs.column = kColumn;
             n.xReadAs.text = "  2003-02-28T12:00:00.000+01:00 (čšž ü 数据)";
         }),
         "X column 99999 holds \"2003-02-28T12:00:00.000+01:00...\" in line 999999999, read as "
         "2003; X as string reads it as text"},
        {with([](ReadingNote& n) {
             n.xReadAs.line = kLines;
             n.xReadAs.column = kColumn;
             n.xReadAs.text = "  2003-02-28T12:00:00.000+01:00;7,5;čšž ü 数据";
         }),
         "X column 99999 holds \"2003-02-28T12:00:00.000+01:00...\" in line 999999999, read as "
         "2003; Select on the file guesses its delimiter"},
        {with([](ReadingNote& n) {
             n.xReadAs.line = 2;
             n.xReadAs.column = 1;
             n.xReadAs.text = "2003 február 28., péntek, čšž ü";
         }),
         "X column 1 holds \"2003 február 28., péntek, ...\" in line 2, read as 2003; X as "
         "string reads it as text"},
        {with([](ReadingNote& n) {
             n.end.openQuoteLines = kLines;
             n.end.firstOpenQuote = kLines;
         }),
         "999999999 lines with a double quote not closed, the first line 999999999, its field "
         "read to the line's end"},
        {with([](ReadingNote& n) {
             n.labelsLine = kLines;
             n.labelsAreNumbers = true;
             n.labelsShapedAsData = true;
         }),
         labelsNote(kLines)},
        {with([](ReadingNote& n) {
             n.labelsLine = kLines;
             n.labelsAreNumbers = true;
             n.labelsLineHoldsText = true;
             n.labelsShapedAsData = true;
         }),
         "line 999999999, numbers in the Y columns, read as the curve labels, not as data; "
         "untick Read from file of the labels to draw it"},
        {with([](ReadingNote& n) {
             n.header = kLines;
             n.labelsLine = kLines;
             n.labelsAreNumbers = true;
             n.labelsLineHoldsText = true;
         }),
         "line 999999999, no data line, read as the curve labels: untick Read from file of the "
         "labels and set Skip lines 999999999"},
        {with([](ReadingNote& n) {
             n.labelsLine = kLines;
             n.unnamedColumns = {3, 5};
             for (double c = 7; c <= kColumn; ++c)
                 n.unnamedColumns.push_back(c);
         }),
         "columns 3, 5 and 7 to 99999, not named in line 999999999, left out of the Y columns",
         "999999999 rows read from data.dat; labels from line 999999999"},
        {with([](ReadingNote& n) {
             n.xReadAs.line = kLines;
             n.xReadAs.column = kColumn;
             n.xReadAs.text = "123456789D123";
         }),
         "X column 99999 holds \"123456789D123\" in line 999999999, read as 1.23456789E131; X "
         "as string reads it as text"},
        {with([](ReadingNote& n) {
             n.yReadAs = {kLines, kColumn, "  2003-02-28T12:00:00.000+01:00 (čšž ü 数据)"};
         }),
         "Y column 99999 holds \"2003-02-28T12:00:00.000+01:00...\" in line 999999999, read as "
         "2003"},
        {with([](ReadingNote& n) {
             n.yReadAs = {kLines, kColumn, "-1.2345678901234567,8901234567890"};
         }),
         "Y column 99999 holds \"-1.2345678901234567,890123456...\" in line 999999999, read "
         "as -1.23456789012346"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        plot_detail::tellReading(c.note, "Paint! ");
        EXPECT_EQ(status(), "Paint! " + c.told + "; " + c.read);
        EXPECT_TRUE(statusRed());
        EXPECT_TRUE(statusFits("Paint! " + c.told));
    }
    // The note of a decimal comma follows the rows read, in blue, and is whole on a line of its
    // own.
    plot_detail::tellReading(with([](ReadingNote& n) {
                                 n.comma = {kLines, kColumn, "-123456789,01234567890123456789"};
                             }),
                             "Paint! ");
    const std::string comma =
        "Y column 99999 holds \"-123456789,01234567890123456789\" in line 999999999, read with a "
        "decimal comma as -123456789.012346";
    EXPECT_EQ(status(), "Paint! 999999999 rows read from data.dat; " + comma);
    EXPECT_FALSE(statusRed());
    EXPECT_TRUE(statusFits(comma));
}

// A data file in a folder of a long path: the status line names the file by its name, so that
// the text and its notes fit the window; the boxes keep the path.
TEST_F(RoadNotes, TheStatusLineNamesTheFileWithoutItsFolder) {
    // A path of 126 characters or more, as the folders of a user's projects make it.
    const std::string deep = std::string(60, 'a') + "/" + std::string(60, 'b');
    std::filesystem::create_directories(folder / deep);
    folder.write(deep + "/soundvel.dat", "1,2\r\n2,4\r\n\r\n3,9\r\n");
    pod[kPlotDataFile] = folder / (deep + "/soundvel.dat");
    readNothingFromFile();
    openForm();
    EXPECT_TRUE(plotted());
    EXPECT_EQ(status(),
              "Paint! the blank line at line 3 ended the data, 1 line after it not read; 2 "
              "rows read from soundvel.dat");
    EXPECT_TRUE(statusRed());
    EXPECT_TRUE(statusFits(status()));
}

// Comment lines before a blank line, read with no line skipped: every listed column is named
// in one sentence, with the lines read, then the first comment and the Skip lines that pass
// over the comments to the data, and no X as string, which cannot make data of comments; the
// status line tells the comment and where the data ended.
TEST_F(RoadNotes, ColumnsWithoutNumbersInOneSentenceWithTheLinesRead) {
    pod[kPlotDelimiter] = " ";
    openOn("# Sound velocity\r\n# c in m/s\r\n# at depth z\r\n\r\n0 1500\r\n10 1510\r\n");
    click(button("Min,Max"));
    const std::string told = "Columns 1 and 2 of " + data +
                             " hold no numbers in lines 2 to 3, the data lines read! Line 2 is a "
                             "comment: Skip lines 3 passes over lines 1 to 3.";
    EXPECT_EQ(service.boxes(), std::vector<std::string>{"Warning, data error!(MinMax): " + told});
    const std::string notes =
        "line 2 is a comment: Skip lines 3 passes over lines 1 to 3; the blank line at line 4 "
        "ended the data, 2 lines after it not read";
    const std::string read = "2 rows read from data.dat; labels from line 1";
    EXPECT_TRUE(status() == notes + "; " + read || status() == read + "; " + notes) << status();
    service.shown.clear();
    EXPECT_FALSE(plotted()) << "nothing to draw";
    EXPECT_EQ(service.boxes(), std::vector<std::string>{"Warning, data error!(Plot.3): " + told});
}

// A data base export of 20 comment lines above its rows, read with no line skipped and the
// labels from line 1: the first comment read as data is named with the Skip lines that pass
// over the comments, as Select proposes them, and the comments are no rows without a number,
// whose note would advise X as string; the rows of text below them still are. A comment among
// the data is named too. The same on every road, also for a comment whose first field quotes a
// name, which that field written again in quotes would no longer start, for one whose first
// field is no column of the graph, and for one in quotes set in from them.
TEST_F(RoadNotes, ACommentAmongTheLinesReadIsNamedWithTheSkipLinesThatPassOverIt) {
    std::string export20;
    for (int line = 1; line <= 20; ++line)
        export20 += "# export of table samples, part " + std::to_string(line) + " of 20\r\n";
    const struct {
        const char* what;
        std::string data;
        std::string told;
        const char* x = "1";
        const char* y = "2";
    } cases[] = {
        {"20 comments above the data", export20 + "1,2\r\n2,3\r\n3,4\r\n",
         "line 2 is a comment: Skip lines 19 passes over lines 1 to 19"},
        {"a comment above text and data", "x,y\r\n# units, m\r\nq,2\r\n3,4\r\n",
         "line 2 is a comment: Skip lines 2 passes over lines 1 to 2; 1 of 3 rows without a number "
         "in X column 1, the first in line 3, not drawn; X as string reads it as text"},
        {"a comment with a quoted name above the data",
         "day,level\r\n# \"Litija\" gauge, cm\r\n# day, level\r\n1,212\r\n2,215\r\n",
         "line 2 is a comment: Skip lines 2 passes over lines 1 to 2"},
        {"a comment among the data", "x,y\r\n1,2\r\n# pause\r\n3,4\r\n",
         "line 3 is a comment, not drawn"},
        {"two comments among the data", "x,y\r\n1,2\r\n# pause\r\n3,4\r\n% end\r\n",
         "2 comment lines, the first line 3, not drawn"},
        {"a comment in quotes, set in", "x,y\r\n1,2\r\n\"  # pause\",\r\n3,4\r\n",
         "line 3 is a comment, not drawn"},
        {"a comment among the data, columns 2 and 3",
         "day,x,y\r\n1,2,3\r\n# pause, no data\r\n3,4,5\r\n", "line 3 is a comment, not drawn", "2",
         "3"},
        {"a comment as the labels line", "# x,y\r\n1,2\r\n3,4\r\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pod[kPlotDelimiter] = ",";
        pod[kPlotXColumns] = c.x;
        pod[kPlotYColumns] = c.y;
        pod[kPlotReadFromFile] = Array{false, true};
        openOn(c.data);
        const long rows = static_cast<long>(std::count(c.data.begin(), c.data.end(), '\n')) - 1;
        const std::string read =
            std::to_string(rows) + " rows read from data.dat; labels from line 1";
        expectEveryRoadTells(read, c.told);
        dialog->destroy();
    }
}

// A first data line that is a comment above the data, where it stops the road, is what the box
// names, with the Skip lines that pass over it to the data: a comment without the delimiter,
// which leaves the line one field, also one set in from the margin that quotes a name, and a
// comment of fewer fields than the columns listed.
TEST_F(RoadNotes, TheBoxesNameACommentAboveTheDataWithTheSkipLines) {
    const std::string rows = "Warning, data error!(Vnesi): Column read, one data! ";
    const std::string columns = "Warning, data error!(Izberi): Wrong column values! ";
    const std::string values =
        "Warning, data error!(Pretvorba): Data conversion, one data in field! ";
    const struct {
        const char* what;
        std::string data;
        const char* x;
        const char* y;
        std::string comment;
        std::vector<std::string> minMax, plot;  // the boxes' starts
    } cases[] = {
        {"comments without a comma",
         "# Last updated 2023\r\n# unzip\r\n1,2,3\r\n4,5,6\r\n",
         "1",
         "2,3",
         "Line 1 is a comment: Skip lines 2 passes over lines 1 to 2",
         {rows},
         {rows}},
        {"a comment set in that quotes a name, without a comma",
         "\t  % \"Litija\" gauge\r\n% water level in cm\r\n1,212,3\r\n2,215,4\r\n",
         "1",
         "2,3",
         "Line 1 is a comment: Skip lines 2 passes over lines 1 to 2",
         {rows},
         {rows}},
        {"a comment of two fields, three columns",
         "# a, b\r\n1,2,3\r\n4,5,6\r\n",
         "1",
         "2,3",
         "Line 1 is a comment: Skip lines 1 passes over line 1",
         {columns},
         {}},
        {"a comment of two fields, columns 3 and 4",
         "# a, b\r\n1,2,3,4\r\n5,6,7,8\r\n",
         "3",
         "4",
         "Line 1 is a comment: Skip lines 1 passes over line 1",
         {columns},
         {values}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        readNothingFromFile();
        pod[kPlotDelimiter] = ",";
        pod[kPlotXColumns] = c.x;
        pod[kPlotYColumns] = c.y;
        openOn(c.data);
        const std::string place = c.comment + ", file " + data;
        const auto boxes = [&](const std::vector<std::string>& starts) {
            std::vector<std::string> expected;
            for (const std::string& start : starts)
                expected.push_back(start + place);
            return expected;
        };
        std::string note = c.comment;
        note[0] = 'l';
        service.shown.clear();
        click(button("Min,Max"));
        EXPECT_EQ(service.boxes(), boxes(c.minMax));
        EXPECT_NE(status().find(note), std::string::npos) << status();
        EXPECT_TRUE(statusRed());
        service.shown.clear();
        EXPECT_EQ(plotted(), c.plot.empty());
        EXPECT_EQ(service.boxes(), boxes(c.plot));
        EXPECT_NE(status().find(note), std::string::npos) << status();
        EXPECT_TRUE(statusRed());
        dialog->destroy();
    }
}

// A Y column of texts only: "Plot" says so as "Min,Max" does, and opens no empty graph; a Y
// column of texts beside one of numbers is named, and the graph of the other is drawn.
TEST_F(RoadNotes, AYColumnOfTextsIsNamedByPlotToo) {
    readNothingFromFile();
    pod[kPlotSkipLines] = "1";
    openOn("x,name,n\r\n1,alpha,4\r\n2,beta,5\r\n");
    const std::string told =
        "Column 2 of " + data + " holds no numbers in lines 2 to 3, the data lines read!";
    EXPECT_FALSE(plotted());
    EXPECT_EQ(service.boxes(), std::vector<std::string>{"Warning, data error!(Plot.3): " + told});
    EXPECT_EQ(status(),
              "2 of 2 rows without a number in their Y columns, the first in line 2, not drawn; "
              "2 rows read from data.dat")
        << "not the last graph's";
    service.shown.clear();
    click(button("Min,Max"));
    EXPECT_EQ(service.boxes(), std::vector<std::string>{"Warning, data error!(MinMax): " + told});
    service.shown.clear();
    retype(beside("Y column:"), "2,3");
    EXPECT_TRUE(plotted());
    EXPECT_EQ(service.boxes(), std::vector<std::string>{"Warning, data error!(Plot.3): " + told});
}

// A Y column of names beside one of numbers: the graph is drawn without it, the status line
// keeps in red what the box told, and the legend leaves its label out, so that no entry stands
// without a curve; Print's page the same.
TEST_F(RoadNotes, AYColumnOfNamesIsLeftOutOfTheLegend) {
    pod[kPlotReadFromFile] = Array{false, true};
    pod[kPlotXColumns] = "6";
    pod[kPlotYColumns] = "3,7";
    openOn(kAirports);
    const std::string told =
        "column 3 holds no numbers, not drawn; 5 rows read from data.dat; "
        "labels from line 1";
    EXPECT_TRUE(plotted());
    EXPECT_EQ(service.boxes(),
              std::vector<std::string>{"Warning, data error!(Plot.3): Column 3 of " + data +
                                       " holds no numbers in lines 2 to 6, the data lines read!"});
    EXPECT_EQ(status(), "Paint! " + told);
    EXPECT_TRUE(statusRed());
    EXPECT_TRUE(statusFits("Paint! column 3 holds no numbers, not drawn"));
    {
        const std::optional<PlotGraph> graph = fSuperPlotGraph(pod);
        ASSERT_TRUE(graph);
        EXPECT_EQ(show(graph->styles.labels), R"({"", "longitude"})");
    }
    // The label typed for the first curve alone: the legend would repeat it for the curve
    // without numbers after it.
    pod[kPlotReadFromFile] = Array{false, false};
    pod[kPlotSkipLines] = "1";
    pod[kPlotCurveLabels] = "longitude";
    pod[kPlotYColumns] = "7,3";
    {
        const std::optional<PlotGraph> graph = fSuperPlotGraph(pod);
        ASSERT_TRUE(graph);
        EXPECT_EQ(show(graph->styles.labels), R"({"longitude", ""})");
    }
}

// A Y column without numbers beside one that has them is told alike on every road: the box
// names it, and the status line keeps it in red, as the graph is drawn without it.
TEST_F(RoadNotes, AYColumnWithoutNumbersIsOneNoteOnEveryRoad) {
    const struct {
        const char* what;
        std::string data;
        const char* x;
        const char* y;
        bool logY;
        std::string note;
        std::string box;
    } cases[] = {
        {"names", kAirports, "6", "3,7", false, "column 3 holds no numbers, not drawn",
         "Column 3 of " + data + " holds no numbers in lines 2 to 6, the data lines read!"},
        {"zeros on a logarithmic axis", "x,a,b\r\n1,0,5\r\n2,0,60\r\n3,0,700\r\n", "1", "2,3", true,
         "column 2 holds no number above 0 for a logarithmic scale, not drawn",
         "Column 2 of " + data +
             " holds no number above 0 for a logarithmic scale in lines 2 to 4, the data lines "
             "read!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pod[kPlotReadFromFile] = Array{false, true};
        pod[kPlotXColumns] = c.x;
        pod[kPlotYColumns] = c.y;
        pod[kPlotLog] = Array{false, c.logY};
        openOn(c.data);
        const long rows = static_cast<long>(std::count(c.data.begin(), c.data.end(), '\n')) - 1;
        expectEveryRoadTells(std::to_string(rows) + " rows read from data.dat; labels from line 1",
                             c.note, c.box);
        dialog->destroy();
    }
}

// On a logarithmic axis a zero is no number: a column of zeros says why it has none.
TEST_F(RoadNotes, AColumnOfZerosOnALogarithmicAxis) {
    readNothingFromFile();
    openOn("1,0\r\n2,0\r\n3,0\r\n");
    click(beside("Log:", 2));
    click(button("Min,Max"));
    const std::string told = "Column 2 of " + data +
                             " holds no number above 0 for a logarithmic scale in lines 1 to 3, "
                             "the data lines read!";
    EXPECT_EQ(service.boxes(), std::vector<std::string>{"Warning, data error!(MinMax): " + told});
    service.shown.clear();
    EXPECT_FALSE(plotted());
    EXPECT_EQ(service.boxes(), std::vector<std::string>{"Warning, data error!(Plot.3): " + told});
}

// Cells beyond a double's range are gaps: how many, and the first one's line, in red.
TEST_F(RoadNotes, CellsBeyondTheLargestNumberAreCounted) {
    readNothingFromFile();
    openOn("1,5\r\n2,1e400\r\n3,7\r\n4,-1E999\r\n1e400,8\r\n");
    click(button("Min,Max"));
    const std::string told =
        "3 cells beyond the largest number, the first in line 2, left out; 5 rows read from "
        "data.dat";
    EXPECT_EQ(status(), told);
    EXPECT_TRUE(statusRed());
    EXPECT_TRUE(service.boxes().empty());
    EXPECT_TRUE(plotted());
    EXPECT_EQ(status(), "Paint! " + told);
    EXPECT_TRUE(statusRed());
}

// A double quote that opens a field its line does not close makes the rest of the line that
// field, which leaves the line without the columns after it: Min,Max and Plot tell how many
// lines and the first one, in red, and the rows that then give no point, so that no point is
// left out unsaid.
TEST_F(RoadNotes, AQuoteALineDoesNotCloseIsTold) {
    readNothingFromFile();
    pod[kPlotXColumns] = "1";
    pod[kPlotYColumns] = "3";
    openOn("1,\"a, b\",5\r\n2,\"c, d,6\r\n3,e,7\r\n4,\"f,8\r\n");
    click(button("Min,Max"));
    const std::string told =
        "2 of 4 rows without a number in their Y columns, the first in line 2, not drawn; 2 "
        "lines with a double quote not closed, the first line 2, its field read to the line's "
        "end; 4 rows read from data.dat";
    EXPECT_EQ(status(), told);
    EXPECT_TRUE(statusRed());
    EXPECT_EQ(show(pod[kPlotScaleTo]), R"({"4", "7"})");
    EXPECT_TRUE(service.boxes().empty());
    EXPECT_TRUE(plotted());
    EXPECT_EQ(status(), "Paint! " + told);
    EXPECT_TRUE(statusRed());
}

// An X column of dates and times is read by the number each starts with, so that every point
// stands on one vertical line: the status line names the first such cell and what reads it as
// text. The rows read are the data lines, without the title and labels lines. All of it does
// not fit one line of the program's window: the note comes first, whole on the first line, and
// the status line takes a second one for the rest.
TEST_F(RoadNotes, AnXColumnOfDatesIsTold) {
    pod[kPlotReadFromFile] = Array{true, true};
    openOn(
        "GitHub\r\ndate,count\r\n2015/01/01 01:00:00,2\r\n2015/01/01 02:00:00,0\r\n"
        "2015/01/01 03:00:00,5\r\n2015/01/01 04:00:00,1\r\n2015/01/01 05:00:00,3");
    click(button("Min,Max"));
    const std::string note =
        "X column 1 holds \"2015/01/01 01:00:00\" in line 3, read as 2015; X as string reads it "
        "as text";
    const std::string read = "5 rows read from data.dat; title from line 1; labels from line 2";
    EXPECT_EQ(status(), note + "; " + read);
    EXPECT_TRUE(statusRed());
    EXPECT_TRUE(plotted());
    EXPECT_EQ(status(), "Paint! " + note + "; " + read);
    EXPECT_FALSE(statusFits(status())) << "one line would cut it";
    EXPECT_TRUE(statusFits("Paint! " + note));
    EXPECT_GT(statusLine()->currentSize().height, 16) << "it takes the lines it needs";
    EXPECT_TRUE(service.boxes().empty());

    click(beside("X as string:"));
    EXPECT_TRUE(plotted());
    EXPECT_EQ(status(), "Paint! 5 rows read from data.dat; title from line 1; labels from line 2");
    EXPECT_FALSE(statusRed());
    // Numbers with a unit or a sign are no dates.
    click(beside("X as string:"));
    folder.write("data.dat", "T\r\nL,l\r\n12 m,1\r\n-3:4,2\r\n14,3\r\n");
    EXPECT_TRUE(plotted());
    EXPECT_EQ(status(), "Paint! 3 rows read from data.dat; title from line 1; labels from line 2");
}

// A blank line before the first data line ends the reading there: the boxes name it, and the
// status line tells it as any blank line that ends the data. Without a data file no box names
// a line.
TEST_F(RoadNotes, ABlankLineBeforeTheFirstDataLineIsNamed) {
    const struct {
        const char* what;
        std::string text;
        bool header;
        std::string place;
        std::string status;
    } cases[] = {
        {"at the top", "\r\n1,2\r\n3,4\r\n", false,
         "The blank line at line 1 ended the data before a data line, file " + data,
         "the blank line at line 1 ended the data, 2 lines after it not read; 0 rows read from "
         "data.dat"},
        {"after the title and labels lines", "Title\r\nx,y\r\n\r\n1,2\r\n", true,
         "The blank line at line 3 ended the data before a data line, file " + data,
         "the blank line at line 3 ended the data, 1 line after it not read; 0 rows read from "
         "data.dat; title from line 1; labels from line 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        service.shown.clear();
        pod[kPlotReadFromFile] = Array{c.header, c.header};
        openOn(c.text);
        EXPECT_FALSE(plotted());
        EXPECT_EQ(service.boxes(),
                  (std::vector<std::string>{"Warning, data error!(Vnesi): Column read, one data! " +
                                            c.place}));
        EXPECT_EQ(status(), c.status);
        EXPECT_TRUE(statusRed());
    }
    service.shown.clear();
    retype(dataFileField(), "");
    EXPECT_FALSE(plotted());
    const std::string place = " No data file is named";
    EXPECT_EQ(
        service.boxes(),
        (std::vector<std::string>{"Warning, data error!(Vnesi): Column read, one data!" + place}));
    EXPECT_EQ(status(), "No data file is named");
}

// The box of a selection without two values in its first row, and that of a histogram line
// without its bar's edge, name the column, the line and the file, on the Plot and Print roads;
// each is the one box of its step.
TEST_F(RoadNotes, SelectionBoxesNameTheColumnTheLineAndTheFile) {
    readNothingFromFile();
    openOn("1,2\r\n3,4,5,6\r\n");
    retype(beside("Y column:"), "4");
    const std::string place =
        "Column 4 is no field of the 2 fields of line 1, split at \",\", file " + data;
    const std::string pretvorba =
        "Warning, data error!(Pretvorba): Data conversion, one data in field! " + place;
    EXPECT_FALSE(plotted());
    EXPECT_EQ(service.boxes(), std::vector<std::string>{pretvorba});
    service.shown.clear();
    click(button("Print"));
    EXPECT_EQ(service.boxes(), std::vector<std::string>{pretvorba});

    service.shown.clear();
    folder.write("data.dat", "0,5,1\r\n1,6\r\n");
    retype(beside("X column:"), "1,3");
    retype(beside("Y column:"), "2");
    const std::string bar =
        "Column 3 is no field of the 2 fields of line 2, split at \",\", file " + data;
    EXPECT_FALSE(plotted());
    EXPECT_EQ(service.boxes(),
              std::vector<std::string>{"Napaka, podatki!: Histogram, napacne vrednosti stolpcev! " +
                                       bar});
    service.shown.clear();
    click(button("Print"));
    EXPECT_EQ(service.boxes(),
              std::vector<std::string>{"Napaka, podatki!: Histogram, napacne vrednosti stolpcev! " +
                                       bar});
}

// A data file that is not there: its one box, on every road.
TEST_F(RoadNotes, AMissingDataFileGivesOneBox) {
    const std::string missing = folder / "nofile.dat";
    pod[kPlotDataFile] = missing;
    openForm();
    const std::vector<std::string> box{" Warning! :  File doesnt exist! " + missing};
    EXPECT_FALSE(plotted());
    EXPECT_EQ(service.boxes(), box);
    EXPECT_EQ(status(), "nofile.dat is not there: nothing read");
    for (const char* action : {"Min,Max", "Print"}) {
        SCOPED_TRACE(action);
        service.shown.clear();
        click(button(action));
        EXPECT_EQ(service.boxes(), box);
    }
}

// The head of a picture file picked as data.
constexpr char kBinaryHead[] = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\xFF\xFE";

// A file that gives no row of two fields is told once, by the reading, on every road: the
// reading's box names the line and the file, and the step after it has nothing to add.
TEST_F(RoadNotes, AFileWithoutARowOfTwoFieldsGivesOneBox) {
    readNothingFromFile();
    const struct {
        const char* what;
        std::string text;
        const char* skip;
        const char* delimiter;
    } cases[] = {
        {"too many skip lines", "1,2\r\n2,4\r\n", "5", ","},
        {"a wrong delimiter", "1;2\r\n2;4\r\n", "0", ","},
        {"an empty file", "", "0", ","},
        {"a binary file", std::string(kBinaryHead, sizeof kBinaryHead - 1), "0", ","},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pod[kPlotSkipLines] = c.skip;
        pod[kPlotDelimiter] = c.delimiter;
        openOn(c.text);
        service.shown.clear();
        EXPECT_FALSE(plotted());
        const std::vector<std::string> boxes = service.boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].rfind("Warning, data error!(Vnesi): Column read, one data! ", 0), 0u)
            << boxes[0];
        for (const char* action : {"Min,Max", "Print"}) {
            SCOPED_TRACE(action);
            service.shown.clear();
            click(button(action));
            EXPECT_EQ(service.boxes(), boxes);
        }
        dialog->destroy();
    }
}

// A folder named as the data file is told as a folder, in the one box of every road.
TEST_F(RoadNotes, AFolderAsTheDataFileIsToldAsAFolder) {
    pod[kPlotDataFile] = folder.path();
    openForm();
    const std::vector<std::string> box{" Warning! :  This is a folder, not a file! " +
                                       folder.path()};
    EXPECT_FALSE(plotted());
    EXPECT_EQ(service.boxes(), box);
    for (const char* action : {"Min,Max", "Print"}) {
        SCOPED_TRACE(action);
        service.shown.clear();
        click(button(action));
        EXPECT_EQ(service.boxes(), box);
    }
}

// Empty increments name the fields to fill, after the data that Min,Max fills
// them from were read: the status line tells that reading, no longer the last
// graph's.
TEST_F(RoadNotes, EmptyScaleFieldsAreNamed) {
    readNothingFromFile();
    openOn("1,2\r\n2,4\r\n");
    fxMsg("Paint! 4 rows read from Lines.DAT");
    retype(beside("Increment:", 1), "");
    retype(beside("Increment:", 2), "");
    EXPECT_FALSE(plotted());
    EXPECT_EQ(service.boxes(),
              std::vector<std::string>{"Warning, data error!(Plot): The Scale fields X Increment "
                                       "and Y Increment are empty! Min,Max fills the scales from "
                                       "the data."});
    EXPECT_EQ(status(), "2 rows read from data.dat");
    EXPECT_FALSE(statusRed());
    service.shown.clear();
    retype(beside("Increment:", 1), "1");
    retype(beside("From:", 2), "");
    retype(beside("To:", 2), "");
    EXPECT_FALSE(plotted());
    EXPECT_EQ(service.boxes(),
              std::vector<std::string>{"Warning, data error!(Plot): The Scale fields Y From, Y To "
                                       "and Y Increment are empty! Min,Max fills the scales from "
                                       "the data."});
}

// Empty scales are Min,Max's to fill from the data: where the data cannot fill
// them, Plot and Print say why, as Min,Max does, and not that the scales are
// empty. After Min,Max refused an X column of codes, the box names that column
// and X as string; after Clear, the first box is about the data file that is
// not named.
TEST_F(RoadNotes, EmptyScalesAreToldAfterTheDataThatWouldFillThem) {
    readNothingFromFile();
    for (const PlotDescriptionPos pos : {kPlotScaleFrom, kPlotScaleTo, kPlotScaleStep})
        pod[pos] = Array{" ", " "};
    openOn("ABQ,1\r\nBTR,2\r\n");
    const std::string told = "Column 1 of " + data +
                             " holds no numbers in lines 1 to 2, the data lines read! X as string "
                             "reads column 1 as text.";
    expectEachTells({{"Min,Max", "(MinMax)"}, {"Plot", "(Plot.3)"}, {"Print", "(Print.3)"}}, told);
    EXPECT_TRUE(graphs().empty());

    click(button("Clear"));
    for (const char* action : {"Plot", "Print"}) {
        SCOPED_TRACE(action);
        service.shown.clear();
        click(button(action));
        const std::vector<std::string> boxes = service.boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0],
                  "Warning, data error!(Vnesi): Column read, one data! No data file is "
                  "named");
        EXPECT_EQ(status(), "No data file is named");
    }
}

// "Open" of a file that is no description (a data file picked by mistake) says so, reads no
// more of it than its head, and leaves the form as it was.
TEST_F(RoadNotes, OpenOfAFileThatIsNoDescriptionKeepsTheForm) {
    std::string rows;
    for (int i = 1; i <= 2000; ++i)
        rows += std::to_string(i) + "," + std::to_string(2 * i) + "\r\n";
    folder.write("big.dat", rows);
    folder.write("one.dat", "1,2\r\n");
    openForm();
    const std::string before = show(pod);
    const struct {
        std::string file;
        std::string where;
    } cases[] = {
        {folder / "big.dat", "Line 18 of " + folder / "big.dat" +
                                 " holds \"18,36\" where a description holds .T. or .F."},
        {folder / "one.dat", folder / "one.dat" + " has 1 line, a description has more"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        service.shown.clear();
        service.files = {c.file};
        click(button("Open"));
        EXPECT_EQ(service.boxes(),
                  std::vector<std::string>{" Warning! : No graph description! " + c.where +
                                           "; the form keeps what it holds."});
        EXPECT_EQ(show(pod), before);
        EXPECT_EQ(text(beside("X column:")), "1");
        EXPECT_TRUE(checked(beside("Grid Lines:")) == pod[kPlotGridLines].logical());
    }
}

// Rows whose X cell, or every Y cell, holds no number give the graph no point: Min,Max, Plot
// and Print tell in red how many of the rows read, the first one's line and, for X, what reads
// the column as text, so that no row goes missing without a word.
TEST_F(RoadNotes, RowsWithoutANumberInXOrInYAreTold) {
    // X as string is advised once, after the code read by its first digits.
    const std::string xless =
        "2 of 5 rows without a number in X column 1, the first in line 3, not drawn";
    const struct {
        const char* what;
        std::string data;
        const char* x;
        const char* y;
        bool xAsText;
        bool logY;
        std::string told;  // after the rows read; "" for none
    } cases[] = {
        {"codes of letters in X", kAirports, "1", "6", false, false,
         xless + "; X column 1 holds \"00M\" in line 2, read as 0; X as string reads it as text"},
        {"codes in X read as text", kAirports, "1", "6", true, false, ""},
        {"a code in an X column after the first", "n,x,y\r\na,1,2\r\nb,q,3\r\nc,4,5\r\n", "2", "3",
         false, false,
         "1 of 3 rows without a number in X column 2, the first in line 3, not drawn; X as "
         "string reads it as text"},
        {"the latitudes and longitudes", kAirports, "7", "6", false, false, ""},
        {"Y cells without a number, empty, or beyond a short line",
         "x,a,b\r\n1,u,v\r\n2,3,\r\n3,,\r\n4,5,6\r\n5\r\n", "1", "2,3", false, false,
         "3 of 5 rows without a number in their Y columns, the first in line 2, not drawn"},
        {"zeros on a logarithmic Y axis", "x,y\r\n1,0\r\n2,5\r\n3,0\r\n", "1", "2", false, true,
         "2 of 3 rows without a number in their Y columns, the first in line 2, not drawn"},
        {"both", "x,a\r\nq,1\r\n2,\r\n3,4\r\n", "1", "2", false, false,
         "1 of 3 rows without a number in X column 1, the first in line 2, not drawn; X as "
         "string reads it as text; 1 of 3 rows without a number in their Y columns, the first "
         "in line 3, not drawn"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        readNothingFromFile();
        pod[kPlotSkipLines] = "1";
        pod[kPlotXColumns] = c.x;
        pod[kPlotYColumns] = c.y;
        pod[kPlotXAsString] = c.xAsText;
        pod[kPlotLog] = Array{false, c.logY};
        openOn(c.data);
        const long rows = static_cast<long>(std::count(c.data.begin(), c.data.end(), '\n')) - 1;
        // A double graph, read by the road of values, draws a row in either of its graphs.
        expectEveryRoadTells(std::to_string(rows) + " rows read from data.dat", c.told);
        dialog->destroy();
    }
}

// A code of digits and letters in X is read by the digits it starts with, as a date is: the
// status line names the first such cell, what it was read as, and what reads it as text, on
// every road; a number with an exponent after D among numbers, a number with a unit after its
// decimals or a blank, and a code of letters (a row without a number) are no such cell.
TEST_F(RoadNotes, ACodeReadByItsFirstDigitsIsTold) {
    const struct {
        const char* code;
        const char* told;  // "" for none
    } cases[] = {
        {"00M", "X column 1 holds \"00M\" in line 3, read as 0; X as string reads it as text"},
        {"1A3", "X column 1 holds \"1A3\" in line 3, read as 1; X as string reads it as text"},
        {"01G", "X column 1 holds \"01G\" in line 3, read as 1; X as string reads it as text"},
        {"4D9", ""},
        {"12.5km", ""},
        {"12 m", ""},
        {"ABQ",
         "1 of 3 rows without a number in X column 1, the first in line 3, not drawn; X as "
         "string reads it as text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        readNothingFromFile();
        pod[kPlotSkipLines] = "1";
        openOn("x,y\r\n1,5\r\n" + std::string(c.code) + ",6\r\n2,7\r\n");
        const std::string read = "3 rows read from data.dat";
        expectEveryRoadTells(read, c.told);
        dialog->destroy();
    }
}

// A code of digits and letters that the reading takes through its exponent's letter ("4D9" as
// 4000000000) is told where its column also holds codes that are no numbers, as a code read by
// its first digits is, with the number it was read as: the first of them is named, and X as
// string advised once, also where a date read by its first digits comes between it and the
// first code, and a cell after them still counts. Among numbers, and marks of a number that is
// missing, it is a number.
TEST_F(RoadNotes, ACodeInExponentFormAmongCodesIsTold) {
    const std::string header = "iata,airport,lat\r\n";
    const struct {
        const char* what;
        std::string rows;
        std::string told;  // "" for none
    } cases[] = {
        {"before the other codes",
         "4D9,Alma,40.09\r\n00M,Thigpen ,31.95\r\nABQ,Albuquerque,35.04\r\n",
         "1 of 3 rows without a number in X column 1, the first in line 4, not drawn; X column 1 "
         "holds \"4D9\" in line 2, read as 4000000000; X as string reads it as text"},
        {"among codes of letters", "ABQ,Albuquerque,35.04\r\n1E5,Tok,63.3\r\nBTR,Baton,30.5\r\n",
         "2 of 3 rows without a number in X column 1, the first in line 2, not drawn; X column 1 "
         "holds \"1E5\" in line 3, read as 100000; X as string reads it as text"},
        {"read as 0, before a code read by its first digits",
         "0E0,Moriarty,34.97\r\n1A3,Copperhill,35.01\r\n",
         "X column 1 holds \"0E0\" in line 2, read as 0; X as string reads it as text"},
        {"a number of a hundred digits", "9D99,Far,40.1\r\nABQ,Albuquerque,35.04\r\n",
         "1 of 2 rows without a number in X column 1, the first in line 3, not drawn; X column 1 "
         "holds \"9D99\" in line 2, read as 9E99; X as string reads it as text"},
        {"after a code read by its first digits", "00M,Thigpen ,31.95\r\n4D9,Alma,40.09\r\n",
         "X column 1 holds \"00M\" in line 2, read as 0; X as string reads it as text"},
        {"before a date, the first code after both",
         "4D9,Alma,40.09\r\n2015-01-02,Day,1.5\r\nABQ,Albuquerque,35.04\r\n",
         "1 of 3 rows without a number in X column 1, the first in line 4, not drawn; X column 1 "
         "holds \"4D9\" in line 2, read as 4000000000; X as string reads it as text"},
        {"a number beyond the largest after the codes",
         "00M,Thigpen ,31.95\r\n4D9,Alma,40.09\r\n1E999,Far,3\r\nABQ,Albuquerque,35.04\r\n",
         "1 of 4 rows without a number in X column 1, the first in line 5, not drawn; 1 cell "
         "beyond the largest number, the first in line 4, left out; X column 1 holds \"00M\" in "
         "line 2, read as 0; X as string reads it as text"},
        {"among numbers", "1,One,40.1\r\n4D9,Alma,40.09\r\n1E5,Tok,63.3\r\n", ""},
        {"among numbers and marks", "1,One,40.1\r\n1E5,Tok,63.3\r\nNaN,None,3\r\nNA,Null,4\r\n",
         "2 of 4 rows without a number in X column 1, the first in line 4, not drawn; X as string "
         "reads it as text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        readNothingFromFile();
        pod[kPlotSkipLines] = "1";
        pod[kPlotYColumns] = "3";
        openOn(header + c.rows);
        const long rows = static_cast<long>(std::count(c.rows.begin(), c.rows.end(), '\n'));
        expectEveryRoadTells(std::to_string(rows) + " rows read from data.dat", c.told);
        dialog->destroy();
    }
    // Where no other column holds numbers beside the Y column, Select proposes the codes as X
    // read as text, so that none is read through its exponent.
    pod[kPlotDelimiter] = "";
    openOn("iata,lat\r\n4D9,40.09\r\n00M,31.95\r\nABQ,35.04\r\n");
    expectSelectTells("3 rows read from data.dat; labels from line 1", "");
    EXPECT_EQ(text(beside("X column:")), "1,");
    EXPECT_TRUE(checked(beside("X as string:")));
}

// A spreadsheet export whose numbers are written with a decimal comma ("0,41"), apart by ";", a
// TAB or blanks: every road reads the comma as the decimal sign and says so once, after the rows
// read, with the first such cell, its column, its line and the number read. A comma file has
// no decimal commas.
TEST_F(RoadNotes, DecimalCommasAreReadAndToldOnce) {
    const struct {
        const char* what;
        const char* delimiter;
        std::string rows;
        const char* x;
        std::string read;         // after the rows read, in blue
        std::string firstPoints;  // the graph's first two rows
    } cases[] = {
        {"apart by semicolons", ";", "1;0,41;19,1\r\n2;-0,5;1,5E3\r\n3;0,7;20\r\n", "1",
         "; Y column 2 holds \"0,41\" in line 2, read with a decimal comma as 0.41",
         "{1, 0.41, 19.1}, {2, -0.5, 1500}"},
        {"apart by TABs", "\t", "1\t0,41\t19,1\r\n2\t-0,5\t1,5E3\r\n3\t0,7\t20\r\n", "1",
         "; Y column 2 holds \"0,41\" in line 2, read with a decimal comma as 0.41",
         "{1, 0.41, 19.1}, {2, -0.5, 1500}"},
        {"apart by blanks", " ", "1 0,41 19,1\r\n2 -0,5 1,5E3\r\n3 0,7 20\r\n", "1",
         "; Y column 2 holds \"0,41\" in line 2, read with a decimal comma as 0.41",
         "{1, 0.41, 19.1}, {2, -0.5, 1500}"},
        {"the first in a later line and column", ";", "1;4;5\r\n2;6;-7,25\r\n3;0,7;20\r\n", "1",
         "; Y column 3 holds \"-7,25\" in line 3, read with a decimal comma as -7.25",
         "{1, 4, 5}, {2, 6, -7.25}"},
        {"in X too, the X cell first in its line", ";", "0,5;0,41;2\r\n1;3;4\r\n2;5;6\r\n", "1",
         "; X column 1 holds \"0,5\" in line 2, read with a decimal comma as 0.5",
         "{0.5, 0.41, 2}, {1, 3, 4}"},
        {"in X as the second column", ";", "7;1;2,5\r\n8;2;3\r\n9;3;4\r\n", "3",
         "; X column 3 holds \"2,5\" in line 2, read with a decimal comma as 2.5",
         "{2.5, 7, 1}, {3, 8, 2}"},
        {"beside decimal points", ";", "1;0,41;2\r\n2;0.5;3\r\n3;4;5,5\r\n", "1",
         "; Y column 2 holds \"0,41\" in line 2, read with a decimal comma as 0.41",
         "{1, 0.41, 2}, {2, 0.5, 3}"},
        {"a comma file", ",", "1,2,3\r\n2,3,4\r\n3,4,5\r\n", "1", "", "{1, 2, 3}, {2, 3, 4}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        readNothingFromFile();
        pod[kPlotSkipLines] = "1";
        pod[kPlotDelimiter] = c.delimiter;
        pod[kPlotXColumns] = c.x;
        pod[kPlotYColumns] = std::string(c.x) == "3" ? "1 2" : "2 3";
        openOn("x;a;b\r\n" + c.rows);
        expectEveryRoadTells("3 rows read from data.dat" + c.read, "");
        const std::optional<PlotGraph> graph = fSuperPlotGraph(pod);
        ASSERT_TRUE(graph);
        const std::string points = show(graph->points.values());
        EXPECT_EQ(points.substr(1, std::string(c.firstPoints).size()), c.firstPoints) << points;
        dialog->destroy();
    }
}

// A Y cell that the reading reads by the digits it starts with is told as an X cell is, with
// the number read: a number among several separators ("1,234,567" apart by ";", "1,5" in quotes
// and "41;19" in a comma file), a code of digits and letters, a
// date; the first of them is named, after the
// X cell's note. A number with a unit after a blank, its decimals or a sign of its own, with an
// exponent, or with a decimal comma is read whole.
TEST_F(RoadNotes, AYCellReadByItsFirstDigitsIsTold) {
    const struct {
        const char* delimiter;
        const char* x;
        const char* y;
        std::string told;  // "" for none; in blue after the rows read where it starts with ";"
    } cases[] = {
        {";", "2", "1,234,567", "Y column 2 holds \"1,234,567\" in line 3, read as 1"},
        {";", "2", "1.234,5", "Y column 2 holds \"1.234,5\" in line 3, read as 1.234"},
        {";", "2", "-1.234.567", "Y column 2 holds \"-1.234.567\" in line 3, read as -1.234"},
        {",", "2", "\"1,5\"", "Y column 2 holds \"1,5\" in line 3, read as 1"},
        {",", "2", "41;19", "Y column 2 holds \"41;19\" in line 3, read as 41"},
        {";", "2", "12abc", "Y column 2 holds \"12abc\" in line 3, read as 12"},
        {";", "2", "2015-01-02", "Y column 2 holds \"2015-01-02\" in line 3, read as 2015"},
        {";", "2", "19-Sep-03", "Y column 2 holds \"19-Sep-03\" in line 3, read as 19"},
        {";", "2", "19 Sep 2003", "Y column 2 holds \"19 Sep 2003\" in line 3, read as 19"},
        {";", "19-Sep-03", "6",
         "X column 1 holds \"19-Sep-03\" in line 3, read as 19; X as string reads it as text"},
        {";", "1.234,5", "6",
         "X column 1 holds \"1.234,5\" in line 3, read as 1.234; X as string reads it as text"},
        {";", "00M", "12abc",
         "X column 1 holds \"00M\" in line 3, read as 0; X as string reads it as text; Y column "
         "2 holds \"12abc\" in line 3, read as 12"},
        {";", "2", "12 m", ""},
        {";", "2", "12.5km", ""},
        {";", "2", "48.86\u00b0", ""},
        {";", "2", "4D9", ""},
        {";", "2", "-7", ""},
        {";", "2", "7,5 kg",
         "; Y column 2 holds \"7,5 kg\" in line 3, read with a decimal comma as 7.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.x) + " " + c.y);
        readNothingFromFile();
        pod[kPlotSkipLines] = "1";
        pod[kPlotDelimiter] = c.delimiter;
        const std::string d = c.delimiter;
        openOn("x" + d + "y\r\n1" + d + "5\r\n" + c.x + d + c.y + "\r\n3" + d + "7\r\n");
        const std::string read = "3 rows read from data.dat";
        const bool blue = !c.told.empty() && c.told[0] == ';';
        expectEveryRoadTells(blue ? read + c.told : read, blue ? "" : c.told);
        dialog->destroy();
    }
}

// An X column without a number in any row: the box that says so names X as string, which
// reads it as text, on every road.
TEST_F(RoadNotes, AnXColumnWithoutNumbersNamesXAsString) {
    readNothingFromFile();
    openOn("ABQ,1,a\r\nBTR,2,b\r\n");
    retype(beside("Y column:"), "2,3");
    const std::string told = "Columns 1 and 3 of " + data +
                             " hold no numbers in lines 1 to 2, the data lines read! X as string "
                             "reads column 1 as text.";
    EXPECT_FALSE(plotted());
    EXPECT_EQ(service.boxes(), std::vector<std::string>{"Warning, data error!(Plot.3): " + told});
    EXPECT_EQ(status(),
              "2 of 2 rows without a number in X column 1, the first in line 1, not drawn; X as "
              "string reads it as text; 2 rows read from data.dat");
    EXPECT_TRUE(statusRed());
    expectEachTells({{"Min,Max", "(MinMax)"}, {"Print", "(Print.3)"}}, told);
}

// A reading that a box refuses is told in red in the status line, with what the box says
// without the file: nothing of an earlier reading stays, and nothing says in blue that the
// rows were read as if all were well.
TEST_F(RoadNotes, AReadingThatABoxRefusesIsToldInRed) {
    const struct {
        const char* what;
        const char* text;  // nullptr: no file
        const char* delimiter;
        const char* skip;
        bool header;
        const char* yColumns;
        std::string told;
    } cases[] = {
        {"a wrong delimiter", "1;2\r\n3;4\r\n5;6\r\n", ",", "0", false, "2",
         "line 1 has 1 field, split at \",\"; 3 rows read from data.dat"},
        {"an empty file", "", ",", "0", true, "2", "the file is empty; 0 rows read from data.dat"},
        {"too many lines skipped", "1,2\r\n2,4\r\n", ",", "5", false, "2",
         "Skip lines 5 passes the end of the file, which has 2 lines; 0 rows read from data.dat"},
        {"too many lines skipped before the title and labels", "1,2\r\n2,4\r\n", ",", "100", true,
         "2",
         "Skip lines 100 passes the end of the file, which has 2 lines; 0 rows read from "
         "data.dat"},
        {"a missing file", nullptr, ",", "0", false, "2", "data.dat is not there: nothing read"},
        {"a Y column beyond the rows", "1,2\r\n3,4\r\n", ",", "0", false, "9",
         "column 9 is no field of the 2 fields of line 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pod[kPlotDelimiter] = c.delimiter;
        pod[kPlotSkipLines] = c.skip;
        pod[kPlotReadFromFile] = Array{c.header, c.header};
        pod[kPlotYColumns] = c.yColumns;
        std::filesystem::remove(data);
        if (c.text) folder.write("data.dat", c.text);
        openForm();
        for (const char* action : {"Min,Max", "Plot", "Print"}) {
            SCOPED_TRACE(action);
            fxMsg("5 rows read from old.dat");
            service.shown.clear();
            click(button(action));
            EXPECT_EQ(service.boxes().size(), 1u);
            EXPECT_EQ(status().substr(0, c.told.size()), c.told);
            EXPECT_TRUE(statusRed());
        }
        closeGraphs();
        dialog->destroy();
    }
    // Without a data file, and with a column list that is no list, nothing is read.
    folder.write("data.dat", "1,2\r\n");
    openForm();
    retype(dataFileField(), "");
    for (const char* action : {"Min,Max", "Plot", "Print"}) {
        SCOPED_TRACE(action);
        fxMsg("5 rows read from old.dat");
        click(button(action));
        EXPECT_EQ(status(), "No data file is named");
        EXPECT_TRUE(statusRed());
    }
    retype(dataFileField(), data);
    retype(beside("Y column:"), "2,x");
    for (const char* action : {"Min,Max", "Plot", "Print"}) {
        SCOPED_TRACE(action);
        fxMsg("5 rows read from old.dat");
        click(button(action));
        EXPECT_EQ(status(), "");
    }
}

}  // namespace
