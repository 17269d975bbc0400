/*
 * Turns shape calls into convex pieces appended to one sprite, each stamped with the colour
 * current at that moment. The shapes compute corners with At and Across, and Add is the single way
 * into the sprite, where degenerate polygons are dropped and winding is made uniform. Concave
 * outlines such as arcs and stars must be split into convex pieces before they get there.
 */
#include "hud/icons/IconPen.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace VYR::Hud::Icons {

namespace {
// Corners of a full ellipse, one about every 12.9 degrees.
constexpr int kSegments = 28;

glm::vec2 At(glm::vec2 centre, glm::vec2 radii, float degrees) {
    const float a = glm::radians(degrees);
    return centre + radii * glm::vec2(std::cos(a), std::sin(a));
}

/// Half of `width` across the stroke from `from` to `to`, or nothing for a point.
std::optional<glm::vec2> Across(glm::vec2 from, glm::vec2 to, float width) {
    const glm::vec2 d = to - from;
    const float length = glm::length(d);
    if (length <= 0.0f) return std::nullopt;
    // The direction turned a quarter counter-clockwise, scaled to half the width: a stroke to the
    // right of width 0.1 gives (0, 0.05).
    return glm::vec2(-d.y, d.x) / length * (0.5f * width);
}
}  // namespace

IconPen& IconPen::Colour(glm::vec4 colour) {
    _colour = colour;
    return *this;
}

void IconPen::Add(platform::ui::ConvexPolygon polygon) {
    if (polygon.size() < 3) return;
    // Callers may list corners in either direction; a negative area is reversed so the stored
    // pieces share one winding.
    if (platform::ui::SignedArea(polygon) < 0.0f) std::reverse(polygon.begin(), polygon.end());
    _sprite.pieces.push_back({std::move(polygon), _colour});
}

IconPen& IconPen::Polygon(std::initializer_list<glm::vec2> points) {
    Add(platform::ui::ConvexPolygon(points));
    return *this;
}

IconPen& IconPen::Circle(glm::vec2 centre, float radius) {
    return Ellipse(centre, glm::vec2(radius));
}

IconPen& IconPen::Ellipse(glm::vec2 centre, glm::vec2 radii) {
    platform::ui::ConvexPolygon p;
    for (int i = 0; i < kSegments; ++i)
        p.push_back(At(centre, radii, 360.0f * static_cast<float>(i) / kSegments));
    Add(std::move(p));
    return *this;
}

IconPen& IconPen::Arc(glm::vec2 centre, float radius, float width, float fromDegrees,
                      float toDegrees) {
    // One piece per 12 degrees, rounded down, and at least two: a span of 300 gives 25 pieces, 80
    // gives 6, 20 gives 2.
    const int steps = std::max(2, static_cast<int>(std::abs(toDegrees - fromDegrees) / 12.0f));
    const glm::vec2 inner(radius - 0.5f * width), outer(radius + 0.5f * width);
    for (int i = 0; i < steps; ++i) {
        const float a0 = fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / steps;
        const float a1 =
            fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i + 1) / steps;
        // Neighbouring pieces share the edge at their common angle, so the band has no gaps.
        Add({At(centre, inner, a0), At(centre, outer, a0), At(centre, outer, a1),
             At(centre, inner, a1)});
    }
    return *this;
}

IconPen& IconPen::Line(glm::vec2 from, glm::vec2 to, float width) {
    if (const auto side = Across(from, to, width))
        Add({from - *side, to - *side, to + *side, from + *side});
    return *this;
}

IconPen& IconPen::Star(glm::vec2 centre, float outer, float inner, int points, float degrees) {
    const float step = 360.0f / static_cast<float>(points);
    platform::ui::ConvexPolygon core;
    // A tip's triangle stands on two inner corners half a step to either side. With 10 points from
    // 90 degrees the first tip uses 72 and 108, and the next one starts at 108 again. The left
    // corners, collected in order, form the core that fills the middle.
    for (int i = 0; i < points; ++i) {
        const float tip = degrees + step * static_cast<float>(i);
        const glm::vec2 left = At(centre, glm::vec2(inner), tip - 0.5f * step);
        const glm::vec2 right = At(centre, glm::vec2(inner), tip + 0.5f * step);
        Add({left, At(centre, glm::vec2(outer), tip), right});
        core.push_back(left);
    }
    Add(std::move(core));
    return *this;
}

IconPen& IconPen::Head(glm::vec2 from, glm::vec2 to, float width) {
    if (const auto side = Across(from, to, width)) Add({from - *side, to, from + *side});
    return *this;
}

}  // namespace VYR::Hud::Icons
