// Whether a point lies inside a polygon: the thinning of straight runs, the box pre-test, the
// crossing-number test and the same-side test. Comparisons are exact; there is no tolerance.
#include "ulk2win/graphics/graphics.h"
#include "ulk2win/plot/plot.h"

namespace {

// The box's start: the minima start high and the maxima at 0, so that an empty polygon's box
// holds no point of the drawing area.
constexpr double kBoxStart = 999999999;

// Vertex `i` + `ahead` of the polygon, counted on past the last vertex from the first again.
GraPoint following(const Polygon& polygon, std::size_t i, std::size_t ahead) {
    return polygon[(i + ahead) % polygon.size()];
}

bool sameVertex(GraPoint a, GraPoint b) {
    return a.x == b.x && a.y == b.y;
}

// The polygon with each run of coinciding consecutive vertices (also one that wraps past the
// last vertex) as one vertex. A double-click gives a corner twice; taken as two vertices, each
// would be the middle of a straight run of three and the thinning would drop the corner.
Polygon withoutRepeats(const Polygon& polygon) {
    Polygon once;
    for (const GraPoint v : polygon) {
        if (once.empty() || !sameVertex(once.back(), v)) once.push_back(v);
    }
    while (once.size() > 1 && sameVertex(once.back(), once.front()))
        once.pop_back();
    return once;
}

}  // namespace

Polygon fPolyIzloci(const Polygon& aPointS) {
    const Polygon polygon = withoutRepeats(aPointS);
    const std::size_t n = polygon.size();
    std::vector<bool> removed(n, false);
    for (std::size_t i = 0; i < n; ++i) {
        const GraPoint a = polygon[i];
        const GraPoint b = following(polygon, i, 1);
        const GraPoint c = following(polygon, i, 2);
        if ((a.x == b.x && b.x == c.x) || (a.y == b.y && b.y == c.y)) removed[(i + 1) % n] = true;
    }
    Polygon thinned;
    for (std::size_t i = 0; i < n; ++i) {
        if (!removed[i]) thinned.push_back(polygon[i]);
    }
    return thinned;
}

PolygonBox fPolyMinMax(const Polygon& aPointS) {
    PolygonBox box{kBoxStart, 0, kBoxStart, 0};
    for (const GraPoint p : aPointS) {
        if (p.x < box.minX) box.minX = p.x;
        if (p.x > box.maxX) box.maxX = p.x;
        if (p.y < box.minY) box.minY = p.y;
        if (p.y > box.maxY) box.maxY = p.y;
    }
    return box;
}

bool fZnotrajMinMax(const PolygonBox& aPolyMiMa, GraPoint aPoint) {
    return aPolyMiMa.minX <= aPoint.x && aPoint.x <= aPolyMiMa.maxX && aPolyMiMa.minY <= aPoint.y &&
           aPoint.y <= aPolyMiMa.maxY;
}

bool fPolyGorDol2(GraPoint A1, GraPoint A2, GraPoint aPoint) {
    return (A1.y < aPoint.y && aPoint.y <= A2.y) || (A1.y > aPoint.y && aPoint.y >= A2.y);
}

bool fPolySpicGorDol(GraPoint A1, GraPoint A2, GraPoint A3) {
    return (A1.y < A2.y && A2.y > A3.y) || (A1.y > A2.y && A2.y < A3.y);
}

bool fPolyUorD(GraPoint A1, GraPoint A2, GraPoint A3, GraPoint A4) {
    if (A2.y != A3.y) return false;
    return (A1.y < A2.y && A3.y > A4.y) || (A1.y > A2.y && A3.y < A4.y);
}

bool fPolyVodo(GraPoint A1, GraPoint A2) {
    return A1.y == A2.y;
}

bool fPolyNaDaljici(GraPoint A1, GraPoint A2, GraPoint aPoint) {
    return (A1.x <= aPoint.x && aPoint.x <= A2.x) || (A1.x >= aPoint.x && aPoint.x >= A2.x);
}

bool fZnotrajPoligonaCN(const Polygon& aPointS, GraPoint aPoint) {
    // The rules look three vertices ahead; fewer than three vertices enclose nothing.
    if (aPointS.size() < 3) return false;
    const GraPoint p = aPoint;
    long crossings = 0;
    for (std::size_t i = 0; i < aPointS.size(); ++i) {
        const GraPoint a1 = aPointS[i];
        const GraPoint a2 = following(aPointS, i, 1);
        const GraPoint a3 = following(aPointS, i, 2);
        const GraPoint a4 = following(aPointS, i, 3);
        if (sameVertex(p, a1) || sameVertex(p, a2) || sameVertex(p, a3) || sameVertex(p, a4)) {
            return true;
        }
        if (p.y == a1.y && fPolyVodo(a1, a2) && fPolyNaDaljici(a1, a2, p)) return true;
        // A flat or sharp peak or valley at the ray's height: the side that ends there counts
        // nothing.
        if (p.y == a2.y && (fPolyUorD(a1, a2, a3, a4) || fPolySpicGorDol(a1, a2, a3))) continue;
        if (!fPolyGorDol2(a1, a2, p)) continue;
        const double x = *detail::lineXAt(a1, a2, p.y);
        if (x == p.x) return true;
        if (x > p.x) ++crossings;
    }
    return crossings % 2 == 1;
}

bool fZnotrajPoligona(const Polygon& aPointS, GraPoint aPoint) {
    const Array p{aPoint.x, aPoint.y};
    for (std::size_t i = 0; i < aPointS.size(); ++i) {
        const GraPoint a1 = aPointS[i];
        const GraPoint a2 = following(aPointS, i, 1);
        if (fOrientTocke(Array{a1.x, a1.y}, Array{a2.x, a2.y}, p) != 1) return false;
    }
    return true;
}
