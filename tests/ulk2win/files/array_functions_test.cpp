/*
 * Checks the array helpers: building histogram outlines, searching, measuring, joining and editing
 * lists. Results are mostly compared through show(), which turns nested arrays into one text,
 * while sameAs() tells whether two handles share one array, since several helpers work in place.
 * Positions count from 1, and the searches return 0 when nothing fits. The histogram tests also
 * look at the message boxes recorded by the GUI fixture.
 */
#include <gtest/gtest.h>

#include "tests/support/gui_test.h"
#include "tests/support/test_helpers.h"
#include "ulk2win/files/files.h"

namespace {

// GuiTest supplies `service`, whose `shown` list records the boxes a call opens.
class Histogram : public GuiTest {};

TEST_F(Histogram, TwoRowsPerBar) {
    struct Case {
        std::string name;
        Array table, columns, steps;
    };
    // Columns name the left edge, the right edge and then the curves. A bar becomes two points at
    // the same height: edges "0" and "1" with value "5" give {"0", "5"} and {"1", "5"}. Cells
    // beyond the listed columns, such as "extra", are ignored, and with edges alone each point
    // holds only its position.
    const Case cases[] = {
        {"one curve",
         Table{Array{"0", "1", "5"}, Array{"1", "2", "7"}},
         {1, 2, 3},
         Table{Array{"0", "5"}, Array{"1", "5"}, Array{"1", "7"}, Array{"2", "7"}}},
        {"two curves, longer rows",
         Table{Array{"0", "1", "5", "6", "extra"}},
         {1, 2, 3, 4},
         Table{Array{"0", "5", "6"}, Array{"1", "5", "6"}}},
        {"edges only", Table{Array{"0", "1"}}, {1, 2}, {Array{"0"}, Array{"1"}}},
        {"empty table", {}, {1, 2, 3}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(show(fAraHistogram(c.table, c.columns)), show(c.steps));
    }
    EXPECT_TRUE(service.shown.empty());
}

// One bad row spoils the whole result: even the good first row is not returned. The case with two
// short rows still expects a single box, so the report is not repeated for each row.
TEST_F(Histogram, ShortRowOrMissingEdgeGivesOneBoxAndNothing) {
    struct Case {
        std::string name;
        Array table;
    };
    const Case cases[] = {
        {"short rows", {Array{"0", "1", "5"}, Array{"1", "2"}, Array{"2"}}},
        {"no left edge", {Array{"0", "1", "5"}, Array{Value(), "2", "7"}}},
        {"no right edge", {Array{"0", "1", "5"}, Array{"1", Value(), "7"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list lasts through the loop, so it is emptied before each case to keep the count at
        // one.
        service.shown.clear();
        EXPECT_EQ(show(fAraHistogram(c.table, Array{1, 2, 3})), "{}");
        ASSERT_EQ(service.shown.size(), 1u);
        EXPECT_EQ(service.shown[0].text, "Histogram, napacne vrednosti stolpcev!");
        EXPECT_EQ(service.shown[0].title, "Napaka, podatki!");
        EXPECT_EQ(service.shown[0].icon, kIconStop);
        EXPECT_EQ(service.shown[0].buttons, kButtonsOk);
    }
}

// Texts are measured in pixels by the presentation space, so the bitmap, the space and the font
// have to be set up in this order before the first call.
TEST(WidestText, MeasuredInTheCurrentFont) {
    const Ref<XbpPresSpace> ps = make<XbpPresSpace>();
    const Ref<XbpBitmap> bitmap = make<XbpBitmap>();
    ps->create();
    bitmap->make(100, 50);
    bitmap->presSpace(ps);
    const Ref<XbpFont> font = make<XbpFont>();
    font->create("12.Arial");
    GraSetFont(*ps, font);

    // Started at -1 so that the zeros expected below prove both outputs are written even when no
    // text has any width.
    double width = -1, height = -1;
    EXPECT_EQ(fAraMaxLenGra(*ps, Array{Value(), ""}, width, height), 0u);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
    EXPECT_EQ(fAraMaxLenGra(*ps, Array{}, width, height), 0u);

    // Of equally wide texts the first wins.
    EXPECT_EQ(fAraMaxLenGra(*ps, Array{"ab", "ab"}, width, height), 1u);
    // "iiii" has more characters than "WW" but is narrower, so counting characters would give the
    // wrong position. The blanks around the second text are not measured: its width must equal the
    // box of plain "WW", and it wins over the fourth element by coming first.
    EXPECT_EQ(fAraMaxLenGra(*ps, Array{"iiii", "  WW  ", Value(), "WW"}, width, height), 2u);
    const GraTextBox box = GraQueryTextBox(*ps, "WW");
    EXPECT_EQ(width, box.width());
    EXPECT_EQ(height, box.height());
    EXPECT_GT(width, GraQueryTextBox(*ps, "iiii").width());
}

TEST(ArrayFunctions, JoinAndInterleave) {
    const Array nested{1};
    const Array first{nested, 2};
    const Array joined = fAraConcatenate(first, Array{3, nested});
    EXPECT_EQ(show(joined), "{{1}, 2, 3, {1}}");
    EXPECT_FALSE(joined[1].array().sameAs(nested));  // the first list is copied deep
    EXPECT_TRUE(joined[4].array().sameAs(nested));   // the second one's arrays are shared
    EXPECT_EQ(show(fAraConcatenate(Array{1, 2}, Array{})), "{1, 2}");

    struct Case {
        Array first, second, expected;
    };
    // The second list sets the number of pairs. A first list of one element lends it to every
    // pair, as in 1 2, 1 3, 1 4; surplus elements of the first list are dropped, so {1, 3} with
    // {2} loses the 3, and an empty second list gives nothing.
    const Case cases[] = {
        {{1}, {2, 3, 4}, {1, 2, 1, 3, 1, 4}},
        {{1, 3}, {2}, {1, 2}},
        {{1, 3, 5}, {2, 4, 6}, {1, 2, 3, 4, 5, 6}},
        {{1, 2}, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(show(fAraConcatePare(c.first, c.second)), show(c.expected));
    }
}

// A length given as second argument is a further condition, and a value that is no array fails
// even for length 0. Odd means a whole odd number of either sign: -3 counts, while 3.5 does not,
// although its whole part is odd.
TEST(ArrayFunctions, TypeLengthAndOddTests) {
    EXPECT_TRUE(fIsArray(Array{}));
    EXPECT_FALSE(fIsArray(Array{}, 1));
    EXPECT_TRUE(fIsArray(Array{1, 2}, 2));
    EXPECT_FALSE(fIsArray(Array{1, 2}, 3));
    EXPECT_FALSE(fIsArray("abc"));
    EXPECT_FALSE(fIsArray(Value(), 0));

    struct Case {
        double number;
        bool odd;
    };
    const Case cases[] = {{-3, true},  {-1, true}, {1, true},    {3, true},   {0, false},
                          {-2, false}, {2, false}, {3.5, false}, {2.5, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(fLiha(c.number), c.odd) << c.number;
    }
}

// The result is the position of the longest text, not its length: "ab" and "cd" tie and give 1,
// the first of them.
TEST(ArrayFunctions, LongestText) {
    EXPECT_EQ(fAraMaxLen(Array{"  ", ""}), 2u);
    EXPECT_EQ(fAraMaxLen(Array{"ab", "cd"}), 1u);
    EXPECT_EQ(fAraMaxLen(Array{"a", "  bcd  ", "bcd"}), 2u);
    EXPECT_EQ(fAraMaxLen(Array{}), 0u);
}

TEST(ArrayFunctions, FindByComparison) {
    const Array texts{"xab", "abc"};
    {
        // With the exact switch off, texts compare by their beginning: "ab" fits "abc" but not
        // "xab", and the empty text fits the first element. Left out, the third argument behaves
        // as true does and demands the whole text.
        const SwitchGuard exactOff(kSetExact, false);
        EXPECT_EQ(fArrayPart("ab", texts, false), 2u);
        EXPECT_EQ(fArrayPart("ab", texts), 0u);
        EXPECT_EQ(fArrayPart("ab", texts, true), 0u);
        EXPECT_EQ(fArrayPart("", texts, false), 1u);
        EXPECT_EQ(fArrayPart("abc", texts, true), 2u);
        EXPECT_FALSE(SET(kSetExact).logical());
    }
    {
        // The argument decides, not the switch: false still finds by beginning while the switch is
        // on. The switch must read the same after the calls, or later comparisons elsewhere would
        // change.
        const SwitchGuard exactOn(kSetExact, true);
        EXPECT_EQ(fArrayPart("ab", texts, false), 2u);
        EXPECT_TRUE(SET(kSetExact).logical());
    }
    // Types must agree: the number 2 passes over the text "2" and stops at 2.0.
    EXPECT_EQ(fArrayPart1(2, Array{"2", 2.0, 3}), 2u);
    EXPECT_EQ(fArrayPart1("ab", Array{"abc", "ab"}), 2u);
    EXPECT_EQ(fArrayPart1(5, Array{1}), 0u);
    // Both numbers of a pair must agree in order, so {5, 3} does not find {3, 5}.
    const Array points{Array{1, 2}, Array{3, 4}, Array{3, 5}};
    EXPECT_EQ(fArrayPart2(Array{3, 5}, points), 3u);
    EXPECT_EQ(fArrayPart2(Array{5, 3}, points), 0u);
    // The last argument is the column searched; "key1" is passed over because the whole cell must
    // fit.
    const Array rows{Array{"a", "key1"}, Array{"b", "key"}};
    EXPECT_EQ(fArrayPart3("key", rows, 2), 2u);
    EXPECT_EQ(fArrayPart3("c", rows, 1), 0u);
}

TEST(ArrayFunctions, ExtremesAndBounds) {
    EXPECT_EQ(show(fAraMaxVal(Array{3, 7, -1, 7})), "7");
    EXPECT_EQ(show(fAraMinVal(Array{3, 7, -1, -1})), "-1");
    // Texts are ranked by sort order, not length.
    EXPECT_EQ(show(fAraMaxVal(Array{"b", "abc"})), show("b"));
    struct Case {
        Array values;
        double low, high;
    };
    // Bounds are multiples of the step 5. A high value already on a multiple still gets a full
    // step, so 10 gives 15, and -7 gives 0. A low value of 5 stays, but a negative one on a
    // multiple moves down: -10 gives -15.
    const Case cases[] = {
        {{3, 17}, 0, 20},
        {{-3, 10}, -5, 15},
        {{-10, -7}, -15, 0},
        {{5, 10}, 5, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(show(c.values));
        Array table;
        // The values go into the second column, with a text in the first that must not disturb the
        // search.
        for (const Value& v : c.values) {
            table.push(Array{"x", v});
        }
        double low = 99, high = 99;
        fMinMax(table, 5, low, high);
        EXPECT_EQ(low, c.low);
        EXPECT_EQ(high, c.high);
    }
}

TEST(ArrayFunctions, ElementsAndCells) {
    // The sum has the length of the first list; the 30 has no partner and is left out.
    EXPECT_EQ(show(fAraAddInt(Array{1, 2}, Array{10, 20, 30})), "{11, 22}");

    const Array inner{1};
    const Array outer{inner, 2};
    // An element that is an array comes back as that same array; a number or a position outside
    // the list gives an empty one.
    EXPECT_TRUE(fArrayAssign(outer, 1).sameAs(inner));
    EXPECT_EQ(show(fArrayAssign(outer, 2)), "{}");
    EXPECT_EQ(show(fArrayAssign(outer, 0)), "{}");
    EXPECT_EQ(show(fArrayAssign(outer, 3)), "{}");

    // Both calls change column 2 of the caller's table in place and return it, so the second
    // starts from the doubled numbers. The texts are ten characters wide, set to the right: nine
    // blanks before 4, eight before -3.
    Array table{Array{"a", 2}, Array{"b", -1.5}};
    EXPECT_TRUE(fMultiAra(table, 2, 2).sameAs(table));
    EXPECT_EQ(show(table), show(Array{Array{"a", 4}, Array{"b", -3}}));
    EXPECT_TRUE(fConvAraNum2Str(table, 2).sameAs(table));
    EXPECT_EQ(show(table), show(Array{Array{"a", "         4"}, Array{"b", "        -3"}}));
}

TEST(ArrayFunctions, ListEdits) {
    // Blank here covers more than texts: 0, NIL, false and an empty array are dropped too.
    EXPECT_EQ(show(fClearArrayBlank(Array{"a", "  ", 0, Value(), "b", false, Array{}})),
              show(Array{"a", "b"}));

    const Array inner{1};
    const Array old{inner, 2};
    // The new list is separate, but its nested arrays are still shared with the old one.
    const Array copy = fAra2New(old);
    EXPECT_FALSE(copy.sameAs(old));
    EXPECT_TRUE(copy[1].array().sameAs(inner));

    EXPECT_EQ(show(fIniAra(3)), show(Array{"", "", ""}));
    EXPECT_EQ(show(fIniAra(0)), "{}");

    // Shifting keeps the length, so the last element appears twice.
    Array shifted{1, 2, 3};
    fShiftArray2(shifted, 1);
    EXPECT_EQ(show(shifted), "{2, 3, 3}");

    struct Case {
        Array list;
        std::size_t position;
        Array expected;
    };
    // A position beyond the end takes off the last element, so 9 acts like 3 on three elements; an
    // empty list stays empty.
    const Case cases[] = {
        {{1, 2, 3}, 2, {1, 3}},
        {{1, 2, 3}, 1, {2, 3}},
        {{1, 2, 3}, 3, {1, 2}},
        {{1, 2, 3}, 9, {1, 2}},
        {{}, 1, {}},
    };
    // Taken by value because the list is edited in place and `cases` is const.
    for (Case c : cases) {
        EXPECT_TRUE(fDeleteArrayItem(c.list, c.position).sameAs(c.list));
        EXPECT_EQ(show(c.list), show(c.expected));
    }

    // Only the second number is limited, to 25; a smaller one passes unchanged.
    EXPECT_EQ(show(fMaxButtonV(Array{80, 30})), "{80, 25}");
    EXPECT_EQ(show(fMaxButtonV(Array{80, 20})), "{80, 20}");
}

}  // namespace
