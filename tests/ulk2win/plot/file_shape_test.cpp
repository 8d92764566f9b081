// The shape of a data file as Select reads it from the file's first lines: the delimiter, what
// each line above the data is, what each column holds, and what Select proposes from it. Each
// row is a file that users bring, as its first lines stand; a new shape of file is one more row.
#include "tests/ulk2win/plot/data_files.h"
#include "tests/ulk2win/plot/form_fixture.h"
#include "ulk2win/plot/plot_internal.h"

namespace {

using plot_detail::ColumnKind;
using plot_detail::LineKind;

// A file and the shape it must give. `lines` has a letter for each line down to the first data
// line (or to the last line of a file without one): c a comment, b a blank line, r a rule, t the
// title, n a line that names the columns, k a count line, d the first data line, o another text.
// `columns` has one for each column of the data: N numbers, "," numbers with a decimal comma, D
// dates or times, K codes, T text, - nothing. Then what Select proposes: Skip lines, the title
// and labels ticks, the X and Y columns and X as string; and what the one box of Plot right
// after Select names, "" where Plot draws with no box.
struct Shape {
    // Names the row in the output of a failed check through SCOPED_TRACE. The loops run over one
    // table in one test, so without it a failure would not tell which file it came from.
    const char* what;
    // The text of the file, written with its line ends spelled out, since some rows turn on them:
    // "# c\r\n1,2,3" ends without one, and "1,2\r\n3,4\r\n\r\n5,6\r\n" has a blank line inside the
    // data. It is a std::string and not a literal because several rows join a header to shared
    // sample data or build their text with a function.
    std::string data;
    // Empty only for the two rows without a line to split, the empty file and the comments alone.
    // A file of one column still gets a blank. In "1\t2,3" the TAB wins over the comma, which then
    // stays inside the second field and makes it a number with a decimal comma.
    const char* delimiter;
    // The letters stop at the first data line, so blank lines or texts further down do not show
    // here. "Silver", "x y err", "-----" and then numbers give "tnrd". The same kind of line can
    // get another letter by what stands below it: "# z c t" above three columns of numbers is n,
    // while "# 3 columns: z, c, t" above the same data is c.
    const char* lines;
    // A column need not be pure to count as numbers. With the cells empty, 7, n/a, 8, 9, 1 four of
    // the five filled ones are numbers and the column is N; with empty, 7, n/a, empty it is one of
    // two and the column is T. A date that blanks split over fields gives a D for each part, so
    // "19 Sep 2003 29.96 100" is "DDDNN".
    const char* columns;
    // For a file with a data line, this number plus one for each of the two ticks gives the count
    // of lines above the data. "tnd" has two such lines and both ticks, so 0; "tnrd" has three and
    // only the labels tick, so 2; "ccccbnbd" has seven and no tick, so 7. A new row should add up
    // in the same way.
    const char* skip;
    // The title is ticked only where nothing but a line of names stands between it and the data:
    // "td" and "tnd" tick it, "tod" and "tnrd" do not. A line of names does not always tick the
    // labels either, as "ccccbnbd" shows, where a blank line follows it.
    bool title, labels;
    // Each proposed column number is followed by the delimiter, also the last one, so column 1 of
    // a TAB file is "1\t". A bare "7" is therefore no proposal but the value that the test put
    // there before. X is not always column 1: "KTKKKNN" gives "6,", the first column of numbers,
    // as there is another one left for Y.
    const char* x;
    // Columns of text, codes or nothing are left out where there are numbers to draw: "NN---N"
    // gives "2,6,". A date spread over "DDDNN" gives X "1 " and Y "4 5 ", so its second and third
    // part are in neither list. It is "" where the file has a single column and nothing is left
    // for Y.
    const char* y;
    // True where X holds dates or times, or names beside the only column of numbers: "Paris,3"
    // takes column 1 as X and needs it as string. Years such as 1990 are plain numbers and leave
    // it false.
    bool xAsText;
    // A part of the box's text, not the whole of it, so a row does not depend on the full wording.
    // Each row must give it, if only as "": it is the last field, and leaving it out would make it
    // a null pointer, which the second test dereferences.
    const char* lacks;
};

// Gives both tests the same rows, so a file added here is checked for its shape and also clicked
// through the form. The rows are filled by position, which means that a new field in Shape has to
// go into each row at the same place.
const std::vector<Shape>& shapes() {
    // Built at the first call and kept for the rest of the run, so the reference returned stays
    // valid. As the first call comes from a running test, the sample strings that the rows join,
    // such as kSilver, are already initialized by then, which a table at namespace scope could not
    // rely on.
    static const std::vector<Shape> table = {
        {"commas, four fields", "a\r\nb\r\n1,2,3,4\r\n5,6,7,8\r\n", ",", "tod", "NNNN", "2", false,
         false, "1,", "2,3,4,", false, ""},
        {"a longer second line", "1;2\r\n3;4;5\r\n", ";", "d", "NN", "0", false, false, "1;", "2;",
         false, ""},
        {"one line apart by colons", "1:2\r\n", ":", "d", "NN", "0", false, false,
         "1:", "2:", false, ""},
        {"an empty third line", "1,2\r\n3,4\r\n\r\n5,6\r\n", ",", "d", "NN", "0", false, false,
         "1,", "2,", false, ""},
        {"runs of blanks", "1  2   3\r\n4 5 6\r\n7  8    9\r\n", " ", "d", "NNN", "0", false, false,
         "1 ", "2 3 ", false, ""},
        {"a header of names in line 3", "h\r\nh\r\nx,y,z,w,v\r\n1,2\r\n", ",", "tood", "NN", "3",
         false, false, "1,", "2,", false, ""},
        {"a title with a number above blank rows", "Table 3 of 1990\r\n1 2 3\r\n4 5 6\r\n", " ",
         "td", "NNN", "0", true, false, "1 ", "2 3 ", false, ""},
        {"a TAB among commas", "a\r\nb\r\n1\t2,3\r\n", "\t", "tod", "N,", "2", false, false, "1\t",
         "2\t", false, ""},
        {"a last line without a line end", "# c\r\n1,2,3", ",", "cd", "NNN", "1", false, false,
         "1,", "2,3,", false, ""},
        {"comments above IP ranges with a country",
         "# Last updated based on February 7 2023 Maxmind GeoLite2 Country\r\n# wget "
         "https://example.org/GeoLite2-Country-CSV.zip\r\n# unzip GeoLite2-Country-CSV.zip ; cat "
         "blocks | ./make-geoip > "
         "geoip\r\n16777216,16777471,AU\r\n16777472,16778239,CN\r\n16778240,16779263,AU\r\n",
         ",", "cccd", "NNK", "3", false, false, "1,", "2,", false, ""},
        {"a file without lines", "", "", "", "", "9", false, true, "7", "8", false,
         "The file is empty"},
        {"comments alone", "# a\r\n# b; c\r\n", "", "cc", "", "2", false, false, "7", "8", false,
         "holds no data line"},
        {"times of day in the first column",
         "date,count\r\n2015/01/01 01:00:00,2\r\n2015/01/01 02:00:00,0\r\n2015/01/01 "
         "03:00:00,5\r\n",
         ",", "nd", "DN", "0", false, true, "1,", "2,", true, ""},
        {"TABs under a header of names",
         "Region\tAustria\tHungary\r\n1891-1900\t234081\t181288\r\n1901-1910\t668209\t808511\r\n",
         "\t", "nd", "DNN", "0", false, true, "1\t", "2\t3\t", true, ""},
        {"TABs, dates and decimals", "id\trate\r\n2000-01-01\t4.0\r\n2000-02-01\t4.1\r\n", "\t",
         "nd", "DN", "0", false, true, "1\t", "2\t", true, ""},
        {"blanks under a comment, blocks apart",
         "# World outline\r\n-92.32  48.24\r\n-88.13  48.92\r\n\r\n-83.11  46.27\r\n", " ", "nd",
         "NN", "0", false, true, "1 ", "2 ", false, ""},
        {"blanks aligned in runs", "  1.5   22.0  3\r\n 10.5    3.0  4\r\n100.0    0.5 12\r\n", " ",
         "d", "NNN", "0", false, false, "1 ", "2 3 ", false, ""},
        {"semicolons under a quoted header",
         "\"individual\";\"mode\";\"choice\";\"ttme\"\r\n1;1;0;69\r\n1;2;0;34\r\n1;3;0;35\r\n", ";",
         "nd", "NNNN", "0", false, true, "1;", "2;3;4;", false, ""},
        {"semicolons with decimal commas", "1,5;2,25\r\n3,5;4,75\r\n", ";", "d", ",,", "0", false,
         false, "1;", "2;", false, ""},
        {"blanks with decimal commas", "Tag Temp\r\n1 0,41 19,1\r\n2 -0,5 1,5\r\n", " ", "nd",
         "N,,", "0", false, true, "1 ", "2 ", false, ""},
        {"blanks with decimal commas, one line", "1,5 2,25\r\n", " ", "d", ",,", "0", false, false,
         "1 ", "2 ", false, ""},
        {"commas under a header of names",
         "year,quarter,realgdp,realcons\r\n1959.0,1.0,2710.349,1707.4\r\n1959.0,2.0,2778.801,1733."
         "7\r\n",
         ",", "nd", "NNNN", "0", false, true, "1,", "2,3,4,", false, ""},
        {"commas with a blank after each", "1, 2, 3\r\n4, 5, 6\r\n", ",", "d", "NNN", "0", false,
         false, "1,", "2,3,", false, ""},
        {"names with blanks in a comma file", "New York,5\r\nParis,3\r\nLos Angeles,4\r\n", ",",
         "d", "TN", "0", false, false, "1,", "2,", true, ""},
        {"a title among TAB rows", "Table 3 of 1990\r\n1\t2\t3\r\n4\t5\t6\r\n7\t8\t9\r\n", "\t",
         "td", "NNN", "0", true, false, "1\t", "2\t3\t", false, ""},
        {"times of day alone", "12:30\r\n12:45\r\n13:05\r\n", ":", "d", "NN", "0", false, false,
         "1:", "2:", false, ""},
        {"one column", "5\r\n6\r\n7\r\n", " ", "d", "N", "0", false, false, "1 ", "", false,
         "has 1 field"},
        {"airports", kAirports, ",", "nd", "KTKKKNN", "0", false, true, "6,", "7,", false, ""},
        {"names in quotes that hold semicolons, apart by blanks",
         "\"Wien; Nord\" 1 2\r\n\"Graz\" 3 4\r\n\"Linz; Urfahr\" 5 6\r\n", " ", "d", "TNN", "0",
         false, false, "2 ", "3 ", false, ""},
        {"airport codes, three of seven read as numbers", kAirportCodes, ",", "nd", "KTTKKNN", "0",
         false, true, "6,", "7,", false, ""},
        {"codes, four of seven read as numbers",
         "iata,latitude,longitude\r\n0E0,31.9,-89.2\r\n4E9,30.6,-95.1\r\n0D1,42.3,-86.2\r\n1E5,34."
         "9,-106.0\r\n00M,35.7,-118.4\r\nABQ,35.0,-106.6\r\nBTR,30.5,-91.1\r\n",
         ",", "nd", "KNN", "0", false, true, "2,", "3,", false, ""},
        {"one number among texts", "1,a,5\r\n2,4E9,6\r\n3,b,7\r\n4,c,8\r\n", ",", "d", "NKN", "0",
         false, false, "1,", "3,", false, ""},
        {"numbers in four of five filled cells",
         "1,,5\r\n2,7,6\r\n3,n/a,7\r\n4,8,8\r\n5,9,9\r\n6,1,1\r\n", ",", "d", "NNN", "0", false,
         false, "1,", "2,3,", false, ""},
        {"numbers in half of the filled cells", "1,,5\r\n2,7,6\r\n3,n/a,7\r\n4,,8\r\n", ",", "d",
         "NTN", "0", false, false, "1,", "3,", false, ""},
        {"numbers before names",
         "zip_code,latitude,longitude,city,state,county\r\n00501,40.922326,-72.637078,Holtsville,"
         "NY,Suffolk\r\n00544,40.922326,-72.637078,Holtsville,NY,Suffolk\r\n",
         ",", "nd", "NNNKKK", "0", false, true, "1,", "2,3,", false, ""},
        {"dates in X, a text after the numbers",
         "date,precipitation,temp_max,weather\r\n2012-01-01,0.0,12.8,drizzle\r\n2012-01-02,10.9,10."
         "6,rain\r\n",
         ",", "nd", "DNNK", "0", false, true, "1,", "2,3,", true, ""},
        {"trading days month/day/year",
         "Date,Open,Close\r\n2/27/2003,8.1,8.3\r\n2/28/2003,8.3,8.2\r\n3/3/2003,8.2,8.4\r\n", ",",
         "nd", "DNN", "0", false, true, "1,", "2,3,", true, ""},
        {"dates and times apart by a blank",
         "2015/01/01 01:00:00 3.5\r\n2015/01/01 02:00:00 3.7\r\n2015/01/01 03:00:00 3.6\r\n", " ",
         "d", "DDN", "0", false, false, "1 ", "3 ", true, ""},
        {"dates with their times in one field",
         "2010-01-01T01:00:00;5\r\n2010-01-01T02:00:00;6\r\n", ";", "d", "DN", "0", false, false,
         "1;", "2;", true, ""},
        {"two-digit years", "01/06/93;7\r\n01/07/93;8\r\n", ";", "d", "DN", "0", false, false, "1;",
         "2;", true, ""},
        {"dates day.month.year", "01.06.1993;7\r\n02.06.1993;8\r\n", ";", "d", "DN", "0", false,
         false, "1;", "2;", true, ""},
        {"numbers grouped by points", "1.234.567;7\r\n2.345.678;8\r\n", ";", "d", "NN", "0", false,
         false, "1;", "2;", false, ""},
        {"times of day in X", "12:30,5,x\r\n12:45,6,y\r\n", ",", "d", "DNK", "0", false, false,
         "1,", "2,", true, ""},
        {"years in X", "1990,5\r\n1991,6\r\n", ",", "d", "NN", "0", false, false, "1,", "2,", false,
         ""},
        {"gaps and a text among numbers", "1,,a\r\n2,n/a,b\r\n3,7,c\r\n4,8,d\r\n5,9,e\r\n6,5,f\r\n",
         ",", "d", "NNK", "0", false, false, "1,", "2,", false, ""},
        {"names before one column of numbers", "Paris,3\r\nRome,4\r\n", ",", "d", "KN", "0", false,
         false, "1,", "2,", true, ""},
        {"teams and ranks apart by blanks",
         "Gonzaga 1 34.5 West\r\nBaylor 2 31.2 South\r\nIllinois 3 29.8 Midwest\r\n", " ", "d",
         "KNNK", "0", false, false, "2 ", "3 ", false, ""},
        {"no numbers at all", "a,b,c\r\nd,e,f\r\n", ",", "d", "KKK", "0", false, false, "1,",
         "2,3,", false, "hold no numbers"},
        {"data from the first line", kSilver, " ", "d", "NNN", "0", false, false, "1 ", "2 3 ",
         false, ""},
        {"one data line", "10,280\r\n", ",", "d", "NN", "0", false, false, "1,", "2,", false, ""},
        {"commas", "1,-0.0311\r\n2,0.1504\r\n3,-0.0127\r\n", ",", "d", "NN", "0", false, false,
         "1,", "2,", false, ""},
        {"a header above the data", "x y err\r\n" + kSilver, " ", "nd", "NNN", "0", false, true,
         "1 ", "2 3 ", false, ""},
        {"a header written as a comment", "# z c t\r\n" + kSilver, " ", "nd", "NNN", "0", false,
         true, "1 ", "2 3 ", false, ""},
        {"a header below a comment", kFinance, ",", "cnd", "NNN", "1", false, true, "1,", "2,3,",
         false, ""},
        {"a header below a title", "Silver prices\r\nx y err\r\n" + kSilver, " ", "tnd", "NNN", "0",
         true, true, "1 ", "2 3 ", false, ""},
        {"a header below a title, commas", "Prices\r\nx,y\r\n1,2\r\n3,4\r\n", ",", "tnd", "NN", "0",
         true, true, "1,", "2,", false, ""},
        {"a header below a line of as many fields", "a b c\r\nx y err\r\n" + kSilver, " ", "nnd",
         "NNN", "1", false, true, "1 ", "2 3 ", false, ""},
        {"a header above a rule", "x y err\r\n#########\r\n" + kSilver, " ", "nrd", "NNN", "1",
         false, true, "1 ", "2 3 ", false, ""},
        {"a header above a rule of dashes", "x y err\r\n----- ----- -----\r\n" + kSilver, " ",
         "nrd", "NNN", "1", false, true, "1 ", "2 3 ", false, ""},
        {"a title above the data", "Silver, 1990 to 1999\r\n" + kSilver, " ", "td", "NNN", "0",
         true, false, "1 ", "2 3 ", false, ""},
        {"a title above a header above a rule", "Silver\r\nx y err\r\n-----\r\n" + kSilver, " ",
         "tnrd", "NNN", "2", false, true, "1 ", "2 3 ", false, ""},
        {"a title that a number starts", "2023 results\r\n1 10\r\n2 11\r\n3 12\r\n", " ", "d", "NK",
         "0", false, false, "1 ", "2 ", false, ""},
        {"a dive log", kDiveLog, " ", "cccccd", "NNN", "5", false, false, "1 ", "2 3 ", false, ""},
        {"a comment naming the columns in a sentence", "# 3 columns: z, c, t\r\n" + kSilver, " ",
         "cd", "NNN", "1", false, false, "1 ", "2 3 ", false, ""},
        {"a rule alone above the data", "#########\r\n" + kSilver, " ", "rd", "NNN", "1", false,
         false, "1 ", "2 3 ", false, ""},
        {"a bare comment mark below a comment", "# leap seconds\r\n#\r\n" + kSilver, " ", "crd",
         "NNN", "2", false, false, "1 ", "2 3 ", false, ""},
        {"soundvel", kSoundVelocity, " ", "ccccbnbd", "NNN", "7", false, false, "1 ", "2 3 ", false,
         ""},
        {"a count line", kCountLine, ",", "kd", "NNNNN", "1", false, false, "1,", "2,3,4,5,", false,
         ""},
        {"cities with degree signs", kCities, "\t", "d", "KKNNN", "0", false, false, "3\t",
         "4\t5\t", false, ""},
        {"names beside one column of numbers, TABs", "Paris\t3\r\nRome\t4\r\nWien\t2\r\n", "\t",
         "d", "KN", "0", false, false, "1\t", "2\t", true, ""},
        {"names beside numbers with a unit sign",
         "Paris;48.86\u00b0\r\nRome;41.9\u00b0\r\nWien;48.2\u00b0\r\n", ";", "d", "KN", "0", false,
         false, "1;", "2;", true, ""},
        {"an export with decimal commas",
         "Tag;Temperatur;Niederschlag\r\n1;0,41;19,1\r\n2;-1,5;0,3\r\n3;2,25;12\r\n4;1,5E1;7,"
         "75\r\n",
         ";", "nd", "N,N", "0", false, true, "1;", "2;3;", false, ""},
        {"late series", lateSeries(), ",", "nd", "NN---N", "0", false, true, "1,", "2,6,", false,
         ""},
        {"gaps written as -",
         "Region\tAustria\tHungary\tBelgium\r\n1\t234081\t181288\t18167\r\n2\t668209\t808511\t-"
         "\r\n3\t453649\t442693\t33746\r\n4\t32868\t30680\t-"
         "\r\n5\t3563\t7861\t15846\r\n6\t24860\t3469\t4817\r\n7\t67106\t36637\t12189\r\n8\t20621\t5"
         "401\t18575\r\n",
         "\t", "nd", "NNNN", "0", false, true, "1\t", "2\t3\t4\t", false, ""},
        {"texts among numbers in half the cells",
         "x,y,q\r\n1,5,n/a\r\n2,6,7\r\n3,7,n/a\r\n4,8,9\r\n", ",", "nd", "NNT", "0", false, true,
         "1,", "2,", false, ""},
        {"two such columns", "x,y,q,r\r\n1,5,n/a,a\r\n2,6,7,8\r\n3,7,n/a,b\r\n4,8,9,9\r\n", ",",
         "nd", "NNTK", "0", false, true, "1,", "2,", false, ""},
        {"a logger's header naming fewer columns", unnamedValues(), " ", "nd", "DDNNNNNNNNNN", "0",
         false, true, "1 ", "3 4 5 6 ", true, ""},
        {"dates and decimal commas",
         "date;close\r\n2/27/2003;8,3\r\n2/28/2003;8,2\r\n3/3/2003;8,4\r\n", ";", "nd", "D,", "0",
         false, true, "1;", "2;", true, ""},
        {"20 comment lines", exportWithComments(), ",", "ccccccccccccccccccccd", "NNN", "20", false,
         false, "1,", "2,3,", false, ""},
        {"a header above a rule, semicolons", "depth;temp\r\n##########\r\n10;4.5\r\n20;4.1\r\n",
         ";", "nrd", "NN", "1", false, true, "1;", "2;", false, ""},
        {"a comment and a blank line before ranges",
         "# ranges\r\n\r\n16777216,16777471,3\r\n16777472,16778239,7\r\n16778240,16779263,3\r\n",
         ",", "cbd", "NNN", "2", false, false, "1,", "2,3,", false, ""},
        {"TAB data under a title", "Table 3 of 1990\r\n1\t10\t20\r\n2\t11\t21\r\n", "\t", "td",
         "NNN", "0", true, false, "1\t", "2\t3\t", false, ""},
        {"a world outline under a comment",
         "# world\r\n-92.32  48.24\r\n-88.13  48.92\r\n-83.11  46.27\r\n", " ", "cd", "NN", "1",
         false, false, "1 ", "2 ", false, ""},
        {"modes under a comment", "# mode\r\n1;1;0;69\r\n1;2;0;34\r\n1;3;0;35\r\n", ";", "cd",
         "NNNN", "1", false, false, "1;", "2;3;4;", false, ""},
        {"rates under a comment",
         "# rate\r\n2000-01-01\t4.0\r\n2000-02-01\t4.1\r\n2000-03-01\t4.0\r\n", "\t", "cd", "DN",
         "1", false, false, "1\t", "2\t", true, ""},
        {"a header with numbers among its words",
         "x1;spirala 1;x2;spirala "
         "2\r\n13;0;-4.5;7.7\r\n12.3;3.1;-6.1;6.2\r\n10.9;5.9;-7.4;4.4\r\n8.9;8.3;-8.1;2.4\r\n6.5;"
         "10.1;-8.2;0.3\r\n",
         ";", "nd", "NNNN", "0", false, true, "1;", "2;3;4;", false, ""},
        {"a mark among the first data line's numbers",
         "x,y\r\n1,n/a\r\n2,5\r\n3,6\r\n4,7\r\n5,8\r\n", ",", "nd", "NN", "0", false, true, "1,",
         "2,", false, ""},
        {"names alone", "a,b\r\nc,d\r\n", ",", "d", "KK", "0", false, false, "1,", "2,", false,
         "hold no numbers"},
        {"codes in X beside one column", "iata,lat\r\n4D9,40.09\r\n00M,31.95\r\nABQ,35.04\r\n", ",",
         "nd", "KN", "0", false, true, "1,", "2,", true, ""},
        {"a ; export split at nothing", "1;0,41;2\r\n2;19,1;3\r\n3;7,5;4\r\n", ";", "d", "N,N", "0",
         false, false, "1;", "2;3;", false, ""},
        {"orbits", orbits(), "\t", "cnrd", "KNNNN", "2", false, true, "2\t", "3\t4\t5\t", false,
         ""},
        {"share prices", kSharePrices, ",", "nd", "DNNNNN", "0", false, true, "1,", "2,3,4,5,6,",
         true, ""},
        {"dates month first", "Date;Close\r\nSep-19-2003;29.96\r\nSep-18-2003;29.50\r\n", ";", "nd",
         "DN", "0", false, true, "1;", "2;", true, ""},
        {"dates with blanks in TAB fields",
         "Date\tClose\r\n19 Sep 2003\t29.96\r\n18 Sep 2003\t29.50\r\n", "\t", "nd", "DN", "0",
         false, true, "1\t", "2\t", true, ""},
        {"dates with a month's name apart by blanks",
         "19 Sep 2003 29.96 100\r\n18 Sep 2003 29.50 120\r\n17 Aug 2003 28.50 90\r\n", " ", "d",
         "DDDNN", "0", false, false, "1 ", "4 5 ", true, ""},
        {"dates month first apart by blanks",
         "Date Close\r\nSep 19 2003 29.96\r\nSep 18 2003 29.50\r\nAug 17 2003 28.50\r\n", " ", "nd",
         "DDDN", "0", false, true, "1 ", "4 ", true, ""},
        {"dates year first apart by blanks", "2003 Sep 19 29.96\r\n2003 Sep 18 29.50\r\n", " ", "d",
         "DDDN", "0", false, false, "1 ", "4 ", true, ""},
        {"months apart by blanks from whole numbers", "Jan 12 30\r\nFeb 14 31\r\nMar 9 28\r\n", " ",
         "d", "DNN", "0", false, false, "1 ", "2 3 ", true, ""},
        {"dates year first", "Date,Close\r\n2003-Sep-19,29.96\r\n2003-Sep-18,29.50\r\n", ",", "nd",
         "DN", "0", false, true, "1,", "2,", true, ""},
        {"tumours", tumours(), ",", "kd", "NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN", "1", false, false,
         "1,", "2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,",
         false, ""},
        {"wines", kWines, ",", "kd", "NNNNNNNNNNNNNN", "1", false, false, "1,",
         "2,3,4,5,6,7,8,9,10,11,12,13,14,", false, ""},
        {"a count line of two numbers alone above a header", kHouses, ",", "knd", "NNNNNNNNNNNNNN",
         "1", false, true, "1,", "2,3,4,5,6,7,8,9,10,11,12,13,14,", false, ""},
        {"a count line of two numbers alone", "178,13" + kWines.substr(kWines.find("\r\n")), ",",
         "kd", "NNNNNNNNNNNNNN", "1", false, false, "1,", "2,3,4,5,6,7,8,9,10,11,12,13,14,", false,
         ""},
        {"dotted address ranges", kDottedRanges, ",", "d", "TTK", "0", false, false, "1,", "2,3,",
         false, "hold no numbers"},
        {"address ranges", kAddressRanges, ",", "d", "TTK", "0", false, false, "1,", "2,3,", false,
         "hold no numbers"},
        {"a header alone", "x,y,z\r\n", ",", "n", "KKK", "0", false, true, "1,", "2,3,", false,
         "No data line after"},
        {"a title and a header alone", "Prices\r\nDate,Close\r\n", ",", "tn", "KK", "0", true, true,
         "1,", "2,", false, "No data line after"},
        {"a word alone", "name\r\n", " ", "o", "K", "0", false, true, "1 ", "", false,
         "No data line after"},
    };
    return table;
}

// Turns the kinds of the lines into the row's notation, so that a failed check prints two short
// strings that can be compared by eye.
std::string lineLetters(const plot_detail::FileShape& shape) {
    std::string letters;
    // The enumerator's value is the index into the letters, so their order must follow that of
    // LineKind: 0 gives c, 3 gives t, 6 gives d. A kind inserted into the enumeration shifts the
    // letters after it, and a kind added at the end needs a letter of its own here.
    for (const LineKind kind : shape.lines)
        letters += "cbrtnkdo"[static_cast<std::size_t>(kind)];
    return letters;
}

// Does for the columns what lineLetters does for the lines, with the same tie to the order of an
// enumeration, here ColumnKind: 0 gives -, 1 gives N, 2 gives the comma, 5 gives T.
std::string columnLetters(const plot_detail::FileShape& shape) {
    std::string letters;
    // The columns are asked for their kind one by one through an index from 0, while the form
    // counts them from 1: the letter at index 5 of "KTKKKNN" belongs to the column that X names as
    // "6,".
    for (std::size_t c = 0; c < shape.columns.size(); ++c)
        letters += "-N,DKT"[static_cast<std::size_t>(shape.columns.kind(c))];
    return letters;
}

// Adds to the form fixture the one path that both tests use. The temporary folder, the form's pod,
// the service that records boxes and the dialog come from the base class.
class FileShapes : public PlotFormTest {
  protected:
    // The name must stay the same as the one passed to folder.write in both tests, or they would
    // read a file that no row has written.
    std::string dataFile() const { return folder / "data.dat"; }
};

// Checks two things on each row: the shape as fileShapeOf returns it, and the fields that the two
// form functions fill in from the same file. A row that fails in the first part points to the
// reading of the file, one that fails only in the second to the proposal made from it. All checks
// are EXPECT, so one bad row does not hide those after it.
TEST_F(FileShapes, EachFileGivesItsShapeAndSelectProposesFromIt) {
    for (const Shape& s : shapes()) {
        SCOPED_TRACE(s.what);
        // Comes before anything that takes the path, because each row puts its own text under the
        // one name.
        folder.write("data.dat", s.data);
        plot_detail::ShapeRules rules;
        // Set for the direct call only. The two form functions below get nothing but the pod, so
        // this object has no effect on what they propose.
        rules.textX = true;
        const plot_detail::FileShape shape = plot_detail::fileShapeOf(dataFile(), rules);
        EXPECT_EQ(shape.delimiter, s.delimiter);
        EXPECT_EQ(lineLetters(shape), s.lines);
        EXPECT_EQ(columnLetters(shape), s.columns);

        // A fresh start-up pod for each row, so that what was proposed for one file cannot pass
        // for the proposal of the next.
        pod = fSuperPlotStartUp();
        pod[kPlotDataFile] = dataFile();
        pod[kPlotDelimiter] = "";
        // The 9 here and the 7 and 8 below are marks that show whether a field was written. They
        // carry no delimiter, and no row expects them as a real proposal. The empty file must
        // leave all three as they are; the file of two comment lines must change Skip lines to 2
        // but leave the 7 and the 8.
        pod[kPlotSkipLines] = "9";
        pod[kPlotXColumns] = "7";
        pod[kPlotYColumns] = "8";
        // Both calls work on the same pod, and in this order. The checks come after the second
        // one, so they see the joint result and do not tell which of the two wrote a field.
        fSuperPlotDelimiter(pod);
        fSuperPlotStolpAzur(pod);
        EXPECT_EQ(pod[kPlotSkipLines].strOr(""), s.skip);
        // One field holds both ticks as a pair, title first and labels second; swapping them would
        // still compile. The values are compared as printed by show, which lets an array, a text
        // and a truth value be checked in the same way and be read in the failure message.
        EXPECT_EQ(show(pod[kPlotReadFromFile]), show(Array{s.title, s.labels}));
        EXPECT_EQ(show(pod[kPlotXColumns]), show(s.x));
        EXPECT_EQ(show(pod[kPlotYColumns]), show(s.y));
        EXPECT_EQ(show(pod[kPlotXAsString]), show(s.xAsText));
    }
    // Stands after the loop, and the record is not cleared between rows, so it covers all files at
    // once. Even the files that cannot be drawn must raise no box here: the two functions stay
    // silent when they are called directly.
    EXPECT_TRUE(service.boxes().empty());
}

// Select never proposes what its own checks refuse: on each file, Select in a new form tells at
// most once, and Plot right after it draws with no box, or shows one that names what the file
// lacks.
TEST_F(FileShapes, PlotRightAfterSelectRaisesNoBoxOrOneThatNamesWhatTheFileLacks) {
    // Each pass goes through the whole path of a user: a new form, a file picked with Select, then
    // Plot with the fields just as Select left them. Nothing is corrected in between, so a
    // proposal that Plot refuses shows up as a box.
    for (const Shape& s : shapes()) {
        SCOPED_TRACE(s.what);
        folder.write("data.dat", s.data);
        pod = fSuperPlotStartUp();
        // Left empty so that the path can only come from the click on Select. It is set before
        // openForm, together with the two switches below, so that the form opens with these
        // values.
        pod[kPlotDataFile] = "";
        pod[kPlotCapturePicture] = false;
        pod[kPlotClipboard] = false;
        openForm();
        // Drops what opening the form may have shown, so that the count after Select holds only
        // boxes from that click.
        service.shown.clear();
        // The answer that the service gives when Select asks for a file, so it has to be in place
        // before the click.
        service.files = {dataFile()};
        click(button("Select"));
        // One box is allowed, since Select may itself tell what is wrong with a file such as the
        // empty one. The boxes are printed on failure because the count alone would not say what
        // was shown.
        EXPECT_LE(service.boxes().size(), 1u) << ::testing::PrintToString(service.boxes());
        // Without this, a box from Select would be counted as one from Plot, and rows with an
        // empty `lacks` could fail for the wrong reason.
        service.shown.clear();
        click(button("Plot"));
        // Closes the graphs before the boxes are read, so a box raised while closing counts as
        // well, and no graph of this row is still open when the next form comes up.
        closeGraphs();
        const std::vector<std::string> boxes = service.boxes();
        // An empty text cannot go through the search below, as find("") succeeds in any string. It
        // stands for the stricter claim that there is no box at all.
        if (*s.lacks == '\0') {
            EXPECT_EQ(boxes, std::vector<std::string>{});
        } else {
            // An ASSERT and not an EXPECT, because front() on an empty vector is undefined. It
            // leaves the test function at once, so after a wrong count the remaining rows are not
            // run.
            ASSERT_EQ(boxes.size(), 1u) << ::testing::PrintToString(boxes);
            EXPECT_NE(boxes.front().find(s.lacks), std::string::npos) << boxes.front();
        }
        // Each row opens its own form, so this one has to go before the next pass calls openForm
        // again.
        dialog->destroy();
    }
}

}  // namespace
