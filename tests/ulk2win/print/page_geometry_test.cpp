#include <gtest/gtest.h>

#include "ulk2win/print/print.h"

namespace {

void expectRect(const PreviewRect& got, const PreviewRect& want, const std::string& what) {
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(got[i], want[i], 1e-9) << what << " [" << i + 1 << "]";
}

TEST(PageGeometry, PaperIsFittedToTheArea) {
    const struct {
        Array paper;
        double nMin, nMax;
        double width, height;
    } cases[] = {
        {Array{200, 400}, 400, 600, 200, 400},                // tall: the shorter side high
        {Array{400, 200}, 400, 600, 600, 300},                // wide: the longer side wide
        {Array{300, 300}, 400, 600, 400, 400},                // square counts as tall
        {Array{297, 210}, 400, 600, 600, 210 * 600 / 297.0},  // wide may outgrow the area
        {Array{2100, 2970, 50, 50, 2050, 2920}, 698, 898, 2100 * 698 / 2970.0, 698},
        {Array{0, 300}, 400, 600, 0, 400},  // one side 0: a flat sheet
        {Array{0, 0}, 400, 600, 0, 0},      // no positive side: no sheet
        {Array{-10, -20}, 400, 600, 0, 0},
        {Array{}, 400, 600, 0, 0},
    };
    for (const auto& c : cases) {
        PreviewRect rect{7, 9, -1, -1};
        PreviewRect& result = fPortLand(c.paper, rect, c.nMin, c.nMax);
        EXPECT_EQ(&result, &rect) << "changed in place";
        expectRect(rect, {7, 9, c.width, c.height}, "paper " + std::to_string(c.paper.size()));
    }
}

TEST(PageGeometry, CentringZoomAndScrollLimits) {
    PreviewRect box{0, 0, 200, 400};
    fPrinCenter(box, {1, 1, 600, 400});
    expectRect(box, {203.5, 3.5, 398.5, 398.5}, "centred with the inset");

    PreviewRect zoomed = box;
    fResizeVP(zoomed, 1.2);
    expectRect(zoomed, {203.5, 3.5, 437.5, 477.5}, "about the lower-left corner");
    PreviewRect fraction{10, 20, 292.8, 120.9};
    fResizeVP(fraction, 1);
    expectRect(fraction, {10, 20, 292, 120}, "fractions dropped");

    const PreviewRect area{1, 1, 598, 598};  // 597 wide and high
    const struct {
        PreviewRect view;
        double offset, clamped;
    } cases[] = {
        {{0, 0, 800, 800}, 250, 203},  // past the overflow: to the overflow
        {{0, 0, 800, 800}, 100, 100},   {{0, 0, 800, 800}, -10, 0},
        {{-50, -50, 450, 450}, 100, 0},  // no overflow: always 0
        {{-50, -50, 450, 450}, -5, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fHorCheck(c.view, area, c.offset), c.clamped) << c.offset;
        const PreviewRect across{0, c.view[1], 100, c.view[3]};  // narrow, as tall as the view
        EXPECT_EQ(fVerCheck(across, area, c.offset), c.clamped) << c.offset;
    }
}

// The chain the preview runs on every paint, for A4 paper in a page area of 900 x 700 pixels.
TEST(PageGeometry, TheSheetOfAPaint) {
    const Array a4{2100, 2970};
    const PreviewRect area{1, 1, 898, 698};
    const auto sheet = [&](double zoom) {
        PreviewRect r{};
        fPortLand(a4, r, 698, 898);
        fPrinCenter(r, area);
        fResizeVP(r, zoom);
        r[2] -= r[0];
        r[3] -= r[1];
        return fPrinCenter(r, area);
    };
    expectRect(sheet(1), {208.5, 6, 691.5, 694}, "zoom 1");
    expectRect(sheet(1.2), {159.5, -63, 740.5, 763}, "zoom 1.2 overflows at the top");
}

}  // namespace
