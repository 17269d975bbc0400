/*
 * Supplies the placement step of Resurrect, which runs before hit points are refilled, so the hero
 * already stands at its destination when OnIsAlive(true) listeners react.
 */
#include "combat/hero/VYR_HeroRespawn_Controller.h"

#include "factories/hero/HeroPlacement.h"

namespace VYR::Controllers::Death {

void VYR_HeroRespawn_Controller::MoveToRespawnPosition() {
    Actor::Hero::VYR_Hero_Actor* hero = Actor();
    if (!hero) return;
    const glm::vec3 position =
        _spawnPositions ? _spawnPositions->GetSpawnPosition(hero->Team(), hero->Transform())
                        : glm::vec3(0.0f);
    Actor::Hero::Placement::TeleportCharacter(*hero, position);
}

}  // namespace VYR::Controllers::Death
