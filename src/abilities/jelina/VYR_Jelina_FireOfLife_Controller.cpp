/*
 * Runs queen mode with three independent routines: the mana drain, the fire pulses and the shield.
 * Switching on starts the drain and the fire; the drain ends the mode when mana runs short, while
 * CancelAbility ends it and raises the shield. Each pulse briefly enables the burn volume, whose
 * contacts arrive in OnFireHit to heal or to damage. Separate handles let the fire burn on after
 * the mode has ended.
 */
#include "abilities/jelina/VYR_Jelina_FireOfLife_Controller.h"

#include "abilities/AbilityHitFilter.h"
#include "platform/scene/game_object.h"

namespace VYR::Controllers::Abilities::Jelina {

using Actor::Hero::VYR_Hero_Jelina_Actor;

void VYR_Jelina_FireOfLife_Controller::OnEnable() {
    VYR_Abs_Hero_ToggleAbility_Controller::OnEnable();
    VYR_AbilitySubCollider_Controller* volume = _fireBurnCollider.Get();
    if (!volume) return;
    Listen(volume->TriggerDetected(), [this](platform::Collider& other) { OnFireHit(other); });
    // Starts with the volume off and hidden, so that nothing is hit before the first pulse.
    volume->EnableCollider(false);
    volume->gameObject().SetActive(false);
}

void VYR_Jelina_FireOfLife_Controller::Initialize() {
    if (auto* actor = Actor())
        // The ability model knows a plain hero; only Jelina's model carries her fire.
        _jelinaActor = dynamic_cast<VYR_Hero_Jelina_Actor*>(actor->HeroActor());
}

VYR_Hero_Jelina_Actor* VYR_Jelina_FireOfLife_Controller::JelinaActor() {
    // Looked up again on each call while the reference is empty; it stays null if the hero is not
    // Jelina, and callers must check for that.
    if (!_jelinaActor) Initialize();
    return _jelinaActor.Get();
}

platform::Routine VYR_Jelina_FireOfLife_Controller::_AbilityMainCoroutine() {
    co_await platform::NextTick{};
    VYR_Hero_Jelina_Actor* jelina = JelinaActor();
    // If queen mode is already on, a second drain would charge her twice each second.
    if (!jelina || jelina->IsQueenMode()) co_return;
    jelina->SetIsQueenMode(true);
    _manaHandle = StartRoutine(platform::Segment::Physics, _ManaDrain());
    // The fire of the last switch-on may still be burning. Restarting it begins a full duration
    // and keeps a single routine in charge of the volume.
    _fireBurnDamage.Stop();
    _fireBurnDamage = StartRoutine(platform::Segment::Physics, _FireBurn());
}

platform::Routine VYR_Jelina_FireOfLife_Controller::_ManaDrain() {
    for (;;) {
        auto* actor = Actor();
        VYR_Hero_Jelina_Actor* jelina = JelinaActor();
        if (!actor || !jelina) co_return;
        const std::int32_t cost = actor->ManaCost();
        // Reaching exactly zero also ends the mode: with 40 mana and a cost of 20, the first turn
        // leaves 20, and the next ends the mode without paying. This payment comes on top of the
        // one made at switch-on.
        if (jelina->Resource() - cost <= 0) {
            actor->SetIsRunning(false);
            jelina->SetIsQueenMode(false);
            CloseAbility();
            co_return;
        }
        if (cost > 0) jelina->SetResource(jelina->Resource() - cost);
        co_await platform::WaitSeconds{1.0f};
    }
}

platform::Routine VYR_Jelina_FireOfLife_Controller::_FireBurn() {
    VYR_AbilitySubCollider_Controller* volume = _fireBurnCollider.Get();
    if (volume) volume->gameObject().SetActive(true);
    float timer = 0.0f;
    for (;;) {
        auto* actor = Actor();
        VYR_Hero_Jelina_Actor* jelina = JelinaActor();
        volume = _fireBurnCollider.Get();
        // Each turn counts as one second, so a _fireDuration of 3 gives pulses at timer 0, 1 and
        // 2, and 2.5 gives three as well. The extra physics step in each turn is not counted.
        if (!actor || !jelina || !(timer < actor->_fireDuration) || !jelina->IsAlive()) break;
        if (volume) volume->EnableCollider(true);
        co_await platform::NextTick{};
        // Switching the collider off between pulses lets the next enable report units that have
        // stayed inside.
        if ((volume = _fireBurnCollider.Get())) volume->EnableCollider(false);
        co_await platform::WaitSeconds{1.0f};
        timer += 1.0f;
    }
    // Reached from the loop's break, so the volume is also put away when she dies in mid-burn.
    if (volume) {
        volume->EnableCollider(false);
        volume->gameObject().SetActive(false);
    }
}

void VYR_Jelina_FireOfLife_Controller::OnFireHit(platform::Collider& other) {
    auto* actor = Actor();
    VYR_Hero_Jelina_Actor* jelina = JelinaActor();
    if (!actor || !jelina) return;
    Actor::ITargettable* unit =
        FindListedTarget(TargetMap.get(), other.gameObject(), actor->DefaultTargetingPriority());
    if (!unit) return;
    if (unit->Team() == jelina->Team()) {
        if (!unit->IsAlive()) return;
        // The cast drops the fraction: 0.05 of 1230 hit points is 61.5 and heals 61.
        const auto heal = static_cast<std::int32_t>(actor->HealingPercentage() *
                                                    static_cast<float>(unit->MaxHitPoint()));
        unit->SetHitPoint(unit->HitPoint() + heal);
        return;
    }
    ApplyAbilityHit(*actor, jelina, unit);
}

platform::Routine VYR_Jelina_FireOfLife_Controller::_Shield() {
    if (platform::GameObject* shield = _shield.Get()) shield->SetActive(true);
    co_await ModelPhase([](const auto& model) { return model._shieldDuration; });
    if (platform::GameObject* shield = _shield.Get()) shield->SetActive(false);
}

void VYR_Jelina_FireOfLife_Controller::CancelAbility() {
    auto* actor = Actor();
    if (!actor) return;
    // Only the drain is stopped; _fireBurnDamage is left alone on purpose so that the fire lasts
    // its full time.
    _manaHandle.Stop();
    // A new switch-off shows the shield for its whole duration again.
    _shieldHandle.Stop();
    _shieldHandle = StartRoutine(platform::Segment::Physics, _Shield());
    actor->SetIsRunning(false);
    if (VYR_Hero_Jelina_Actor* jelina = JelinaActor()) jelina->SetIsQueenMode(false);
    CloseAbility();
}

}  // namespace VYR::Controllers::Abilities::Jelina
