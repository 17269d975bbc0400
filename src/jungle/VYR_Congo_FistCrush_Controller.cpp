/*
 * Carries a slam from request to damage in three linked steps. A request claims the ability by
 * moving it from USABLE to USED, a timed routine opens the hit volume, and the trigger callbacks
 * this brings deal the damage, one unit per call.
 */
#include "jungle/VYR_Congo_FistCrush_Controller.h"

#include <algorithm>

#include "combat/damage/AbilityDamageLanding.h"

namespace VYR::Controllers::Abilities {

void VYR_Congo_FistCrush_Controller::Awake() {
    VYR_Abs_NPCAblity_Controller::Awake();
    if (!_hitVolume) _hitVolume = GetComponent<platform::Collider>();
    if (!_monsterActor)
        _monsterActor =
            gameObject().GetComponentInParent<Actor::RiverMonster::VYR_RiverMonster_Actor>();
}

void VYR_Congo_FistCrush_Controller::TriggerAbility() {
    auto* ability = Actor();
    if (!ability || ability->IsOnCooldown()) return;
    if (ability->AbilityCurrentState() != EAbilityState::USABLE) return;
    // Set before the routine starts: IsOnCooldown stays false until the slam ends, so during the
    // delay only this state turns a second request away.
    ability->SetAbilityCurrentState(EAbilityState::USED);
    _abilityCoroutineHandle = StartRoutine(platform::Segment::Physics, _AbilityCoroutine());
}

platform::Routine VYR_Congo_FistCrush_Controller::_AbilityCoroutine() {
    co_await platform::WaitSeconds{_delayBeforeDamage};
    EnableHitVolume(true);
    // The volume has to stay enabled across a physics step for overlaps to be reported; disabling
    // it at once would hit nothing.
    co_await platform::NextTick{};
    EnableHitVolume(false);
    if (auto* ability = Actor()) ability->SetIsOnCooldown(true);
}

void VYR_Congo_FistCrush_Controller::EnableHitVolume(bool enabled) {
    if (platform::Collider* volume = _hitVolume.Get()) volume->SetEnabled(enabled);
}

void VYR_Congo_FistCrush_Controller::OnTriggerEnter(platform::Collider& other) {
    auto* ability = Actor();
    auto* monster = _monsterActor.Get();
    const Maps::VYR_SO_Targettable_Map* map = TargetMap.get();
    if (!ability || !monster || !map || !map->IsTarget(other.gameObject())) return;
    Actor::ITargettable* unit = map->GetTargettable(other.gameObject());
    const auto& kinds = ability->DefaultTargetingPriority();
    // Only membership counts, not position in the list; with an empty list the slam hurts no one.
    if (!unit || !unit->IsAlive() ||
        std::find(kinds.begin(), kinds.end(), unit->TargetDescription()) == kinds.end())
        return;
    Controllers::Attack::Implementation::LandAbilityDamages(ability->AbilityDamages(), 1, monster,
                                                            unit);
}

}  // namespace VYR::Controllers::Abilities
