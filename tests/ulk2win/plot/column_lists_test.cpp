/*
 * Checks the three steps from typed column numbers to usable ones. fSuperPlotStolpAr splits the X
 * and Y texts of a plot description into two lists, fSuperPlotStolpArCheck decides whether such
 * lists fit a table, and fChAra2Num turns texts into numbers. The first does not judge the numbers
 * it finds; ranges are left to the second.
 */
#include <gtest/gtest.h>

#include "tests/support/test_helpers.h"
#include "ulk2win/plot/plot.h"

namespace {

Array description(const Value& x, const Value& y, const Value& delimiter) {
    Array pod = fSuperPlotStartUp();
    pod[kPlotXColumns] = x;
    pod[kPlotYColumns] = y;
    pod[kPlotDelimiter] = delimiter;
    return pod;
}

TEST(ColumnLists, FromTheDescriptionsTexts) {
    struct Case {
        std::string name;
        Value x, y, delimiter;
        std::string xList, yList;
    };
    // Empty pieces are dropped, and a text with no pieces falls back to column 1 for X and 2 for
    // Y. Blanks, commas, semicolons and TABs separate whatever the file's delimiter is. Negative,
    // fractional and repeated columns pass through unchanged.
    const Case cases[] = {
        {"defaults for empty texts", "", "  ", ",", "{1}", "{2}"},
        {"doubled and trailing delimiters add nothing", "1,,3", "2,4,", ",", "{1, 3}", "{2, 4}"},
        {"a letter is column 0", "a", "2", ",", "{0}", "{2}"},
        {"numbers stay as written", "-1", "2.5,2,2", ",", "{-1}", "{2.5, 2, 2}"},
        {"blank delimiter, runs of blanks", "1", " 2   3 ", " ", "{1}", "{2, 3}"},
        {"an empty delimiter splits at blanks", "1", "2 3", "", "{1}", "{2, 3}"},
        {"TAB delimiter", "1\t2", "3", "\t", "{1, 2}", "{3}"},
        {"leading blanks of pieces dropped", "1", "2; 3", ";", "{1}", "{2, 3}"},
        {"commas typed for a TAB file", "1", "3,5,8", "\t", "{1}", "{3, 5, 8}"},
        {"blanks typed for a comma file", "1", "11 13 14", ",", "{1}", "{11, 13, 14}"},
        {"blanks, commas, semicolons and TABs at once", "1\t", "2, 3;4\t5 ,6", ",", "{1}",
         "{2, 3, 4, 5, 6}"},
        {"a list written with the file's own delimiter", "1:", "2:3:", ":", "{1}", "{2, 3}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The 99 must be gone afterwards: the lists are replaced, not added to.
        Array xList{99}, yList{99};
        fSuperPlotStolpAr(description(c.x, c.y, c.delimiter), xList, yList);
        EXPECT_EQ(show(xList), c.xList);
        EXPECT_EQ(show(yList), c.yList);
    }
}

TEST(ColumnLists, CheckAgainstTheFirstRow) {
    const Array table{Array{"1", "2", "3"},
                      Array{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}};
    struct Case {
        std::string name;
        Value table;
        Array x, y;
        bool fits;
    };
    // Columns are measured against the first row alone, here three fields, so 3.5 and 9 are too
    // high. That row needs at least two fields, and X needs a column while Y may have none.
    const Case cases[] = {
        {"fits", table, {1}, {2, 3}, true},
        {"an empty Y list passes", table, {1}, {}, true},
        {"column 9: a later, longer row does not count", table, {1}, {9}, false},
        {"X column 0", table, {0}, {2}, false},
        {"an empty X list", table, {}, {2}, false},
        {"a negative Y column", table, {1}, {-1}, false},
        {"a fraction above the fields", table, {1}, {3.5}, false},
        {"no rows", Array{}, {1}, {2}, false},
        {"a first row of one field", Array{Array{"1"}, Array{"1", "2"}}, {1}, {1}, false},
        {"no table", Value(), {1}, {2}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fSuperPlotStolpArCheck(c.table, c.x, c.y), c.fits);
    }
}

TEST(ColumnLists, TextsAsNumbers) {
    // inner is also held by outer, so converting outer shows here too. Logicals, NIL and numbers
    // stay as they are.
    Array inner{"3", true};
    Array outer{"1.5", inner, Value(), 7};
    const Value same = fChAra2Num(outer);
    EXPECT_TRUE(same.array().sameAs(outer));
    EXPECT_EQ(show(outer), "{1.5, {3, .T.}, NIL, 7}");
    EXPECT_EQ(show(inner), "{3, .T.}") << "nested arrays change in place";
    // A single text is returned as a number: the leading blank is skipped and reading stops at the
    // first letter.
    EXPECT_EQ(show(fChAra2Num(" 12abc")), "12");
    EXPECT_EQ(show(fChAra2Num(false)), ".F.");
}

}  // namespace
