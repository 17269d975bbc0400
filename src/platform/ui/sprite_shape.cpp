/*
 * Maps a sprite name to a shape and answers two questions about it: whether a uv point hits it,
 * and which convex polygons fill it in a rectangle. Hit tests work in coordinates centred on the
 * rectangle, while the pieces are built in the rectangle's own units. Both use the same ring hole
 * ratio, so the drawn ring and its hit area agree up to the flattening of curves into segments.
 */
#include "platform/ui/sprite_shape.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

namespace {
constexpr float kTwoPi = 6.28318530718f;
// The ratios here are fractions of the full ellipse, applied to both axes.
constexpr float kRingHole = 0.70f;
constexpr float kJoystickHole = 0.86f;
constexpr float kJoystickKnob = 0.45f;

// uv → (-1..1, -1..1) around the centre.
glm::vec2 Centered(glm::vec2 uv) {
    return uv * 2.0f - 1.0f;
}

// In centred coordinates the ellipse is a circle whatever the aspect of the rectangle. Comparing
// squares avoids a root, and the rim counts as inside.
bool InsideEllipse(glm::vec2 c, float scale) {
    return glm::dot(c, c) <= scale * scale;
}

// Half the size is the radius on each axis: a 100 by 50 rectangle at scale 1 and angle 0 gives the
// point 50 right of the centre.
glm::vec2 OnEllipse(const Rect& r, float scale, float angle) {
    return r.Center() + 0.5f * scale * r.size * glm::vec2(std::cos(angle), std::sin(angle));
}

void Ellipse(const Rect& r, float scale, int segments, std::vector<ConvexPolygon>& out) {
    ConvexPolygon p;
    p.reserve(segments);
    for (int i = 0; i < segments; ++i)
        p.push_back(OnEllipse(r, scale, kTwoPi * static_cast<float>(i) / segments));
    out.push_back(std::move(p));
}

// One quad per segment between two ellipses.
void Annulus(const Rect& r, float inner, int segments, std::vector<ConvexPolygon>& out) {
    // A ring is not convex, so it is cut into quads. Neighbours compute their shared edge from the
    // same angle, which leaves no gap between them.
    for (int i = 0; i < segments; ++i) {
        const float a0 = kTwoPi * static_cast<float>(i) / segments;
        const float a1 = kTwoPi * static_cast<float>(i + 1) / segments;
        out.push_back({OnEllipse(r, inner, a0), OnEllipse(r, 1.0f, a0), OnEllipse(r, 1.0f, a1),
                       OnEllipse(r, inner, a1)});
    }
}

void Panel(const Rect& r, int segments, std::vector<ConvexPolygon>& out) {
    const float radius = PanelCornerRadius(r);
    // A side of zero length gives radius 0, where the arcs would collapse into repeated points, so
    // four plain corners are enough.
    if (radius <= 0.0f) {
        out.push_back({r.min, {r.Max().x, r.min.y}, r.Max(), {r.min.x, r.Max().y}});
        return;
    }
    // Each corner gets perCorner + 1 points, both arc ends included: 32 segments give 8 steps and
    // 36 points in all. The straight edges are simply the joins between one arc's end and the next
    // one's start.
    const int perCorner = std::max(2, segments / 4);
    const glm::vec2 lo = r.min + radius, hi = r.Max() - radius;
    const glm::vec2 centres[4] = {{hi.x, lo.y}, hi, {lo.x, hi.y}, lo};  // from -90 degrees, ccw
    ConvexPolygon p;
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= perCorner; ++i) {
            // Corner c sweeps 90 degrees from (c - 1) * 90, so c = 0 runs from -90 to 0 around the
            // lower-right centre. The order of centres must match these angles.
            const float a = kTwoPi * (static_cast<float>(c) - 1.0f) / 4.0f +
                            kTwoPi / 4.0f * static_cast<float>(i) / perCorner;
            p.push_back(centres[c] + radius * glm::vec2(std::cos(a), std::sin(a)));
        }
    out.push_back(std::move(p));
}
}  // namespace

SpriteShape SpriteShapeFor(std::string_view sprite) {
    if (sprite.empty() || sprite == "square") return SpriteShape::Rectangle;
    if (sprite == "circle" || sprite == "knob") return SpriteShape::Ellipse;
    if (sprite == "ring") return SpriteShape::Ring;
    if (sprite == "joystick") return SpriteShape::Joystick;
    if (sprite == "diamond") return SpriteShape::Diamond;
    if (sprite == "triangle") return SpriteShape::Triangle;
    return SpriteShape::Panel;
}

float SpriteShapeAlpha(SpriteShape shape, glm::vec2 uv) {
    // Needed before the switch, since Rectangle and Panel return 1 without looking at the point.
    if (uv.x < 0.0f || uv.x > 1.0f || uv.y < 0.0f || uv.y > 1.0f) return 0.0f;
    const glm::vec2 c = Centered(uv);
    switch (shape) {
        case SpriteShape::Rectangle:
        case SpriteShape::Panel:
            return 1.0f;
        case SpriteShape::Ellipse:
        case SpriteShape::Joystick:  // the whole base catches the thumb
            return InsideEllipse(c, 1.0f) ? 1.0f : 0.0f;
        case SpriteShape::Ring:
            // The hole's own rim counts as hole, because InsideEllipse includes its boundary.
            return InsideEllipse(c, 1.0f) && !InsideEllipse(c, kRingHole) ? 1.0f : 0.0f;
        case SpriteShape::Diamond:
            // At uv (0.75, 0.75) the centred point is (0.5, 0.5), whose sum of 1 lies exactly on
            // the slanted edge.
            return std::abs(c.x) + std::abs(c.y) <= 1.0f ? 1.0f : 0.0f;
        case SpriteShape::Triangle:
            // Apex at (0.5, 1), base from (0, 0) to (1, 0).
            return std::abs(c.x) <= 1.0f - uv.y ? 1.0f : 0.0f;
    }
    return 1.0f;
}

std::optional<float> PlaceholderSpriteAlpha(std::string_view sprite, glm::vec2 uv) {
    return SpriteShapeAlpha(SpriteShapeFor(sprite), uv);
}

float PanelCornerRadius(const Rect& rect) {
    const float side = std::min(std::abs(rect.size.x), std::abs(rect.size.y));
    // A 40 by 100 rectangle gets 0.2 * 40 = 8, while 100 by 100 would get 20 and is capped at 12.
    return std::min(0.2f * side, 12.0f);
}

void SpriteShapePieces(SpriteShape shape, const Rect& r, int segments,
                       std::vector<ConvexPolygon>& out) {
    // Raised before use because the helpers divide by it.
    segments = std::max(segments, 8);
    const glm::vec2 lo = r.min, hi = r.Max(), mid = r.Center();
    switch (shape) {
        case SpriteShape::Rectangle:
            out.push_back({lo, {hi.x, lo.y}, hi, {lo.x, hi.y}});
            return;
        case SpriteShape::Panel:
            Panel(r, segments, out);
            return;
        case SpriteShape::Ellipse:
            Ellipse(r, 1.0f, segments, out);
            return;
        case SpriteShape::Ring:
            Annulus(r, kRingHole, segments, out);
            return;
        case SpriteShape::Joystick:
            // The knob ends at 0.45 and the ring starts at 0.86, so the two pieces never overlap.
            Annulus(r, kJoystickHole, segments, out);
            Ellipse(r, kJoystickKnob, segments, out);
            return;
        case SpriteShape::Diamond:
            out.push_back({{mid.x, lo.y}, {hi.x, mid.y}, {mid.x, hi.y}, {lo.x, mid.y}});
            return;
        case SpriteShape::Triangle:
            out.push_back({lo, {hi.x, lo.y}, {mid.x, hi.y}});
            return;
    }
}

}  // namespace platform::ui
