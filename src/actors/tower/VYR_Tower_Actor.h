// A tower's model: every number and flag of one tower behind properties whose setters raise the
// change events of the capability interfaces, plus the link to the tower before it in its lane.
// No behaviour beyond the setters' rules; towers never move.
//
// Event kinds beyond the fighter properties (FighterProperties):
//   HasAttacked       setting true stores true and raises OnAttack(true) every time; false: nothing
//   IsInCombat        change-only (the tower's combat-state controller)
//   PreviousTower     see SetPreviousTower
//   TrueDamage        silent
// No tower rule sets TrueDamage or regenerates hit points.
#pragma once

#include <cstdint>

#include "actors/common/CombatStateProperties.h"
#include "actors/common/FighterProperties.h"
#include "actors/common/LaneNPCProperties.h"
#include "core/props/Props.h"
#include "core/rules/TargetGeometry.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"

namespace VYR::Actors::Tower {

using Actor::ITargettable;

class VYR_Tower_Actor : public platform::Component,
                        public Actor::FighterProperties,
                        public Actor::LaneNPCProperties,
                        public Actor::CombatStateProperties {
  public:
    VYR_Tower_Actor() : FighterProperties(VYR_ETargetDescription::Tower, "Tower") {}

    // --- ITargettable
    platform::Transform& Transform() const override { return transform(); }
    glm::vec2 Position() const override { return Actor::GroundPosition(transform()); }

    /// Stays 0 for a tower. Silent.
    std::int32_t TrueDamage() const { return _trueDamage; }
    void SetTrueDamage(std::int32_t value) { Props::Silent(_trueDamage, value); }

    // --- the lane link
    /// The tower before this one in its lane; none for T1 and the nexus. An identical value is
    /// ignored; any other is stored and raises OnPreviousTowerChange() unless it is none.
    platform::Event<>& OnPreviousTowerChange() { return _onPreviousTowerChange; }
    // Gives only the ITargettable view of the linked tower, and null when there is no link, so
    // callers must check before using it.
    ITargettable* PreviousTower() const { return _previousTower.Get(); }
    // Storing before raising lets listeners, who get no argument, read the new link through
    // PreviousTower. Setting A, A, null, B raises on the first A and on B only. Clearing the link
    // is therefore silent, and a listener still tied to the old tower has to find that out by
    // other means.
    void SetPreviousTower(ITargettable* tower) {
        if (_previousTower.Get() == tower) return;
        _previousTower = tower;
        if (tower) _onPreviousTowerChange.Raise();
    }

    // Covers just team, life, current and maximum hit points, and targetability. A difference in
    // another field, such as the target or the shield, does not show in the hash by itself.
    void HashState(platform::StateHasher& hasher) const override;

  private:
    std::int32_t _trueDamage = 0;
    platform::Ref<ITargettable> _previousTower;
    // Carries no argument; listeners read PreviousTower, which is already updated when this is
    // raised.
    platform::Event<> _onPreviousTowerChange;
};

}  // namespace VYR::Actors::Tower
