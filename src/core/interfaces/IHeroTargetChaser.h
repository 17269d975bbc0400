// What abilities ask of a hero's target chaser: walk the hero into attack range of a target.
// The hero's target chaser implements it.
#pragma once

namespace VYR::Actor {
class ITargettable;
}

namespace VYR::Actor::Hero {

class IHeroTargetChaser {
  public:
    virtual ~IHeroTargetChaser() = default;

    virtual void ChaseTarget(ITargettable* target) = 0;
};

}  // namespace VYR::Actor::Hero
