/*
 * Drives the throw and the dash on one shared ability handle, with the eye's activation running
 * beside them. The cast routine holds her, starts the activation, then shows the overlay button
 * and waits out the window. A press within the window replaces the cast routine with the dash,
 * which then has to close the use itself. The model's ShowOverlayAbility flag is the gate between
 * the two.
 */
#include "abilities/jelina/VYR_Jelina_EyeOfPaon_Controller.h"

#include <glm/geometric.hpp>

#include "abilities/HeldHero.h"
#include "abilities/HeroSiblings.h"
#include "abilities/jelina/JelinaCastSteps.h"
#include "platform/scene/game_object.h"

namespace VYR::Controllers::Abilities::Jelina {

// Passes the vision duration on to the eye, which times its own stay.
void VYR_Jelina_EyeOfPaon_Controller::Initialize() {
    auto* actor = Actor();
    if (auto* eye = _projectile.Get(); actor && eye)
        eye->SetLifeTime(actor->_eyeOfPaonVisionDuration);
}

platform::Routine VYR_Jelina_EyeOfPaon_Controller::_AbilityMainCoroutine() {
    Actor::Hero::VYR_Hero_Actor* hero = nullptr;
    auto* actor = Actor();
    {
        HeldHero held;
        co_await OpenHeldCast(held, GiveBackControl, hero,
                              [this](auto& h) { TakeAim(h, _baseDirection); });
        if (!hero) co_return;
        // No handle is kept, so the eye is still activated and launched if the cast routine is
        // stopped by a dash or an interruption.
        StartRoutine(platform::Segment::Physics, _EyeActivation());
        co_await ModelPhase([](const auto& model) { return model._castDuration; });
        if (!HeroStill()) co_return;
    }
    co_await platform::NextTick{};
    if (!(actor = Actor())) co_return;
    actor->SetShowOverlayAbility(true);
    // A dash stops this routine during the wait, so the close below is reached only when the
    // window passes unused.
    co_await ModelPhase([](const auto& model) { return model._eyeOfPaonDashTimeWindow; });
    CloseAbility();
}

platform::Routine VYR_Jelina_EyeOfPaon_Controller::_EyeActivation() {
    auto* actor = Actor();
    if (!actor) co_return;
    co_await platform::WaitSeconds{actor->_fireActivationDelay};
    auto* eye = _projectile.Get();
    Actor::Hero::VYR_Hero_Actor* hero = (actor = Actor()) ? actor->HeroActor() : nullptr;
    if (!eye || !hero) co_return;
    eye->gameObject().SetActive(true);
    eye->SetDistance(actor->AbilityRange());
    // Her facing is read now, before the launch delay; turning during that delay no longer changes
    // the eye's direction.
    eye->SetDirection(GroundForward(hero->Transform()));
    co_await platform::WaitSeconds{actor->_fireLaunchAfterActivationDelay};
    if ((eye = _projectile.Get())) eye->SetIsReady(true);
}

void VYR_Jelina_EyeOfPaon_Controller::TriggerOverlayAbility() {
    auto* actor = Actor();
    if (!actor || !actor->ShowOverlayAbility()) return;
    // Hiding the button first makes a second press fail the check above, so one window gives at
    // most one dash.
    actor->SetShowOverlayAbility(false);
    _abilityCoroutineHandle.Stop();
    // Stored in the cast's handle, so whatever stops the cast through it stops the dash as well.
    _abilityCoroutineHandle = StartRoutine(platform::Segment::Physics, _Dash());
}

platform::Routine VYR_Jelina_EyeOfPaon_Controller::_Dash() {
    auto* actor = Actor();
    Actor::Hero::VYR_Hero_Actor* hero = actor ? actor->HeroActor() : nullptr;
    auto* eye = _projectile.Get();
    // The cast routine that would have closed the use is already stopped, so a dash that cannot
    // start must close it here.
    if (!hero || !eye) {
        CloseAbility();
        co_return;
    }
    const glm::vec3 from = hero->Transform().Position();
    const glm::vec3 to = eye->transform().Position();
    // Along the ground: the eye may float above it, and she dashes to the point below it.
    _dashDistance = glm::length(glm::vec2(to.x - from.x, to.z - from.z));
    // From (1, 0, 2) to (4, 3, 6) the ground distance is 5, which at speed 10 takes 0.5 s. A speed
    // of zero gives no duration instead of a division by zero.
    _dashDuration =
        actor->_eyeOfPaonDashSpeed > 0.0f ? _dashDistance / actor->_eyeOfPaonDashSpeed : 0.0f;
    {
        const HeldHero held(*hero, GiveBackControl);
        actor->SetIsDashing(true);
        if (auto* movement = HeroMovementOf(*hero)) {
            movement->RotateHeroToTarget(to);
            movement->TranslateHero(_dashDistance, actor->_eyeOfPaonDashSpeed);
        }
        // The dash ends by this computed time, not by a report of arrival from the movement
        // controller.
        co_await ModelPhase([this](const auto&) { return _dashDuration; });
        if (!HeroStill()) co_return;
    }
    co_await platform::NextTick{};
    if (!(actor = Actor())) co_return;
    actor->SetIsDashing(false);
    CloseAbility();
}

void VYR_Jelina_EyeOfPaon_Controller::CancelAbility() {
    // An interrupted dash would otherwise leave her dashing for good (stopping the cast or the
    // dash gives her back).
    if (auto* actor = Actor(); actor && actor->IsRunning()) {
        // Done before the base cancel, while IsRunning still tells that there is a use to clean
        // up.
        actor->SetIsDashing(false);
        if (actor->HasOverlayAbility()) actor->SetShowOverlayAbility(false);
    }
    VYR_Abs_Hero_ActiveAbility_Controller::CancelAbility();
}

}  // namespace VYR::Controllers::Abilities::Jelina
