// The steps Jelina's abilities share: reaching her movement controller and turning her.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "actors/hero/VYR_Hero_Jelina_Actor.h"
#include "movement/VYR_HeroMovement_Controller.h"

namespace VYR::Controllers::Abilities::Jelina {

/// Her movement controller (from the hero's components map), or null.
Movement::VYR_HeroMovement_Controller* MovementOf(Actor::Hero::VYR_Hero_Actor* hero);

/// Turns the hero to face the ground direction (x, z); nothing without a movement controller.
void TurnHero(Actor::Hero::VYR_Hero_Actor* hero, glm::vec2 direction);

/// Takes the hero's launch direction as the cast's and turns her to it.
void TakeAim(Actor::Hero::VYR_Hero_Actor& hero, glm::vec2& baseDirection);

/// The end of a phase that held her: the player's hero may steer again (an AI hero is not
/// steered through IsControllable).
void GiveBackControl(Actor::Hero::VYR_Hero_Actor* hero);

/// The hero's facing on the ground plane, as a unit vector (world forward when she has none).
glm::vec3 GroundForward(const platform::Transform& transform);

}  // namespace VYR::Controllers::Abilities::Jelina
