/*
 * Turns one swing's hit into a projectile: BeforeInitiate runs ahead of Initiate so that a
 * subclass can attach itself first, and a missing hero, target or projectile ends the hit quietly.
 */
#include "abilities/autoattack/VYR_Hero_RangeAutoAttack_Controller.h"

namespace VYR::Controllers::Abilities {

void VYR_Hero_RangeAutoAttack_Controller::Attack(Actor::ITargettable* target) {
    Actor::Hero::VYR_Hero_Actor* hero = Hero();
    if (!hero || !target) return;
    auto* projectile = launch.Create<Actor::Projectile::VYR_Projectile_Actor>(
        world(), hero->gameObject(), hero->gameObject().Name());
    if (!projectile) return;
    BeforeInitiate(*projectile);
    projectile->Initiate(target, hero);
}

}  // namespace VYR::Controllers::Abilities
