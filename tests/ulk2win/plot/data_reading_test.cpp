/*
 * Checks how a plot description's data file becomes a row table, and how columns are then chosen
 * from that table. The tests share one path: a fixture builds the description, a test sets its
 * skip count, delimiter, column lists and flags, then a reading fills a table and a note with the
 * texts it took from the file. Selection tests skip the file and hand over row tables built in
 * memory. Errors are seen as boxes collected by the GUI service, so a loop that expects boxes
 * clears that collection before its next case.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

#include "tests/support/gui_test.h"
#include "tests/support/test_helpers.h"
#include "ulk2win/plot/plot.h"
#include "ulk2win/plot/plot_internal.h"

namespace {

// Gives a test its own folder and a fresh description that points at data.dat in it, with the
// title and labels flags off. The file does not exist until a test writes it. Delimiter, skip
// count and column lists keep their start-up values unless a test sets them, and several expected
// texts lean on those values.
class DataReading : public GuiTest {
  protected:
    TempFolder folder;
    Array pod = fSuperPlotStartUp();

    void SetUp() override {
        GuiTest::SetUp();
        pod[kPlotDataFile] = folder / "data.dat";
        pod[kPlotReadFromFile] = Array{false, false};
    }
};

// The box of a reading without rows, followed by what it refers to.
std::string columnRead(const std::string& place) {
    // The wording before the place is the same for each cause, so a test tells the causes apart by
    // the place alone.
    return "Warning, data error!(Vnesi): Column read, one data! " + place;
}

// A text the reading took from the file, as `show` writes it; "none" where it took none.
std::string taken(const std::optional<std::string>& text) {
    // Since `show` puts a text in quotes, a title that was read but is empty gives "" and stays
    // distinct from "none", where no text was taken.
    return text ? show(*text) : "none";
}

// Reads small files that differ in skip count, delimiter, Y columns and flags, and compares the
// rows, the texts taken and the description that would be drawn. One description serves the whole
// loop, so a case sets each field it depends on.
TEST_F(DataReading, HeaderTitleAndLabelsLines) {
    struct Case {
        std::string name;
        std::string file;
        Value skip, delimiter, yColumns;
        bool titleFlag, labelsFlag;
        std::string title, labels, rows;
    };
    // With skip 2 the first two lines are passed, the third is the title with its trailing blank
    // kept, and the fourth gives the labels: Y columns 2 and 3 of "x,a,b" become "a,b,". With skip
    // 3.9 three lines are passed and, both flags being off, "x,a,b" is itself the first data row.
    const std::string fourLines = "t1,t2\r\nh2\r\ntitle line \r\nx,a,b\r\n1,2,3\r\n4,5,6\r\n";
    // Points easy to break: a label is followed by its delimiter, so Y column 3 of "a b c d" gives
    // "c " while column 5 adds nothing. The mark in "# x y z" is not counted as a field, so
    // columns 2 and 3 are y and z. In "4,5," the closing delimiter adds no empty field, yet the
    // gap in "1,,3" is kept. With an empty delimiter, "1  2" has two fields, and a TAB stays part
    // of the field before it.
    const Case cases[] = {
        {"skip 2, title and labels", fourLines, "2", ",", "2,3", true, true, R"("title line ")",
         R"("a,b,")", R"({{"1", "2", "3"}, {"4", "5", "6"}})"},
        {"labels only, no skip", "x;first;second\r\n1;2;3\r\n", "0", ";", "3", false, true, "none",
         R"("second;")", R"({{"1", "2", "3"}})"},
        {"the skip count's whole part", fourLines, "3.9", ",", "2", false, false, "none", "none",
         R"({{"x", "a", "b"}, {"1", "2", "3"}, {"4", "5", "6"}})"},
        {"a negative skip count skips nothing", "1,2\r\n", "-4", ",", "2", false, false, "none",
         "none", R"({{"1", "2"}})"},
        {"Y columns 3 and 5 of a four-field labels line", "a b c d\r\n1 2 3 4 5\r\n", "0", " ",
         "3 5", false, true, "none", R"("c ")", R"({{"1", "2", "3", "4", "5"}})"},
        {"an empty label keeps its delimiter", "x,,b\r\n1,2,3\r\n", "0", ",", "2,3", false, true,
         "none", R"(",b,")", R"({{"1", "2", "3"}})"},
        {"an empty Y text gives no labels: those typed are drawn", "x,a\r\n1,2\r\n", "0", ",", "",
         false, true, "none", "none", R"({{"1", "2"}})"},
        {"a labels line that names no Y column gives none", "x\r\n1,2\r\n", "0", ",", "2", false,
         true, "none", "none", R"({{"1", "2"}})"},
        {"a header written as a comment", "# x y z\r\n1 2 3\r\n", "0", " ", "2 3", false, true,
         "none", R"("y z ")", R"({{"1", "2", "3"}})"},
        {"the header above a rule", "x;y\r\n#####\r\n1;2\r\n", "1", ";", "2", false, true, "none",
         R"("y;")", R"({{"1", "2"}})"},
        {"a rule below the title is no header", "T\r\n-----\r\n1;2\r\n", "0", ";", "2", true, true,
         R"("T")", "none", R"({{"1", "2"}})"},
        {"only the first block of data", "1,2\r\n3,4\r\n  \r\n5,6\r\n", "0", ",", "2", false, false,
         "none", "none", R"({{"1", "2"}, {"3", "4"}})"},
        {"empty fields kept, LF line ends and a last line without one", "1,,3\n4,5,\n7,8,9", "0",
         ",", "2", false, false, "none", "none",
         R"({{"1", "", "3"}, {"4", "5"}, {"7", "8", "9"}})"},
        {"an empty delimiter splits at blanks", "t\r\n1  2\t 3\r\n", "1", "", "2", false, false,
         "none", "none", R"({{"1", "2\x09", "3"}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write("data.dat", c.file);
        pod[kPlotSkipLines] = c.skip;
        pod[kPlotDelimiter] = c.delimiter;
        pod[kPlotYColumns] = c.yColumns;
        pod[kPlotReadFromFile] = Array{c.titleFlag, c.labelsFlag};
        pod[kPlotGraphTitle] = "typed title";
        pod[kPlotCurveLabels] = "typed,labels";
        // The old row has to be gone after the reading, which shows that the table is replaced and
        // not added to.
        Table table{Array{"old"}};
        ReadingNote note;
        const Array result = fSuperPlotVnesi(pod, table, &note);
        EXPECT_EQ(show(table), c.rows);
        EXPECT_TRUE(result.sameAs(table));
        EXPECT_EQ(taken(note.title), c.title);
        EXPECT_EQ(taken(note.labels), c.labels);
        // The description keeps what the user typed; the graph draws the file's texts.
        EXPECT_EQ(pod[kPlotGraphTitle].str(), "typed title");
        EXPECT_EQ(pod[kPlotCurveLabels].str(), "typed,labels");
        // Merges the note into the description for drawing. A text the file did not give falls
        // back to the typed one, and where neither was given the description itself comes back,
        // which the sameAs check below relies on.
        const Array drawn = drawnDescription(pod, note);
        EXPECT_EQ(show(drawn[kPlotGraphTitle]), c.title == "none" ? show("typed title") : c.title);
        EXPECT_EQ(show(drawn[kPlotCurveLabels]),
                  c.labels == "none" ? show("typed,labels") : c.labels);
        EXPECT_EQ(drawn.sameAs(pod), c.title == "none" && c.labels == "none");
        EXPECT_TRUE(service.shown.empty());
    }
}

// A pipe (a FIFO) can be read only once: the reading of "Min,Max" and that of "Plot" take its
// title and labels lines on the way to its rows, and lose none of them.
TEST_F(DataReading, APipeGivesItsTitleLabelsAndEveryRow) {
    const std::string pipe = folder / "feed.dat";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    pod[kPlotDataFile] = pipe;
    pod[kPlotReadFromFile] = Array{true, true};
    pod[kPlotYColumns] = "2";
    pod[kPlotDelimiter] = ",";
    // The axes are typed to fit the data: x runs to 50000 and y, being twice x, to 100000.
    pod[kPlotScaleFrom] = Array{"0", "0"};
    pod[kPlotScaleTo] = Array{"50000", "100000"};
    pod[kPlotScaleStep] = Array{"10000", "20000"};
    // More than a pipe holds, so that the writer ends only after the reading has begun.
    constexpr int kRows = 50000;
    std::string bytes = "Doubling\r\nx,twice x\r\n";
    for (int i = 1; i <= kRows; ++i)
        bytes += std::to_string(i) + "," + std::to_string(2 * i) + "\r\n";
    // The pipe is opened before the thread starts, and for reading and writing, because on Linux
    // such an open does not wait for a reader. The reading that follows therefore finds a writer
    // present. It meets the end of the file when the thread closes this descriptor, so the close
    // is needed for the reading to finish.
    const auto feed = [&] {
        const int fd = ::open(pipe.c_str(), O_RDWR);
        // The descriptor is captured by value because it is local to the lambda; the bytes are
        // captured by reference and must outlive the thread, which the joins below ensure.
        return std::thread([fd, &bytes] {
            // A write may take fewer bytes than offered, so the loop goes on from the count
            // actually written.
            for (std::size_t done = 0; done < bytes.size();) {
                const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
                if (put <= 0) break;
                done += static_cast<std::size_t>(put);
            }
            ::close(fd);
        });
    };
    {
        SCOPED_TRACE("Min,Max");
        std::thread writer = feed();
        Array table;
        ReadingNote note;
        fSuperPlotVnesi(pod, table, &note);
        // The join comes before the ASSERT lines: an ASSERT that fails returns from the test, and
        // destroying a thread that is still joinable would end the whole process.
        writer.join();
        EXPECT_EQ(taken(note.title), show("Doubling"));
        EXPECT_EQ(taken(note.labels), show("twice x,"));
        ASSERT_EQ(table.size(), static_cast<std::size_t>(kRows));
        // Tables count from 1, so index kRows is the last row; the check shows that the end of the
        // feed arrived too.
        EXPECT_EQ(show(table[kRows]), show(Array{"50000", "100000"}));
    }
    {
        SCOPED_TRACE("Plot");
        std::thread writer = feed();
        const std::optional<PlotGraph> graph = fSuperPlotGraph(pod);
        writer.join();
        ASSERT_TRUE(graph);
        EXPECT_EQ(graph->title, "Doubling");
        EXPECT_EQ(show(graph->styles.labels), R"({"twice x"})");
        // The title and labels lines are not counted as data lines.
        EXPECT_EQ(graph->reading.end.dataLines, kRows);
    }
    EXPECT_TRUE(service.boxes().empty());
}

// A CSV header as spreadsheets and statistics packages write it: names in double quotes, which
// the legend shows without them, each label in its column's place however many delimiters the
// names before it hold; a quote inside a name stays. A title line in quotes loses them too.
TEST_F(DataReading, QuotedTitleAndLabelsReadAsQuotedFields) {
    folder.write("data.dat",
                 "  \"Airports, 2020\" \r\n"
                 "\"\",MEDV,\"unemp\" ,in\"fl,\"half,q\",\"5\"\" screen\",\"\"\r\n"
                 "1,2,3,4,5,6,7\r\n");
    pod[kPlotDelimiter] = ",";
    // Column 5 is left out on purpose. Its name "half,q" holds the delimiter, so if it were split
    // there, column 6 would no longer give 5" screen. Column 7 has an empty name and still adds
    // its delimiter, hence the two commas at the end of the expected labels.
    pod[kPlotYColumns] = "2,3,4,6,7";
    pod[kPlotReadFromFile] = Array{true, true};
    Table table;
    ReadingNote note;
    fSuperPlotVnesi(pod, table, &note);
    EXPECT_EQ(note.title.value_or("none"), "Airports, 2020");
    EXPECT_EQ(note.labels.value_or("none"), "MEDV,unemp,in\"fl,5\" screen,,");
    EXPECT_EQ(show(table), R"({{"1", "2", "3", "4", "5", "6", "7"}})");
    EXPECT_TRUE(service.shown.empty());
    // A title that is more than one text in quotes stays as it stands.
    folder.write("data.dat", "\"A\" and \"B\"\r\nx,y\r\n1,2\r\n");
    ReadingNote again;
    fSuperPlotVnesi(pod, table, &again);
    EXPECT_EQ(again.title.value_or("none"), "\"A\" and \"B\"");
}

// Each case ends without rows: the table is emptied, one box tells why, and the note keeps
// whatever title or labels were taken before the reading stopped.
TEST_F(DataReading, NoDataGivesItsBox) {
    struct Case {
        std::string name;
        Value file;
        std::string content, skip;
        std::vector<std::string> boxes;
        std::optional<std::string> title, labels;  // none where no file is read
    };
    const std::string missing = folder / "missing.dat";
    const std::string data = folder / "data.dat";
    const Case cases[] = {
        {"no file name", "", "", "0", {columnRead("No data file is named")}, {}, {}},
        {"a missing file",
         missing,
         "",
         "0",
         {" Warning! :  File doesnt exist! " + missing},
         {},
         {}},
        {"one column",
         data,
         "T\r\nL\r\n1\r\n2\r\n",
         "0",
         {columnRead("Line 3 has 1 field, split at \",\", file " + data)},
         "T",
         {}},
        {"a skip count beyond the file",
         data,
         "1,2\r\n",
         "5",
         {columnRead("Skip lines 5 passes the end of the file, which has 1 line, file " + data)},
         "",
         {}},
        {"a skip count far beyond a file of six lines",
         data,
         "T\r\nx,y\r\n1,2\r\n2,4\r\n3,6\r\n4,8",
         "100",
         {columnRead("Skip lines 100 passes the end of the file, which has 6 lines, file " + data)},
         "",
         {}},
        {"a skip count of every line",
         data,
         "T\r\nx,y\r\n",
         "2",
         {columnRead("Skip lines 2 passes over every line of the file, which has 2 lines, file " +
                     data)},
         "",
         {}},
        {"the title on the last line",
         data,
         "a\r\nb\r\nT\r\n",
         "2",
         {columnRead("No data line after the title line 3, the last line of the file, file " +
                     data)},
         "T",
         {}},
        {"the labels on the last line",
         data,
         "T\r\nx,y\r\n",
         "0",
         {columnRead("No data line after the labels line 2, the last line of the file, file " +
                     data)},
         "T",
         "y,"},
        {"a labels line that names no column on the last line",
         data,
         "T\r\n# from the logger\r\n",
         "0",
         {columnRead("No data line after the labels line 2, the last line of the file, file " +
                     data)},
         "T",
         {}},
        {"an empty line after the labels",
         data,
         "T\r\nx,y\r\n\r\n1,2\r\n",
         "0",
         {columnRead("The blank line at line 3 ended the data before a data line, file " + data)},
         "T",
         "y,"},
        {"an empty line after the labels and no more",
         data,
         "T\r\nx,y\r\n\r\n",
         "0",
         {columnRead("No data line after line 2, file " + data)},
         "T",
         "y,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Boxes pile up in the service, so those of the case before would otherwise be compared
        // with this one.
        service.shown.clear();
        folder.write("data.dat", c.content);
        pod[kPlotDataFile] = c.file;
        pod[kPlotSkipLines] = c.skip;
        pod[kPlotReadFromFile] = Array{true, true};
        pod[kPlotGraphTitle] = "old title";
        pod[kPlotCurveLabels] = "old labels";
        Table table{Array{"old"}};
        ReadingNote note;
        EXPECT_EQ(show(fSuperPlotVnesi(pod, table, &note)), "{}");
        EXPECT_EQ(service.boxes(), c.boxes);
        EXPECT_EQ(taken(note.title), taken(c.title));
        EXPECT_EQ(taken(note.labels), taken(c.labels));
        EXPECT_EQ(pod[kPlotGraphTitle].str(), "old title");
        EXPECT_EQ(pod[kPlotCurveLabels].str(), "old labels");
    }
}

// Field texts of a raw table for the selection cases.
Array rows(std::initializer_list<Array> list) {
    Array table;
    for (const Array& row : list)
        table.push(row);
    return table;
}

// Runs each case through both forms of the selection: the one that returns a new table and must
// leave its argument unchanged, and the one that rewrites the table it is given. Both must agree.
TEST_F(DataReading, SelectionInEveryVariant) {
    struct Case {
        std::string name;
        std::string x, y;
        bool pairs;
        Array table;
        std::string selected;
    };
    const Array abc = rows({Array{"a", "b", "c"}});
    // Without pairs, two X columns mean the edges of a bar, and a row becomes two: {a, b, c} with
    // X 1,2 and Y 3 gives {a, c} and {b, c}. One or three X columns are simply put first. With
    // pairs, an X goes before each Y, and a single X is repeated. A lacking field is NIL when a
    // later one exists; at the end of a row it is dropped, though a field that exists but is empty
    // stays as NIL.
    const Case cases[] = {
        {"X then Y", "1", "3,2", false, rows({Array{"a", "b", "c"}, Array{"d", "e", "f"}}),
         R"({{"a", "c", "b"}, {"d", "f", "e"}})"},
        {"a row without its last Y field ends early", "1", "2,3", false,
         rows({Array{"a", "b", "c"}, Array{"d", "e"}}), R"({{"a", "b", "c"}, {"d", "e"}})"},
        {"a lacking column is a gap at its own place", "1", "3,2", false,
         rows({Array{"a", "b", "c"}, Array{"d", "e"}}), R"({{"a", "c", "b"}, {"d", NIL, "e"}})"},
        {"the first columns of longer rows", "1", "2", false,
         rows({Array{"a", "b", "c"}, Array{"d"}, Array{"e", Value(), "f"}}),
         R"({{"a", "b"}, {"d"}, {"e", NIL}})"},
        {"a lacking X is a gap", "4", "2", false, abc, R"({{NIL, "b"}})"},
        {"column 0 is a gap", "0", "2", false, abc, R"({{NIL, "b"}})"},
        {"a Y column beyond every row is left out", "1", "2,9", false, abc, R"({{"a", "b"}})"},
        {"a column in both lists", "1", "1,2", false, abc, R"({{"a", "a", "b"}})"},
        {"three X columns come first", "1,2,3", "2", false, abc, R"({{"a", "b", "c", "b"}})"},
        {"pairs with one X column", "1", "2,4,6", true, rows({Array{"x", "1", "y", "2", "z", "3"}}),
         R"({{"x", "1", "x", "2", "x", "3"}})"},
        {"pairs leave surplus X columns", "1,3,5,7", "2,4", true,
         rows({Array{"x", "1", "y", "2", "z", "3", "w"}}), R"({{"x", "1", "y", "2"}})"},
        {"pairs with a lacking column", "1,3", "2,4", true, rows({Array{"x", "1", "y"}}),
         R"({{"x", "1", "y"}})"},
        {"histogram edges", "1,2", "3", false, rows({Array{"a", "b", "c"}, Array{"b", "d", "e"}}),
         R"({{"a", "c"}, {"b", "c"}, {"b", "e"}, {"d", "e"}})"},
        {"histogram with a gap in a series", "1,2", "4,3", false, abc,
         R"({{"a", NIL, "c"}, {"b", NIL, "c"}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pod[kPlotXColumns] = c.x;
        pod[kPlotYColumns] = c.y;
        pod[kPlotXYPairs] = c.pairs;
        const std::string before = show(c.table);
        const Array selected = fSuperPlotSelect(pod, c.table);
        EXPECT_EQ(show(selected), c.selected);
        EXPECT_EQ(show(c.table), before) << "the row table stays";
        EXPECT_FALSE(selected.sameAs(c.table));
        // The graph run's selection, made in the place of a row table no one else holds.
        Array own = c.table.clone();
        plot_detail::selectInPlace(pod, own);
        EXPECT_EQ(show(own), c.selected);
    }
    EXPECT_TRUE(service.shown.empty());
}

// The selection may reuse a row's storage when nothing else refers to it, but must leave alone a
// row or a table that is also held elsewhere.
TEST_F(DataReading, TheRunsSelectionInPlaceLeavesWhatOthersHold) {
    pod[kPlotXColumns] = "1";
    pod[kPlotYColumns] = "3";
    const Array shared{"a", "b", "c"};
    // The same row stands here twice. Were it cut down in place to {a, c}, the second pass would
    // look for column 3 in a row of two fields and lose the "c".
    Array table = Table{shared, shared, Array{"d", "e", "f"}};
    const Array held = table[3].array();
    plot_detail::selectInPlace(pod, table);
    EXPECT_EQ(show(table), R"({{"a", "c"}, {"a", "c"}, {"d", "f"}})");
    EXPECT_EQ(show(shared), R"({"a", "b", "c"})");
    EXPECT_EQ(show(held), R"({"d", "e", "f"})");

    // Here it is the table itself that has a second holder, not one of its rows.
    Array whole = Table{Array{"g", "h", "i"}};
    const Array other = whole;
    plot_detail::selectInPlace(pod, whole);
    EXPECT_EQ(show(whole), R"({{"g", "i"}})");
    EXPECT_EQ(show(other), R"({{"g", "h", "i"}})");
}

// The box names the first line without both edges of its bar, and the file.
TEST_F(DataReading, AHistogramRowWithoutAnEdgeEmptiesTheTable) {
    const struct {
        std::string x;
        Array table;
        std::string place;
    } cases[] = {
        {"1,4", rows({Array{"a", "b", "c", "d"}, Array{"a", "b", "c"}}),
         "Column 4 is no field of the 3 fields of line 2"},
        {"1,2", rows({Array{"a", "b", "c"}, Array{"a"}}),
         "Column 2 is no field of the 1 field of line 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        service.shown.clear();
        pod[kPlotXColumns] = c.x;
        pod[kPlotYColumns] = "3";
        EXPECT_EQ(show(fSuperPlotSelect(pod, c.table)), "{}");
        EXPECT_EQ(service.boxes(), std::vector<std::string>{
                                       "Napaka, podatki!: Histogram, napacne vrednosti stolpcev! " +
                                       c.place + ", split at \",\", file " + folder / "data.dat"});
    }
}

// An empty column list means no selection, so the same table comes back, not an empty one. With
// columns 1 and 3, the empty middle field of the second row is passed over and leaves no gap.
TEST_F(DataReading, SelectingNoColumnsGivesTheTableItself) {
    const Array table = rows({Array{"a", "b"}});
    EXPECT_TRUE(fSelectAraM(table, Array{}).sameAs(table));
    const Array curve = fSelectAraM(rows({Array{1, 2, 3}, Array{4, Value(), 6}}), Array{1, 3});
    EXPECT_EQ(show(curve), "{{1, 3}, {4, 6}}");
}

}  // namespace
