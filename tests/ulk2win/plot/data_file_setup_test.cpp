#include <QFile>
#include <filesystem>

#include "tests/ulk2win/plot/form_fixture.h"

namespace {

const std::string kWrongColumns = "Warning, data error!(Izberi): Wrong column values!";
const std::string kNoData = "Warning, data error!(Vnesi): Column read, one data!";

// A comma file in the shape airports lists take: codes that start with digits, names in quotes
// that hold the delimiter, the latitude and longitude last.
const std::string kAirports =
    "iata,name,city,state,country,latitude,longitude\r\n"
    "00M,Thigpen ,Bay Springs,MS,USA,31.95376472,-89.23450472\r\n"
    "00R,Livingston Municipal,Livingston,TX,USA,30.68586111,-95.15872222\r\n"
    "01G,\"Perry-Warsaw, \"\"North\"\"\",Perry,NY,USA,42.74134667,-78.05208056\r\n"
    "03D,\"Union County, Troy Shelton\",Memphis,MO,USA,40.44725889,-92.22696056\r\n"
    "04M,Calhoun County,Pittsboro,MS,USA,33.93011222,-89.34285194\r\n";

// The same shape with codes of which some read as numbers ("0E0", "4E9", "0D1") among codes
// that start with digits and codes of letters.
const std::string kAirportCodes =
    "iata,name,city,state,country,latitude,longitude\r\n"
    "00M,Thigpen ,Bay Springs,MS,USA,31.95376472,-89.23450472\r\n"
    "00R,Livingston Municipal,Livingston,TX,USA,30.68586111,-95.15872222\r\n"
    "0D1,South Haven,South Haven,MI,USA,42.35125,-86.25614\r\n"
    "0E0,Moriarty,Moriarty,NM,USA,34.97769278,-106.0009131\r\n"
    "4E9,Kern Valley,Kernville,CA,USA,35.72878861,-118.4198633\r\n"
    "ABQ,Albuquerque International,Albuquerque,NM,USA,35.04022222,-106.6091944\r\n"
    "BTR,\"Baton Rouge, Metropolitan\",Baton Rouge,LA,USA,30.53316083,-91.14963444\r\n";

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
// or times, which X reads by the number they start with, or texts where X is read as text.
TEST_F(DataFileSetUp, SelectProposesColumnsThatHoldNumbers) {
    const struct {
        const char* what;
        std::string data;
        bool xAsText;
        bool logY;
        const char* xColumns;
        const char* yColumns;
    } cases[] = {
        {"codes and names before the numbers", kAirports, false, false, "6,", "7,"},
        {"the same with X read as text", kAirports, true, false, "1,", "6,7,"},
        {"codes of which three of seven read as numbers", kAirportCodes, false, false, "6,", "7,"},
        {"the same with X read as text", kAirportCodes, true, false, "1,", "6,7,"},
        {"codes of which four of seven read as numbers",
         "iata,latitude,longitude\r\n0E0,31.9,-89.2\r\n4E9,30.6,-95.1\r\n0D1,42.3,-86.2\r\n"
         "1E5,34.9,-106.0\r\n00M,35.7,-118.4\r\nABQ,35.0,-106.6\r\nBTR,30.5,-91.1\r\n",
         false, false, "2,", "3,"},
        {"one number among texts", "1,a,5\r\n2,4E9,6\r\n3,b,7\r\n4,c,8\r\n", false, false, "1,",
         "3,"},
        {"numbers in four of the five cells that hold more than blanks",
         "1,,5\r\n2,7,6\r\n3,n/a,7\r\n4,8,8\r\n5,9,9\r\n6,1,1\r\n", false, false, "1,", "2,3,"},
        {"numbers in only half the cells that hold more than blanks",
         "1,,5\r\n2,7,6\r\n3,n/a,7\r\n4,,8\r\n", false, false, "1,", "3,"},
        {"numbers before names",
         "zip_code,latitude,longitude,city,state,county\r\n"
         "00501,40.922326,-72.637078,Holtsville,NY,Suffolk\r\n"
         "00544,40.922326,-72.637078,Holtsville,NY,Suffolk\r\n",
         false, false, "1,", "2,3,"},
        {"dates in X, a text after the numbers",
         "date,precipitation,temp_max,weather\r\n2012-01-01,0.0,12.8,drizzle\r\n"
         "2012-01-02,10.9,10.6,rain\r\n",
         false, false, "1,", "2,3,"},
        {"times of day in X", "12:30,5,x\r\n12:45,6,y\r\n", false, false, "1,", "2,"},
        {"gaps and a text among the numbers",
         "1,,a\r\n2,n/a,b\r\n3,7,c\r\n4,8,d\r\n5,9,e\r\n6,5,f\r\n", false, false, "1,", "2,"},
        {"names before one column of numbers", "Paris,3\r\nRome,4\r\n", false, false, "1,", "2,"},
        {"teams and ranks apart by blanks",
         "Gonzaga 1 34.5 West\r\nBaylor 2 31.2 South\r\nIllinois 3 29.8 Midwest\r\n", false, false,
         "2 ", "3 "},
        {"zeros only on a logarithmic Y axis", "1,0,5\r\n2,0,6\r\n", false, true, "1,", "3,"},
        {"no numbers at all: the columns of the line", "a,b,c\r\nd,e,f\r\n", false, false, "1,",
         "2,3,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.write("data.dat", c.data);
        pod[kPlotDelimiter] = "";
        pod[kPlotXAsString] = c.xAsText;
        pod[kPlotLog] = Array{false, c.logY};
        fSuperPlotDelimiter(pod);
        fSuperPlotStolpAzur(pod);
        EXPECT_EQ(show(pod[kPlotXColumns]), show(c.xColumns));
        EXPECT_EQ(show(pod[kPlotYColumns]), show(c.yColumns));
    }
}

// A file without a header line, apart by blanks, its first row holding the largest values, as
// gnuplot's silver.dat does.
const std::string kSilver =
    "10.000000 280.000000 16.733201\r\n20.000000 260.700000 16.145901\r\n"
    "30.000000 245.100000 15.655000\r\n40.000000 231.400000 15.211800\r\n"
    "50.000000 217.500000 14.747900\r\n60.000000 206.400000 14.366600\r\n";

// Cities apart by TABs, without a header line: name, country, population, and the latitude and
// longitude written with a degree sign.
const std::string kCities =
    "Paris\tFrance\t2193031\t48.86\u00b0\t2.34\u00b0\r\n"
    "Lyon\tFrance\t513275\t45.76\u00b0\t4.84\u00b0\r\n"
    "Berlin\tGermany\t3644826\t52.52\u00b0\t13.40\u00b0\r\n"
    "Madrid\tSpain\t3223334\t40.42\u00b0\t-3.70\u00b0\r\n"
    "Lisboa\tPortugal\t544851\t38.72\u00b0\t-9.14\u00b0\r\n";

// Select reads no data line as the title or the labels: where fewer lines stand above the first
// data line than the description reads from the file, those that are shaped as the data lines
// are (numbers where the data hold numbers) are no longer read from it, the labels first, and
// the reading starts at the first data line. A header or a title above the data, or one that a
// number starts but that holds a text where the data hold numbers, is read as before.
TEST_F(DataFileSetUp, SelectReadsNoDataLineAsTheTitleOrTheLabels) {
    const std::string years = "2023 results\r\n1 10\r\n2 11\r\n3 12\r\n4 13\r\n5 14\r\n";
    const struct {
        const char* what;
        std::string data;
        bool title, labels;  // asked before Select
        const char* read;    // the title and labels flags after it
        const char* skip;
    } cases[] = {
        {"data from the first line, the labels asked", kSilver, false, true, "{.F., .F.}", "0"},
        {"data from the first line, both asked", kSilver, true, true, "{.F., .F.}", "0"},
        {"data from the first line, the title asked", kSilver, true, false, "{.F., .F.}", "0"},
        {"a file of one data line, both asked", "10,280\r\n", true, true, "{.F., .F.}", "0"},
        {"commas, the labels asked", "1,-0.0311\r\n2,0.1504\r\n3,-0.0127\r\n", false, true,
         "{.F., .F.}", "0"},
        {"a title above the data, both asked", "Silver, 1990 to 1999\r\n" + kSilver, true, true,
         "{.T., .F.}", "0"},
        {"a header above the data, the labels asked", "x y err\r\n" + kSilver, false, true,
         "{.F., .T.}", "0"},
        {"a header above the data, both asked", "x y err\r\n" + kSilver, true, true, "{.T., .F.}",
         "0"},
        {"a header above the data, nothing asked", "x y err\r\n" + kSilver, false, false,
         "{.F., .F.}", "1"},
        {"a title that a number starts, the title asked", years, true, false, "{.T., .F.}", "0"},
        {"a title that a number starts, both asked", years, true, true, "{.T., .F.}", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.write("data.dat", c.data);
        pod[kPlotDelimiter] = "";
        pod[kPlotSkipLines] = "7";
        const Array read{c.title, c.labels};
        pod[kPlotReadFromFile] = read;
        fSuperPlotDelimiter(pod);
        fSuperPlotStolpAzur(pod);
        EXPECT_EQ(show(pod[kPlotReadFromFile]), c.read);
        EXPECT_TRUE(pod[kPlotReadFromFile].array().sameAs(read)) << "the form's boxes edit it";
        EXPECT_EQ(show(pod[kPlotSkipLines]), show(c.skip));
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
        {"a title line above the data, both asked", "Silver, 1990 to 1999\r\n" + kSilver, true,
         true, "Silver, 1990 to 1999", "; title from line 1"},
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

// A file of the shape of a table of stock prices: a header names every series, and some of
// them have no number for many lines, more than Select looks at first, before their first.
std::string lateSeries() {
    std::string text = "day,AAPL,AMZN,DELL,GOOGL,IBM\r\n";
    for (int day = 1; day <= 120; ++day) {
        const auto from = [day](int first) {
            return day < first ? std::string() : std::to_string(day % 13 + first / 10) + ".5";
        };
        text += std::to_string(day) + "," + from(1) + "," + from(75) + "," + from(110) + "," +
                from(90) + "," + from(1) + "\r\n";
    }
    return text;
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
    EXPECT_EQ(status(), "5 rows read from data.dat");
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

// A file shaped as gnuplot's soundvel.dat: four comment lines, a blank line, one more comment
// line and a blank line above the data, apart by blanks.
const std::string kSoundVelocity =
    "# Sound velocity in sea water\r\n# c in m/s against depth z in m\r\n"
    "# after the tables of 1990\r\n# 3 columns: z, c, t\r\n\r\n# z c t\r\n\r\n"
    "0 1500.2 20.1\r\n10 1500.9 19.8\r\n20 1501.7 19.2\r\n50 1502.3 17.5\r\n";

// A data base export: 20 comment lines above the rows, apart by commas.
std::string exportWithComments() {
    std::string text;
    for (int line = 1; line <= 20; ++line)
        text += "# export of table samples, part " + std::to_string(line) + " of 20\r\n";
    return text + "1,0.5,7\r\n2,0.7,9\r\n3,0.6,8\r\n";
}

// A finance table: one comment line above its header line.
const std::string kFinance =
    "# Daily closes, February 2003\r\nday,open,close\r\n27,8.1,8.3\r\n28,8.3,8.2\r\n";

// "Select" proposes the Skip lines that start the reading at the first data line, with the
// title and labels lines that the description reads from the file just above it: comments and
// the blank lines among them are passed over, a header above the data gives the labels, and a
// title or a header with numbers among its words is no data line, while a first data line with
// a mark among its numbers is one. Where the head holds no data line, Skip lines stays.
TEST_F(DataFileSetUp, SelectProposesTheSkipLinesAboveTheData) {
    const struct {
        const char* what;
        std::string data;
        bool title, labels;
        const char* skip;
    } cases[] = {
        {"soundvel, the labels from the file", kSoundVelocity, false, true, "6"},
        {"soundvel, nothing from the file", kSoundVelocity, false, false, "7"},
        {"soundvel, the title and the labels from the file", kSoundVelocity, true, true, "5"},
        {"20 comment lines, the labels from the file", exportWithComments(), false, true, "19"},
        {"20 comment lines, nothing from the file", exportWithComments(), false, false, "20"},
        {"a comment above a header, the labels from the file", kFinance, false, true, "1"},
        {"a comment above a header, nothing from the file", kFinance, false, false, "2"},
        {"a comment above a header, the title and the labels", kFinance, true, true, "0"},
        {"data alone", "1,2\r\n3,4\r\n", false, false, "0"},
        {"data alone, the labels from the file", "1,2\r\n3,4\r\n", false, true, "0"},
        {"a header alone above the data", "x,y\r\n1,2\r\n3,4\r\n", false, true, "0"},
        {"a title with numbers among its words", "Table 3 of 1990\r\n1 10\r\n2 11\r\n", false,
         false, "1"},
        {"a header with numbers among its words",
         "x1;spirala 1;x2;spirala 2\r\n13;0;-4.5;7.7\r\n12.3;3.1;-6.1;6.2\r\n10.9;5.9;-7.4;4.4\r\n"
         "8.9;8.3;-8.1;2.4\r\n6.5;10.1;-8.2;0.3\r\n",
         false, false, "1"},
        {"a mark among the numbers of the first data line",
         "x,y\r\n1,n/a\r\n2,5\r\n3,6\r\n4,7\r\n5,8\r\n", false, true, "0"},
        {"dates in X below a header", "date\tvalue\r\n2015-01-01\t3\r\n2015-01-02\t4\r\n", false,
         false, "1"},
        {"comments alone", "# a\r\n# b c\r\n", false, true, "9"},
        {"names alone", "a,b\r\nc,d\r\n", false, true, "9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.write("data.dat", c.data);
        pod[kPlotDelimiter] = "";
        pod[kPlotSkipLines] = "9";
        pod[kPlotReadFromFile] = Array{c.title, c.labels};
        fSuperPlotDelimiter(pod);
        fSuperPlotStolpAzur(pod);
        EXPECT_EQ(show(pod[kPlotSkipLines]), show(c.skip));
    }
}

// Select on files with comments above the data: the form shows the Skip lines proposed, the
// ranges are those of every data line, the labels come from the header, and Plot right after
// draws every row with no box and nothing in red.
TEST_F(DataFileSetUp, PlotRightAfterSelectDrawsACommentedFileWithNoBox) {
    const struct {
        const char* what;
        std::string data;
        const char* skip;
        std::size_t rows;
        const char* labels;  // the status line's end
    } cases[] = {
        {"soundvel", kSoundVelocity, "6", 4, "; labels from line 7"},
        {"a data base export", exportWithComments(), "19", 3, "; labels from line 20"},
        {"a finance table", kFinance, "1", 2, "; labels from line 2"},
    };
    const std::string names[] = {"zvok čšž ü.dat", "数据.dat", "export.csv"};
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
        EXPECT_EQ(toQString(status()), read);
        EXPECT_NE(statusColour(), fColorPretvorba("R", 0));
        EXPECT_EQ(service.boxes(), std::vector<std::string>{});
        dialog->destroy();
    }
}

// "Select" proposes the X and Y columns of the first line that holds data: comments, blanks in
// them included, a header of names or a title above the data change nothing, and the lines to
// skip are those above the data.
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
        {"a header of names before the data", "from,to,country\r\n" + ranges, "1", "1,", "2,3,",
         ","},
        {"a comment and a blank line before the data", "# ranges\r\n\r\n" + ranges, "2", "1,",
         "2,3,", ","},
        {"TAB data under a title", "Table 3 of 1990\r\n1\t10\t20\r\n2\t11\t21\r\n", "1", "1,",
         "2,3,", "TAB"},
        {"blank data under a title", "Table 3 of 1990\r\n1 10\r\n2 11\r\n", "1", "1 ", "2 ",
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

// "Select" with a delimiter that leaves the first data line in one field says which it split
// at, which one would split it, and that an empty Delimiter field lets Select guess; emptied,
// Select guesses it and finds the ranges.
TEST_F(DataFileSetUp, SelectWithAWrongDelimiterNamesItAndTheOneThatSplitsTheLine) {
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
        pod[kPlotDataFile] = "";
        pod[kPlotDelimiter] = ",";
        pod[kPlotSkipLines] = "1";
        openForm();
        service.shown.clear();
        service.files = {dataFile()};
        click(button("Select"));
        const std::string place = std::string("Line 2 has 1 field, split at \",\", file ") +
                                  dataFile() + "; split at " + c.other + " it has " + c.fields +
                                  " fields, and with the Delimiter field empty Select guesses the "
                                  "delimiter";
        EXPECT_EQ(service.boxes(), std::vector<std::string>{kNoData + " " + place});
        service.shown.clear();
        retype(beside("Delimiter:"), "");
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
    folder.write("data.dat", "x;y\r\n1;2;3\r\n4;8;9\r\n10;20;30\r\n");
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
