// Exact shape tests checked against brute-force sampling and hand-computed cases.
#include "platform/physics/shape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <random>

#include "platform/physics/sweep.h"

using namespace platform;

namespace {

// The seed is fixed and each test makes its own generator, so a failing round comes back on a
// rerun, whichever tests ran before it.
std::mt19937 MakeRng() {
    return std::mt19937(1234);
}

float Uniform(std::mt19937& rng, float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(rng);
}

// Draws from a cube, not a ball: with extent 3 a point can lie up to about 5.2 from the origin.
glm::vec3 RandomPoint(std::mt19937& rng, float extent) {
    return {Uniform(rng, -extent, extent), Uniform(rng, -extent, extent),
            Uniform(rng, -extent, extent)};
}

// Normalising four independent draws gives a unit quaternion. The rotations are varied but not
// evenly spread, which is enough here.
glm::quat RandomRotation(std::mt19937& rng) {
    return glm::normalize(glm::quat(Uniform(rng, -1, 1), Uniform(rng, -1, 1), Uniform(rng, -1, 1),
                                    Uniform(rng, -1, 1)));
}

// Picks one of the three kinds with equal weight. Radii and half extents start at 0.1, so no shape
// is vanishingly thin.
WorldShape RandomShape(std::mt19937& rng) {
    const glm::vec3 c = RandomPoint(rng, 3.0f);
    switch (rng() % 3) {
        case 0:
            return WorldShape::Sphere(c, Uniform(rng, 0.1f, 1.5f));
        case 1:
            return WorldShape::Capsule(c, c + RandomPoint(rng, 2.0f), Uniform(rng, 0.1f, 1.0f));
        default:
            return WorldShape::Box(
                c, RandomRotation(rng),
                {Uniform(rng, 0.1f, 1.5f), Uniform(rng, 0.1f, 1.5f), Uniform(rng, 0.1f, 1.5f)});
    }
}

// First t in [0, maxT] where the cast sphere touches the shape, by sphere tracing: each step
// advances by the clearance, which can never overshoot a contact.
float TraceFirstContact(const WorldShape& s, glm::vec3 o, glm::vec3 d, float r, float maxT) {
    // For a sphere of radius 1 centred 10 ahead and a ray from 0, the first clearance is 9, so t
    // becomes 9; the next clearance is 0 and 9 is returned.
    float t = 0.0f;
    // The step limit ends traces that creep along a surface, where each clearance is tiny and t
    // hardly grows.
    for (int i = 0; i < 20000 && t <= maxT; ++i) {
        const float clearance = DistanceToPoint(s, o + d * t) - r;
        // A start inside the shape has distance 0, so the clearance is -r and the result is 0 at
        // once.
        if (clearance <= 1e-5f) return t;
        t += clearance;
    }
    // Stands for both a miss within maxT and a trace that ran out of steps, so callers can't take
    // it as proof of a miss.
    return INFINITY;
}

}  // namespace

TEST(Shape, PointQueriesOnEachKind) {
    const WorldShape sphere = WorldShape::Sphere({1, 0, 0}, 2.0f);
    EXPECT_FLOAT_EQ(DistanceToPoint(sphere, {6, 0, 0}), 3.0f);
    // Inside a shape the distance is exactly 0, never negative. The box sampling test below relies
    // on this to detect points inside.
    EXPECT_EQ(DistanceToPoint(sphere, {1, 1, 0}), 0.0f);
    EXPECT_EQ(ClosestPoint(sphere, {6, 0, 0}), glm::vec3(3, 0, 0));

    const WorldShape capsule = WorldShape::Capsule({0, -1, 0}, {0, 1, 0}, 0.5f);
    // The segment ends at y = 1 and the cap adds 0.5, so the top is at 1.5 and the point at 3 is
    // 1.5 above it.
    EXPECT_FLOAT_EQ(DistanceToPoint(capsule, {0, 3, 0}), 1.5f);     // beyond the top cap
    EXPECT_FLOAT_EQ(DistanceToPoint(capsule, {2, 0.5f, 0}), 1.5f);  // beside the side

    // A box turned 90 degrees about y: its long local x axis lies along world z.
    const WorldShape box = WorldShape::Box(
        {0, 0, 0}, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)), {3, 0.5f, 1});
    // The half extent 3 now lies along z, leaving 4 - 3 = 1, and the half extent 1 lies along x,
    // leaving 2 - 1 = 1. Without the turn these would be 3 and 0, so a lost rotation shows.
    EXPECT_NEAR(DistanceToPoint(box, {0, 0, 4}), 1.0f, 1e-5f);
    EXPECT_NEAR(DistanceToPoint(box, {2, 0, 0}), 1.0f, 1e-5f);
    const Aabb b = box.Bounds();
    EXPECT_NEAR(b.max.x, 1.0f, 1e-5f);
    EXPECT_NEAR(b.max.z, 3.0f, 1e-5f);
}

// Each sample is a distance really reached on the segment, so the smallest one can only be at or
// above the true minimum. The test therefore bounds the exact result from both sides.
TEST(Shape, SegmentBoxDistanceMatchesSampling) {
    auto rng = MakeRng();
    for (int n = 0; n < 150; ++n) {
        const WorldShape box =
            WorldShape::Box(RandomPoint(rng, 1.0f), RandomRotation(rng),
                            {Uniform(rng, 0.1f, 2), Uniform(rng, 0.1f, 2), Uniform(rng, 0.1f, 2)});
        const glm::vec3 p = RandomPoint(rng, 4.0f), q = RandomPoint(rng, 4.0f);
        float sampled = INFINITY;
        for (int i = 0; i <= 2000; ++i) {
            const float d = DistanceToPoint(box, glm::mix(p, q, i / 2000.0f));
            sampled = std::min(sampled, d);
        }
        // The function returns a squared distance, so the root is taken before comparing with
        // sampled lengths.
        const float exact = std::sqrt(SegmentBoxDistanceSq(p, q, box));
        // Moving along the segment changes the distance to the box by no more than the length
        // moved. One sample spacing therefore covers how far the sampled minimum can lie above the
        // true one.
        const float step = glm::length(q - p) / 2000.0f;
        EXPECT_LE(exact, sampled + 1e-4f) << n;
        EXPECT_GE(exact, sampled - step - 1e-4f) << n;
    }
}

TEST(Shape, SegmentSegmentDistanceMatchesSampling) {
    auto rng = MakeRng();
    for (int n = 0; n < 200; ++n) {
        const glm::vec3 p1 = RandomPoint(rng, 3), q1 = RandomPoint(rng, 3);
        // Every tenth round collapses the second segment to a point, a case where its direction
        // has zero length and a plain division by it would fail.
        const glm::vec3 p2 = RandomPoint(rng, 3), q2 = n % 10 == 0 ? p2 : RandomPoint(rng, 3);
        float sampled = INFINITY;
        for (int i = 0; i <= 300; ++i) {
            const glm::vec3 a = glm::mix(p1, q1, i / 300.0f);
            // Only the first segment is sampled; the nearest point on the second is computed. The
            // slack below therefore depends on the first segment's length alone.
            sampled = std::min(sampled, glm::length(a - ClosestPointOnSegment(a, p2, q2)));
        }
        const float exact = std::sqrt(SegmentSegmentDistanceSq(p1, q1, p2, q2));
        EXPECT_LE(exact, sampled + 1e-4f);
        EXPECT_GE(exact, sampled - glm::length(q1 - p1) / 300.0f - 1e-4f);
    }
}

// Pairs sit exactly at contact or just past it, so both the inclusive limit and its tightness are
// checked.
TEST(Shape, TouchingCountsAsOverlap) {
    const glm::quat id(1, 0, 0, 0);
    const glm::quat yaw45 = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
    const glm::quat roll45 = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1));
    const float corner = 0.5f * std::sqrt(2.0f);  // reach of a turned unit box along x
    // The expected values follow from the gaps. The sphere at (1.75, 1.75, 0) is 0.75 * sqrt(2),
    // about 1.06, from the nearest box edge, just beyond its radius of 1. The edge-edge pairs
    // would touch at 2 * corner, about 1.414, and are shifted 0.01 either way.
    struct Case {
        const char* name;
        WorldShape a, b;
        bool overlap;
    } cases[] = {
        {"spheres touching", WorldShape::Sphere({0, 0, 0}, 1), WorldShape::Sphere({3, 0, 0}, 2),
         true},
        {"spheres apart", WorldShape::Sphere({0, 0, 0}, 1), WorldShape::Sphere({3.01f, 0, 0}, 2),
         false},
        {"capsules crossing", WorldShape::Capsule({-2, 0, 0}, {2, 0, 0}, 0.25f),
         WorldShape::Capsule({0, 0.5f, -2}, {0, 0.5f, 2}, 0.25f), true},
        {"capsules above", WorldShape::Capsule({-2, 0, 0}, {2, 0, 0}, 0.25f),
         WorldShape::Capsule({0, 0.51f, -2}, {0, 0.51f, 2}, 0.25f), false},
        {"sphere on box face", WorldShape::Box({0, 0, 0}, id, {1, 1, 1}),
         WorldShape::Sphere({0, 2, 0}, 1), true},
        {"sphere off box corner", WorldShape::Box({0, 0, 0}, id, {1, 1, 1}),
         WorldShape::Sphere({1.75f, 1.75f, 0}, 1),
         false},  // within the box's AABB reach, not the corner's
        {"box corner on box face", WorldShape::Box({0, 0, 0}, id, {0.5f, 0.5f, 0.5f}),
         WorldShape::Box({0.5f + corner, 0, 0}, yaw45, {0.5f, 0.5f, 0.5f}), true},
        {"box corner short of face", WorldShape::Box({0, 0, 0}, id, {0.5f, 0.5f, 0.5f}),
         WorldShape::Box({0.51f + corner, 0, 0}, yaw45, {0.5f, 0.5f, 0.5f}), false},
        // A's vertical edge faces B's horizontal edge: only the edge-edge axis (x) separates.
        {"edge-edge apart", WorldShape::Box({0, 0, 0}, yaw45, {0.5f, 0.5f, 0.5f}),
         WorldShape::Box({2 * corner + 0.01f, 0, 0}, roll45, {0.5f, 0.5f, 0.5f}), false},
        {"edge-edge crossing", WorldShape::Box({0, 0, 0}, yaw45, {0.5f, 0.5f, 0.5f}),
         WorldShape::Box({2 * corner - 0.01f, 0, 0}, roll45, {0.5f, 0.5f, 0.5f}), true},
    };
    // Both argument orders are tried, since several cases pair different kinds and the answer must
    // not depend on which comes first.
    for (const Case& c : cases) {
        EXPECT_EQ(Overlap(c.a, c.b), c.overlap) << c.name;
        EXPECT_EQ(Overlap(c.b, c.a), c.overlap) << c.name << " (swapped)";
    }
}

TEST(Shape, BoxBoxAgreesWithSurfaceSampling) {
    // Sampled surface points of one box inside the other prove overlap; a sampled gap wider
    // than the sampling error proves separation.
    auto rng = MakeRng();
    // Counted so that the test can't pass merely because the random boxes rarely reached one of
    // the two checks.
    int overlaps = 0, separations = 0;
    for (int n = 0; n < 300; ++n) {
        const WorldShape a =
            WorldShape::Box(RandomPoint(rng, 1.5f), RandomRotation(rng),
                            {Uniform(rng, 0.2f, 1), Uniform(rng, 0.2f, 1), Uniform(rng, 0.2f, 1)});
        const WorldShape b =
            WorldShape::Box(RandomPoint(rng, 1.5f), RandomRotation(rng),
                            {Uniform(rng, 0.2f, 1), Uniform(rng, 0.2f, 1), Uniform(rng, 0.2f, 1)});
        // Gives 13 by 13 points on each of 6 faces, 1014 per box, with edges and corners included.
        constexpr int kGrid = 12;
        float gap = INFINITY;
        bool inside = false;
        for (int face = 0; face < 6; ++face)
            for (int i = 0; i <= kGrid; ++i)
                for (int j = 0; j <= kGrid; ++j) {
                    glm::vec3 local;
                    // Faces 0 to 5 map to axes 0, 0, 1, 1, 2, 2 with alternating sign. Face 5
                    // fixes local z at +1 while x and y run from -1 to 1.
                    const int axis = face / 2;
                    local[axis] = face % 2 ? 1.0f : -1.0f;
                    local[(axis + 1) % 3] = -1.0f + 2.0f * i / kGrid;
                    local[(axis + 2) % 3] = -1.0f + 2.0f * j / kGrid;
                    // The unit cube point is scaled by the half extents first and then turned and
                    // moved into the world; scaling after the turn would skew the box.
                    const glm::vec3 pb = b.center + b.axes * (local * b.halfExtents);
                    const glm::vec3 pa = a.center + a.axes * (local * a.halfExtents);
                    const float db = DistanceToPoint(a, pb), da = DistanceToPoint(b, pa);
                    // Both directions are needed: a small box wholly within a larger one has all
                    // its samples inside, while none of the larger box's surface points lie in it.
                    inside = inside || db == 0.0f || da == 0.0f;
                    gap = std::min({gap, db, da});
                }
        // This is the diagonal of one grid cell, about 0.236. Half extents stay at or below 1, so
        // it also bounds the spacing in world units.
        const float error = 2.0f * std::sqrt(2.0f) / kGrid;  // per unit of half extent
        if (inside) {
            ++overlaps;
            EXPECT_TRUE(BoxBoxOverlap(a, b)) << n;
        } else if (gap > error + 1e-3f) {
            // Rounds with no point inside but a gap within the error prove neither outcome and are
            // left unchecked.
            ++separations;
            EXPECT_FALSE(BoxBoxOverlap(a, b)) << n;
        }
    }
    EXPECT_GT(overlaps, 30);
    EXPECT_GT(separations, 30);
}

// Compares Sweep with the slower trace, which needs nothing but DistanceToPoint and so checks the
// hit distance by another route.
TEST(Shape, SweepMatchesSphereTracing) {
    auto rng = MakeRng();
    int hits = 0;
    for (int n = 0; n < 400; ++n) {
        const WorldShape s = RandomShape(rng);
        const glm::vec3 o = RandomPoint(rng, 6.0f);
        // Aims at the shape's centre with a sideways nudge of up to 0.2 per axis, so that many
        // casts hit while some graze or miss.
        const glm::vec3 d =
            glm::normalize(RandomPoint(rng, 1.0f) * 0.2f + glm::normalize(s.center - o));
        // Odd rounds cast a plain ray, even rounds a sphere.
        const float r = n % 2 ? 0.0f : Uniform(rng, 0.05f, 0.8f);
        const float marched = TraceFirstContact(s, o, d, r, 15.0f);
        const auto hit = Sweep(s, o, d, r, 15.0f);
        if (!std::isfinite(marched)) {
            // A grazing cast may stall the trace; then the hit must still be a real contact.
            if (hit) {
                EXPECT_LE(DistanceToPoint(s, o + d * hit->distance), r + 1e-3f) << n;
            }
            continue;
        }
        ASSERT_TRUE(hit) << n;
        ++hits;
        // The tolerance is wider than the trace's 1e-5 stop, because at a shallow angle that small
        // clearance can still be a longer way along the cast.
        EXPECT_NEAR(hit->distance, marched, 1e-3f) << n;
        // The contact point lies on the shape, at the cast radius from the moved centre.
        EXPECT_NEAR(DistanceToPoint(s, hit->point), 0.0f, 1e-3f) << n;
        // At distance 0 the cast began in contact, and the reported point may be the start itself,
        // so the radius relation need not hold.
        if (hit->distance > 0.0f) {
            EXPECT_NEAR(glm::length(o + d * hit->distance - hit->point), r, 1e-3f) << n;
            EXPECT_NEAR(glm::length(hit->normal), 1.0f, 1e-4f) << n;
            EXPECT_LE(glm::dot(hit->normal, d), 1e-4f) << n;  // faces the caster
        }
    }
    // Guards against a run in which most rounds left through the early continue.
    EXPECT_GT(hits, 150);
}

// Widening the box by the cast radius must round its edges outward but leave a ray, with radius 0,
// meeting the sharp edge itself.
TEST(Shape, RayHitsBoxCornerUnrounded) {
    // A unit box turned 45 degrees presents a sharp vertical edge at x = sqrt(2) / 2.
    const WorldShape box = WorldShape::Box(
        {0, 0, 0}, glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)), {0.5f, 0.5f, 0.5f});
    const auto ray = Sweep(box, {5, 0, 0}, {-1, 0, 0}, 0.0f, 100.0f);
    ASSERT_TRUE(ray);
    EXPECT_NEAR(ray->distance, 5.0f - 0.5f * std::sqrt(2.0f), 1e-5f);
    // A sphere cast meets the same edge with its front point.
    const auto cast = Sweep(box, {5, 0, 0}, {-1, 0, 0}, 0.25f, 100.0f);
    ASSERT_TRUE(cast);
    // The ray travels 5 - 0.7071 = 4.2929; the sphere's centre stops its radius earlier, at
    // 4.0429.
    EXPECT_NEAR(cast->distance, 5.0f - 0.5f * std::sqrt(2.0f) - 0.25f, 1e-5f);
    EXPECT_NEAR(cast->point.x, 0.5f * std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(cast->normal.x, 1.0f, 1e-5f);
}

TEST(Shape, SweepStartingInsideOrTouchingHitsAtZero) {
    const WorldShape box = WorldShape::Box({0, 0, 0}, glm::quat(1, 0, 0, 0), {1, 1, 1});
    const auto inside = Sweep(box, {0.5f, 0, 0}, {1, 0, 0}, 0.0f, 10.0f);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->distance, 0.0f);
    // Inside the shape there is no surface contact to report, so the point is the cast's origin
    // and the normal is the reversed direction.
    EXPECT_EQ(inside->point, glm::vec3(0.5f, 0, 0));
    EXPECT_EQ(inside->normal, glm::vec3(-1, 0, 0));
    // The sphere spans x from 1 to 2 and just touches the face at x = 1. It counts as a hit
    // although the cast moves away.
    const auto overlapping = Sweep(box, {1.5f, 0, 0}, {1, 0, 0}, 0.5f, 10.0f);  // touching
    ASSERT_TRUE(overlapping);
    EXPECT_EQ(overlapping->distance, 0.0f);
    // Here the centre lies outside the box, so the point is the nearest one on the box.
    EXPECT_EQ(overlapping->point, glm::vec3(1, 0, 0));
    // The sphere's near side starts at 1.1, leaving a gap of 0.1 that only grows.
    EXPECT_FALSE(Sweep(box, {1.6f, 0, 0}, {1, 0, 0}, 0.5f, 10.0f));  // leaving, not touching
}

TEST(Shape, SweepRespectsMaxDistance) {
    const WorldShape sphere = WorldShape::Sphere({10, 0, 0}, 1);
    // The surface begins at 10 - 1 = 9, and the limit is inclusive.
    EXPECT_TRUE(Sweep(sphere, {0, 0, 0}, {1, 0, 0}, 0.0f, 9.0f));  // contact exactly at 9
    EXPECT_FALSE(Sweep(sphere, {0, 0, 0}, {1, 0, 0}, 0.0f, 8.99f));
    EXPECT_FALSE(Sweep(sphere, {0, 0, 0}, {-1, 0, 0}, 0.0f, 100.0f));  // behind
}

TEST(Shape, ParallelBoxesStackedFaceToFace) {
    // Equal rotations make the edge-edge axes vanish; rounding must not fake a separation.
    auto rng = MakeRng();
    for (int n = 0; n < 200; ++n) {
        const glm::quat q = RandomRotation(rng);
        const glm::vec3 ea(Uniform(rng, 0.2f, 2), Uniform(rng, 0.2f, 2), Uniform(rng, 0.2f, 2));
        const glm::vec3 eb(Uniform(rng, 0.2f, 2), Uniform(rng, 0.2f, 2), Uniform(rng, 0.2f, 2));
        // Centres far from the origin make the float rounding coarser, which puts more strain on
        // the parallel axes.
        const glm::vec3 c = RandomPoint(rng, 50.0f);
        const int axis = n % 3;
        // One draw fills all three components. The sideways shift of at most 0.1 is below the
        // smallest sum of half extents, 0.4, so only the chosen axis can separate the boxes.
        glm::vec3 offset(Uniform(rng, -0.1f, 0.1f));
        // Two half extents of 1 would touch at 2; here they stand 1.998 apart and overlap
        // slightly. At 1.01 times the sum they are 2.02 apart and must separate.
        offset[axis] = (ea[axis] + eb[axis]) * 0.999f;
        const WorldShape a = WorldShape::Box(c, q, ea);
        // The offset is turned by the same rotation, so the stacking runs along a face normal of
        // both boxes.
        const WorldShape b = WorldShape::Box(c + q * offset, q, eb);
        EXPECT_TRUE(Overlap(a, b)) << n;
        offset[axis] = (ea[axis] + eb[axis]) * 1.01f;
        EXPECT_FALSE(Overlap(a, WorldShape::Box(c + q * offset, q, eb))) << n;
    }
}
