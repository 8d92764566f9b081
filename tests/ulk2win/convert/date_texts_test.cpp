/*
 * Checks the date helpers, mostly by running a table of inputs and expected texts through the
 * function under test. The plain tests need no window, while the DateCheck fixture builds on the
 * main window because a refused date is reported on the status line and, if a variable asks for
 * it, by a tone. Tones are counted from the interactions the test service records, so the count
 * grows over a whole test. The tests of time stamps and random names match a layout, since their
 * exact text changes from call to call.
 */
#include <gtest/gtest.h>

#include <regex>

#include "tests/platform/runtime/test_support.h"
#include "tests/support/main_window_test.h"
#include "ulk2win/convert/convert.h"

namespace {

using Kind = ShownInteraction::Kind;

// fIsDate acts as a range check, not a calendar check: 21000000 passes and 21000001 fails, while
// "abc" and "1 2" pass. fIsNumer looks at the characters instead: blanks around the text and even
// a second point are accepted, but a minus sign, an exponent, a comma or a blank between digits is
// refused. An empty or blank text passes both.
TEST(DateTexts, RangeAndNumberChecks) {
    const struct {
        std::string text;
        bool isDate, isNumber;
    } cases[] = {
        {"20051124", true, true}, {"21000000", true, true},  {"", true, true},
        {"   ", true, true},      {"21000001", false, true}, {"-1", false, false},
        {" 12.5. ", true, true},  {"1 2", true, false},      {"1E3", true, false},
        {"abc", true, false},     {"1,5", true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fIsDate(c.text), c.isDate) << c.text;
        EXPECT_EQ(fIsNumer(c.text), c.isNumber) << c.text;
    }
}

class DateCheck : public MainWindowTest {
  protected:
    // Counts since the start of the test, so expectations after several calls are running totals.
    int tones() const { return static_cast<int>(service.count(Kind::Tone)); }
};

TEST_F(DateCheck, ValidAndRefusedDates) {
    const struct {
        std::string date;
        bool valid;
    } cases[] = {
        {"24.11.2005", true},  {"31.02.2005", true},  // no day-of-month check
        {"01.01.2050", true},  {"01.01.1901", true},  {"24.11.2005 extra", true},
        {"1.1.2005", false},   {"00.01.2005", false}, {"32.01.2005", false},
        {"01.13.2005", false}, {"01.00.2005", false}, {"01.01.1900", false},
        {"01.01.2051", false}, {"24-11-2005", false}, {"", false},
    };
    for (const auto& c : cases) {
        // A known text is put on the line before each case, so a valid date is seen to leave it
        // alone and a refused one to replace it.
        fxMsg("before");
        EXPECT_EQ(fIsDateX(c.date), c.valid) << c.date;
        if (c.valid) {
            EXPECT_EQ(statusLine()->caption().str(), "before");
            continue;
        }
        // The date follows the message with no blank between, and an empty date leaves the message
        // ending at the colon.
        EXPECT_EQ(statusLine()->caption().str(), "Error, date not correct!Date:" + c.date);
        EXPECT_EQ(statusColour(), kColorDarkRed);
    }
    // No lpbeep is bound in this test, so the refused dates above stay silent.
    EXPECT_EQ(tones(), 0);
}

TEST_F(DateCheck, TheToneFollowsTheVariableReadByName) {
    {
        // The binding lasts until the end of its block, so each block tries one value of the
        // variable and leaves none behind for the next.
        Binding beep("lpbeep", true);
        fIsDateX("bad");
        EXPECT_EQ(tones(), 1);
        EXPECT_EQ(service.shown.back().frequency, 920);
        fIsDateX("24.11.2005");  // a valid date sounds nothing
        EXPECT_EQ(tones(), 1);
    }
    {
        Binding beep("lpbeep", false);
        fIsDateX("bad");
    }
    {
        Binding beep("lpbeep", "yes");  // not a logical
        fIsDateX("bad");
    }
    // The last case needs the variable gone, so this is checked before the call.
    ASSERT_FALSE(hasVariable("lpbeep"));
    EXPECT_FALSE(fIsDateX("bad"));  // nothing created it: no tone, no error
    // Still the one tone from the first block: neither false, nor a text, nor a missing variable
    // has added another.
    EXPECT_EQ(tones(), 1);
    EXPECT_EQ(statusLine()->caption().str(), "Error, date not correct!Date:bad");
}

// A month outside 1 to 12 gives blanks as wide as the names, three, two and three characters, so
// columns stay aligned. The two-letter form is ambiguous: both March and May give "ma".
TEST(DateTexts, MonthNames) {
    const struct {
        double month;
        std::string english, twoLetters, slovenian;
    } cases[] = {
        {1, "JAN", "ja", "jan"}, {3, "MAR", "ma", "mar"},  {5, "MAY", "ma", "maj"},
        {8, "AUG", "au", "avg"}, {10, "OCT", "oc", "okt"}, {12, "DEC", "de", "dec"},
        {0, "   ", "  ", "   "}, {13, "   ", "  ", "   "}, {-1, "   ", "  ", "   "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fMonthN2C(c.month), c.english);
        EXPECT_EQ(fMonthN2C2(c.month), c.twoLetters);
        EXPECT_EQ(fMonthN2C3(c.month), c.slovenian);
    }
}

// The text is matched as the beginning of a month's name, and the first month that fits wins: "ju"
// gives June and the empty text January. Upper case or a text longer than the three letters, such
// as "janu", gives "00".
TEST(DateTexts, MonthNumberFromItsName) {
    const struct {
        std::string name, number;
    } cases[] = {
        {"jan", "01"}, {"ja", "01"},  {"j", "01"},   {"", "01"},    {"ju", "06"},   {"jul", "07"},
        {"maj", "05"}, {"avg", "08"}, {"dec", "12"}, {"JAN", "00"}, {"janu", "00"}, {"x", "00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fMonth2NC(c.name), c.number) << c.name;
}

TEST(DateTexts, Conversions) {
    EXPECT_EQ(fDateSlash2YMD("24/11/05"), "051124");
    // The first four characters are month and day, and the rest is kept as it stands. The two
    // blanks in the result are the one that closes "24.nov " and the one that begins the rest.
    EXPECT_EQ(fDatumX("1124 rest of it"), "24.nov  rest of it");
    EXPECT_EQ(fDatumX("0301"), "01.mar ");
    // NIL, an empty text and one of white space alone give the same run of blanks in both layouts,
    // although a named date has 11 characters and a numbered one 10.
    const struct {
        Value in;
        std::string named, numbered;
    } cases[] = {
        {"20051124", "24.nov.2005", "24.11.2005"},   {"20040229", "29.feb.2004", "29.02.2004"},
        {Value(), "            ", "            "},   {"", "            ", "            "},
        {" \t\r\n", "            ", "            "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fDatumAnsi2Slo(c.in), c.named);
        EXPECT_EQ(fDatumAnsi2SloMeN(c.in), c.numbered);
    }
}

// February has 29 days in 1900 and 2100 as in 2004, so the century years count as leap years here.
// A month outside 1 to 12 has 0 days.
TEST(DateTexts, DaysOfAMonth) {
    const struct {
        double year, month;
        int days;
    } cases[] = {
        {2005, 1, 31}, {2005, 2, 28},  {2004, 2, 29}, {1900, 2, 29}, {2100, 2, 29},
        {2005, 4, 30}, {2005, 12, 31}, {2005, 0, 0},  {2005, 13, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fDniNaMes(c.year, c.month), c.days);
}

// The days carry over month and year ends: 25 January plus 40 is day 65, less 31 for January and
// 28 for February, which leaves 6 March. In the last row month 13 has no days to take off, so day
// 5 + 3 = 8 moves on unchanged to 8 January of the next year.
TEST(DateTexts, AddingDays) {
    const struct {
        std::string date;
        double days;
        std::string later;
    } cases[] = {
        {"20050125", 0, "20050125"},  {"20050125", 6, "20050131"},   {"20050125", 7, "20050201"},
        {"20050125", 40, "20050306"}, {"20041231", 366, "20060101"}, {"20051231", 1, "20060101"},
        {"20040228", 1, "20040229"},  {"20050228", 1, "20050301"},   {"20050101", 30, "20050131"},
        {"20050101", 29, "20050130"}, {"20050125", -3, "20050125"},  // no walk backwards
        {"20051305", 3, "20060108"},                                 // a month past 12 ends too
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fPristejDate(c.date, c.days), c.later) << c.date << " + " << c.days;
    }
}

// Day 60 separates the years: 31 + 29 reaches 29 February in 2004, while 31 + 28 = 59 puts it on 1
// March in 2005.
TEST(DateTexts, DayOfTheYear) {
    const struct {
        double day, year;
        std::string text;
    } cases[] = {
        {1, 2005, "01jan"},  {31, 2005, "31jan"},  {32, 2005, "01feb"},  {60, 2004, "29feb"},
        {60, 2005, "01mar"}, {365, 2005, "31dec"}, {366, 2004, "31dec"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fNum2Datum(c.day, c.year), c.text);
}

TEST(DateTexts, TimeStampsHaveTheirLayout) {
    const Date today = DATE();
    const std::string ansi = DTOS(today);
    // DTOC follows the date format set here; its ten characters, a blank and the eight of the time
    // make the 19 expected below.
    SwitchGuard format(kSetDateFormat, "dd.mm.yyyy");
    const std::regex time("\\d\\d:\\d\\d:\\d\\d");
    const std::string sim = fDate2Sim();
    // Asserted, not expected, because the reads below index into the text. The 20 characters are 2
    // for the day, 3 for the month and 4 for the year, two dashes, a blank and 8 for the time.
    ASSERT_EQ(sim.size(), 20u);
    // STR pads with a blank, not a zero, so the 5th of a month begins with " 5".
    EXPECT_EQ(sim.substr(0, 2), STR(DAY(today), 2));
    EXPECT_EQ(sim[2], '-');
    EXPECT_EQ(sim.substr(3, 3), fMonthN2C(MONTH(today)));
    EXPECT_EQ(sim[6], '-');
    EXPECT_EQ(sim.substr(7, 5), ansi.substr(0, 4) + " ");
    EXPECT_TRUE(std::regex_match(sim.substr(12), time));

    for (const std::string& stamp : {fDateAndTime(), fDateAndTimeN()}) {
        ASSERT_EQ(stamp.size(), 19u);
        EXPECT_EQ(stamp.substr(0, 11), DTOC(today) + " ");
        EXPECT_TRUE(std::regex_match(stamp.substr(11), time));
    }
    const std::string a = fDateAndTimeA();
    ASSERT_EQ(a.size(), 18u);
    EXPECT_EQ(a.substr(1, 8), ansi);
    EXPECT_EQ(a[0], ' ');
    EXPECT_EQ(a[9], ' ');
    EXPECT_TRUE(std::regex_match(a.substr(10), time));
}

TEST(DateTexts, LogHeader) {
    TempFolder folder;
    const int log = FCREATE(folder / "run.log");
    EXPECT_EQ(fGlavaLog(log, "run.log", "comment"), log);
    // Closed before the file is read back below.
    FCLOSE(log);
    const std::string text = folder.read("run.log");
    const std::regex layout(
        " LOG file   :run\\.log\r\n Date &Time :\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d\r\n"
        "comment");
    // The whole text must match, so the header ends with the comment and no line end follows it.
    EXPECT_TRUE(std::regex_match(text, layout)) << text;
    EXPECT_EQ(fGlavaLog(-1, "x", "y"), -1);  // nothing written, the handle given back
}

TEST(DateTexts, RandomFileName) {
    const std::regex layout("\\d{8}[A-Y]{4}\\.TXT");
    // The four letters vary from call to call, so one name would say little about their range; the
    // pattern admits A to Y.
    for (int i = 0; i < 20; ++i) {
        const std::string name = fSlucajIme();
        EXPECT_TRUE(std::regex_match(name, layout)) << name;
        EXPECT_EQ(name.substr(0, 8), DTOS(DATE()));
    }
}

}  // namespace
