#include <QFile>
#include <filesystem>

#include "tests/ulk2win/plot/data_files.h"
#include "tests/ulk2win/plot/form_fixture.h"

namespace {

const std::string kWrongColumns = "Warning, data error!(Izberi): Wrong column values!";
const std::string kNoData = "Warning, data error!(Vnesi): Column read, one data!";

class DataFileSetUp : public PlotFormTest {
  protected:
    void SetUp() override {
        PlotFormTest::SetUp();
        pod[kPlotDataFile] = folder / "data.dat";
        pod[kPlotReadFromFile] = Array{false, false};
    }
    std::string dataFile() const { return folder / "data.dat"; }
    // "Select" in a new form on the description, with the Delimiter field empty, the file picked
    // in its dialog; "Plot" after it writes no picture and nothing to the clipboard.
    void selectInNewForm(const std::string& file) {
        pod[kPlotDataFile] = "";
        pod[kPlotDelimiter] = "";
        pod[kPlotCapturePicture] = false;
        pod[kPlotClipboard] = false;
        openForm();
        service.shown.clear();
        service.files = {file};
        click(button("Select"));
    }
    // The boxes, followed by what they refer to in the test's data file.
    std::string wrongColumns(const std::string& place) const {
        return kWrongColumns + " " + place + ", file " + dataFile();
    }
    std::string noData(const std::string& place) const {
        return kNoData + " " + place + ", file " + dataFile();
    }
};

// The guesses of "Select" from the file's first data line, as the set-up makes them before
// the data are read: the line the reading checks the column lists against.
TEST_F(DataFileSetUp, TheDelimiterAndTheColumnsAreProposedFromTheFirstDataLine) {
    const struct {
        const char* what;
        std::string data;
        const char* delimiter;
        const char* skip;
        const char* guessed;
        const char* xColumns;
        const char* yColumns;
    } cases[] = {
        {"commas, four fields", "a\r\nb\r\n1,2,3,4\r\n5,6,7,8\r\n", "", "0", ",", "1,", "2,3,4,"},
        {"a longer second line: the first", "1;2\r\n3;4;5\r\n", "", "0", ";", "1;", "2;"},
        {"one line", "1:2\r\n", "", "0", ":", "1:", "2:"},
        {"an empty third line", "1,2\r\n3,4\r\n\r\n5,6\r\n", "", "0", ",", "1,", "2,"},
        {"a blank stays; runs of blanks are one", "1  2   3\r\n4 5 6\r\n7  8    9\r\n", " ", "0",
         " ", "1 ", "2 3 "},
        {"a header of names in line 3: the skip count plays no part",
         "h\r\nh\r\nx,y,z,w,v\r\n1,2\r\n", "", "3", ",", "1,", "2,"},
        {"a title with a number above blank rows", "Table 3 of 1990\r\n1 2 3\r\n4 5 6\r\n", "", "1",
         " ", "1 ", "2 3 "},
        {"a TAB wins over commas", "a\r\nb\r\n1\t2,3\r\n", "", "0", "\t", "1\t", "2\t"},
        {"a delimiter given is not guessed", "1;2;3\r\n", ",", "0", ",", "1,", ""},
        {"a last line without a line end is read", "# c\r\n1,2,3", "", "0", ",", "1,", "2,3,"},
        {"comments above IP ranges with a country",
         "# Last updated based on February 7 2023\r\n# unzip a.zip ; cat blocks\r\n"
         "16777216,16777471,AU\r\n16777472,16778239,CN\r\n",
         "", "3", ",", "1,", "2,"},
        {"a file without lines changes nothing", "", "", "0", "", "7", "8"},
        {"comments alone change nothing", "# a\r\n# b; c\r\n", "", "0", "", "7", "8"},
    };
    for (const auto& c : cases) {
        folder.write("data.dat", c.data);
        pod[kPlotDelimiter] = c.delimiter;
        pod[kPlotSkipLines] = c.skip;
        pod[kPlotXColumns] = "7";
        pod[kPlotYColumns] = "8";
        fSuperPlotDelimiter(pod);
        fSuperPlotStolpAzur(pod);
        EXPECT_EQ(show(pod[kPlotDelimiter]), show(c.guessed)) << c.what;
        EXPECT_EQ(show(pod[kPlotXColumns]), show(c.xColumns)) << c.what;
        EXPECT_EQ(show(pod[kPlotYColumns]), show(c.yColumns)) << c.what;
    }
    EXPECT_TRUE(service.boxes().empty());
}

// Files of the shapes users bring: the delimiter is the one that splits every line holding
// data into the same number of fields, two at least; comments and a header of names above the
// data tell nothing, and a colon only where nothing else splits the lines.
TEST_F(DataFileSetUp, TheDelimiterIsGuessedFromTheLinesThatHoldData) {
    const struct {
        const char* what;
        std::string data;
        const char* guessed;
    } cases[] = {
        {"times of day in the first column",
         "date,count\r\n2015/01/01 01:00:00,2\r\n2015/01/01 02:00:00,0\r\n"
         "2015/01/01 03:00:00,5\r\n",
         ","},
        {"comments with blanks above IP ranges",
         "# Last updated based on February 7 2023 Maxmind GeoLite2 Country\r\n"
         "# wget https://example.org/GeoLite2-Country-CSV.zip\r\n"
         "# unzip GeoLite2-Country-CSV.zip ; cat blocks | ./make-geoip > geoip\r\n"
         "16777216,16777471,AU\r\n16777472,16778239,CN\r\n16778240,16779263,AU\r\n",
         ","},
        {"TABs under a header of names",
         "Region\tAustria\tHungary\r\n1891-1900\t234081\t181288\r\n"
         "1901-1910\t668209\t808511\r\n",
         "\t"},
        {"TABs, dates and decimals", "id\trate\r\n2000-01-01\t4.0\r\n2000-02-01\t4.1\r\n", "\t"},
        {"blanks under a comment, blocks apart",
         "# World outline\r\n-92.32  48.24\r\n-88.13  48.92\r\n\r\n-83.11  46.27\r\n", " "},
        {"blanks aligned in runs", "  1.5   22.0  3\r\n 10.5    3.0  4\r\n100.0    0.5 12\r\n",
         " "},
        {"semicolons under a quoted header",
         "\"individual\";\"mode\";\"choice\";\"ttme\"\r\n1;1;0;69\r\n1;2;0;34\r\n1;3;0;35\r\n",
         ";"},
        {"semicolons with decimal commas", "1,5;2,25\r\n3,5;4,75\r\n", ";"},
        {"blanks with decimal commas", "Tag Temp\r\n1 0,41 19,1\r\n2 -0,5 1,5\r\n", " "},
        {"blanks with decimal commas, one line", "1,5 2,25\r\n", " "},
        {"commas under a header of names",
         "year,quarter,realgdp,realcons\r\n1959.0,1.0,2710.349,1707.4\r\n"
         "1959.0,2.0,2778.801,1733.7\r\n",
         ","},
        {"commas, four fields", "a\r\nb\r\n1,2,3,4\r\n5,6,7,8\r\n", ","},
        {"commas with a blank after each", "1, 2, 3\r\n4, 5, 6\r\n", ","},
        {"names with blanks in a comma file", "New York,5\r\nParis,3\r\nLos Angeles,4\r\n", ","},
        {"a header line among TAB rows", "Table 3 of 1990\r\n1\t2\t3\r\n4\t5\t6\r\n7\t8\t9\r\n",
         "\t"},
        {"times of day alone", "12:30\r\n12:45\r\n13:05\r\n", ":"},
        {"one column", "5\r\n6\r\n7\r\n", " "},
        {"names in quotes that hold commas", kAirports, ","},
        {"names in quotes that hold semicolons, apart by blanks",
         "\"Wien; Nord\" 1 2\r\n\"Graz\" 3 4\r\n\"Linz; Urfahr\" 5 6\r\n", " "},
        {"comments only: left to the next Select", "# a\r\n# b c\r\n", ""},
    };
    for (const auto& c : cases) {
        folder.write("data.dat", c.data);
        pod[kPlotDelimiter] = "";
        fSuperPlotDelimiter(pod);
        EXPECT_EQ(show(pod[kPlotDelimiter]), show(c.guessed)) << c.what;
    }
}

// "Select" proposes as X and Y only columns that hold numbers in the data lines it looks at, so
// that the reading that follows has no column without a number to tell of; X may hold dates
// or times, which X as string then reads as texts in their order (read by the number they start
// with, trading days would fall on a dozen month numbers), or names beside one column of
// numbers. X as string ticked before Select changes nothing: it is proposed for the file.
TEST_F(DataFileSetUp, SelectProposesColumnsThatHoldNumbers) {
    const struct {
        const char* what;
        std::string data;
        bool logY;
        const char* xColumns;
        const char* yColumns;
        bool xAsText;  // proposed
    } cases[] = {
        {"codes and names before the numbers", kAirports, false, "6,", "7,", false},
        {"codes of which three of seven read as numbers", kAirportCodes, false, "6,", "7,", false},
        {"codes of which four of seven read as numbers",
         "iata,latitude,longitude\r\n0E0,31.9,-89.2\r\n4E9,30.6,-95.1\r\n0D1,42.3,-86.2\r\n"
         "1E5,34.9,-106.0\r\n00M,35.7,-118.4\r\nABQ,35.0,-106.6\r\nBTR,30.5,-91.1\r\n",
         false, "2,", "3,", false},
        {"one number among texts", "1,a,5\r\n2,4E9,6\r\n3,b,7\r\n4,c,8\r\n", false, "1,", "3,",
         false},
        {"numbers in four of the five cells that hold more than blanks",
         "1,,5\r\n2,7,6\r\n3,n/a,7\r\n4,8,8\r\n5,9,9\r\n6,1,1\r\n", false, "1,", "2,3,", false},
        {"numbers in only half the cells that hold more than blanks",
         "1,,5\r\n2,7,6\r\n3,n/a,7\r\n4,,8\r\n", false, "1,", "3,", false},
        {"numbers before names",
         "zip_code,latitude,longitude,city,state,county\r\n"
         "00501,40.922326,-72.637078,Holtsville,NY,Suffolk\r\n"
         "00544,40.922326,-72.637078,Holtsville,NY,Suffolk\r\n",
         false, "1,", "2,3,", false},
        {"dates in X, a text after the numbers",
         "date,precipitation,temp_max,weather\r\n2012-01-01,0.0,12.8,drizzle\r\n"
         "2012-01-02,10.9,10.6,rain\r\n",
         false, "1,", "2,3,", true},
        {"trading days written month/day/year",
         "Date,Open,Close\r\n2/27/2003,8.1,8.3\r\n2/28/2003,8.3,8.2\r\n3/3/2003,8.2,8.4\r\n", false,
         "1,", "2,3,", true},
        {"dates and times apart by a blank, the hours in a column of their own",
         "2015/01/01 01:00:00 3.5\r\n2015/01/01 02:00:00 3.7\r\n2015/01/01 03:00:00 3.6\r\n", false,
         "1 ", "3 ", true},
        {"dates with their times in one field",
         "2010-01-01T01:00:00;5\r\n2010-01-01T02:00:00;6\r\n", false, "1;", "2;", true},
        {"two-digit years", "01/06/93;7\r\n01/07/93;8\r\n", false, "1;", "2;", true},
        {"dates written day.month.year", "01.06.1993;7\r\n02.06.1993;8\r\n", false, "1;", "2;",
         true},
        {"numbers grouped by points", "1.234.567;7\r\n2.345.678;8\r\n", false, "1;", "2;", false},
        {"times of day in X", "12:30,5,x\r\n12:45,6,y\r\n", false, "1,", "2,", true},
        {"years in X are numbers", "1990,5\r\n1991,6\r\n", false, "1,", "2,", false},
        {"gaps and a text among the numbers",
         "1,,a\r\n2,n/a,b\r\n3,7,c\r\n4,8,d\r\n5,9,e\r\n6,5,f\r\n", false, "1,", "2,", false},
        {"names before one column of numbers", "Paris,3\r\nRome,4\r\n", false, "1,", "2,", true},
        {"teams and ranks apart by blanks",
         "Gonzaga 1 34.5 West\r\nBaylor 2 31.2 South\r\nIllinois 3 29.8 Midwest\r\n", false, "2 ",
         "3 ", false},
        {"zeros only on a logarithmic Y axis", "1,0,5\r\n2,0,6\r\n", true, "1,", "3,", false},
        {"no numbers at all: the columns of the line", "a,b,c\r\nd,e,f\r\n", false, "1,", "2,3,",
         false},
    };
    for (const auto& c : cases) {
        for (const bool before : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (before ? ", X as string ticked before" : ""));
            folder.write("data.dat", c.data);
            pod[kPlotDelimiter] = "";
            pod[kPlotXAsString] = before;
            pod[kPlotLog] = Array{false, c.logY};
            fSuperPlotDelimiter(pod);
            fSuperPlotStolpAzur(pod);
            EXPECT_EQ(show(pod[kPlotXColumns]), show(c.xColumns));
            EXPECT_EQ(show(pod[kPlotYColumns]), show(c.yColumns));
            EXPECT_EQ(show(pod[kPlotXAsString]), show(c.xAsText));
        }
    }
}

// "Select" proposes its ticks for the file at hand, whatever they were before, as a fresh start
// has them and then set or cleared for the file: the labels are read only from a line that
// names the columns just above the data (a header, also one written as a comment, or a header
// above a rule, which the reading passes over); a comment of other words, a rule, a bare "#",
// a blank line or a count line above the data is passed over with Skip lines. A line of text
// above them that is no comment and splits otherwise than the data lines is the title; no
// data line is read as the title or the labels.
TEST_F(DataFileSetUp, SelectProposesTheTicksForTheFileAtHand) {
    const struct {
        const char* what;
        std::string data;
        const char* read;  // the title and labels flags proposed
        const char* skip;
    } cases[] = {
        {"data from the first line", kSilver, "{.F., .F.}", "0"},
        {"a file of one data line", "10,280\r\n", "{.F., .F.}", "0"},
        {"commas", "1,-0.0311\r\n2,0.1504\r\n3,-0.0127\r\n", "{.F., .F.}", "0"},
        {"a header above the data", "x y err\r\n" + kSilver, "{.F., .T.}", "0"},
        {"a header written as a comment", "# z c t\r\n" + kSilver, "{.F., .T.}", "0"},
        {"a header below a comment", kFinance, "{.F., .T.}", "1"},
        {"a header below a title", "Silver prices\r\nx y err\r\n" + kSilver, "{.T., .T.}", "0"},
        {"a header below a title, apart by commas", "Prices\r\nx,y\r\n1,2\r\n3,4\r\n", "{.T., .T.}",
         "0"},
        {"a header below a line of as many fields", "a b c\r\nx y err\r\n" + kSilver, "{.F., .T.}",
         "1"},
        {"a header above a rule", "x y err\r\n#########\r\n" + kSilver, "{.F., .T.}", "1"},
        {"a header above a rule of dashes", "x y err\r\n----- ----- -----\r\n" + kSilver,
         "{.F., .T.}", "1"},
        {"a title above the data", "Silver, 1990 to 1999\r\n" + kSilver, "{.T., .F.}", "0"},
        {"a title above a header above a rule", "Silver\r\nx y err\r\n-----\r\n" + kSilver,
         "{.F., .T.}", "2"},
        {"a title that a number starts, read as a data line with a gap",
         "2023 results\r\n1 10\r\n2 11\r\n3 12\r\n", "{.F., .F.}", "0"},
        {"a comment of other words above the data", kDiveLog, "{.F., .F.}", "5"},
        {"a comment naming the columns in a sentence", "# 3 columns: z, c, t\r\n" + kSilver,
         "{.F., .F.}", "1"},
        {"a rule alone above the data", "#########\r\n" + kSilver, "{.F., .F.}", "1"},
        {"a bare comment mark below a comment", "# leap seconds\r\n#\r\n" + kSilver, "{.F., .F.}",
         "2"},
        {"a blank line below a header written as a comment", kSoundVelocity, "{.F., .F.}", "7"},
        {"a count line", kCountLine, "{.F., .F.}", "1"},
    };
    const struct {
        bool title, labels, xAsText;
    } before[] = {
        {false, true, false}, {true, true, true}, {false, false, false}, {true, false, true}};
    for (const auto& c : cases) {
        for (const auto& b : before) {
            SCOPED_TRACE(std::string(c.what) + ", before " + (b.title ? "T" : "F") +
                         (b.labels ? "T" : "F") + (b.xAsText ? "T" : "F"));
            folder.write("data.dat", c.data);
            pod[kPlotDelimiter] = "";
            pod[kPlotSkipLines] = "7";
            pod[kPlotXAsString] = b.xAsText;
            const Array read{b.title, b.labels};
            pod[kPlotReadFromFile] = read;
            fSuperPlotDelimiter(pod);
            fSuperPlotStolpAzur(pod);
            EXPECT_EQ(show(pod[kPlotReadFromFile]), c.read);
            EXPECT_TRUE(pod[kPlotReadFromFile].array().sameAs(read)) << "the form's boxes edit it";
            EXPECT_EQ(show(pod[kPlotSkipLines]), show(c.skip));
            EXPECT_EQ(show(pod[kPlotXAsString]), ".F.");
        }
    }
}

// On a file whose first line is data, Plot right after Select draws every row, the first one
// with the largest values too, with no box and nothing in red; the form's boxes show that the
// title and the labels are not read from the file, and the legend holds none of the first
// row's numbers. A title line above the data is still the graph's title.
TEST_F(DataFileSetUp, PlotRightAfterSelectDrawsEveryRowOfAFileWithoutAHeader) {
    const struct {
        const char* what;
        std::string data;
        bool title, labels;
        const char* graphTitle;
        const char* read;  // the status line's end
    } cases[] = {
        {"the labels asked", kSilver, false, true, "", ""},
        {"both asked", kSilver, true, true, "", ""},
        {"a title line above the data, nothing asked", "Silver, 1990 to 1999\r\n" + kSilver, false,
         false, "Silver, 1990 to 1999", "; title from line 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.write("silver.dat", c.data);
        pod[kPlotGraphTitle] = "";
        pod[kPlotCurveLabels] = "";
        pod[kPlotReadFromFile] = Array{c.title, c.labels};
        selectInNewForm(folder / "silver.dat");
        EXPECT_EQ(service.boxes(), std::vector<std::string>{});
        EXPECT_EQ(checked(beside("Read from file:", 1, 1)), std::string(c.graphTitle) != "");
        EXPECT_FALSE(checked(beside("Read from file:", 1, 2)));
        EXPECT_EQ(text(beside("Skip lines:")), "0");
        EXPECT_EQ(text(beside("Y column:")), "2 3 ");
        EXPECT_EQ(text(beside("To:", 2)), "300");
        const std::string read = "6 rows read from silver.dat" + std::string(c.read);
        EXPECT_EQ(status(), read);
        const std::optional<PlotGraph> graph = fSuperPlotGraph(pod);
        ASSERT_TRUE(graph);
        const Array points = graph->points.values().array();
        ASSERT_EQ(points.size(), 6u);
        EXPECT_EQ(show(points[1]), "{10, 280, 16.733201}");
        EXPECT_EQ(graph->title, c.graphTitle);
        for (const Value& label : graph->styles.labels)
            EXPECT_EQ(label.strOr("").find("280"), std::string::npos) << show(label);
        EXPECT_EQ(status(), read);
        EXPECT_NE(statusColour(), fColorPretvorba("R", 0));
        EXPECT_EQ(service.boxes(), std::vector<std::string>{});
        dialog->destroy();
    }
}

// Beside a column of names, Select proposes what the reading draws: a column of numbers as X
// where another one holds numbers, numbers written with a unit sign after them ("48.86°") among
// them as the reading reads them; where only one column holds numbers, X as string reads the
// names. Min,Max and Plot right after read and draw every row with no box.
TEST_F(DataFileSetUp, SelectProposesBesideNamesWhatThePlotDraws) {
    const struct {
        const char* what;
        std::string data;
        const char* xColumns;
        const char* yColumns;
        bool xAsString;
        const char* firstPoint;
    } cases[] = {
        {"cities with coordinates written with a degree sign", kCities, "3,", "4,5,", false,
         "{2193031, 48.86, 2.34}"},
        {"names beside one column of numbers", "Paris\t3\r\nRome\t4\r\nWien\t2\r\n", "1,", "2,",
         true, "{\"Paris\", 3}"},
        {"names beside a column of numbers written with a unit sign",
         "Paris;48.86\u00b0\r\nRome;41.9\u00b0\r\nWien;48.2\u00b0\r\n", "1;", "2;", true,
         "{\"Paris\", 48.86}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.write("cities.dat", c.data);
        pod[kPlotXAsString] = false;
        selectInNewForm(folder / "cities.dat");
        EXPECT_EQ(service.boxes(), std::vector<std::string>{});
        EXPECT_EQ(text(beside("X column:")), c.xColumns);
        EXPECT_EQ(text(beside("Y column:")), c.yColumns);
        EXPECT_EQ(checked(beside("X as string:")), c.xAsString);
        EXPECT_NE(statusColour(), fColorPretvorba("R", 0)) << status();
        click(button("Min,Max"));
        EXPECT_EQ(service.boxes(), std::vector<std::string>{});
        const std::optional<PlotGraph> graph = fSuperPlotGraph(pod);
        ASSERT_TRUE(graph);
        const Array points = graph->points.values().array();
        EXPECT_EQ(points.size(),
                  static_cast<std::size_t>(std::count(c.data.begin(), c.data.end(), '\n')));
        EXPECT_EQ(show(points[1]), c.firstPoint);
        EXPECT_EQ(service.boxes(), std::vector<std::string>{});
        dialog->destroy();
    }
}

// Files that Select misread, drawn as they mean: a TAB table whose fields hold blanks is split at
// its TABs, its planets drawn and the rest told; share prices dated "19-Sep-03" are drawn in
// order as texts, not at the days of their months; a count line above a data set, narrower or
// wider than its rows, is passed over, no row, no title and no labels; and a file of addresses
// without a number is told once, with no advice that cannot help.
TEST_F(DataFileSetUp, SelectAndPlotDrawWhatTheFilesMean) {
    const struct {
        const char* what;
        std::string data;
        std::string status;
        const char* firstPoint;  // "" where nothing is drawn
        std::vector<std::string> selectBoxes;
    } cases[] = {
        {"orbits",
         orbits(),
         "the blank line at line 13 ended the data, 17 lines after it not read; 9 rows read from "
         "data.dat; labels from line 2",
         "{0.387, 0.2056, 7, 87.97}",
         {}},
        {"share prices",
         kSharePrices,
         "5 rows read from data.dat; labels from line 1",
         "{\"19-Sep-03\", 29.76, 29.97, 29.52, 29.96, 92433800}",
         {}},
        {"tumours",
         tumours(),
         "6 rows read from data.dat",
         "{10.5, 1.1, 2.2, 3.3, 4.4, 5.5, 6.6, 7, 8.1, 9.2, 10.3, 11.4, 12.5, 13.6, 14, 15.1, "
         "16.2, "
         "17.3, 18.4, 19.5, 20.6, 21, 22.1, 23.2, 24.3, 25.4, 26.5, 27.6, 28, 29.1, 0}",
         {}},
        {"wines",
         kWines,
         "4 rows read from data.dat",
         "{14.23, 1.71, 2.43, 15.6, 127, 2.8, 3.06, 0.28, 2.29, 5.64, 1.04, 3.92, 1065, 0}",
         {}},
        {"address ranges",
         kAddressRanges,
         "4 of 4 rows without a number in X column 1, the first in line 1, not drawn; 4 rows read "
         "from data.dat",
         "",
         {"Warning, data error!(MinMax): Columns 1, 2 and 3 of " + dataFile() +
          " hold no numbers in lines 1 to 4, the data lines read!"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.write("data.dat", c.data);
        pod[kPlotGraphTitle] = "";
        selectInNewForm(dataFile());
        EXPECT_EQ(service.boxes(), c.selectBoxes);
        EXPECT_EQ(status(), c.status);
        service.shown.clear();
        const std::optional<PlotGraph> graph = fSuperPlotGraph(pod);
        if (*c.firstPoint == '\0') {
            EXPECT_EQ(service.boxes().size(), c.selectBoxes.size()) << "one box, as at Select";
        } else {
            ASSERT_TRUE(graph);
            EXPECT_EQ(service.boxes(), std::vector<std::string>{});
            EXPECT_EQ(show(graph->points.values().array()[1]), c.firstPoint);
            EXPECT_EQ(graph->title, "");
        }
        dialog->destroy();
    }
}

// A spreadsheet export whose numbers are written with decimal commas, apart by ";", a TAB or
// blanks: Select guesses the delimiter, reads the header as the curve labels and proposes the
// columns of numbers; Min,Max and Plot right after it read every value as written, with no box,
// and the status line tells once, in blue, that a decimal comma is read.
TEST_F(DataFileSetUp, SelectAndPlotReadASpreadsheetExportWithDecimalCommas) {
    for (const char* delimiter : {";", "\t", " "}) {
        SCOPED_TRACE(show(Value(delimiter)));
        const std::string d = delimiter;
        folder.write("export.dat", "Tag" + d + "Temperatur" + d + "Niederschlag\r\n1" + d + "0,41" +
                                       d + "19,1\r\n2" + d + "-1,5" + d + "0,3\r\n3" + d + "2,25" +
                                       d + "12\r\n4" + d + "1,5E1" + d + "7,75\r\n");
        selectInNewForm(folder / "export.dat");
        EXPECT_EQ(service.boxes(), std::vector<std::string>{});
        EXPECT_EQ(pod[kPlotDelimiter].strOr(""), d);
        EXPECT_EQ(text(beside("Skip lines:")), "0");
        EXPECT_TRUE(checked(beside("Read from file:", 1, 2)));
        EXPECT_EQ(pod[kPlotYColumns].strOr(""), "2" + d + "3" + d);
        EXPECT_EQ(text(beside("From:", 2)), "-2.5");
        EXPECT_EQ(text(beside("To:", 2)), "20");
        const std::string read =
            "4 rows read from export.dat; labels from line 1; Y column 2 holds \"0,41\" in line 2, "
            "read with a decimal "
            "comma as 0.41";
        EXPECT_EQ(status(), read);
        EXPECT_NE(statusColour(), fColorPretvorba("R", 0));
        click(button("Min,Max"));
        EXPECT_EQ(status(), read);
        const std::optional<PlotGraph> graph = fSuperPlotGraph(pod);
        ASSERT_TRUE(graph);
        EXPECT_EQ(show(graph->points.values()),
                  "{{1, 0.41, 19.1}, {2, -1.5, 0.3}, {3, 2.25, 12}, {4, 15, 7.75}}");
        EXPECT_EQ(show(graph->styles.labels), R"({"Temperatur", "Niederschlag"})");
        EXPECT_EQ(status(), read);
        EXPECT_EQ(service.boxes(), std::vector<std::string>{});
        dialog->destroy();
    }
}

// A column that the header names and that holds numbers is proposed, or the status line names
// it with why it is not: numbers that start below the lines Select looks at first, and gaps
// written as "-", keep a column of numbers; a column of numbers with texts among them in half
// of its cells is named; a column of codes of which a few read as numbers is one of texts.
TEST_F(DataFileSetUp, SelectProposesEveryColumnOfNumbersOrSaysWhyNot) {
    const struct {
        const char* what;
        std::string data;
        const char* yColumns;
        const char* note;  // before the rows read, in red; none in blue
    } cases[] = {
        {"numbers that start late", lateSeries(), "2,3,4,5,6,", ""},
        {"gaps written as \"-\"",
         "Region\tAustria\tHungary\tBelgium\r\n1\t234081\t181288\t18167\r\n"
         "2\t668209\t808511\t-\r\n3\t453649\t442693\t33746\r\n4\t32868\t30680\t-\r\n"
         "5\t3563\t7861\t15846\r\n6\t24860\t3469\t4817\r\n7\t67106\t36637\t12189\r\n"
         "8\t20621\t5401\t18575\r\n",
         "2,3,4,", ""},
        {"texts among numbers in half of the cells",
         "x,y,q\r\n1,5,n/a\r\n2,6,7\r\n3,7,n/a\r\n4,8,9\r\n", "2,",
         "column 3 holds texts among its numbers, left out of the Y columns; "},
        {"two such columns", "x,y,q,r\r\n1,5,n/a,a\r\n2,6,7,8\r\n3,7,n/a,b\r\n4,8,9,9\r\n", "2,",
         "columns 3 and 4 hold texts among their numbers, left out of the Y columns; "},
        {"codes of which three of seven read as numbers", kAirportCodes, "7,", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.write("data.dat", c.data);
        pod[kPlotReadFromFile] = Array{false, true};
        selectInNewForm(dataFile());
        EXPECT_EQ(service.boxes(), std::vector<std::string>{});
        EXPECT_EQ(text(beside("Y column:")), c.yColumns);
        const std::string rows =
            std::to_string(std::count(c.data.begin(), c.data.end(), '\n') - 1) +
            " rows read from data.dat; labels from line 1";
        EXPECT_EQ(status(), std::string(c.note) + rows);
        EXPECT_EQ(statusColour() == fColorPretvorba("R", 0), *c.note != '\0');
        EXPECT_TRUE(plotted());
        EXPECT_EQ(service.boxes(), std::vector<std::string>{});
        dialog->destroy();
    }
    // Plot after Select draws the late curves from their first number on: DELL, the third,
    // from day 110.
    folder.write("data.dat", lateSeries());
    selectInNewForm(dataFile());
    const std::optional<PlotGraph> graph = fSuperPlotGraph(pod);
    ASSERT_TRUE(graph);
    const Array points = graph->points.values().array();
    EXPECT_EQ(show(points[109]), "{109, 5.5, 12.5, NIL, 14.5, 5.5}");
    EXPECT_EQ(show(points[110]), "{110, 6.5, 13.5, 17.5, 15.5, 6.5}");
}

// A curve whose column the labels line does not name takes no other column's name: Select
// proposes the named columns of numbers and says which it left out; a Y list typed with an
// unnamed column among them gives that curve no legend entry, on the screen and on paper.
TEST_F(DataFileSetUp, NoCurveTakesAnotherColumnsName) {
    folder.write("logger.dat", unnamedValues());
    selectInNewForm(folder / "logger.dat");
    EXPECT_EQ(service.boxes(), std::vector<std::string>{});
    EXPECT_EQ(text(beside("Y column:")), "3 4 5 6 ");
    EXPECT_TRUE(checked(beside("X as string:")));
    EXPECT_EQ(status(),
              "columns 7 to 12, not named in line 1, left out of the Y columns; 5 rows read from "
              "logger.dat; labels from line 1");
    std::optional<PlotGraph> graph = fSuperPlotGraph(pod);
    ASSERT_TRUE(graph);
    EXPECT_EQ(show(graph->styles.labels), R"({"Val1", "Val2", "Val3", "Val4"})");
    EXPECT_EQ(show(graph->points.values().array()[1]), R"({"2015-01-01", 31, 41, 51, 61})");

    retype(beside("Y column:"), "3 9 4 12");
    graph = fSuperPlotGraph(pod);
    ASSERT_TRUE(graph);
    EXPECT_EQ(show(graph->styles.labels), R"({"Val1", "", "Val2", ""})");
    EXPECT_EQ(service.boxes(), std::vector<std::string>{});
}

// Each file gets its own proposal: Select on a file with a header right after Select on one
// without proposes what a fresh start proposes, the header's names as the labels, and the
// other way round; X as string is set and cleared alike, and each file's delimiter is guessed,
// whatever the field held.
TEST_F(DataFileSetUp, SelectProposesForEachFileWhatAFreshStartProposes) {
    folder.write("header.dat", "x y err\r\n" + kSilver + kSilver);
    folder.write("silver.dat", kSilver);
    folder.write("dates.dat", "date;close\r\n2/27/2003;8,3\r\n2/28/2003;8,2\r\n3/3/2003;8,4\r\n");
    struct Form {
        std::string delimiter, skip, xColumns, yColumns, status;
        bool title, labels, xAsString;
        bool operator==(const Form&) const = default;
    };
    const auto form = [this] {
        return Form{text(beside("Delimiter:")),
                    text(beside("Skip lines:")),
                    text(beside("X column:")),
                    text(beside("Y column:")),
                    status(),
                    checked(beside("Read from file:", 1, 1)),
                    checked(beside("Read from file:", 1, 2)),
                    checked(beside("X as string:"))};
    };
    const auto selectAfter = [&](const std::vector<std::string>& files) {
        pod = fSuperPlotStartUp();
        selectInNewForm(folder / files.front());
        EXPECT_EQ(service.boxes(), std::vector<std::string>{});
        for (std::size_t k = 1; k < files.size(); ++k) {
            service.files = {folder / files[k]};
            click(button("Select"));
        }
        const Form shown = form();
        dialog->destroy();
        return shown;
    };
    const Form header = selectAfter({"header.dat"});
    EXPECT_EQ(header.skip, "0");
    EXPECT_TRUE(header.labels);
    EXPECT_EQ(header.status, "12 rows read from header.dat; labels from line 1");
    const Form silver = selectAfter({"silver.dat"});
    EXPECT_FALSE(silver.labels);
    const Form dates = selectAfter({"dates.dat"});
    EXPECT_TRUE(dates.xAsString);
    EXPECT_EQ(dates.delimiter, ";");
    const std::vector<std::vector<std::string>> orders = {
        {"silver.dat", "header.dat"}, {"dates.dat", "header.dat"}, {"header.dat", "silver.dat"},
        {"header.dat", "dates.dat"},  {"dates.dat", "silver.dat"}, {"silver.dat", "dates.dat"}};
    for (const auto& files : orders) {
        SCOPED_TRACE(files.front() + " then " + files.back());
        const Form after = selectAfter(files);
        const Form fresh = files.back() == "header.dat"   ? header
                           : files.back() == "silver.dat" ? silver
                                                          : dates;
        EXPECT_EQ(after.delimiter, fresh.delimiter);
        EXPECT_EQ(after.skip, fresh.skip);
        EXPECT_EQ(after.xColumns, fresh.xColumns);
        EXPECT_EQ(after.yColumns, fresh.yColumns);
        EXPECT_EQ(after.status, fresh.status);
        EXPECT_EQ(after.title, fresh.title);
        EXPECT_EQ(after.labels, fresh.labels);
        EXPECT_EQ(after.xAsString, fresh.xAsString);
    }
    // A fresh start's Delimiter field holds a comma, which would split the export at its
    // decimal commas: Select guesses the file's own.
    pod = fSuperPlotStartUp();
    pod[kPlotDataFile] = "";
    openForm();
    service.shown.clear();
    service.files = {folder / "dates.dat"};
    click(button("Select"));
    EXPECT_EQ(service.boxes(), std::vector<std::string>{});
    EXPECT_EQ(form().delimiter, ";");
    EXPECT_EQ(form().status, dates.status);
}

// Where the file gives no label (a blank line or a rule above the data read as the labels
// line, a line naming no Y column), the labels typed in the form are drawn, and the status
// line names no labels line.
TEST_F(DataFileSetUp, TypedLabelsAreDrawnWhereTheFileGivesNone) {
    const struct {
        const char* what;
        std::string data;
        const char* skip;
        const char* read;  // the status line
        const char* legend;
    } cases[] = {
        {"a blank line", "# z c t\r\n\r\n0 1 2\r\n10 2 3\r\n", "1", "2 rows read from data.dat",
         R"({"speed", "heat"})"},
        {"a rule without a header above it", "#####\r\n0 1 2\r\n10 2 3\r\n", "0",
         "2 rows read from data.dat", R"({"speed", "heat"})"},
        {"a header", "z c t\r\n0 1 2\r\n10 2 3\r\n", "0",
         "2 rows read from data.dat; labels from line 1", R"({"c", "t"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.write("data.dat", c.data);
        pod[kPlotDelimiter] = " ";
        pod[kPlotSkipLines] = c.skip;
        pod[kPlotYColumns] = "2 3";
        pod[kPlotReadFromFile] = Array{false, true};
        pod[kPlotCurveLabels] = "speed heat";
        const std::optional<PlotGraph> graph = fSuperPlotGraph(pod);
        ASSERT_TRUE(graph);
        EXPECT_EQ(status(), c.read);
        EXPECT_EQ(show(graph->styles.labels), c.legend);
    }
}

// Select on a comma file with quoted names that hold commas: every row is read with its
// columns in place, the scales hold the latitudes and longitudes, and no box tells of columns
// without numbers; Plot draws every point of the one curve.
TEST_F(DataFileSetUp, SelectAndPlotReadQuotedNamesThatHoldTheDelimiter) {
    folder.write("data.dat", kAirports);
    pod[kPlotSkipLines] = "1";
    selectInNewForm(dataFile());
    EXPECT_EQ(service.boxes(), std::vector<std::string>{});
    EXPECT_EQ(text(beside("Delimiter:")), ",");
    EXPECT_EQ(text(beside("X column:")), "6,");
    EXPECT_EQ(text(beside("Y column:")), "7,");
    EXPECT_EQ(status(), "5 rows read from data.dat; labels from line 1");
    // Plot right after Select: the one curve proposed, every point of it drawn, no box.
    {
        const std::optional<PlotGraph> graph = fSuperPlotGraph(pod);
        ASSERT_TRUE(graph);
        const Array points = graph->points.values().array();
        ASSERT_EQ(points.size(), 5u);
        EXPECT_EQ(points[1].array().size(), 2u) << "X and one curve";
        EXPECT_EQ(service.boxes(), std::vector<std::string>{});
    }
    // The user's columns: longitude along X, latitude up Y.
    retype(beside("X column:"), "7");
    retype(beside("Y column:"), "6");
    click(button("Min,Max"));
    EXPECT_EQ(service.boxes(), std::vector<std::string>{});
    EXPECT_EQ(show(pod[kPlotScaleFrom]), R"({"-96", "30"})");
    EXPECT_EQ(show(pod[kPlotScaleTo]), R"({"-78", "44"})");
    const std::optional<PlotGraph> graph = fSuperPlotGraph(pod);
    ASSERT_TRUE(graph);
    const Array points = graph->points.values().array();
    EXPECT_EQ(points.size(), 5u);
    for (const Value& row : points) {
        ASSERT_TRUE(row.isArray());
        EXPECT_TRUE(row.array()[1].isNumber() && row.array()[2].isNumber()) << show(row);
    }
    EXPECT_EQ(service.boxes(), std::vector<std::string>{});
}

// "Select" proposes the Skip lines that start the reading at the first data line, with a
// header just above it as the labels line: comments and the blank lines among them are passed
// over, and a title or a header with numbers among its words is no data line, while a first
// data line with a mark among its numbers is one. Lines that split alike and hold no number are
// data without numbers; a file of comments alone is skipped whole.
TEST_F(DataFileSetUp, SelectProposesTheSkipLinesAboveTheData) {
    const struct {
        const char* what;
        std::string data;
        const char* skip;
        const char* read;  // the title and labels flags after Select
    } cases[] = {
        {"soundvel", kSoundVelocity, "7", "{.F., .F.}"},
        {"20 comment lines", exportWithComments(), "20", "{.F., .F.}"},
        {"a comment above a header", kFinance, "1", "{.F., .T.}"},
        {"data alone", "1,2\r\n3,4\r\n", "0", "{.F., .F.}"},
        {"a header alone above the data", "x,y\r\n1,2\r\n3,4\r\n", "0", "{.F., .T.}"},
        {"a title with numbers among its words", "Table 3 of 1990\r\n1 10\r\n2 11\r\n", "0",
         "{.T., .F.}"},
        {"a header with numbers among its words",
         "x1;spirala 1;x2;spirala 2\r\n13;0;-4.5;7.7\r\n12.3;3.1;-6.1;6.2\r\n10.9;5.9;-7.4;4.4\r\n"
         "8.9;8.3;-8.1;2.4\r\n6.5;10.1;-8.2;0.3\r\n",
         "0", "{.F., .T.}"},
        {"a mark among the numbers of the first data line",
         "x,y\r\n1,n/a\r\n2,5\r\n3,6\r\n4,7\r\n5,8\r\n", "0", "{.F., .T.}"},
        {"dates in X below a header", "date\tvalue\r\n2015-01-01\t3\r\n2015-01-02\t4\r\n", "0",
         "{.F., .T.}"},
        {"comments alone: every line skipped, none read", "# a\r\n# b c\r\n", "2", "{.F., .F.}"},
        {"names alone, data without numbers", "a,b\r\nc,d\r\n", "0", "{.F., .F.}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.write("data.dat", c.data);
        pod[kPlotDelimiter] = "";
        pod[kPlotSkipLines] = "9";
        pod[kPlotReadFromFile] = Array{true, false};
        fSuperPlotDelimiter(pod);
        fSuperPlotStolpAzur(pod);
        EXPECT_EQ(show(pod[kPlotSkipLines]), show(c.skip));
        EXPECT_EQ(show(pod[kPlotReadFromFile]), c.read);
    }
}

// Select on files with comments above the data: the form shows the Skip lines proposed, the
// ranges are those of every data line, the labels come from a header and from nothing else,
// and Plot right after draws every row with no box and nothing in red, its legend naming each
// curve by its own column or not at all.
TEST_F(DataFileSetUp, PlotRightAfterSelectDrawsACommentedFileWithNoBox) {
    const struct {
        const char* what;
        std::string data;
        const char* skip;
        std::size_t rows;
        const char* labels;  // the status line's end
        const char* legend;
    } cases[] = {
        {"soundvel", kSoundVelocity, "7", 4, "", "{}"},
        {"a data base export", exportWithComments(), "20", 3, "", "{}"},
        {"a finance table", kFinance, "1", 2, "; labels from line 2", R"({"open", "close"})"},
        {"a dive log", kDiveLog, "5", 3, "", "{}"},
        {"a header above a rule", "depth;temp\r\n##########\r\n10;4.5\r\n20;4.1\r\n", "1", 2,
         "; labels from line 1", R"({"temp"})"},
        {"a count line", kCountLine, "1", 6, "", "{}"},
    };
    const std::string names[] = {"zvok čšž ü.dat", "数据.dat", "export.csv",
                                 "dive.dat",       "rule.dat", "iris.csv"};
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const auto& c = cases[k];
        SCOPED_TRACE(c.what);
        folder.write(names[k], c.data);
        pod[kPlotSkipLines] = "0";
        pod[kPlotXAsString] = false;
        pod[kPlotReadFromFile] = Array{false, true};
        selectInNewForm(fromQString(QString::fromStdString(folder / names[k])));
        EXPECT_EQ(service.boxes(), std::vector<std::string>{});
        EXPECT_EQ(text(beside("Skip lines:")), c.skip);
        const QString read = QString::number(c.rows) + " rows read from " +
                             QString::fromStdString(names[k]) + c.labels;
        EXPECT_EQ(toQString(status()), read);
        const std::optional<PlotGraph> graph = fSuperPlotGraph(pod);
        ASSERT_TRUE(graph);
        EXPECT_EQ(graph->points.values().array().size(), c.rows);
        EXPECT_EQ(show(graph->styles.labels), c.legend);
        EXPECT_EQ(toQString(status()), read);
        EXPECT_NE(statusColour(), fColorPretvorba("R", 0));
        EXPECT_EQ(service.boxes(), std::vector<std::string>{});
        dialog->destroy();
    }
}

// "Select" proposes the X and Y columns of the first line that holds data: comments, blanks in
// them included, a header of names or a title above the data change nothing, and the lines to
// skip are those above the data and the header and title lines read from the file.
TEST_F(DataFileSetUp, SelectProposesTheColumnsOfTheFirstDataLine) {
    const std::string ranges =
        "16777216,16777471,3\r\n16777472,16778239,7\r\n"
        "16778240,16779263,3\r\n";
    const struct {
        const char* what;
        std::string data;
        const char* skip;
        const char* xColumns;
        const char* yColumns;
        const char* delimiter;
    } cases[] = {
        {"comments before the data",
         "# Last updated based on February 7 2023 Maxmind GeoLite2 Country\r\n"
         "# wget https://example.org/GeoLite2-Country-CSV.zip\r\n"
         "# unzip GeoLite2-Country-CSV.zip ; cat blocks | ./make-geoip > geoip\r\n" +
             ranges,
         "3", "1,", "2,3,", ","},
        {"the same data alone", ranges, "0", "1,", "2,3,", ","},
        {"a header of names before the data", "from,to,country\r\n" + ranges, "0", "1,", "2,3,",
         ","},
        {"a comment and a blank line before the data", "# ranges\r\n\r\n" + ranges, "2", "1,",
         "2,3,", ","},
        {"TAB data under a title", "Table 3 of 1990\r\n1\t10\t20\r\n2\t11\t21\r\n", "0", "1,",
         "2,3,", "TAB"},
        {"blank data under a title", "Table 3 of 1990\r\n1 10\r\n2 11\r\n", "0", "1 ", "2 ",
         "Blank"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.write("data.dat", c.data);
        pod[kPlotSkipLines] = "0";
        pod[kPlotXColumns] = "";
        pod[kPlotYColumns] = "";
        selectInNewForm(dataFile());
        EXPECT_EQ(service.boxes(), std::vector<std::string>{});
        EXPECT_EQ(text(beside("Skip lines:")), c.skip);
        EXPECT_EQ(text(beside("X column:")), c.xColumns);
        EXPECT_EQ(text(beside("Y column:")), c.yColumns);
        EXPECT_EQ(text(beside("Delimiter:")), c.delimiter);
        dialog->destroy();
    }
}

// "Min,Max" with a delimiter that leaves the first data line in one field says which it split
// at, which one would split it, and that Select guesses it; Select on the file guesses it,
// whatever the field held, and finds the ranges.
TEST_F(DataFileSetUp, AWrongDelimiterIsNamedWithTheOneThatSplitsTheLine) {
    const struct {
        const char* what;
        std::string data;
        const char* other;
        const char* fields;
        const char* shown;
    } cases[] = {
        {"blanks", "# world\r\n-92.32  48.24\r\n-88.13  48.92\r\n-83.11  46.27\r\n", "blanks", "2",
         "Blank"},
        {"semicolons", "# mode\r\n1;1;0;69\r\n1;2;0;34\r\n1;3;0;35\r\n", "\";\"", "4", ";"},
        {"TABs", "# rate\r\n2000-01-01\t4.0\r\n2000-02-01\t4.1\r\n2000-03-01\t4.0\r\n", "TABs", "2",
         "TAB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.write("data.dat", c.data);
        pod[kPlotDataFile] = dataFile();
        pod[kPlotDelimiter] = ",";
        pod[kPlotSkipLines] = "1";
        openForm();
        service.shown.clear();
        click(button("Min,Max"));
        const std::string place = std::string("Line 2 has 1 field, split at \",\", file ") +
                                  dataFile() + "; split at " + c.other + " it has " + c.fields +
                                  " fields, and Select on the file guesses the delimiter";
        EXPECT_EQ(service.boxes(), std::vector<std::string>{kNoData + " " + place});
        service.shown.clear();
        service.files = {dataFile()};
        click(button("Select"));
        EXPECT_TRUE(service.boxes().empty());
        EXPECT_EQ(text(beside("Delimiter:")), c.shown);
        dialog->destroy();
    }
}

TEST_F(DataFileSetUp, WhatStopsSelectAndMinMax) {
    const struct {
        const char* what;
        const char* data;  // nullptr: no file
        bool select;
        const char* dataFile;  // nullptr: the test's data file
        const char* yColumns;
        std::vector<std::string> boxes;
    } cases[] = {
        {"a Y column beyond the first row",
         "1,2,3\r\n4,5,6\r\n",
         false,
         nullptr,
         "9",
         {wrongColumns("Column 9 is no field of the 3 fields of line 1, split at \",\"")}},
        {"later lines longer than the first row",
         "1,2\r\n3,4,5\r\n6,7,8\r\n",
         true,
         nullptr,
         "",
         {wrongColumns("Column 3 is no field of the 2 fields of line 1, split at \",\"")}},
        {"rows of one field",
         "5\r\n6\r\n",
         false,
         nullptr,
         "2",
         {noData("Line 1 has 1 field, split at \",\"")}},
        {"an empty data file", "", true, nullptr, "2", {noData("The file is empty")}},
        {"no data file named", "1,2\r\n", false, "", "2", {"Napaka, podatki(I0)!: Empty file!"}},
        {"a missing data file",
         nullptr,
         false,
         nullptr,
         "2",
         {" Warning! :  File doesnt exist! " + folder / "data.dat"}},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(folder / "data.dat");
        if (c.data) folder.write("data.dat", c.data);
        pod[kPlotDataFile] = c.dataFile ? std::string(c.dataFile) : dataFile();
        pod[kPlotDelimiter] = ",";
        pod[kPlotXColumns] = "1";
        pod[kPlotYColumns] = c.yColumns;
        pod[kPlotScaleFrom] = Array{"a", "b"};
        service.shown.clear();
        Array table;
        fSuperPlotIzberi({}, pod, table, c.select);
        EXPECT_EQ(service.boxes(), c.boxes) << c.what;
        EXPECT_EQ(show(pod[kPlotScaleFrom]), R"({"a", "b"})") << c.what << ": no ranges";
        EXPECT_EQ(show(pod[kPlotDelimiter]), R"(",")") << c.what;
    }
}

TEST_F(DataFileSetUp, SelectProposesReadsFindsTheRangesAndShowsThemInTheForm) {
    folder.write("data.dat", "x;y;z\r\n1;2;3\r\n4;8;9\r\n10;20;30\r\n");
    pod[kPlotDataFile] = "";
    pod[kPlotDelimiter] = "";
    pod[kPlotSkipLines] = "1";
    pod[kPlotFonts] = "6.Tahoma,10.Tahoma";
    openForm();
    const Ref<XbpWindow> oldSelect = button("Select");
    service.files = {dataFile()};
    click(oldSelect);

    ASSERT_EQ(fileDialogs().size(), 1u);
    EXPECT_EQ(fileDialogs()[0].title, "Data file, select:");
    EXPECT_EQ(fileDialogs()[0].proposedName, "*.DAT");
    EXPECT_TRUE(service.boxes().empty());
    EXPECT_TRUE(oldSelect->isDestroyed()) << "the form was built anew";
    const struct {
        const char* label;
        int k;
        PlotDescriptionPos pos;
        int member;
        const char* text;
    } shown[] = {
        {"X column:", 1, kPlotXColumns, 0, "1;"},
        {"Y column:", 1, kPlotYColumns, 0, "2;3;"},
        {"Delimiter:", 1, kPlotDelimiter, 0, ";"},
        {"From:", 1, kPlotScaleFrom, 1, "1"},
        {"To:", 1, kPlotScaleTo, 1, "10"},
        {"Increment:", 1, kPlotScaleStep, 1, "1"},
        {"From:", 2, kPlotScaleFrom, 2, "0"},
        {"To:", 2, kPlotScaleTo, 2, "30"},
        {"Increment:", 2, kPlotScaleStep, 2, "5"},
        {"Font(Title;Numer.):", 1, kPlotFonts, 0, "6.Tahoma;10.Tahoma"},
    };
    for (const auto& s : shown) {
        const Value& v = s.member == 0 ? pod[s.pos] : pod[s.pos].array()[s.member];
        EXPECT_EQ(show(v), show(s.text)) << s.label << " " << s.k;
        EXPECT_EQ(text(beside(s.label, s.k)), s.text) << s.label << " " << s.k;
    }
    EXPECT_EQ(text(dataFileField()), dataFile());
    EXPECT_NE(folder.read("MinMax.LOG").find("nStepY:2.8,nStepX:1\r\n"), std::string::npos);

    // "Min,Max" on the columns the user types: the ranges of column 2 alone.
    retype(beside("Y column:"), "2");
    click(button("Min,Max"));
    EXPECT_EQ(text(beside("To:", 2)), "20");
    EXPECT_EQ(text(beside("Increment:", 2)), "2");
    EXPECT_EQ(text(beside("Y column:")), "2");
    EXPECT_TRUE(service.boxes().empty());
}

// On a TAB file the user types the Y list with commas, as the form shows the one Select wrote.
TEST_F(DataFileSetUp, MinMaxReadsAListTypedWithCommasOnATabFile) {
    folder.write("data.dat", "1\t10\t20\t30\t40\r\n2\t11\t21\t35\t41\r\n3\t12\t22\t33\t42\r\n");
    pod[kPlotDataFile] = "";
    pod[kPlotDelimiter] = "";
    openForm();
    service.files = {dataFile()};
    click(button("Select"));
    EXPECT_EQ(show(pod[kPlotYColumns]), show("2\t3\t4\t5\t"));
    EXPECT_EQ(text(beside("Y column:")), "2,3,4,5,");
    EXPECT_EQ(text(beside("X column:")), "1,");
    EXPECT_EQ(text(beside("Delimiter:")), "TAB");
    retype(beside("Y column:"), "2,4");
    click(button("Min,Max"));
    EXPECT_TRUE(service.boxes().empty());
    EXPECT_EQ(text(beside("From:", 2)), "10");
    EXPECT_EQ(text(beside("To:", 2)), "35");
    EXPECT_EQ(show(pod[kPlotDelimiter]), show("\t"));
    // Something else in the list is told, and no range is written.
    retype(beside("Y column:"), "2,4,x");
    click(button("Min,Max"));
    EXPECT_EQ(service.boxes(),
              std::vector<std::string>{kWrongColumns +
                                       " Y column: \"x\" is no column number; columns are "
                                       "counted from 1 and written apart by commas or blanks"});
    EXPECT_EQ(text(beside("To:", 2)), "35");
}

// Data files named with letters beyond ASCII, picked in the file dialog (whose answer comes
// through Qt's text) or typed into the field: the file is read, and the field shows its name.
TEST_F(DataFileSetUp, SelectAndMinMaxReadFilesNamedBeyondAscii) {
    const std::string names[] = {"my data čšž ü.dat", "čšž.dat", "数据/数据.dat", "čšž ü/graf.dat"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        std::filesystem::create_directories(std::filesystem::path(folder / name).parent_path());
        folder.write(name, "1,2\r\n2,4\r\n3,8\r\n");
        const QString path = QString::fromStdString(folder / name);
        pod[kPlotDataFile] = "";
        pod[kPlotDelimiter] = "";
        openForm();
        service.files = {fromQString(path)};
        click(button("Select"));
        EXPECT_TRUE(service.boxes().empty());
        EXPECT_EQ(text(beside("To:", 2)), "8");
        EXPECT_EQ(QString::fromStdString(text(dataFileField())), path);
        // The status line names the file without its folder; the field holds the whole path.
        EXPECT_EQ(toQString(status()),
                  "3 rows read from " +
                      QString::fromStdString(std::filesystem::path(name).filename().string()));

        retype(beside("To:", 2), "1");
        retype(dataFileField(), folder / name);
        click(button("Min,Max"));
        EXPECT_TRUE(service.boxes().empty());
        EXPECT_EQ(text(beside("To:", 2)), "8");
        EXPECT_EQ(toQString(pod[kPlotDataFile].str()), path);
        dialog->destroy();
    }
}

// A name the file system holds in a one-byte code page: the file dialog cannot spell it, and
// the box says which name was not found.
TEST_F(DataFileSetUp, ANameTheDialogCannotSpellIsToldInABox) {
    folder.write("caf\xe9.dat", "1,2\r\n2,4\r\n");
    pod[kPlotDataFile] = "";
    openForm();
    const QString answer = QFile::decodeName(QByteArray::fromStdString(folder / "caf\xe9.dat"));
    service.files = {fromQString(answer)};
    click(button("Select"));
    ASSERT_FALSE(service.boxes().empty());
    EXPECT_EQ(toQString(service.boxes().front()), " Warning! :  File doesnt exist! " + answer);
}

TEST_F(DataFileSetUp, MinMaxAndPlotAgreeOnCellsWithoutANumber) {
    folder.write("data.dat", "2,5\r\nabc,7\r\n3,n/a\r\n4,9\r\n");
    pod[kPlotDelimiter] = ",";
    pod[kPlotXColumns] = "1";
    pod[kPlotYColumns] = "2";
    openForm();
    click(button("Min,Max"));
    EXPECT_TRUE(service.boxes().empty());
    EXPECT_EQ(show(pod[kPlotScaleFrom]), R"({"2", "5"})");
    EXPECT_EQ(show(pod[kPlotScaleTo]), R"({"4", "9"})");
    // The points that "Plot" draws lie in those ranges; the cells without a number are gaps.
    const std::optional<PlotGraph> graph = fSuperPlotGraph(pod);
    ASSERT_TRUE(graph);
    EXPECT_EQ(show(graph->points.values()), "{{2, 5}, {NIL, 7}, {3, NIL}, {4, 9}}");
}

TEST_F(DataFileSetUp, ACancelledSelectChangesNothing) {
    folder.write("data.dat", "1,2\r\n2,3\r\n");
    const struct {
        const char* what;
        std::string dataFile;
    } cases[] = {{"no data file named", ""}, {"a data file named", dataFile()}};
    for (const auto& c : cases) {
        pod[kPlotDataFile] = c.dataFile;
        openForm();
        const std::string before = show(pod);
        const Ref<XbpWindow> select = button("Select");
        click(select);
        EXPECT_EQ(show(pod), before) << c.what;
        EXPECT_FALSE(select->isDestroyed()) << c.what << ": no rebuild";
        EXPECT_EQ(text(dataFileField()), c.dataFile) << c.what;
        EXPECT_EQ(fileDialogs().back().proposedName, c.dataFile.empty() ? "*.DAT" : c.dataFile);
        EXPECT_FALSE(std::filesystem::exists(folder / "MinMax.LOG")) << c.what << ": nothing read";
    }
    EXPECT_TRUE(service.boxes().empty());
}

// The set-up has changed the delimiter and the column lists before the check failed: the form
// shows them, so that a key in a field writes back what the field shows.
TEST_F(DataFileSetUp, AFailedCheckAfterSelectShowsWhatTheDescriptionNowHolds) {
    folder.write("data.dat", "1:2\r\n3:4:5\r\n6:7:8\r\n");
    pod[kPlotDataFile] = "";
    pod[kPlotDelimiter] = "";
    openForm();
    service.files = {dataFile()};
    click(button("Select"));
    EXPECT_EQ(service.boxes(),
              std::vector<std::string>{
                  wrongColumns("Column 3 is no field of the 2 fields of line 1, split at \":\"")});
    EXPECT_EQ(text(beside("Delimiter:")), ":");
    EXPECT_EQ(text(beside("Y column:")), "2:3:");
    EXPECT_EQ(text(dataFileField()), dataFile());
    // The user mends the list in the new field and finds the ranges.
    retype(beside("Y column:"), "2");
    click(button("Min,Max"));
    EXPECT_EQ(show(pod[kPlotDelimiter]), R"(":")");
    EXPECT_EQ(text(beside("To:", 2)), "7");
    EXPECT_EQ(service.boxes().size(), 1u);
}

TEST_F(DataFileSetUp, AnEmptyDataFileLeavesTheTextsAndSaysWhatIsWrong) {
    folder.write("data.dat", "");
    pod[kPlotDataFile] = "";
    pod[kPlotDelimiter] = "";
    pod[kPlotXColumns] = "1";
    pod[kPlotYColumns] = "3";
    openForm();
    service.files = {dataFile()};
    click(button("Select"));
    EXPECT_EQ(service.boxes(), std::vector<std::string>{noData("The file is empty")});
    EXPECT_EQ(status(), "the file is empty; 0 rows read from data.dat");
    EXPECT_EQ(statusColour(), fColorPretvorba("R", 0));
    EXPECT_EQ(show(pod[kPlotDelimiter]), R"("")");
    EXPECT_EQ(text(beside("Y column:")), "3");
    EXPECT_EQ(show(pod[kPlotDataFile]), show(dataFile()));
}

TEST_F(DataFileSetUp, TheBusyPopupStandsWhileTheDataAreReadAndGoesAfterwards) {
    std::vector<std::vector<std::string>> whileBoxes;
    service.whileShown = [&] { whileBoxes.push_back(busyPopupLines()); };
    folder.write("data.dat", "1,2\r\n3,4\r\n");
    openForm();
    // The box of a failed check shows over the popup; the popup is gone afterwards.
    retype(beside("Y column:"), "5");
    click(button("Min,Max"));
    ASSERT_EQ(whileBoxes.size(), 1u);
    EXPECT_EQ(whileBoxes[0],
              (std::vector<std::string>{"Working...", "Branje in obdelava podatkov", "s",
                                        dataFile(), "...", "X,Y", "Min,Max,Korak"}));
    EXPECT_TRUE(busyPopupLines().empty());
    // Found ranges close it too; an empty name refuses before it opens.
    retype(beside("Y column:"), "2");
    click(button("Min,Max"));
    EXPECT_TRUE(busyPopupLines().empty());
    EXPECT_EQ(text(beside("To:", 2)), "4");
    retype(dataFileField(), "");
    click(button("Min,Max"));
    ASSERT_EQ(whileBoxes.size(), 2u);
    EXPECT_TRUE(whileBoxes[1].empty());
    EXPECT_EQ(service.boxes().back(), "Napaka, podatki(I0)!: Empty file!");
}

}  // namespace
