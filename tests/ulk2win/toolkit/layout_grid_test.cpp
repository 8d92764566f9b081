#include <vector>

#include "tests/support/gui_test.h"
#include "tests/support/test_helpers.h"
#include "ulk2win/toolkit/toolkit.h"

namespace {

// A parent of a given size; the calculators only ask it for its size.
Ref<XbpWindow> area(double width, double height) {
    return make<XbpStatic>(Ref<XbpWindow>(), Ref<XbpWindow>(), PosXY{}, SizeWH{width, height});
}

double at(const Array& a, std::size_t i, std::size_t j) {
    return a[i].array()[j].num();
}

TEST(GridRectangle, PlacesTheRectangleOnTheGridOverTheAreaLessItsMargin) {
    const struct {
        double w, h;
        Array tot, from, to;
        bool fixedHeight;
        double x, y, width, height;
    } cases[] = {
        {460, 280, {45, 45}, {0, 0}, {5, 2.5}, false, 5, 5, 50, 15},
        {410, 330, {80, 80}, {35, 0}, {45, 10}, false, 180, 5, 50, 40},
        {410, 330, {80, 80}, {35, 0}, {45, 10}, true, 180, 5, 50, 25},
        {460, 280, {45, 45}, {0, 0}, {5, 2.5}, true, 5, 5, 50, 25},  // a fixed height, no cap
        {410, 330, {80, 80}, {0, 42}, {80, 42}, false, 5, 173, 400, 0},
        {330, 310, {160, 150}, {0, 85}, {90, 150}, false, 5, 175, 180, 130},
        {300,
         200,
         {160, 150},
         {0, 85},
         {90, 150},
         false,
         5,
         190.0 * 85 / 150 + 5,
         163.125,
         190.0 * 65 / 150},
        {8, 8, {1, 1}, {0, 0}, {1, 1}, false, 5, 5, -2, -2},  // smaller than the margins
        // A grid without units in one direction has no size there.
        {460, 280, {0, 45}, {10, 0}, {20, 9}, false, 5, 5, 0, 54},
        {460, 280, {45, 0}, {9, 10}, {18, 20}, false, 95, 5, 90, 0},
        {460, 280, {}, {}, {}, false, 5, 5, 0, 0},
    };
    for (const auto& c : cases) {
        const Array rect = fOffS(area(c.w, c.h), c.tot, c.from, c.to, c.fixedHeight);
        SCOPED_TRACE(show(c.tot) + show(c.from) + show(c.to) + " on " + std::to_string(c.w) +
                     " x " + std::to_string(c.h));
        EXPECT_DOUBLE_EQ(at(rect, kRectPos, kPosX), c.x);
        EXPECT_DOUBLE_EQ(at(rect, kRectPos, kPosY), c.y);
        EXPECT_DOUBLE_EQ(at(rect, kRectSize, kSizeWidth), c.width);
        EXPECT_DOUBLE_EQ(at(rect, kRectSize, kSizeHeight), c.height);
    }
}

// Every cell of a row shares the row's y and height, every cell of a column the column's x and
// width; rows are listed from the top.
struct GridCase {
    double w, h;
    Value rows;
    Array fractions;
    Value caps, gaps;
    std::vector<double> ys, xs, widths;
    double height;
};

void expectGrid(const GridCase& c, const Array& off, const Array& siz) {
    ASSERT_EQ(off.size(), c.ys.size());
    ASSERT_EQ(siz.size(), c.ys.size());
    for (std::size_t r = 1; r <= c.ys.size(); ++r) {
        const Array rowOff = off[r].array();
        const Array rowSiz = siz[r].array();
        ASSERT_EQ(rowOff.size(), c.xs.size()) << "row " << r;
        ASSERT_EQ(rowSiz.size(), c.xs.size()) << "row " << r;
        for (std::size_t k = 1; k <= c.xs.size(); ++k) {
            SCOPED_TRACE("cell " + std::to_string(r) + "," + std::to_string(k));
            EXPECT_DOUBLE_EQ(at(rowOff, k, kPosX), c.xs[k - 1]);
            EXPECT_DOUBLE_EQ(at(rowOff, k, kPosY), c.ys[r - 1]);
            EXPECT_DOUBLE_EQ(at(rowSiz, k, kSizeWidth), c.widths[k - 1]);
            EXPECT_DOUBLE_EQ(at(rowSiz, k, kSizeHeight), c.height);
        }
    }
}

TEST(CellGrid, LaysRowsOfCellsWithTheirGapsCapsAndFractions) {
    const Array third{1.0 / 3, 1.0 / 3, 1.0 / 3};
    const Array formCaps{Value(), 25};
    const std::vector<double> formRows{151.34375, 121.875, 92.40625, 62.9375, 33.46875, 4};
    const GridCase cases[] = {
        // 2.5 rows as high as 33 each, then capped to 25; three gaps reserved.
        {400,
         100,
         2.5,
         {1.0, 0.0, 0.0},
         formCaps,
         Array{5, 5},
         {43, 5},
         {5, 390, 395},
         {380, 0, 0},
         25},
        // The form's grid: the rows keep the pitch of the uncapped height 25.46875.
        {316,
         200,
         Array{6.4, 3},
         third,
         formCaps,
         Array{4, 4},
         formRows,
         {4, 108, 212},
         {100, 100, 100},
         25},
        {316,
         200,
         Array{6.4, 1},
         {1.0, 0.0},
         formCaps,
         Array{4, 4},
         formRows,
         {4, 316},
         {308, 0},
         25},
        // Gaps of the default three columns are reserved also for two.
        {100, 110, 3, {0.5, 0.5}, {}, {}, {75, 40, 5}, {5, 50}, {40, 40}, 30},
        {100, 100, 2.5, {1}, {}, {}, {43, 5}, {5}, {80}, 33},
        // The height reserves 5 pixels per gap, whatever the vertical gap.
        {100, 100, 3, {1}, {}, Array{3, 3}, {187.0 / 3, 98.0 / 3, 3}, {3}, {88}, 80.0 / 3},
        // A width cap keeps the cells' corners.
        {100, 110, 3, {0.5, 0.5}, Array{30, Value()}, {}, {75, 40, 5}, {5, 50}, {30, 30}, 30},
        // Caps that are no array cap nothing.
        {100, 110, 3, {0.5, 0.5}, 20, {}, {75, 40, 5}, {5, 50}, {40, 40}, 30},
        // What cannot be laid out gives cells of no size: less than one row, no columns.
        {100, 100, 0.5, {0.5, 0.5}, {}, {}, {5}, {5, 10}, {0, 0}, 0},
        {100, 100, 0, {1}, {}, {}, {5}, {5}, {0}, 0},
        {100, 100, "three", {1}, {}, {}, {5}, {5}, {0}, 0},
        {100, 100, Array{}, {1}, {}, {}, {5}, {5}, {0}, 0},
        {100, 110, 3, {}, {}, {}, {75, 40, 5}, {}, {}, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(show(c.rows) + " rows of " + show(c.fractions) + " caps " + show(c.caps) +
                     " gaps " + show(c.gaps));
        Array off, siz;
        fOffMreza(area(c.w, c.h), off, siz, c.rows, c.fractions, c.caps, c.gaps);
        expectGrid(c, off, siz);
    }
}

TEST(CellGrid, PutsNewArraysIntoTheCallersVariablesEachTime) {
    Array off{1, 2}, siz{3};
    const Array callersOff = off;
    fOffMreza(area(100, 110), off, siz, 3, {1.0});
    const Array first = off;
    fOffMreza(area(100, 100), off, siz, 2.5, {0.5, 0.5});
    EXPECT_EQ(show(callersOff), "{1, 2}") << "the caller's own array is not filled";
    EXPECT_EQ(first.size(), 3u) << "the first grid stays as it was";
    EXPECT_EQ(off.size(), 2u);
    EXPECT_EQ(off[1].array().size(), 2u);
    EXPECT_EQ(siz.size(), 2u);
}

}  // namespace
