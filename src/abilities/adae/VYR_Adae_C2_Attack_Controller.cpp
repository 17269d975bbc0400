/*
 * Plays the stance's attack: a dash, a volley with one shot per direction marker that still
 * exists, then a pause before control returns. Model and hero are fetched again after the dash,
 * because either may have gone during the wait.
 */
#include "abilities/adae/VYR_Adae_C2_Attack_Controller.h"

#include "core/constants/VYR_AnimationsConstants.h"
#include "platform/scene/world.h"
#include "projectiles/VYR_StraightLineProjectile_Actor.h"

namespace VYR::Controllers::Abilities {

platform::Routine VYR_Adae_C2_Attack_Controller::_AbilityMainCoroutine() {
    OpenAbility();
    auto* actor = Actor();
    Actor::Hero::VYR_Hero_Actor* hero = Hero();
    if (!actor || !hero) co_return;
    HeldHero held(*hero, GiveBackControlIfAlive);
    if (auto* movement = HeroMovementOf(*hero))
        movement->TranslateHero(actor->AbilityRange(), actor->_dashSpeed);
    co_await platform::WaitSeconds{actor->DashDuration()};

    actor = Actor();
    hero = Hero();
    if (!actor || !hero) co_return;
    // Cleared only once the dash is over, so LastVolley still shows the previous use until then.
    _volley.clear();
    if (_attackPhaseProjectile) {
        const platform::GameObject* origin = _projectileOrigin.Get();
        const glm::vec3 from =
            origin ? origin->transform().Position() : hero->Transform().Position();
        for (const auto& marker : _projectilesDirections) {
            const platform::GameObject* to = marker.Get();
            if (!to) continue;
            platform::GameObject& shot = world().Instantiate(*_attackPhaseProjectile, from);
            auto* projectile =
                shot.GetComponent<Actor::Projectile::VYR_StraightLineProjectile_Actor>();
            if (!projectile) continue;
            projectile->SetLevel(actor->CurrentLevel());
            projectile->SetAttacker(hero);
            projectile->SetDistance(actor->_projectileTravelDistance);
            projectile->SetToken(hero);
            projectile->SetDamages(actor->AbilityDamages());
            // Measured from the hero even when the shot starts at the origin object: hero at (0,
            // 0, 0) and marker at (1, 0, 2) give (1, 0, 2).
            projectile->SetDirection(to->transform().Position() - hero->Transform().Position());
            projectile->SetTargetPriority(actor->DefaultTargetingPriority());
            // Set last, once the damages, direction and targeting are in place.
            projectile->SetIsReady(true);
            _volley.emplace_back(&shot);
        }
    }
    co_await platform::WaitSeconds{actor->_stanceDuration};
    if ((hero = Hero()))
        if (platform::Animator* animator = HeroAnimatorOf(*hero))
            animator->SetTrigger(VYR_AnimationsConstants::Trigger_Disengage);
    // Called explicitly because held lives to the end of the routine, which would be after
    // CloseAbility.
    held.GiveBackNow();
    CloseAbility();
}

}  // namespace VYR::Controllers::Abilities
