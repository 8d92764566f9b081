// The graph renderer: checks, plot area, axes, title, the series point by point, legend.
#include <cmath>

#include "ulk2win/files/files.h"
#include "ulk2win/graphics/graphics.h"
#include "ulk2win/render/render.h"

namespace {

constexpr double kThickLineWidth = 2;
constexpr double kPrinterLineWidth = 2;
constexpr double kPrinterGlyphFactor = 4;
constexpr double kDefaultTitleHeight = 16;
// The marker symbol set for the error-bound columns.
constexpr int kBoundMarker = 5;

struct AxisRange {
    double minimum = 0;
    double maximum = 0;
    double step = 0;
};

// The range of an axis whose minimum, maximum and step are finite numbers, and whose range
// and step are not 0.
std::optional<AxisRange> drawableRange(const Array& axis) {
    const Value& minimum = axis.get(kAxisMin);
    const Value& maximum = axis.get(kAxisMax);
    const Value& step = axis.get(kAxisStep);
    if (!minimum.isNumber() || !maximum.isNumber() || !step.isNumber()) return std::nullopt;
    const AxisRange r{minimum.num(), maximum.num(), step.num()};
    if (!std::isfinite(r.minimum) || !std::isfinite(r.maximum) || !std::isfinite(r.step)) {
        return std::nullopt;
    }
    if (r.minimum == r.maximum || r.step == 0) return std::nullopt;
    return r;
}

// The most significant digits that a tick label of the axis shows over a plot of that extent.
int labelDigits(const AxisRange& r, double extent) {
    int digits = 1;
    for (const std::string& text : axisTicks(r.minimum, r.maximum, r.step, extent).texts)
        digits = std::max(digits, significantDigits(text));
    return digits;
}

void reportDataError(std::string_view text, std::string_view title, DrawRequest* request) {
    if (request && request->errorShown) return;
    if (request) request->errorShown = true;
    fConfirm(text, title, kIconStop, kButtonsOk);
}

bool flag(const Value& v, bool whenNil) {
    return v.isNil() ? whenNil : v.logicalOr(false);
}

// A style argument as a list: a list stays, a single non-empty text (labels) or non-zero
// number (colours, markers) becomes a list of one, anything else an empty list.
Array labelList(const Value& v) {
    if (v.isArray()) return v.array();
    if (v.isText() && !EMPTY(v)) return Array{v};
    return Array();
}

Array numberList(const Value& v) {
    if (v.isArray()) return v.array();
    if (v.isNumber() && v.num() != 0) return Array{v};
    return Array();
}

// The main window's font, the tick labels' font without a font pair.
std::string mainWindowFont() {
    const Ref<XbpWindow> main = AppDesktop()->childFromName(1);
    return main ? main->setFontCompoundName() : std::string(kDefaultWindowFont);
}

// The rows of a table of values, read in place: a row that is no array has no cells, and a
// cell beyond a row's end is a gap.
struct ValueRow {
    std::span<const Value> cells;

    const Value* at(std::size_t column) const {
        return column <= cells.size() ? &cells[column - 1] : nullptr;
    }
    bool number(std::size_t column, double& v) const {
        const Value* cell = at(column);
        if (!cell || !cell->isNumber()) return false;
        v = cell->num();
        return true;
    }
    bool isText(std::size_t column) const {
        const Value* cell = at(column);
        return cell && cell->isText();
    }
};

struct ValueRows {
    std::span<const Value> rows;

    std::size_t size() const { return rows.size(); }
    std::size_t width() const { return rows[0].elements().size(); }
    template <class Visit>
    void forEachRow(Visit visit) const {
        for (std::size_t at = 0; at < rows.size(); ++at) {
            prefetchAhead(rows, at);
            visit(ValueRow{rows[at].elements()});
        }
    }
    std::vector<std::string> categories() const {
        std::vector<std::string> texts;
        for (const Value& row : rows) {
            const Value* x = ValueRow{row.elements()}.at(kTableX);
            if (x && x->isText()) texts.push_back(x->str());
        }
        return texts;
    }
};

// The rows of a packed table, every one as wide as the table: the passes read no column
// beyond it.
struct PackedRow {
    const PackedTable::Block& block;
    std::size_t row;

    bool number(std::size_t column, double& v) const {
        const std::size_t c = column - 1;
        const PackedTable::Column& held = block.columns[c];
        if (held.scaled) {
            const std::int32_t digits = block.digits(c)[row];
            if (digits == PackedTable::kGapDigits) return false;
            v = double(digits) / kDecimalPowers[std::size_t(held.decimals)];
            return true;
        }
        const PackedCell cell = block.cells(c)[row];
        if (!cell.isNumber()) return false;
        v = cell.num();
        return true;
    }
    bool isText(std::size_t column) const { return block.cell(column - 1, row).isText(); }
};

struct PackedRows {
    const PackedTable& table;

    std::size_t size() const { return table.size(); }
    std::size_t width() const { return table.width(); }
    template <class Visit>
    void forEachRow(Visit visit) const {
        table.forEachRow([&](const PackedTable::Block& block, std::size_t row) {
            visit(PackedRow{block, row});
        });
    }
    std::vector<std::string> categories() const {
        std::vector<std::string> texts;
        table.forEachRow([&](const PackedTable::Block& block, std::size_t row) {
            const PackedCell x = block.cell(kTableX - 1, row);
            if (x.isText()) texts.push_back(table.text(x.textIndex()));
        });
        return texts;
    }
};

// What every series pass of one graph shares.
struct Graph {
    XbpPresSpace& ps;
    PlotCorners corners;
    GraPoint axesCorner;  // nIzhodX, nIzhodY
    GraPoint topRight;    // nPaSiX, nPaSiY
    AxisPositions x;
    AxisPositions y;
    bool histogramCategories = false;  // text X values take histogram category positions
    AxisPositions categories;          // up to half the X maximum and 1 more
    bool lines = true;
    bool spline = false;
    double glyphFactor = 1;
    LegendInk legend;
    // How far the ink of a point reaches from its place: half a marker, or an error bar's stem.
    double pointReach = 0;
    double boundReach = 0;
    LegendTally tally;
};

// One series pass: its columns and what it draws.
struct Pass {
    std::size_t xColumn = kTableX;
    std::size_t yColumn = 2;
    bool bound = false;  // an error-bound column: glyphs only
    bool markers = false;
    bool labelled = false;  // its points count for the legend corner
};

void drawSegment(const Graph& g, GraPoint from, GraPoint to) {
    const std::optional<GraPoint> a = fZnotrajRobov(g.corners, from, to);
    if (!a) return;
    const std::optional<GraPoint> b = fZnotrajRobov(g.corners, to, from);
    if (b) GraLine(g.ps, *a, *b);
}

// A spline is cut at the frame as the connecting lines are: its curve may swing far beyond its
// points, and would run over the labels and titles and out of the window.
void drawClippedSpline(const Graph& g, std::span<const GraPoint> points) {
    GraPathBegin(g.ps);
    GraBox(g.ps, g.corners[kCornerBottomLeft], g.corners[kCornerTopRight]);
    GraPathEnd(g.ps);
    GraPathClip(g.ps, true);
    GraSpline(g.ps, points, false);
    GraPathClip(g.ps, false);
}

// The X position of a row; none for a gap. A text X stands for the row number, or for a
// histogram category that advances on every even row.
template <class Row>
std::optional<double> xPosition(const Graph& g, const Row& row, std::size_t column, std::size_t ite,
                                double& category) {
    double x = 0;
    if (row.number(column, x)) return g.x.at(x);
    if (!row.isText(column)) return std::nullopt;
    if (!g.histogramCategories) return g.x.at(double(ite));
    if (!fLiha(double(ite))) category += 1;
    return g.categories.at(category);
}

// The points of one pass drawn in row order; into `points` and their rows into `rowsOfPoints`
// when they are given. Everything in this loop runs once per row of a table that may hold
// millions.
template <class Rows>
void drawPass(Graph& g, const Rows& rows, const Pass& pass, std::vector<GraPoint>* points,
              std::vector<std::uint32_t>* rowsOfPoints) {
    // A pass draws in one colour: its markers and lines that land on the pixels of an earlier
    // one of the same pass are left out.
    const GraDrawingRun run(g.ps);
    if (points) points->reserve(rows.size());
    if (rowsOfPoints) rowsOfPoints->reserve(rows.size());
    const LegendAreas legendAreas(g.legend, g.axesCorner, g.topRight,
                                  pass.bound ? g.boundReach : g.pointReach);
    std::vector<GraPoint> spline;
    std::optional<GraPoint> previous;
    bool previousInside = false;
    double category = 1;
    std::size_t ite = 0;
    rows.forEachRow([&](const auto& row) {
        ++ite;
        const std::optional<double> x = xPosition(g, row, pass.xColumn, ite, category);
        double y = 0;
        if (!x || !row.number(pass.yColumn, y)) {
            previous.reset();
            return;
        }
        const GraPoint p{*x, g.y.at(y)};
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            previous.reset();
            return;
        }
        const bool inside = fKamPade(g.corners, p) == kRegionInside;
        if (pass.bound) {
            fGraZnakNapaka(g.ps, p, g.glyphFactor, int(pass.yColumn));
        } else if (pass.markers && inside) {
            GraMarker(g.ps, p);
        }
        const bool joined = previous && g.lines && !pass.bound;
        if (pass.labelled) fKateriVogal(g.tally, p, legendAreas, joined);
        if (ite == 1) GraPos(g.ps, p);
        if (joined) {
            // A segment with both ends inside is its own clipped piece.
            if (previousInside && inside) {
                GraLine(g.ps, *previous, p);
            } else {
                drawSegment(g, *previous, p);
            }
        }
        if (g.spline) spline.push_back(p);
        previous = p;
        previousInside = inside;
        if (points) points->push_back(p);
        if (rowsOfPoints) rowsOfPoints->push_back(static_cast<std::uint32_t>(ite));
    });
    if (g.spline) {
        fResizaSpline(false, spline);
        if (fCanDrawSpline(false, spline)) drawClippedSpline(g, spline);
    }
}

// The style of the series passes, carried from one pass to the next: a series without an
// entry of its own keeps the colour, label, marker and line attributes of the one before.
struct SeriesStyles {
    Array colors;
    Array labels;
    Array markers;
    Value lines;  // an array of line types, or NIL
    bool printer = false;
    double lineWidth = 0;
    bool lineTypeZero = false;
    Array lineAttr{Value(), Value(), lineWidth, kLineSolid};
    Value label{};
    Value marker{};

    // Sets the colour, line and marker attributes of series iKri and says what its pass draws.
    void apply(XbpPresSpace& ps, std::size_t iKri, Pass& pass) {
        if (iKri <= colors.size()) {
            const Value& color = colors[iKri];
            GraSetColor(ps, color.isNumber() ? std::optional<double>(color.num()) : std::nullopt);
        }
        if (iKri <= labels.size()) label = labels[iKri];
        if (iKri <= markers.size()) marker = markers[iKri];
        if (printer) lineAttr = Array{Value(), Value(), kPrinterLineWidth, kLineSolid};
        fSetAttrLine(ps, lineAttr);
        if (fIsArray(lines, long(iKri))) {
            const Value type = lineTypeZero ? Value(kLineSolid) : lines.array()[iKri];
            lineAttr = Array{Value(), Value(), printer ? kPrinterLineWidth : lineWidth, type};
            fSetAttrLine(ps, lineAttr);
        }
        if (marker.isNumber()) fxSetAttrMarker(ps, detail::markerCode(marker));
        if (pass.bound) fxSetAttrMarker(ps, kBoundMarker);
        pass.markers = marker.isNumber();
        pass.labelled = !EMPTY(label);
    }
};

// With uncertainty triples from column 2 on, the columns after each value are its bounds.
bool isErrorBound(std::size_t column) {
    return column % 3 == 0 || (column - 1) % 3 == 0;
}

// The plot rectangle of one graph: the fitted PaperRect and the places read from it.
struct PlotArea {
    Array fitted;
    GraPoint axesCorner;  // nIzhodX, nIzhodY
    GraPoint topRight;    // nPaSiX, nPaSiY
    double extentX = 0;   // nPaSiX4, nPaSiY4
    double extentY = 0;
    double drawableRight = 0;  // the drawable area's right edge, before the fitting
};

// The title's size in the titles font, or a height of 16 without one (that font stays active).
SizeWH titleSizeOf(XbpPresSpace& ps, std::string_view title, const Value& fonts) {
    if (fIsArray(fonts, 2)) return fGraStrLenPS(ps, title, fonts.array()[2].strOr(""));
    return {kDefaultTitleHeight, kDefaultTitleHeight};
}

// The fitted plot rectangle from the axes corner, with the right margin given (the fitting
// leaves half its X offset there).
PlotArea fitPlotArea(const Array& paper, GraPoint corner, double rightMargin, const Array& xAxis,
                     const Array& yAxis, SizeWH titleSize) {
    PlotArea area;
    area.axesCorner = corner;
    area.fitted =
        fKorekcijaKvadranta(paper.clone(), corner.x, corner.y, xAxis, yAxis,
                            GraPoint{2 * rightMargin, 0}, titleSize, area.extentX, area.extentY);
    area.topRight = {corner.x + area.extentX, corner.y + area.extentY};
    area.drawableRight = paper.get(kPaperRight).numOr(0) - paper.get(kPaperLeft).numOr(0);
    return area;
}

// The plot rectangle with room for the axes' labels and titles, so that the window's edge cuts
// none of them: the axes offset is the least room left of and below the plot, half its X the
// least right of it. The room below depends on the plot's width, which crowds the X labels.
PlotArea roomyPlotArea(XbpPresSpace& ps, const Array& paper, GraPoint origin, GraPoint offset,
                       const Array& xAxis, const Array& yAxis, std::string_view numbersFont,
                       const Value& fonts, const std::vector<std::string>& categories,
                       bool histogram, SizeWH titleSize) {
    const auto at = [&paper](std::size_t pos) { return paper.get(pos).numOr(0); };
    const SizeWH drawable{at(kPaperRight) - at(kPaperLeft), at(kPaperTop) - at(kPaperBottom)};
    const detail::AxesRoom room(ps, xAxis, yAxis, numbersFont, offset, fonts, categories, histogram,
                                origin.y, drawable);
    GraPoint corner{origin.x + std::max(offset.x, room.left()), origin.y + offset.y};
    const double rightMargin = std::max(offset.x / 2, room.right());
    const PlotArea area = fitPlotArea(paper, corner, rightMargin, xAxis, yAxis, titleSize);
    const double bottom = room.bottom(area.extentX);
    if (bottom <= offset.y) return area;
    corner.y = origin.y + bottom;
    return fitPlotArea(paper, corner, rightMargin, xAxis, yAxis, titleSize);
}

std::array<bool, 2> logarithmicAxes(const Value& aLogXY) {
    if (!aLogXY.isArray()) return {};
    const Array log = aLogXY.array();
    return {log.get(1).logicalOr(false), log.get(2).logicalOr(false)};
}

}  // namespace

DrawnPoints fDrawPoints(XbpPresSpace& oPS, const Array& aPaperSize, GraPoint aOrigin,
                        GraPoint aOff00, const GraphTable& aPoints1, const Array& aXos,
                        const Array& aYos, const Value& aColors, const Value& aLabels,
                        const Value& aMarker, const Value& lLine, std::string_view cTitle,
                        const Value& aFont2, const Value& lMreza, const Value& nOffLabel,
                        const Value& aLines, const Value& lSpline, const Value& l2Printer,
                        const Value& aLogXY, const Value& lHisto, const Value& lNapaka,
                        const Value& lThick, const Value& lLineT, const Value& lXYpara,
                        DrawRequest* request, GraphPlacement* placement, bool keepPoints) {
    if (placement) *placement = GraphPlacement();
    fSetAttrLine(oPS, Array{Value(), Value(), 0, kLineSolid});
    const std::optional<AxisRange> x = drawableRange(aXos);
    const std::optional<AxisRange> y = drawableRange(aYos);
    if (!x || !y) {
        reportDataError("xMin=xMax OR yMin=yMax!", "Warning, data error!(DrawPoints.1)", request);
        return {};
    }
    const PackedTable* packed = aPoints1.packed();
    const Value values = packed ? Value() : aPoints1.values();
    const bool drawable = packed ? packed->size() >= 1 && packed->width() >= 2
                                 : fIsArray(values, 1) && fIsArray(values.array()[1], 2);
    if (!drawable) {
        reportDataError("Column values, one data!", "Warning, data error!(DrawPoints.2)", request);
        return {};
    }
    const ValueRows valueRows{values.elements()};
    const std::vector<std::string> categories =
        packed ? PackedRows{*packed}.categories() : valueRows.categories();
    const bool printer = flag(l2Printer, false);
    const bool napaka = flag(lNapaka, false);
    const bool pairs = flag(lXYpara, false);
    const bool histogram = flag(lHisto, false);

    const std::string numbersFont =
        aFont2.isArray() ? aFont2.array().get(1).strOr("") : mainWindowFont();
    PlotArea area = roomyPlotArea(oPS, aPaperSize, aOrigin, aOff00, aXos, aYos, numbersFont, aFont2,
                                  categories, histogram, titleSizeOf(oPS, cTitle, aFont2));
    const bool histogramCategories = histogram && !categories.empty();
    const double categoriesEnd = x->maximum / 2 + 1;
    const AxisPositions xPositions{area.axesCorner.x, area.extentX, x->minimum, x->maximum};
    const AxisPositions yPositions{area.axesCorner.y, area.extentY, y->minimum, y->maximum};
    const AxisPositions categoryPositions{area.axesCorner.x, area.extentX, x->minimum,
                                          categoriesEnd};
    // The plot's edges where the points of the axes' ends stand: the corner and the corner plus
    // the extent may miss them by a rounding, and a point on an edge would count as beyond it.
    const AxisPositions& xEdges = histogramCategories ? categoryPositions : xPositions;
    area.axesCorner = {xEdges.first(), yPositions.first()};
    area.topRight = {xEdges.last(), yPositions.last()};
    const PlotCorners corners =
        fDrawAxis(oPS, area.fitted, aOrigin.x, aOrigin.y, aXos, aYos, false, numbersFont, aOff00,
                  aFont2, categories, flag(lMreza, false), logarithmicAxes(aLogXY), histogram,
                  {kColorPaleGray, kColorBlack},
                  AxesPlace{area.axesCorner, area.topRight, aOrigin.x, area.drawableRight});
    // A title wider than the plot stays within its width: right of the Y labels, which reach
    // above the plot, and off the points at its top-right corner.
    fDrawTitle(oPS, Value(cTitle), aFont2, area.axesCorner.x, area.axesCorner.y, area.extentX,
               area.extentY, std::array<double, 2>{area.axesCorner.x, area.topRight.x});

    const double lineWidth = flag(lThick, false) ? kThickLineWidth : 0;
    SeriesStyles styles{.colors = numberList(aColors),
                        .labels = labelList(aLabels),
                        .markers = numberList(aMarker),
                        .lines = aLines.isArray() ? aLines : Value(),
                        .printer = printer,
                        .lineWidth = lineWidth,
                        .lineTypeZero = flag(lLineT, false)};
    const double markerBox = printer ? detail::kPrinterMarkerBox : detail::kScreenMarkerBox;
    GraSetColor(oPS, kColorBlack);
    fSetAttrLine(oPS, styles.lineAttr);
    Array markerAttr(kMarkerAttrCount);
    markerAttr[kMarkerAttrBox] = Array{markerBox, markerBox};
    fSetAttrMarker(oPS, markerAttr);

    const std::size_t columns = packed ? packed->width() : valueRows.width();
    const double series = pairs ? double(columns) / 2 : double(columns - 1);
    const double glyphFactor = printer ? kPrinterGlyphFactor : 1;
    // A number X among histogram categories keeps the X scale, less the categories' offset.
    const double numberShift =
        histogramCategories
            ? deviceDistance(x->minimum, area.extentX, x->minimum, x->maximum) -
                  deviceDistance(x->minimum, area.extentX, x->minimum, categoriesEnd)
            : 0;
    Graph g{.ps = oPS,
            .corners = corners,
            .axesCorner = area.axesCorner,
            .topRight = area.topRight,
            .x = xPositions.movedBy(numberShift),
            .y = yPositions,
            .histogramCategories = histogramCategories,
            .categories = categoryPositions,
            .lines = flag(lLine, true),
            .spline = flag(lSpline, false) && !napaka,
            .glyphFactor = glyphFactor,
            .legend = {},
            .pointReach = markerBox / 2,
            .boundReach = std::max(markerBox / 2, detail::kErrorBarGlyph * glyphFactor),
            .tally = {}};
    // Fitted once, in the font that the title left: the series draw in no font of their own.
    const detail::LegendEntries legend =
        detail::fitLegend(oPS, {styles.labels, styles.colors, styles.markers, styles.lines, series},
                          printer, {area.extentX, area.extentY});
    const Ref<XbpFont> legendFont = GraSetFont(oPS);
    const std::optional<double> shift =
        nOffLabel.isNumber() ? std::optional<double>(nOffLabel.num()) : std::nullopt;
    g.legend = legendInk(
        oPS, fBoxSizLeg(oPS, legend.labels, legend.lines, legend.markers, legend.count, printer),
        legend.labels, legend.markers, legend.lines.isArray() ? legend.lines.array() : Array(), 0,
        shift);
    if (placement) {
        placement->corner = area.axesCorner;
        placement->extent = {area.extentX, area.extentY};
        const double xEnd = histogramCategories ? categoriesEnd : x->maximum;
        placement->x = {x->minimum, xEnd, labelDigits(*x, area.extentX)};
        placement->y = {y->minimum, y->maximum, labelDigits(*y, area.extentY)};
    }

    DrawnPoints drawn;
    for (std::size_t iPl = 2; iPl <= columns; iPl += pairs ? 2 : 1) {
        Pass pass{.xColumn = pairs ? iPl - 1 : kTableX,
                  .yColumn = iPl,
                  .bound = napaka && isErrorBound(iPl)};
        styles.apply(oPS, pairs ? iPl / 2 : iPl - 1, pass);
        std::vector<GraPoint>* points = keepPoints ? &drawn.emplace_back() : nullptr;
        std::vector<std::uint32_t>* rowsOfPoints =
            keepPoints && placement ? &placement->rows.emplace_back() : nullptr;
        if (packed) {
            drawPass(g, PackedRows{*packed}, pass, points, rowsOfPoints);
        } else {
            drawPass(g, valueRows, pass, points, rowsOfPoints);
        }
    }

    GraSetFont(oPS, legendFont);
    fLegenda(oPS, area.axesCorner, area.topRight, g.legend.box, g.tally.counts(), legend.labels,
             legend.colors, legend.markers, legend.lines, SizeWH{0, 0}, printer, legend.count,
             std::nullopt, lineWidth, styles.lineTypeZero, shift);
    return drawn;
}
