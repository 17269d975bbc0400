#include "platform/physics/physics_world.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <new>

#include "platform/physics/sort_few.h"
#include "platform/scene/game_object.h"

namespace platform {

namespace {

constexpr std::size_t kBucketSortFrom = 16;  // results; fewer are sorted by insertion alone

bool IsFinite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Slab test: does the ray o + t*d, 0 <= t <= tMax, meet the box (origin inside counts)?
bool RayMeetsAabb(const Aabb& box, const glm::vec3& o, const glm::vec3& d, float tMax) {
    // The interval starts at 0, so an origin inside the box passes, and slabs behind the origin
    // empty it. tMax may be infinite.
    float t0 = 0.0f, t1 = tMax;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces never crosses them, so it must already lie between
        // them. Dividing here would give infinities, and NaN for an origin exactly on a face.
        if (d[i] == 0.0f) {
            if (o[i] < box.min[i] || o[i] > box.max[i]) return false;
            continue;
        }
        // For a slab from 2 to 4, origin 0 and direction 0.5, inv is 2 and the ray is inside for t
        // from 4 to 8. A negative direction yields the two ends reversed, hence the swap.
        const float inv = 1.0f / d[i];
        float ta = (box.min[i] - o[i]) * inv, tb = (box.max[i] - o[i]) * inv;
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1) return false;
    }
    return true;
}

// Normalised direction, or nothing for a zero or non-finite one.
std::optional<glm::vec3> UnitDirection(const glm::vec3& direction) {
    if (!IsFinite(direction)) return std::nullopt;
    const float len = std::sqrt(glm::dot(direction, direction));
    // The negated comparison also rejects NaN. Finite but huge components can overflow the dot
    // product to infinity, which the second test catches.
    if (!(len > 0.0f) || !std::isfinite(len)) return std::nullopt;
    return direction / len;
}

}  // namespace

PhysicsWorld::PhysicsWorld(const PhysicsSettings& settings)
    : settings_(settings), grid_(settings.cellSize) {}

PhysicsWorld& PhysicsWorld::Of(World& world) {
    if (PhysicsWorld* existing = world.GetService<PhysicsWorld>()) return *existing;
    return world.AddService<PhysicsWorld>();
}

void PhysicsWorld::PhysicsStep(World&, float) {
    SyncTransforms();
    UpdateVolumes();
}

void PhysicsWorld::Frame(World&, float) {
    SyncTransforms();
}

// --- registry

void PhysicsWorld::Register(Collider& collider) {
    if (collider.slot_ >= 0) return;
    std::uint32_t slot;
    if (free_.empty()) {
        slot = static_cast<std::uint32_t>(bodies_.size());
        bodies_.emplace_back();
        boxes_.emplace_back();
        probes_.emplace_back();
    } else {
        slot = free_.back();
        free_.pop_back();
    }
    collider.slot_ = static_cast<int>(slot);
    collider.contacts_.clear();
    bodies_[slot].collider = &collider;
    bodies_[slot].object = &collider.gameObject();
    bodies_[slot].id = collider.InstanceId();
    Read(slot);
    grid_.Insert(slot, boxes_[slot]);
    ++liveCount_;
}

void PhysicsWorld::Unregister(Collider& collider) {
    if (collider.slot_ < 0) return;
    const auto slot = static_cast<std::uint32_t>(collider.slot_);
    grid_.Remove(slot);
    bodies_[slot].collider = nullptr;
    free_.push_back(slot);
    // Cleared before LeaveVolumes, so a further Unregister of this collider returns at the first
    // check.
    collider.slot_ = -1;
    --liveCount_;
    collider.contacts_.clear();  // a disabled volume says nothing more
    LeaveVolumes(collider);
}

void PhysicsWorld::Refresh(Collider& collider) {
    if (collider.slot_ < 0) return;
    const auto slot = static_cast<std::uint32_t>(collider.slot_);
    Read(slot);
    grid_.Update(slot, boxes_[slot]);
}

void PhysicsWorld::Read(std::uint32_t slot) {
    Body& body = bodies_[slot];
    body.readAt = body.collider->world().PoseClock();
    // Built in place: copying the returned shape through the stack costs more than making it.
    ::new (static_cast<void*>(&body.shape)) WorldShape(body.collider->ComputeWorldShape());
    boxes_[slot] = body.shape.Bounds();
    const WorldShape& shape = body.shape;
    probes_[slot] = Probe{shape.a, shape.radius, shape.b, shape.kind == WorldShape::Kind::Box};
}

void PhysicsWorld::SyncTransforms() {
    for (std::uint32_t slot = 0; slot < bodies_.size(); ++slot) {
        const Body& body = bodies_[slot];
        if (!body.collider || body.collider->transform().PoseChangedAt() <= body.readAt) continue;
        Read(slot);
        grid_.Update(slot, boxes_[slot]);
    }
    // Runs after the loop because the layout is given all boxes, which are up to date only now.
    if (grid_.NeedsRelayout()) grid_.Relayout(boxes_);
}

// --- candidates

bool PhysicsWorld::Accepts(const Body& body, LayerMask mask, TriggerQuery triggers) const {
    const Collider* c = body.collider;
    // The null test must come first: Unregister clears only the collider pointer, so a free slot
    // still holds its old object pointer.
    return c && InMask(mask, body.object->Layer()) &&
           (triggers == TriggerQuery::Include || !c->IsTrigger());
}

RaycastHit PhysicsWorld::ToHit(const Body& body, const SweepHit& hit) {
    return RaycastHit{body.collider, hit.point, hit.normal, hit.distance};
}

// --- queries

std::size_t PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, LayerMask mask,
                                        std::vector<Collider*>& out, TriggerQuery triggers) const {
    out.clear();
    if (!IsFinite(center) || !(radius >= 0.0f)) return 0;
    const float reach = radius + kContactSlop;
    const Aabb query{center - glm::vec3(reach), center + glm::vec3(reach)};
    // A shape lies inside its box, so a box farther than the reach rules the shape out without
    // reading the collider (the margin absorbs rounding). Only boxes are ruled out so: a capsule's
    // own distance costs no more than its box's.
    const float boxReach = reach * 1.0001f + 1e-4f;
    const float boxReachSq = boxReach * boxReach;
    // The grid walk only gathers (a loop small enough to inline); the shapes are read after.
    near_.clear();
    ForEachCandidate(query, [&](std::uint32_t slot) { near_.push_back(slot); });
    // Distances first, kept without a branch (about half the candidates are in reach, so a
    // branch would guess wrong half the time); the filters after, on the few in reach.
    // found_ only grows: it is written past what is kept.
    if (found_.size() < near_.size()) found_.resize(near_.size());
    Found* const first = found_.data();
    std::size_t inReach = 0;
    for (const std::uint32_t slot : near_) {
        const Probe& probe = probes_[slot];
        float d;
        if (probe.box) [[unlikely]] {
            d = boxes_[slot].DistanceSq(center) > boxReachSq
                    ? kInfinity
                    : BoxDistanceToPoint(bodies_[slot].shape, center);
        } else {
            d = CapsuleDistanceToPoint(probe.a, probe.b, probe.radius, center);
        }
        const std::uint32_t distanceBits =
            std::bit_cast<std::uint32_t>(d) & 0x7fffffffu;  // -0 is 0
        first[inReach] = Found{distanceBits} << 32 | slot;
        inReach += d <= reach;  // not NaN
    }
    const auto slotOf = [](Found f) { return static_cast<std::uint32_t>(f); };
    Found* last = first;
    for (const Found* f = first; f < first + inReach; ++f)
        if (Accepts(bodies_[slotOf(*f)], mask, triggers)) *last++ = *f;
    const auto count = static_cast<std::size_t>(last - first);
    if (count <= kBucketSortFrom) {
        SortFew(first, last, std::less<Found>{});
    } else {
        // Colliders spread over the sphere's area, so the squared distance spreads evenly.
        const std::size_t buckets = count;
        const float scale = static_cast<float>(buckets) / (reach * reach);
        SortByBuckets(
            first, last, buckets,
            [&](Found f) {
                const float d = std::bit_cast<float>(static_cast<std::uint32_t>(f >> 32));
                const float at = d * d * scale;  // NaN only past float range: the last bucket
                return at < static_cast<float>(buckets) ? static_cast<std::size_t>(at)
                                                        : buckets - 1;
            },
            sortScratch_, sortCounts_);
    }
    // Equal distances (colliders around the centre are all at 0) go by id, not slot.
    for (Found* run = first; run < last;) {
        Found* end = run + 1;
        while (end < last && *end >> 32 == *run >> 32) ++end;
        if (end - run > 1)
            SortFew(run, end, [&](Found a, Found b) {
                return bodies_[slotOf(a)].id < bodies_[slotOf(b)].id;
            });
        run = end;
    }
    for (const Found* f = first; f < last; ++f) out.push_back(bodies_[slotOf(*f)].collider);
    return out.size();
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, LayerMask mask,
                                                TriggerQuery triggers) const {
    // A ray is a sphere of radius 0, so both casts share the same tie and touch rules.
    return SphereCast(origin, 0.0f, direction, maxDistance, mask, triggers);
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(const glm::vec3& origin, float radius,
                                                   const glm::vec3& direction, float maxDistance,
                                                   LayerMask mask, TriggerQuery triggers) const {
    const auto dir = UnitDirection(direction);
    if (!dir || !IsFinite(origin) || !(radius >= 0.0f) || !std::isfinite(radius) ||
        !(maxDistance >= 0.0f))
        return std::nullopt;
    const glm::vec3 d = *dir;
    std::optional<CastHit> best;
    ForEachCandidateAlong(origin, d, maxDistance, radius, [&](float tEnter, std::uint32_t slot) {
        // Returning false ends the grid walk, since later candidates cannot be nearer than the
        // best hit. The comparison is strict: a candidate entering at exactly the best distance
        // may still win by a lower id. Slots the grid keeps apart arrive with tEnter 0 and are
        // never cut off here.
        if (best && tEnter > best->hit.distance) return false;
        const Body& body = bodies_[slot];
        if (!Accepts(body, mask, triggers)) return true;
        // The search shortens with each better hit: once something is hit at 5, later boxes and
        // sweeps are tested only up to 5.
        const float limit = best ? std::min(best->hit.distance, maxDistance) : maxDistance;
        // Growing the box by the radius turns the moving sphere into a ray. The grown box has
        // square corners and so may let a miss through, but Sweep settles that.
        if (!RayMeetsAabb(boxes_[slot].Inflated(radius + kContactSlop), origin, d, limit))
            return true;
        const auto hit = Sweep(body.shape, origin, d, radius, limit);
        if (!hit) return true;
        // With a best hit at distance 5 and id 9, a hit at 5 with id 4 replaces it and one with id
        // 12 does not. Meeting the same collider again changes nothing.
        if (!best || hit->distance < best->hit.distance ||
            (hit->distance == best->hit.distance && body.id < best->id))
            best = CastHit{slot, body.id, *hit};
        return true;
    });
    if (!best) return std::nullopt;
    return ToHit(bodies_[best->slot], best->hit);
}

std::size_t PhysicsWorld::SphereCastAll(const glm::vec3& origin, float radius,
                                        const glm::vec3& direction, float maxDistance,
                                        LayerMask mask, std::vector<RaycastHit>& out,
                                        TriggerQuery triggers) const {
    out.clear();
    const auto dir = UnitDirection(direction);
    if (!dir || !IsFinite(origin) || !(radius >= 0.0f) || !std::isfinite(radius) ||
        !(maxDistance >= 0.0f))
        return 0;
    const glm::vec3 d = *dir;
    casts_.clear();
    // Every hit is wanted, so the walk is never stopped early and the limit stays at maxDistance.
    ForEachCandidateAlong(origin, d, maxDistance, radius, [&](float, std::uint32_t slot) {
        const Body& body = bodies_[slot];
        if (!Accepts(body, mask, triggers)) return true;
        if (!RayMeetsAabb(boxes_[slot].Inflated(radius + kContactSlop), origin, d, maxDistance))
            return true;
        if (const auto hit = Sweep(body.shape, origin, d, radius, maxDistance))
            casts_.push_back(CastHit{slot, body.id, *hit});
        return true;
    });
    // A collider spanning several cells is met several times, always with the same hit.
    std::sort(casts_.begin(), casts_.end(),
              [](const CastHit& a, const CastHit& b) { return a.slot < b.slot; });
    // std::unique removes only neighbours, which is why the sort by slot comes first: slots 3, 1,
    // 3 become 1, 3, 3 and then 1, 3.
    casts_.erase(std::unique(casts_.begin(), casts_.end(),
                             [](const CastHit& a, const CastHit& b) { return a.slot == b.slot; }),
                 casts_.end());
    // The slot order served only to drop repeats; this second sort gives the order callers see.
    std::sort(casts_.begin(), casts_.end(), [](const CastHit& a, const CastHit& b) {
        return a.hit.distance != b.hit.distance ? a.hit.distance < b.hit.distance : a.id < b.id;
    });
    for (const CastHit& c : casts_) out.push_back(ToHit(bodies_[c.slot], c.hit));
    return out.size();
}

}  // namespace platform
