/*
 * Checks dates as texts through DTOC, DTOS and CTOD, then their parts, the weekday and the clock.
 * The format, century and epoch switches steer how texts are written and read, and SwitchGuard
 * limits each change to a block so that the defaults hold elsewhere.
 */
#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"
#include "tests/platform/runtime/test_support.h"

namespace {

TEST(Dates, TextsInTheDefaultFormat) {
    struct Case {
        int y, m, d;
        const char* dtoc;
        const char* dtos;
    };
    // The row of zeros is the empty date. Its text keeps the two dots with blanks for the digits,
    // and CTOD reads that form back as the empty date.
    const Case cases[] = {
        {2005, 11, 23, "23.11.2005", "20051123"},
        {1999, 1, 2, "02.01.1999", "19990102"},
        {2000, 2, 29, "29.02.2000", "20000229"},
        {0, 0, 0, "  .  .    ", "        "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dtoc);
        const Date date = Date::fromYmd(c.y, c.m, c.d);
        EXPECT_EQ(DTOC(date), c.dtoc);
        EXPECT_EQ(DTOS(date), c.dtos);
        EXPECT_EQ(CTOD(c.dtoc), date);
    }
}

TEST(Dates, CtodGivesTheEmptyDateForAnythingButADate) {
    struct Case {
        const char* text;
        int y, m, d;  // 0 for the empty date
    };
    // The separator may differ from the format's: "01/02/2005" is still day 1, month 2. Days are
    // checked against the calendar, so 29 February passes in 2004 and not in 2005. The two-digit
    // year 05 becomes 1905 because the epoch stands at 1900.
    const Case cases[] = {
        {"23.11.2005", 2005, 11, 23}, {" 1.2.2005 ", 2005, 2, 1},
        {"01/02/2005", 2005, 2, 1},   {"29.02.2004", 2004, 2, 29},
        {"29.02.2005", 0, 0, 0},      {"32.01.2005", 0, 0, 0},
        {"01.13.2005", 0, 0, 0},      {"", 0, 0, 0},
        {"  .  .    ", 0, 0, 0},      {"20051123", 0, 0, 0},
        {"23.11", 0, 0, 0},           {"23.11.2005x", 0, 0, 0},
        {"x23.11.2005", 0, 0, 0},     {"123.11.2005", 0, 0, 0},
        {"23.11.20051", 0, 0, 0},     {"23.11.05", 1905, 11, 23},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CTOD(c.text), Date::fromYmd(c.y, c.m, c.d));
    }
}

TEST(Dates, OtherFormatsCenturyAndEpoch) {
    const Date date = Date::fromYmd(2005, 11, 3);
    {
        const SwitchGuard format(kSetDateFormat, "mm/dd/yyyy");
        EXPECT_EQ(DTOC(date), "11/03/2005");
        EXPECT_EQ(CTOD("11/03/2005"), date);
        EXPECT_EQ(DTOC(Date{}), "  /  /    ");
    }
    {
        const SwitchGuard format(kSetDateFormat, "yyyy-mm-dd");
        EXPECT_EQ(DTOC(date), "2005-11-03");
        EXPECT_EQ(CTOD("2005-11-03"), date);
    }
    {
        const SwitchGuard century(kSetCentury, false);
        EXPECT_EQ(DTOC(date), "03.11.05");
        // The epoch is the first of the hundred years that two digits can mean. From 1950 on, 60
        // is 1960, while 05 would lie before it as 1905 and so becomes 2005.
        const SwitchGuard epoch(kSetEpoch, 1950);
        EXPECT_EQ(CTOD("03.11.05"), date);
        EXPECT_EQ(CTOD("03.11.60"), Date::fromYmd(1960, 11, 3));
    }
    // The guards ended with their blocks, so the default format and the century are back.
    EXPECT_EQ(DTOC(date), "03.11.2005");
}

TEST(Dates, PartsAndWeekday) {
    const Date date = Date::fromYmd(2005, 11, 23);  // a Wednesday
    EXPECT_EQ(YEAR(date), 2005);
    EXPECT_EQ(MONTH(date), 11);
    EXPECT_EQ(DAY(date), 23);
    // The week counts from Sunday as 1, which makes Wednesday 4; 0 is left for the empty date.
    EXPECT_EQ(DOW(date), 4);
    EXPECT_EQ(DOW(Date::fromYmd(2005, 11, 20)), 1);  // Sunday
    EXPECT_EQ(DOW(Date::fromYmd(2005, 11, 26)), 7);  // Saturday
    EXPECT_EQ(DOW(Date::fromYmd(1900, 1, 1)), 2);    // Monday
    EXPECT_EQ(DOW(Date{}), 0);
    EXPECT_EQ(YEAR(Date{}), 0);
}

TEST(Dates, TodayAndTheClockHaveTheirShape) {
    EXPECT_FALSE(DATE().empty());
    const std::string time = TIME();
    ASSERT_EQ(time.size(), 8u);
    EXPECT_EQ(time[2], ':');
    EXPECT_EQ(time[5], ':');
    const double seconds = SECONDS();
    EXPECT_GE(seconds, 0);
    EXPECT_LT(seconds, 86400);
    // Rounding changes nothing, so the clock gives at most hundredths of a second.
    EXPECT_EQ(ROUND(seconds, 2), seconds);
}

}  // namespace
