/*
 * Runs the recall as two routines that work on the same model: the main one fills recallTimer and
 * teleports the hero, the other counts the shown cooldown down. ResetRecallTimer is the common end
 * of a channel, used by the hero's events, by movement, by CancelAbility and by a completed
 * recall. It also zeroes recallTimer, which the main routine relies on to begin its next channel
 * from zero.
 */
#include "abilities/generic/VYR_Generic_Recall_Controller.h"

#include "core/constants/VYR_GameplayConstants.h"
#include "factories/hero/HeroPlacement.h"

namespace VYR::Controllers::Abilities {

using Constants = ::VYR::VYR_GameplayConstants;

void VYR_Generic_Recall_Controller::Initialize() {
    auto* actor = Actor();
    if (!actor) return;
    HookHero();
    AbilityTablef cooldowns = actor->CooldownPerLevel();
    // Entry 0 is written next, so an empty table first gets one entry; the entries of higher
    // levels stay as they are.
    if (cooldowns.empty()) cooldowns.push_back(0.0f);
    cooldowns[0] = Constants::recallToBaseDuration;
    actor->SetCooldownPerLevel(std::move(cooldowns));
}

void VYR_Generic_Recall_Controller::OnEnable() {
    VYR_Abs_Hero_ActiveAbility_Controller::OnEnable();
    // Until the model is initialized the hooking is left to Initialize; a later enable restores
    // the hooks here.
    if (auto* actor = Actor(); actor && actor->IsInitialized()) HookHero();
}

void VYR_Generic_Recall_Controller::HookHero() {
    auto* actor = Actor();
    Actor::Hero::VYR_Hero_Actor* hero = actor ? actor->HeroActor() : nullptr;
    if (!hero) return;
    Listen(hero->OnRecallCancel(), [this](bool state) { ResetRecallTimer(state); });
    Listen(hero->OnCombatStateChanged(), [this](bool state) { CancelRecallOnGetHit(state); });
}

void VYR_Generic_Recall_Controller::TriggerAbility() {
    if (IsMainRoutineRunning()) return;  // one channel at a time
    VYR_Abs_Hero_ActiveAbility_Controller::TriggerAbility();
}

void VYR_Generic_Recall_Controller::ResetRecallTimer(bool /*state*/) {
    // Without a running channel nothing is touched, so a hit or a cancel event outside a recall
    // has no effect. The main routine calls this too and relies on its own handle still counting
    // as running.
    if (!_abilityCoroutineHandle.IsRunning()) return;
    auto* actor = Actor();
    if (!actor) return;
    if (Actor::Hero::VYR_Hero_Actor* hero = actor->HeroActor()) hero->SetIsUsingAbility(false);
    // When the main routine is the caller it stops itself here, and the lines below must still run
    // to free the ability.
    _abilityCoroutineHandle.Stop();
    recallTimer = 0.0f;
    actor->SetIsRunning(false);
    actor->SetCooldownCountdown(0.0f);
    actor->SetIsOnCooldown(false);
    ResetCooldown();
}

void VYR_Generic_Recall_Controller::StartCooldown(bool isOnCooldown) {
    auto* actor = Actor();
    if (!actor) return;
    if (!isOnCooldown) {
        // The input's current ability is cleared only if it is this recall; otherwise another
        // ability chosen meanwhile would be dropped.
        if (IAbilitiesInputsWrapper* input = AbilitiesInputsLocator::Find(world());
            input && input->CurrentAbility() == static_cast<IHeroAbility*>(actor))
            input->SetCurrentAbility(nullptr);
        actor->SetIsRunning(false);
        ResetCooldown();
        return;
    }
    // One countdown at a time: a second routine would subtract the frame time twice.
    if (actor->Cooldown() > 0.0f && !_cooldownCoroutineHandle.IsRunning())
        _cooldownCoroutineHandle = StartRoutine(platform::Segment::Frame, _CooldownCoroutine());
}

platform::Routine VYR_Generic_Recall_Controller::_CooldownCoroutine() {
    if (auto* actor = Actor()) {
        actor->SetAbilityCurrentState(EAbilityState::USED);
        actor->SetCooldownCountdown(actor->Cooldown());
    }
    for (;;) {
        auto* actor = Actor();
        if (!actor) co_return;
        // Tested before subtracting, so the flag clears one frame after the countdown runs out:
        // with 0.01 left and a 0.016 frame it goes to -0.006, and the next frame ends it.
        if (actor->CooldownCountdown() <= 0.0f) {
            actor->SetIsOnCooldown(false);
            co_return;
        }
        actor->SetCooldownCountdown(actor->CooldownCountdown() - world().Time().DeltaTime());
        co_await platform::NextTick{};
    }
}

platform::Routine VYR_Generic_Recall_Controller::_AbilityMainCoroutine() {
    OpenAbility();
    if (auto* actor = Actor()) actor->SetIsOnCooldown(true);
    while (recallTimer < Constants::recallToBaseDuration) {
        auto* actor = Actor();
        Actor::Hero::VYR_Hero_Actor* hero = actor ? actor->HeroActor() : nullptr;
        if (!hero) co_return;
        recallTimer += world().Time().DeltaTime();
        // Checked after the time is added, so moving in the very step that fills the timer still
        // breaks the recall.
        if (hero->IsMoving()) {
            ResetRecallTimer(false);
            co_return;
        }
        co_await platform::NextTick{};
    }
    // Fetched again because the model or the hero may have gone during the last wait.
    auto* actor = Actor();
    Actor::Hero::VYR_Hero_Actor* hero = actor ? actor->HeroActor() : nullptr;
    if (hero && _heroSpawnPositionMap)
        if (const auto home = _heroSpawnPositionMap->HomePosition(hero->Team(), hero->Transform()))
            Actor::Hero::Placement::TeleportCharacter(*hero, *home);
    ResetRecallTimer(false);
}

}  // namespace VYR::Controllers::Abilities
