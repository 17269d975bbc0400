/*
 * Answers distance and overlap questions about capsules and oriented boxes by reducing them to
 * points, segments and axes. Overlap picks a test from the two kinds: capsule pairs compare the
 * distance of their core segments with the summed radii, mixed pairs measure the capsule's segment
 * against the box, and box pairs go through a separating axis test. Point and segment queries on a
 * box first move into its own frame, where it is centred at zero and each coordinate can be
 * treated alone. Distances stay squared until a length is needed, so Overlap squares its reach
 * instead of taking a root.
 */
#include "platform/physics/shape.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {

namespace {

float LengthSq(const glm::vec3& v) {
    return glm::dot(v, v);
}

// The transpose serves as the inverse, which holds only while the axes are unit length and
// perpendicular; WorldShape::Box gets this by normalising the quaternion first.
glm::vec3 ToBoxSpace(const WorldShape& box, const glm::vec3& p) {
    return glm::transpose(box.axes) * (p - box.center);
}

float PointLocalBoxDistanceSq(const glm::vec3& local, const glm::vec3& e) {
    // Keeps only the excess beyond each face: local (3, 1, 0) with e (1, 2, 1) gives (2, 0, 0), so
    // the squared distance is 4.
    const glm::vec3 outside = glm::max(glm::abs(local) - e, glm::vec3(0.0f));
    return LengthSq(outside);
}

}  // namespace

WorldShape WorldShape::Box(const glm::vec3& center, const glm::quat& rotation,
                           const glm::vec3& halfExtents) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    return WorldShape{Kind::Box, center, center, 0.0f, center, axes, glm::abs(halfExtents)};
}

glm::vec3 ClosestPoint(const WorldShape& shape, const glm::vec3& p) {
    if (shape.kind == WorldShape::Kind::Capsule) {
        const glm::vec3 q = ClosestPointOnSegment(p, shape.a, shape.b);
        const glm::vec3 d = p - q;
        const float len = std::sqrt(LengthSq(d));
        // With a radius of zero or more this also catches len == 0, so the division below never
        // sees zero.
        if (len <= shape.radius) return p;
        return q + d * (shape.radius / len);
    }
    const glm::vec3 local = ToBoxSpace(shape, p);
    const glm::vec3 clamped = glm::clamp(local, -shape.halfExtents, shape.halfExtents);
    // Exact comparison works because clamp leaves in-range components untouched; returning p also
    // spares an inside point the rounding of a trip through box space.
    if (clamped == local) return p;
    return shape.center + shape.axes * clamped;
}

float BoxDistanceToPoint(const WorldShape& box, const glm::vec3& p) {
    return std::sqrt(PointLocalBoxDistanceSq(ToBoxSpace(box, p), box.halfExtents));
}

float SegmentSegmentDistanceSq(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2,
                               const glm::vec3& q2) {
    // Closest points of two segments (Ericson, Real-Time Collision Detection 5.1.9).
    const glm::vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = LengthSq(d1), e = LengthSq(d2), f = glm::dot(d2, r);
    float s = 0.0f, t = 0.0f;
    // a and e are squared lengths, and zero marks a segment that is a single point. These cases
    // are split off before anything is divided by a or e.
    if (a <= 0.0f && e <= 0.0f) return LengthSq(r);
    if (a <= 0.0f) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= 0.0f) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2);
            const float denom = a * e - b * b;
            // Parallel segments give denom 0 and no unique closest pair, so s starts at 0 and the
            // steps below find the matching t.
            s = denom > 0.0f ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // When t leaves the second segment, it is pinned to that end and s is solved again for
            // it. Segments (0,0,0)-(4,0,0) and (1,1,0)-(3,3,0) give s = 0, t = -0.5; pinning t to
            // 0 moves s to 0.25, for a squared distance of 1.
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    return LengthSq((p1 + d1 * s) - (p2 + d2 * t));
}

float SegmentBoxDistanceSq(const glm::vec3& p, const glm::vec3& q, const WorldShape& box) {
    // In box space the squared distance along the segment, f(t), is convex and piecewise
    // quadratic, with pieces bounded where the segment crosses a face plane. Minimise each
    // piece in closed form and evaluate the true distance at the candidates.
    const glm::vec3 p0 = ToBoxSpace(box, p);
    const glm::vec3 d = ToBoxSpace(box, q) - p0;
    const glm::vec3& e = box.halfExtents;
    std::array<float, 8> ts{};
    int n = 0;
    ts[n++] = 0.0f;
    ts[n++] = 1.0f;
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0.0f) continue;
        for (float plane : {-e[i], e[i]}) {
            const float t = (plane - p0[i]) / d[i];
            // Two ends plus at most two crossings on each of three axes fill the eight slots at
            // most.
            if (t > 0.0f && t < 1.0f) ts[n++] = t;
        }
    }
    std::sort(ts.begin(), ts.begin() + n);
    float best = PointLocalBoxDistanceSq(p0, e);
    best = std::min(best, PointLocalBoxDistanceSq(p0 + d, e));
    for (int k = 0; k + 1 < n; ++k) {
        const float t0 = ts[k], t1 = ts[k + 1];
        // No face plane is crossed inside a piece, so its midpoint tells which side of each face
        // the whole piece lies on.
        const glm::vec3 mid = p0 + d * (0.5f * (t0 + t1));
        float num = 0.0f, den = 0.0f;
        for (int i = 0; i < 3; ++i) {
            float bound;
            if (mid[i] > e[i])
                bound = e[i];
            else if (mid[i] < -e[i])
                bound = -e[i];
            else
                continue;
            // Only axes outside the box add to the distance; setting the derivative of their
            // summed squares to zero gives t = -num / den.
            num += d[i] * (p0[i] - bound);
            den += d[i] * d[i];
        }
        // The distance is constant here: the piece is inside the box or runs parallel to the faces
        // it is outside of. One sample is enough.
        if (den <= 0.0f) {
            best = std::min(best, PointLocalBoxDistanceSq(p0 + d * t0, e));
            continue;
        }
        // With e = (1, 1, 1) and a segment from (0, 3, 0) to (3, 0, 0), the middle piece has num =
        // -9 and den = 18, so t = 0.5 and the squared distance at (1.5, 1.5, 0) is 0.5.
        const float t = std::clamp(-num / den, t0, t1);
        best = std::min(best, PointLocalBoxDistanceSq(p0 + d * t, e));
    }
    return best;
}

bool BoxBoxOverlap(const WorldShape& s, const WorldShape& t) {
    // Separating axis test over the 15 candidate axes (Ericson 4.4.1). A small epsilon on the
    // rotation terms keeps near-parallel edge pairs from producing false separations.
    constexpr float kParallelEps = 1e-6f;
    const glm::vec3& ea = s.halfExtents;
    const glm::vec3& eb = t.halfExtents;
    float R[3][3], AbsR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            R[i][j] = glm::dot(s.axes[i], t.axes[j]);
            AbsR[i][j] = std::abs(R[i][j]) + kParallelEps;
        }
    const glm::vec3 dw = t.center - s.center;
    // The centre offset in the frame of s, so that all later projections can use R alone.
    const glm::vec3 d(glm::dot(dw, s.axes[0]), glm::dot(dw, s.axes[1]), glm::dot(dw, s.axes[2]));
    for (int i = 0; i < 3; ++i) {
        const float rb = eb[0] * AbsR[i][0] + eb[1] * AbsR[i][1] + eb[2] * AbsR[i][2];
        if (std::abs(d[i]) > ea[i] + rb + kContactSlop) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * AbsR[0][j] + ea[1] * AbsR[1][j] + ea[2] * AbsR[2][j];
        const float proj = d[0] * R[0][j] + d[1] * R[1][j] + d[2] * R[2][j];
        if (std::abs(proj) > ra + eb[j] + kContactSlop) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            // Axis s_i x t_j; its length is sqrt(1 - R[i][j]^2), used to scale the slop.
            const float len = std::sqrt(std::max(0.0f, 1.0f - R[i][j] * R[i][j]));
            if (len < 1e-3f) continue;  // parallel edges: covered by the face axes
            // The axis is perpendicular to both edges that form it, so only the other two half
            // sizes of each box count.
            const float ra = ea[i1] * AbsR[i2][j] + ea[i2] * AbsR[i1][j];
            const float rb = eb[j1] * AbsR[i][j2] + eb[j2] * AbsR[i][j1];
            const float proj = d[i2] * R[i1][j] - d[i1] * R[i2][j];
            if (std::abs(proj) > ra + rb + kContactSlop * len) return false;
        }
    }
    return true;
}

bool Overlap(const WorldShape& s, const WorldShape& t) {
    using Kind = WorldShape::Kind;
    if (s.kind == Kind::Capsule && t.kind == Kind::Capsule) {
        const float reach = s.radius + t.radius + kContactSlop;
        return SegmentSegmentDistanceSq(s.a, s.b, t.a, t.b) <= reach * reach;
    }
    if (s.kind == Kind::Box && t.kind == Kind::Box) return BoxBoxOverlap(s, t);
    // Exactly one shape is a capsule by now, so these two picks work for either argument order.
    const WorldShape& cap = s.kind == Kind::Capsule ? s : t;
    const WorldShape& box = s.kind == Kind::Box ? s : t;
    const float reach = cap.radius + kContactSlop;
    return SegmentBoxDistanceSq(cap.a, cap.b, box) <= reach * reach;
}

}  // namespace platform
