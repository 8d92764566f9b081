/*
 * Checks the geometry behind selecting points with a polygon: thinning the clicked vertices, the
 * bounding box, the crossing count and the small rules for sides and vertices. selects() chains
 * the first three, and both the box and the crossing count work on the thinned polygon. Tables of
 * cases feed most of the checks, and shifted() repeats them at other coordinates. The same-side
 * test at the end is a separate rule that lets far more points through.
 */
#include <gtest/gtest.h>

#include <string>

#include "ulk2win/plot/plot.h"

namespace {

const Polygon kSquare{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
const Polygon kTriangle{{0, 0}, {10, 10}, {20, 0}};
const Polygon kDiamond{{0, 0}, {10, 5}, {0, 10}, {-10, 5}};
// The boundary rises to (10,5), runs flat to (20,5) and rises on to height 10, so it passes
// through the flat instead of turning back there. The corner from x 10 to 20 below height 5 is cut
// out.
const Polygon kStep{{0, 0}, {10, 0}, {10, 5}, {20, 5}, {20, 10}, {0, 10}};
// A rectangle clicked with an extra vertex in the middle of its top side.
const Polygon kRectangleWithTopVertex{{0, 0}, {30, 0}, {30, 10}, {15, 10}, {0, 10}};

Polygon shifted(const Polygon& polygon, GraPoint by) {
    Polygon moved;
    for (const GraPoint p : polygon)
        moved.push_back({p.x + by.x, p.y + by.y});
    return moved;
}

// Writes the vertices one after another as (x,y), and an empty polygon as an empty text. int()
// drops fractions, so 10.5 would read as 10: the expected texts compared with it need whole
// coordinates.
std::string text(const Polygon& polygon) {
    std::string out;
    for (const GraPoint p : polygon) {
        out.append("(").append(std::to_string(int(p.x))).append(",");
        out.append(std::to_string(int(p.y))).append(")");
    }
    return out;
}

// The tool's order: thinning, box, the box test, and the crossing test for what passes it.
bool selects(const Polygon& clicked, GraPoint p) {
    // When the thinning leaves no vertex, the box of the empty polygon already turns the point
    // away, and && skips the crossing test.
    const Polygon thinned = fPolyIzloci(clicked);
    return fZnotrajMinMax(fPolyMinMax(thinned), p) && fZnotrajPoligonaCN(thinned, p);
}

// Polygon and point are given unshifted; inside is the answer expected both from the bare crossing
// test and from the whole chain in selects().
struct InsideCase {
    const char* what;
    Polygon polygon;
    GraPoint point;
    bool inside;
};

// The ray runs to the right, and an odd number of crossings means inside: from (5,5) it meets the
// square's side at x 10 once, from (-5,5) it meets the sides at x 0 and x 10, which is two. Points
// on the boundary itself count as inside. In the step shape the ray from (5,5) meets the flat at
// height 5, which the boundary passes on its way up, and counts it once.
const InsideCase kInsideCases[] = {
    {"the square's middle: one crossing", kSquare, {5, 5}, true},
    {"a vertex", kSquare, {0, 0}, true},
    {"another vertex, met three vertices ahead", kSquare, {0, 10}, true},
    {"on the top side", kSquare, {5, 10}, true},
    {"on the bottom side", kSquare, {5, 0}, true},
    {"on the right side: the crossing is at the point", kSquare, {10, 5}, true},
    {"on the left side", kSquare, {0, 5}, true},
    {"right of both vertical sides", kSquare, {15, 5}, false},
    {"left of the square: two crossings", kSquare, {-5, 5}, false},
    {"at the height of the top side, a flat peak", kSquare, {-5, 10}, false},
    {"at the height of the bottom side, a flat valley", kSquare, {-5, 0}, false},
    {"above the square", kSquare, {5, 11}, false},
    {"a sharp peak at the ray's height counts nothing", kTriangle, {5, 10}, false},
    {"inside the triangle", kTriangle, {10, 5}, true},
    {"right of the triangle's peak", kTriangle, {15, 10}, false},
    {"a vertex the boundary passes counts once", kDiamond, {0, 5}, true},
    {"left of the diamond at that height", kDiamond, {-20, 5}, false},
    {"a flat the boundary passes counts once", kStep, {5, 5}, true},
    {"left of that flat", kStep, {-5, 5}, false},
    {"in the step's cut-out corner", kStep, {15, 2}, false},
    {"on the step's flat", kStep, {15, 5}, true},
    {"inside the thinned rectangle", kRectangleWithTopVertex, {20, 5}, true},
    {"at the height of its top side", kRectangleWithTopVertex, {-5, 10}, false},
    {"an empty polygon holds nothing", {}, {0, 0}, false},
    {"nor does a polygon of two vertices", Polygon{{0, 0}, {10, 10}}, {0, 0}, false},
};

TEST(PointInPolygon, CrossingNumberRulesAlsoAtNegativeCoordinates) {
    // Shifted by (-100,-50) the square spans x -100 to -90 and y -50 to -40, wholly below zero;
    // shifted by (-3,7) it spans x -3 to 7, across zero. The answers must not change.
    for (const GraPoint by : {GraPoint{0, 0}, GraPoint{-100, -50}, GraPoint{-3, 7}}) {
        for (const InsideCase& c : kInsideCases) {
            SCOPED_TRACE(std::string(c.what) + " shifted by " + text({by}));
            // Here the thinning comes before the shift, while selects() below gets the shifted
            // polygon and thins it afterwards; both orders must agree. Calling the crossing test
            // directly also keeps the box from hiding a wrong count.
            const Polygon polygon = shifted(fPolyIzloci(c.polygon), by);
            const GraPoint p{c.point.x + by.x, c.point.y + by.y};
            EXPECT_EQ(fZnotrajPoligonaCN(polygon, p), c.inside);
            // The box is only a pre-test: it keeps every point the polygon holds.
            EXPECT_EQ(selects(shifted(c.polygon, by), p), c.inside);
        }
    }
}

// A double-click at a corner gives that vertex twice; the closing click may fall exactly on
// the first vertex.
TEST(PointInPolygon, CoincidingConsecutiveVerticesCountAsOne) {
    // The points lie where a lost corner would show. Without (10,10) the square shrinks to a
    // triangle that holds only points with x + y up to 10, and (8,8) gives 16. Without (0,0) only
    // points with x + y from 10 up remain, and (1,1) gives 2. Two vertices clicked twice each are
    // still only two and hold nothing.
    const struct {
        const char* what;
        Polygon clicked;
        GraPoint point;
        bool inside;
    } cases[] = {
        {"near a corner clicked twice",
         {{0, 0}, {10, 0}, {10, 10}, {10, 10}, {0, 10}},
         {8, 8},
         true},
        {"near a corner clicked three times",
         {{0, 0}, {10, 0}, {10, 10}, {10, 10}, {10, 10}, {0, 10}},
         {8, 8},
         true},
        {"near the first corner, clicked again last",
         {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}},
         {1, 1},
         true},
        {"near the first corner, clicked twice first",
         {{0, 0}, {0, 0}, {10, 0}, {10, 10}, {0, 10}},
         {1, 1},
         true},
        {"inside a slanted triangle with a doubled apex",
         {{0, 0}, {10, 10}, {10, 10}, {20, 0}},
         {10, 5},
         true},
        {"on the line of two vertices clicked twice each",
         {{0, 0}, {0, 0}, {10, 10}, {10, 10}},
         {5, 5},
         false},
        {"at one of them", {{0, 0}, {0, 0}, {10, 10}, {10, 10}}, {10, 10}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(selects(c.clicked, c.point), c.inside);
    }
}

TEST(PointInPolygon, TheRuleAtEachSide) {
    // Arguments are a side's start, its end and the point, of which the height matters here.
    // Including only the end's height lets a vertex shared by two rising sides count once: at
    // (10,5) of the diamond the side arriving counts, the side leaving does not.
    EXPECT_TRUE(fPolyGorDol2({0, 0}, {0, 10}, {3, 10})) << "the end's height is included";
    EXPECT_FALSE(fPolyGorDol2({0, 0}, {0, 10}, {3, 0})) << "the start's height is not";
    EXPECT_TRUE(fPolyGorDol2({0, 10}, {0, 0}, {3, 0})) << "downward, the end included";
    EXPECT_FALSE(fPolyGorDol2({0, 0}, {5, 0}, {3, 0})) << "a horizontal side spans nothing";
    // The middle vertex is a sharp peak or valley when both neighbours lie on the same side of its
    // height, as with 0, 5, 0.
    EXPECT_TRUE(fPolySpicGorDol({0, 0}, {5, 5}, {10, 0}));
    EXPECT_TRUE(fPolySpicGorDol({0, 5}, {5, 0}, {10, 5}));
    EXPECT_FALSE(fPolySpicGorDol({0, 0}, {5, 5}, {10, 10})) << "the boundary passes";
    EXPECT_FALSE(fPolySpicGorDol({0, 0}, {5, 5}, {10, 5})) << "a flat is no sharp peak";
    // The same question for a flat: the second and third points form it, and the first and fourth
    // must lie on one side of it.
    EXPECT_TRUE(fPolyUorD({0, 0}, {0, 5}, {5, 5}, {5, 0}));
    EXPECT_TRUE(fPolyUorD({0, 5}, {0, 0}, {5, 0}, {5, 5}));
    EXPECT_FALSE(fPolyUorD({0, 0}, {0, 5}, {5, 5}, {5, 10})) << "the boundary passes the flat";
    EXPECT_FALSE(fPolyUorD({0, 0}, {0, 5}, {5, 6}, {5, 0})) << "no flat";
    EXPECT_TRUE(fPolyVodo({0, 3}, {9, 3}));
    EXPECT_FALSE(fPolyVodo({0, 3}, {0, 4}));
    // Only the x range of the side counts, in either direction and with both ends included; the
    // point's height of 7 plays no part.
    EXPECT_TRUE(fPolyNaDaljici({10, 0}, {0, 0}, {10, 7}));
    EXPECT_TRUE(fPolyNaDaljici({0, 0}, {10, 0}, {0, 7}));
    EXPECT_FALSE(fPolyNaDaljici({0, 0}, {10, 0}, {10.5, 0}));
}

struct ThinningCase {
    const char* what;
    Polygon polygon;
    const char* thinned;
};

// The expected texts show that a vertex goes when both neighbours share its x or both share its y,
// even if it is an end of the run: (3,8) between (3,0) and (3,4) is dropped too. Repeats have to
// count as one first, or each copy of a doubled corner would have its twin as a neighbour and
// could pass for the middle of a straight run. The result starts at the first vertex that remains.
TEST(PointInPolygon, ThinningRemovesTheMiddlesOfStraightRuns) {
    const ThinningCase cases[] = {
        {"nothing straight", kTriangle, "(0,0)(10,10)(20,0)"},
        {"a vertex in the middle of a horizontal side", kRectangleWithTopVertex,
         "(0,0)(30,0)(30,10)(0,10)"},
        {"a vertical run of four",
         {{0, 0}, {5, 5}, {5, 6}, {5, 7}, {5, 9}, {0, 9}},
         "(0,0)(5,5)(5,9)(0,9)"},
        {"a run through the last vertex", {{0, 5}, {5, 9}, {9, 5}, {5, 5}}, "(0,5)(5,9)(9,5)"},
        {"a run through the first vertex", {{5, 5}, {9, 5}, {5, 9}, {0, 5}}, "(9,5)(5,9)(0,5)"},
        {"repeated vertices count once", {{0, 0}, {0, 0}, {0, 0}, {7, 7}}, "(0,0)(7,7)"},
        {"a corner clicked twice stays a corner",
         {{0, 0}, {10, 0}, {10, 10}, {10, 10}, {0, 10}},
         "(0,0)(10,0)(10,10)(0,10)"},
        {"the first vertex again at the end",
         {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}},
         "(0,0)(10,0)(10,10)(0,10)"},
        {"a repeat on a straight run is still its middle",
         {{0, 0}, {5, 0}, {5, 0}, {10, 0}, {10, 10}},
         "(0,0)(10,0)(10,10)"},
        {"one vertex many times", {{4, 4}, {4, 4}, {4, 4}}, ""},
        {"all on one vertical line", {{3, 0}, {3, 8}, {3, 4}}, ""},
        {"all on one horizontal line", {{0, 2}, {5, 2}, {9, 2}, {1, 2}}, ""},
        {"two vertices on a vertical", {{3, 0}, {3, 8}}, ""},
        {"two vertices on a slant", {{3, 0}, {4, 8}}, "(3,0)(4,8)"},
        {"one vertex", {{3, 0}}, ""},
        {"none", {}, ""},
    };
    for (const ThinningCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Polygon given = c.polygon;
        EXPECT_EQ(text(fPolyIzloci(c.polygon)), c.thinned);
        EXPECT_EQ(text(c.polygon), text(given)) << "the given polygon stays";
    }
}

TEST(PointInPolygon, BoxAndItsTest) {
    const PolygonBox box = fPolyMinMax(kDiamond);
    EXPECT_EQ(box.minX, -10);
    EXPECT_EQ(box.maxX, 10);
    EXPECT_EQ(box.minY, 0);
    EXPECT_EQ(box.maxY, 10);
    // The box includes its edges. This corner passes although the diamond does not reach it, since
    // at height 10 the diamond has only x 0.
    EXPECT_TRUE(fZnotrajMinMax(box, {10, 10})) << "a corner of the box";
    EXPECT_TRUE(fZnotrajMinMax(box, {-10, 3})) << "its left edge";
    EXPECT_FALSE(fZnotrajMinMax(box, {10.5, 3}));
    EXPECT_FALSE(fZnotrajMinMax(box, {0, -0.5}));

    // The shifted square ends at -40, but the maxima stay at 0. The box is then larger than the
    // polygon, which costs a crossing test but loses no point.
    const PolygonBox below = fPolyMinMax(shifted(kSquare, {-50, -50}));
    EXPECT_EQ(below.maxX, 0) << "the maxima start at 0";
    EXPECT_EQ(below.maxY, 0);
    EXPECT_EQ(below.minX, -50);

    // The origin is the telling point: maxima of 0 do not exclude it, so the minima of an empty
    // box have to.
    const PolygonBox empty = fPolyMinMax({});
    for (const GraPoint p : {GraPoint{0, 0}, GraPoint{300, 200}, GraPoint{1e6, 1e6}}) {
        EXPECT_FALSE(fZnotrajMinMax(empty, p));
    }
}

TEST(PointInPolygon, SameSideTest) {
    // Only the slanted sides can exclude a point here, so a polygon without any holds every point
    // tried. The shifted checks repeat (10,5) and (10,15) below zero: (-30,-35) and (-30,-25).
    const Polygon triangle{{0, 0}, {20, 0}, {10, 10}};
    EXPECT_TRUE(fZnotrajPoligona(triangle, {10, 5}));
    EXPECT_FALSE(fZnotrajPoligona(triangle, {10, 15})) << "right of the side to the apex";
    EXPECT_TRUE(fZnotrajPoligona(triangle, {10, -5})) << "the horizontal base excludes nothing";
    EXPECT_TRUE(fZnotrajPoligona({}, {1, 1}));
    EXPECT_TRUE(fZnotrajPoligona(kSquare, {50, -50})) << "straight sides exclude nothing";
    EXPECT_TRUE(fZnotrajPoligona(shifted(triangle, {-40, -40}), {-30, -35}));
    EXPECT_FALSE(fZnotrajPoligona(shifted(triangle, {-40, -40}), {-30, -25}));
}

}  // namespace
