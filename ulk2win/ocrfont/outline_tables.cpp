// The outline tables in whole units of an 18 x 27 cell: the one the outline renderer draws
// from, and an earlier drawing of it kept as its differences.
#include <array>
#include <span>

#include "ulk2win/ocrfont/ocrfont.h"
#include "ulk2win/ocrfont/ocrfont_internal.h"

namespace {

// Holds the glyph outlines as constant integer points and turns them into the nested arrays the
// rest of the font works with. Both builders go through the same steps: make room in the caller's
// table, convert each constant outline into a fresh glyph, and store it under its glyph number.
// The second builder also overwrites single points of the fresh glyph from a change list before
// storing it. Those lists address points by their place in the constant outlines, so the two sets
// of data have to be edited together.
struct IntPoint {
    int x;
    int y;
};

// Glyphs 1, 2, 11, 12 and 13 end on their first point again, the others do not; drawing closes
// every outline either way.
// 1 ("1")
constexpr IntPoint kOne[] = {{18, 3},  {17, 1},  {15, 0},  {2, 0},   {0, 1},   {0, 2},
                             {0, 3},   {2, 4},   {7, 4},   {7, 23},  {2, 23},  {0, 24},
                             {0, 25},  {0, 26},  {2, 27},  {11, 27}, {11, 4},  {14, 4},
                             {14, 10}, {15, 12}, {16, 12}, {17, 12}, {18, 10}, {18, 3}};
// 2 ("2")
constexpr IntPoint kTwo[] = {{18, 2},  {18, 1},  {16, 0},  {0, 0},   {0, 13},  {1, 15},
                             {1, 15},  {3, 16},  {14, 16}, {14, 23}, {2, 23},  {0, 24},
                             {0, 25},  {0, 26},  {2, 27},  {15, 27}, {17, 26}, {18, 24},
                             {18, 23}, {18, 23}, {18, 16}, {18, 15}, {17, 13}, {15, 12},
                             {14, 12}, {4, 12},  {4, 4},   {16, 4},  {18, 3},  {18, 2}};
// 3 ("3")
constexpr IntPoint kThree[] = {{18, 3},  {17, 1},  {17, 1},  {15, 0},  {14, 0},  {2, 0},   {0, 1},
                               {0, 2},   {0, 3},   {2, 4},   {14, 4},  {14, 11}, {13, 12}, {6, 12},
                               {4, 13},  {4, 14},  {4, 15},  {6, 16},  {13, 16}, {14, 17}, {14, 23},
                               {2, 23},  {0, 24},  {0, 25},  {0, 26},  {2, 27},  {15, 27}, {15, 27},
                               {17, 26}, {18, 23}, {18, 23}, {18, 16}, {17, 14}, {18, 12}};
// 4 ("4")
constexpr IntPoint kFour[] = {{16, 2},  {15, 0},  {14, 0},  {13, 0},  {12, 2},  {12, 10},
                              {0, 10},  {0, 25},  {1, 27},  {2, 27},  {3, 27},  {4, 25},
                              {4, 14},  {12, 14}, {12, 21}, {13, 23}, {14, 23}, {15, 23},
                              {16, 21}, {16, 14}, {18, 13}, {18, 12}, {18, 11}, {16, 10}};
// 5 ("5")
constexpr IntPoint kFive[] = {{18, 3}, {17, 1},  {15, 0},  {7, 0},   {2, 2},   {0, 4},   {0, 4},
                              {0, 5},  {2, 6},   {7, 4},   {7, 4},   {14, 4},  {14, 12}, {4, 12},
                              {4, 27}, {16, 27}, {18, 26}, {18, 25}, {18, 24}, {16, 23}, {8, 23},
                              {8, 16}, {15, 16}, {17, 15}, {18, 13}, {18, 12}};
// 6 ("6")
constexpr IntPoint kSix[] = {{18, 3}, {17, 1}, {15, 0}, {14, 0}, {3, 0},  {1, 1},   {0, 3},
                             {0, 4},  {0, 24}, {1, 26}, {3, 27}, {4, 27}, {5, 27},  {6, 26},
                             {6, 25}, {6, 24}, {4, 23}, {4, 23}, {4, 12}, {15, 12}, {17, 11},
                             {18, 9}, {18, 8}, {4, 8},  {4, 4},  {14, 4}, {14, 8},  {18, 8}};
// 7 ("7")
constexpr IntPoint kSeven[] = {{11, 2},  {10, 0},  {9, 0},   {8, 0},  {7, 2},  {7, 11},
                               {8, 12},  {14, 17}, {14, 23}, {4, 23}, {3, 21}, {2, 21},
                               {1, 21},  {0, 23},  {0, 24},  {0, 26}, {1, 27}, {18, 27},
                               {18, 15}, {17, 14}, {11, 9},  {11, 4}};
// 8 ("8")
constexpr IntPoint kEight[] = {{18, 3},  {17, 1},  {15, 0},  {3, 0},   {1, 1},   {0, 3},  {0, 13},
                               {1, 15},  {3, 16},  {4, 16},  {4, 24},  {5, 26},  {7, 27}, {11, 27},
                               {13, 26}, {14, 24}, {14, 16}, {10, 16}, {8, 16},  {8, 23}, {10, 23},
                               {10, 16}, {14, 16}, {15, 16}, {17, 15}, {18, 13}, {18, 4}, {14, 4},
                               {4, 4},   {4, 12},  {14, 12}, {14, 4},  {18, 4}};
// 9 ("9")
constexpr IntPoint kNine[] = {{18, 1}, {17, 0},  {14, 0},  {12, 1},  {12, 2},  {12, 3},  {14, 4},
                              {14, 4}, {14, 15}, {3, 15},  {1, 16},  {0, 18},  {0, 24},  {1, 26},
                              {3, 27}, {15, 27}, {17, 26}, {18, 24}, {18, 23}, {14, 23}, {4, 23},
                              {4, 19}, {14, 19}, {14, 23}, {18, 23}, {18, 3}};
// 10 ("0")
constexpr IntPoint kZero[] = {{18, 3}, {17, 1}, {15, 0},  {3, 0},   {1, 1},   {0, 3},  {0, 24},
                              {1, 26}, {3, 27}, {15, 27}, {17, 26}, {18, 24}, {18, 4}, {14, 4},
                              {4, 4},  {4, 23}, {14, 23}, {14, 4},  {18, 4},  {18, 1}};
// 11 (hook)
constexpr IntPoint kHook[] = {{11, 0},  {0, 0},   {0, 9},   {1, 11},  {3, 11},  {4, 9},
                              {4, 4},   {7, 4},   {7, 27},  {18, 27}, {18, 18}, {17, 16},
                              {15, 16}, {14, 18}, {14, 23}, {11, 23}, {11, 0}};
// 12 (chair)
constexpr IntPoint kChair[] = {{18, 1},  {17, 0},  {15, 0},  {14, 1},  {14, 10}, {4, 10},
                               {4, 1},   {3, 0},   {1, 0},   {0, 1},   {0, 14},  {14, 14},
                               {14, 26}, {15, 27}, {17, 27}, {18, 26}, {18, 1}};
// 13 (fork)
constexpr IntPoint kFork[] = {{11, 1},  {10, 0},  {9, 0},   {8, 0},   {7, 1},   {7, 13},  {0, 13},
                              {0, 26},  {1, 27},  {3, 27},  {4, 26},  {4, 17},  {14, 17}, {14, 26},
                              {15, 27}, {17, 27}, {18, 26}, {18, 13}, {11, 13}, {11, 1}};

// The order is the glyph numbering: index k holds glyph k + 1, so kZero stands at index 9 as glyph
// 10, after the nine digits. The entries are views of the arrays above.
constexpr std::array<std::span<const IntPoint>, kOcrGlyphCount> kOutlines{
    kOne, kTwo, kThree, kFour, kFive, kSix, kSeven, kEight, kNine, kZero, kHook, kChair, kFork};

// The earlier drawing: the same outlines but for these points (position in the outline, then
// the point). Many stroke ends come to a point there; glyphs 8, 0, chair and fork are the same.
struct PointChange {
    // Counted from 1, as the built Array is. Doubled points in the base outlines count as well:
    // dropping or adding one there would shift the positions after it and send later changes to
    // the wrong corners.
    int position;
    IntPoint point;
};
// At the foot's left end, positions 4 to 8 of the base are (2,0), (0,1), (0,2), (0,3), (2,4). With
// four of them changed they run (3,0), (1,1), (0,2), (1,3), (3,4), and the untouched position 6
// becomes the tip.
constexpr PointChange kOneChanges[] = {
    {4, {3, 0}},   {5, {1, 1}},   {7, {1, 3}},   {8, {3, 4}},    {11, {3, 23}},  {12, {1, 24}},
    {14, {1, 26}}, {15, {3, 27}}, {19, {14, 9}}, {20, {15, 11}}, {22, {17, 11}}, {23, {18, 9}}};
// Positions 6 and 7 are both (1,15) in the base and separate here into (1,14) and (2,15), which
// gives that corner one more step. Position 24 moves the other way, onto the (14,12) of position
// 25.
constexpr PointChange kTwoChanges[] = {
    {2, {17, 1}},   {3, {15, 0}},   {5, {0, 12}},   {6, {1, 14}},   {7, {2, 15}},   {8, {4, 16}},
    {11, {3, 23}},  {12, {1, 24}},  {14, {1, 26}},  {15, {3, 27}},  {16, {14, 27}}, {17, {16, 26}},
    {18, {17, 25}}, {22, {17, 14}}, {23, {16, 13}}, {24, {14, 12}}, {28, {15, 4}},  {29, {17, 3}}};
// Positions 2 and 3, one doubled corner in the base, part into (17,2) and (16,1). Positions 27 and
// 28 are also doubled but move together to (14,27), so both entries are needed.
constexpr PointChange kThreeChanges[] = {
    {1, {18, 4}},  {2, {17, 2}},   {3, {16, 1}},   {4, {14, 0}},   {6, {3, 0}},
    {7, {1, 1}},   {9, {1, 3}},    {10, {3, 4}},   {14, {7, 12}},  {15, {5, 13}},
    {17, {5, 15}}, {18, {7, 16}},  {22, {3, 23}},  {23, {1, 24}},  {25, {1, 26}},
    {26, {3, 27}}, {27, {14, 27}}, {28, {14, 27}}, {29, {16, 26}}, {30, {17, 25}}};
// Positions 20 to 24 lower the right end of the crossbar by one unit as well as reshaping it:
// (16,14) becomes (16,13), and (16,10) becomes (16,9).
constexpr PointChange kFourChanges[] = {
    {1, {16, 3}},   {2, {15, 1}},   {4, {13, 1}},   {5, {12, 3}},   {8, {0, 24}},   {9, {1, 26}},
    {11, {3, 26}},  {12, {4, 24}},  {15, {12, 20}}, {16, {13, 22}}, {18, {15, 22}}, {19, {16, 20}},
    {20, {16, 13}}, {21, {18, 12}}, {22, {18, 11}}, {23, {17, 10}}, {24, {16, 9}}};
// Of the doubled (0,4) at positions 6 and 7 just the first moves, to (0,3), so the second stays as
// the tip between it and (1,5).
constexpr PointChange kFiveChanges[] = {{6, {0, 3}},    {8, {1, 5}},    {16, {15, 27}},
                                        {17, {17, 26}}, {19, {17, 24}}, {20, {15, 23}},
                                        {23, {14, 16}}, {24, {16, 15}}, {25, {17, 14}}};
// Position 17 moves to (5,23) while its double at 18 stays at (4,23), which bevels the inner
// corner below the top stroke's end.
constexpr PointChange kSixChanges[] = {{1, {18, 4}},   {2, {17, 2}},  {3, {16, 1}},  {5, {4, 0}},
                                       {6, {2, 1}},    {7, {1, 2}},   {17, {5, 23}}, {20, {14, 12}},
                                       {21, {16, 11}}, {22, {17, 10}}};
// The foot's lower end becomes (11,3), (10,1), (9,0), (8,1), (7,3), with the unchanged position 3
// as its tip.
constexpr PointChange kSevenChanges[] = {
    {1, {11, 3}}, {2, {10, 1}}, {4, {8, 1}}, {5, {7, 3}}, {21, {11, 10}}};
// The stroke's end stays blunt, since (12,2) and (12,3) are kept. Position 7 leaves its double at
// 8, so the end now reaches (14,4) by way of (13,4).
constexpr PointChange kNineChanges[] = {{4, {13, 1}}, {7, {13, 4}}};
// These cut the corners less: the step from (0,9) to (1,11) was one across and two up, and from
// (0,10) it is one by one.
constexpr PointChange kHookChanges[] = {{3, {0, 10}}, {6, {4, 10}}, {11, {18, 17}}, {14, {14, 17}}};

// Index k must belong to the same glyph as index k of kOutlines. The empty entries hold the places
// of glyphs 8, 10, 12 and 13; leaving one out would move the later lists onto other glyphs.
constexpr std::array<std::span<const PointChange>, kOcrGlyphCount> kEarlierChanges{kOneChanges,
                                                                                   kTwoChanges,
                                                                                   kThreeChanges,
                                                                                   kFourChanges,
                                                                                   kFiveChanges,
                                                                                   kSixChanges,
                                                                                   kSevenChanges,
                                                                                   {},
                                                                                   kNineChanges,
                                                                                   {},
                                                                                   kHookChanges,
                                                                                   {},
                                                                                   {}};

// Makes a new array for the glyph and for each point, so a caller may change what it gets without
// touching another table or the constants.
Array glyphOf(std::span<const IntPoint> points) {
    Array glyph;
    glyph.reserve(points.size());
    for (const IntPoint& p : points)
        glyph.push(Array{p.x, p.y});
    return glyph;
}

}  // namespace

// Fills the table through the caller's own array. One with fewer than 13 entries is enlarged
// first, and entries past 13 in a longer one are left as they were.
Array fOcraOcrP(Array aOcr, double, double) {
    ocr::makeRoomForGlyphs(aOcr);
    for (std::size_t k = 0; k < kOcrGlyphCount; ++k)
        aOcr[k + 1] = glyphOf(kOutlines[k]);
    return aOcr;
}

Array fOcraOcrP0(Array aOcr, double, double) {
    ocr::makeRoomForGlyphs(aOcr);
    for (std::size_t k = 0; k < kOcrGlyphCount; ++k) {
        Array glyph = glyphOf(kOutlines[k]);
        // Each change replaces a point and inserts none, so the positions of the remaining changes
        // stay valid. No list names a position twice, so the order within a list does not matter.
        for (const PointChange& change : kEarlierChanges[k])
            glyph[static_cast<std::size_t>(change.position)] =
                Array{change.point.x, change.point.y};
        aOcr[k + 1] = glyph;
    }
    return aOcr;
}
