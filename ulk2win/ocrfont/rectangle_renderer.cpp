// The rectangle renderer: glyphs of rectangle outlines on a grid of 40 x 40 over the string's
// average character cell, each rectangle traced into a file of the current directory.
#include <array>
#include <span>
#include <string>

#include "ulk2win/ocrfont/ocrfont.h"
#include "ulk2win/ocrfont/ocrfont_internal.h"

namespace {

using ocr::b;
using ocr::fraction;
using ocr::GridPoint;
using ocr::GridTerm;

constexpr double kStrokeWidth = 2;

// A rectangle by two opposite corners, in the order in which they are traced.
struct GridBox {
    GridPoint first;
    GridPoint second;
};
constexpr GridBox box(GridTerm x1, GridTerm y1, GridTerm x2, GridTerm y2) {
    return {{x1, y1}, {x2, y2}};
}

// Rectangles in drawing order. The top corners of the hook's spur and of its stem, bar and
// right spur are fractions of the cell (0.3 and 0.575: the grid lines 12 and 23). The steps of
// the 7 carry no stroke term; its third step has no width and its fourth runs from right to
// left.
// 1 ("1"): base bar; short spur up near the base's right end; stem; flag to the left at the top
constexpr GridBox kOne[] = {box(8, 0, 34, b), box(32, 0, 32 + b, 8), box(20, 0, 20 + b, 23),
                            box(8, 23 - b, 20, 23)};
// 2 ("2"): base; lower left side; middle bar; upper right side; top bar
constexpr GridBox kTwo[] = {box(8, 0, 34, b), box(8, 0, 8 + b, 12), box(8, 12 - b, 34, 12),
                            box(34 - b, 12, 34, 23), box(8, 23 - b, 34, 23)};
// 3 ("3"): base; right side over the full height; middle bar from 16; top bar
constexpr GridBox kThree[] = {box(8, 0, 34, b), box(34 - b, 0, 34, 23), box(16, 12 - b, 34, 12),
                              box(8, 23 - b, 34, 23)};
// 4 ("4"): left side from 10 up; cross bar at 10; stem from the base to 18
constexpr GridBox kFour[] = {box(8, 10, 8 + b, 23), box(8, 10 - b, 34, 10), box(28 - b, 0, 28, 18)};
// 5 ("5"): base; short spur up at the left; lower right side; middle bar from 14; upper left side
// at 14; top bar from 14
constexpr GridBox kFive[] = {box(8, 0, 34, b),        box(8, 0, 8 + b, 5),
                             box(34 - b, 0, 34, 12),  box(14, 12 - b, 34, 12),
                             box(14, 12, 14 + b, 23), box(14, 23 - b, 34, 23)};
// 6 ("6"): base; left side over the full height; middle bar; lower right side; short top bar to 16
constexpr GridBox kSix[] = {box(8, 0, 34, b), box(8, 0, 8 + b, 23), box(8, 12 - b, 34, 12),
                            box(34 - b, 0, 34, 12), box(8, 23 - b, 16, 23)};
// 7 ("7"): stem from the base to 9; five steps of one grid unit in height rising to the right from
// 9 to 14; right side from 14 to the top; top bar; short tick down at the left end of the top bar
constexpr GridBox kSeven[] = {
    box(20 - b, 0, 20, 9),   box(20, 9, 22, 10),     box(23, 10, 24, 11),
    box(26, 11, 26, 12),     box(29, 12, 28, 13),    box(29, 13, 30, 14),
    box(32 - b, 14, 32, 23), box(8, 23 - b, 32, 23), box(8 - b, 19, 8, 23)};
// 8 ("8"): lower loop from 7 to 33: base, left side, middle bar, right side; narrower upper loop
// from 16 to 24: left side, right side, top bar
constexpr GridBox kEight[] = {box(7, 0, 33, b),        box(7, 0, 7 + b, 12),
                              box(7, 12 - b, 33, 12),  box(33 - b, 0, 33, 12),
                              box(16 - b, 12, 16, 23), box(24, 12, 24 + b, 23),
                              box(16, 23 - b, 24, 23)};
// 9 ("9"): short base from 28; lower right side; middle bar at 14; upper left side; upper right
// side; top bar
constexpr GridBox kNine[] = {box(28, 0, 33, b),       box(33 - b, 0, 33, 14),
                             box(7, 14 - b, 33, 14),  box(7, 14, 7 + b, 23),
                             box(33 - b, 14, 33, 23), box(7, 23 - b, 33, 23)};
// 10 ("0"): base; left side; right side; top bar
constexpr GridBox kZero[] = {box(7, 0, 33, b), box(7, 0, 7 + b, 23), box(33 - b, 0, 33, 23),
                             box(7, 23 - b, 33, 23)};
// 11 (hook): foot bar from 7 to 20; spur up from its left end to 12; stem centred on 20 over the
// full height; top bar from 20 to 33; spur down from its right end to 12
constexpr GridBox kHook[] = {box(7, 0, 20, b), box(7, 0, 7 + b, fraction(0.3)),
                             box(20 - b / 2, 0, 20 + b / 2, fraction(0.575)),
                             box(20, 23 - b, 33, fraction(0.575)),
                             box(33 - b, 12, 33, fraction(0.575))};
// 12 (chair): leg from the base to the seat; seat at 12 across the cell; post at the right over the
// full height
constexpr GridBox kChair[] = {box(7, 0, 7 + b, 12), box(7, 12 - b, 33, 12), box(33 - b, 0, 33, 23)};
// 13 (fork): stem from the base to 12; cross bar at 12; left and right prongs from 12 to the top
constexpr GridBox kFork[] = {box(20 - b, 0, 20, 12), box(7, 12 - b, 33, 12), box(7 - b, 12, 7, 23),
                             box(33 - b, 12, 33, 23)};

constexpr std::array<std::span<const GridBox>, kOcrGlyphCount> kGlyphs{
    kOne, kTwo, kThree, kFour, kFive, kSix, kSeven, kEight, kNine, kZero, kHook, kChair, kFork};

// The trace of one call; a file that cannot be made leaves the trace out.
class Trace {
  public:
    explicit Trace(std::string_view name) : handle_(FCREATE(name)) {}
    ~Trace() {
        if (handle_ >= 0) FCLOSE(handle_);
    }
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    void line(const std::string& text) {
        if (handle_ >= 0) FWRITE(handle_, text + "\r\n");
    }

  private:
    int handle_;
};

std::string numbers(double x, double y) {
    return STR(x) + STR(y);
}

std::string deviceClassName(const XbpPresSpace& oPS) {
    const Object* device = oPS.device();
    return device ? device->className() : std::string();
}

}  // namespace

void fOCRFontBox(XbpPresSpace& oPS, Array aOff, std::string_view cString) {
    const GraTextBox textBox = GraQueryTextBox(oPS, cString);
    const double nWiA =
        ocr::quotient(textBox.topRight.x - textBox.topLeft.x, static_cast<double>(cString.size()));
    const double nHiA = textBox.topLeft.y - textBox.bottomLeft.y;
    const std::string device = deviceClassName(oPS);
    Trace trace(device == "XbpPrinter" ? "ppp." : "vvv.");

    trace.line(" " + std::string(26, '-'));
    trace.line(" fOcrFont(): oPs:device():className()=" + device);
    trace.line(" nWiA,nHiA=" + numbers(nWiA, nHiA));
    for (std::size_t n = 0; n < cString.size(); ++n) {
        const auto& glyph = kGlyphs[static_cast<std::size_t>(ocrGlyphNumber(cString[n]) - 1)];
        const double offX = aOff[1].num();
        const double offY = aOff[2].num();
        for (std::size_t ite = 0; ite < glyph.size(); ++ite) {
            const GridBox& rect = glyph[ite];
            const GraPoint first = rect.first.in(nWiA, nHiA, kStrokeWidth);
            const GraPoint second = rect.second.in(nWiA, nHiA, kStrokeWidth);
            const GraPoint left{first.x + offX, first.y + offY};
            const GraPoint right{second.x + offX, second.y + offY};
            GraBox(oPS, left, right, kGraBoxOutline);
            trace.line(" ite1,ite=" + STR(static_cast<double>(n + 1), 3) +
                       STR(static_cast<double>(ite + 1), 3) + ", cSubS=" + cString[n]);
            trace.line(" aOcr[nString,ite,1,1..2]=" + numbers(first.x, first.y));
            trace.line(" aOcr[nString,ite,2,1..2]=" + numbers(second.x, second.y));
            trace.line(" aOff[1..2]=" + numbers(offX, offY));
            trace.line(" aBoxL[1..2]=" + numbers(left.x, left.y) +
                       " aBoxR[1..2]=" + numbers(right.x, right.y));
        }
        aOff[1] = offX + nWiA;
    }
}
