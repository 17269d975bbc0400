// The steps Jelina's abilities share: turning her, giving her back, her facing.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "actors/hero/VYR_Hero_Jelina_Actor.h"
#include "platform/scene/transform.h"

namespace VYR::Controllers::Abilities::Jelina {

/// Turns the hero to face the ground direction (x, z); nothing without a movement controller.
void TurnHero(Actor::Hero::VYR_Hero_Actor* hero, glm::vec2 direction);

/// Takes the hero's launch direction as the cast's and turns her to it.
void TakeAim(Actor::Hero::VYR_Hero_Actor& hero, glm::vec2& baseDirection);

/// The hero's facing on the ground plane, as a unit vector (world forward when she has none).
glm::vec3 GroundForward(const platform::Transform& transform);

}  // namespace VYR::Controllers::Abilities::Jelina
