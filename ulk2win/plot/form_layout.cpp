// Where the description form puts its boxes and buttons, and the cell grids inside the boxes.
#include <algorithm>

#include "ulk2win/plot/plot.h"
#include "ulk2win/plot/plot_internal.h"
#include "ulk2win/toolkit/toolkit.h"

namespace {

// An area of the form on the grid of 160 x 150 units: from {x, y} to {x, y}.
struct FormArea {
    double fromX, fromY, toX, toY;
};

// The boxes "Data file", "Scale" and "Graph Attributes"; then the bottom row of eight slots,
// of which 7 and 10 stay empty; then "Min,Max" and "Advanced" under the "Scale" box.
constexpr FormArea kAreas[] = {
    {0, 85, 90, 150},  {92, 95, 160, 150}, {0, 11, 160, 85},   {0, 1, 20, 10},    {20, 1, 40, 10},
    {40, 1, 60, 10},   {60, 1, 80, 10},    {80, 1, 100, 10},   {100, 1, 120, 10}, {120, 1, 140, 10},
    {140, 1, 160, 10}, {92, 85, 112, 94},  {120, 85, 140, 94},
};
// Areas from this one on are one button high at most.
constexpr std::size_t kFirstButtonArea = 4;

}  // namespace

Array fOffElementiSuperPlot(const Ref<XbpWindow>& dA) {
    Array areas;
    for (const FormArea& a : kAreas) {
        const Array area = fOffS(dA, Array{160, 150}, Array{a.fromX, a.fromY}, Array{a.toX, a.toY});
        if (areas.size() + 1 >= kFirstButtonArea) {
            Array size = area[kRectSize].array();
            size[kSizeHeight] = std::min(size[kSizeHeight].num(), kRowHeightCap);
        }
        areas.push(area);
    }
    return areas;
}

namespace plot_detail {

FormCells::FormCells(const Ref<XbpWindow>& box, double rows, double gaps, const Array& fractions) {
    fOffMreza(box, off_, siz_, Array{rows, gaps}, fractions, Array{Value(), kRowHeightCap},
              Array{4, 4});
}

}  // namespace plot_detail
