// Jelina's auto-attack: the ranged one, whose projectiles feed her Wind of Fire. Each hit on a
// hero or monster (minions and towers are never tracked) adds to that target's record; the
// MaxStackCount-th hit within the records' time logs "WIND OF FIRE", burns the target
// (TargetToBurn) and forgets it, so the next hit starts a new record at 1. A record whose last
// hit is TimeToRemoveFromTracked seconds old is dropped without a burn.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "abilities/autoattack/TargetHitTimed.h"
#include "abilities/autoattack/VYR_Hero_RangeAutoAttack_Controller.h"
#include "actors/abilities/jelina/VYR_Jelina_WindOfFire_Actor.h"

namespace VYR::Controllers::Abilities {

class VYR_Jelina_AutoAttack_Controller final : public VYR_Hero_RangeAutoAttack_Controller {
  public:
    static constexpr const char* kBurnLog = "WIND OF FIRE";

    // --- authored
    platform::Ref<Actors::Abilities::VYR_Jelina_WindOfFire_Actor> _passiveAbilityActor;

    void Initialize() override;
    /// One of her projectiles hit `target`.
    void AddToControllList(Actor::ITargettable* target);
    const std::vector<std::unique_ptr<TargetHitTimed>>& TargetHitList() const {
        return _targetHitList;
    }

    void HashState(platform::StateHasher& h) const override;

  protected:
    void BeforeInitiate(Actor::Projectile::VYR_Projectile_Actor& projectile) override;

  private:
    void RemoveTargetFromTracked(TargetHitTimed& record);

    std::vector<std::unique_ptr<TargetHitTimed>> _targetHitList;
    std::vector<platform::Subscription> _hitSubscriptions;
    std::vector<std::pair<TargetHitTimed*, platform::Subscription>> _expirySubscriptions;
    /// The record removed last, kept until the next removal: it may be removed from inside its
    /// own expiry event.
    std::unique_ptr<TargetHitTimed> _retired;
};

}  // namespace VYR::Controllers::Abilities
