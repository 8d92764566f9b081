// Straight lines through two points: points on them, distances, sides, intersections and
// feet of perpendiculars; the segment of a polyline for an abscissa; polynomials.
#include <cmath>

#include "ulk2win/graphics/graphics.h"

namespace {

// Yields nothing when the entry is not a number, so callers must test the result before using it.
std::optional<double> coordinate(const Array& point, std::size_t n) {
    const Value& v = point.get(n);
    return v.isNumber() ? std::optional<double>(v.num()) : std::nullopt;
}

}  // namespace

// Works on the endless line, not the segment: through (0,0) and (4,2), x = 2 gives 1 and x = 6
// gives 3. Equal abscissas return nothing, which keeps the division from a zero divisor; that
// covers two equal points as well as a vertical line.
std::optional<double> detail::lineYAt(GraPoint a, GraPoint b, double x) {
    if (b.x == a.x) return std::nullopt;
    return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
}

// The mirror of lineYAt: here a horizontal line is the one without an answer, and a vertical one
// gives its own x.
std::optional<double> detail::lineXAt(GraPoint a, GraPoint b, double y) {
    if (b.y == a.y) return std::nullopt;
    return a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
}

double detail::distance(GraPoint a, GraPoint b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

std::optional<double> fPremica(const Array& A1, const Array& A2, double nX) {
    const auto a = graPointOf(A1);
    const auto b = graPointOf(A2);
    if (!a || !b) return std::nullopt;
    return detail::lineYAt(*a, *b, nX);
}

std::optional<double> fPremicaY(const Array& A1, const Array& A2, double nY) {
    const auto a = graPointOf(A1);
    const auto b = graPointOf(A2);
    if (!a || !b) return std::nullopt;
    return detail::lineXAt(*a, *b, nY);
}

std::optional<double> fDistance(const Array& aA1, const Array& aA2) {
    const auto a = graPointOf(aA1);
    const auto b = graPointOf(aA2);
    if (!a || !b) return std::nullopt;
    return detail::distance(*a, *b);
}

// The sign of the cross product tells the side. For a line from (0,0) to (2,2), the point (0,1)
// gives 2 and so 1, while (1,0) gives -2 and so -1. A point on the line counts as 1, and 0 is kept
// for points that cannot be read.
int fOrientTocke(const Array& aA1, const Array& aA2, const Array& aTocka) {
    const auto a = graPointOf(aA1);
    const auto b = graPointOf(aA2);
    const auto p = graPointOf(aTocka);
    if (!a || !b || !p) return 0;
    // A horizontal or vertical side excludes nothing: the same-side polygon test counts on it.
    if (a->x == b->x || a->y == b->y) return 1;
    const double cross = (b->x - a->x) * (p->y - a->y) - (b->y - a->y) * (p->x - a->x);
    return cross < 0 ? -1 : 1;
}

std::optional<GraPoint> fPresecisce(const Array& aA1, const Array& aA2, const Array& aB1,
                                    const Array& aB2) {
    const auto a1 = graPointOf(aA1);
    const auto a2 = graPointOf(aA2);
    const auto b1 = graPointOf(aB1);
    const auto b2 = graPointOf(aB2);
    if (!a1 || !a2 || !b1 || !b2) return std::nullopt;
    // Both line equations are multiplied by the two x differences, so no slope is formed and one
    // line may be vertical. For (0,0)-(2,2) and (0,2)-(2,0), n1 = 8, n2 = 4 and n3 = -4, so x = 8
    // / 8 = 1 and y = 1. The result may lie outside both segments.
    const double n1 = (b1->y - a1->y) * (a2->x - a1->x) * (b2->x - b1->x);
    const double n2 = (a2->y - a1->y) * (b2->x - b1->x);
    const double n3 = (b2->y - b1->y) * (a2->x - a1->x);
    // Parallel lines, and two points that make no line, meet nowhere.
    if (n2 == n3) return std::nullopt;
    const double x = (n1 + a1->x * n2 - b1->x * n3) / (n2 - n3);
    // The ordinate must come from a line that is not vertical; when both qualify, the second
    // line's value is the one kept.
    std::optional<double> y;
    if (a1->x != a2->x) y = detail::lineYAt(*a1, *a2, x);
    if (b1->x != b2->x) y = detail::lineYAt(*b1, *b2, x);
    if (!y) return std::nullopt;
    return GraPoint{x, *y};
}

std::optional<GraPoint> fPresekOrto(const Array& aA1, const Array& aA2, const Array& aB1) {
    const auto a1 = graPointOf(aA1);
    const auto a2 = graPointOf(aA2);
    const auto b = graPointOf(aB1);
    if (!a1 || !a2 || !b || (a1->x == a2->x && a1->y == a2->y)) return std::nullopt;
    // Vertical and horizontal lines are answered before the slopes, as k1 would divide by zero for
    // the first and k2 for the second.
    if (a1->x == a2->x) return GraPoint{a1->x, b->y};
    if (a1->y == a2->y) return GraPoint{b->x, a1->y};
    const double k1 = (a2->y - a1->y) / (a2->x - a1->x);
    const double n1 = a1->y - k1 * a1->x;
    const double k2 = -1 / k1;
    const double n2 = b->y - k2 * b->x;
    // Equates the line with its perpendicular through b. For (0,0)-(2,2) and b = (2,0), k1 = 1, n1
    // = 0, k2 = -1 and n2 = 2, so the foot is (1,1).
    const double x = (n2 - n1) / (k1 - k2);
    return GraPoint{x, k2 * x + n2};
}

// Compares abscissas alone, ends included, and takes the segment's ends in either order.
bool fTockaNaDaljici(const Array& aA1, const Array& aA2, const Array& aB1) {
    const auto a = coordinate(aA1, 1);
    const auto b = coordinate(aA2, 1);
    const auto x = coordinate(aB1, 1);
    if (!a || !b || !x) return false;
    return (*x >= *a && *x <= *b) || (*x <= *a && *x >= *b);
}

// Expects the points in ascending abscissa. aP1 and aP2 keep their old contents when there are
// fewer than two points or no segment matches.
void fPremicaK(const Array& aPom, double nX, Array& aP1, Array& aP2) {
    const std::size_t n = aPom.size();
    if (n < 2) return;
    const auto xAt = [&](std::size_t i) {
        const Value& point = aPom[i];
        return point.isArray() ? coordinate(point.array(), 1) : std::nullopt;
    };
    const auto take = [&](std::size_t i) {
        aP1 = aPom[i - 1].isArray() ? ACLONE(aPom[i - 1].array()) : Array();
        aP2 = aPom[i].isArray() ? ACLONE(aPom[i].array()) : Array();
    };
    const auto first = xAt(1);
    const auto last = xAt(n);
    // An abscissa outside the polyline takes the nearest end segment, so a line through the pair
    // extrapolates. With abscissas 0, 10 and 20, nX = 25 gives the points at 10 and 20.
    if (first && nX <= *first) return take(2);
    if (last && nX >= *last) return take(n);
    for (std::size_t i = 2; i <= n; ++i) {
        const auto low = xAt(i - 1);
        const auto high = xAt(i);
        // An inner point belongs to the segment that ends there: nX = 10 gives 0 to 10. A point
        // without a numeric abscissa rules out both segments touching it.
        if (low && high && *low < nX && nX <= *high) return take(i);
    }
}

// Coefficients run from the constant term upwards: {1, 2, 3} at 2 gives 1 + 4 + 12 = 17. A
// non-number counts as 0 but still uses up its power, and an empty list gives 0.
double fPolinom(const Array& aCoef, double nX) {
    double sum = 0;
    double power = 1;
    for (const Value& coefficient : aCoef) {
        sum += coefficient.numOr(0) * power;
        power *= nX;
    }
    return sum;
}
