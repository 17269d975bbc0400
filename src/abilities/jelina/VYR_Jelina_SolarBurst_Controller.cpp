/*
 * Runs a channelled beam with three routines. The main routine opens the use, fixes the hero in
 * place, takes aim and starts _Activation, which shows the beam after the delay and starts
 * _DamageTics. That one switches the hit volume on and off, and what the volume detects comes back
 * through OnBeamHit. All of them meet in CancelAbility, which the main routine also calls at its
 * end, so every finish undoes the same things.
 */
#include "abilities/jelina/VYR_Jelina_SolarBurst_Controller.h"

#include "abilities/AbilityHitFilter.h"
#include "abilities/HeldHero.h"
#include "abilities/HeroSiblings.h"
#include "abilities/jelina/JelinaCastSteps.h"
#include "platform/scene/game_object.h"

namespace VYR::Controllers::Abilities::Jelina {

void VYR_Jelina_SolarBurst_Controller::OnEnable() {
    VYR_Abs_Hero_ToggleAbility_Controller::OnEnable();
    if (VYR_AbilitySubCollider_Controller* volume = _solarBurstSubCollider.Get())
        Listen(volume->TriggerDetected(), [this](platform::Collider& other) { OnBeamHit(other); });
    ShowBeam(false);
}

bool VYR_Jelina_SolarBurst_Controller::IsBeamShown() const {
    const platform::GameObject* beam = _solarBurst.Get();
    return beam && beam->ActiveSelf();
}

void VYR_Jelina_SolarBurst_Controller::ShowBeam(bool shown) {
    if (platform::GameObject* beam = _solarBurst.Get()) beam->SetActive(shown);
    // Only hiding touches the volume; showing leaves it to _DamageTics, which decides when it may
    // hit.
    if (!shown)
        if (auto* volume = _solarBurstSubCollider.Get()) volume->EnableCollider(false);
}

platform::Routine VYR_Jelina_SolarBurst_Controller::_AbilityMainCoroutine() {
    auto* actor = Actor();
    Actor::Hero::VYR_Hero_Actor* hero = actor ? actor->HeroActor() : nullptr;
    if (!hero) co_return;
    OpenAbility();
    GiveBackControl(*hero);
    hero->SetIsMovable(false);
    if (auto* movement = HeroMovementOf(*hero))
        movement->SetRotationSpeed(_solarBurstRotationSpeed);
    if (!hero->AI()) co_await platform::WaitSeconds{kAimDelay};
    // Model and hero are looked up again because either may have gone during the wait.
    if ((actor = Actor()) && (hero = actor->HeroActor())) {
        TakeAim(*hero, _baseDirection);
    }
    _solarBurstActivationHandle = StartRoutine(platform::Segment::Physics, _Activation());
    // Covers the same span as _Activation, started just above: a 0.5 s delay and a 3 s duration
    // give 3.5 s.
    co_await ModelPhase([](const auto& model) {
        return model.SolarBurstDuration() + model.SolarBurstActivationDelay();
    });
    CancelAbility();
}

platform::Routine VYR_Jelina_SolarBurst_Controller::_Activation() {
    auto* actor = Actor();
    if (!actor) co_return;
    co_await platform::WaitSeconds{actor->SolarBurstActivationDelay()};
    ShowBeam(true);
    _solarBurstDamageTicHandle = StartRoutine(platform::Segment::Physics, _DamageTics());
    if (!(actor = Actor())) co_return;
    co_await platform::WaitSeconds{actor->SolarBurstDuration()};
    // Stopped before hiding, so no later tick can reopen the volume; a tick cut short leaves it
    // enabled, and ShowBeam(false) closes it.
    _solarBurstDamageTicHandle.Stop();
    ShowBeam(false);
}

platform::Routine VYR_Jelina_SolarBurst_Controller::_DamageTics() {
    constexpr float kTic = 0.25f;
    float ticking = 0.0f;
    for (;;) {
        auto* actor = Actor();
        // Tested before each tick: a _castDuration of 0.6 lets ticks start at 0, 0.25 and 0.5,
        // then ends at 0.75.
        if (!actor || !(ticking < actor->_castDuration)) co_return;
        if (auto* volume = _solarBurstSubCollider.Get()) volume->EnableCollider(true);
        co_await platform::WaitSeconds{kTic};
        if (auto* volume = _solarBurstSubCollider.Get()) volume->EnableCollider(false);
        // The loop re-enables the volume without another wait, so ticks follow each other
        // directly.
        ticking += kTic;
    }
}

void VYR_Jelina_SolarBurst_Controller::OnBeamHit(platform::Collider& other) {
    if (auto* actor = Actor()) HitEnemy(TargetMap.get(), other.gameObject(), *actor);
}

void VYR_Jelina_SolarBurst_Controller::CancelAbility() {
    auto* actor = Actor();
    if (!actor) return;
    _abilityCoroutineHandle.Stop();
    ShowBeam(false);
    _solarBurstActivationHandle.Stop();
    _solarBurstDamageTicHandle.Stop();
    if (Actor::Hero::VYR_Hero_Actor* hero = actor->HeroActor()) {
        hero->SetIsMovable(true);
        if (auto* movement = HeroMovementOf(*hero)) movement->ResetRotationSpeed();
    }
    CloseAbility();
}

}  // namespace VYR::Controllers::Abilities::Jelina
