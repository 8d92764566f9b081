// The layout calculators: rectangles on a grid of units and rows of cells, in the pixels of a
// parent's current size.
#include <algorithm>
#include <cmath>
#include <vector>

#include "ulk2win/toolkit/layout_detail.h"

namespace {

constexpr double kGridMargin = 5;
constexpr double kDefaultGap = 5;
constexpr double kDefaultGapColumns = 3;

SizeWH areaOf(const Ref<XbpWindow>& dA) {
    return dA ? dA->currentSize() : SizeWH{};
}

double numberAt(const Value& pair, std::size_t n, double fallback) {
    return pair.isArray() ? pair.array().get(n).numOr(fallback) : fallback;
}

// length x units / total, kept fractional; a grid of no units gives 0.
double share(double length, double units, double total) {
    return total == 0 ? 0 : length * units / total;
}

}  // namespace

Array fOffS(const Ref<XbpWindow>& dA, const Array& aTot, const Array& aFrom, const Array& aTo,
            bool lMaxSizY) {
    const SizeWH area = areaOf(dA);
    const double width = area.width - 2 * kGridMargin;
    const double height = area.height - 2 * kGridMargin;
    const double columns = aTot.get(1).numOr(0);
    const double rows = aTot.get(2).numOr(0);
    const double fromX = aFrom.get(1).numOr(0);
    const double fromY = aFrom.get(2).numOr(0);
    const double toX = aTo.get(1).numOr(0);
    const double toY = aTo.get(2).numOr(0);
    const double rectHeight = lMaxSizY ? kRowHeightCap : share(height, toY - fromY, rows);
    return Array{
        Array{share(width, fromX, columns) + kGridMargin, share(height, fromY, rows) + kGridMargin},
        Array{share(width, toX - fromX, columns), rectHeight}};
}

void fOffMreza(const Ref<XbpWindow>& dA, Array& aOff, Array& aSiz, const Value& aGets,
               const Array& aLenX, const Value& aLenS, const Value& aRaz) {
    const SizeWH area = areaOf(dA);
    const double rowCount = aGets.isArray() ? numberAt(aGets, 1, 0) : aGets.numOr(0);
    const double gapColumns =
        aGets.isArray() ? numberAt(aGets, 2, kDefaultGapColumns) : kDefaultGapColumns;
    const double gapX = numberAt(aRaz, 1, kDefaultGap);
    const double gapY = numberAt(aRaz, 2, kDefaultGap);

    // Fewer than one row cannot be laid out: one row of empty cells stands in for it, so that
    // a caller that takes the first row finds one.
    const bool laidOut = rowCount >= 1 && std::isfinite(rowCount);
    const std::size_t rows = laidOut ? static_cast<std::size_t>(INT(rowCount)) : 1;
    const double cellHeight = laidOut ? (area.height - (rowCount + 1) * kDefaultGap) / rowCount : 0;

    std::vector<double> widths, xs;
    double x = gapX;
    for (const Value& fraction : aLenX) {
        const double w = laidOut ? (area.width - (gapColumns + 1) * gapX) * fraction.numOr(0) : 0;
        widths.push_back(w);
        xs.push_back(x);
        x += w + gapX;
    }

    Array off(rows), siz(rows);
    double y = gapY;
    for (std::size_t r = rows; r >= 1; --r) {
        Array rowOff, rowSiz;
        for (std::size_t c = 0; c < widths.size(); ++c) {
            rowOff.push(Array{xs[c], y});
            rowSiz.push(detail::cappedSize(widths[c], cellHeight, aLenS));
        }
        off[r] = rowOff;
        siz[r] = rowSiz;
        y += cellHeight + gapY;
    }
    aOff = off;
    aSiz = siz;
}
