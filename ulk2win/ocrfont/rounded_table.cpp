// The outline table drawn up in font units with rounded corners: each rounded corner is a run
// of two points placed on a quartic arc between the two points that define it.
#include <array>
#include <cmath>
#include <cstdlib>
#include <span>

#include "ulk2win/ocrfont/ocrfont.h"
#include "ulk2win/ocrfont/ocrfont_internal.h"

namespace {

// A point of an outline in font units, or a point that a run places.
struct FontPoint {
    int x = 0;
    int y = 0;
    // Marks a point whose coordinates are still to be found; pointsInBox ignores its x and y.
    bool run = false;
};
// Holds the place of one point that fxSpline will set. It has to be listed because positions count
// it: with one entry missing, the runs would name the wrong points from there on.
constexpr FontPoint kRun{0, 0, true};

// The positions of a run's two defining points, and its spacing axis (1, 2: y; 3, 4: x).
struct Run {
    // Positions count from 1 and include the kRun entries. The arc leaves n1I flat along the
    // spacing axis and is steepest where it reaches n2I. n1I may be the larger position, in which
    // case the points are placed backwards through the list.
    int n1I;
    int n2I;
    int nk;
};

// The digits in a box of 870 x 1815 units.
// 1 ("1")
constexpr FontPoint kOne[] = {
    {870, 710}, {870, 120}, kRun, kRun,       {780, 0},   {90, 0},     kRun,       kRun,
    {0, 120},   kRun,       kRun, {90, 235},  {350, 235}, {350, 1580}, {90, 1580}, kRun,
    kRun,       {0, 1700},  kRun, kRun,       {90, 1815}, {525, 1815}, {525, 235}, {690, 235},
    {690, 710}, kRun,       kRun, {780, 825}, kRun,       kRun,        {870, 710}};
// Take {5, 2, 4}: the arc leaves point 5 (780, 0) along x towards point 2 (870, 120) in steps of
// 90 / 3 = 30. Point 4 becomes (810, 1.5), from 120 / 81, and point 3 (840, 23.7), from 120 * 16 /
// 81, so the bottom edge runs smoothly into the corner before it turns up.
constexpr Run kOneRuns[] = {{5, 2, 4},   {9, 6, 2},   {9, 12, 2}, {18, 15, 2},
                            {18, 21, 2}, {28, 25, 3}, {28, 31, 4}};
// 2 ("2")
constexpr FontPoint kTwo[] = {
    {780, 235},  kRun,        kRun, {870, 120},  kRun,        kRun,        {780, 0},   {0, 0},
    {0, 790},    kRun,        kRun, {180, 1025}, {690, 1025}, {690, 1580}, {90, 1580}, kRun,
    kRun,        {0, 1700},   kRun, kRun,        {90, 1815},  {690, 1815}, kRun,       kRun,
    {870, 1580}, {870, 1025}, kRun, kRun,        {690, 790},  {180, 790},  {180, 235}, {780, 235}};
// The first two runs both start at point 4 (870, 120) and space by y, so the outline is upright
// where they meet and the foot ends in a rounded tip.
constexpr Run kTwoRuns[] = {{4, 1, 1},   {4, 7, 1},   {12, 9, 3}, {18, 15, 2},
                            {18, 21, 2}, {22, 25, 4}, {29, 26, 4}};
// 3 ("3")
constexpr FontPoint kThree[] = {
    {870, 235}, kRun, kRun,        {690, 0},    {90, 0},    kRun,      kRun,        {0, 120},
    kRun,       kRun, {90, 235},   {690, 235},  {690, 670}, kRun,      kRun,        {600, 790},
    {270, 790}, kRun, kRun,        {180, 910},  kRun,       kRun,      {270, 1025}, {600, 1025},
    kRun,       kRun, {690, 1145}, {690, 1580}, {90, 1580}, kRun,      kRun,        {0, 1700},
    kRun,       kRun, {90, 1815},  {690, 1815}, kRun,       kRun,      {870, 1580}, {870, 1145},
    kRun,       kRun, {810, 910},  kRun,        kRun,       {870, 670}};
// The last two runs make the notch at the waist on the right. Both start at point 43 (810, 910)
// and space by x: {43, 40, 4} puts point 42 at (830, 912.9) and point 41 at (850, 956.4) on the
// way to (870, 1145).
constexpr Run kThreeRuns[] = {{4, 1, 4},   {8, 5, 2},   {8, 11, 2},  {16, 13, 4},
                              {20, 17, 2}, {20, 23, 2}, {24, 27, 4}, {32, 29, 2},
                              {32, 35, 2}, {36, 39, 4}, {43, 40, 4}, {43, 46, 4}};
// 4 ("4")
constexpr FontPoint kFour[] = {
    {750, 120},  kRun,        kRun,       {660, 0},    kRun,        kRun,        {570, 120},
    {570, 590},  {60, 590},   {60, 1700}, kRun,        kRun,        {150, 1815}, kRun,
    kRun,        {240, 1700}, {240, 825}, {570, 825},  {570, 1500}, kRun,        kRun,
    {660, 1620}, kRun,        kRun,       {750, 1500}, {750, 825},  kRun,        kRun,
    {840, 710},  kRun,        kRun,       {750, 590}};
constexpr Run kFourRuns[] = {{4, 1, 4},   {4, 7, 3},   {13, 10, 3}, {13, 16, 4},
                             {22, 19, 3}, {22, 25, 4}, {29, 26, 1}, {29, 32, 2}};
// 5 ("5")
constexpr FontPoint kFive[] = {
    {870, 235},  kRun,        kRun,        {690, 0},   {350, 0},   kRun,        kRun,
    {190, 30},   {30, 120},   kRun,        kRun,       {0, 220},   kRun,        kRun,
    {75, 330},   {350, 235},  {690, 235},  {690, 790}, {170, 790}, {170, 1815}, {780, 1815},
    kRun,        kRun,        {870, 1700}, kRun,       kRun,       {780, 1580}, {350, 1580},
    {350, 1025}, {690, 1025}, kRun,        kRun,       {870, 790}};
constexpr Run kFiveRuns[] = {{4, 1, 4},   {5, 8, 3},   {12, 9, 2}, {12, 15, 1},
                             {24, 21, 1}, {24, 27, 1}, {30, 33, 4}};
// 6 ("6")
constexpr FontPoint kSix[] = {
    {870, 235}, kRun,       kRun,        {690, 0},   {180, 0},    kRun,      kRun, {0, 235},
    {0, 1700},  kRun,       kRun,        {90, 1815}, {180, 1815}, kRun,      kRun, {265, 1700},
    kRun,       kRun,       {180, 1580}, {180, 790}, {690, 790},  kRun,      kRun, {870, 555},
    {870, 235}, {690, 555}, {690, 235},  {180, 235}, {180, 555},  {690, 555}};
// No run reaches past point 24: point 25 repeats point 1, and points 26 to 30 trace the counter
// with square corners. Closing the outline from 30 to 1 retraces the line from 25 to 26, so the
// two passes enclose nothing. The counter turns the same way as the outer edge and stays empty
// only under the even-odd rule.
constexpr Run kSixRuns[] = {{4, 1, 4},   {5, 8, 4},   {12, 9, 3},
                            {16, 13, 1}, {16, 19, 1}, {21, 24, 4}};
// 7 ("7")
constexpr FontPoint kSeven[] = {{525, 120},  kRun,        kRun,        {435, 0},    kRun,
                                kRun,        {345, 120},  {345, 700},  kRun,        kRun,
                                {385, 810},  {690, 1160}, {690, 1580}, {180, 1580}, kRun,
                                kRun,        {90, 1480},  kRun,        kRun,        {0, 1580},
                                {0, 1700},   kRun,        kRun,        {90, 1815},  {870, 1815},
                                {870, 1070}, kRun,        kRun,        {830, 1000}, {525, 650}};
constexpr Run kSevenRuns[] = {{4, 1, 4},   {4, 7, 4},   {11, 8, 3}, {17, 14, 4},
                              {17, 20, 4}, {24, 21, 3}, {26, 29, 2}};
// 8 ("8")
constexpr FontPoint kEight[] = {
    {870, 235},  kRun,        kRun,        {690, 0},    {180, 0},    kRun,        kRun,
    {0, 235},    {0, 790},    kRun,        kRun,        {180, 1035}, {180, 1700}, kRun,
    kRun,        {270, 1815}, {600, 1815}, kRun,        kRun,        {690, 1700}, {690, 1035},
    {510, 1035}, {360, 1035}, {360, 1580}, {510, 1580}, {510, 1035}, {690, 1035}, kRun,
    kRun,        {870, 790},  {870, 235},  {690, 235},  {690, 790},  {180, 790},  {180, 235},
    {690, 235},  {870, 235}};
// Both counters, points 22 to 26 and 32 to 36, keep square corners. The upper one turns with the
// outer edge and the lower one against it, so the even-odd rule is what leaves both empty.
constexpr Run kEightRuns[] = {{4, 1, 4},   {5, 8, 4},   {12, 9, 3},
                              {16, 13, 3}, {17, 20, 3}, {27, 30, 3}};
// 9 ("9")
constexpr FontPoint kNine[] = {
    {870, 120}, kRun,        kRun,        {780, 0},    {690, 0},    kRun,       kRun, {600, 120},
    kRun,       kRun,        {690, 235},  {690, 990},  {180, 990},  kRun,       kRun, {0, 1225},
    {0, 1580},  kRun,        kRun,        {180, 1815}, {690, 1815}, kRun,       kRun, {870, 1580},
    {870, 120}, {690, 1225}, {180, 1225}, {180, 1580}, {690, 1580}, {690, 1225}};
constexpr Run kNineRuns[] = {{4, 1, 4},   {8, 5, 2},   {8, 11, 1},
                             {13, 16, 4}, {20, 17, 3}, {21, 24, 3}};
// 10 ("0")
constexpr FontPoint kZero[] = {
    {870, 235}, kRun,       kRun,       {690, 0},    {180, 0},    kRun,      kRun, {0, 235},
    {0, 1580},  kRun,       kRun,       {180, 1815}, {690, 1815}, kRun,      kRun, {870, 1580},
    {870, 235}, {690, 235}, {180, 235}, {180, 1580}, {690, 1580}, {690, 235}};
constexpr Run kZeroRuns[] = {{4, 1, 4}, {5, 8, 3}, {12, 9, 3}, {13, 16, 4}};

// The symbols in a box of 848 x 1327 units, listed from x 209 and y -86; each is moved onto the
// box's corner once its runs are placed.
// 11 (hook)
constexpr FontPoint kHook[] = {
    {719, -86}, {209, -86}, {209, 424}, kRun,        kRun,         {295, 518},  kRun,      kRun,
    {381, 424}, {381, 86},  {547, 86},  {547, 1241}, {1057, 1241}, {1057, 731}, kRun,      kRun,
    {971, 637}, kRun,       kRun,       {885, 731},  {885, 1069},  {719, 1069}, {719, -86}};
constexpr Run kHookRuns[] = {{6, 3, 3}, {6, 9, 3}, {17, 14, 4}, {17, 20, 4}};
// 12 (chair)
constexpr FontPoint kChair[] = {
    {1057, 8},   kRun, kRun, {971, -86},  kRun, kRun, {885, 8},    {885, 492}, {381, 492},
    {381, 8},    kRun, kRun, {295, -86},  kRun, kRun, {209, 8},    {209, 664}, {885, 664},
    {885, 1145}, kRun, kRun, {971, 1241}, kRun, kRun, {1057, 1145}};
constexpr Run kChairRuns[] = {{4, 1, 4},   {4, 7, 4},   {13, 10, 4},
                              {13, 16, 4}, {22, 19, 3}, {22, 25, 3}};
// 13 (fork)
constexpr FontPoint kFork[] = {
    {719, 10},   kRun, kRun, {633, -86},  kRun, kRun, {547, 10},    {547, 492},  {209, 492},
    {209, 1145}, kRun, kRun, {295, 1241}, kRun, kRun, {381, 1145},  {381, 664},  {885, 664},
    {885, 1145}, kRun, kRun, {971, 1241}, kRun, kRun, {1057, 1145}, {1057, 492}, {719, 492}};
constexpr Run kForkRuns[] = {{4, 1, 4},   {4, 7, 4},   {13, 10, 3},
                             {13, 16, 3}, {22, 19, 3}, {22, 25, 3}};

struct RoundedGlyph {
    std::span<const FontPoint> points;
    std::span<const Run> runs;
};

// Entry k belongs to glyph number k + 1, with the zero tenth and the symbols last. An outline must
// stand beside its own runs, because they name positions in it.
constexpr std::array<RoundedGlyph, kOcrGlyphCount> kGlyphs{{{kOne, kOneRuns},
                                                            {kTwo, kTwoRuns},
                                                            {kThree, kThreeRuns},
                                                            {kFour, kFourRuns},
                                                            {kFive, kFiveRuns},
                                                            {kSix, kSixRuns},
                                                            {kSeven, kSevenRuns},
                                                            {kEight, kEightRuns},
                                                            {kNine, kNineRuns},
                                                            {kZero, kZeroRuns},
                                                            {kHook, kHookRuns},
                                                            {kChair, kChairRuns},
                                                            {kFork, kForkRuns}}};

constexpr std::array<double, 2> kDigitBox{870, 1815};
// These are the extents of the listed symbol points: 1057 - 209 = 848 across and 1241 + 86 = 1327
// upward.
constexpr std::array<double, 2> kSymbolBox{848, 1327};
constexpr std::array<double, 2> kCell{17, 27};

// The points of a symbol from which its shift is taken: x from the first, y from the second.
struct ShiftReference {
    std::size_t xFrom;
    std::size_t yFrom;
};
// The hook has a point on the corner itself, its second, which serves both axes. The chair and the
// fork have none there, so x comes from a point on the left edge at 209 and y from point 4 on the
// bottom edge at -86.
constexpr std::array<ShiftReference, 3> kSymbolShifts{{{2, 2}, {16, 4}, {9, 4}}};

// The listed points as fractions of the box; a run point starts as a copy of the point before
// it, which its run replaces.
Array pointsInBox(std::span<const FontPoint> points, std::array<double, 2> box) {
    Array list;
    list.reserve(points.size());
    FontPoint last;
    for (const FontPoint& p : points) {
        if (!p.run) last = p;
        // Each point, a run point too, gets an Array of its own, because later steps overwrite
        // coordinates in place. Dividing by a double keeps the integer units from being truncated.
        list.push(Array{last.x / box[0], last.y / box[1]});
    }
    return list;
}

void shiftOntoCorner(Array& glyph, ShiftReference reference) {
    // Both amounts are read before the loop because it moves the reference points as well; read
    // inside it, they would turn to 0 once the reference had been shifted, and later points would
    // stay where they were.
    const double dx = glyph[reference.xFrom].array()[1].num();
    const double dy = glyph[reference.yFrom].array()[2].num();
    for (Value& point : glyph) {
        // p refers to the glyph's own point, so the assignments below change the glyph and not a
        // copy.
        Array p = point.array();
        p[1] = p[1].num() - dx;
        p[2] = p[2].num() - dy;
    }
}

void scaleToCell(Array& glyph) {
    for (Value& point : glyph) {
        Array p = point.array();
        p[1] = p[1].num() * kCell[0];
        p[2] = p[2].num() * kCell[1];
    }
}

double coordinate(const Array& list, int position, std::size_t axis) {
    return list[static_cast<std::size_t>(position)].array()[axis].num();
}

}  // namespace

// Fills aOcr in place and returns it. The two measures in the signature have no influence: the
// glyphs come out for the fixed kCell, so a digit point at x 435 ends at 435 / 870 * 17 = 8.5.
Array fOcraOcrS(Array aOcr, double, double) {
    ocr::makeRoomForGlyphs(aOcr);
    for (std::size_t k = 0; k < kOcrGlyphCount; ++k) {
        const bool symbol = k + 1 >= kOcrGlyphHook;
        Array glyph = pointsInBox(kGlyphs[k].points, symbol ? kSymbolBox : kDigitBox);
        // The return value can be dropped because fxSpline writes into the points of glyph. Runs
        // start and end at listed points, not at placed ones, so their order does not matter.
        for (const Run& run : kGlyphs[k].runs)
            fxSpline(glyph, run.n1I, run.n2I, run.nk);
        if (symbol) shiftOntoCorner(glyph, kSymbolShifts[k + 1 - kOcrGlyphHook]);
        scaleToCell(glyph);
        aOcr[k + 1] = glyph;
    }
    return aOcr;
}

// Places the points strictly between n1I and n2I, evenly along one axis, and takes the other
// coordinate from fxX4. Neighbouring or equal positions have nothing between them and leave the
// outline unchanged.
Array fxSpline(Array aOcrP, int n1I, int n2I, int nk) {
    if (nk < 1 || nk > 4)
        throw RuntimeError("fxSpline: the axis " + std::to_string(nk) + " is none of 1 to 4");
    const std::size_t a = nk >= 3 ? 1 : 2;  // the spacing axis
    const std::size_t b = 3 - a;
    const std::array<double, 2> along{coordinate(aOcrP, n1I, a), coordinate(aOcrP, n2I, a)};
    const std::array<double, 2> across{coordinate(aOcrP, n1I, b), coordinate(aOcrP, n2I, b)};
    // The divisor counts intervals, one more than the points to place. The sign stays in the
    // spacing, so an arc can run towards smaller coordinates.
    const double spacing = ocr::quotient(along[1] - along[0], std::abs(n2I - n1I));
    const int step = n2I >= n1I ? 1 : -1;
    // Multiplying by step lets one condition serve both directions and stop short of n2I.
    for (int i = n1I + step; step * (n2I - i) > 0; i += step) {
        Array point = aOcrP[static_cast<std::size_t>(i)].array();
        // Builds on the neighbour just placed, so the loop must move away from n1I, which is
        // itself the neighbour on the first pass.
        const double position = coordinate(aOcrP, i - step, a) + spacing;
        point[a] = position;
        point[b] = fxX4(position, along, across);
    }
    return aOcrP;
}

double fxX1(double nX, std::array<double, 2> aX, std::array<double, 2> aY) {
    const auto [x1, x2] = aX;
    const auto [y1, y2] = aY;
    // With aX {0, 3} and aY {0, 81} the value at 1 is 27. The same input gives 9 in fxX2, 3 in
    // fxX3 and 1 in fxX4, which stay ever closer to the starting value.
    return y1 + ocr::quotient((y2 - y1) * (nX - x1), x2 - x1);
}

double fxX2(double nX, std::array<double, 2> aX, std::array<double, 2> aY) {
    const auto [x1, x2] = aX;
    const auto [y1, y2] = aY;
    // The divisor is -(x2 - x1)^2 multiplied out, so A is (y2 - y1) / (x2 - x1)^2. B puts the
    // turning point at x1, and C makes the curve pass through y1 there.
    const double A = ocr::quotient(y1 - y2, 2 * x1 * x2 - x1 * x1 - x2 * x2);
    const double B = -2 * A * x1;
    const double C = y1 - A * x1 * x1 - B * x1;
    return A * nX * nX + B * nX + C;
}

double fxX3(double nX, std::array<double, 2> aX, std::array<double, 2> aY) {
    const auto [x1, x2] = aX;
    const auto [y1, y2] = aY;
    // B makes the slope zero at x1, and A follows from requiring y2 at x2. Unlike in fxX2 and
    // fxX4, the place of x1 matters and not just the distance from it: with aY {0, 81}, one unit
    // past x1 gives 3 for aX {0, 3} but 6 for {1, 4}.
    const double A = ocr::quotient(y1 - y2, 3 * x1 * x1 * x2 - 2 * x1 * x1 * x1 - x2 * x2 * x2);
    const double B = -3 * A * x1 * x1;
    const double C = y1 - A * x1 * x1 * x1 - B * x1;
    return A * nX * nX * nX + B * nX + C;
}

double fxX4(double nX, std::array<double, 2> aX, std::array<double, 2> aY) {
    const auto [x1, x2] = aX;
    const auto [y1, y2] = aY;
    // The even power gives the same curve whichever side of x1 the point x2 lies on, which runs
    // towards smaller coordinates need.
    const double A = ocr::quotient(y2 - y1, std::pow(x2 - x1, 4));
    return A * std::pow(nX - x1, 4) + y1;
}
