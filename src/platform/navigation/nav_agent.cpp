/*
 * Keeps an agent's settings and passes its movement calls and state queries to the world's
 * Navigation service, looked up afresh on each call. Enabling registers the agent there and
 * disabling removes it. Without a service, queries return empty values and orders do nothing,
 * except Move, which shifts the transform itself.
 */
#include "platform/navigation/nav_agent.h"

#include <algorithm>
#include <cmath>

#include "platform/navigation/navigation.h"
#include "platform/scene/state_hasher.h"
#include "platform/scene/world.h"

namespace platform {

// The bound is the first argument of std::max, so NaN, which compares false, gives the bound:
// SetSpeed(NaN) stores 0, as does SetSpeed(-2).
void NavAgent::SetSpeed(float unitsPerSecond) {
    speed_ = std::max(0.0f, unitsPerSecond);
}
void NavAgent::SetAcceleration(float unitsPerSecondSquared) {
    acceleration_ = std::max(0.01f, unitsPerSecondSquared);
}
void NavAgent::SetStoppingDistance(float distance) {
    stoppingDistance_ = std::max(0.0f, distance);
}
void NavAgent::SetRadius(float radius) {
    radius_ = std::max(0.01f, radius);
}
void NavAgent::SetHeight(float height) {
    height_ = std::max(0.01f, height);
}

Navigation* NavAgent::Service() const {
    return world().GetService<Navigation>();
}

void NavAgent::OnEnable() {
    if (Navigation* nav = Service()) nav->Register(*this);
}

void NavAgent::OnDisable() {
    if (Navigation* nav = Service()) nav->Unregister(*this);
}

bool NavAgent::SetDestination(const glm::vec3& target) {
    Navigation* nav = Service();
    return IsActiveAndEnabled() && nav && nav->SetDestination(*this, target);
}

void NavAgent::ResetPath() {
    if (Navigation* nav = Service()) nav->ResetPath(*this);
}

bool NavAgent::Warp(const glm::vec3& position) {
    Navigation* nav = Service();
    return IsActiveAndEnabled() && nav && nav->Warp(*this, position);
}

void NavAgent::Move(const glm::vec3& offset) {
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y) || !std::isfinite(offset.z))
        return;  // would poison the crowd's corridor
    Navigation* nav = Service();
    // When the service takes the move, the transform must not be shifted again below, or the
    // offset would count twice.
    if (IsActiveAndEnabled() && nav && nav->Move(*this, offset)) return;
    transform().SetPosition(transform().Position() + offset);
}

bool NavAgent::IsOnNavMesh() const {
    const Navigation* nav = Service();
    return nav && nav->IsOnMesh(*this);
}

bool NavAgent::HasPath() const {
    const Navigation* nav = Service();
    return nav && nav->HasPath(*this);
}

bool NavAgent::PathPending() const {
    const Navigation* nav = Service();
    return nav && nav->PathPending(*this);
}

// The 0 returned without a service looks the same as having arrived; HasPath tells the two apart.
float NavAgent::RemainingDistance() const {
    const Navigation* nav = Service();
    return nav ? nav->RemainingDistance(*this) : 0.0f;
}

glm::vec3 NavAgent::Velocity() const {
    const Navigation* nav = Service();
    return nav ? nav->Velocity(*this) : glm::vec3(0.0f);
}

std::uint32_t NavAgent::AreaMaskUnder() const {
    const Navigation* nav = Service();
    return nav ? nav->AreaMaskUnder(*this) : 0u;
}

std::optional<NavHit> NavAgent::FindClosestEdge(float maxRadius) const {
    const Navigation* nav = Service();
    // Both the service and its mesh can be absent, so each is tested before Mesh() is dereferenced
    // below.
    if (!nav || !nav->Mesh() || !IsOnNavMesh()) return std::nullopt;
    return nav->Mesh()->FindClosestEdge(transform().Position(), maxRadius);
}

// The cached remaining distance stays out: it is mutable, so a mere query may change it.
// destination_ counts even while hasDestination_ is false.
void NavAgent::HashState(StateHasher& hasher) const {
    hasher.Add(IsOnNavMesh());
    hasher.Add(hasDestination_);
    hasher.Add(destination_);
    hasher.Add(Velocity());
}

}  // namespace platform
