// The actuator of an AI hero that plays itself: it carries the decisions out on the hero's own
// parts, through its components map (the navigation agent walks and stops, the target decider
// retargets, an ability request sets the model's IsLaunched) and its model (target, lane).
// A bot that plays the local hero installs its own actuator instead.
#pragma once

#include <functional>

#include "ai/IHeroAIActuator.h"

namespace VYR::Actor::Hero {
class VYR_Hero_Actor;
}

namespace VYR::Actor::AI {

class DirectHeroAIActuator final : public IHeroAIActuator {
  public:
    /// `model` gives the hero the decisions are about at each call (null: none left).
    explicit DirectHeroAIActuator(std::function<Hero::VYR_Hero_Actor*()> model)
        : model_(std::move(model)) {}

    /// The hero's target.
    ITargettable* Target() const override;
    void TakeLaneTarget(ITargettable* tower) override;
    void MoveTo(const glm::vec3& destination) override;
    void Stop() override;
    /// Aims the hero's launch direction at its target, then sets the ability's IsLaunched.
    void Request(Actors::Abilities::VYR_Abs_HeroAbility_Actor* ability) override;
    void Retarget(Targetting::TargetPriority priority) override;
    /// The AI hero's lane; Mid for a hero that is no lane unit.
    Tower::TowerLane Lane() const override;

  private:
    void AimAtTarget();

    std::function<Hero::VYR_Hero_Actor*()> model_;
};

}  // namespace VYR::Actor::AI
