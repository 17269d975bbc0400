/*
 * Finds where a moving sphere first meets a capsule or box by growing the shape by the cast radius
 * and sending a ray at it. Sweep answers casts that begin in contact before any ray test, because
 * the ray helpers rely on an origin outside the grown shape. A capsule is tried as end spheres and
 * a cylinder side, a box as stretched boxes and edge capsules. The pieces share one Entry that
 * keeps the nearest hit, and Sweep then steps back from the sphere's centre to the contact point.
 */
#include "platform/physics/sweep.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

struct Entry {
    float t = kInf;
    glm::vec3 normal{0.0f};  // normal of the (inflated) surface entered
};

void Keep(Entry& best, float t, const glm::vec3& normal) {
    // An infinite t means no hit yet; on a tie the earlier piece keeps its normal.
    if (t < best.t) best = Entry{t, normal};
}

// Ray (origin outside the sphere) against sphere c, r.
void RaySphere(const glm::vec3& o, const glm::vec3& d, const glm::vec3& c, float r, Entry& best) {
    const glm::vec3 m = o - c;
    const float b = glm::dot(m, d);
    const float cc = glm::dot(m, m) - r * r;
    if (cc > 0.0f && b > 0.0f) return;
    // The quadratic has no leading coefficient because d is a unit vector. From (-5, 0, 0) along
    // +x at a sphere of radius 2 around zero, b = -5, cc = 21 and disc = 4, so t = 3.
    const float disc = b * b - cc;
    if (disc < 0.0f) return;
    const float t = std::max(-b - std::sqrt(disc), 0.0f);
    const glm::vec3 n = o + d * t - c;
    const float len = std::sqrt(glm::dot(n, n));
    // A zero radius can put the hit on the centre itself, leaving no direction to normalise.
    Keep(best, t, len > 0.0f ? n / len : -d);
}

// Ray (origin outside the capsule) against the side of the capsule a-b, r: the infinite
// cylinder entered between the two end planes. The ends are the spheres at a and b.
void RayCylinderSide(const glm::vec3& o, const glm::vec3& d, const glm::vec3& a, const glm::vec3& b,
                     float r, Entry& best) {
    const glm::vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    if (len2 <= 0.0f) return;
    const glm::vec3 m = o - a;
    // Removing the part along the axis from d and m turns the cylinder into a circle in a plane.
    const glm::vec3 dp = d - ab * (glm::dot(d, ab) / len2);
    const glm::vec3 mp = m - ab * (glm::dot(m, ab) / len2);
    const float A = glm::dot(dp, dp);
    if (A <= 1e-12f) return;  // parallel to the axis: only the ends can be hit
    const float B = glm::dot(mp, dp);
    const float C = glm::dot(mp, mp) - r * r;
    const float disc = B * B - A * C;
    if (disc < 0.0f) return;
    const float t = (-B - std::sqrt(disc)) / A;
    if (t < 0.0f) return;
    const float s = glm::dot(m + d * t, ab) / len2;
    // Beyond either end plane the surface belongs to the end spheres.
    if (s < 0.0f || s > 1.0f) return;
    const glm::vec3 n = mp + dp * t;
    const float nlen = std::sqrt(glm::dot(n, n));
    Keep(best, t, nlen > 0.0f ? n / nlen : -d);
}

void RayCapsule(const glm::vec3& o, const glm::vec3& d, const glm::vec3& a, const glm::vec3& b,
                float r, Entry& best) {
    RaySphere(o, d, a, r, best);
    if (b != a) {
        RaySphere(o, d, b, r, best);
        RayCylinderSide(o, d, a, b, r, best);
    }
}

// Ray against a box (box space, origin outside) grown by `r` in every direction: the union of
// the box stretched along each axis by r and the twelve edge capsules.
void RayRoundedBox(const glm::vec3& o, const glm::vec3& d, const glm::vec3& e, float r,
                   Entry& best) {
    for (int i = 0; i < 3; ++i) {
        glm::vec3 grown = e;
        grown[i] += r;
        int axis = 0;
        float sign = 0.0f;
        if (auto t = RayLocalBox(o, d, grown, axis, sign)) {
            glm::vec3 n(0.0f);
            n[axis] = sign;
            Keep(best, *t, n);
        }
    }
    // Without a radius the three boxes above are the same box and there are no rounded edges.
    // Otherwise the end spheres of the edge capsules also cover the corners.
    if (r <= 0.0f) return;
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (float su : {-1.0f, 1.0f})
            for (float sv : {-1.0f, 1.0f}) {
                glm::vec3 a(0.0f);
                a[u] = su * e[u];
                a[v] = sv * e[v];
                glm::vec3 b = a;
                a[axis] = -e[axis];
                b[axis] = e[axis];
                RayCapsule(o, d, a, b, r, best);
            }
    }
}

}  // namespace

std::optional<float> RayLocalBox(const glm::vec3& o, const glm::vec3& d, const glm::vec3& e,
                                 int& axis, float& sign) {
    float tmin = -kInf, tmax = kInf;
    axis = -1;
    sign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0.0f) {
            // A ray parallel to this pair of faces either misses for good or is not limited by
            // them.
            if (o[i] < -e[i] || o[i] > e[i]) return std::nullopt;
            continue;
        }
        const float inv = 1.0f / d[i];
        float t1 = (-e[i] - o[i]) * inv;
        float t2 = (e[i] - o[i]) * inv;
        float faceSign = -1.0f;  // moving towards +: entering through the -e face
        if (t1 > t2) {
            std::swap(t1, t2);
            faceSign = 1.0f;
        }
        // The ray is inside only once it has entered all slabs, so the latest entry wins. From
        // (-3, -2, 0) along (1, 1, 0) with e = (1, 1, 1), x spans 2 to 4 and y 1 to 3: entry at 2
        // through the -x face.
        if (t1 > tmin) {
            tmin = t1;
            axis = i;
            sign = faceSign;
        }
        tmax = std::min(tmax, t2);
    }
    // In turn: no axis with movement, slabs not all occupied at the same time, or a box wholly
    // behind the origin.
    if (axis < 0 || tmin > tmax || tmax < 0.0f) return std::nullopt;
    return std::max(tmin, 0.0f);
}

std::optional<SweepHit> Sweep(const WorldShape& shape, const glm::vec3& origin,
                              const glm::vec3& dir, float castRadius, float maxDistance) {
    // Written as a negation so that NaN is rejected along with negative distances.
    if (!(maxDistance >= 0.0f)) return std::nullopt;
    const float r = std::max(castRadius, 0.0f);
    if (DistanceToPoint(shape, origin) <= r + kContactSlop)
        return SweepHit{0.0f, ClosestPoint(shape, origin), -dir};

    Entry best;
    glm::vec3 normal;
    if (shape.kind == WorldShape::Kind::Capsule) {
        RayCapsule(origin, dir, shape.a, shape.b, shape.radius + r, best);
        normal = best.normal;
    } else {
        // Rotation keeps lengths, so the travel found in box space holds in world space and only
        // the normal needs turning back.
        const glm::mat3 toLocal = glm::transpose(shape.axes);
        const glm::vec3 o = toLocal * (origin - shape.center);
        const glm::vec3 d = toLocal * dir;
        RayRoundedBox(o, d, shape.halfExtents, r, best);
        normal = shape.axes * best.normal;
    }
    if (best.t == kInf || !(best.t <= maxDistance)) return std::nullopt;
    const glm::vec3 centre = origin + dir * best.t;
    return SweepHit{best.t, centre - normal * r, normal};
}

}  // namespace platform
