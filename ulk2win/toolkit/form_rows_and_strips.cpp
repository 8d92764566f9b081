// The layout calculators that no dialog of the program uses: rows of a labelled form, grids of
// equal cells in a rectangle, and strips of equal buttons.
#include <cmath>

#include "ulk2win/files/files.h"
#include "ulk2win/toolkit/layout_detail.h"

namespace {

// Both the space at the edges of the form and the gap between its rows in fOffNasloviGet.
constexpr double kMargin = 5;
// Used by fOffMrezaA for each direction in which aRaz gives no number.
constexpr double kDefaultGap = 5;
constexpr double kButtonGap = 2;
constexpr double kRowButtonGap = 10;
constexpr double kRowButtonHeight = 20;

// The rows of a grid: the whole part of the count; a count below one, or none, lays out one
// row of empty cells.
std::size_t rowsOf(double count) {
    // Returns 0 for a count below one, an infinity or a NaN; the callers turn that 0 into the
    // single row. 3.7 gives 3. The test comes before the cast, which is undefined for values that
    // do not fit.
    return count >= 1 && std::isfinite(count) ? static_cast<std::size_t>(INT(count)) : 0;
}

// A count of buttons; none for a count below one.
std::size_t buttonsOf(const Value& count) {
    const double n = count.numOr(0);
    return n >= 1 && std::isfinite(n) ? static_cast<std::size_t>(INT(n)) : 0;
}

// Reads element n, counted from 1, and falls back both when the value is no array and when the
// element is no number.
double numberAt(const Value& pair, std::size_t n, double fallback) {
    return pair.isArray() ? pair.array().get(n).numOr(fallback) : fallback;
}

// The scale of each row's entry: its field length over the largest one; 1 without lengths.
double entryScale(const Value& aLenX, std::size_t row) {
    // Lengths {10, 20, 5} give 0.5, 1 and 0.25. An empty array, or one whose largest length is not
    // above zero, gives 0 instead of dividing by it.
    if (!aLenX.isArray()) return 1;
    const Array lengths = aLenX.array();
    const Value largest = lengths.empty() ? Value() : fAraMaxVal(lengths);
    const double most = largest.numOr(0);
    return most > 0 ? lengths.get(row).numOr(0) / most : 0;
}

// Equal cells of the given size in `rows` rows and `columns` columns from {x0, y0}, with the
// gaps between them; row 1 on top unless `bottomUp`.
void equalCells(Array& aOff, Array& aSiz, double x0, double y0, std::size_t rows,
                std::size_t columns, double width, double height, double gapX, double gapY,
                bool bottomUp, const Value& caps) {
    // The results are built in local arrays and assigned at the end, so whatever the caller's
    // arrays held is replaced rather than extended.
    Array off(rows), siz(rows);
    for (std::size_t r = 1; r <= rows; ++r) {
        // y grows upwards, so the row on top needs the most steps. With three rows of height 20, a
        // gap of 5 and y0 = 10, row 1 lies at 60 and row 3 at 10; with bottomUp it is the other
        // way round.
        const double steps = static_cast<double>(bottomUp ? r - 1 : rows - r);
        const double y = y0 + steps * (height + gapY);
        Array rowOff, rowSiz;
        for (std::size_t c = 1; c <= columns; ++c) {
            rowOff.push(Array{x0 + static_cast<double>(c - 1) * (width + gapX), y});
            // The caps act on the cell's size only. Positions keep stepping by the uncapped width
            // and height, so smaller cells stay on the same grid.
            rowSiz.push(detail::cappedSize(width, height, caps));
        }
        off[r] = rowOff;
        siz[r] = rowSiz;
    }
    aOff = off;
    aSiz = siz;
}

// A strip of n equal buttons from {x0, y0}, each a step further.
void strip(Array& aOff, Array& aSiz, std::size_t n, PosXY start, PosXY step, SizeWH button,
           const Value& caps) {
    // With n = 0 both results become empty arrays.
    Array off, siz;
    for (std::size_t k = 0; k < n; ++k) {
        const double steps = static_cast<double>(k);
        off.push(Array{start.x + steps * step.x, start.y + steps * step.y});
        siz.push(detail::cappedSize(button.width, button.height, caps));
    }
    aOff = off;
    aSiz = siz;
}

}  // namespace

// Gives each row three parts, for label, entry and a narrow field, which share the inner width as
// 4, 15 and 1 twentieths. An area 410 wide has 400 inside the margins, hence widths of 80, 300 and
// 20.
void fOffNasloviGet(const Ref<XbpWindow>& dA, Array& aOff, Array& aSiz, const Value& nGets,
                    const Value& aLenX, const Value& aLenS) {
    const SizeWH area = dA ? dA->currentSize() : SizeWH{};
    const double count = nGets.numOr(0);
    const std::size_t laidOut = rowsOf(count);
    // Without a usable count there is still one row, whose sizes are all computed from zeros, so
    // that callers can index row 1.
    const std::size_t rows = laidOut > 0 ? laidOut : 1;
    const double n = static_cast<double>(laidOut);
    const double inner = area.width - 2 * kMargin;
    const double label = laidOut > 0 ? inner * 4 / 20 : 0;
    const double entry = laidOut > 0 ? inner * 15 / 20 : 0;
    const double narrow = laidOut > 0 ? inner * 1 / 20 : 0;
    // Leaves half a row and one and a half margins free above the rows. With four rows in a height
    // of 117.5, each is (117.5 - 27.5) / 4.5 = 20 high; row 1 lies at y = 80 and ends at 100.
    const double height = laidOut > 0 ? (area.height - (n + 1.5) * kMargin) / (n + 0.5) : 0;

    Array off(rows), siz(rows);
    for (std::size_t r = 1; r <= rows; ++r) {
        const double y = kMargin + static_cast<double>(rows - r) * (height + kMargin);
        // A shorter entry pulls the narrow field along with it: at scale 0.5 in the example of
        // width 410, the entry is 150 wide and the narrow field starts at 5 + 80 + 150 = 235.
        const double scaled = entry * entryScale(aLenX, r);
        off[r] =
            Array{Array{kMargin, y}, Array{kMargin + label, y}, Array{kMargin + label + scaled, y}};
        siz[r] = Array{detail::cappedSize(label, height, aLenS),
                       detail::cappedSize(scaled, height, aLenS),
                       detail::cappedSize(narrow, height, aLenS)};
    }
    aOff = off;
    aSiz = siz;
}

// aGets is either {rows, columns} or just the number of rows; in the second case the columns are
// as many as aLenX has elements. The values in aLenX play no part, since all cells are equal.
Array fOffMrezaA(const Array& aOffSet, const Array& aSizSet, Array& aOff, Array& aSiz,
                 const Value& aGets, const Array& aLenX, const Value& aLenS, const Value& aRaz,
                 const Value& lTopDown) {
    const PosXY at = PosXY::from(aOffSet);
    const SizeWH rect = SizeWH::from(aSizSet);
    const double rowCount = aGets.isArray() ? numberAt(aGets, 1, 0) : aGets.numOr(0);
    const double columnCount =
        aGets.isArray() ? numberAt(aGets, 2, 0) : static_cast<double>(aLenX.size());
    const std::size_t rows = rowsOf(rowCount);
    const std::size_t columns = columnCount >= 1 && std::isfinite(columnCount)
                                    ? static_cast<std::size_t>(INT(columnCount))
                                    : 0;
    const double gapX = numberAt(aRaz, 1, kDefaultGap);
    const double gapY = numberAt(aRaz, 2, kDefaultGap);
    const double c = static_cast<double>(columns), r = static_cast<double>(rows);
    const bool laidOut = rows > 0 && columns > 0;
    // The gaps lie only between cells, not at the edges. A rectangle of 105 by 70 with 3 rows, 2
    // columns and gaps of 5 gives cells of 50 by 20. Without rows or columns the size is 0, which
    // avoids dividing by zero.
    const double width = laidOut ? (rect.width - (c - 1) * gapX) / c : 0;
    const double height = laidOut ? (rect.height - (r - 1) * gapY) / r : 0;
    // Zero columns give a row that holds no cells. Row 1 is on top unless lTopDown is explicitly
    // false.
    equalCells(aOff, aSiz, at.x, at.y, rows > 0 ? rows : 1, columns, width, height, gapX, gapY,
               !lTopDown.logicalOr(true), aLenS);
    return aOff;
}

// Stacks the buttons upwards, the first one lowest at the rectangle's own y. Three buttons in a
// height of 68 are (68 - 8) / 3 = 20 high and start 0, 22 and 44 above it.
void fOffButtons(const Array& aOffdA, const Array& aSizdA, Array& aOff, Array& aSiz,
                 const Value& nGets, const Value& aLenS) {
    const PosXY at = PosXY::from(aOffdA);
    const SizeWH rect = SizeWH::from(aSizdA);
    const std::size_t n = buttonsOf(nGets);
    const double count = static_cast<double>(n);
    const double height = n > 0 ? (rect.height - (count + 1) * kButtonGap) / count : 0;
    strip(aOff, aSiz, n, {at.x + kButtonGap, at.y}, {0, height + kButtonGap},
          {rect.width - 2 * kButtonGap, height}, aLenS);
}

// Divides the whole width without gaps: four buttons in 200 are 50 wide each and start at 0, 50,
// 100 and 150 from the left edge, at the rectangle's full height.
void fOffButtonsH(const Array& aOffdA, const Array& aSizdA, Array& aOff, Array& aSiz,
                  const Value& nGets, const Value& aLenS) {
    const PosXY at = PosXY::from(aOffdA);
    const SizeWH rect = SizeWH::from(aSizdA);
    const std::size_t n = buttonsOf(nGets);
    const double width = n > 0 ? rect.width / static_cast<double>(n) : 0;
    strip(aOff, aSiz, n, at, {width, 0}, {width, rect.height}, aLenS);
}

// Returns {position, size} of button nBut, counted from 1, in a row of nButTot. The x of aOff
// serves as the margin on both sides. With a width of 340, a margin of 10 and three buttons, each
// is (340 - 20 - 20) / 3 = 100 wide, and button 2 starts at 10 + 110 = 120.
Array fButPoQV(const Array& aDaSi, const Array& aOff, double nBut, double nButTot) {
    const double margin = aOff.get(1).numOr(0);
    const double width =
        nButTot > 0 ? (aDaSi.get(1).numOr(0) - 2 * margin - (nButTot - 1) * kRowButtonGap) / nButTot
                    : 0;
    const double x = margin + (nBut - 1) * (width + kRowButtonGap);
    return Array{Array{x, aOff.get(2).numOr(0)}, Array{width, kRowButtonHeight}};
}
