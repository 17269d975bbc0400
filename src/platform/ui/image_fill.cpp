/*
 * Cuts a partly filled image into convex counter-clockwise pieces and clips polygons against such
 * pieces. Bar fills give one rectangle, while partial radial fills go through an angular sweep cut
 * at the corners and edge middles. The winding matters across the functions: the clipper takes the
 * left side of each clip edge as inside, so a clockwise clip polygon would keep the wrong side.
 */
#include "platform/ui/image_fill.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

namespace {
constexpr float kPi = 3.14159265359f;
constexpr float kEighth = kPi / 4.0f;

// Point of the rectangle's outline in direction `angle` (radians, counter-clockwise from +x),
// measured as if the rectangle were a square, so the corners sit at odd multiples of 45 degrees.
glm::vec2 OnOutline(const Rect& r, float angle) {
    const glm::vec2 d(std::cos(angle), std::sin(angle));
    // Dividing by the larger component pushes the direction out to a square: 45 degrees gives (1,
    // 1), a corner, whatever the rectangle's proportions.
    const glm::vec2 onSquare = d / std::max(std::abs(d.x), std::abs(d.y));
    return r.Center() + 0.5f * r.size * onSquare;
}

float OriginAngle(int origin) {
    switch (origin) {
        case 0:
            return -kPi / 2.0f;  // bottom
        case 1:
            return 0.0f;  // right
        case 3:
            return kPi;  // left
        default:
            return kPi / 2.0f;  // top
    }
}

float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

void Radial(const Rect& r, int origin, bool clockwise, float amount,
            std::vector<ConvexPolygon>& out) {
    // Sweep counter-clockwise from `from` to `to`; a clockwise fill is the same sweep ending
    // at the origin.
    const float start = OriginAngle(origin);
    const float sweep = 2.0f * kPi * amount;
    // Filling a quarter clockwise from the top sweeps from 0 to 90 degrees, so the pieces keep
    // their counter-clockwise order.
    const float from = clockwise ? start - sweep : start;
    const float to = clockwise ? start : start + sweep;
    // Split at every multiple of 45 degrees, so each piece lies against one straight edge.
    float a = from;
    while (a < to - 1e-6f) {
        // The small bias keeps an angle that rounds just under a multiple from yielding itself as
        // the next stop, which would stall the loop.
        const float next = std::min(to, (std::floor(a / kEighth + 1e-4f) + 1.0f) * kEighth);
        out.push_back({r.Center(), OnOutline(r, a), OnOutline(r, next)});
        a = next;
    }
}
}  // namespace

void ImageFillPieces(const Rect& rect, FillMethod method, int origin, bool clockwise, float amount,
                     std::vector<ConvexPolygon>& out) {
    amount = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
    if (amount <= 0.0f) return;
    const glm::vec2 lo = rect.min, hi = rect.Max();
    switch (method) {
        case FillMethod::Horizontal: {
            const float w = rect.size.x * amount;
            const float x0 = origin == 1 ? hi.x - w : lo.x, x1 = origin == 1 ? hi.x : lo.x + w;
            out.push_back({{x0, lo.y}, {x1, lo.y}, {x1, hi.y}, {x0, hi.y}});
            return;
        }
        case FillMethod::Vertical: {
            const float h = rect.size.y * amount;
            const float y0 = origin == 1 ? hi.y - h : lo.y, y1 = origin == 1 ? hi.y : lo.y + h;
            out.push_back({{lo.x, y0}, {hi.x, y0}, {hi.x, y1}, {lo.x, y1}});
            return;
        }
        case FillMethod::Radial360:
            // A full turn is the plain rectangle whatever the origin, so one piece replaces eight.
            if (amount >= 1.0f) {
                out.push_back({lo, {hi.x, lo.y}, hi, {lo.x, hi.y}});
                return;
            }
            Radial(rect, origin, clockwise, amount, out);
            return;
    }
}

void ClipConvexPolygon(const ConvexPolygon& subject, const ConvexPolygon& clip,
                       ConvexPolygon& out) {
    out = subject;
    ConvexPolygon input;
    const std::size_t n = clip.size();
    for (std::size_t i = 0; i < n && !out.empty(); ++i) {
        const glm::vec2 a = clip[i], b = clip[(i + 1) % n];
        const glm::vec2 edge = b - a;
        // Each pass cuts the previous pass's result by one more edge, so `out` must not be the
        // same object as `clip`.
        input.swap(out);
        out.clear();
        const auto inside = [&](glm::vec2 p) { return Cross(edge, p - a) >= 0.0f; };
        for (std::size_t j = 0; j < input.size(); ++j) {
            const glm::vec2 p = input[j], q = input[(j + 1) % input.size()];
            const bool pin = inside(p), qin = inside(q);
            if (pin) out.push_back(p);
            if (pin != qin) {
                const float dp = Cross(edge, p - a), dq = Cross(edge, q - a);
                // Exactly one distance is negative, so the divisor cannot be zero: 3 and -1 put
                // the crossing three quarters of the way from p to q.
                out.push_back(p + (q - p) * (dp / (dp - dq)));
            }
        }
    }
    // Polygons that only touch leave a point or a sliver, which counts as no overlap.
    if (out.size() < 3 || std::abs(SignedArea2(out)) < 1e-9f) out.clear();
}

float SignedArea2(const ConvexPolygon& p) {
    float sum = 0.0f;
    // Shoelace sum over the closed outline: a unit square at the origin gives 0 + 1 + 1 + 0 = 2.
    for (std::size_t i = 0; i < p.size(); ++i) sum += Cross(p[i], p[(i + 1) % p.size()]);
    return sum;
}

}  // namespace platform::ui
