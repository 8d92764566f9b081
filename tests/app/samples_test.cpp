/*
 * Checks the catalogue of samples behind the "Samples" menu without opening a window: the
 * description, title and caption of each item, and what Select proposes on its data file. Menu
 * items 2 to 14 are the samples, so the tables of expected values are read at item - 2, and a
 * sample added or moved has to change in each table and in the loop bounds together. Descriptions
 * are compared through show(), which writes an array as one text. The last part runs the Select
 * functions on the real files of the samples folder, so it depends on their contents as well as on
 * the code.
 */
#include <gtest/gtest.h>

#include "app/app.h"
#include "tests/support/test_helpers.h"
#include "ulk2win/plot/plot.h"

namespace {

// The thirteen samples written out whole, element by element, in the order of the "Samples"
// menu (items 2 to 14).
const char* const kSampleDescriptions[] = {
    // 2 "Lines"
    R"~({"Lines.DAT", "1", "3,4,5,6,7,8,9,10,11,12,13", "0", ",", {"600", "500"}, {"0", "0"}, )~"
    R"~({"20", "20"}, {"1", "0"}, {"21", "22"}, {"1", "1"}, {.F., .F.}, {"X", "Y"}, )~"
    R"~("Naslov grafa", "graf1,graf2,graf3,graf4,graf5,graf6,graf7,graf8,graf9", )~"
    R"~("6.Tahoma;10.Tahoma", "Graf.JPG", .T., .T., .T., .F., .T., {.T., .T.}, .F., .F., .T., )~"
    R"~(.F., .F.})~",
    // 3 "Lines(2)"
    R"~({"Lines.DAT", "2", "1,2,3,4,5,6,7,8,9,10,11,12,13", "0", ",", {"600", "500"}, )~"
    R"~({"0", "0"}, {"30", "30"}, {"1", "0"}, {"4", "12"}, {"1", "1"}, {.F., .F.}, {"X", "Y"}, )~"
    R"~("", "", "8.Tahoma;10.Tahoma", "Graf.JPG", .T., .T., .F., .T., .F., {.T., .T.}, .F., )~"
    R"~(.F., .T., .F., .F., .F., .F., {"9", "10", "11", "12", "13", "14", "1", "2", "3", "4", )~"
    R"~("5", "6", "7", "8", "15", 0}, .T.})~",
    // 4 "Trigonometric"
    R"~({"Trigon.DAT", "1", "2,3", "0", ",", {"600", "500"}, {"0", "0"}, {"80", "80"}, )~"
    R"~({"0", "-1"}, {"1001", "1"}, {"100", "1"}, {.F., .F.}, {"X", "Y"}, )~"
    R"~("Trigonometricne funkcije", "sin(x),cos(x)", "8.Tahoma;10.Tahoma", "Graf.JPG", .T., )~"
    R"~(.T., .F., .F., .F., {.T., .T.}, .F., .F., .T., .F., .F.})~",
    // 5 "r=k*fi"
    R"~({"Rfi.DAT", "1", "2", "0", ",", {"600", "600"}, {"0", "0"}, {"30", "30"}, )~"
    R"~({"-100", "-120"}, {"100", "120"}, {"50", "40"}, {.F., .F.}, {"X", "Y"}, "", "", )~"
    R"~("8.Tahoma;10.Tahoma", "Graf.JPG", .T., .T., .F., .F., .F., {.T., .F.}, .F., .F., .T., )~"
    R"~(.F., .F.})~",
    // 6 "Spline"
    R"~({"Spline.DAT", "1", "2", "0", ",", {"600", "600"}, {"0", "0"}, {"30", "30"}, )~"
    R"~({"0", "0"}, {"20", "10"}, {"2", "1"}, {.F., .F.}, {"X", "Y"}, "Spline1", "", )~"
    R"~("8.Tahoma;10.Tahoma", "Graf.JPG", .F., .T., .T., .F., .F., {.T., .F.}, .F., .T., .T., )~"
    R"~(.F., .F.})~",
    // 7 "Log10"
    R"~({"Log10.DAT", "1", "2", "0", ",", {"600", "600"}, {"0", "0"}, {"30", "30"}, )~"
    R"~({"0", "0"}, {"7", "7"}, {"1", "1"}, {.T., .T.}, {"Log10(x)", "Log10(y)"}, "", "", )~"
    R"~("8.Tahoma;10.Tahoma", "Graf.JPG", .T., .T., .T., .F., .F., {.F., .F.}, .F., .F., .T., )~"
    R"~(.F., .F.})~",
    // 8 "Diff.columns length"
    R"~({"RazDolz.DAT", "1", "2,3,4,5", "0", ",", {"600", "500"}, {"0", "0"}, {"20", "20"}, )~"
    R"~({"0", "0"}, {"30", "22"}, {"5", "2"}, {.F., .F.}, {"X", "Y"}, )~"
    "\"Ve\xE8 stolpcev razli\xE8nih dol\x9Ein\", "
    R"~("2.stolpec,3.stolpec,4.stolpec,5.stolpec", "6.Tahoma;10.Tahoma", "Graf.JPG", .T., .T., )~"
    R"~(.T., .F., .T., {.T., .T.}, .F., .F., .T., .F., .F.})~",
    // 9 "Histogram"
    R"~({"Histo.DAT", "2", "3,4", "0", ",", {"600", "500"}, {"0", "0"}, {"20", "20"}, )~"
    R"~({"1", "0"}, {"12", "8"}, {"1", "1"}, {.F., .F.}, {"X", "Y"}, "Histogram", "H1,H2", )~"
    R"~("6.Tahoma;10.Tahoma", "Graf.JPG", .T., .T., .T., .T., .T., {.T., .T.}, .F., .F., .T., )~"
    R"~(.T., .F.})~",
    // 10 "Histogram(2)"
    R"~({"IK.dat", "2 3", "5 7 8 9", "1", " ", {"600", "500"}, {"0", "0"}, {"25", "20"}, )~"
    R"~({"-5", "-6"}, {"8", "0"}, {"1", "1"}, {.T., .T.}, {"log10(x)", "log10(y)"}, )~"
    R"~("Spektri skupin", "5.stolpec 6.stolpec 7.stolpec 8.stolpec", "7.Tahoma;7.Tahoma", )~"
    R"~("St5678.JPG", .T., .T., .F., .F., .F., {.F., .T.}, .F., .F., .T., .F., .F., .F., .F., )~"
    R"~({"16", "2", "3", "9", "5", "6", "7", "8", "4", "10", "11", "12", "13", "14", "15", )~"
    R"~(33491455}, .T., .T.})~",
    // 11 "Log10(-y),2 graphs"
    R"~({"IK.dat", "2 3", "5 6 7 8", "1", " ", {"600", "500"}, {"0", "0"}, {"25", "20"}, )~"
    R"~({"-5", "-5;1"}, {"8", "0;8"}, {"1", "1;1"}, {.T., .T.}, )~"
    R"~({"log10(x)", "log10(y);log10(-y)"}, "Spektri skupin", )~"
    R"~("5.stolpec 6.stolpec 7.stolpec 8.stolpec", "7.Tahoma;7.Tahoma", "St5678.JPG", .T., .T., )~"
    R"~(.F., .F., .F., {.F., .T.}, .F., .F., .T., .T., .F., .T., .F., {"16", "10", "11", "12", )~"
    R"~("5", "6", "7", "8", "9", "2", "3", "4", "13", "14", "15", 30998745}, .F., .T.})~",
    // 12 "Linear interpolation"
    R"~({"CoolQV.DAT", "3", "5", "0", " ", {"800", "600"}, {"0", "0"}, {"30", "20"}, )~"
    R"~({"289", "-5"}, {"292", "3.0"}, {"0.5", "0.5"}, {.F., .F.}, {"Temperatura", "Ro"}, )~"
    R"~("ITC Izotermicni koeficient,Cool,Lab,z.testi.,10.2004,cy.21", )~"
    R"~("Interpolacija(premica)", "6.Tahoma;7.Tahoma", "CoolQV.JPG", .F., .T., .T., .F., .T., )~"
    R"~({.F., .F.}, .F., .F., .T., .F., .F., .F., .T.})~",
    // 13 "X,Y pair"
    R"~({"Dbhis2.DAT", "1;3;5", "2;4;6", "0", ";", {"600", "500"}, {"0", "0"}, {"25", "20"}, )~"
    R"~({"-15", "-15"}, {"15", "15"}, {"5", "5"}, {.F., .F.}, )~"
    R"~({"A.O.(Pwr)-A.O.(Xe)(%)", "A.O.(I)-A.O.(Xe)(%)"}, "", "", "6.Tahoma;7.Tahoma", )~"
    R"~("Dbhis2.JPG", .T., .F., .T., .F., .T., {.F., .T.}, .F., .F., .T., .F., .F., .F., .F., )~"
    R"~({"16", "10", "11", "12", "5", "6", "7", "8", "9", "2", "3", "4", "13", "14", "15", )~"
    R"~(30998745}, .F., .F., .F., .F., .T.})~",
    // 14 "Points selection"
    R"~({"Scatter.DAT", "18", "19", "9", " ", {"600", "500"}, {"0", "0"}, {"25", "20"}, )~"
    R"~({"0", "40"}, {"25", "200"}, {"5", "40"}, {.F., .F.}, {"", ""}, "", "", )~"
    R"~("6.Tahoma;7.Tahoma", "Scatter.JPG", .F., .F., .T., .F., .F., {.F., .T.}, .F., .F., .F., )~"
    R"~(.F., .F., .F., .F., {"16", "10", "11", "12", "5", "6", "7", "8", "9", "2", "3", "4", )~"
    R"~("13", "14", "15", 30998745}, .F., .F., .F., .T., .F.})~",
};

// In the order of kSampleDescriptions. A title is "Plot:" and the data file's name; where two
// samples read the same file, one of them carries a trailing underscore, so items 2 and 3 differ
// as "Lines.DAT" and "Lines.DAT_", and items 11 and 10 as "IK.dat" and "IK.dat_".
const char* const kTitles[] = {
    "Plot:Lines.DAT",  "Plot:Lines.DAT_",  "Plot:Trigon.DAT",  "Plot:Rfi.DAT", "Plot:Spline.DAT",
    "Plot:Log10.DAT",  "Plot:RazDolz.DAT", "Plot:Histo.DAT",   "Plot:IK.dat_", "Plot:IK.dat",
    "Plot:CoolQV.DAT", "Plot:Dbhis2.DAT",  "Plot:Scatter.DAT",
};

// Compares whole texts, so a missing, extra or reordered element fails as surely as a changed one.
TEST(SampleCatalogue, EverySampleHoldsTheElementsOfItsDescription) {
    for (int item = 2; item <= 14; ++item) {
        const Value pod = sampleDescription(item);
        // Guards the comparisons below, and ends the whole test at the first item that gives no
        // array, so later items are then not reported.
        ASSERT_TRUE(pod.isArray()) << item;
        // The text keeps types apart: "0" in quotes is a text, a bare 0 a number, .T. and .F.
        // logicals. A description that stored the Skip lines as a number would therefore fail. The
        // title of item 8 is matched byte by byte, with its \xE8 and \x9E, which is why that line
        // is an ordinary literal among raw ones.
        EXPECT_EQ(show(pod), kSampleDescriptions[item - 2]) << "item " << item;
        EXPECT_EQ(sampleTitle(item), kTitles[item - 2]) << "item " << item;
    }
}

TEST(SampleCatalogue, ItemsOutsideTheSamplesOpenTheCurrentDescription) {
    // The neighbours of the range on both sides (1 and 15), zero and a negative, a fraction
    // between two valid items, a text that reads as a valid number, and nil. The text "2" must not
    // be taken for item 2.
    for (const Value& item :
         {Value(1), Value(0), Value(15), Value(2.5), Value(-3), Value("2"), Value()}) {
        EXPECT_TRUE(sampleDescription(item).isNil()) << show(item);
        EXPECT_EQ(sampleTitle(item), "Plot:") << show(item);
    }
}

// Arrays are shared by reference, so a description handed out twice from one stored array would
// carry a user's edits into the next choice of the sample.
TEST(SampleCatalogue, EveryChoiceGivesAFreshArray) {
    Array first = sampleDescription(6).array();
    first[kPlotGraphTitle] = "edited";
    // An edit inside a nested array: a copy of the outer array alone would still share this one,
    // and the second choice would then read "99" instead of "20".
    first[kPlotScaleTo].array()[1] = "99";
    const Array again = sampleDescription(6).array();
    EXPECT_FALSE(again.sameAs(first));
    EXPECT_EQ(again[kPlotGraphTitle].str(), "Spline1");
    EXPECT_EQ(again[kPlotScaleTo].array()[1].str(), "20");
}

// "Select" on each sample's data file, with the sample's own delimiter and with the Delimiter
// field empty, which Select guesses as the sample's: the delimiter, the X and Y lists, the Skip
// lines and the title and labels read from the file and X as string, whatever the fields held.
// They are the sample's own but where a sample chose otherwise than its file tells: "Lines(2)"
// and "Histogram" draw X as text categories, and the group spectra of IK.dat carry a title of
// their own where the file's first line is one.
TEST(SampleCatalogue, SelectProposesTheSameColumnsOnEverySample) {
    const struct {
        // The delimiter, X list and Y list as show() writes them, joined by ", ". Each list ends
        // with a delimiter after its last column: with ";" the X list is "1;" and the Y list
        // "2;3;4;5;6;".
        const char* columns;
        const char* skip;
        const char* ticks;  // the title and labels flags, X as string
    } proposals[] = {
        // Lines
        {R"(",", "1,", "2,3,4,5,6,7,8,9,10,11,12,13,")", "0", "{.T., .T.}, .F."},
        // Lines(2)
        {R"(",", "1,", "2,3,4,5,6,7,8,9,10,11,12,13,")", "0", "{.T., .T.}, .F."},
        // Trigonometric
        {R"(",", "1,", "2,3,")", "0", "{.T., .T.}, .F."},
        // r=k*fi
        {R"(",", "1,", "2,")", "0", "{.T., .F.}, .F."},
        // Spline
        {R"(",", "1,", "2,")", "0", "{.T., .F.}, .F."},
        // Log10
        {R"(",", "1,", "2,")", "0", "{.F., .F.}, .F."},
        // Diff.columns length
        {R"(",", "1,", "2,3,4,5,")", "0", "{.T., .T.}, .F."},
        // Histogram
        {R"(",", "1,", "3,4,")", "0", "{.T., .T.}, .F."},
        // Histogram(2)
        {R"(" ", "1 ", "2 3 4 5 6 7 8 9 ")", "0", "{.T., .T.}, .F."},
        // Log10(-y),2 graphs
        {R"(" ", "1 ", "2 3 4 5 6 7 8 9 ")", "0", "{.T., .T.}, .F."},
        // Linear interpolation
        {R"(" ", "1 ", "3 4 5 ")", "0", "{.F., .F.}, .F."},
        // X,Y pair
        {R"(";", "1;", "2;3;4;5;6;")", "0", "{.F., .T.}, .F."},
        // Points selection
        {R"(" ", "1 ", "2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 ")", "9", "{.F., .T.}, .F."},
    };
    for (int item = 2; item <= 14; ++item) {
        SCOPED_TRACE(item);
        const auto& expected = proposals[item - 2];
        Array pod = sampleDescription(item).array();
        const auto ticks = [&pod] {
            return show(pod[kPlotReadFromFile]) + ", " + show(pod[kPlotXAsString]);
        };
        // The description holds a bare file name; the folder in front makes the reading
        // independent of the working folder.
        pod[kPlotDataFile] = std::string(VANTOR_SAMPLES_DIR "/") + pod[kPlotDataFile].str();
        const auto proposed = [&pod] {
            return show(pod[kPlotDelimiter]) + ", " + show(pod[kPlotXColumns]) + ", " +
                   show(pod[kPlotYColumns]);
        };
        // No sample expects 4, so a match below proves that Select wrote the field and did not
        // leave it as it was.
        pod[kPlotSkipLines] = "4";
        fSuperPlotStolpAzur(pod);
        EXPECT_EQ(proposed(), expected.columns);
        EXPECT_EQ(show(pod[kPlotSkipLines]), show(expected.skip));
        EXPECT_EQ(ticks(), expected.ticks);
        // Second round, with the fields set against the proposal: X as string is true where each
        // sample expects .F., and Skip lines is "0" where "Points selection" expects "9".
        pod[kPlotDelimiter] = "";
        pod[kPlotSkipLines] = "0";
        pod[kPlotReadFromFile] = Array{false, false};
        pod[kPlotXAsString] = true;
        // Runs before the columns are proposed, since the lists are written with the delimiter.
        // The first round goes without this call because the sample's own delimiter is still in
        // the field.
        fSuperPlotDelimiter(pod);
        fSuperPlotStolpAzur(pod);
        EXPECT_EQ(proposed(), expected.columns);
        EXPECT_EQ(show(pod[kPlotSkipLines]), show(expected.skip));
        EXPECT_EQ(ticks(), expected.ticks);
    }
}

// Position n holds the caption of item n + 1: "Lines", the first, is item 2. Other tests pick
// captions by item - 1 or find a sample by its caption, so order and spelling both matter.
TEST(SampleCatalogue, TheMenuCaptionsAreInTheOrderOfTheItems) {
    EXPECT_EQ(show(sampleCaptions()),
              R"~({"Lines", "Lines(2)", "Trigonometric", "r=k*fi", "Spline", "Log10", )~"
              R"~("Diff.columns length", "Histogram", "Histogram(2)", "Log10(-y),2 graphs", )~"
              R"~("Linear interpolation", "X,Y pair", "Points selection"})~");
}

}  // namespace
