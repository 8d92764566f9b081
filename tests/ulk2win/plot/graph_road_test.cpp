/*
 * Runs plot descriptions through fSuperPlotGraph and checks the resulting graph, the message boxes
 * shown on the way and what the run leaves in the description. The usual path is to write data.dat
 * into a temporary folder, set slots of pod, run, then compare tables as text through show().
 * Later tests go below that entry point: they call plot_detail::packedTables and
 * plot_detail::valueTables, two ways of building the same tables, and require equal rows and equal
 * boxes from both. Runs write into the description they get, so tests that loop over cases either
 * set the slots again or work on clones.
 */
#include <gtest/gtest.h>

#include "tests/support/gui_test.h"
#include "tests/support/test_helpers.h"
#include "tests/support/wide_table.h"
#include "ulk2win/graphics/graphics.h"
#include "ulk2win/plot/plot.h"
#include "ulk2win/plot/plot_internal.h"

namespace {

// GoogleTest builds a new fixture for each test, so pod starts from fSuperPlotStartUp() every time
// and no setting leaks from one test into the next. Inside one test pod is shared: a slot set for
// one case keeps its value for the following cases unless it is set again.
class GraphRoad : public GuiTest {
  protected:
    TempFolder folder;
    Array pod = fSuperPlotStartUp();

    void SetUp() override {
        // The base fixture is set up first; the data file slot then points at data.dat, which a
        // test must write before it runs the graph.
        GuiTest::SetUp();
        pod[kPlotDataFile] = folder / "data.dat";
    }
};

TEST_F(GraphRoad, EverythingTheGraphIsDrawnFrom) {
    // The first line becomes the title, the second the labels and the other three the rows. The
    // second row is short on purpose: it has no field for column 3.
    folder.write("data.dat", "Rain and snow\r\nday rain snow\r\n1 10 2\r\n2 20\r\n3 -.5 1e1\r\n");
    pod[kPlotDelimiter] = "";
    pod[kPlotYColumns] = "2 3";
    pod[kPlotReadFromFile] = Array{true, true};
    pod[kPlotPictureSize] = Array{"640", ""};
    pod[kPlotOffset] = Array{"5", ""};
    pod[kPlotAxesOffset] = Array{"", "40"};
    pod[kPlotAxisTitles] = Array{"Day", "mm"};
    pod[kPlotScaleFrom] = Array{"0", "-1"};
    pod[kPlotScaleTo] = Array{"4", "20"};
    pod[kPlotScaleStep] = Array{"1", "5"};
    pod[kPlotFonts] = "";
    pod[kPlotThickLine] = true;
    pod[kPlotSelectPoints] = true;

    // The run gets pod itself and not a clone, because the checks at the end look at what it wrote
    // there.
    const std::optional<PlotGraph> graph = fSuperPlotGraph(pod);
    ASSERT_TRUE(graph);
    EXPECT_TRUE(service.shown.empty());
    EXPECT_EQ(graph->title, "Rain and snow");
    EXPECT_EQ(graph->pictureSize, (SizeWH{640, 500}));
    EXPECT_EQ(graph->origin, (GraPoint{5, 3}));
    EXPECT_EQ(graph->axesOffset, (GraPoint{30, 40}));
    // A row that is too short keeps its place and gets NIL for the missing column: "2 20" becomes
    // {2, 20, NIL}. "-.5" is read as -0.5 and "1e1" as 10.
    EXPECT_EQ(show(graph->points.values()), "{{1, 10, 2}, {2, 20, NIL}, {3, -0.5, 10}}");
    EXPECT_TRUE(graph->lowerPoints.empty());
    // An axis is shown as title, from, to and step, so the typed "Day", "0", "4" and "1" arrive
    // here with the last three turned into numbers.
    EXPECT_EQ(show(graph->axes.x), R"({"Day", 0, 4, 1})");
    EXPECT_EQ(show(graph->axes.y), R"({"mm", -1, 20, 5})");
    // Labels follow the Y column list. Columns 2 and 3 of "day rain snow" give rain and snow;
    // "day" heads the X column and is left out.
    EXPECT_EQ(show(graph->styles.labels), R"({"rain", "snow"})");
    EXPECT_EQ(show(graph->styles.colors), show(Array{kColorDarkBlue, kColorDarkGreen}));
    EXPECT_EQ(show(graph->styles.markers), "{2, 3}");
    EXPECT_EQ(show(graph->fonts), R"({"6.Tahoma", "10.Tahoma"})");
    EXPECT_EQ(show(graph->logXY), "{.F., .F.}");
    // This test sets no slot for connecting, grid or spline, so a change in the start-up
    // description can make this line fail.
    EXPECT_TRUE(graph->connect && graph->grid && graph->spline);
    EXPECT_FALSE(graph->histogram || graph->uncertainty || graph->doubleGraph);
    EXPECT_TRUE(graph->thickLine && graph->polygonTool);
    EXPECT_FALSE(graph->oneLineType || graph->xyPairs || graph->slopeTool);
    // What the run wrote into the description stays there; the title and labels read from the
    // file are the graph's, and the description keeps those the user typed.
    EXPECT_EQ(show(pod[kPlotDelimiter]), R"(" ")");
    EXPECT_EQ(show(pod[kPlotGraphTitle]), R"("")");
    EXPECT_EQ(show(pod[kPlotCurveLabels]), R"("")");
    EXPECT_EQ(show(pod[kPlotOffset]), R"({"5", "3"})");
    EXPECT_EQ(show(pod[kPlotFonts]), R"("6.Tahoma;10.Tahoma")");
}

// A column list holds numbers only: whatever the delimiter of the data, a list typed with
// commas or blanks names every column it lists, on the packed road and on the road of values
// (a double graph), with the labels of those columns.
TEST_F(GraphRoad, AColumnListNamesEveryColumnWhateverSeparatesIt) {
    // The expected rows can be traced by counting fields from 1. In the first case "3,5,8" picks
    // 181, 226 and 8 from the 1891 line, and Hungary, Sweden and Spain from the header.
    const struct {
        const char* what;
        std::string data;
        const char* delimiter;
        const char* yColumns;
        const char* points;
        const char* labels;
    } cases[] = {
        {"commas on a TAB file",
         "Region\tAustria\tHungary\tBelgium\tSweden\tItaly\tNorway\tSpain\r\n"
         "1891\t234\t181\t18\t226\t651\t95\t8\r\n"
         "1901\t668\t808\t41\t249\t2045\t190\t27\r\n",
         "\t", "3,5,8", "{{1891, 181, 226, 8}, {1901, 808, 249, 27}}",
         R"({"Hungary", "Sweden", "Spain"})"},
        {"blanks on a comma file",
         "year,quarter,realgdp,realcons,realinv,realgovt,realdpi,cpi,m1,tbilrate,unemp,pop,infl,"
         "realint\r\n"
         "1959,1,2710.3,1707.4,286.8,470.0,1886.9,28.98,139.7,2.82,5.8,177.1,0.00,0.00\r\n"
         "1959,2,2778.8,1733.7,310.9,481.3,1919.7,29.15,141.7,3.08,5.1,177.8,2.34,0.74\r\n",
         ",", "11 13 14", "{{1959, 5.8, 0, 0}, {1959, 5.1, 2.34, 0.74}}",
         R"({"unemp", "infl", "realint"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.write("data.dat", c.data);
        pod[kPlotDelimiter] = c.delimiter;
        pod[kPlotYColumns] = c.yColumns;
        // The title is not read and the labels are, so the first line of each file is its labels
        // line.
        pod[kPlotReadFromFile] = Array{false, true};
        // The same description goes down both roads: false takes the packed one, true the road of
        // values.
        for (const bool doubleGraph : {false, true}) {
            pod[kPlotDoubleGraph] = doubleGraph;
            const std::optional<PlotGraph> graph = fSuperPlotGraph(pod);
            ASSERT_TRUE(graph);
            EXPECT_TRUE(service.shown.empty());
            // The full rows are compared for the single graph only. For the double graph the
            // checks below cover the width of the first row and the labels.
            if (!doubleGraph) {
                EXPECT_EQ(show(graph->points.values()), c.points);
            }
            // Array counts from 1, so [1] is the first row. Its 4 cells are the X value and one
            // cell for each of the three listed columns.
            EXPECT_EQ(graph->points.values().array()[1].array().size(), 4u) << "three curves";
            EXPECT_EQ(show(graph->styles.labels), c.labels);
        }
    }
}

// Anything in a column list but column numbers is told, naming the field and the item, before
// anything is read or drawn.
TEST_F(GraphRoad, AColumnListOfSomethingElseIsRefusedWithABoxThatSaysWhat) {
    folder.write("data.dat", "1,2,3\r\n4,5,6\r\n");
    pod[kPlotReadFromFile] = Array{false, false};
    // Builds the one box a refused list must give. The item is the offending entry alone: for
    // "2,x,3" the box quotes "x", not the whole list.
    const auto box = [](const std::string& field, const std::string& item) {
        return "Warning, data error!(Izberi): Wrong column values! " + field + " \"" + item +
               "\" is no column number; columns are counted from 1 and written apart by commas "
               "or blanks";
    };
    // Being numeric is not enough: "2.5", "-2" and "00" are refused as well. "2|3" is quoted whole
    // because the bar does not separate items; only commas and blanks do in these lists.
    const struct {
        const char* x;
        const char* y;
        std::string box;
    } cases[] = {
        {"a", "2", box("X column:", "a")},     {"1", "2,x,3", box("Y column:", "x")},
        {"1", "2.5", box("Y column:", "2.5")}, {"1", "-2", box("Y column:", "-2")},
        {"1", "2|3", box("Y column:", "2|3")}, {"1", "00", box("Y column:", "00")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.x) + " / " + c.y);
        // Boxes pile up in service.shown, so without this the comparison below would also see
        // those of the cases before.
        service.shown.clear();
        pod[kPlotXColumns] = c.x;
        pod[kPlotYColumns] = c.y;
        EXPECT_FALSE(fSuperPlotGraph(pod));
        // Comparing the whole vector also proves that exactly one box came up, even though the
        // other list of the case is valid.
        EXPECT_EQ(service.boxes(), std::vector<std::string>{c.box});
    }
}

// With uncertainty on, the three Y columns are a value, its upper and its lower uncertainty, and
// the table holds the bounds worked out from them. The double graph adds a second table for the
// negative values.
TEST_F(GraphRoad, UncertaintyBoundsOnTheMainTableOnly) {
    folder.write("data.dat", "1,10,1,2\r\n2,-20,2,3\r\n");
    pod[kPlotYColumns] = "2,3,4";
    pod[kPlotReadFromFile] = Array{false, false};
    pod[kPlotUncertainty] = true;
    pod[kPlotDoubleGraph] = true;
    const std::optional<PlotGraph> graph = fSuperPlotGraph(pod);
    ASSERT_TRUE(graph);
    // Row 1 gives 10, 10 + 1 = 11 and 10 - 2 = 8. In row 2 the value -20 belongs to the lower
    // table, so the main table has NIL there and the uncertainties 2 and 3 stay as they were read,
    // with no value to be added to or taken from.
    EXPECT_EQ(show(graph->points.values()), "{{1, 10, 11, 8}, {2, NIL, 2, 3}}");
    // The lower table has a row for every X too: row 1 has nothing negative and is NIL after its
    // X, while row 2 carries -20 without bounds.
    EXPECT_EQ(show(graph->lowerPoints), "{{1, NIL, NIL, NIL}, {2, -20, NIL, NIL}}");
    EXPECT_EQ(show(graph->axes.lowerY), R"({"", 0, 1, 1, -1})");
}

TEST_F(GraphRoad, AShortDescriptionIsLengthenedForTheRun) {
    folder.write("data.dat", "1,2\r\n");
    pod[kPlotReadFromFile] = Array{false, false};
    // Cuts the description to 27 slots. The run must bring it back to 30 and fill the new ones
    // with usable values, of which slots 28 and 30 are checked to be false.
    pod.resize(27);
    ASSERT_TRUE(fSuperPlotGraph(pod));
    EXPECT_EQ(pod.size(), 30u);
    EXPECT_EQ(show(pod[28]), ".F.");
    EXPECT_EQ(show(pod[30]), ".F.");
}

// Each case expects either a graph or exactly the listed boxes. The cases also fix which check
// speaks first: a column beyond the longest line is reported as such, and only a column that some
// line does have can lead to a complaint about the first row.
TEST_F(GraphRoad, DataErrorsInOrder) {
    const std::string missing = folder / "missing.dat";
    const std::string data = folder / "data.dat";
    // The boxes of a reading without rows name the line after which none came and the file.
    const std::string noFile = " No data file is named";
    const std::string vnesi = "Warning, data error!(Vnesi): Column read, one data!";
    // The boxes of a selection without two values in its first row name the column, the line
    // and the file.
    const std::string firstRow =
        " Column 4 is no field of the 3 fields of line 2, split at \",\", file " + data;
    const std::string pretvorba =
        "Warning, data error!(Pretvorba): Data conversion, one data in field!" + firstRow;
    // The box of a column list names the first column beyond the longest line and the file.
    const auto wrong = [&data](int column) {
        std::string text = "Warning, data error!(Izberi): Wrong column values! Column ";
        text += std::to_string(column);
        text +=
            " is no field of the 4 fields of line 3, the longest data line, split at \",\", file ";
        text += data;
        return text;
    };
    struct Case {
        std::string name;
        Value file;
        std::string x, y;
        std::vector<std::string> boxes;  // none: the graph is drawn
        // Defaults to false so that only the case about X-Y pairs has to give it.
        bool pairs = false;
    };
    const Case cases[] = {
        {"no data file", "", "1", "2", {vnesi + noFile}},
        {"a missing file", missing, "1", "2", {" Warning! :  File doesnt exist! " + missing}},
        {"every Y column beyond the first row", folder / "data.dat", "1", "4", {pretvorba}},
        {"a histogram row without an edge",
         folder / "data.dat",
         "1,4",
         "2",
         {"Napaka, podatki!: Histogram, napacne vrednosti stolpcev!" + firstRow}},
        {"a Y column beyond every row", folder / "data.dat", "1", "2,5", {wrong(5)}},
        {"an X column beyond every row", folder / "data.dat", "7", "2", {wrong(7)}},
        {"a column 0",
         folder / "data.dat",
         "1",
         "0,2",
         {"Warning, data error!(Izberi): Wrong column values! Y column: \"0\" is no column "
          "number; columns are counted from 1 and written apart by commas or blanks"}},
        {"a column that only a later row has", folder / "data.dat", "1", "2,4", {}},
        {"pairs leave X columns beyond the Y list unread",
         folder / "data.dat",
         "1,3,9",
         "2",
         {},
         true},
    };
    // The rows differ in length by design, three fields and then four. That is why Y columns "2,4"
    // can be drawn: the first row still has its X and column 2, and column 4 turns up in the next
    // row.
    folder.write("data.dat", "x,a,b,c\r\n1,2,3\r\n4,5,6,7\r\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service.shown.clear();
        // These four slots are set for every case, since pod still holds the values of the case
        // before.
        pod[kPlotDataFile] = c.file;
        pod[kPlotXColumns] = c.x;
        pod[kPlotYColumns] = c.y;
        pod[kPlotXYPairs] = c.pairs;
        // A graph must come back exactly when no box is expected, so a failure without a box is
        // caught just as a box beside a finished graph is.
        EXPECT_EQ(fSuperPlotGraph(pod).has_value(), c.boxes.empty());
        EXPECT_EQ(service.boxes(), c.boxes);
    }
}

TEST_F(GraphRoad, RowsEndedByALoneCarriageReturn) {
    // Old Mac text: every line, the header's too, ends in CR alone.
    folder.write("data.dat", "x y\r1 10\r2 20\r3 30\r4 40\r5 50\r");
    // Skipping must recognise the same line ends as the reading of rows does. If a lone CR did not
    // end a line, the skipped first line would swallow the whole file and no row would be left.
    pod[kPlotSkipLines] = "1";
    pod[kPlotDelimiter] = " ";
    pod[kPlotReadFromFile] = Array{false, false};
    const std::optional<PlotGraph> graph = fSuperPlotGraph(pod);
    ASSERT_TRUE(graph);
    EXPECT_TRUE(service.shown.empty());
    EXPECT_EQ(show(graph->points.values()), "{{1, 10}, {2, 20}, {3, 30}, {4, 40}, {5, 50}}");
}

// A cell counts as far as a number can be read from its start: "12abc" gives 12, while "abc",
// "n/a", "." and "-" give NIL. A real 0 stays 0 and is not taken for a gap. A gap in X does not
// drop the row either, so all eight rows remain.
TEST_F(GraphRoad, CellsWithoutANumberAreGapsAsEmptyCellsAre) {
    folder.write("data.dat", "1,5\r\nabc,7\r\n3,n/a\r\n4,12abc\r\n.,8\r\n6,-\r\n0,0\r\n8,\r\n");
    pod[kPlotReadFromFile] = Array{false, false};
    const std::optional<PlotGraph> graph = fSuperPlotGraph(pod);
    ASSERT_TRUE(graph);
    EXPECT_EQ(show(graph->points.values()),
              "{{1, 5}, {NIL, 7}, {3, NIL}, {4, 12}, {NIL, 8}, {6, NIL}, {0, 0}, {8, NIL}}");
}

// Text is cut at the first unprintable byte, not cleaned of such bytes: "high\x02\x03water"
// becomes "high" and not "highwater". A TAB counts as text and stays in the title.
TEST_F(GraphRoad, TitleAndLabelsFromABinaryFileKeepTheirPrintableText) {
    using namespace std::string_literals;
    // The s suffix at the end makes this a std::string of the full length; as a plain literal it
    // would end at the first \0. When changing the text, remember that a \x escape takes in every
    // hex digit after it, so the letter that follows must not be one of a to f.
    folder.write("data.dat",
                 "Tide\ttable\x01\x7f\xff junk\0\x1b[0m\r\n"
                 "hour,high\x02\x03water,low\0water\r\n"
                 "1,2,3\r\n"s);
    pod[kPlotYColumns] = "2,3";
    pod[kPlotReadFromFile] = Array{true, true};
    const std::optional<PlotGraph> graph = fSuperPlotGraph(pod);
    ASSERT_TRUE(graph);
    EXPECT_EQ(show(graph->title), show("Tide\ttable"));
    EXPECT_EQ(show(graph->styles.labels), R"({"high", "low"})");

    // A file that is no data file at all: the "Plot" fails, and what its reading took is the
    // title's printable text.
    folder.write("data.dat", "GIF89a\x10\0\x10\0\xf7\0\0\x01\x02\x03"s);
    pod[kPlotReadFromFile] = Array{true, false};
    ReadingNote note;
    Array table;
    // Called directly for its note, because the failing fSuperPlotGraph below returns no graph
    // whose title could be looked at.
    fSuperPlotVnesi(pod, table, &note);
    // The title is optional; "none" stands in for an absent one, so the comparison fails with
    // readable text instead of reading an empty optional.
    EXPECT_EQ(show(note.title.value_or("none")), show("GIF89a"));
    EXPECT_FALSE(fSuperPlotGraph(pod));
    EXPECT_EQ(show(pod[kPlotGraphTitle]), R"("")") << "the description keeps its own";
}

TEST_F(GraphRoad, ThePackedTableHoldsWhatTheRoadOfValuesMakes) {
    using Describe = void (*)(Array&);
    const struct {
        const char* what;
        std::string data;
        Describe describe;
    } cases[] = {
        {"gaps, texts, \"-.\", exponents and rows of every length",
         "1,10,2\r\n2,20\r\n3,-.5,1e1,9\r\n4,,x\r\n,5,6\r\n7\r\n8,1d2,-2E-1\r\n",
         [](Array& pod) { pod[kPlotYColumns] = "2,3"; }},
        {"logarithms", "1,10,100\r\n0,0.01,-1000\r\n-10,0,abc\r\n",
         [](Array& pod) {
             pod[kPlotYColumns] = "2,3";
             pod[kPlotLog] = Array{true, true};
         }},
        {"X as text", "Jan,1\r\nFeb,\r\n,3\r\nMar,4,5\r\n-.,6\r\n",
         [](Array& pod) { pod[kPlotXAsString] = true; }},
        {"pairs of an odd first row", "1,2,3\r\n6,7,8,9,10,11\r\n12,13\r\n",
         [](Array& pod) {
             // Three X columns stand against two Y columns, so the last X column has no partner,
             // and the first row with its three fields has no column 4.
             pod[kPlotXColumns] = "1,3,5";
             pod[kPlotYColumns] = "2,4";
             pod[kPlotXYPairs] = true;
         }},
        {"pairs with X as text", "a,2,b,4\r\nc,6\r\n",
         [](Array& pod) {
             pod[kPlotXColumns] = "1,3";
             pod[kPlotYColumns] = "2,4";
             pod[kPlotXYPairs] = true;
             pod[kPlotXAsString] = true;
         }},
        {"histogram edges", "0,2,5,1\r\n2,4,7\r\n4,6,,3\r\n",
         [](Array& pod) {
             pod[kPlotXColumns] = "1,2";
             pod[kPlotYColumns] = "3,4";
         }},
        {"histogram edges as text", "a,b,5\r\nc,d,7\r\n",
         [](Array& pod) {
             pod[kPlotXColumns] = "1,2";
             pod[kPlotYColumns] = "3";
             pod[kPlotXAsString] = true;
         }},
        {"a histogram row without an edge", "0,2,5\r\n2,,7\r\n",
         [](Array& pod) {
             pod[kPlotXColumns] = "1,2";
             pod[kPlotYColumns] = "3";
         }},
        {"uncertainty triples with gaps", "1,10,1,2,20,2\r\n2,-20,2,3\r\n3,,1,2,30,3,4\r\n",
         [](Array& pod) {
             pod[kPlotYColumns] = "2,3,4,5,6,7";
             pod[kPlotUncertainty] = true;
         }},
        {"three X columns and a column twice", "1,2,3,4\r\n5,6,7,8\r\n",
         [](Array& pod) {
             // Column 1 is listed both as X and as Y, so one field of the line has to serve two
             // places in the table.
             pod[kPlotXColumns] = "1,2,3";
             pod[kPlotYColumns] = "1,4";
         }},
        {"blanks", " 1  2   3\r\n4 5 6\r\n",
         [](Array& pod) {
             pod[kPlotDelimiter] = " ";
             pod[kPlotYColumns] = "2 3";
         }},
        {"TABs and empty fields", "1\t\t3\r\n\t5\t6\r\n",
         [](Array& pod) {
             pod[kPlotDelimiter] = "\t";
             // The column list is itself separated by a TAB here, like the data.
             pod[kPlotYColumns] = "2\t3";
         }},
        {"numbers beyond a double",
         std::string("1,1e400\r\n2,-1").append(400, '0').append("\r\n3,1e-400\r\n"), [](Array&) {}},
        {"a first row of one value", "1,2\r\n3,4,5\r\n",
         [](Array& pod) { pod[kPlotYColumns] = "3"; }},
        {"no rows", "", [](Array&) {}},
        {"a column beyond every row", "1,2\r\n", [](Array& pod) { pod[kPlotYColumns] = "2,3"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.write("data.dat", c.data);
        pod[kPlotReadFromFile] = Array{false, false};
        // Each case edits its own clone of pod, so that settings such as logarithms or pairs do
        // not reach the next case.
        Array description = pod.clone();
        c.describe(description);
        const bool uncertainty = plot_detail::flagAt(description, kPlotUncertainty);
        service.shown.clear();
        // Each road gets a further clone. If the first were to write into a shared description,
        // the second would start from different settings and the comparison would mean nothing.
        const std::optional<plot_detail::GraphTables> values =
            plot_detail::valueTables(description.clone(), uncertainty);
        // The boxes are kept before the list is cleared for the second road.
        const std::vector<std::string> valueBoxes = service.boxes();
        service.shown.clear();
        const std::optional<plot_detail::GraphTables> packed =
            plot_detail::packedTables(description.clone(), uncertainty);
        // Checked before the tables, so that cases in which no table comes back are still compared
        // by what the user is told.
        EXPECT_EQ(service.boxes(), valueBoxes);
        // ASSERT leaves the whole test, not just this case. The lines below need both tables, and
        // dereferencing an empty optional is undefined.
        ASSERT_EQ(packed.has_value(), values.has_value());
        if (!packed) continue;
        // Makes sure that the table really is in packed form; otherwise the next line would not
        // test packing at all.
        ASSERT_TRUE(packed->points.packed());
        EXPECT_EQ(show(packed->points.values()), show(asWide(values->points.values().array())));
        EXPECT_EQ(packed->series, values->series);
    }
}

// A cell or an uncertainty bound beyond a double's range is a gap in both roads alike: no
// infinity or NaN reaches the scales or the drawing.
TEST_F(GraphRoad, ValuesBeyondADoubleAreGapsInBothRoads) {
    std::string data = "1,1e308,1e308,1e308\r\n2,66666D";
    // Together with the text before it this makes 66666D followed by fifty sixes. D marks an
    // exponent as E does, so the number is far beyond a double and its cell becomes a gap.
    data.append(50, '6');
    data += ",1,1\r\n3,3.1623E+,330E6,-0/002\r\n4,-1E999,1,1\r\n";
    folder.write("data.dat", data);
    pod[kPlotReadFromFile] = Array{false, false};
    pod[kPlotYColumns] = "2,3,4";
    pod[kPlotUncertainty] = true;
    // Row 1: 1e308 + 1e308 exceeds the largest double, about 1.8e308, so the upper bound is NIL,
    // while the lower one is 1e308 - 1e308 = 0. Rows 2 and 4 have no value and keep their
    // uncertainties 1 and 1. Row 3 reads "3.1623E+" as 3.1623 and "-0/002" up to the slash as
    // zero, which gives 330000003.1623 and 3.1623.
    const std::string expected =
        "{{1, 1e+308, NIL, 0}, {2, NIL, 1, 1}, {3, 3.1623, 330000003.1623, 3.1623}, {4, NIL, 1, "
        "1}}";
    for (const bool packed : {false, true}) {
        SCOPED_TRACE(packed ? "packed" : "values");
        const std::optional<plot_detail::GraphTables> tables =
            packed ? plot_detail::packedTables(pod.clone(), true)
                   : plot_detail::valueTables(pod.clone(), true);
        ASSERT_TRUE(tables);
        EXPECT_EQ(show(tables->points.values()), expected);
    }
    // The list is not cleared between the two passes, so this covers both roads.
    EXPECT_TRUE(service.boxes().empty());
}

// A column whose only number gives an upper bound beyond a double's range still holds that
// number: the bound's gap is no reason for a box saying the column holds none, on either road,
// for rows and for histogram bars alike.
TEST_F(GraphRoad, ABoundBeyondADoubleLeavesItsColumnANumber) {
    // In each case the upper bound is 1e308 + 1e308 and becomes NIL, leaving its column without a
    // number in the finished table. The lower bound shows as 1e+308 because subtracting 1 is lost
    // in rounding. For bars the single data line gives two rows, one at each edge, 0 and 1.
    const struct {
        const char* what;
        const char* data;
        const char* xColumns;
        const char* yColumns;
        const char* points;
    } cases[] = {
        {"rows", "1,1e308,1e308,1\r\n", "1", "2,3,4", "{{1, 1e+308, NIL, 1e+308}}"},
        {"the value's column as its own uncertainty", "1,1e308,1\r\n", "1", "2,2,3",
         "{{1, 1e+308, NIL, 1e+308}}"},
        {"histogram bars", "0,1,1e308,1e308,1\r\n", "1,2", "3,4,5",
         "{{0, 1e+308, NIL, 1e+308}, {1, 1e+308, NIL, 1e+308}}"},
    };
    pod[kPlotReadFromFile] = Array{false, false};
    pod[kPlotUncertainty] = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.write("data.dat", c.data);
        pod[kPlotXColumns] = c.xColumns;
        pod[kPlotYColumns] = c.yColumns;
        for (const bool packed : {false, true}) {
            SCOPED_TRACE(packed ? "packed" : "values");
            service.shown.clear();
            const std::optional<plot_detail::GraphTables> tables =
                packed ? plot_detail::packedTables(pod.clone(), true)
                       : plot_detail::valueTables(pod.clone(), true);
            EXPECT_EQ(service.boxes(), std::vector<std::string>{});
            ASSERT_TRUE(tables);
            EXPECT_EQ(show(tables->points.values()), c.points);
        }
    }
}

TEST_F(GraphRoad, WhereTheRowsCameFrom) {
    // Four lines of letters and then two of numbers, so a header of 4 means that the rows start at
    // the fifth line.
    folder.write("data.dat", "a,a,a\r\nb,b,b\r\nc,c,c\r\nd,d,d\r\n1,2,3\r\n4,5,6\r\n");
    struct {
        const char* what;
        const char* skip;
        bool title, labels;
        const char* x;
        bool pairs;
        long header;
        std::uint32_t rowsPerLine;
    } cases[] = {
        {"skipped lines", "2.7", false, false, "1", false, 2, 1},
        {"the title and labels lines", "2", true, true, "1", false, 4, 1},
        {"a negative skip count", "-3", false, true, "1", false, 1, 1},
        {"two X columns: the edges of histogram bars", "4", false, false, "1,2", false, 4, 2},
        {"two X columns of X-Y pairs", "4", false, false, "1,2", true, 4, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pod[kPlotSkipLines] = c.skip;
        pod[kPlotReadFromFile] = Array{c.title, c.labels};
        pod[kPlotXColumns] = c.x;
        pod[kPlotYColumns] = "3";
        pod[kPlotXYPairs] = c.pairs;
        service.answers.clear();
        const std::optional<PlotGraph> graph = fSuperPlotGraph(pod);
        ASSERT_TRUE(graph);
        EXPECT_EQ(graph->source.file, folder / "data.dat");
        // The header is the skipped lines plus one each for a title and a labels line that are
        // read: 2 + 1 + 1 = 4. A count of "2.7" is cut to 2, and "-3" counts as 0, which leaves
        // only the labels line.
        EXPECT_EQ(graph->source.header, c.header);
        // Two X columns alone are the edges of a bar, and each line then makes two rows. With
        // pairs on, the same list "1,2" gives one row per line.
        EXPECT_EQ(graph->source.rowsPerLine, c.rowsPerLine);
    }
}

}  // namespace
