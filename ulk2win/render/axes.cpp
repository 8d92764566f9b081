// The axes: frame, ticks, tick labels, grid and axis titles.
#include <cmath>

#include "ulk2win/files/files.h"
#include "ulk2win/graphics/graphics.h"
#include "ulk2win/render/render.h"

namespace {

constexpr double kMajorTick = 8;
constexpr double kMinorTick = 4;

std::string numberText(double n) {
    return ALLTRIM(STR(n));
}

double axisValue(const Array& axis, std::size_t pos) {
    return axis.get(pos).numOr(0);
}

// The category text of an index: the text at a whole index inside the list, else "".
std::string categoryText(const std::vector<std::string>& categories, double index) {
    if (index != INT(index) || index < 1 || index > double(categories.size())) return {};
    return categories[static_cast<std::size_t>(index) - 1];
}

// What one call of the axes painter works with.
struct Axes {
    XbpPresSpace& ps;
    double originX = 0;  // the graph's lower-left origin
    double originY = 0;
    double left = 0;  // the axes' crossing
    double bottom = 0;
    double right = 0;  // the plot's right and top edges
    double top = 0;
    std::array<int, 2> colors{};  // frame and grid, the rest
    bool grid = false;
    Ref<XbpFont> numbersFont{};
    Ref<XbpFont> titlesFont{};  // empty without a titles font
    double width() const { return right - left; }
    double height() const { return top - bottom; }
};

void drawFrame(const Axes& a) {
    GraSetColor(a.ps, a.colors[0]);
    GraLine(a.ps, GraPoint{a.left, a.bottom}, {a.right, a.bottom});
    GraLine(a.ps, GraPoint{a.left, a.bottom}, {a.left, a.top});
    GraLine(a.ps, GraPoint{a.right, a.bottom}, {a.right, a.top});
    GraLine(a.ps, GraPoint{a.left, a.top}, {a.right, a.top});
    GraSetColor(a.ps, a.colors[1]);
}

// A grid line in the frame's colour and the short-dash type, then back to the ticks' colour
// and the solid type.
void drawGridLine(const Axes& a, GraPoint from, GraPoint to) {
    GraSetColor(a.ps, a.colors[0]);
    fSetAttrLine(a.ps, Array{Value(), Value(), 0, kLineShortDash});
    GraLine(a.ps, from, to);
    GraSetColor(a.ps, a.colors[1]);
    fSetAttrLine(a.ps, Array{Value(), Value(), 0, kLineSolid});
}

// Where the minor ticks of a logarithmic axis stand from a major tick on: log10(i) of a step
// for i = 1 to 10, up to the far edge.
template <class DrawTick>
void minorTicks(double from, double step, double edge, DrawTick draw) {
    for (int i = 1; i <= 10; ++i) {
        const double at = from + LOG10(i) * step;
        if (at <= edge) draw(at);
    }
}

void activate(XbpPresSpace& ps, const Ref<XbpFont>& font) {
    if (font) GraSetFont(ps, font);
}

Ref<XbpFont> numbersFontOf(XbpPresSpace& ps, std::string_view cFont, std::optional<GraPoint> aOff00,
                           const Value& aFont2, const Array& aXos, double originY) {
    if (aFont2.isArray()) {
        Ref<XbpFont> font = fSetFontS(ps, aFont2.array().get(1).strOr(""));
        GraSetFont(ps, font);
        return font;
    }
    if (aOff00) return fGetSetFontFit(ps, aOff00->y / 2, "X", cFont, false);
    return fGetSetFontFit(ps, originY / 2, aXos.get(kAxisTitle).strOr(""), cFont, false);
}

// The X ticks with their labels, and the grid lines between them. Returns the first label's
// height and whether the labels are crowded, which place the X title.
struct XLabels {
    double firstHeight = 0;
    bool crowded = false;
};

XLabels drawXTicks(const Axes& a, const Array& aXos, const std::vector<std::string>& categories,
                   bool logX, bool lHisto) {
    const double minimum = axisValue(aXos, kAxisMin);
    const double maximum = axisValue(aXos, kAxisMax);
    const double step = axisValue(aXos, kAxisStep);
    const bool categoryMode = !categories.empty();
    const bool histogramCategories = lHisto && categoryMode;
    const double range = histogramCategories ? maximum / 2 + 1 - minimum : maximum - minimum;
    const double tickStep = step * a.width() / range;

    detail::AxisLabelWalk walk(minimum, maximum, step);
    double index = minimum;
    std::string label = categoryMode ? categoryText(categories, index) : walk.text();

    const SizeWH first = fGraStrLenPS(a.ps, label);
    XLabels result{first.height, tickStep * 5 / 6 < first.width};
    const double baseline = a.bottom - first.height;
    double x = a.left;
    for (int tick = 1;; ++tick) {
        GraLine(a.ps, GraPoint{x, a.bottom}, {x, a.bottom + kMajorTick});
        if (logX) {
            minorTicks(x, tickStep, a.right, [&](double at) {
                GraLine(a.ps, GraPoint{at, a.bottom}, {at, a.bottom + kMinorTick});
            });
        }
        const double w = fGraStrLenPS(a.ps, label).width;
        const double labelX = histogramCategories ? x : x - w / 2;
        const bool dropped = result.crowded && tick % 2 == 0;
        fGraString(a.ps, labelX, dropped ? baseline - first.height * 3 / 4 : baseline, label);
        x += tickStep;
        if (categoryMode) {
            const double before = index;
            index += step;
            if (lHisto && index > 1) index += step;
            if (index > maximum || index > double(categories.size()) || !(index > before)) break;
            label = categoryText(categories, index);
        } else {
            if (!walk.next()) break;
            label = walk.text();
        }
        if (!(tickStep > 0)) break;  // the ticks would stand on one place for ever
        if (a.grid) drawGridLine(a, {x, a.bottom}, {x, a.top});
    }
    return result;
}

void drawXTitle(const Axes& a, const Array& aXos, const XLabels& labels) {
    activate(a.ps, a.titlesFont);
    const std::string title = aXos.get(kAxisTitle).strOr("");
    const SizeWH size = fGraStrLenPS(a.ps, title);
    double baseline = a.bottom - labels.firstHeight - size.height;
    if (labels.crowded) baseline -= labels.firstHeight * 3 / 4;
    if (baseline < a.originY) baseline = a.originY;
    fGraString(a.ps, a.left + (a.width() - size.width) / 2, baseline, title);
}

// The Y ticks with their labels and grid lines; returns the text that ended them.
std::string drawYTicks(const Axes& a, const Array& aYos, bool logY, bool lYright) {
    const double minimum = axisValue(aYos, kAxisMin);
    const double maximum = axisValue(aYos, kAxisMax);
    const double step = axisValue(aYos, kAxisStep);
    const bool factored = aYos.size() == kAxisWithLabelFactor;
    const double factor = axisValue(aYos, kAxisLabelFactor);
    const double tickStep = a.height() * step / (maximum - minimum);

    detail::AxisLabelWalk walk(minimum, maximum, step);
    double y = a.bottom;
    for (;;) {
        const std::string shown = factored ? numberText(VAL(walk.text()) * factor) : walk.text();
        const SizeWH size = fGraStrLenPS(a.ps, shown);
        fGraString(a.ps, lYright ? a.left : a.left - size.width, y - size.height / 3, shown);
        GraLine(a.ps, GraPoint{a.left, y}, {a.left + kMajorTick, y});
        if (logY) {
            minorTicks(y, tickStep, a.top, [&](double at) {
                GraLine(a.ps, GraPoint{a.left, at}, {a.left + kMinorTick, at});
            });
        }
        if (a.grid) drawGridLine(a, {a.left, y}, {a.right, y});
        y += tickStep;
        if (!walk.next() || !(tickStep > 0)) return walk.text();
    }
}

// The Y title runs upward along the axis, centred on the plot's height, left of the labels
// by half the width of the text that ended them once more, but clear of the origin.
void drawYTitle(const Axes& a, const Array& aYos, const std::string& endingText) {
    double endingWidth = fGraStrLenPS(a.ps, endingText).width;
    activate(a.ps, a.titlesFont);
    const double heightY = fGraStrLenPS(a.ps, "Y").height;
    if (aYos.size() == kAxisWithLabelFactor) endingWidth += fGraStrLenPS(a.ps, "-").width;
    const std::string title = aYos.get(kAxisTitle).strOr("");
    double x = a.left - 1.5 * endingWidth;
    if (x - heightY * 2 / 3 < a.originX) x = a.originX + heightY * 2 / 3;
    const double y = a.bottom + (a.height() - fGraStrLenPS(a.ps, title).width) / 2;
    fGraString(a.ps, x, y, title, 90);
    fGraString(a.ps, x, y, "", 0);
}

}  // namespace

// The text is the accumulator: each label holds exactly the value its text shows.
detail::AxisLabelWalk::AxisLabelWalk(double minimum, double maximum, double step)
    : maximum_(maximum), step_(step), text_(numberText(minimum)) {}

bool detail::AxisLabelWalk::next() {
    const double current = VAL(text_);
    text_ = numberText(current + step_);
    const double value = VAL(text_);
    return value > current && value <= maximum_;
}

PlotCorners fDrawAxis(XbpPresSpace& oPS, const Array& aPaperSize, double nOriginX, double nOriginY,
                      const Array& aXos, const Array& aYos, bool lYright, std::string_view cFont,
                      std::optional<GraPoint> aOff00, const Value& aFont2,
                      const std::vector<std::string>& aXoznake, bool lMreza,
                      std::array<bool, 2> aLogXY, bool lHisto, std::array<int, 2> aColor) {
    const GraPoint offset = aOff00.value_or(GraPoint{});
    const auto paper = [&aPaperSize](std::size_t pos) { return aPaperSize.get(pos).numOr(0); };
    Axes a{.ps = oPS,
           .originX = nOriginX,
           .originY = nOriginY,
           .left = nOriginX + offset.x,
           .bottom = nOriginY + offset.y,
           .right = paper(kPaperRight) - paper(kPaperLeft),
           .top = paper(kPaperTop) - paper(kPaperBottom),
           .colors = aColor,
           .grid = lMreza};
    drawFrame(a);
    a.numbersFont = numbersFontOf(oPS, cFont, aOff00, aFont2, aXos, nOriginY);
    if (fIsArray(aFont2, 2)) a.titlesFont = fSetFontS(oPS, aFont2.array()[2].strOr(""));

    const XLabels xLabels = drawXTicks(a, aXos, aXoznake, aLogXY[0], lHisto);
    drawXTitle(a, aXos, xLabels);
    if (a.titlesFont) GraSetFont(oPS, a.numbersFont);
    const std::string endingText = drawYTicks(a, aYos, aLogXY[1], lYright);
    drawYTitle(a, aYos, endingText);
    return {GraPoint{a.left, a.bottom}, {a.right, a.bottom}, {a.right, a.top}, {a.left, a.top}};
}
