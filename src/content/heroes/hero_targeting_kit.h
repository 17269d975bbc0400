// Adds a hero's targeting components to its object:
//
//   a body collider (solid capsule: radius 0.5, height 2, standing on the hero's feet) unless
//     the hero already has a collider: it is what target searches and detection volumes find;
//   VYR_Hero_TargetDecider_Controller, on the shared targettable registry;
//   VYR_Hero_TargetChaser_Controller.
//
// The decider and the chaser are recorded in the model's ComponentsMap. Call it after the hero
// model and its movement components are added (the chaser drives their navigation agent and
// turns the hero through the movement controller); an object without a VYR_Hero_Actor is a
// caller mistake (it asserts; release builds log it and add nothing).
#pragma once

#include <memory>

#include "core/maps/VYR_SO_Targettable_Map.h"
#include "platform/scene/game_object.h"

namespace VYR::Controllers::Attack {

/// Body collider of a hero, world units.
inline constexpr float kHeroBodyRadius = 0.5f;
inline constexpr float kHeroBodyHeight = 2.0f;

void AddHeroTargetingComponents(platform::GameObject& hero,
                                std::shared_ptr<Maps::VYR_SO_Targettable_Map> targetMap);

}  // namespace VYR::Controllers::Attack
