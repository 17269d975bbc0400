/*
 * Replaces the base swing with one that aims by the hero's launch direction and never reads
 * currentTarget. The main coroutine opens the ability, takes control away, turns the hero and
 * starts the animation, then leaves the hit to a second routine so that both waits run side by
 * side. EndSwing closes the swing when the animation time is over.
 */
#include "abilities/autoattack/VYR_Hero_RangeSlashAttack_Controller.h"

#include "actors/projectiles/VYR_StraightLineProjectile_Actor.h"
#include "core/constants/VYR_AnimationsConstants.h"

namespace VYR::Controllers::Abilities {

void VYR_Hero_RangeSlashAttack_Controller::Attack(Actor::ITargettable*) {
    const auto* model = Actor();
    Actor::Hero::VYR_Hero_Actor* hero = Hero();
    if (!model || !hero) return;
    auto* slash = launch.Create<Actor::Projectile::VYR_StraightLineProjectile_Actor>(
        world(), hero->gameObject(), hero->gameObject().Name());
    if (!slash) return;
    slash->SetLevel(model->CurrentLevel());
    slash->SetAttacker(hero);
    slash->SetDistance(hero->AutoAttackRange());
    slash->SetToken(hero);
    slash->SetDamages(model->AbilityDamages());
    slash->SetDirection(hero->Transform().Forward());
    slash->SetTargetPriority(model->DefaultTargetingPriority());
    // Kept last, so the projectile is not marked ready while its level, damages or direction are
    // still unset.
    slash->SetIsReady(true);
}

platform::Routine VYR_Hero_RangeSlashAttack_Controller::_AbilityMainCoroutine() {
    using Anim = VYR_AnimationsConstants;
    Actor::Hero::VYR_Hero_Actor* hero = Hero();
    if (!hero) co_return;
    if (!hero->IsAlive()) {
        CancelAndResetAbility();  // as the other auto-attacks: never left USED
        co_return;
    }
    OpenAbility();
    hero->SetIsControllable(false);
    co_await platform::WaitSeconds{kAimDelay};
    // The hero can be gone after the wait, so the pointer is fetched again.
    if (!(hero = Hero())) co_return;
    _baseDirection = hero->AbilityLaunchDirection();
    if (auto* movement = HeroMovement()) movement->RotateHeroInDirection(_baseDirection);
    AdvanceCombo();
    if (platform::Animator* animator = HeroAnimator()) {
        animator->SetBool(Anim::Bool_Combo, true);
        animator->SetInteger(Anim::Int_ComboCount, _comboCount);
        animator->SetTrigger(Anim::Trigger_Engage);
    }
    // Both waits count from here: with the default 0.25 s delay and 0.5 s animation, the slash
    // leaves halfway through the swing.
    StartRoutine(platform::Segment::Frame, _DelayedSlash());
    co_await platform::WaitSeconds{_animationDuration};
    EndSwing();
}

platform::Routine VYR_Hero_RangeSlashAttack_Controller::_DelayedSlash() {
    co_await platform::WaitSeconds{_damageApplicationDelay};
    // Attack ignores its argument here, so null does not cancel the slash.
    Attack(nullptr);
}

}  // namespace VYR::Controllers::Abilities
