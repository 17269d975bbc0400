// How an AI hero's decisions reach its hero. The decision components decide (what to walk to,
// when to attack, which ability to request, when to flee); an actuator carries the decisions
// out. An AI hero's own is DirectHeroAIActuator, which drives its agent, target decider and
// ability models directly. A bot that plays the local hero through the player's input
// path is an actuator: it turns the same decisions into stick values and button presses.
#pragma once

#include <glm/vec3.hpp>

#include "actors/abilities/VYR_Abs_HeroAbility_Actor.h"
#include "core/interfaces/ITargettable.h"
#include "core/types/TargetPriority.h"
#include "core/types/TowerLane.h"

namespace VYR::Actor::AI {

class IHeroAIActuator {
  public:
    virtual ~IHeroAIActuator() = default;

    /// The unit the decisions are about (the hero's target, or the lane goal); null: none.
    virtual ITargettable* Target() const = 0;
    /// Takes `tower` as the target when there is none (the lane's enemy tower).
    virtual void TakeLaneTarget(ITargettable* tower) = 0;
    /// Heads for `destination` (world position) until told otherwise.
    virtual void MoveTo(const glm::vec3& destination) = 0;
    /// Stands still.
    virtual void Stop() = 0;
    /// Requests `ability` (null: nothing); its own rules decide whether it is cast.
    virtual void Request(Actors::Abilities::VYR_Abs_HeroAbility_Actor* ability) = 0;
    /// Re-decides the target, most wanted kinds first.
    virtual void Retarget(Targetting::TargetPriority priority) = 0;
    /// The lane the hero plays.
    virtual Tower::TowerLane Lane() const = 0;
};

}  // namespace VYR::Actor::AI
