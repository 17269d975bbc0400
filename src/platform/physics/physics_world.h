// The collision world: the enabled colliders of a World, queries on them, and trigger volumes.
//
// Snapshot. The physics world keeps each enabled collider's shape in world space as read from
// its transform at the last synchronisation: at the end of every physics step (before the
// trigger volumes are updated), at the end of every frame, and on SyncTransforms(). Queries see
// that snapshot, so an object moved since is found where it was. A collider that is enabled or
// reshaped in between joins the snapshot at once, at its current pose. A synchronisation reads
// again only the colliders whose transforms changed since their last reading (the world's pose
// clock): standing colliders (towers, walls, the ground) cost nothing per step.
//
// Broadphase and narrow phase. A uniform grid over the ground plane (x, z), kept up to date as
// colliders join, leave and move between cells, proposes candidates; exact tests on spheres,
// capsules and oriented boxes decide (shape.h, sweep.h). Touching counts as contact (within
// kContactSlop).
//
// Queries take a LayerMask tested against each collider's object layer and say whether trigger
// volumes count (by default they do, as solid colliders). Results are deterministic: ordered by
// distance, ties by the collider's InstanceId. A cast that starts inside or touching a shape
// hits it at distance 0.
//
// Trigger volumes. After each synchronisation in the physics step, every enabled trigger
// collider gathers the colliders touching it whose layer is in its TriggerMask (colliders on
// its own object excepted; other volumes only when it SensesVolumes), sorted by InstanceId, and
// compares them with its previous set. All exits go out first, then all enters; each in volume id
// order, then collider id order. A contact is told to the enabled ITriggerListener components of
// the volume's object (argument: the other collider) and of the other collider's object (argument:
// the volume), except when the other collider is itself a volume that senses volumes and whose mask
// holds this volume's layer: it hears the contact as its own, once.
//   - A volume enabled over colliders reports them entering at the next physics step.
//   - A volume that is disabled (or stops being a trigger) drops its contacts silently.
//   - A collider disabled or destroyed while inside volumes leaves them at once: each volume's
//     object hears OnTriggerExit; the collider's own object too, unless it is itself being
//     deactivated or destroyed.
//   The calls go out once every volume's set is compared (the step's contacts are buffered
//   first, as physics engines hand out contacts after their step): listeners may move, destroy,
//   enable or disable colliders meanwhile; a move is seen at the next step, and a contact that
//   ended before its enter went out is not reported at all.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/ray.h"
#include "platform/physics/shape.h"
#include "platform/physics/sweep.h"
#include "platform/physics/uniform_grid.h"
#include "platform/refs/ref.h"
#include "platform/scene/world.h"

namespace platform {

/// Whether trigger volumes take part in a query.
enum class TriggerQuery { Include, Ignore };

struct RaycastHit {
    Collider* collider = nullptr;
    /// Contact point on the collider's surface (the origin's closest point when starting inside).
    glm::vec3 point{0.0f};
    /// Unit surface normal at the contact, facing the caster (-direction when starting inside).
    glm::vec3 normal{0.0f};
    /// Travel along the direction until contact, world units.
    float distance = 0.0f;
};

struct PhysicsSettings {
    /// Preferred broadphase cell edge, world units (> 0). Grows when the colliders spread over
    /// more than UniformGrid::kMaxCells cells.
    float cellSize = 8.0f;
};

class PhysicsWorld final : public WorldService {
  public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    explicit PhysicsWorld(const PhysicsSettings& settings = {});

    /// The physics world of `world`, added on first use. Add it at scene set-up when a collider
    /// could first be enabled from inside another service's step.
    static PhysicsWorld& Of(World& world);

    /// Late among services, so that those moving objects (navigation) have run.
    int Order() const override { return 1000; }
    /// Synchronises, then updates the trigger volumes and delivers their notifications.
    void PhysicsStep(World&, float dt) override;
    /// Synchronises.
    void Frame(World&, float dt) override;

    /// Re-reads the pose and shape of every enabled collider whose transform changed since it
    /// was last read, and brings the broadphase up to date.
    void SyncTransforms();

    // Queries. Returned colliders stay valid until the end of the current step (destruction is
    // deferred); keep Refs, not pointers, beyond that. A non-finite input or a zero direction
    // finds nothing.

    /// Colliders within `radius` (>= 0, world units) of `center`: a collider whose surface is
    /// exactly `radius` away is inside. Replaces the contents of `out`; returns its size.
    std::size_t OverlapSphere(const glm::vec3& center, float radius, LayerMask mask,
                              std::vector<Collider*>& out,
                              TriggerQuery triggers = TriggerQuery::Include) const;
    /// Nearest collider along the ray within `maxDistance` (world units, >= 0).
    std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                      float maxDistance = kInfinity, LayerMask mask = kAllLayers,
                                      TriggerQuery triggers = TriggerQuery::Include) const;
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                      LayerMask mask = kAllLayers,
                                      TriggerQuery triggers = TriggerQuery::Include) const {
        return Raycast(ray.origin, ray.direction, maxDistance, mask, triggers);
    }
    /// Nearest collider touched by a sphere of `radius` moved along the ray.
    std::optional<RaycastHit> SphereCast(const glm::vec3& origin, float radius,
                                         const glm::vec3& direction, float maxDistance = kInfinity,
                                         LayerMask mask = kAllLayers,
                                         TriggerQuery triggers = TriggerQuery::Include) const;
    /// Every collider the moving sphere touches (one hit each), nearest first. With
    /// `maxDistance` 0 it lists the colliders the sphere overlaps where it stands. Replaces the
    /// contents of `out`; returns its size.
    std::size_t SphereCastAll(const glm::vec3& origin, float radius, const glm::vec3& direction,
                              float maxDistance, LayerMask mask, std::vector<RaycastHit>& out,
                              TriggerQuery triggers = TriggerQuery::Include) const;

    /// Enabled colliders.
    std::size_t ColliderCount() const { return liveCount_; }
    /// Exact shape tests the trigger volumes have made since the world began: the work of the
    /// contact sets, counted (a deterministic measure of their cost, where time is not).
    std::uint64_t VolumePairTests() const { return volumePairTests_; }

  private:
    friend class Collider;

    struct Body {
        Collider* collider = nullptr;        // null while the slot is free
        const GameObject* object = nullptr;  // the collider's (read for its layer: one hop less)
        std::int64_t id = 0;
        WorldShape shape;
        std::uint64_t readAt = 0;  // World::PoseClock() when the shape was read
    };
    // What an overlap search reads of every candidate, packed (half a cache line) apart from the
    // body: a capsule's core and radius; a box is only marked, its distance read from the body.
    struct Probe {
        glm::vec3 a{0.0f};
        float radius = 0.0f;
        glm::vec3 b{0.0f};
        bool box = false;
    };
    // An overlap search's candidate as one sortable key: its distance's bits (>= 0, so they
    // order as the floats do) above its slot.
    using Found = std::uint64_t;
    struct Touch {  // a collider in a trigger volume
        std::int64_t id;
        std::uint32_t slot;
    };
    struct CastHit {
        std::uint32_t slot;
        std::int64_t id;
        SweepHit hit;
    };
    struct TriggerEvent {
        Ref<Collider> volume;
        Ref<Collider> other;
        bool enter;
    };

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Refresh(Collider& collider);
    /// Reads the collider's shape into its slot.
    void Read(std::uint32_t slot);

    bool Accepts(const Body& body, LayerMask mask, TriggerQuery triggers) const;
    template <class Fn>
    void ForEachCandidate(const Aabb& box, Fn&& fn) const;
    template <class Fn>
    void ForEachCandidateAlong(const glm::vec3& o, const glm::vec3& d, float maxDistance,
                               float radius, Fn&& fn) const;
    static RaycastHit ToHit(const Body& body, const SweepHit& hit);

    // Trigger volumes (trigger_step.cpp).
    void UpdateVolumes();
    void DiffVolume(std::uint32_t slot);
    void Deliver(std::vector<TriggerEvent>& events);
    void LeaveVolumes(Collider& leaving);

    PhysicsSettings settings_;
    std::vector<Body> bodies_;
    std::vector<Aabb> boxes_;          // per body slot
    std::vector<Probe> probes_;        // per body slot
    std::vector<std::uint32_t> free_;  // slots to reuse
    std::size_t liveCount_ = 0;
    std::uint64_t volumePairTests_ = 0;
    UniformGrid grid_;

    // Scratch buffers: kept so a steady step allocates nothing.
    mutable std::vector<Found> found_;
    mutable std::vector<Found> sortScratch_;
    mutable std::vector<std::uint32_t> sortCounts_;
    std::vector<Touch> touching_;
    mutable std::vector<std::uint32_t> near_;  // broadphase candidates of a query
    mutable std::vector<CastHit> casts_;
    std::vector<std::uint32_t> volumes_;
    std::vector<TriggerContact> nextContacts_;
    std::vector<TriggerEvent> events_;
    std::vector<TriggerEvent> enters_;
};

template <class Fn>
void PhysicsWorld::ForEachCandidate(const Aabb& box, Fn&& fn) const {
    grid_.ForEachNear(box, fn);
    for (std::uint32_t slot : grid_.Apart()) fn(slot);
}

template <class Fn>
void PhysicsWorld::ForEachCandidateAlong(const glm::vec3& o, const glm::vec3& d, float maxDistance,
                                         float radius, Fn&& fn) const {
    // fn(tEnter, slot) returns false once nothing beyond tEnter can matter.
    grid_.ForEachAlongRay(o, d, maxDistance, radius, fn);
    for (std::uint32_t slot : grid_.Apart()) fn(0.0f, slot);
}

}  // namespace platform
