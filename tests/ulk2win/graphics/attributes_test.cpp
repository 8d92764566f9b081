/*
 * Checks which drawing attributes the setters change and where polylines run. Each attribute case
 * starts from a canvas whose line, marker, string and area sets hold known odd values, calls one
 * setter, and compares all four sets with the state before, so a change in the wrong set shows as
 * well. The polyline cases draw on a small canvas and compare its pixels with rows of text.
 */
#include <gtest/gtest.h>

#include "tests/platform/gui/canvas.h"
#include "tests/support/test_helpers.h"
#include "ulk2win/graphics/graphics.h"

namespace {

// The four attribute sets of a space, written out.
struct Attributes {
    std::string line, marker, string, area;
};

Attributes attributesOf(XbpPresSpace& ps) {
    // Called without new attributes, the GraSetAttr functions give back the ones in force, so they
    // serve here as plain reads.
    return {show(GraSetAttrLine(ps)), show(GraSetAttrMarker(ps)), show(GraSetAttrString(ps)),
            show(GraSetAttrArea(ps))};
}

// A space whose attributes all differ from what the setters put in, so that a change shows.
Canvas marked() {
    Canvas c(40, 30);
    GraSetAttrLine(c.space(), Array{7.0, 2.0, 5.0, 3.0});
    GraSetAttrMarker(c.space(), Array{7.0, 6.0, 2.0, 1.0, 9.0, Array{11, 11}});
    GraSetAttrString(c.space(), Array{7.0, 6.0, 2.0, 1.0});
    GraSetAttrArea(c.space(), Array{7.0, 6.0, 2.0, 1.0, 4.0});
    return c;
}

TEST(Attributes, EachSetterChangesOnlyWhatItFillsIn) {
    Canvas probe = marked();
    const Attributes before = attributesOf(probe.space());
    // The string attributes keep twelve positions; only the first four are set above.
    const std::string stringTail = ", NIL, NIL, NIL, NIL, 1, 24, NIL, NIL}";
    // Positions named by the setters change and the rest keep the marked values. For markers only
    // the symbol in position 5 moves: rows 1 and 2 both give 1, row 12 gives 64, and row 13
    // changes nothing. Setters with defaults fill in missing arguments, but fxSetAttrArea given a
    // colour alone leaves the back colour and symbol as they were.
    const struct {
        const char* call;
        std::function<void(XbpPresSpace&)> apply;
        Attributes expected;  // an empty text: as before
    } cases[] = {
        {"fSetAttrLine width and type",
         [](XbpPresSpace& ps) {
             // NIL elements leave their positions alone, so width and type change while both
             // colours stay at 7 and 2.
             fSetAttrLine(ps, Array{Value(), Value(), 2.0, 4.0});
         },
         {"{7, 2, 2, 4}", "", "", ""}},
        {"fSetAttrLine all NIL",
         [](XbpPresSpace& ps) { fSetAttrLine(ps, Array(4)); },
         {"", "", "", ""}},
        {"fxSetAttrLine type and colour",
         [](XbpPresSpace& ps) { fxSetAttrLine(ps, 1, kColorRed); },
         {"{3, 2, 5, 1}", "", "", ""}},
        {"fxSetAttrLine type alone",
         [](XbpPresSpace& ps) { fxSetAttrLine(ps, 0); },
         {"{7, 2, 5, 0}", "", "", ""}},
        {"fxSetAttrMarker row 1",
         [](XbpPresSpace& ps) { fxSetAttrMarker(ps, 1); },
         {"", "{7, 6, 2, 1, 1, {11, 11}}", "", ""}},
        {"fxSetAttrMarker row 2",
         [](XbpPresSpace& ps) { fxSetAttrMarker(ps, 2); },
         {"", "{7, 6, 2, 1, 1, {11, 11}}", "", ""}},
        {"fxSetAttrMarker row 12",
         [](XbpPresSpace& ps) { fxSetAttrMarker(ps, 12); },
         {"", "{7, 6, 2, 1, 64, {11, 11}}", "", ""}},
        {"fxSetAttrMarker row 13",
         [](XbpPresSpace& ps) { fxSetAttrMarker(ps, 13); },
         {"", "", "", ""}},
        {"fSetAttrMarker box",
         [](XbpPresSpace& ps) {
             // Only the sixth element, the box, is taken over. The first five are ignored and stay
             // 7, 6, 2, 1, 9.
             fSetAttrMarker(ps, Array{1, 2, 3, 4, 5, Array{15, 15}});
         },
         {"", "{7, 6, 2, 1, 9, {15, 15}}", "", ""}},
        {"fSetAttrMarker all NIL",
         [](XbpPresSpace& ps) { fSetAttrMarker(ps, Array(6)); },
         {"", "", "", ""}},
        {"fxSetAttrString red by default",
         [](XbpPresSpace& ps) { fxSetAttrString(ps); },
         {"", "", "{3, -2, 2, 1" + stringTail, ""}},
        {"fxSetAttrString blue",
         [](XbpPresSpace& ps) { fxSetAttrString(ps, kColorBlue); },
         {"", "", "{2, -2, 2, 1" + stringTail, ""}},
        {"fxSetAttrArea default",
         [](XbpPresSpace& ps) { fxSetAttrArea(ps); },
         {"", "", "", "{1, 0, 2, 1, 0}"}},
        {"fxSetAttrArea colour alone",
         [](XbpPresSpace& ps) { fxSetAttrArea(ps, 5); },
         {"", "", "", "{5, 6, 2, 1, 4}"}},
        {"fxSetAttrArea back colour and symbol",
         [](XbpPresSpace& ps) { fxSetAttrArea(ps, std::nullopt, 3, 0); },
         {"", "", "", "{7, 3, 2, 1, 0}"}},
        {"fGraAttribut alone",
         [](XbpPresSpace& ps) { fGraAttribut(ps); },
         {"{1, 2, 5, 0}", "", "{1, 1, 2, 1" + stringTail, "{1, 0, 2, 1, 0}"}},
        {"fGraAttribut all",
         [](XbpPresSpace& ps) { fGraAttribut(ps, kColorCyan, kLineDot, 1, kColorGreen); },
         {"{5, 2, 5, 1}", "", "{5, 1, 2, 1" + stringTail, "{6, 6, 2, 1, 1}"}},
        {"fGraAttribut colour",
         [](XbpPresSpace& ps) {
             // The fourth colour given alone is used for line, string and area, so 14 turns up in
             // all three. In the row before, cyan comes first and takes line and string, which
             // leaves green to the area.
             fGraAttribut(ps, std::nullopt, std::nullopt, std::nullopt, kColorBrown);
         },
         {"{14, 2, 5, 0}", "", "{14, 1, 2, 1" + stringTail, "{14, 0, 2, 1, 0}"}},
    };
    // Confirms the assumed tail of the string attributes first, since the expected texts below are
    // built with it.
    EXPECT_EQ(before.string, "{7, 6, 2, 1" + stringTail);
    for (const auto& c : cases) {
        // A fresh canvas for each row, so that no setter works on what the one before left.
        Canvas canvas = marked();
        c.apply(canvas.space());
        const Attributes got = attributesOf(canvas.space());
        // An empty expected text stands for the old state, so a row also fails when a set it does
        // not mention has changed.
        const auto expect = [&](const std::string& want, const std::string& old) {
            return want.empty() ? old : want;
        };
        EXPECT_EQ(got.line, expect(c.expected.line, before.line)) << c.call;
        EXPECT_EQ(got.marker, expect(c.expected.marker, before.marker)) << c.call;
        EXPECT_EQ(got.string, expect(c.expected.string, before.string)) << c.call;
        EXPECT_EQ(got.area, expect(c.expected.area, before.area)) << c.call;
    }
}

TEST(Attributes, PolylinesRunFromTheCurrentPosition) {
    // From the start at 2,2 the line goes right to 10,2, up to 10,8 and back left to 2,8, which
    // leaves the left side open.
    const Array points{Array{10, 2}, Array{10, 8}, Array{2, 8}};
    const std::vector<std::string> around{"#########", "........#", "........#", "........#",
                                          "........#", "........#", "#########"};
    const std::vector<std::string> blank(7, ".........");
    const struct {
        const char* what;
        // An array picks points and their order, counted from 1, and an empty one picks none.
        // Anything that is not an array, such as NIL or the number 2.0, means every point. 1e300
        // fits no integer type, so it has to be turned away before it is used as an index.
        Value subscripts;
        std::vector<std::string> art;
    } cases[] = {
        {"every point", Value(), around},
        {"points 3 and 2",
         Array{3, 2},
         {"#########", "#........", "#........", "#........", "#........", "#........",
          "#........"}},
        {"no subscripts", Array(), blank},
        {"a point that is not there", Array{7}, blank},
        {"a number far beyond the points", Array{1e300}, blank},
        {"a number counts as none", 2.0, around},
    };
    for (const auto& c : cases) {
        Canvas canvas(12, 10);
        // Sets where the first segment starts; the point list itself does not contain it.
        GraPos(canvas.space(), GraPoint{2, 2});
        // Subscripts 3 and 2 draw up to 2,8 and then right to 10,8.
        DrawPolyLine(canvas.space(), points, c.subscripts);
        // The compared area starts at 2,2 and is 9 wide and 7 high. Its first text row is the top
        // one, y = 8, as y grows upwards.
        EXPECT_EQ(canvas.art(2, 2, 9, 7), c.art) << c.what;
    }
    Canvas canvas(12, 10);
    // Without points nothing is drawn, not even a dot at the current position.
    DrawPolyLine(canvas.space(), Array());
    EXPECT_EQ(canvas.inkCount(), 0);
}

}  // namespace
