// Adds a hero's movement components to its object, before the hero initiator (whose enable
// teleports the hero through the navigation controller, so the agent and the controller must be
// awake by then):
//
//   PlayerInput (the player's hero only: the standard action map, "movement" included),
//   NavAgent, VYR_HeroNavigation_Controller, VYR_HeroStealth_Controller,
//   VYR_HeroMovement_Controller.
//
// The agent and both controllers are recorded in the model's ComponentsMap. Call it after the
// hero model is added; an object without a VYR_Hero_Actor is a caller mistake (it asserts;
// release builds log it and add nothing).
#pragma once

#include "platform/scene/game_object.h"

namespace VYR::Controllers::Movement {

enum class HeroInputSource { LocalPlayer, AI };

void AddHeroMovementComponents(platform::GameObject& hero, HeroInputSource input);

}  // namespace VYR::Controllers::Movement
