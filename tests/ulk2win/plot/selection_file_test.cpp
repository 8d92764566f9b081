/*
 * Checks the copying of chosen data lines out of a file and the mapping of plot rows to data
 * lines. Each copy case writes its bytes to a temporary file, opens it and passes the handle,
 * header length and line lists to selectionText, whose text and completeness flag are compared.
 * The mapping test calls dataLineOf alone, without a file.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/temp_folder.h"
#include "tests/support/test_helpers.h"
#include "ulk2win/plot/plot.h"

namespace {

using namespace std::string_literals;
using Lines = std::vector<std::vector<std::uint32_t>>;

struct CopyCase {
    const char* what;
    // A literal holding a NUL needs the s suffix here, as a plain one would end at the NUL.
    std::string data;
    long header;
    // One list per series, counted from 1 after the header and copied in list order: {3, 1} gives
    // r3 before r1.
    Lines lines;
    std::string text;
    bool complete;
};

const std::string kData = "title\r\nx,y\r\n1,2\r\n3,4\r\n5,6\r\n";
const std::string kLong(700, 'L');

TEST(SelectionText, CopiesTheHeaderAndTheNumberedLinesOfEachSeries) {
    const CopyCase cases[] = {
        {"one series", kData, 2, {{1, 3}}, "title\r\nx,y\r\n1,2\r\n5,6\r\n", true},
        {"the header heads every series' block",
         kData,
         2,
         {{2}, {1, 2}},
         "title\r\nx,y\r\n3,4\r\ntitle\r\nx,y\r\n1,2\r\n3,4\r\n",
         true},
        {"a series without lines", kData, 1, {{}, {3}}, "title\r\ntitle\r\n3,4\r\n", true},
        {"no series", kData, 2, {}, "", true},
        {"no header", kData, 0, {{5}}, "5,6\r\n", true},
        {"the lines' own bytes: blanks, tabs, a NUL",
         "h\r\n  a\tb \r\ne\0f\r\n"s,
         1,
         {{1, 2}},
         "h\r\n  a\tb \r\ne\0f\r\n"s,
         true},
        {"lone CR line ends, as the plot reads them",
         "h\rr1\rr2\rr3\r",
         1,
         {{3, 1}},
         "h\r\nr3\r\nr1\r\n",
         true},
        {"LF line ends and a last line without one",
         "h\nr1\nr2",
         1,
         {{2, 1}},
         "h\r\nr2\r\nr1\r\n",
         true},
        {"a line longer than the read window",
         "h\r\n" + kLong + "\r\nz\r\n",
         1,
         {{1, 2}},
         "h\r\n" + kLong + "\r\nz\r\n",
         true},
        {"the file ends before a line",
         kData,
         2,
         {{1, 4}, {3}},
         "title\r\nx,y\r\n1,2\r\ntitle\r\nx,y\r\n5,6\r\n",
         false},
        {"the file ends in the header", "a\r\nb\r\n", 3, {{1}}, "a\r\nb\r\n", false},
        {"no line 0", kData, 2, {{0, 1}}, "title\r\nx,y\r\n1,2\r\n", false},
        {"an empty file", "", 0, {{1}}, "", false},
    };
    TempFolder folder;
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.what);
        folder.write("data.dat", c.data);
        const int handle = FOPEN(folder / "data.dat");
        ASSERT_GE(handle, 0);
        const SelectionText selection = selectionText(handle, c.header, c.lines);
        // Closed before the checks, as the next case writes the same file name again.
        FCLOSE(handle);
        EXPECT_EQ(show(selection.text), show(c.text));
        EXPECT_EQ(selection.complete, c.complete);
    }
}

TEST(SelectionText, RowsAndTheirDataLines) {
    const DataLines plain{"a.dat", 3, 1};
    const DataLines histogram{"a.dat", 3, 2};
    const std::uint32_t rows[] = {1, 2, 3, 4, 5};
    const std::uint32_t plainLines[] = {1, 2, 3, 4, 5};
    const std::uint32_t barLines[] = {1, 1, 2, 2, 3};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(dataLineOf(plain, rows[i]), plainLines[i]);
        EXPECT_EQ(dataLineOf(histogram, rows[i]), barLines[i]);
    }
    EXPECT_EQ(dataLineOf(plain, 0), 0u);
}

}  // namespace
