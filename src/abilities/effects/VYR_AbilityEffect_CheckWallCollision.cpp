/*
 * Asks the navigation agent for its closest edge and compares that distance with _minimumDistance.
 * Each successful query overwrites _hit and logs one line; a failed one leaves _hit as it was.
 */
#include "abilities/effects/VYR_AbilityEffect_CheckWallCollision.h"

#include <algorithm>
#include <sstream>

#include "platform/log/assert.h"
#include "platform/log/log.h"
#include "platform/navigation/nav_agent.h"

namespace VYR::Controllers::Abilities {

void VYR_AbilityEffect_CheckWallCollision::InitializeEffect(int /*duration*/) {
    VYR_ASSERT(false, "VYR_AbilityEffect_CheckWallCollision::InitializeEffect is not implemented");
}

bool VYR_AbilityEffect_CheckWallCollision::ApplyEffect(platform::NavAgent* agent) {
    if (!agent || !agent->IsActiveAndEnabled()) return false;
    // The radius never falls below the threshold, so an edge near enough to count is within the
    // search.
    const float radius = std::max({_searchRadius, _minimumDistance, 0.0f});
    const auto hit = agent->FindClosestEdge(radius);
    if (!hit) return false;
    _hit = *hit;
    // Strictly less: with the default 0.5, an edge at 0.3 counts and one at exactly 0.5 does not.
    const bool againstWall = _hit.distance < _minimumDistance;
    std::ostringstream line;
    line << (againstWall ? "Hit The wall " : "Not Hit The wall ");
    // The search reports its radius when it found no edge within it.
    if (_hit.distance >= radius)
        line << "beyond " << radius;
    else
        line << _hit.distance;
    platform::Log::Info(line.str());
    return againstWall;
}

}  // namespace VYR::Controllers::Abilities
