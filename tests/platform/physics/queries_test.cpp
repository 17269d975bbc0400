// Overlap, ray and sphere cast queries through the physics world.
#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <random>

#include "platform/physics/physics_fixture.h"

using namespace physics_test;

namespace {
constexpr int kUnits = 9;
constexpr int kWalls = 10;
}  // namespace

TEST_F(PhysicsTest, OfAddsOneServiceAndCollidersRegisterWhileEnabled) {
    EXPECT_EQ(&PhysicsWorld::Of(world), &physics);
    SphereCollider& a = Sphere("a", {0, 0, 0}, 1);
    EXPECT_EQ(physics.ColliderCount(), 1u);
    a.SetEnabled(false);
    EXPECT_EQ(physics.ColliderCount(), 0u);
    EXPECT_EQ(Overlap({0, 0, 0}, 5), Names{});
    a.SetEnabled(true);
    EXPECT_EQ(Overlap({0, 0, 0}, 5), Names{"a"});
    a.gameObject().SetActive(false);
    EXPECT_EQ(Overlap({0, 0, 0}, 5), Names{});
}

TEST_F(PhysicsTest, OverlapSphereCountsTouchingAndSortsByDistanceThenId) {
    Sphere("far", {7.5f, 0, 0}, 0.5f);     // surface exactly 7 away
    Sphere("beyond", {0, 0, 7.6f}, 0.5f);  // 7.1 away
    Sphere("near", {3, 0, 0}, 1.0f);       // 2 away
    Sphere("tieB", {0, 0, -5}, 1.0f);      // 4 away, created before tieA
    Sphere("tieA", {-5, 0, 0}, 1.0f);      // 4 away
    Sphere("around", {0, 0, 0}, 0.5f);     // contains the centre
    EXPECT_EQ(Overlap({0, 0, 0}, 7), (Names{"around", "near", "tieB", "tieA", "far"}));
    EXPECT_EQ(Overlap({0, 0, 0}, 0), Names{"around"});
}

TEST_F(PhysicsTest, OverlapSphereOrdersManyResultsAndLongTiesById) {
    // More results than a small sort takes, with one long run of equal distances (every sphere
    // holding the centre is 0 away) and short runs (pairs at the same distance on either side).
    Names expect;
    for (int i = 0; i < 30; ++i) {
        const std::string name = "inside" + std::to_string(i);
        Sphere(name, {0.01f * float(i), 0, 0}, 2.0f + 0.1f * float(29 - i));
        expect.push_back(name);  // created in order: ids ascending
    }
    for (int i = 0; i < 15; ++i) {
        const float at = 10.0f - 0.5f * float(i);  // created farthest first
        Sphere("right" + std::to_string(i), {at, 0, 0}, 0.5f);
        Sphere("left" + std::to_string(i), {-at, 0, 0}, 0.5f);
    }
    for (int i = 14; i >= 0; --i) {
        expect.push_back("right" + std::to_string(i));
        expect.push_back("left" + std::to_string(i));
    }
    EXPECT_EQ(Overlap({0, 0, 0}, 20), expect);
    // A reach whose square passes float range, and one at infinity: the same order.
    EXPECT_EQ(Overlap({0, 0, 0}, 1e30f), expect);
    EXPECT_EQ(Overlap({0, 0, 0}, PhysicsWorld::kInfinity), expect);
}

TEST_F(PhysicsTest, QueriesFilterByLayerMaskAndTriggers) {
    Sphere("unit", {1, 0, 0}, 0.5f, kUnits);
    Sphere("wall", {-1, 0, 0}, 0.5f, kWalls);
    Sphere("sensor", {0, 0, 1}, 0.5f, kUnits, /*trigger=*/true);
    EXPECT_EQ(Overlap({0, 0, 0}, 2, LayerBit(kUnits)), (Names{"unit", "sensor"}));
    EXPECT_EQ(Overlap({0, 0, 0}, 2, LayerBit(kUnits), TriggerQuery::Ignore), Names{"unit"});
    EXPECT_EQ(Overlap({0, 0, 0}, 2, LayerBit(kWalls)), Names{"wall"});
    EXPECT_EQ(Overlap({0, 0, 0}, 2, kNoLayers), Names{});
    // The layer is read when the query runs.
    world.Find("wall")->SetLayer(kUnits);
    EXPECT_EQ(Overlap({0, 0, 0}, 2, LayerBit(kWalls)), Names{});

    auto hit = physics.Raycast({5, 0, 1}, {-1, 0, 0}, 100, LayerBit(kUnits), TriggerQuery::Ignore);
    EXPECT_FALSE(hit);  // only the trigger lies on that line
    hit = physics.Raycast({5, 0, 1}, {-1, 0, 0}, 100, LayerBit(kUnits));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().Name(), "sensor");
}

TEST_F(PhysicsTest, RaycastFindsNearestAndReportsPointNormalDistance) {
    Sphere("second", {10, 0, 0}, 1);
    Box("first", {5, 0, 0}, {1, 4, 4});
    Sphere("aside", {7, 0, 3}, 1);
    const auto hit = physics.Raycast({0, 0, 0}, {2, 0, 0});  // direction need not be unit
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().Name(), "first");
    EXPECT_FLOAT_EQ(hit->distance, 4.5f);
    EXPECT_EQ(hit->point, glm::vec3(4.5f, 0, 0));
    EXPECT_EQ(hit->normal, glm::vec3(-1, 0, 0));

    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {1, 0, 0}, 4.4f));  // maxDistance
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {-1, 0, 0}));       // nothing behind
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 0}));        // no direction
    EXPECT_FALSE(physics.Raycast({NAN, 0, 0}, {1, 0, 0}));
}

TEST_F(PhysicsTest, RaycastStartingInsideHitsThatColliderAtZero) {
    Sphere("outer", {0, 0, 0}, 3);
    Sphere("ahead", {1, 0, 0},
           0.5f);  // nearer along the ray than outer's far side, but outer holds the origin
    const auto hit = physics.Raycast({-1, 0, 0}, {1, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().Name(), "outer");
    EXPECT_EQ(hit->distance, 0.0f);
    EXPECT_EQ(hit->point, glm::vec3(-1, 0, 0));
    EXPECT_EQ(hit->normal, glm::vec3(-1, 0, 0));
}

TEST_F(PhysicsTest, EqualDistanceHitsBreakTiesById) {
    Box("low", {5, 0, 0}, {2, 2, 2});
    Box("high", {5, 0, 0}, {2, 2, 2});
    const auto hit = physics.Raycast({0, 0, 0}, {1, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().Name(), "low");
}

TEST_F(PhysicsTest, SphereCastHitsWhatTheRayMisses) {
    Sphere("post", {5, 0, 1.2f}, 0.5f);
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {1, 0, 0}));
    const auto hit = physics.SphereCast({0, 0, 0}, 0.8f, {1, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().Name(), "post");
    // Centres 1.3 apart at contact: x = 5 - sqrt(1.3^2 - 1.2^2) = 4.5.
    EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
    EXPECT_NEAR(glm::length(hit->point - glm::vec3(5, 0, 1.2f)), 0.5f, 1e-4f);
    EXPECT_FALSE(physics.SphereCast({0, 0, 0}, 0.69f, {1, 0, 0}));
}

TEST_F(PhysicsTest, SphereCastAllListsEveryHitNearestFirst) {
    Sphere("c", {9, 0, 0}, 0.5f);
    Sphere("a", {3, 0, 0}, 0.5f);
    Sphere("b", {6, 0, 0.9f}, 0.5f);
    Sphere("off", {6, 0, 3}, 0.5f);
    Sphere("here", {0, 0, 0.5f}, 0.5f);
    std::vector<RaycastHit> hits;
    physics.SphereCastAll({0, 0, 0}, 0.5f, {1, 0, 0}, 20, kAllLayers, hits);
    Names names;
    for (const auto& h : hits) names.push_back(h.collider->gameObject().Name());
    EXPECT_EQ(names, (Names{"here", "a", "b", "c"}));
    EXPECT_EQ(hits[0].distance, 0.0f);
    // Zero length: what the sphere overlaps where it stands.
    physics.SphereCastAll({3, 0, 0}, 1.0f, {0, 0, 1}, 0, kAllLayers, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].collider->gameObject().Name(), "a");
}

TEST_F(PhysicsTest, OrientedScaledBoxAndBounds) {
    // Size 2 x 1 x 6 scaled 2 x 1 x 1: local half sizes 2, 0.5, 3; turned 90 degrees the long
    // axis lies along world x.
    BoxCollider& box = Box("box", {10, 0, 0}, {2, 1, 6}, YawRotation(90));
    box.transform().SetLocalScale({2, 1, 1});
    const Bounds b = box.Bounds();
    EXPECT_NEAR(b.center.x, 10, 1e-5f);
    EXPECT_NEAR(b.extents.x, 3, 1e-5f);
    EXPECT_NEAR(b.extents.y, 0.5f, 1e-5f);
    EXPECT_NEAR(b.extents.z, 2, 1e-5f);
    physics.SyncTransforms();  // the scale changed after the box joined
    EXPECT_EQ(Overlap({12.9f, 0, 0}, 0), Names{"box"});
    EXPECT_EQ(Overlap({10, 0, 2.1f}, 0), Names{});
    auto hit = physics.Raycast({0, 0, 0}, {1, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 7, 1e-5f);
    hit = physics.Raycast({10, 0, 10}, {0, 0, -1});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 8, 1e-5f);
    EXPECT_NEAR(hit->normal.z, 1, 1e-5f);

    // Turned 45 degrees, a 2 x 2 x 2 box reaches sqrt(2) along x with a sharp edge.
    BoxCollider& diamond = Box("diamond", {0, 0, 20}, {2, 2, 2}, YawRotation(45));
    EXPECT_NEAR(diamond.Bounds().extents.x, std::sqrt(2.0f), 1e-5f);
    EXPECT_EQ(Overlap({1.4f, 0, 20}, 0), Names{"diamond"});
    EXPECT_EQ(Overlap({1.2f, 0, 21.2f}, 0.1f), Names{});  // inside the bounds, outside the box
}

TEST_F(PhysicsTest, CapsuleAxisHeightAndScale) {
    // Height 4 along x, scaled 2 along x: 8 long, tips at x = +-4; the radius keeps its scale 1.
    CapsuleCollider& cap = Capsule("cap", {0, 0, 0}, 0.5f, 4, CapsuleCollider::Direction::X);
    cap.transform().SetLocalScale({2, 1, 1});
    physics.SyncTransforms();
    EXPECT_EQ(Overlap({4.0f, 0, 0}, 0), Names{"cap"});
    EXPECT_EQ(Overlap({4.1f, 0, 0}, 0), Names{});
    EXPECT_EQ(Overlap({0, 0.6f, 0}, 0.1f), Names{"cap"});
    EXPECT_EQ(Overlap({0, 0.61f, 0}, 0.1f), Names{});
    EXPECT_NEAR(cap.Bounds().extents.x, 4.0f, 1e-5f);
    EXPECT_NEAR(cap.Bounds().extents.z, 0.5f, 1e-5f);
    // Turned to stand along z, and a height below twice the radius is a sphere.
    cap.transform().SetRotation(YawRotation(90));
    cap.SetHeight(0.5f);
    EXPECT_EQ(Overlap({0, 0, 0.5f}, 0), Names{"cap"});
    EXPECT_EQ(Overlap({0, 0, 0.51f}, 0), Names{});
}

TEST_F(PhysicsTest, QueriesSeeTheSnapshotUntilTheNextSync) {
    SphereCollider& mover = Sphere("mover", {0, 0, 0}, 0.5f);
    mover.transform().SetPosition({10, 0, 0});
    EXPECT_EQ(Overlap({0, 0, 0}, 1), Names{"mover"});  // still where it joined
    world.RunFrame(1.0f / 60.0f);                      // frames synchronise
    EXPECT_EQ(Overlap({0, 0, 0}, 1), Names{});
    EXPECT_EQ(Overlap({10, 0, 0}, 1), Names{"mover"});
    mover.transform().SetPosition({20, 0, 0});
    world.RunPhysicsStep();  // so do physics steps
    EXPECT_EQ(Overlap({20, 0, 0}, 1), Names{"mover"});
    // A shape change is seen at once.
    mover.SetRadius(3);
    EXPECT_EQ(Overlap({17.5f, 0, 0}, 0), Names{"mover"});
}

TEST_F(PhysicsTest, PickGroundMeetsThePlaneAhead) {
    const auto p = PickGround(Ray{{1, 10, 2}, {1, -2, 0}});
    ASSERT_TRUE(p);
    EXPECT_EQ(*p, glm::vec3(6, 0, 2));
    EXPECT_FALSE(PickGround(Ray{{0, 10, 0}, {1, 0, 0}}));   // parallel
    EXPECT_FALSE(PickGround(Ray{{0, 10, 0}, {0, 1, 0}}));   // away
    EXPECT_FALSE(PickGround(Ray{{0, -1, 0}, {0, -1, 0}}));  // below, going down
    EXPECT_EQ(PickGround(Ray{{3, 0, 4}, {0, 1, 0}}), glm::vec3(3, 0, 4));
    EXPECT_EQ(PickGround(Ray{{0, 5, 0}, {0, -1, 0}}, 2.0f), glm::vec3(0, 2, 0));
}

namespace {

// Random colliders of every kind, and every query checked against testing each collider.
class BroadphaseTest : public PhysicsTest {
  protected:
    std::mt19937 rng{99};
    std::vector<Collider*> all;

    float Uni(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }
    glm::vec3 Spot(float half) { return {Uni(-half, half), Uni(-1, 2), Uni(-half, half)}; }
    void AddRandom(int i, float half = 60) {
        const glm::vec3 at = Spot(half);
        const std::string name = "c" + std::to_string(i);
        switch (i % 3) {
            case 0:
                all.push_back(&Sphere(name, at, Uni(0.2f, 3)));
                break;
            case 1:
                all.push_back(&Capsule(name, at, Uni(0.2f, 1), Uni(0.5f, 6),
                                       static_cast<CapsuleCollider::Direction>(i % 3)));
                break;
            default:
                all.push_back(&Box(name, at, {Uni(0.2f, 8), Uni(0.2f, 3), Uni(0.2f, 8)},
                                   glm::angleAxis(Uni(0, 6.28f), glm::normalize(glm::vec3(
                                                                     Uni(-1, 1), 1, Uni(-1, 1))))));
        }
    }
    // `queries` random overlaps and casts within `half` of the origin, each compared with the
    // exact tests on every collider of `all` at its current pose.
    void ExpectAgreement(int queries, float half) {
        std::vector<Collider*> out;
        for (int q = 0; q < queries; ++q) {
            const glm::vec3 c = Spot(half);
            const float r = Uni(0, 12);
            physics.OverlapSphere(c, r, kAllLayers, out);
            std::vector<std::pair<float, std::int64_t>> expect;
            for (Collider* col : all) {
                const float d = DistanceToPoint(col->ComputeWorldShape(), c);
                if (d <= r + kContactSlop) expect.emplace_back(d, col->InstanceId());
            }
            std::sort(expect.begin(), expect.end());
            ASSERT_EQ(out.size(), expect.size()) << q;
            for (std::size_t k = 0; k < out.size(); ++k)
                EXPECT_EQ(out[k]->InstanceId(), expect[k].second);

            const glm::vec3 o(Uni(-half, half), Uni(-0.4f, 3), Uni(-half, half));
            const glm::vec3 d = glm::normalize(glm::vec3(Uni(-1, 1), Uni(-0.3f, 0.1f), Uni(-1, 1)));
            const float radius = q % 2 ? 0.0f : Uni(0.1f, 2);
            const float maxDistance = q % 3 ? 200.0f : PhysicsWorld::kInfinity;
            std::optional<std::pair<float, std::int64_t>> best;
            std::vector<std::pair<float, std::int64_t>> allHits;
            for (Collider* col : all)
                if (auto h = Sweep(col->ComputeWorldShape(), o, d, radius, maxDistance)) {
                    allHits.emplace_back(h->distance, col->InstanceId());
                    if (!best || allHits.back() < *best) best = allHits.back();
                }
            const auto hit = physics.SphereCast(o, radius, d, maxDistance);
            ASSERT_EQ(hit.has_value(), best.has_value()) << q;
            if (hit) {
                EXPECT_EQ(hit->collider->InstanceId(), best->second) << q;
                // The direction is normalised apart, so the distances agree to float rounding.
                EXPECT_NEAR(hit->distance, best->first, 1e-4f * std::max(1.0f, best->first)) << q;
            }
            std::vector<RaycastHit> hits;
            physics.SphereCastAll(o, radius, d, maxDistance, kAllLayers, hits);
            std::sort(allHits.begin(), allHits.end());
            ASSERT_EQ(hits.size(), allHits.size()) << q;
            for (std::size_t k = 0; k < hits.size(); ++k)
                EXPECT_EQ(hits[k].collider->InstanceId(), allHits[k].second) << q;
        }
    }
};

}  // namespace

// The grid must never change an answer: compare with testing every collider.
TEST_F(BroadphaseTest, AgreesWithBruteForce) {
    for (int i = 0; i < 250; ++i) AddRandom(i);
    all.push_back(&Box("ground", {0, -1, 0}, {400, 0.5f, 400}));  // spans the whole grid
    physics.SyncTransforms();
    for (int i = 250; i < 270; ++i) AddRandom(i);  // joined since the sync
    all[3]->transform().SetPosition({0, 0, 0});
    static_cast<SphereCollider*>(all[3])->SetRadius(5);  // reshaped since the sync
    ExpectAgreement(200, 70);
}

// The grid is kept up to date between synchronisations: colliders walk between cells, leave
// the area it covers, come and go, and ride on moving parents.
TEST_F(BroadphaseTest, AgreesWithBruteForceWhileCollidersMoveJoinAndLeave) {
    for (int i = 0; i < 150; ++i) AddRandom(i, 30);
    GameObject& carrier = Object("carrier", {0, 0, 0});
    for (int i = 0; i < 6; ++i) {
        all.push_back(&Sphere("rider" + std::to_string(i), {0, 0, 0}, 0.7f));
        all.back()->transform().SetParent(&carrier.transform(), false);
        all.back()->transform().SetLocalPosition({float(i) * 2.0f, 0, 0});
    }
    physics.SyncTransforms();
    int next = 150;
    Collider* off = nullptr;
    for (int round = 0; round < 12; ++round) {
        for (std::size_t k = round % 4; k < all.size(); k += 4)  // a quarter walk a little
            if (!all[k]->transform().Parent())
                all[k]->transform().Translate(glm::vec3(Uni(-6, 6), 0, Uni(-6, 6)), Space::World);
        // The carrier moves twice between syncs: its riders must follow both times.
        carrier.transform().SetPosition(Spot(40));
        carrier.transform().SetRotation(glm::angleAxis(Uni(0, 6.28f), glm::vec3(0, 1, 0)));
        if (round % 3 == 0) AddRandom(next++, 150);  // often far outside the area so far
        if (round % 4 == 1) {
            Collider* gone = all[round];
            all.erase(all.begin() + round);
            world.Destroy(gone->gameObject());
        }
        if (off) {  // back on where it was moved while off
            off->SetEnabled(true);
            all.push_back(off);
            off = nullptr;
        } else {
            off = all[all.size() / 2];
            off->SetEnabled(false);
            all.erase(std::find(all.begin(), all.end(), off));
            off->transform().SetPosition(Spot(30));
        }
        world.RunPhysicsStep();
        SCOPED_TRACE(round);
        ExpectAgreement(40, 80);
    }
}
