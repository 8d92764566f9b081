// The outline table on a grid of 40 x 40 over the cell with a stroke width that does not
// scale: the skeleton of a glyph follows the cell, its strokes keep 4 units.
#include <array>
#include <span>

#include "ulk2win/ocrfont/ocrfont.h"
#include "ulk2win/ocrfont/ocrfont_internal.h"

namespace {

using ocr::b;
using ocr::GridPoint;

// Takes the place of b when a point is resolved, so 20 - b / 2 and 20 + b / 2 lie 4 units apart
// whatever the width of the cell: at 38 and 42 in a cell 80 wide, at 78 and 82 in one 160 wide.
constexpr double kStrokeWidth = 4;

// Every outline runs clockwise along its outer edge and does not repeat its first point. The
// counters of 0, 8 and 9 turn the same way as the outside, that of 6 the other way: they stay
// empty only under the even-odd rule.
// 1 (digit 1)
constexpr GridPoint kOne[] = {
    {33, 13 - b},         {33, 0},         {7, 0},  {7, 0 + b},       {20 - b / 2, 0 + b},
    {20 - b / 2, 26 - b}, {7, 26 - b},     {7, 26}, {20 + b / 2, 26}, {20 + b / 2, 0 + b},
    {33 - b, 0 + b},      {33 - b, 13 - b}};
// 2 (digit 2)
constexpr GridPoint kTwo[] = {
    {33, 0}, {7, 0},   {7, 13 + b / 2},  {33 - b, 13 + b / 2}, {33 - b, 26 - b}, {7, 26 - b},
    {7, 26}, {33, 26}, {33, 13 - b / 2}, {7 + b, 13 - b / 2},  {7 + b, 0 + b},   {33, 0 + b}};
// 3 (digit 3)
constexpr GridPoint kThree[] = {{33, 0},
                                {7, 0},
                                {7, 0 + b},
                                {33 - b, 0 + b},
                                {33 - b, 13 - b / 2},
                                {7 + b, 13 - b / 2},
                                {7 + b, 13 + b / 2},
                                {33 - b, 13 + b / 2},
                                {33 - b, 26 - b},
                                {7, 26 - b},
                                {7, 26},
                                {33, 26},
                                {33, 13 + b / 2},
                                {33 - b / 2, 13},
                                {33, 13 - b / 2}};
// 4 (digit 4)
constexpr GridPoint kFour[] = {
    {33 - 2 * b, 0}, {33 - 2 * b, 13 - b}, {7, 13 - b},          {7, 26},          {7 + b, 26},
    {7 + b, 13},     {33 - 2 * b, 13},     {33 - 2 * b, 26 - b}, {33 - b, 26 - b}, {33 - b, 13},
    {33, 13},        {33, 13 - b / 2},     {33, 13 - b},         {33 - b, 13 - b}, {33 - b, 0}};
// 5 (digit 5)
constexpr GridPoint kFive[] = {
    {33 - b, 0 + b}, {33 - b, 13 - b / 2}, {7 + b, 13 - b / 2},     {7 + b, 26},       {33, 26},
    {33, 26 - b},    {7 + 2 * b, 26 - b},  {7 + 2 * b, 13 + b / 2}, {33, 13 + b / 2},  {33, 0},
    {7 + 2 * b, 0},  {7, 0 + b},           {7, 0 + 2 * b},          {7 + 2 * b, 0 + b}};
// 6 (digit 6)
constexpr GridPoint kSix[] = {{33, 0},
                              {7, 0},
                              {7, 26},
                              {7 + 3 * b / 2, 26},
                              {7 + 3 * b / 2, 26 - b},
                              {7 + b, 26 - b},
                              {7 + b, 13},
                              {7 + b, 13 - b},
                              {7 + b, 0 + b},
                              {33 - b, 0 + b},
                              {33 - b, 13 - b},
                              {7 + b, 13 - b},
                              {7 + b, 13},
                              {33, 13}};
// 7 (digit 7)
constexpr GridPoint kSeven[] = {{20 - b / 2, 0},
                                {20 - b / 2, 13 - b},
                                {33 - b, 13 + 3 * b / 2},
                                {33 - b, 26 - b},
                                {7 + b, 26 - b},
                                {7 + b, 26 - 2 * b},
                                {7, 26 - 2 * b},
                                {7, 26},
                                {33, 26},
                                {33, 13 + b},
                                {20 + b / 2, 13 - 3 * b / 2},
                                {20 + b / 2, 0}};
// 8 (digit 8)
constexpr GridPoint kEight[] = {{34, 0},
                                {6, 0},
                                {6, 13 + b / 2},
                                {6 + b, 13 + b / 2},
                                {6 + b, 13 - b / 2},
                                {34 - b, 13 - b / 2},
                                {34 - b, 0 + b},
                                {6 + b, 0 + b},
                                {6 + b, 13 - b / 2},
                                {6 + b, 13 + b / 2},
                                {6 + b, 26},
                                {34 - b, 26},
                                {34 - b, 13 + b / 2},
                                {34 - 2 * b, 13 + b / 2},
                                {6 + 2 * b, 13 + b / 2},
                                {6 + 2 * b, 26 - b},
                                {34 - 2 * b, 26 - b},
                                {34 - 2 * b, 13 + b / 2},
                                {34 - b, 13 + b / 2},
                                {34, 13 + b / 2}};
// 9 (digit 9)
constexpr GridPoint kNine[] = {{33, 0},
                               {33 - 3 * b / 2, 0},
                               {33 - 3 * b / 2, 0 + b},
                               {33 - b, 0 + b},
                               {33 - b, 13},
                               {7, 13},
                               {7, 26},
                               {33, 26},
                               {33, 13 + b},
                               {33 - b, 13 + b},
                               {7 + b, 13 + b},
                               {7 + b, 26 - b},
                               {33 - b, 26 - b},
                               {33 - b, 13 + b},
                               {33, 13 + b}};
// 10 (digit 0)
constexpr GridPoint kZero[] = {{33, 0},          {7, 0},          {7, 26},        {33, 26},
                               {33, 0 + b},      {33 - b, 0 + b}, {7 + b, 0 + b}, {7 + b, 26 - b},
                               {33 - b, 26 - b}, {33 - b, 0 + b}, {33, 0 + b}};
// 11 (hook)
constexpr GridPoint kHook[] = {{20 + b / 2, 0},      {7, 0},           {7, 13 - b / 2},
                               {7 + b, 13 - b / 2},  {7 + b, 0 + b},   {20 - b / 2, 0 + b},
                               {20 - b / 2, 26},     {33, 26},         {33, 13 + b / 2},
                               {33 - b, 13 + b / 2}, {33 - b, 26 - b}, {20 + b / 2, 26 - b}};
// 12 (chair)
constexpr GridPoint kChair[] = {
    {7 + b, 0}, {7, 0},  {7, 13 + b / 2}, {33 - b, 13 + b / 2}, {33 - b, 26},
    {33, 26},   {33, 0}, {33 - b, 0},     {33 - b, 13 - b / 2}, {7 + b, 13 - b / 2}};
// 13 (fork)
constexpr GridPoint kFork[] = {
    {20 + b / 2, 0}, {20 - b / 2, 0}, {20 - b / 2, 13 - b / 2}, {7, 13 - b / 2},
    {7, 26},         {7 + b, 26},     {7 + b, 13 + b / 2},      {33 - b, 13 + b / 2},
    {33 - b, 26},    {33, 26},        {33, 13 - b / 2},         {20 + b / 2, 13 - b / 2}};

// The order is the glyph number less one, with the zero tenth and the three symbols after it. An
// outline too many would not compile, but one too few would leave an empty span at the end and so
// a glyph without points. Swapping two entries would exchange their shapes without any error.
constexpr std::array<std::span<const GridPoint>, kOcrGlyphCount> kOutlines{
    kOne, kTwo, kThree, kFour, kFive, kSix, kSeven, kEight, kNine, kZero, kHook, kChair, kFork};

}  // namespace

// Fills aOcr in place and returns it. The outlines reach from row 0 to row 26, so a glyph takes 26
// / 40 of the height, 39 units of 60. Small cells squeeze the counters, because the strokes do not
// shrink with them: the upper counter of the 8 runs from 6 + 2 * b to 34 - 2 * b, which is 28 / 40
// of the width less 16. That gives 12 units in a cell 40 wide and nothing at about 22.9; in a
// narrower cell its two sides change places.
Array fOcraOcr1(Array aOcr, double nWia, double nHia) {
    // Comes before the loop, which stores into positions 1 to kOcrGlyphCount.
    ocr::makeRoomForGlyphs(aOcr);
    for (std::size_t k = 0; k < kOcrGlyphCount; ++k) {
        // A fresh Array for each glyph: an Array is shared when it is stored, so reusing one would
        // make the table's entries refer to the same points.
        Array glyph;
        glyph.reserve(kOutlines[k].size());
        for (const GridPoint& p : kOutlines[k]) {
            // The points are resolved anew on each call because they depend on the cell. For {33 -
            // b, 13 + b / 2} in a cell of 40 x 60, x is 33 - 4 = 29 and y is 13 / 40 * 60 + 2 =
            // 21.5.
            const GraPoint point = p.in(nWia, nHia, kStrokeWidth);
            // x goes to position 1 and y to position 2, the same layout that fOcraOcrS gives its
            // points, so a reader of the table can treat both alike.
            glyph.push(Array{point.x, point.y});
        }
        // The outlines count from 0 and the Array from 1, so the glyph number itself is the
        // position in the table.
        aOcr[k + 1] = glyph;
    }
    return aOcr;
}
