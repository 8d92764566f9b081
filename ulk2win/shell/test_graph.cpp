// The test graph: the renderer on three pages with fixed data.
#include "ulk2win/render/render.h"
#include "ulk2win/shell/shell.h"
#include "ulk2win/shell/test_pages_internal.h"

namespace {

// X, then four series.
Array firstPageTable() {
    // The X values are unevenly spaced: 0, then 60 to 100 in tens. The first row puts the four
    // series at 0, 60, 65 and 50 for X = 0.
    return Array{Array{0, 0, 60, 65, 50},   Array{60, 60, 65, 0, 50},  Array{70, 65, 70, 75, 100},
                 Array{80, 70, 75, 80, 85}, Array{90, 75, 80, 85, 60}, Array{100, 85, 60, 55, 67}};
}

// X, then one series: the Y values at X = 0, 20, ..., 100.
Array oneSeriesTable(const std::array<double, 6>& ys) {
    Array table;
    // X comes from the position: i = 3 gives 60, which page 2 pairs with its fourth value, 70.
    for (std::size_t i = 0; i < ys.size(); ++i)
        table.push(Array{20.0 * static_cast<double>(i), ys[i]});
    return table;
}

constexpr std::string_view kFirstTitle = "MOJ Naslov, W1234567890Y";
constexpr std::string_view kLaterTitle = "     Naslov,2, W1234567890Y";

}  // namespace

void fFunction3(XbpPresSpace& oPS, const Array& aPaperSize, double nOriginX, double nOriginY,
                double nPageFhds, double nPages) {
    const Array aXos{"X-os", 0, 100, 10};
    const Array aYos{"Y-os", 0, 100, 10};
    // Colours, labels and markers go by series position, so the second series is dark green,
    // "GR2", marker 3.
    const Array aColors{kColorBlue, kColorDarkGreen, kColorDarkRed, kColorRed};
    const Array aLabels{"GR1", "GR2", "GR3", "GR4"};
    const Array aMarker{2, 3, 10, 11};
    const auto draw = [&](const Array& table, std::string_view title) {
        fDrawPoints(oPS, aPaperSize, {nOriginX, nOriginY}, {100, 100}, table, aXos, aYos, aColors,
                    aLabels, aMarker, true, title);
    };
    // The page is compared exactly and is not rounded, so 1.5 draws nothing. On a printer, page 4
    // and later still come out, as blank sheets.
    test_pages::drawPages(oPS, nPageFhds, nPages, [&](double page) {
        if (page == 1) draw(firstPageTable(), kFirstTitle);
        if (page == 2) draw(oneSeriesTable({10, 80, 0, 70, 10, 70}), kLaterTitle);
        if (page == 3) draw(oneSeriesTable({0, 20, 40, 80, 0, 90}), kLaterTitle);
    });
}
