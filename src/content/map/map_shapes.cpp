/*
 * Turns boxes, rectangles, circles and roads into convex polygons on the ground plane, and
 * measures points against polygons and polylines. A glm::vec2 holds world x and z here, so its y
 * component is the world z. Roads are put together from the box and circle builders, and wall
 * footprints come from the box builder as well.
 */
#include "content/map/map_shapes.h"

#include <cmath>
#include <numbers>

namespace VYR::Content {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// The sign tells on which side of the line from o to a the point b lies, and zero means on it: o
// (0, 0), a (1, 0), b (0, 1) gives 1, and b (0, -1) gives -1.
float Cross(glm::vec2 o, glm::vec2 a, glm::vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}
}  // namespace

MapPolygon BoxPolygon(glm::vec2 center, glm::vec2 size, float yawDegrees) {
    // A yaw turns +z towards +x, as the scene's YawRotation does.
    const float a = yawDegrees * kDegToRad;
    const glm::vec2 right(std::cos(a), -std::sin(a));   // local +x on the (x, z) plane
    const glm::vec2 forward(std::sin(a), std::cos(a));  // local +z
    const glm::vec2 hx = right * (size.x * 0.5f), hz = forward * (size.y * 0.5f);
    return {center - hx - hz, center + hx - hz, center + hx + hz, center - hx + hz};
}

MapPolygon RectPolygon(glm::vec2 min, glm::vec2 max) {
    return {min, {max.x, min.y}, max, {min.x, max.y}};
}

MapPolygon CirclePolygon(glm::vec2 center, float radius, int sides) {
    MapPolygon out;
    // Corners are pushed out so that the edge midpoints lie on the circle: with 8 sides and radius
    // 1 they sit at about 1.082.
    const float r =
        radius / std::cos(std::numbers::pi_v<float> / float(sides));  // edges touch the circle
    for (int i = 0; i < sides; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * (float(i) + 0.5f) / float(sides);
        out.emplace_back(center.x + r * std::cos(a), center.y + r * std::sin(a));
    }
    return out;
}

std::vector<MapPolygon> RoadPieces(const std::vector<glm::vec2>& waypoints, float width) {
    std::vector<MapPolygon> pieces;
    for (std::size_t i = 1; i < waypoints.size(); ++i) {
        const glm::vec2 a = waypoints[i - 1], b = waypoints[i];
        const float length = glm::length(b - a);
        // A repeated waypoint has no direction to face; its octagon below still covers the spot.
        if (length < 1e-4f) continue;
        // The yaw turns the box's local +z along the segment, so `length` has to be the second
        // size component.
        pieces.push_back(BoxPolygon((a + b) * 0.5f, {width, length}, YawTowards(a, b)));
    }
    // The octagons fill the wedge that two boxes leave open on the outside of a bend, and round
    // off both ends.
    for (const glm::vec2& w : waypoints) pieces.push_back(CirclePolygon(w, width * 0.5f, 8));
    return pieces;
}

// The point must lie on the same side of each edge, so corners may run in either direction. Zero
// is skipped, which makes points on the border count as inside.
bool Contains(const MapPolygon& p, glm::vec2 point) {
    int sign = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const float c = Cross(p[i], p[(i + 1) % p.size()], point);
        if (c == 0.0f) continue;
        const int s = c > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return true;
}

// Clamps the point's projection to each segment and keeps the nearest; on a tie the earlier
// segment stays. For the line (0, 0), (10, 0), (10, 10) and the point (12, 4), the second segment
// wins with distance 2 and along 10 + 4 = 14. With fewer than two points the distance stays
// infinite.
PolylineProjection Project(const std::vector<glm::vec2>& line, glm::vec2 point) {
    PolylineProjection best{INFINITY, 0.0f};
    float walked = 0.0f;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const glm::vec2 a = line[i - 1], ab = line[i] - a;
        const float len2 = glm::dot(ab, ab);
        const float t = len2 > 0.0f ? glm::clamp(glm::dot(point - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
        const float d = glm::length(point - (a + ab * t));
        if (d < best.distance) best = {d, walked + t * std::sqrt(len2)};
        walked += std::sqrt(len2);
    }
    return best;
}

float PolylineLength(const std::vector<glm::vec2>& line) {
    float total = 0.0f;
    for (std::size_t i = 1; i < line.size(); ++i) total += glm::length(line[i] - line[i - 1]);
    return total;
}

// The arguments are x then z, so +z gives 0 and +x gives 90, matching BoxPolygon.
float YawTowards(glm::vec2 from, glm::vec2 to) {
    const glm::vec2 d = to - from;
    return std::atan2(d.x, d.y) / kDegToRad;
}

MapPolygon MapWall::Footprint() const {
    return BoxPolygon(center, size, yawDegrees);
}

// Without any ground corner this stays at +infinity, and BoundsMax at -infinity.
glm::vec2 MapLayout::BoundsMin() const {
    glm::vec2 lo(INFINITY);
    for (const MapPolygon& p : ground)
        for (const glm::vec2& c : p) lo = glm::min(lo, c);
    return lo;
}

glm::vec2 MapLayout::BoundsMax() const {
    glm::vec2 hi(-INFINITY);
    for (const MapPolygon& p : ground)
        for (const glm::vec2& c : p) hi = glm::max(hi, c);
    return hi;
}

}  // namespace VYR::Content
