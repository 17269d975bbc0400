// The river monster's model: every number and flag of one monster behind properties whose
// setters raise the change events of the capability interfaces; no behaviour beyond the setters'
// rules.
//
// Event kinds beyond the fighter properties (FighterProperties):
//   IsInCombat    change-only
//   IsStun        every-set
//
// AreChainsBroken is a plain field: the chain-breaking view sets it once and nothing resets it,
// so a monster that left combat slams at once when it is attacked again. A fresh monster (made
// from the object template) always starts chained.
#pragma once

#include "actors/common/CombatStateProperties.h"
#include "actors/common/FighterProperties.h"
#include "core/interfaces/ICrowdControllable.h"
#include "core/props/Props.h"
#include "core/rules/TargetGeometry.h"
#include "platform/scene/component.h"

namespace VYR::Actor::RiverMonster {

class VYR_RiverMonster_Actor : public platform::Component,
                               public FighterProperties,
                               public CombatStateProperties,
                               public virtual ICrowdControllable {
  public:
    /// Seconds the chains take to break on the first entry into combat.
    static constexpr float kBreakingChainsDuration = 2.0f;

    VYR_RiverMonster_Actor() : FighterProperties(VYR_ETargetDescription::Monster) {}

    /// Set true once by the chain-breaking view; read by the combat loop.
    bool AreChainsBroken = false;
    float BreakingChainsDuration() const { return kBreakingChainsDuration; }

    // --- ITargettable
    platform::Transform& Transform() const override { return transform(); }
    glm::vec2 Position() const override { return GroundPosition(transform()); }

    // --- ICrowdControllable
    /// Raised on every set; the stun reaction (a crowd-control controller on the monster's
    /// object) listens to it. Nothing in the jungle stuns the monster yet.
    platform::Event<bool>& OnIsStun() override { return _onIsStun; }
    bool IsStun() const override { return _isStun; }
    // A second stun during the first still raises, which lets a listener react to each one.
    // Setting false on a monster that is not stunned raises too.
    void SetIsStun(bool value) override { Props::EverySet(_isStun, value, _onIsStun); }

    // Team, target, shield and attack numbers are left out, so two models that differ only in
    // those hash the same.
    void HashState(platform::StateHasher& hasher) const override;

  private:
    bool _isStun = false;
    platform::Event<bool> _onIsStun;
};

}  // namespace VYR::Actor::RiverMonster
