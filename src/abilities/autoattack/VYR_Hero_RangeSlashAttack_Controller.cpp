/*
 * Replaces the base swing with one that needs no target and does not loop. The main routine fixes
 * a direction after a short aim delay, turns the hero, plays the combo animation and starts
 * _DelayedSlash, which calls Attack once the hit delay is over. Attack then configures a
 * straight-line projectile from the hero's state at that moment.
 */
#include "abilities/autoattack/VYR_Hero_RangeSlashAttack_Controller.h"

#include <glm/geometric.hpp>

#include "core/constants/VYR_AnimationsConstants.h"
#include "projectiles/VYR_StraightLineProjectile_Actor.h"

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
    // Read when the slash is created, not taken from _baseDirection, so the projectile follows
    // wherever the hero faces after the hit delay.
    slash->SetDirection(hero->Transform().Forward());
    slash->SetTargetPriority(model->DefaultTargetingPriority());
    // Set last, once level, attacker, range, damages, direction and priority are all in place.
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
    if (!(hero = Hero())) co_return;
    // Chosen after the delay, so it uses the aim and target as they stand now rather than at
    // launch.
    _baseDirection = SlashDirection(*hero);
    if (auto* movement = HeroMovement()) movement->RotateHeroInDirection(_baseDirection);
    AdvanceCombo();
    if (platform::Animator* animator = HeroAnimator()) {
        animator->SetBool(Anim::Bool_Combo, true);
        animator->SetInteger(Anim::Int_ComboCount, _comboCount);
        animator->SetTrigger(Anim::Trigger_Engage);
    }
    StartRoutine(platform::Segment::Frame, _DelayedSlash());
    co_await platform::WaitSeconds{_animationDuration};
    EndSwing();
}

glm::vec2 VYR_Hero_RangeSlashAttack_Controller::SlashDirection(
    const Actor::Hero::VYR_Hero_Actor& hero) const {
    // A tap cannot aim: it slashes at the target in reach rather than along the facing.
    if (!hero.IsAbilityLaunchAimed() && hero.IsTargetInAttackRange()) {
        const glm::vec3 at = hero.TargetInRange()->Transform().Position();
        // Works on the ground plane, with world z as the second component. A hero at (0, 0) and a
        // target at x = 3, z = 4 give (3, 4), normalized to (0.6, 0.8).
        const glm::vec2 toward = glm::vec2(at.x, at.z) - hero.Position();
        // Normalizing a zero vector would give NaN, so a target at the hero's own spot falls
        // through to the launch direction.
        if (glm::length(toward) > 1e-4f) return glm::normalize(toward);
    }
    return hero.AbilityLaunchDirection();
}

platform::Routine VYR_Hero_RangeSlashAttack_Controller::_DelayedSlash() {
    co_await platform::WaitSeconds{_damageApplicationDelay};
    // Attack ignores its argument here, so null is enough.
    Attack(nullptr);
}

}  // namespace VYR::Controllers::Abilities
