/*
 * Checks the way from cell texts to plottable numbers, from single cells up to whole tables. The
 * cell tests cover fAraStr2Num and the classification by notedCellNumber; the table tests run
 * fSuperPlotPretvorba and convertValueTable, which choose columns by the description and give a
 * second table for the lower graph. The last two tests take tables already holding numbers, for
 * uncertainty bounds and signed logarithms. Conversions work in place on the caller's array, so
 * tests that need the original afterwards clone it first.
 */
#include <gtest/gtest.h>

#include "tests/support/gui_test.h"
#include "tests/support/test_helpers.h"
#include "ulk2win/plot/plot.h"
#include "ulk2win/plot/plot_internal.h"

namespace {

// Rows may differ in length, which several tests use to check columns that a row does not have.
Array table(std::initializer_list<Array> rows) {
    Array t;
    for (const Array& row : rows)
        t.push(row);
    return t;
}

// A text is read by the number it starts with: "12abc" gives 12 and "1-.5" gives 1, while "abc" or
// a lone "." is a gap. A sign with a point is enough for a zero, so "-." gives 0. The text "0" is
// the number 0, but a cell that already holds the number 0 becomes a gap.
TEST(CellConversion, ExponentsLogarithmsGapsAndTheSignSplit) {
    // The order matters: the split is derived below as every mode from Upper on. Upper keeps
    // values above zero and Lower those below it, so "0" is a gap in Upper. A logarithm keeps the
    // sign of its value, so "-100" gives -2 in both Log and LowerLog.
    enum Mode { Plain, Log, Upper, Lower, LowerLog };
    struct Case {
        Value cell;
        Mode mode;
        std::string result;
    };
    const Case cases[] = {
        {"1.5E3", Plain, "1500"}, {"2d-2", Plain, "0.02"},  {"-.5", Plain, "-0.5"},
        {" 7 ", Plain, "7"},      {"", Plain, "NIL"},       {" \t", Plain, "NIL"},
        {0, Plain, "NIL"},        {5, Plain, "5"},          {Value(), Plain, "NIL"},
        {"abc", Plain, "NIL"},    {"0", Plain, "0"},        {"1-.5", Plain, "1"},
        {"n/a", Plain, "NIL"},    {".", Plain, "NIL"},      {"-", Plain, "NIL"},
        {"-.", Plain, "0"},       {".5", Plain, "0.5"},     {"12abc", Plain, "12"},
        {"e3", Plain, "NIL"},     {"-.e3", Plain, "0"},     {"100", Log, "2"},
        {"0.01", Log, "-2"},      {"-100", Log, "-2"},      {"0", Log, "NIL"},
        {"abc", Log, "NIL"},      {"1e3", Log, "3"},        {"5", Upper, "5"},
        {"-5", Upper, "NIL"},     {"0", Upper, "NIL"},      {"abc", Upper, "NIL"},
        {"2e3", Upper, "2000"},   {"-5", Lower, "-5"},      {"5", Lower, "NIL"},
        {"-.5", Lower, "-0.5"},   {"-100", LowerLog, "-2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(show(c.cell) + " mode " + std::to_string(c.mode));
        Array t = table({Array{"x", c.cell}});
        const bool log = c.mode == Log || c.mode == LowerLog;
        const bool split = c.mode >= Upper;
        // The result is the same array as the argument, not a converted copy.
        EXPECT_TRUE(fAraStr2Num(t, Array{2}, log, split, c.mode == Upper).sameAs(t));
        EXPECT_EQ(show(t[1].array()[2]), c.result);
        EXPECT_EQ(show(t[1].array()[1]), R"("x")") << "only the listed columns";
    }
}

// Column 0 and columns past the end of a row are passed over without growing the row: the second
// row has no column 2 and keeps its single text.
TEST(CellConversion, ColumnsBeyondARowAreSkipped) {
    Array t = table({Array{"1", "2"}, Array{"3"}});
    fAraStr2Num(t, Array{0, 2, 5}, false);
    EXPECT_EQ(show(t), R"({{"1", 2}, {"3"}})");
}

// What a cell's text is read as where a comma between digits is the decimal sign (cells apart
// by ";", a TAB or blanks) and where it is not (a comma file): the number, and whether it is
// read whole, with a decimal comma, or by the digits it starts with. A comma between digits is
// needed: ",5" holds no number, "5," is 5.
TEST(CellReading, DecimalCommasAndNumbersAmongSeparators) {
    using plot_detail::CellNumber;
    const struct {
        const char* text;
        bool comma;
        // GroupedStart marks a number cut at a separator. With a comma that is not decimal,
        // "1,5E3" loses the ",5" but keeps its exponent and gives 1000. A second comma also rules
        // out the decimal reading, so "1,234,567" gives 1 even where decimal commas are allowed.
        // "1,5E999" is Beyond, as no double reaches it, and its number is 0.
        CellNumber read;
        double number;
    } cases[] = {
        {"0,41", true, CellNumber::DecimalComma, 0.41},
        {" -19,1 ", true, CellNumber::DecimalComma, -19.1},
        {"+3,25", true, CellNumber::DecimalComma, 3.25},
        {"1,5E3", true, CellNumber::DecimalComma, 1500},
        {"2,5d-1", true, CellNumber::DecimalComma, 0.25},
        {"48,86\u00b0", true, CellNumber::DecimalComma, 48.86},
        {"7,5 kg", true, CellNumber::DecimalComma, 7.5},
        {"0,41", false, CellNumber::GroupedStart, 0},
        {"1,5E3", false, CellNumber::GroupedStart, 1000},
        {"1,234,567", true, CellNumber::GroupedStart, 1},
        {"1.234,5", true, CellNumber::GroupedStart, 1.234},
        {"1,234.5", true, CellNumber::GroupedStart, 1},
        {"1.234.567", true, CellNumber::GroupedStart, 1.234},
        {"-1.234.567", false, CellNumber::GroupedStart, -1.234},
        {"01.06.1993", true, CellNumber::DateStart, 1.06},
        {"1.6.93 12:00", false, CellNumber::DateStart, 1.6},
        {"1 234,5", true, CellNumber::GroupedStart, 1},
        {"41;19", false, CellNumber::GroupedStart, 41},
        {"5,", true, CellNumber::Number, 5},
        {",5", true, CellNumber::Gap, 0},
        {"5, 6", true, CellNumber::Number, 5},
        {"1.5", true, CellNumber::Number, 1.5},
        {"48.86\u00b0", true, CellNumber::Number, 48.86},
        {"12abc", true, CellNumber::CodeStart, 12},
        {"2015-01-02", true, CellNumber::DateStart, 2015},
        {"-3:4", true, CellNumber::Number, -3},
        {"1,5E999", true, CellNumber::Beyond, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.comma ? " with decimal commas" : ""));
        // Reset for each case, so that a number left by the previous one cannot satisfy the check.
        double number = 0;
        EXPECT_EQ(plot_detail::notedCellNumber(c.text, false, c.comma, number), c.read);
        EXPECT_DOUBLE_EQ(number, c.number);
    }
}

// A date whose month is written by its name is read by the number it starts with, and told as
// a date is; groups of hexadecimal digits joined by ":" (an address) hold no number, also where
// a group reads as a number in exponent form ("2d93" as 2E93) or starts as a code does ("2a01"),
// and so do four numbers up to 255 joined by "." where they are no number grouped by points;
// a time of day is a date still.
TEST(CellReading, DatesWithAMonthsNameAndAddresses) {
    using plot_detail::CellNumber;
    const struct {
        const char* text;
        CellNumber read;
        double number;
    } cases[] = {
        {"19-Sep-03", CellNumber::DateStart, 19},
        {"19 Sep 2003", CellNumber::DateStart, 19},
        {"2003-Sep-19", CellNumber::DateStart, 2003},
        {"19.september.2003", CellNumber::DateStart, 19},
        {"5 May", CellNumber::DateStart, 5},
        {"12 m", CellNumber::Number, 12},
        {"3 Mayors", CellNumber::Number, 3},
        {"1 Ceres", CellNumber::Number, 1},
        {"2001:4:112::", CellNumber::Gap, 0},
        {"2001:67c:2d93:ffff:ffff:ffff:ffff:ffff", CellNumber::Gap, 0},
        {"2d93:1:3e8::", CellNumber::Gap, 0},
        {"2e30:7::", CellNumber::Gap, 0},
        {"2a01:4f8::", CellNumber::Gap, 0},
        {"2a01:4f8:c0c:1::1", CellNumber::Gap, 0},
        {"0a:1b:2c:3d:4e:5f", CellNumber::Gap, 0},
        {"12ab:3", CellNumber::CodeStart, 12},
        {"00:1a:2b:3c:4d:5e", CellNumber::Gap, 0},
        {"12:30:45", CellNumber::DateStart, 12},
        {"1:30", CellNumber::DateStart, 1},
        {"1.0.0.255", CellNumber::Gap, 0},
        {"192.168.1.20", CellNumber::Gap, 0},
        {"1.000.000.000", CellNumber::GroupedStart, 1},
        {"1.234.567", CellNumber::GroupedStart, 1.234},
        {"1.2.3.4.5", CellNumber::GroupedStart, 1.2},
        {"300.1.2.3", CellNumber::GroupedStart, 300.1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        double number = 0;
        EXPECT_EQ(plot_detail::notedCellNumber(c.text, false, false, number), c.read);
        // For a gap only the classification counts; the number is left unchecked.
        if (c.read != CellNumber::Gap) {
            EXPECT_DOUBLE_EQ(number, c.number);
        }
    }
}

class TableConversion : public GuiTest {
  protected:
    // A fresh description for each test, as the framework builds a new fixture object every time.
    Array pod = fSuperPlotStartUp();
};

TEST_F(TableConversion, ByTheDescription) {
    struct Case {
        std::string name;
        std::size_t pos;  // a flag set for the case, 0 for none
        // NIL leaves the choice of columns to the description and the first row.
        Value xList, yList;
        Array table;
        std::string converted, second;
    };
    // The second row is longer than the first. Its fifth cell must stay the text "x", because the
    // first row sets how many columns are converted.
    const Array gappy = table({Array{"1", "10", "", "-."}, Array{"2", "2e1", " 5", "-.5", "x"}});
    // In the double graph the X column is converted in both tables, while a Y value goes to one of
    // them by its sign, and "0" goes to neither. With pairs, the seventh column has no partner and
    // stays text. In the last case column 1 is visited twice: "0" first becomes the number 0, and
    // the second visit turns that number into NIL, while the 3 below it survives.
    const Case cases[] = {
        {"single graph: X and the Y columns of the first row",
         0,
         {},
         {},
         gappy,
         R"({{1, 10, NIL, 0}, {2, 20, 5, -0.5, "x"}})",
         R"({{1, 10, NIL, 0}, {2, 20, 5, -0.5, "x"}})"},
        {"X as text",
         kPlotXAsString,
         {},
         {},
         table({Array{"Jan", "1"}, Array{"", "2"}}),
         R"({{"Jan", 1}, {"", 2}})",
         R"({{"Jan", 1}, {"", 2}})"},
        {"double graph",
         kPlotDoubleGraph,
         {},
         {},
         table({Array{"1", "5", "-5"}, Array{"2", "0", "abc"}}),
         "{{1, 5, NIL}, {2, NIL, NIL}}",
         "{{1, NIL, -5}, {2, NIL, NIL}}"},
        {"pairs",
         kPlotXYPairs,
         {},
         {},
         table({Array{"1", "2", "3", "4", "5", "6", "7"}}),
         R"({{1, 2, 3, 4, 5, 6, "7"}})",
         R"({{1, 2, 3, 4, 5, 6, "7"}})"},
        {"lists given", 0, Array{1}, Array{3}, table({Array{"1", "2", "3"}}), R"({{1, "2", 3}})",
         R"({{1, "2", 3}})"},
        {"a column in both lists: a zero becomes a gap on its second visit", 0, Array{1},
         Array{1, 2}, table({Array{"0", "4"}, Array{"3", "5"}}), "{{NIL, 4}, {3, 5}}",
         "{{NIL, 4}, {3, 5}}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Array description = fSuperPlotStartUp();
        if (c.pos != 0) description[c.pos] = true;
        // The conversion writes into the table it is given, so it gets a clone and the case keeps
        // its texts.
        Array converted = c.table.clone();
        const Value second = fSuperPlotPretvorba(description, converted, c.xList, c.yList);
        EXPECT_EQ(show(converted), c.converted);
        EXPECT_EQ(show(second), c.second);
        ASSERT_TRUE(second.isArray());
        // Even where both tables show the same values, the second must be an array of its own.
        EXPECT_FALSE(second.array().sameAs(converted));
    }
    // None of these cases may have put up a message box.
    EXPECT_TRUE(service.shown.empty());
}

// The split by sign and the logarithm act together: "-100" is a gap in the upper table and -2 in
// the lower one, while X is 1 in both.
TEST_F(TableConversion, LogarithmicAxesAndTheLowerTable) {
    pod[kPlotLog] = Array{true, true};
    pod[kPlotDoubleGraph] = true;
    Array t = table({Array{"10", "100", "-100"}});
    const Value lower = fSuperPlotPretvorba(pod, t);
    EXPECT_EQ(show(t), "{{1, 2, NIL}}");
    EXPECT_EQ(show(lower), "{{1, NIL, -2}}");
}

// Cells apart by ";" with decimal commas: both tables of a double graph take their values, on a
// logarithmic axis too, and the conversion notes the first X and the first Y cell read with a
// decimal comma and the first Y cell read by its first digits, each by row and then by place in
// its list, also where the lower table holds the earlier.
TEST_F(TableConversion, DecimalCommasInBothTablesOfADoubleGraph) {
    pod[kPlotDelimiter] = ";";
    pod[kPlotDoubleGraph] = true;
    Array t =
        table({Array{"1", "4", "9"}, Array{"2,5", "-0,5", "12abc"}, Array{"3", "0,1", "-1,5"}});
    CellNotes notes;
    // The Y list names column 3 before column 2, yet the row decides first: "-0,5" in row 2 is
    // noted ahead of both Y cells of row 3, although the upper table holds NIL in its place.
    const std::optional<Array> lower = convertValueTable(pod, t, Array{1}, Array{3, 2}, &notes);
    ASSERT_TRUE(lower);
    EXPECT_EQ(show(t), "{{1, 4, 9}, {2.5, NIL, 12}, {3, 0.1, NIL}}");
    EXPECT_EQ(show(*lower), "{{1, NIL, NIL}, {2.5, -0.5, NIL}, {3, NIL, -1.5}}");
    EXPECT_EQ(notes.xComma.at.row, 2u);
    EXPECT_EQ(notes.xComma.text, "2,5");
    EXPECT_EQ(notes.yComma.at.row, 2u);
    EXPECT_EQ(notes.yComma.at.column, 2u);
    EXPECT_EQ(notes.yComma.text, "-0,5");
    EXPECT_EQ(notes.yFirstDigits.at.row, 2u);
    EXPECT_EQ(notes.yFirstDigits.text, "12abc");

    // Without a sign split the lists and notes can be left out. "0,01" must be read as a decimal
    // before its logarithm is taken to give -2, and "0,0" has no logarithm and becomes a gap.
    pod[kPlotLog] = Array{false, true};
    pod[kPlotDoubleGraph] = false;
    Array logarithms = table({Array{"1", "100,0"}, Array{"2", "0,01"}, Array{"3", "0,0"}});
    ASSERT_TRUE(convertValueTable(pod, logarithms));
    EXPECT_EQ(show(logarithms), "{{1, 2}, {2, -2}, {3, NIL}}");
}

TEST_F(TableConversion, ASingleGraphsSecondTableIsACopy) {
    Array t = table({Array{"1", "2"}});
    const Value second = fSuperPlotPretvorba(pod, t);
    // Writes through a row of the second table, which shows that the rows are copied too and not
    // just the outer array.
    second.array()[1].array()[2] = 99;
    EXPECT_EQ(show(t), "{{1, 2}}");
    // The road without that copy converts the same.
    Array road = table({Array{"1", "2"}});
    // A value that holds an empty table means that the conversion succeeded and that a single
    // graph has no lower table.
    const std::optional<Array> none = convertValueTable(pod, road);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
    EXPECT_EQ(show(road), "{{1, 2}}");
}

// The first row decides: with one cell there it is too little data, even though the second row has
// two.
TEST_F(TableConversion, TooLittleDataGivesItsBoxAndLeavesTheTable) {
    const Array cases[] = {Array{}, table({Array{"1"}, Array{"1", "2"}})};
    for (const Array& c : cases) {
        service.shown.clear();
        // Without the clone both names could refer to one array, and the comparison below would
        // hold even after a change.
        Array t = c.clone();
        EXPECT_TRUE(fSuperPlotPretvorba(pod, t).isNil());
        EXPECT_EQ(show(t), show(c));
        ASSERT_EQ(service.shown.size(), 1u);
        EXPECT_EQ(service.shown[0].text, "Data conversion, one data in field!");
        EXPECT_EQ(service.shown[0].title, "Warning, data error!(Pretvorba)");
        EXPECT_EQ(service.shown[0].icon, kIconStop);
    }
}

// After X, each triple of value, upper and lower uncertainty becomes value, value plus upper,
// value minus lower: 10, 1, 2 gives 10, 11, 8. A triple is converted whole or not at all, so a gap
// or a text in one leaves it as it was while the next is still converted. Columns that do not fill
// a triple stay unchanged, and X may be text.
TEST(UncertaintyBounds, TriplesAfterX) {
    struct Case {
        std::string name;
        Array row;
        std::string bounded;
    };
    const Case cases[] = {
        {"one triple", {"X", 10, 1, 2}, R"({"X", 10, 11, 8})"},
        {"three triples",
         {"X", 10, 1, 2, 20, 2, 3, 30, 3, 4},
         R"({"X", 10, 11, 8, 20, 22, 17, 30, 33, 26})"},
        {"six values: the first triple only", {1, 10, 1, 2, 20, 2}, "{1, 10, 11, 8, 20, 2}"},
        {"a gap in a triple leaves it",
         {1, 10, Value(), 2, 20, 2, 3},
         "{1, 10, NIL, 2, 20, 22, 17}"},
        {"a text in a triple leaves it", {1, "10", 1, 2}, R"({1, "10", 1, 2})"},
        {"a gap as value", {1, Value(), 1, 2}, "{1, NIL, 1, 2}"},
        {"X alone", {1}, "{1}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Array t = table({c.row});
        EXPECT_TRUE(fSuperPlotNapaka(t).sameAs(t));
        EXPECT_EQ(show(t[1]), c.bounded);
    }
}

TEST(SignedLogarithms, OfNumbers) {
    Array t = table({Array{100, -1000, 0, "", "7", Value()}, Array{0.01}});
    // Column 2 is listed twice but converted once: -1000 gives -3, where a second logarithm would
    // give about -0.48. Zero and the empty text become gaps, the text "7" stays as it is, and
    // columns beyond a row, such as 9, are skipped.
    fAraNum2Log(t, Array{1, 2, 2, 3, 4, 5, 6, 9});
    EXPECT_EQ(show(t), R"({{2, -3, NIL, NIL, "7", NIL}, {-2}})");
}

}  // namespace
