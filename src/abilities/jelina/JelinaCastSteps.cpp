/*
 * Stateless helpers for casts that read a direction and, for a hero, pass it on to her movement
 * controller.
 */
#include "abilities/jelina/JelinaCastSteps.h"

#include <glm/geometric.hpp>

#include "abilities/HeroSiblings.h"

namespace VYR::Controllers::Abilities::Jelina {

void TurnHero(Actor::Hero::VYR_Hero_Actor* hero, glm::vec2 direction) {
    if (auto* movement = hero ? HeroMovementOf(*hero) : nullptr)
        movement->RotateHeroInDirection(direction);
}

void TakeAim(Actor::Hero::VYR_Hero_Actor& hero, glm::vec2& baseDirection) {
    baseDirection = hero.AbilityLaunchDirection();
    TurnHero(&hero, baseDirection);
}

// Dropping y shortens the vector, so it is normalized again: (0.6, 0.8, 0) gives (1, 0, 0).
// Looking straight up leaves no length to divide by, hence the fallback.
glm::vec3 GroundForward(const platform::Transform& transform) {
    glm::vec3 f = transform.Forward();
    f.y = 0.0f;
    const float length = glm::length(f);
    return length > 1e-6f ? f / length : glm::vec3(0.0f, 0.0f, 1.0f);
}

}  // namespace VYR::Controllers::Abilities::Jelina
