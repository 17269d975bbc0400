// The wall check: whether a unit's navigation agent stands within _minimumDistance of the edge
// of the walkable area. Logs "Hit The wall <distance>" or "Not Hit The wall <distance>"; an
// agent that is not active and enabled, or is off the mesh, is not against a wall and logs
// nothing.
#pragma once

#include "abilities/effects/VYR_Abs_SO_AbilityEffect.h"
#include "platform/navigation/nav_mesh.h"

namespace VYR::Controllers::Abilities {

class VYR_AbilityEffect_CheckWallCollision : public VYR_Abs_SO_AbilityEffect {
  public:
    /// How far beyond _minimumDistance the edge is searched: the logged distance is exact up
    /// to there and reads as that radius past it.
    static constexpr float kSearchMargin = 5.0f;

    /// Distance from the edge, world units, under which a unit is against the wall.
    float _minimumDistance = 0.5f;
    /// The last query's result (reused between calls).
    platform::NavHit _hit{};

    void InitializeEffect(int duration) override;
    bool ApplyEffect(platform::NavAgent* agent) override;
    using VYR_Abs_SO_AbilityEffect::ApplyEffect;
};

}  // namespace VYR::Controllers::Abilities
