// The wall check: whether a unit's navigation agent stands within _minimumDistance of the edge
// of the walkable area. Logs "Hit The wall <distance>" or "Not Hit The wall <distance>", the
// true distance to the closest edge, or "Not Hit The wall beyond <_searchRadius>" when no edge
// lies within the search radius; an agent that is not active and enabled, or is off the mesh, is
// not against a wall and logs nothing.
#pragma once

#include "abilities/effects/VYR_Abs_SO_AbilityEffect.h"
#include "platform/navigation/nav_mesh.h"

namespace VYR::Controllers::Abilities {

class VYR_AbilityEffect_CheckWallCollision : public VYR_Abs_SO_AbilityEffect {
  public:
    /// Distance from the edge, world units, under which a unit is against the wall.
    float _minimumDistance = 0.5f;
    /// How far the edge is searched, world units (never below _minimumDistance): a quarter of
    /// the jungle map's width, past the open middle of any lane or base.
    float _searchRadius = 30.0f;
    /// The last query's result (reused between calls).
    platform::NavHit _hit{};

    void InitializeEffect(int duration) override;
    bool ApplyEffect(platform::NavAgent* agent) override;
    using VYR_Abs_SO_AbilityEffect::ApplyEffect;
};

}  // namespace VYR::Controllers::Abilities
