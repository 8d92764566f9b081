/*
 * Checks how lines of text become fields, numbers and tables, and how lists of lines are read,
 * searched and written. The tests climb from one line to whole files: first the splitters, then
 * two fast readers of numeric lines that must agree with them, then the table readers that work
 * from a name, an open handle or a pipe. Temporary folders hold the input. Where several functions
 * promise the same result, one case table drives them all, so a change to one has to be carried to
 * its partners.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/gui_test.h"
#include "tests/support/test_helpers.h"
#include "ulk2win/files/files.h"

namespace {

// A blank as delimiter differs from the others: a run of blanks counts once, so no empty fields
// arise and dropEmpty changes nothing.
TEST(LineToFields, SplittingRules) {
    struct Case {
        std::string line, delimiter;
        bool dropEmpty;
        Array fields;
    };
    // For the other delimiters, one at the start opens an empty field, but one at the end does not
    // close with one: "1,2," has two fields and "1,2,," three. Blanks and TABs after a delimiter
    // are cut, while blanks before the next one stay, as in "1 ". Only the first character of a
    // longer delimiter splits, so "1<>2" leaves ">2", and an empty delimiter keeps the line whole.
    const Case cases[] = {
        {"1  2   3", " ", true, {"1", "2", "3"}},
        {"1  2   3", " ", false, {"1", "2", "3"}},
        {"  1 2  ", " ", false, {"1", "2"}},
        {"1, 2,,3 ", ",", true, {"1", "2", "3 "}},
        {"1, 2,,3 ", ",", false, {"1", "2", "", "3 "}},
        {"1,2,", ",", false, {"1", "2"}},
        {"1,2,,", ",", false, {"1", "2", ""}},
        {"1,2,  ", ",", false, {"1", "2"}},
        {" ,1", ",", false, {"", "1"}},
        {" ,1", ",", true, {"1"}},
        {"1 ,2", ",", false, {"1 ", "2"}},
        {"1, \t2", ",", false, {"1", "2"}},
        {"a;b:c", ";", false, {"a", "b:c"}},
        {"1\t\t3", "\t", false, {"1", "", "3"}},
        {"1\t\t3", "\t", true, {"1", "3"}},
        {"\t1\t2", "\t", false, {"", "1", "2"}},
        {"1\t 2", "\t", false, {"1", "2"}},
        {"1<>2<>3", "<>", false, {"1", ">2", ">3"}},
        {",", ",", true, {}},
        {",", ",", false, {""}},
        {"    ", " ", false, {}},
        {"", ",", false, {}},
        {"abc", "", false, {"abc"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(show(c.line) + " at " + show(c.delimiter) + (c.dropEmpty ? " drop" : " keep"));
        EXPECT_EQ(show(fLine2Array(c.line, c.delimiter, c.dropEmpty)), show(c.fields));
    }
    // Left out, the delimiter is a blank.
    EXPECT_EQ(show(fLine2Array("x  y")), show(Array{"x", "y"}));
}

// A data line's field in double quotes is one field whatever it holds, as spreadsheets write
// names that hold the delimiter; the texts of a description keep their quotes as written.
TEST(LineToFields, QuotedFieldsOfDataLines) {
    struct Case {
        const char* what;
        std::string line, delimiter;
        bool dropEmpty;
        Array fields;
        // False where a quote that opens a field is still open when the line ends; splitDataLine
        // reports this as its result.
        bool closed = true;
    };
    // A quote has meaning only as the first character of a field, after blanks are passed. Inside,
    // two quotes stand for one, and the next single quote closes. In "ab"cd ,e the text after the
    // closing quote is joined on, giving "abcd " with its blank. An empty quoted field survives
    // dropEmpty, because quotes mark it as written, whereas nothing between two delimiters would
    // be dropped.
    const Case cases[] = {
        {"the delimiter inside quotes",
         R"(00C,"Union County, Troy Shelton",OH,39.8,-84.1)",
         ",",
         false,
         {"00C", "Union County, Troy Shelton", "OH", "39.8", "-84.1"}},
        {"a doubled quote is one quote",
         R"("5"" screen","say ""hi""",3)",
         ",",
         false,
         {R"(5" screen)", R"(say "hi")", "3"}},
        {"a quote not at a field's start is a character",
         R"(1,in"fl,2"x,"a)",
         ",",
         false,
         {"1", R"(in"fl)", R"(2"x)", "a"},
         false},
        {"a quote not closed runs to the line's end",
         R"(1,"Union County, Troy,OH,39.8)",
         ",",
         false,
         {"1", "Union County, Troy,OH,39.8"},
         false},
        {"a lone quote at the end", "1,\"", ",", false, {"1", ""}, false},
        {"blanks around the quotes are not part of it",
         R"(  "a b" , "c" ,d)",
         ",",
         false,
         {"a b", "c", "d"}},
        {"what follows the closing quote is kept", R"("ab"cd ,e)", ",", false, {"abcd ", "e"}},
        {"quoted blanks and empty fields", R"("", " ",,"x")", ",", false, {"", " ", "", "x"}},
        {"an empty quoted field is a field written", R"("",1)", ",", true, {"", "1"}},
        {"quoted numbers", R"("1.5","-2")", ",", false, {"1.5", "-2"}},
        {"blanks: a quoted name is one field, runs of blanks one delimiter",
         R"(1  "New York"   2 "a""b")",
         " ",
         false,
         {"1", "New York", "2", R"(a"b)"}},
        {"TABs inside quotes", "\"a\tb\"\t\t3", "\t", false, {"a\tb", "", "3"}},
        {"semicolons with decimal commas",
         R"("Wien; Nord";1,5)",
         ";",
         false,
         {"Wien; Nord", "1,5"}},
        {"a delimiter at the end gives no empty field", R"("a",)", ",", false, {"a"}},
        {"two delimiters at the end give one", R"("a",,)", ",", false, {"a", ""}},
    };
    // Used again for every case, so a splitter that left texts of the previous line behind would
    // fail.
    DataFields texts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both forms must agree on each line: dataLineFields returns an Array, while splitDataLine
        // fills string views in `texts` and tells whether the quotes were closed.
        EXPECT_EQ(show(dataLineFields(c.line, c.delimiter, c.dropEmpty)), show(c.fields));
        EXPECT_EQ(splitDataLine(c.line, c.delimiter, c.dropEmpty, texts), c.closed);
        Array fromTexts;
        for (const std::string_view text : texts.texts)
            fromTexts.push(text);
        EXPECT_EQ(show(fromTexts), show(c.fields));
        // The fields joined again split into the same fields.
        if (!c.dropEmpty && c.closed) {
            // Lines with dropped fields or an open quote are left out of this round trip, as what
            // they lost or left open is not in the joined line.
            EXPECT_EQ(show(dataLineFields(joinDataFields(c.fields, c.delimiter), c.delimiter)),
                      show(c.fields));
        }
        std::vector<PlainField> numbers;
        // The fast reader must refuse a line with quotes, even one of quoted numbers such as
        // "1.5","-2", and leave it to the splitter.
        EXPECT_FALSE(plainDecimalFields(c.line, c.delimiter, c.dropEmpty, numbers));
    }
    // fLine2Array gives quotes no meaning: with a comma as delimiter, "a,b" breaks in two and each
    // half keeps its quote.
    EXPECT_EQ(show(fLine2Array(R"("a,b";"c")", ";")), show(Array{R"("a,b")", R"("c")"}));
    EXPECT_EQ(show(fLine2Array(R"("a,b",c)", ",")), show(Array{R"("a)", R"(b")", "c"}));
}

// Without a double quote a data line is split as fLine2Array splits it.
TEST(LineToFields, DataLinesWithoutQuotesAreSplitAsBefore) {
    const char* lines[] = {"1  2   3", "  1 2  ", "1, 2,,3 ", "1,2,",  "1,2,,",
                           " ,1",      "1 ,2",    "1, \t2",   "a;b:c", "1\t\t3",
                           "\t1\t2",   ",",       "    ",     "",      "abc"};
    DataFields texts;
    for (const char* line : lines) {
        // Each line meets every delimiter and both settings, 15 x 6 x 2 = 180 splits, so most
        // pairs are not natural ones, such as a comma line split at TABs.
        for (const std::string delimiter : {" ", ",", ";", "\t", "<>", ""}) {
            for (const bool dropEmpty : {true, false}) {
                SCOPED_TRACE(show(line) + " at " + show(delimiter));
                const Array fields = fLine2Array(line, delimiter, dropEmpty);
                EXPECT_EQ(show(dataLineFields(line, delimiter, dropEmpty)), show(fields));
                EXPECT_TRUE(splitDataLine(line, delimiter, dropEmpty, texts));
                ASSERT_EQ(texts.texts.size(), fields.size());
                // Array counts from 1 and the vector from 0, hence the shifted index.
                for (std::size_t i = 0; i < fields.size(); ++i)
                    EXPECT_EQ(texts.texts[i], fields[i + 1].text());
            }
        }
    }
}

// A title line that is one text in quotes reads as that text; any other line is no such text.
TEST(LineToFields, ATextInQuotes) {
    // Blanks around the quotes are allowed. An empty text in quotes is a result of its own,
    // distinct from no result.
    EXPECT_EQ(quotedText(R"(  "Airports, 2020" )"), std::optional<std::string>("Airports, 2020"));
    EXPECT_EQ(quotedText(R"("say ""hi""")"), std::optional<std::string>(R"(say "hi")"));
    EXPECT_EQ(quotedText(R"("")"), std::optional<std::string>(""));
    // Refused are text outside the quotes, a quote left open, a text without quotes, a quote in
    // the middle, an empty line and a trailing delimiter.
    for (const char* text : {R"("A" and "B")", R"("open)", "plain", R"(a "b")", "", R"("a",)"})
        EXPECT_EQ(quotedText(text), std::nullopt) << text;
}

// A line of plain decimals is split and read in one pass: it must give the fields that the
// split gives, each read as its own text is; any other line is left to the split.
TEST(LineToFields, PlainDecimalLinesGiveTheFieldsOfTheSplit) {
    struct Case {
        std::string line, delimiter;
        bool dropEmpty, plain;
    };
    // `plain` says whether the fast reader may take the line. One unfit field refuses all of it: a
    // letter, an exponent, a sign or point without a digit, or the number of sixteen digits. The
    // delimiter counts too: a point or minus sign could belong to a number, and one of two
    // characters or none is refused. A closing CR and lines without any field are accepted.
    const Case cases[] = {
        {"1  2.5   -3", " ", false, true},
        {"  +1 .5 -7.  ", " ", false, true},
        {"1, 2,,3 ", ",", false, true},
        {"1, 2,,3 ", ",", true, true},
        {" ,1", ",", false, true},
        {"1,2,  ", ",", false, true},
        {"1\t\t3", "\t", false, true},
        {"\t1\t 2", "\t", false, true},
        {"1 ;2;\r", ";", false, true},
        {"    ", " ", false, true},
        {"", ",", false, true},
        {"1 2x", " ", false, false},
        {"12abc 3", " ", false, false},
        {"-. 3", " ", false, false},
        {". 3", " ", false, false},
        {"1e5 3", " ", false, false},
        {"1 n/a", " ", false, false},
        {"1234567890123456 1", " ", false, false},
        {"1.5.5", ".", false, false},
        {"1-2", "-", false, false},
        {"1<>2", "<>", false, false},
        {"1 2", "", false, false},
    };
    std::vector<PlainField> numbers;
    DataFields fields;
    const std::vector<std::string_view>& texts = fields.texts;
    for (const Case& c : cases) {
        SCOPED_TRACE(show(c.line) + " at " + show(c.delimiter) + (c.dropEmpty ? " drop" : " keep"));
        ASSERT_EQ(plainDecimalFields(c.line, c.delimiter, c.dropEmpty, numbers), c.plain);
        // After a refusal the contents of `numbers` mean nothing, so they are not looked at.
        if (!c.plain) continue;
        splitDataLine(c.line, c.delimiter, c.dropEmpty, fields);
        ASSERT_EQ(numbers.size(), texts.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(numbers[i].empty, texts[i].empty());
            // An empty field is marked as such and has no number to compare.
            if (texts[i].empty()) continue;
            PlainDecimal read;
            // Reading each split text alone gives the reference value for the single pass.
            ASSERT_TRUE(plainDecimalCell(texts[i], read));
            EXPECT_EQ(numbers[i].number.value(), read.value());
            // The sign is compared by itself, since floating-point equality takes -0 for 0.
            EXPECT_EQ(numbers[i].number.negative, read.negative);
        }
    }
}

// A line of decimals with decimal commas is split and read in one pass as well: it gives the
// fields that the split gives, each a whole number or a decimal with its comma between two
// digits, read as the same text with a point is; any other line is left to the split.
TEST(LineToFields, DecimalCommaLinesGiveTheFieldsOfTheSplit) {
    struct Case {
        std::string line, delimiter;
        bool read;
    };
    // A comma needs a digit on both sides and may appear once in a field, so "5,", ",5" and
    // "1,234,5" refuse the line. A point refuses it too, while whole numbers need no comma. A
    // comma as delimiter is refused because "1,5" would then be two fields.
    const Case cases[] = {
        {"1;0,41;-19,1", ";", true},   {" 2 ;;+3,25 ;\r", ";", true}, {"1\t0,5\t7", "\t", true},
        {"1  0,41   19,1", " ", true}, {"1;2;3", ";", true},          {"1;0.41", ";", false},
        {"1;5,", ";", false},          {"1;,5", ";", false},          {"1;1,234,5", ";", false},
        {"1;1,5E3", ";", false},       {"1;1,5 kg", ";", false},      {"1,5", ",", false},
        {"1.5", ".", false},
    };
    std::vector<PlainField> numbers;
    DataFields fields;
    for (const Case& c : cases) {
        SCOPED_TRACE(show(c.line) + " at " + show(c.delimiter));
        ASSERT_EQ(commaDecimalFields(c.line, c.delimiter, false, numbers), c.read);
        if (!c.read) continue;
        splitDataLine(c.line, c.delimiter, false, fields);
        ASSERT_EQ(numbers.size(), fields.texts.size());
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            EXPECT_EQ(numbers[i].empty, fields.texts[i].empty());
            if (numbers[i].empty) continue;
            // The reference reader knows only the point, so the comparison works on a copy with
            // the comma replaced: "0,41" is read as "0.41".
            std::string pointed(fields.texts[i]);
            std::replace(pointed.begin(), pointed.end(), ',', '.');
            PlainDecimal read;
            ASSERT_TRUE(plainDecimalCell(pointed, read)) << pointed;
            EXPECT_EQ(numbers[i].number.value(), read.value());
            EXPECT_EQ(numbers[i].number.negative, read.negative);
        }
    }
}

// Gives each test a temporary folder of its own and a helper for reading through a handle.
class ColumnData : public ::testing::Test {
  protected:
    TempFolder folder;

    // Reads a file of these bytes through an open handle; `position` receives where the
    // handle stands afterwards.
    Array readOpen(const std::string& bytes, long skip, const std::string& delimiter, bool convert,
                   bool dropEmpty, long* position = nullptr) {
        // The same name is written again on each call, and the file stays after the helper
        // returns, so callers can read it by name as well.
        folder.write("data.txt", bytes);
        const int h = FOPEN(folder / "data.txt");
        Array table = fReadFile2ArrayM_Open(h, skip, delimiter, convert, dropEmpty);
        // Moving by 0 from the current place changes nothing and returns the position; it has to
        // be asked before the handle is closed.
        if (position) *position = FSEEK(h, 0, kSeekCur);
        FCLOSE(h);
        return table;
    }
};

TEST_F(ColumnData, RowTablesFromFiles) {
    // One field of 2000 characters, to show that a long line is neither cut nor split in two.
    const std::string wide(2000, '7');
    struct Case {
        std::string name, bytes;
        long skip;
        std::string delimiter;
        bool convert, dropEmpty;
        Array table;
    };
    // A line of blanks or TABs ends the data even when TAB is the delimiter, but a line holding
    // only a comma does not: with empty fields dropped it has no fields and is passed over. Rows
    // are not filled up to equal lengths. With conversion on, "2.5;x;-3" gives 2.5, 0 and -3, as a
    // text that is no number becomes 0. Skipping more lines than the file has gives an empty
    // table.
    const Case cases[] = {
        {"CR LF", "1 2\r\n3 4\r\n", 0, " ", false, true, Table{Array{"1", "2"}, Array{"3", "4"}}},
        {"LF", "1 2\n3 4\n", 0, " ", false, true, Table{Array{"1", "2"}, Array{"3", "4"}}},
        {"unterminated", "1 2\r\n3 4", 0, " ", false, true,
         Table{Array{"1", "2"}, Array{"3", "4"}}},
        {"header skipped", "title\r\nx y\r\n1 2\r\n", 2, " ", false, true, Table{Array{"1", "2"}}},
        {"first blank line ends the data", "1\r\n2\r\n\r\n3\r\n", 0, ",", false, false,
         Table{Array{"1"}, Array{"2"}}},
        {"a line of blanks ends the data", "1\r\n   \r\n3\r\n", 0, ",", false, false,
         Table{Array{"1"}}},
        {"a line of TABs ends the data", "1\r\n\t\r\n3\r\n", 0, "\t", false, false,
         Table{Array{"1"}}},
        {"a line without fields is passed over", "1\r\n,\r\n3\r\n", 0, ",", false, true,
         Table{Array{"1"}, Array{"3"}}},
        {"rows keep their lengths", "1\r\n1,2\r\n1,2,3\r\n1,2,3,4,5\r\n", 0, ",", false, true,
         Table{Array{"1"}, Array{"1", "2"}, Array{"1", "2", "3"}, Array{"1", "2", "3", "4", "5"}}},
        {"empty fields kept", "1,,3\r\n,5,6\r\n", 0, ",", false, false,
         Table{Array{"1", "", "3"}, Array{"", "5", "6"}}},
        {"converted", "2.5;x;-3\r\n", 0, ";", true, false, Table{Array{2.5, 0, -3}}},
        {"long line read whole", "1 " + wide + "\r\n2 3\r\n", 0, " ", false, true,
         Table{Array{"1", wide}, Array{"2", "3"}}},
        {"lone CR", "h\r1 2\r3 4\r", 1, " ", false, true, Table{Array{"1", "2"}, Array{"3", "4"}}},
        {"lone CR, then a blank line ends the data", "1 2\r\r3 4\r", 0, " ", false, true,
         Table{Array{"1", "2"}}},
        {"header only", "a\r\nb\r\n", 5, " ", false, true, {}},
        {"empty file", "", 0, " ", false, true, {}},
        {"blank first data line", "\r\n1 2\r\n", 0, " ", false, true, {}},
        {"names in quotes that hold the delimiter",
         "iata,name,lat\r\n00C,\"Union County, Troy Shelton\",39.8\r\n\"0\"\"1\",\"A, "
         "B\",\"1\"\r\n",
         1, ",", false, false,
         Table{Array{"00C", "Union County, Troy Shelton", "39.8"}, Array{"0\"1", "A, B", "1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This call must come first, because it writes the file that the two readers below open by
        // name. All three have to give the same table.
        EXPECT_EQ(show(readOpen(c.bytes, c.skip, c.delimiter, c.convert, c.dropEmpty)),
                  show(c.table));
        const std::string name = folder / "data.txt";
        EXPECT_EQ(show(fReadFile2ArrayM(name, c.skip, c.delimiter, c.convert, c.dropEmpty)),
                  show(c.table));
        EXPECT_EQ(show(fReadFile2ArrayMemo(name, c.skip, c.delimiter, c.convert, c.dropEmpty)),
                  show(c.table));
    }
}

// Where the data ended: the header lines passed, fewer than asked where the file ended first;
// the data lines read and, where a line of blanks ended them before more lines, its line number
// and the lines after it that hold more than blanks; and the first data line as the file holds
// it, blanks and quotes included.
TEST_F(ColumnData, WhereTheDataEnded) {
    const struct {
        const char* what;
        std::string bytes;
        long skip;
        long headerLines, dataLines, blankLine, linesAfter;
        const char* firstLine;
    } cases[] = {
        {"to the end of the file", "h\r\n1 2\r\n3 4", 1, 1, 2, 0, 0, "1 2"},
        {"blocks separated by blank lines", "h\r\n1 2\r\n3 4\r\n\r\n5 6\r\n  \r\n7 8\n9 9\n", 1, 1,
         2, 4, 3, "1 2"},
        {"only blank lines after the data", "1 2\r\n\r\n \r\n\t\r\n", 0, 0, 1, 2, 0, "1 2"},
        {"a blank first data line", "h\r\nh\r\n\r\n1 2\r\n", 2, 2, 0, 3, 1, ""},
        {"a header beyond the file", "h\r\n", 4, 1, 0, 0, 0, ""},
        {"a header beyond a file of six lines, the last without its line end",
         "1\r\n2\r\n3\r\n\r\n5\r\n6", 100, 6, 0, 0, 0, ""},
        {"a header of every line", "h\r\nh\r\n", 2, 2, 0, 0, 0, ""},
        {"a first line set in, with quotes", "h\r\n\t # \"a b\" 2\r\n3 4\r\n", 1, 1, 2, 0, 0,
         "\t # \"a b\" 2"},
    };
    // What a reading left in the record must not stay.
    const auto stale = [] {
        DataEnd end;
        // Values that no reading gives, so a field the reader forgets to set is noticed.
        end.headerLines = end.dataLines = end.blankLine = end.linesAfter = -1;
        end.firstLine = "stale";
        return end;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.write("data.txt", c.bytes);
        const std::string name = folder / "data.txt";
        // Two readers fill the same kind of record: one builds a table, the other hands each data
        // line to a callback. Both must report the same end.
        DataEnd table = stale();
        fReadFile2ArrayM(name, c.skip, " ", false, false, &table);
        DataEnd lines = stale();
        long handed = 0;
        EXPECT_TRUE(readDataLines(
            name, c.skip, [&handed](std::string_view) { ++handed; }, &lines));
        for (const DataEnd& end : {table, lines}) {
            EXPECT_EQ(end.headerLines, c.headerLines);
            EXPECT_EQ(end.dataLines, c.dataLines);
            EXPECT_EQ(end.blankLine, c.blankLine);
            EXPECT_EQ(end.linesAfter, c.linesAfter);
            EXPECT_EQ(end.firstLine, c.firstLine);
        }
        // The callback gets the data lines only, without the header, the blank line or anything
        // after it.
        EXPECT_EQ(handed, c.dataLines);
    }
}

// A double quote that opens a field its line does not close: the row keeps the rest of the
// line as that field, and the reading counts such lines and names the first.
TEST_F(ColumnData, LinesWithAQuoteTheyDoNotCloseAreCounted) {
    folder.write("data.txt", "h\r\n1,\"a\",2\r\n3,\"b,4\r\n5,c\"d,6\r\n7,\"e\r\n");
    DataEnd end;
    const Array table = fReadFile2ArrayM(folder / "data.txt", 1, ",", false, false, &end);
    EXPECT_EQ(show(table), show(Table{Array{"1", "a", "2"}, Array{"3", "b,4"},
                                      Array{"5", "c\"d", "6"}, Array{"7", "e"}}));
    EXPECT_EQ(end.dataLines, 4);
    EXPECT_EQ(end.openQuoteLines, 2);
    EXPECT_EQ(end.firstOpenQuote, 3);
}

// If rows shared one array, changing a cell in one would change the others too.
TEST_F(ColumnData, RowsAreArraysOfTheirOwn) {
    const Array table = readOpen("1 2\r\n3 4\r\n", 0, " ", false, true);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_FALSE(table[1].array().sameAs(table[2].array()));
}

TEST_F(ColumnData, OpenHandleIsLeftAfterTheLineThatEndedTheData) {
    long position = -1;
    const Array table = readOpen("h\r\n1\r\n2\r\n\r\n9\r\n", 1, " ", false, true, &position);
    EXPECT_EQ(show(table), show(Array{Array{"1"}, Array{"2"}}));
    EXPECT_EQ(position, 11);
    // An invalid handle gives an empty table.
    EXPECT_EQ(show(fReadFile2ArrayM_Open(-1, 0, " ", false, true)), "{}");
}

// Enough rows that lines fall across the borders of the blocks read, with CR LF and LF taking
// turns, so that a line end can be cut as well.
TEST_F(ColumnData, ManyRowsAcrossReadBlocks) {
    std::string bytes;
    for (int i = 0; i < 100000; ++i) {
        bytes += std::to_string(i) + "\t" + std::to_string(i * 2) + "\t" + std::to_string(-i) +
                 (i % 2 ? "\r\n" : "\n");
    }
    const Array table = readOpen(bytes, 0, "\t", false, false);
    ASSERT_EQ(table.size(), 100000u);
    EXPECT_EQ(show(table[1]), show(Array{"0", "0", "0"}));
    // Row n holds the number n - 1, so one row lost or doubled on the way would shift this value.
    EXPECT_EQ(show(table[54321]), show(Array{"54320", "108640", "-54320"}));
    EXPECT_EQ(show(table[100000]), show(Array{"99999", "199998", "-99999"}));
}

// A pipe (a FIFO) is read once, as its data comes: the header lines handed on as they pass and
// every row, across blocks that arrive piecemeal. One that no one writes into opens at once and
// reads as empty.
TEST_F(ColumnData, APipeIsReadOnceAsItsDataComes) {
    const std::string pipe = folder / "feed.dat";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Read and written, so that it opens at once and the writer never meets a closed pipe.
    const int feed = ::open(pipe.c_str(), O_RDWR);
    ASSERT_GE(feed, 0);
    constexpr int kRows = 100000;
    // Writing needs its own thread: the rows come to more than a megabyte, far beyond what a pipe
    // holds, so the writer has to wait until the reader takes data. For the same reason it cannot
    // close its end before the reader has opened the pipe. That close is what lets the reader see
    // the end of the data.
    std::thread writer([feed] {
        std::string chunk = "A title\r\nx,y\r\n";
        for (int i = 1; i <= kRows; ++i) {
            chunk += std::to_string(i) + "," + std::to_string(2 * i) + "\r\n";
            // Rows go out a thousand at a time, and the last group whatever its size.
            if (i % 1000 != 0 && i != kRows) continue;
            // A write may take only part of the bytes, so the rest is offered again from where it
            // stopped.
            for (std::size_t done = 0; done < chunk.size();) {
                const ssize_t put = ::write(feed, chunk.data() + done, chunk.size() - done);
                if (put <= 0) return;
                done += static_cast<std::size_t>(put);
            }
            chunk.clear();
        }
        ::close(feed);
    });
    std::vector<std::string> header;
    DataEnd end;
    const Array table =
        fReadFile2ArrayM(pipe, 2, ",", false, false, &end,
                         [&header](long, std::string_view line) { header.emplace_back(line); });
    // Joined before the first check, because a failing ASSERT returns at once, and destroying a
    // thread that is still joinable ends the program.
    writer.join();
    EXPECT_EQ(header, (std::vector<std::string>{"A title", "x,y"}));
    ASSERT_EQ(table.size(), static_cast<std::size_t>(kRows));
    EXPECT_EQ(show(table[1]), show(Array{"1", "2"}));
    EXPECT_EQ(show(table[kRows]), show(Array{"100000", "200000"}));
    EXPECT_EQ(end.dataLines, kRows);

    // The writer has closed its handle by now, so the pipe has no one at the other end; the call
    // must return instead of waiting.
    EXPECT_EQ(show(fReadFile2ArrayM(pipe, 0, ",", false, false)), "{}") << "no one writes";
}

// Members are built in the order they are declared, and `user` takes `folder`, so `folder` has to
// stay first.
class DataFileChecks : public GuiTest {
  protected:
    TempFolder folder;
    OrdinaryUser user{folder};
};

// Two readers are called, and each shows its own box, hence the two entries. The caller still gets
// an empty table, not NIL.
TEST_F(DataFileChecks, MissingFileGivesAnEmptyTableAfterTheBox) {
    const std::string missing = folder / "missing.dat";
    EXPECT_EQ(show(fReadFile2ArrayM(missing, 0, ",")), "{}");
    EXPECT_EQ(show(fReadFile2ArrayMemo(missing, 0, ",")), "{}");
    ASSERT_EQ(service.shown.size(), 2u);
    for (const ShownInteraction& box : service.shown) {
        EXPECT_EQ(box.kind, ShownInteraction::Confirm);
        EXPECT_EQ(box.text, " File doesnt exist! " + missing);
        EXPECT_EQ(box.title, " Warning! ");
        EXPECT_EQ(box.icon, kIconStop);
        EXPECT_EQ(box.buttons, kButtonsOk);
    }
}

// Reading must not ask for write access, or a file with only the owner's read permission could not
// be opened.
TEST_F(DataFileChecks, ReadOnlyFileIsRead) {
    folder.write("ro.dat", "1,2\r\n3,4");
    std::filesystem::permissions(folder / "ro.dat", std::filesystem::perms::owner_read);
    const std::string expected = show(Array{Array{"1", "2"}, Array{"3", "4"}});
    EXPECT_EQ(show(fReadFile2ArrayM(folder / "ro.dat", 0, ",")), expected);
    EXPECT_EQ(show(fReadFile2ArrayMemo(folder / "ro.dat", 0, ",")), expected);
    EXPECT_TRUE(service.shown.empty());
}

TEST_F(DataFileChecks, UnreadableFileGivesAnEmptyTableAfterTheBox) {
    folder.write("none.dat", "1,2\r\n");
    // A file that exists but cannot be opened gets a different message from a missing one. The
    // test depends on an account that file permissions bind; root could read the file all the
    // same.
    std::filesystem::permissions(folder / "none.dat", std::filesystem::perms::none);
    EXPECT_EQ(show(fReadFile2ArrayM(folder / "none.dat", 0, ",")), "{}");
    ASSERT_EQ(service.shown.size(), 1u);
    EXPECT_EQ(service.shown[0].text, " File may be busy! " + folder / "none.dat");
}

TEST_F(DataFileChecks, SectionsOfTwoFixedWidthColumns) {
    // The log goes to the current folder under a fixed name, so the test moves into its temporary
    // folder first.
    CurrentDirGuard here(folder.path());
    // A section is a title, a line passed over and rows up to a blank line. The columns are cut by
    // width, five characters each, so the cells keep their leading blanks; the titles are trimmed.
    folder.write("two.dat",
                 "  First  \r\nskip\r\n  1.0  2.0\r\n  3.0  4.0\r\n\r\n"
                 "Second\r\nskip\r\n\r\n"
                 "Third\r\nskip\r\n  5.0  6.0");
    Array titles;
    // Four sections are asked for and the file has three. The result still has four entries: NIL
    // stands for the second, which has no rows, and for the absent fourth, while `titles` gets
    // only the three that were found.
    const Array sections = fReadFile2ArrayM2S(folder / "two.dat", 2, 5, 4, titles);
    EXPECT_EQ(show(sections), show(Array{Table{Array{"  1.0", "  2.0"}, Array{"  3.0", "  4.0"}},
                                         Value(), Table{Array{"  5.0", "  6.0"}}, Value()}));
    EXPECT_EQ(show(titles), show(Array{"First", "Second", "Third"}));
    EXPECT_EQ(folder.read("ReadArr.LOG"), "  1.0 ,   2.0\r\n  3.0 ,   4.0\r\n  5.0 ,   6.0\r\n");

    Array none;
    // A missing file gives as many NIL entries as sections were asked for, after one box.
    EXPECT_EQ(show(fReadFile2ArrayM2S(folder / "missing.dat", 2, 5, 2, none)), "{NIL, NIL}");
    EXPECT_EQ(service.shown.size(), 1u);
    // The log is started anew on each call, so the rows of the first reading are gone.
    EXPECT_EQ(folder.read("ReadArr.LOG"), "");
}

// The row is copied in depth, nested arrays included, so a caller can fill the same row again
// without changing the table. An empty row is not added.
TEST_F(ColumnData, AppendCopiedRows) {
    Array table;
    Array row{"1", Array{"2"}};
    EXPECT_TRUE(faAd8(table, row).sameAs(table));
    faAd8(table, Array{});
    ASSERT_EQ(table.size(), 1u);
    EXPECT_FALSE(table[1].array().sameAs(row));
    EXPECT_FALSE(table[1].array()[2].array().sameAs(row[2].array()));
    EXPECT_EQ(show(table), show(Table{Array{"1", Array{"2"}}}));
}

TEST_F(ColumnData, LineLists) {
    // Blank lines belong to these lists and do not end them, unlike in the table readers.
    folder.write("ten.txt", "1\r\n2\r\n\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n");
    folder.write("two.txt", "a\r\nb");
    folder.write("eof.txt", "a\r\n\x1a\r\nb\r\n");
    folder.write("counted.txt", "2\r\na\r\nb\r\n0\r\n1\r\nc\r\n");
    folder.write("cut.txt", "3\r\na\nb");
    // Counts beyond every whole number a file could need.
    folder.write("huge.txt", "99999999999999999999999\r\na\r\nb\r\n");
    folder.write("below.txt", "-99999999999999999999999\r\nx\r\n");
    struct Case {
        std::string file;
        // The most entries to read; without a value the whole file is read. A limit of 0 still
        // gives one entry.
        std::optional<long> most;
        bool counted;
        Array entries;
    };
    // With `counted`, a line gives the number of lines that form the next entry, joined by CR LF:
    // "2", "a", "b" become one entry. If the file ends early, the entry holds what was there, as
    // for the count of 3 and the huge one. A count of zero or less gives an empty entry and takes
    // no line, so in below.txt the "x" is read as the next count, which gives a second empty
    // entry.
    const Case cases[] = {
        {"two.txt", 3, false, {"a", "b"}},
        {"ten.txt", 3, false, {"1", "2", ""}},
        {"ten.txt", 0, false, {"1"}},
        {"eof.txt", std::nullopt, false, {"a"}},
        {"counted.txt", std::nullopt, true, {"a\r\nb", "", "c"}},
        {"cut.txt", std::nullopt, true, {"a\r\nb"}},
        {"huge.txt", std::nullopt, true, {"a\r\nb"}},
        {"below.txt", std::nullopt, true, {"", ""}},
        {"missing.txt", std::nullopt, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(show(fReadArray1(folder / c.file, c.most, c.counted)), show(c.entries));
    }
    EXPECT_EQ(fReadArray1(folder / "ten.txt").size(), 10u);
}

TEST_F(ColumnData, FillAnArrayWithLines) {
    folder.write("f.txt", "first\r\n   \r\n");
    // The array's length decides how many lines are wanted. A line of blanks becomes a single
    // blank, and so do the elements for which the file has no line.
    Array lines(4);
    EXPECT_TRUE(fReadArray(folder / "f.txt", lines).sameAs(lines));
    EXPECT_EQ(show(lines), show(Array{"first", " ", " ", " "}));
    // A missing file leaves the array as it was, without blanking it.
    Array kept{"x"};
    fReadArray(folder / "missing.txt", kept);
    EXPECT_EQ(show(kept), show(Array{"x"}));
}

// The last line gets its CR LF too, and an empty text is written as an empty line. A file that
// cannot be created gives false.
TEST_F(ColumnData, SaveLines) {
    EXPECT_TRUE(fSaveArray(folder / "out.txt", Array{"a", "", "b c"}));
    EXPECT_EQ(folder.read("out.txt"), "a\r\n\r\nb c\r\n");
    EXPECT_FALSE(fSaveArray(folder / "nofolder/out.txt", Array{"a"}));
}

TEST_F(ColumnData, SearchLineByColumnText) {
    folder.write("f.txt", "01 alpha\r\n02 beta\r\n03 beta\r\n");
    const int h = FOPEN(folder / "f.txt");
    std::string line = "none";
    // The text must stand at the given column, counted from 0: in "02 beta" it starts at 3. The
    // search goes on from the handle's place and stops right after the line found, so the next
    // read gives "03 beta".
    EXPECT_TRUE(fSearchFileString(h, "beta", 3, line));
    EXPECT_EQ(line, "02 beta");
    EXPECT_EQ(FREADLINE(h), "03 beta");
    // Back to the start, or the search would have no lines left and would fail for the wrong
    // reason.
    FSEEK(h, 0, kSeekSet);
    EXPECT_FALSE(fSearchFileString(h, "beta", 0, line));
    // A search without success leaves the caller's text alone.
    EXPECT_EQ(line, "02 beta");
    FCLOSE(h);
}

}  // namespace
