// The axes: frame, ticks, tick labels, grid and axis titles.
#include <algorithm>
#include <cmath>

#include "ulk2win/files/files.h"
#include "ulk2win/graphics/graphics.h"
#include "ulk2win/render/render.h"

namespace {

using detail::kMajorTick;
constexpr double kMinorTick = 4;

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
    double clearance = 0;  // between the tick labels and the frame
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

bool blank(std::string_view text) {
    return ALLTRIM(text).empty();
}

// The fonts of one call: the numbers font, made active, and the titles font, none without a
// second font of the pair (the titles then take the numbers font).
struct AxesFonts {
    Ref<XbpFont> numbers;
    Ref<XbpFont> titles;
};

AxesFonts axesFonts(XbpPresSpace& ps, std::string_view cFont, std::optional<GraPoint> aOff00,
                    const Value& aFont2, const Array& aXos, double originY) {
    AxesFonts fonts;
    if (aFont2.isArray()) {
        fonts.numbers = fSetFontS(ps, aFont2.array().get(1).strOr(""));
        GraSetFont(ps, fonts.numbers);
    } else if (aOff00) {
        fonts.numbers = fGetSetFontFit(ps, aOff00->y / 2, "X", cFont, false);
    } else {
        fonts.numbers =
            fGetSetFontFit(ps, originY / 2, aXos.get(kAxisTitle).strOr(""), cFont, false);
    }
    if (fIsArray(aFont2, 2)) fonts.titles = fSetFontS(ps, aFont2.array()[2].strOr(""));
    return fonts;
}

// Where the X axis ends: histogram categories take two rows a step, and one more.
double xEnd(const Array& aXos, bool histogramCategories) {
    const double maximum = axisValue(aXos, kAxisMax);
    return histogramCategories ? maximum / 2 + 1 : maximum;
}

// The steps from one X tick to the next over a plot of that width.
double xEvery(const Array& aXos, bool histogramCategories, double plotWidth) {
    return tickEvery(stepsBetween(axisValue(aXos, kAxisMin), xEnd(aXos, histogramCategories),
                                  axisValue(aXos, kAxisStep)),
                     plotWidth);
}

// The category index of the tick `tick` steps from the minimum: a step further each tick, and
// in a histogram two steps further each tick whose index passes 1 after the first step.
double categoryIndex(double minimum, double step, double tick, bool lHisto) {
    if (!lHisto) return minimum + tick * step;
    // The first tick past the minimum whose index, a step on, lies above 1.
    const double doubled = std::max(1.0, std::floor((1 - minimum) / step) + 1);
    return tick < doubled ? minimum + tick * step : minimum + (2 * tick - doubled + 1) * step;
}

// The X labels in tick order over a plot of that width: the numbers of the ticks, or in
// category mode the texts at the category indexes of the ticks, from the minimum up to the
// maximum and the last category.
std::vector<std::string> xLabelTexts(const Array& aXos, const std::vector<std::string>& categories,
                                     bool lHisto, double plotWidth) {
    const double minimum = axisValue(aXos, kAxisMin);
    const double maximum = axisValue(aXos, kAxisMax);
    const double step = axisValue(aXos, kAxisStep);
    if (categories.empty()) return axisTicks(minimum, maximum, step, plotWidth).texts;
    const double every = xEvery(aXos, lHisto, plotWidth);
    const double last = std::min(maximum, double(categories.size()));
    std::vector<std::string> texts{categoryText(categories, minimum)};
    double before = minimum;
    for (double tick = every;; tick += every) {
        const double index = categoryIndex(minimum, step, tick, lHisto);
        if (index > last || !(index > before)) break;
        texts.push_back(categoryText(categories, index));
        before = index;
    }
    return texts;
}

// The Y ticks over a plot of that height with the texts they show: the label factor applies
// when the Y description has one.
AxisTicks yTicks(const Array& aYos, double plotHeight) {
    const bool factored = aYos.size() == kAxisWithLabelFactor;
    return axisTicks(axisValue(aYos, kAxisMin), axisValue(aYos, kAxisMax),
                     axisValue(aYos, kAxisStep), plotHeight,
                     factored ? axisValue(aYos, kAxisLabelFactor) : 1);
}

// How far the ink of a label reaches left of the point it ends at.
double reachBefore(XbpPresSpace& ps, const std::string& text) {
    return fGraStrLenPS(ps, text).width - GraQueryTextInk(ps, text).bottomLeft.x;
}

// Where a Y label's point stands across from the axis: the label ends `clearance` left of it,
// ink and all, or with lYright starts that far right of it, so that a marker on the frame covers
// none of it.
double yLabelX(XbpPresSpace& ps, const std::string& text, bool lYright, double clearance) {
    const GraTextBox ink = GraQueryTextInk(ps, text);
    if (lYright) return clearance - std::min(0.0, ink.bottomLeft.x);
    return -clearance - std::max(fGraStrLenPS(ps, text).width, ink.bottomRight.x);
}

// How far the ink of a Y label reaches left of the axis.
double yLabelReach(XbpPresSpace& ps, const std::string& text, double clearance) {
    return -(yLabelX(ps, text, false, clearance) + GraQueryTextInk(ps, text).bottomLeft.x);
}

double widestYReach(XbpPresSpace& ps, const std::vector<std::string>& texts, double clearance) {
    double reach = 0;
    for (const std::string& text : texts)
        reach = std::max(reach, yLabelReach(ps, text, clearance));
    return reach;
}

// The Y title's gap to the labels, in heights of "Y".
constexpr double kTitleGap = 0.25;

// A text's ink placed with its point at `at`.
GraRect inkAt(XbpPresSpace& ps, const std::string& text, GraPoint at) {
    const GraTextBox ink = GraQueryTextInk(ps, text);
    return {at.x + ink.bottomLeft.x, at.y + ink.bottomLeft.y, at.x + ink.topRight.x,
            at.y + ink.topRight.y};
}

// Where a Y label's ink stands from its tick: beside the axis, a third of its height below it.
GraRect yLabelInk(XbpPresSpace& ps, const std::string& text, bool lYright, double clearance) {
    const SizeWH size = fGraStrLenPS(ps, text);
    return inkAt(ps, text, {yLabelX(ps, text, lYright, clearance), -size.height / 3});
}

// The Y title's point: left of the labels by half the text that ended them once more, but
// clear of the widest label drawn by a quarter of "Y" and of its own ink's reach below its
// baseline (which turns to the right), and clear of the origin by two thirds of "Y" or by its
// ink's reach above the baseline and the edge's gap.
double yTitleX(double left, double originX, double endingWidth, double heightY, double labelsReach,
               const GraTextBox& titleInk, double edge) {
    double x = left - 1.5 * endingWidth;
    x = std::min(x, left - labelsReach - heightY * kTitleGap + titleInk.bottomLeft.y);
    return std::max(x, originX + std::max(heightY * 2 / 3, titleInk.topLeft.y + edge));
}

detail::XLabelSizes xLabelSizes(XbpPresSpace& ps, const std::vector<std::string>& texts) {
    const SizeWH first = fGraStrLenPS(ps, texts.front());
    detail::XLabelSizes sizes{.firstWidth = first.width, .height = first.height};
    double inkTop = 0;
    double inkBottom = 0;
    for (const std::string& text : texts) {
        sizes.widest = std::max(sizes.widest, fGraStrLenPS(ps, text).width);
        const GraTextBox ink = GraQueryTextInk(ps, text);
        inkTop = std::max(inkTop, ink.topLeft.y);
        inkBottom = std::min(inkBottom, ink.bottomLeft.y);
    }
    sizes.inkHeight = inkTop - inkBottom;
    sizes.inkBottom = inkBottom;
    return sizes;
}

// Labels of one axis keep a quarter of their height apart.
double labelGap(double labelHeight) {
    return labelHeight / 4;
}

// How far below the axis the first row of X labels has its baseline: a label's height, and
// further where their ink would come nearer the frame than the clearance.
double xLabelDepth(const detail::XLabelSizes& sizes, double clearance) {
    return std::max(sizes.height, clearance + sizes.inkHeight + sizes.inkBottom);
}

// The first X label's row: the labels' height, their baseline's depth below the axis, and
// whether they start at their ticks instead of being centred on them.
struct FirstXRow {
    double height = 0;
    double depth = 0;
    bool atTicks = false;
};

// How far the first X label, below the plot's lower-left corner, has to go down (or the lowest
// Y label, beside it, up) for the two to keep the gap that labels of one axis keep: 0 where
// they keep it as they stand.
double originNeed(XbpPresSpace& ps, const std::string& firstX, const FirstXRow& row,
                  const std::string& lowestY, bool lYright, double clearance) {
    if (blank(firstX) || blank(lowestY)) return 0;
    const double width = fGraStrLenPS(ps, firstX).width;
    const GraRect x = inkAt(ps, firstX, {row.atTicks ? 0 : -width / 2, -row.depth});
    const GraRect y = yLabelInk(ps, lowestY, lYright, clearance);
    const double gap = labelGap(row.height);
    if (std::max(x.left - y.right, y.left - x.right) >= gap) return 0;
    return std::max(0.0, x.top + gap - y.bottom);
}

// The X labels of one call and how they stand: their texts in tick order, their sizes, the
// ticks' distance, in one row or two, centred on their ticks or starting at them (histogram
// categories), and how far the whole row goes down to keep clear of the lowest Y label.
struct XLabels {
    std::vector<std::string> texts;
    detail::XLabelSizes sizes;
    double depth = 0;  // of the first row's baseline below the axis
    double tickStep = 0;
    detail::XLabelRows rows;
    bool atTicks = false;
    bool minor = false;  // minor ticks of a logarithmic axis
    double drop = 0;
};

XLabels xLabelsOf(const Axes& a, const Array& aXos, const std::vector<std::string>& categories,
                  bool lHisto, bool logX) {
    XLabels labels;
    labels.atTicks = lHisto && !categories.empty();
    labels.texts = xLabelTexts(aXos, categories, lHisto, a.width());
    labels.sizes = xLabelSizes(a.ps, labels.texts);
    labels.depth = xLabelDepth(labels.sizes, a.clearance);
    labels.tickStep = detail::xTickStep(aXos, labels.atTicks, a.width());
    labels.rows = detail::xLabelRows(labels.sizes, labels.tickStep);
    // Minor ticks stand within one step: thinned ticks are too close for them.
    labels.minor = logX && xEvery(aXos, labels.atTicks, a.width()) == 1;
    return labels;
}

// The X ticks with their labels, and the grid lines between them.
void drawXTicks(const Axes& a, const XLabels& labels) {
    const double tickStep = labels.tickStep;
    const double height = labels.sizes.height;
    const double baseline = a.bottom - labels.depth - labels.drop;
    double x = a.left;
    for (std::size_t tick = 0; tick < labels.texts.size(); ++tick) {
        if (tick > 0) {
            if (!(tickStep > 0)) break;  // the ticks would stand on one place for ever
            if (a.grid) drawGridLine(a, {x, a.bottom}, {x, a.top});
        }
        GraLine(a.ps, GraPoint{x, a.bottom}, {x, a.bottom + kMajorTick});
        if (labels.minor) {
            minorTicks(x, tickStep, a.right, [&](double at) {
                GraLine(a.ps, GraPoint{at, a.bottom}, {at, a.bottom + kMinorTick});
            });
        }
        if (tick % std::size_t(labels.rows.every) == 0) {
            const std::string& label = labels.texts[tick];
            const double w = fGraStrLenPS(a.ps, label).width;
            const bool dropped = labels.rows.twoRows && tick % 2 == 1;
            fGraString(a.ps, labels.atTicks ? x : x - w / 2,
                       dropped ? baseline - height * 3 / 4 : baseline, label);
        }
        x += tickStep;
    }
}

void drawXTitle(const Axes& a, const Array& aXos, const XLabels& labels,
                const std::optional<AxesPlace>& place) {
    activate(a.ps, a.titlesFont);
    std::string title = aXos.get(kAxisTitle).strOr("");
    if (place) {
        const double edge = detail::edgeGap(a.ps);
        title = fitTextWidth(a.ps, title, place->right - place->left - 2 * edge);
    }
    const SizeWH size = fGraStrLenPS(a.ps, title);
    double baseline = a.bottom - labels.depth - labels.drop - size.height;
    if (labels.rows.twoRows) baseline -= labels.sizes.height * 3 / 4;
    if (baseline < a.originY) baseline = a.originY;
    const double centre = a.left + a.width() / 2;
    const double edge = place ? detail::edgeGap(a.ps) : 0;
    const double x =
        place ? centredWithin(centre, size.width, place->left + edge, place->right - edge)
              : centre - size.width / 2;
    fGraString(a.ps, x, baseline, title);
}

// The Y ticks with their labels and grid lines; returns the text that ended them and how far
// the ink of the labels drawn reaches left of the axis.
struct YLabels {
    std::string ending;
    double reach = 0;
};

// The Y labels that are drawn: every `every`-th from the lowest, so that they keep apart; the
// lowest one raised by `raise` to keep clear of the first X label, or left out where it would
// then come too near the next one.
struct YLabelChoice {
    std::size_t every = 1;
    bool lowest = true;
    double raise = 0;
};

YLabelChoice yLabelChoice(const Axes& a, const AxisTicks& ticks, double tickStep, bool lYright,
                          double raise) {
    double inkTop = 0;
    double inkBottom = 0;
    double height = 0;
    for (const std::string& text : ticks.texts) {
        const GraTextBox ink = GraQueryTextInk(a.ps, text);
        inkTop = std::max(inkTop, ink.topLeft.y);
        inkBottom = std::min(inkBottom, ink.bottomLeft.y);
        height = std::max(height, fGraStrLenPS(a.ps, text).height);
    }
    YLabelChoice choice;
    choice.every = std::size_t(detail::labelEvery(inkTop - inkBottom + labelGap(height), tickStep));
    if (raise <= 0 || ticks.texts.size() <= choice.every) {
        choice.raise = raise;
        return choice;
    }
    const GraRect lowest = yLabelInk(a.ps, ticks.texts.front(), lYright, a.clearance);
    const GraRect next = yLabelInk(a.ps, ticks.texts[choice.every], lYright, a.clearance);
    const double nextBottom = next.bottom + double(choice.every) * tickStep;
    choice.lowest = lowest.top + raise + labelGap(height) <= nextBottom;
    if (choice.lowest) choice.raise = raise;
    return choice;
}

YLabels drawYTicks(const Axes& a, const Array& aYos, const AxisTicks& ticks, bool logY,
                   bool lYright, double raise) {
    const double minimum = axisValue(aYos, kAxisMin);
    const double maximum = axisValue(aYos, kAxisMax);
    const double step = axisValue(aYos, kAxisStep);
    const double tickStep = deviceDistance(step * ticks.every, a.height(), minimum, maximum);
    const YLabelChoice choice = yLabelChoice(a, ticks, tickStep, lYright, raise);

    YLabels result{ticks.ending};
    double y = a.bottom;
    for (std::size_t tick = 0; tick < ticks.texts.size(); ++tick) {
        if (tick > 0 && !(tickStep > 0)) break;
        const bool shown = tick % choice.every == 0 && (tick > 0 || choice.lowest);
        if (shown) {
            const std::string& text = ticks.texts[tick];
            const SizeWH size = fGraStrLenPS(a.ps, text);
            if (!lYright)
                result.reach = std::max(result.reach, yLabelReach(a.ps, text, a.clearance));
            const double labelY = y - size.height / 3 + (tick == 0 ? choice.raise : 0);
            fGraString(a.ps, a.left + yLabelX(a.ps, text, lYright, a.clearance), labelY, text);
        }
        GraLine(a.ps, GraPoint{a.left, y}, {a.left + kMajorTick, y});
        if (logY && ticks.every == 1) {
            minorTicks(y, tickStep, a.top, [&](double at) {
                GraLine(a.ps, GraPoint{a.left, at}, {a.left + kMinorTick, at});
            });
        }
        if (a.grid) drawGridLine(a, {a.left, y}, {a.right, y});
        y += tickStep;
    }
    return result;
}

// The Y title runs upward along the axis, centred on the plot's height, which a longer title
// fills, cut at its end.
void drawYTitle(const Axes& a, const Array& aYos, const YLabels& labels) {
    double endingWidth = fGraStrLenPS(a.ps, labels.ending).width;
    activate(a.ps, a.titlesFont);
    const double heightY = fGraStrLenPS(a.ps, "Y").height;
    if (aYos.size() == kAxisWithLabelFactor) endingWidth += fGraStrLenPS(a.ps, "-").width;
    const std::string title = fitTextWidth(a.ps, aYos.get(kAxisTitle).strOr(""), a.height());
    const double x = yTitleX(a.left, a.originX, endingWidth, heightY, labels.reach,
                             GraQueryTextInk(a.ps, title), detail::edgeGap(a.ps));
    const double y = a.bottom + (a.height() - fGraStrLenPS(a.ps, title).width) / 2;
    fGraString(a.ps, x, y, title, 90);
    fGraString(a.ps, x, y, "", 0);
}

}  // namespace

double detail::edgeGap(const XbpPresSpace& ps) {
    return ps.units() == kGraUnitTenthMm ? 8 : 3;
}

double detail::labelClearance(const XbpPresSpace& ps) {
    const double markerBox = ps.units() == kGraUnitTenthMm ? kPrinterMarkerBox : kScreenMarkerBox;
    return markerBox / 2 + edgeGap(ps);
}

int detail::labelEvery(double needed, double tickStep) {
    if (!(tickStep > 0)) return 1;
    constexpr double kMostEvery = 100000000;
    return int(firstRoundCount(
        [&](double every) { return every * tickStep >= needed || every >= kMostEvery; }));
}

detail::XLabelRows detail::xLabelRows(const XLabelSizes& sizes, double tickStep) {
    const double needed = sizes.widest + labelGap(sizes.height);
    const bool crowded = tickStep * 5 / 6 < sizes.firstWidth;
    if (!crowded && tickStep >= needed) return {};
    // The two rows keep apart where neighbours a row apart keep the labels' gap between their
    // ink, across or up; rows that only clear each other's ink read as one crowded row.
    const double rowGap = sizes.height * 3 / 4 - sizes.inkHeight;
    const bool rowsApart = tickStep >= needed || rowGap >= labelGap(sizes.height);
    if (2 * tickStep >= needed && rowsApart) return {1, true};
    return {labelEvery(needed, tickStep), false};
}

double detail::xTickStep(const Array& aXos, bool histogramCategories, double plotWidth) {
    const double every = xEvery(aXos, histogramCategories, plotWidth);
    return deviceDistance(axisValue(aXos, kAxisStep) * every, plotWidth, axisValue(aXos, kAxisMin),
                          xEnd(aXos, histogramCategories));
}

detail::AxesRoom::AxesRoom(XbpPresSpace& ps, const Array& aXos, const Array& aYos,
                           std::string_view cFont, GraPoint aOff00, const Value& aFont2,
                           const std::vector<std::string>& aXoznake, bool lHisto, double nOriginY,
                           SizeWH plot)
    : xAxis_(aXos),
      histogramCategories_(lHisto && !aXoznake.empty()),
      gap_(edgeGap(ps)),
      clearance_(labelClearance(ps)) {
    const AxesFonts fonts = axesFonts(ps, cFont, aOff00, aFont2, aXos, nOriginY);
    const std::vector<std::string> xTexts = xLabelTexts(aXos, aXoznake, lHisto, plot.width);
    xLabels_ = xLabelSizes(ps, xTexts);
    // Labels centred on their ticks reach past the first and the last one by half their width
    // and their ink's side; histogram categories start at theirs.
    const double firstReach =
        histogramCategories_ ? 0 : reachBefore(ps, xTexts.front()) - xLabels_.firstWidth / 2;
    const GraTextBox lastInk = GraQueryTextInk(ps, xTexts.back());
    right_ = gap_ + (histogramCategories_
                         ? lastInk.bottomRight.x
                         : lastInk.bottomRight.x - fGraStrLenPS(ps, xTexts.back()).width / 2);
    const std::vector<std::string> yTexts = yTicks(aYos, plot.height).texts;
    const double yReach = widestYReach(ps, yTexts, clearance_);
    originDrop_ =
        originNeed(ps, xTexts.front(),
                   {xLabels_.height, xLabelDepth(xLabels_, clearance_), histogramCategories_},
                   yTexts.front(), false, clearance_);

    activate(ps, fonts.titles);
    left_ = std::max(yReach, firstReach) + gap_;
    const std::string yTitle = aYos.get(kAxisTitle).strOr("");
    if (!blank(yTitle)) {
        // The title beside the labels, and kept clear of the origin as yTitleX keeps it.
        const double heightY = fGraStrLenPS(ps, "Y").height;
        const GraTextBox ink = GraQueryTextInk(ps, yTitle);
        left_ = std::max(left_, yReach + heightY * kTitleGap - ink.bottomLeft.y +
                                    std::max(ink.topLeft.y + gap_, heightY * 2 / 3));
    }
    const std::string xTitle = aXos.get(kAxisTitle).strOr("");
    below_ = blank(xTitle)
                 ? -xLabels_.inkBottom
                 : fGraStrLenPS(ps, xTitle).height - GraQueryTextInk(ps, xTitle).bottomLeft.y;
}

double detail::AxesRoom::bottom(double plotWidth) const {
    const XLabelRows rows =
        xLabelRows(xLabels_, detail::xTickStep(xAxis_, histogramCategories_, plotWidth));
    return xLabelDepth(xLabels_, clearance_) + (rows.twoRows ? xLabels_.height * 3 / 4 : 0) +
           originDrop_ + below_ + gap_;
}

PlotCorners fDrawAxis(XbpPresSpace& oPS, const Array& aPaperSize, double nOriginX, double nOriginY,
                      const Array& aXos, const Array& aYos, bool lYright, std::string_view cFont,
                      std::optional<GraPoint> aOff00, const Value& aFont2,
                      const std::vector<std::string>& aXoznake, bool lMreza,
                      std::array<bool, 2> aLogXY, bool lHisto, std::array<int, 2> aColor,
                      const std::optional<AxesPlace>& aPlace) {
    const GraPoint offset = aOff00.value_or(GraPoint{});
    const GraPoint corner =
        aPlace ? aPlace->corner : GraPoint{nOriginX + offset.x, nOriginY + offset.y};
    const auto paper = [&aPaperSize](std::size_t pos) { return aPaperSize.get(pos).numOr(0); };
    Axes a{.ps = oPS,
           .originX = nOriginX,
           .originY = nOriginY,
           .left = corner.x,
           .bottom = corner.y,
           .right = aPlace ? aPlace->topRight.x : paper(kPaperRight) - paper(kPaperLeft),
           .top = aPlace ? aPlace->topRight.y : paper(kPaperTop) - paper(kPaperBottom),
           .colors = aColor,
           .grid = lMreza,
           .clearance = detail::labelClearance(oPS)};
    drawFrame(a);
    const AxesFonts fonts = axesFonts(oPS, cFont, aOff00, aFont2, aXos, nOriginY);
    a.numbersFont = fonts.numbers;
    a.titlesFont = fonts.titles;

    XLabels xLabels = xLabelsOf(a, aXos, aXoznake, lHisto, aLogXY[0]);
    const AxisTicks yLabelTicks = yTicks(aYos, a.height());
    // The first X label and the lowest Y label keep apart: the X labels go down where there is
    // room under them above the origin, else the lowest Y label goes up (see yLabelChoice).
    const double need = originNeed(oPS, xLabels.texts.front(),
                                   {xLabels.sizes.height, xLabels.depth, xLabels.atTicks},
                                   yLabelTicks.texts.front(), lYright, a.clearance);
    const double rows = xLabels.rows.twoRows ? xLabels.sizes.height * 3 / 4 : 0;
    const bool roomBelow =
        a.bottom - xLabels.depth - rows - need + xLabels.sizes.inkBottom >= a.originY;
    if (roomBelow) xLabels.drop = need;
    drawXTicks(a, xLabels);
    drawXTitle(a, aXos, xLabels, aPlace);
    if (a.titlesFont) GraSetFont(oPS, a.numbersFont);
    const YLabels yLabels =
        drawYTicks(a, aYos, yLabelTicks, aLogXY[1], lYright, roomBelow ? 0 : need);
    drawYTitle(a, aYos, yLabels);
    return {GraPoint{a.left, a.bottom}, {a.right, a.bottom}, {a.right, a.top}, {a.left, a.top}};
}
