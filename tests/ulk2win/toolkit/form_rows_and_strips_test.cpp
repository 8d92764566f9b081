/*
 * Checks the arithmetic that divides a window or rectangle into form rows, grids and button
 * strips. Each test runs a table of cases through the layout functions and compares the returned
 * positions and sizes with cells written as x, y, width and height. Grids and form rows go through
 * expectRows, and strips are wrapped as a single row to use the same comparison. Y grows upward,
 * so a larger y is a higher row. No control is created here; only numbers are compared.
 */
#include <array>
#include <vector>

#include "tests/support/gui_test.h"
#include "tests/support/test_helpers.h"
#include "ulk2win/toolkit/toolkit.h"

namespace {

using Cell = std::array<double, 4>;  // x, y, width, height
using Rows = std::vector<std::vector<Cell>>;

// The static is made but never created, since the layout under test needs nothing from it but its
// size.
Ref<XbpWindow> area(double width, double height) {
    return make<XbpStatic>(Ref<XbpWindow>(), Ref<XbpWindow>(), PosXY{}, SizeWH{width, height});
}

// Grid results: rows of cells.
void expectRows(const Array& off, const Array& siz, const Rows& rows) {
    // The counts are asserted before the loops, because the loops index both arrays by the
    // expected shape. A failed ASSERT leaves only this helper, and the caller goes on with its
    // next case.
    ASSERT_EQ(off.size(), rows.size());
    ASSERT_EQ(siz.size(), rows.size());
    // Array counts from 1 and the vectors from 0, hence the r - 1 and c - 1.
    for (std::size_t r = 1; r <= rows.size(); ++r) {
        const Array rowOff = off[r].array(), rowSiz = siz[r].array();
        ASSERT_EQ(rowOff.size(), rows[r - 1].size()) << "row " << r;
        ASSERT_EQ(rowSiz.size(), rows[r - 1].size()) << "row " << r;
        for (std::size_t c = 1; c <= rowOff.size(); ++c) {
            const Cell& cell = rows[r - 1][c - 1];
            SCOPED_TRACE("cell " + std::to_string(r) + "," + std::to_string(c));
            EXPECT_DOUBLE_EQ(rowOff[c].array()[kPosX].num(), cell[0]);
            EXPECT_DOUBLE_EQ(rowOff[c].array()[kPosY].num(), cell[1]);
            EXPECT_DOUBLE_EQ(rowSiz[c].array()[kSizeWidth].num(), cell[2]);
            EXPECT_DOUBLE_EQ(rowSiz[c].array()[kSizeHeight].num(), cell[3]);
        }
    }
}

// Strip results: one cell per button.
void expectStrip(const Array& off, const Array& siz, const std::vector<Cell>& buttons) {
    expectRows(Table{off}, Table{siz}, Rows{buttons});
}

// Of the 210, 5 stay free at each side and the other 200 split into a label of 40, an entry of up
// to 150 and a cell of 10. An entry's width is its share of the largest length: 20 of 40 gives 75,
// and 10 of 40 gives 37.5. The narrow cell follows directly behind the entry, so it moves to 45 +
// 75 = 120. The first row is the top one.
TEST(FormRows, LabelEntryAndNarrowCellPerRowWithEntriesScaledByFieldLength) {
    const Array caps{Value(), 20};
    const struct {
        double w, h;
        Value rows, lengths, caps;
        Rows cells;
    } cases[] = {
        {210,
         80,
         2,
         Array{20, 40},
         {},
         {{{5, 35, 40, 25}, {45, 35, 75, 25}, {120, 35, 10, 25}},
          {{5, 5, 40, 25}, {45, 5, 150, 25}, {195, 5, 10, 25}}}},
        {210,
         80,
         2,
         {},
         {},
         {{{5, 35, 40, 25}, {45, 35, 150, 25}, {195, 35, 10, 25}},
          {{5, 5, 40, 25}, {45, 5, 150, 25}, {195, 5, 10, 25}}}},
        // Caps keep the places: the rows stay 30 apart.
        {210,
         80,
         2,
         Array{40, 10},
         caps,
         {{{5, 35, 40, 20}, {45, 35, 150, 20}, {195, 35, 10, 20}},
          {{5, 5, 40, 20}, {45, 5, 37.5, 20}, {82.5, 5, 10, 20}}}},
        // A fractional count counts as its whole part.
        {210, 80, 1.5, {}, {}, {{{5, 5, 40, 45}, {45, 5, 150, 45}, {195, 5, 10, 45}}}},
        // A largest length of 0 leaves no entry; fewer than one row gives one of no size.
        {210, 80, 1, Array{0}, {}, {{{5, 5, 40, 45}, {45, 5, 0, 45}, {45, 5, 10, 45}}}},
        {210, 80, 0, {}, {}, {{{5, 5, 0, 0}, {5, 5, 0, 0}, {5, 5, 0, 0}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(show(c.rows) + " rows, lengths " + show(c.lengths));
        Array off, siz;
        fOffNasloviGet(area(c.w, c.h), off, siz, c.rows, c.lengths, c.caps);
        expectRows(off, siz, c.cells);
    }
}

// With nil gaps, 5 lie between the cells: (205 - 2 * 5) / 3 = 65 wide and (105 - 5) / 2 = 50 high.
// The array of columns counts only by its length. Rows given as 2.9 count as 2, and with a gap of
// 15 they are (105 - 15) / 2 = 45 apart from that gap, so the upper one starts at 20 + 60 = 80;
// the cap then cuts the height to 25 without moving it. Zero rows still give one row of empty
// cells, a gap apart.
TEST(RectangleGrids, EqualCellsFillTheRectangleWithGapsBetweenThem) {
    const Array three{1, 1, 1};
    const struct {
        Value rows;
        Array columns;
        Value caps, gaps, topDown;
        Rows cells;
    } cases[] = {
        {2,
         three,
         {},
         {},
         {},
         {{{10, 75, 65, 50}, {80, 75, 65, 50}, {150, 75, 65, 50}},
          {{10, 20, 65, 50}, {80, 20, 65, 50}, {150, 20, 65, 50}}}},
        {2,
         three,
         {},
         {},
         false,
         {{{10, 20, 65, 50}, {80, 20, 65, 50}, {150, 20, 65, 50}},
          {{10, 75, 65, 50}, {80, 75, 65, 50}, {150, 75, 65, 50}}}},
        // {rows, columns} decides the columns, whatever aLenX holds.
        {Array{2, 4},
         three,
         {},
         Array{5, 5},
         {},
         {{{10, 75, 47.5, 50}, {62.5, 75, 47.5, 50}, {115, 75, 47.5, 50}, {167.5, 75, 47.5, 50}},
          {{10, 20, 47.5, 50}, {62.5, 20, 47.5, 50}, {115, 20, 47.5, 50}, {167.5, 20, 47.5, 50}}}},
        {2.9,
         Array{1},
         Array{Value(), 25},
         Array{0, 15},
         {},
         {{{10, 80, 205, 25}}, {{10, 20, 205, 25}}}},
        {0, three, {}, {}, {}, {{{10, 20, 0, 0}, {15, 20, 0, 0}, {20, 20, 0, 0}}}},
        {2, Array(), {}, {}, {}, {{}, {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(show(c.rows) + " by " + show(c.columns) + " gaps " + show(c.gaps) +
                     " top down " + show(c.topDown));
        Array off, siz;
        const Array result = fOffMrezaA(Array{10, 20}, Array{205, 105}, off, siz, c.rows, c.columns,
                                        c.caps, c.gaps, c.topDown);
        // The result must be the caller's position array itself, not an equal copy.
        EXPECT_TRUE(result.sameAs(off));
        expectRows(off, siz, c.cells);
    }
}

// Stacked buttons run upward with a pitch of (92 - 2) / 3 = 30, each 2 lower than the pitch and
// inset by 2 at both sides: 28 high and 96 wide. Side by side they share the width without gaps,
// 300 / 3 = 100. A cap shortens the buttons but keeps their places.
TEST(ButtonStrips, StackedOrSideBySide) {
    const Array caps{Value(), 25};
    const struct {
        bool stacked;
        Array place, size;
        Value count, caps;
        std::vector<Cell> buttons;
    } cases[] = {
        {true, {10, 20}, {100, 92}, 3, {}, {{12, 20, 96, 28}, {12, 50, 96, 28}, {12, 80, 96, 28}}},
        {true,
         {10, 20},
         {100, 92},
         3,
         caps,
         {{12, 20, 96, 25}, {12, 50, 96, 25}, {12, 80, 96, 25}}},
        {true, {0, 0}, {50, 10}, 1, {}, {{2, 0, 46, 6}}},
        {false,
         {10, 20},
         {300, 30},
         3,
         {},
         {{10, 20, 100, 30}, {110, 20, 100, 30}, {210, 20, 100, 30}}},
        {false,
         {10, 20},
         {300, 30},
         3,
         caps,
         {{10, 20, 100, 25}, {110, 20, 100, 25}, {210, 20, 100, 25}}},
        {false, {10, 20}, {300, 30}, 0, {}, {}},
        {true, {10, 20}, {300, 30}, Value(), {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stacked ? "stacked " : "side by side ") + show(c.count));
        // Both arrays start with a stale element, so a count of 0 or nil passes only if the
        // function empties them.
        Array off{1}, siz{1};
        if (c.stacked) {
            fOffButtons(c.place, c.size, off, siz, c.count, c.caps);
        } else {
            fOffButtonsH(c.place, c.size, off, siz, c.count, c.caps);
        }
        expectStrip(off, siz, c.buttons);
    }
}

// Three buttons in 390 with margins of 20 and 10 between them get (390 - 40 - 20) / 3 = 110 each,
// so they start 120 apart. A total of 0 gives a width of 0 rather than a division by zero.
TEST(ButtonRows, OneButtonOfARowAcrossTheWindow) {
    const struct {
        Array width, margins;
        double button, total;
        Cell cell;
    } cases[] = {
        {{390, 300}, {20, 10}, 1, 3, {20, 10, 110, 20}},
        {{390, 300}, {20, 10}, 2, 3, {140, 10, 110, 20}},
        {{390, 300}, {20, 10}, 3, 3, {260, 10, 110, 20}},
        {{100, 50}, {10, 5}, 1, 1, {10, 5, 80, 20}},
        {{100, 50}, {10, 5}, 1, 0, {10, 5, 0, 20}},
    };
    for (const auto& c : cases) {
        const Array rect = fButPoQV(c.width, c.margins, c.button, c.total);
        EXPECT_EQ(show(rect), show(Array{Array{c.cell[0], c.cell[1]}, Array{c.cell[2], c.cell[3]}}))
            << c.button << " of " << c.total;
    }
}

}  // namespace
