// The thirteen sample graphs of the "Samples" menu: each a description over a data file of
// the samples folder, built anew whenever it is chosen.
#include <array>

#include "app/app.h"
#include "ulk2win/plot/plot.h"

namespace {

using Pair = std::array<const char*, 2>;

// The curve colours of a sample: the palette entry of each of the first fifteen curves, then
// the custom colour.
struct ColorList {
    std::array<const char*, 15> entries;
    // A number, where the entries are texts; colorList puts it after them, as element 16 of the
    // list.
    double custom;
};

// Each of 1 to 15 stands here once: 9 to 14 move to the front, 1 to 8 follow and 15 keeps its
// place.
constexpr ColorList kColorsShifted{
    {"9", "10", "11", "12", "13", "14", "1", "2", "3", "4", "5", "6", "7", "8", "15"}, 0};
// The natural order with 16 in place of 1, and with 4 and 9 exchanged.
constexpr ColorList kColorsMagenta{
    {"16", "2", "3", "9", "5", "6", "7", "8", "4", "10", "11", "12", "13", "14", "15"},
    16777216 + 255 + 9 * 256 + 255 * 65536};
// The natural order with 16 in place of 1, and with 2 to 4 exchanged for 10 to 12.
constexpr ColorList kColorsPurple{
    {"16", "10", "11", "12", "5", "6", "7", "8", "9", "2", "3", "4", "13", "14", "15"},
    16777216 + 217 + 217 * 65536};

// One row of the catalogue. The rows of kSamples are filled by position, so a field added or moved
// here must be added or moved in every row; the order of the description's elements is set apart
// from this, in descriptionOf.
struct Sample {
    const char* caption;
    bool titleMark;  // "_" after the title, for a second sample over the same data file
    const char* dataFile;
    // Column lists, here and in yColumns, are separated by the sample's own delimiter, as are the
    // curve labels: "2 3" goes with a blank, "1;3;5" with ";".
    const char* xColumns;
    const char* yColumns;
    const char* skipLines;
    const char* delimiter;
    // Numbers kept as texts, the x value first. A text may hold more than one value: for its two
    // graphs, "Log10(-y),2 graphs" gives the y scale as "-5;1" to "0;8" in steps of "1;1".
    Pair pictureSize, axesOffset, scaleFrom, scaleTo, scaleStep;
    std::array<bool, 2> log;
    Pair axisTitles;
    const char* graphTitle;
    const char* curveLabels;
    const char* fonts;
    const char* captureFile;
    // Elements 18 to 22, the two flags of 23, 24 to 30 and 32 to 36, as far as the sample
    // gives them: "T" true, "F" false, blanks for reading. Its length says how long the
    // description is.
    const char* flags;
    // Needed as soon as a sample has more than 14 flags: with a null pointer here, flag 15 would
    // slide into element 31 and each later flag one place too low.
    const ColorList* colors;  // element 31, for a sample that reaches it
};

constexpr const char* kTitleSpectra = "Spektri skupin";

// Items 2 to 14 of the catalogue, in the order of the "Samples" menu.
// clang-format off
const Sample kSamples[] = {
    {"Lines", false, "Lines.DAT", "1", "3,4,5,6,7,8,9,10,11,12,13", "0", ",",
     {"600", "500"}, {"20", "20"}, {"1", "0"}, {"21", "22"}, {"1", "1"}, {false, false},
     {"X", "Y"}, "Naslov grafa", "graf1,graf2,graf3,graf4,graf5,graf6,graf7,graf8,graf9",
     "6.Tahoma;10.Tahoma", "Graf.JPG", "TTTFT TT FFTFF", nullptr},
    {"Lines(2)", true, "Lines.DAT", "2", "1,2,3,4,5,6,7,8,9,10,11,12,13", "0", ",",
     {"600", "500"}, {"30", "30"}, {"1", "0"}, {"4", "12"}, {"1", "1"}, {false, false},
     {"X", "Y"}, "", "", "8.Tahoma;10.Tahoma", "Graf.JPG", "TTFTF TT FFTFF FF T",
     &kColorsShifted},
    {"Trigonometric", false, "Trigon.DAT", "1", "2,3", "0", ",",
     {"600", "500"}, {"80", "80"}, {"0", "-1"}, {"1001", "1"}, {"100", "1"}, {false, false},
     {"X", "Y"}, "Trigonometricne funkcije", "sin(x),cos(x)",
     "8.Tahoma;10.Tahoma", "Graf.JPG", "TTFFF TT FFTFF", nullptr},
    {"r=k*fi", false, "Rfi.DAT", "1", "2", "0", ",",
     {"600", "600"}, {"30", "30"}, {"-100", "-120"}, {"100", "120"}, {"50", "40"},
     {false, false}, {"X", "Y"}, "", "",
     "8.Tahoma;10.Tahoma", "Graf.JPG", "TTFFF TF FFTFF", nullptr},
    {"Spline", false, "Spline.DAT", "1", "2", "0", ",",
     {"600", "600"}, {"30", "30"}, {"0", "0"}, {"20", "10"}, {"2", "1"}, {false, false},
     {"X", "Y"}, "Spline1", "",
     "8.Tahoma;10.Tahoma", "Graf.JPG", "FTTFF TF FTTFF", nullptr},
    {"Log10", false, "Log10.DAT", "1", "2", "0", ",",
     {"600", "600"}, {"30", "30"}, {"0", "0"}, {"7", "7"}, {"1", "1"}, {true, true},
     {"Log10(x)", "Log10(y)"}, "", "",
     "8.Tahoma;10.Tahoma", "Graf.JPG", "TTTFF FF FFTFF", nullptr},
    {"Diff.columns length", false, "RazDolz.DAT", "1", "2,3,4,5", "0", ",",
     {"600", "500"}, {"20", "20"}, {"0", "0"}, {"30", "22"}, {"5", "2"}, {false, false},
     {"X", "Y"}, "Ve\xE8 stolpcev razli\xE8nih dol\x9Ein", "2.stolpec,3.stolpec,4.stolpec,5.stolpec",
     "6.Tahoma;10.Tahoma", "Graf.JPG", "TTTFT TT FFTFF", nullptr},
    {"Histogram", false, "Histo.DAT", "2", "3,4", "0", ",",
     {"600", "500"}, {"20", "20"}, {"1", "0"}, {"12", "8"}, {"1", "1"}, {false, false},
     {"X", "Y"}, "Histogram", "H1,H2",
     "6.Tahoma;10.Tahoma", "Graf.JPG", "TTTTT TT FFTTF", nullptr},
    {"Histogram(2)", true, "IK.dat", "2 3", "5 7 8 9", "1", " ",
     {"600", "500"}, {"25", "20"}, {"-5", "-6"}, {"8", "0"}, {"1", "1"}, {true, true},
     {"log10(x)", "log10(y)"}, kTitleSpectra, "5.stolpec 6.stolpec 7.stolpec 8.stolpec",
     "7.Tahoma;7.Tahoma", "St5678.JPG", "TTFFF FT FFTFF FF TT", &kColorsMagenta},
    {"Log10(-y),2 graphs", false, "IK.dat", "2 3", "5 6 7 8", "1", " ",
     {"600", "500"}, {"25", "20"}, {"-5", "-5;1"}, {"8", "0;8"}, {"1", "1;1"}, {true, true},
     {"log10(x)", "log10(y);log10(-y)"}, kTitleSpectra, "5.stolpec 6.stolpec 7.stolpec 8.stolpec",
     "7.Tahoma;7.Tahoma", "St5678.JPG", "TTFFF FT FFTTF TF FT", &kColorsPurple},
    {"Linear interpolation", false, "CoolQV.DAT", "3", "5", "0", " ",
     {"800", "600"}, {"30", "20"}, {"289", "-5"}, {"292", "3.0"}, {"0.5", "0.5"}, {false, false},
     {"Temperatura", "Ro"}, "ITC Izotermicni koeficient,Cool,Lab,z.testi.,10.2004,cy.21",
     "Interpolacija(premica)",
     "6.Tahoma;7.Tahoma", "CoolQV.JPG", "FTTFT FF FFTFF FT", nullptr},
    {"X,Y pair", false, "Dbhis2.DAT", "1;3;5", "2;4;6", "0", ";",
     {"600", "500"}, {"25", "20"}, {"-15", "-15"}, {"15", "15"}, {"5", "5"}, {false, false},
     {"A.O.(Pwr)-A.O.(Xe)(%)", "A.O.(I)-A.O.(Xe)(%)"}, "", "",
     "6.Tahoma;7.Tahoma", "Dbhis2.JPG", "TFTFT FT FFTFF FF FFFFT", &kColorsPurple},
    {"Points selection", false, "Scatter.DAT", "18", "19", "9", " ",
     {"600", "500"}, {"25", "20"}, {"0", "40"}, {"25", "200"}, {"5", "40"}, {false, false},
     {"", ""}, "", "",
     "6.Tahoma;7.Tahoma", "Scatter.JPG", "FFTFF FT FFFFF FF FFFTF", &kColorsPurple},
};
// clang-format on

constexpr int kFirstSample = 2;

Array pair(const Pair& texts) {
    return Array{texts[0], texts[1]};
}

// Builds a new list of 16 elements on each call, so that descriptions do not share one.
Array colorList(const ColorList& colors) {
    Array list;
    for (const char* entry : colors.entries)
        list.push(entry);
    list.push(colors.custom);
    return list;
}

// Finds the row of an item: 2 is row 0, "Lines", and 14 is row 12, "Points selection". Null for
// item 1, for numbers outside the range and for values that are not numbers.
const Sample* sampleOf(const Value& item) {
    if (!item.isNumber()) return nullptr;
    // Stays a double and is compared as one, so that 2.5 matches no row; a cast to an integer
    // would make it item 2.
    const double index = item.num() - kFirstSample;
    for (std::size_t k = 0; k < std::size(kSamples); ++k) {
        if (index == static_cast<double>(k)) return &kSamples[k];
    }
    return nullptr;
}

// Turns a row into a description. The 17 elements up to the capture file are there for every
// sample; the flags then decide how far it goes on. The 12 flags of "Lines" end it at element 28,
// the 19 of "X,Y pair" at element 36.
Array descriptionOf(const Sample& s) {
    // Element 7, the pair of "0" texts, is the same for all samples and so has no field in the
    // table.
    Array pod{s.dataFile,         s.xColumns,          s.yColumns,        s.skipLines,
              s.delimiter,        pair(s.pictureSize), Array{"0", "0"},   pair(s.axesOffset),
              pair(s.scaleFrom),  pair(s.scaleTo),     pair(s.scaleStep), Array{s.log[0], s.log[1]},
              pair(s.axisTitles), s.graphTitle,        s.curveLabels,     s.fonts,
              s.captureFile};
    // Collected without the blanks first, so that the positions counted below are those of the
    // flags and not of the characters.
    std::vector<Value> flags;
    for (const char* f = s.flags; *f; ++f) {
        if (*f != ' ') flags.emplace_back(*f == 'T');
    }
    // Flags 6 and 7 are the pair of element 23.
    for (std::size_t k = 0; k < flags.size(); ++k) {
        // Two flags make one element here, and the extra step of k keeps flag 7 from being added
        // again. A row that has a sixth flag must therefore have a seventh.
        if (k == 5) {
            pod.push(Array{flags[5], flags[6]});
            ++k;
            continue;
        }
        pod.push(flags[k]);
        // With 14 flags taken, the description has 17 + 5 + 1 + 7 = 30 elements, so the colours go
        // in as element 31, ahead of flag 15, which becomes element 32.
        if (pod.size() + 1 == kPlotCurveColors && s.colors) pod.push(colorList(*s.colors));
    }
    return pod;
}

}  // namespace

// The array is new each time, so edits made to a chosen sample do not reach the table or a later
// choice of the same sample. NIL tells fxPlMenu1 to keep the current description.
Value sampleDescription(const Value& item) {
    const Sample* sample = sampleOf(item);
    return sample ? Value(descriptionOf(*sample)) : Value();
}

// Item 2 gives "Plot:Lines.DAT" and item 3 "Plot:Lines.DAT_". Without the mark both would have one
// title, by which an open dialog is found and used again.
std::string sampleTitle(const Value& item) {
    const Sample* sample = sampleOf(item);
    if (!sample) return "Plot:";
    return std::string("Plot:") + sample->dataFile + (sample->titleMark ? "_" : "");
}

// Follows the table's order, since the menu calls fxPlMenu1 with the entry's position plus 1: the
// first caption must belong to item 2.
Array sampleCaptions() {
    Array captions;
    for (const Sample& s : kSamples)
        captions.push(s.caption);
    return captions;
}
