// What abilities and the AI ask of a hero's target decider: choose the hero's target among the
// enemies around it, the most wanted kinds first. The hero's target decider implements it.
#pragma once

#include "core/types/TargetPriority.h"

namespace VYR::Actor::Hero {

class IHeroTargetDecider {
  public:
    virtual ~IHeroTargetDecider() = default;

    /// Chooses now.
    virtual void DecideTarget(Targetting::TargetPriority priority) = 0;
    /// Chooses only when the current target no longer fits `priority`.
    virtual void ReDecideTarget(Targetting::TargetPriority priority) = 0;
};

}  // namespace VYR::Actor::Hero
