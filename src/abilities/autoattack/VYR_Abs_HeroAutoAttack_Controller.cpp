/*
 * Runs hero auto-attacks as a chain of routines that share the combo count, the current target,
 * the loop flag and the target priority. A launch picks a target and starts the main routine,
 * which chases if needed, plays the swing and leaves the hit to a routine of its own. When the
 * swing ends, _ReRunAbility waits out the cooldown and may start the main routine again. Without a
 * target, a first launch plays a fake swing, while a looped one closes the ability and clears the
 * loop flag.
 */
#include "abilities/autoattack/VYR_Abs_HeroAutoAttack_Controller.h"

#include "abilities/HeroSiblings.h"
#include "core/constants/VYR_AnimationsConstants.h"
#include "core/utilities/StateHashing.h"

namespace VYR::Controllers::Abilities {

namespace {
using Anim = VYR_AnimationsConstants;
using Actor::Hero::MappedOrOwn;
}  // namespace

Actor::Hero::VYR_Hero_Actor* VYR_Abs_HeroAutoAttack_Controller::Hero() const {
    const auto* model = Actor();
    return model ? model->HeroActor() : nullptr;
}

platform::Animator* VYR_Abs_HeroAutoAttack_Controller::HeroAnimator() const {
    Actor::Hero::VYR_Hero_Actor* hero = Hero();
    return hero ? MappedOrOwn(hero->ComponentsMap().HeroAnimator, *hero) : nullptr;
}

Actor::Hero::IHeroMovement* VYR_Abs_HeroAutoAttack_Controller::HeroMovement() const {
    Actor::Hero::VYR_Hero_Actor* hero = Hero();
    return hero ? MappedOrOwn(hero->ComponentsMap().HeroMovementController, *hero) : nullptr;
}

void VYR_Abs_HeroAutoAttack_Controller::ReDecideTarget(const TargetPriorityList& priority) {
    Actor::Hero::VYR_Hero_Actor* hero = Hero();
    if (!hero) return;
    if (auto* decider = MappedOrOwn(hero->ComponentsMap().HeroTargetDeciderController, *hero))
        decider->ReDecideTarget(Targetting::TargetPriority(priority));
}

void VYR_Abs_HeroAutoAttack_Controller::Initialize() {
    if (const auto* model = Actor()) _currentTargetPriority = model->DefaultTargetingPriority();
}

void VYR_Abs_HeroAutoAttack_Controller::TriggerAbility() {
    const auto* model = Actor();
    if (!model) return;
    // A full launch goes back to the model's default priority, dropping a list set earlier by
    // ChangeTargetPriority.
    _currentTargetPriority = model->DefaultTargetingPriority();
    ReDecideTarget(_currentTargetPriority);
    VYR_Abs_Hero_ActiveAbility_Controller::TriggerAbility();
}

// Launches with the priority as it stands. ChangeTargetPriority needs this path, because
// TriggerAbility would overwrite the list it has just stored.
void VYR_Abs_HeroAutoAttack_Controller::TriggerAbilityLight() {
    ReDecideTarget(_currentTargetPriority);
    VYR_Abs_Hero_ActiveAbility_Controller::TriggerAbility();
}

void VYR_Abs_HeroAutoAttack_Controller::ChangeTargetPriority(const TargetPriorityList& priority) {
    _currentTargetPriority = priority;
    // Chosen at once even mid-swing: that swing ends on its target, the next takes the new one.
    if (IsMainRoutineRunning())
        ReDecideTarget(_currentTargetPriority);
    else
        TriggerAbilityLight();
}

// Drops the loop as well as the swing: with isLooping false, the next launch that finds no target
// plays a fake swing. The main routine also calls this on itself, and returns straight afterwards
// each time.
void VYR_Abs_HeroAutoAttack_Controller::CancelAndResetAbility() {
    isLooping = false;
    if (IsMainRoutineRunning()) _abilityCoroutineHandle.Stop();
    CloseAbility();
}

void VYR_Abs_HeroAutoAttack_Controller::AdvanceCombo() {
    // From 0 with _maxCombo 3 the count runs 1, 2, 3, 1. Comparing with >= also brings it back to
    // 1 if _maxCombo is set below the current count.
    _comboCount = _comboCount >= _maxCombo ? 1 : _comboCount + 1;
}

void VYR_Abs_HeroAutoAttack_Controller::CancelAbility() {
    const auto* model = Actor();
    // Checked before the base cancel, which may change the running state. An idle auto-attack must
    // not fire the disengage trigger or hand control back while something else holds the hero.
    if (model && model->IsRunning()) Disengage();
    VYR_Abs_Hero_ActiveAbility_Controller::CancelAbility();
}

void VYR_Abs_HeroAutoAttack_Controller::Disengage() {
    Actor::Hero::VYR_Hero_Actor* hero = Hero();
    if (platform::Animator* animator = HeroAnimator())
        animator->SetTrigger(Anim::Trigger_Disengage);
    if (hero && !hero->AI()) hero->SetIsControllable(true);
}

void VYR_Abs_HeroAutoAttack_Controller::EndSwing() {
    Disengage();
    CloseAbility();
}

platform::Routine VYR_Abs_HeroAutoAttack_Controller::_AbilityMainCoroutine() {
    Actor::Hero::VYR_Hero_Actor* hero = Hero();
    if (!hero) co_return;
    if (!hero->IsAlive()) {
        // Left alone, a launched swing would keep the model USED and running for ever.
        CancelAndResetAbility();
        co_return;
    }
    OpenAbility();
    // Kept for the whole swing: a later ReDecideTarget may change the hero's target, but facing
    // and damage still use this one.
    currentTarget = platform::Ref<Actor::ITargettable>(hero->TargetInRange());
    if (Actor::ITargettable* t = currentTarget.Get(); t && !t->IsAlive() && isLooping) {
        // Only a looped swing needs this, since both launch paths have just decided the target.
        ReDecideTarget(_currentTargetPriority);
        currentTarget = platform::Ref<Actor::ITargettable>(hero->TargetInRange());
    }
    if (hero->IsTargetInChasingRange())
        if (auto* chaser = MappedOrOwn(hero->ComponentsMap().HeroTargetChaserController, *hero))
            chaser->ChaseTarget(hero->TargetInRange());
    if (!hero->TargetInRange()) {
        if (isLooping)
            CancelAndResetAbility();
        else
            StartRoutine(platform::Segment::Frame, _FakeAttackCoroutine());
        co_return;
    }
    while (!hero->IsTargetInAttackRange()) {
        // Out of reach and no longer chasing, the hero would never close the distance, so the wait
        // would not end.
        if (!hero->IsChasing()) {
            CancelAndResetAbility();
            co_return;
        }
        co_await platform::NextTick{};
        // Each wait can outlive the hero, so the pointer is fetched again before the loop
        // condition uses it.
        if (!(hero = Hero())) co_return;
    }
    // Control is taken only once the target is in reach; during the chase above this routine
    // leaves it alone.
    hero->SetIsControllable(false);
    if (Actor::ITargettable* t = currentTarget.Get())
        if (auto* movement = HeroMovement())
            movement->RotateHeroToTarget(t->Transform().Position());
    AdvanceCombo();
    if (platform::Animator* animator = HeroAnimator()) {
        animator->SetInteger(Anim::Int_ComboCount, _comboCount);
        animator->SetTrigger(Anim::Trigger_Engage);
    }
    // The target is passed by value, so the hit keeps it even if a new swing replaces
    // currentTarget. With the default values the hit lands at 0.25 s of a 0.5 s swing.
    StartRoutine(platform::Segment::Frame, _DamageApplication(currentTarget));
    co_await platform::WaitSeconds{_animationDuration};
    EndSwing();
    // Started as a separate routine so that the swing's own routine ends here instead of lasting
    // through the cooldown.
    StartRoutine(platform::Segment::Frame, _ReRunAbility());
}

platform::Routine VYR_Abs_HeroAutoAttack_Controller::_FakeAttackCoroutine() {
    Actor::Hero::VYR_Hero_Actor* hero = Hero();
    if (!hero || !hero->IsAlive()) {
        // As for a dead hero's swing: the launched use is closed, not left USED.
        CancelAndResetAbility();
        co_return;
    }
    OpenAbility();
    hero->SetIsControllable(false);
    AdvanceCombo();
    if (platform::Animator* animator = HeroAnimator()) {
        animator->SetBool(Anim::Bool_Combo, false);
        animator->SetInteger(Anim::Int_ComboCount, _comboCount);
        animator->SetTrigger(Anim::Trigger_Engage);
    }
    co_await platform::WaitSeconds{_animationDuration};
    // No _ReRunAbility follows, so a fake swing does not start the loop.
    EndSwing();
}

platform::Routine VYR_Abs_HeroAutoAttack_Controller::_ReRunAbility() {
    isLooping = true;
    const auto* model = Actor();
    // The wait begins after the animation: with a 0.5 s swing and a 1 s cooldown, swings start
    // about 1.5 s apart when no chase is needed.
    co_await platform::WaitSeconds{model ? model->Cooldown() : 0.0f};
    model = Actor();
    Actor::Hero::VYR_Hero_Actor* hero = Hero();
    if (!model || !hero) co_return;
    bool again = false;
    if (!hero->AI()) {
        const IAbilitiesInputsWrapper* input = AbilitiesInputsLocator::Find(world());
        const IHeroAbility* current = input ? input->CurrentAbility() : nullptr;
        // With no input wrapper or no current ability, nothing competes with the loop and it goes
        // on.
        again = !current || !current->IsRunning();
    } else {
        again = model->IsLaunched();
    }
    // Stored in the shared handle so that CancelAndResetAbility can stop a looped swing like a
    // launched one. It bypasses TriggerAbility, which would reset the priority.
    if (again)
        _abilityCoroutineHandle = StartRoutine(platform::Segment::Frame, _AbilityMainCoroutine());
}

platform::Routine VYR_Abs_HeroAutoAttack_Controller::_DamageApplication(
    platform::Ref<Actor::ITargettable> target) {
    co_await platform::WaitSeconds{_damageApplicationDelay};
    // The target may have died or vanished during the delay, so Attack implementations must cope
    // with null.
    Attack(target.Get());
}

void VYR_Abs_HeroAutoAttack_Controller::HashState(platform::StateHasher& h) const {
    h.Add(_comboCount);
    h.Add(isLooping);
    HashUnit(h, currentTarget.Get());
    // The length goes in before the entries, so the list's end is marked in the hashed data.
    h.Add(static_cast<std::int64_t>(_currentTargetPriority.size()));
    for (VYR_ETargetDescription kind : _currentTargetPriority) h.Add(static_cast<int>(kind));
    h.Add(IsMainRoutineRunning());
    h.Add(IsCooldownRunning());
}

}  // namespace VYR::Controllers::Abilities
