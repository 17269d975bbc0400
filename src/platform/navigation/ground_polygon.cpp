/*
 * Walks the outline once, three consecutive corners at a time, adding up area and turning while
 * checking that the bends keep one direction; the first problem found is returned as text.
 */
#include "platform/navigation/ground_polygon.h"

#include <cmath>
#include <numbers>

namespace platform {

namespace {
double Cross(glm::dvec2 a, glm::dvec2 b) {
    return a.x * b.y - a.y * b.x;
}
}  // namespace

std::string ConvexPolygonProblem(const GroundPolygon& p) {
    if (p.size() < 3) return "has " + std::to_string(p.size()) + " corners (needs at least 3)";
    // Negated so that NaN, which fails these comparisons, is rejected too.
    for (const glm::vec2& v : p)
        if (!(std::abs(v.x) <= kMaxGroundCoordinate && std::abs(v.y) <= kMaxGroundCoordinate))
            return "has a corner that is not a finite number within +-1e6";
    int sign = 0;
    double area = 0.0, turning = 0.0;
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        const glm::dvec2 a(p[i]), b(p[(i + 1) % n]), c(p[(i + 2) % n]);
        // Sums to twice the signed area: 2 for a unit square, -2 with the other winding.
        area += Cross(a, b);
        const double cross = Cross(b - a, c - b);
        // Signed exterior angle at b: a square adds up to 2 pi, a five-pointed star to 4 pi,
        // either side of the 3 pi limit.
        turning += std::atan2(cross, glm::dot(b - a, c - b));
        if (std::abs(cross) < 1e-6) continue;  // collinear corners are harmless
        const int s = cross > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return "is not convex";
        sign = s;
    }
    if (std::abs(area) < 1e-4) return "has no area";
    // A simple convex outline turns once round (2 pi); a star with k points turns more.
    if (std::abs(turning) > 3.0 * std::numbers::pi) return "crosses itself";
    return {};
}

}  // namespace platform
