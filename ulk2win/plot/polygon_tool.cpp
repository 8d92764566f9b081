// The graph window's polygon selection tool: clicks make a polygon around drawn points, and
// closing it marks the points inside and writes their data lines into the selection file.
#include <algorithm>
#include <utility>

#include "ulk2win/convert/convert.h"
#include "ulk2win/files/files.h"
#include "ulk2win/graphics/graphics.h"
#include "ulk2win/plot/plot.h"
#include "ulk2win/plot/plot_internal.h"

namespace {

// A click this near the first vertex (straight-line distance) closes the polygon.
constexpr double kTolerance = 5;
constexpr double kVertexMarkerBox = 15;
constexpr double kSelectedMarkerBox = 6;
constexpr double kThickWidth = 2;

// A drawn point: its series and its place in the series.
struct PointRef {
    std::size_t series = 0;
    std::size_t position = 0;
};

struct PolygonState {
    Polygon vertices;  // as clicked; once closed, thinned
    int clicks = 0;
    bool closed = false;
    // The points the closed polygon took, and the drawing area it was closed in: a repaint of
    // that area draws the graph afresh, and marks them again where it drew them.
    std::vector<PointRef> taken;
    WeakWindow takenIn;
};

PolygonState& state() {
    static PolygonState s;
    return s;
}

void setMarkerBox(XbpPresSpace& ps, double side) {
    Array attrs(kMarkerAttrCount);
    attrs[kMarkerAttrBox] = Array{side, side};
    fSetAttrMarker(ps, attrs);
}

Array pointArray(GraPoint p) {
    return Array{p.x, p.y};
}

// The points taken, marked in green where `points` place them.
void markTaken(XbpPresSpace& ps, const DrawnPoints& points) {
    GraSetColor(ps, kColorGreen);
    setMarkerBox(ps, kSelectedMarkerBox);
    for (const PointRef p : state().taken) {
        if (p.series < points.size() && p.position < points[p.series].size()) {
            GraMarker(ps, points[p.series][p.position]);
        }
    }
}

// The markers of the vertices and the outline through them, drawn closed: the outline starts
// where the last marker left the pen. Then the marks of the points taken, in the window that
// took them.
void repaint(XbpPresSpace& ps, const Ref<XbpWindow>& dA, const DrawnPoints& points) {
    Array outline;
    for (const GraPoint v : state().vertices) {
        GraMarker(ps, v);
        outline.push(pointArray(v));
    }
    DrawPolyLine(ps, outline);
    if (state().takenIn.lock().get() == dA.get()) markTaken(ps, points);
}

// Adds the click as a vertex or closes the polygon with it; returns the distance from the
// first vertex that decided it.
double addVertex(XbpPresSpace& ps, GraPoint click) {
    PolygonState& s = state();
    ++s.clicks;
    GraMarker(ps, click);
    if (s.vertices.empty()) {
        s.vertices.push_back(click);
        return 0;
    }
    const double distance = detail::distance(s.vertices.front(), click);
    // The second click never closes: a polygon needs a side before it can close.
    if (s.clicks == 2 || distance > kTolerance) {
        GraLine(ps, s.vertices.back(), click);
        s.vertices.push_back(click);
    } else {
        GraLine(ps, s.vertices.back(), s.vertices.front());
        s.closed = true;
    }
    return distance;
}

// The points inside the closed polygon, and for each series the data lines of its points
// inside, each once.
struct Selection {
    std::vector<PointRef> inside;
    std::vector<std::vector<std::uint32_t>> lines;
};

Selection findInside(const Polygon& polygon, const DrawnPoints& points,
                     const GraphPlacement& placement, const DataLines& source) {
    static const std::vector<std::uint32_t> kNoRows;
    const PolygonBox box = fPolyMinMax(polygon);
    Selection found;
    found.lines.resize(points.size());
    for (std::size_t s = 0; s < points.size(); ++s) {
        const std::vector<std::uint32_t>& rows =
            s < placement.rows.size() ? placement.rows[s] : kNoRows;
        std::vector<std::uint32_t>& lines = found.lines[s];
        for (std::size_t i = 0; i < points[s].size(); ++i) {
            const GraPoint p = points[s][i];
            if (!fZnotrajMinMax(box, p) || !fZnotrajPoligonaCN(polygon, p)) continue;
            found.inside.push_back({s, i});
            // The two rows of a histogram's bar come from one data line.
            const std::uint32_t line = i < rows.size() ? dataLineOf(source, rows[i]) : 0;
            if (lines.empty() || lines.back() != line) lines.push_back(line);
        }
    }
    return found;
}

// Writes the selection file; why nothing was written, for the box that tells it as the other
// files that cannot be written are told, or nothing when the file was written. A file whose
// lines the data file no longer gave all is written with those it gave, and told in red in
// the status line.
std::optional<std::string> writeSelection(const DataLines& source,
                                          const std::vector<std::vector<std::uint32_t>>& lines) {
    const std::string target = source.file + ".sel";
    SelectionText selection;
    if (!lines.empty()) {
        const int data = FOPEN(source.file, kOpenRead);
        if (data < 0) {
            fxMsg(" Error, not possible to open file! " + source.file, "R");
            return "The data file " + source.file + " could not be opened.";
        }
        selection = selectionText(data, source.header, lines);
        FCLOSE(data);
    }
    ReplacingWriter writer(target);
    writer.write(selection.text);
    if (!writer.commit()) {
        fxMsg(" Error, not possible to write file! " + target, "R");
        return whyNotWritten(target);
    }
    if (!selection.complete) {
        fxMsg(" Error, not possible to read file! " + source.file, "R");
    } else if (!lines.empty()) {
        fxMsg(" Polygon selected!");
    }
    return std::nullopt;
}

// Writes the data lines of the points inside and marks those points in green, also when the
// file cannot be written: the marks show what the polygon took, the box why the file does not
// hold it. Gives why no file was written, for a box once the drawing area is free again.
std::optional<std::string> selectInside(XbpPresSpace& ps, const Ref<XbpWindow>& dA,
                                        const DrawnPoints& points, const GraphPlacement& placement,
                                        const DataLines& source) {
    PolygonState& s = state();
    s.vertices = fPolyIzloci(s.vertices);
    fxMsg(" POLYGON defined!");
    // A polygon thinned to fewer than three vertices encloses nothing: the file gets its
    // header blocks only.
    Selection selection = findInside(s.vertices, points, placement, source);
    std::optional<std::string> notWritten = writeSelection(source, selection.lines);
    s.taken = std::move(selection.inside);
    s.takenIn = WeakWindow(dA);
    markTaken(ps, points);
    return notWritten;
}

}  // namespace

void fSuperPlotOmeji() {
    state() = PolygonState();
}

void fSuperPlotOmeji(const Ref<XbpWindow>& dA, std::optional<GraPoint> aPos, const Array& aPoda,
                     const DrawnPoints& aPointG, const GraphPlacement& placement,
                     const DataLines& source) {
    if (!dA) {
        fSuperPlotOmeji();
        return;
    }
    std::optional<std::string> notWritten;
    {
        plot_detail::LockedSpace lock(dA);
        XbpPresSpace& ps = lock.ps();
        GraSetColor(ps, kColorBlack);
        setMarkerBox(ps, kVertexMarkerBox);
        const double width = plot_detail::flagAt(aPoda, kPlotThickLine) ? kThickWidth : 0;
        fSetAttrLine(ps, Array{Value(), Value(), width, kLineSolid});
        if (!aPos) {
            repaint(ps, dA, aPointG);
            return;
        }
        if (!state().closed) {
            const double distance = addVertex(ps, *aPos);
            fxMsg(" Mouse position:" + fType2Char(pointArray(*aPos)) + ",Distance(Tolerance):" +
                  fType2Char(distance) + "(" + fType2Char(kTolerance) + ")");
            if (state().closed) notWritten = selectInside(ps, dA, aPointG, placement, source);
        }
    }
    if (notWritten) {
        fConfirm("Selection not written! " + *notWritten, " Warning! ", kIconStop, kButtonsOk);
    }
    plot_detail::captureAfterClick(dA, aPoda);
}
