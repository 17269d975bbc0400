// A minion's model: every number and flag of one minion behind properties whose setters raise
// the change events of the capability interfaces; no behaviour beyond the setters' rules.
//
// Event kinds beyond the fighter properties (FighterProperties):
//   HasAttacked       setting true stores true and raises OnAttack(true) every time; false: nothing
//   IsMoving, Speed, IsStealth, CurrentNavigationLayer, IsInCombat   change-only
//   TrueDamage        silent
// OnPositionChange is declared and never raised. No rule sets Speed (a minion walks at its
// navigation agent's speed), IsInCombat or TrueDamage, and none regenerates its hit points.
#pragma once

#include <cstdint>

#include "actors/common/CombatStateProperties.h"
#include "actors/common/FighterProperties.h"
#include "actors/common/LaneNPCProperties.h"
#include "actors/common/MovableProperties.h"
#include "actors/common/NavigationProperties.h"
#include "actors/minion/SMinionActorComponentMap.h"
#include "core/props/Props.h"
#include "core/rules/TargetGeometry.h"
#include "platform/scene/component.h"

namespace VYR::Actor::Minion {

class VYR_Minion_Actor : public platform::Component,
                         public FighterProperties,
                         public NavigationProperties,
                         public LaneNPCProperties,
                         public MovableProperties,
                         public CombatStateProperties {
  public:
    VYR_Minion_Actor() : FighterProperties(VYR_ETargetDescription::Minion, "Minions") {}

    /// References to the minion's own components (authored by its object template).
    SMinionActorComponentMap& ComponentMap() { return _componentMap; }
    const SMinionActorComponentMap& ComponentMap() const { return _componentMap; }

    // --- ITargettable / IMovable
    platform::Transform& Transform() const override { return transform(); }
    glm::vec2 Position() const override { return GroundPosition(transform()); }

    /// Stays 0 for a minion. Silent.
    std::int32_t TrueDamage() const { return _trueDamage; }
    void SetTrueDamage(std::int32_t value) { Props::Silent(_trueDamage, value); }

    void HashState(platform::StateHasher& hasher) const override;

  private:
    SMinionActorComponentMap _componentMap;
    std::int32_t _trueDamage = 0;
};

}  // namespace VYR::Actor::Minion
