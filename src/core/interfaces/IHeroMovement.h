// What abilities and targeting ask of a hero's movement controller: turn the hero, and move it
// along its facing in a scripted straight line (a dash). The hero's movement controller
// implements it; every move goes through the hero's navigation agent.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace VYR::Actor::Hero {

class IHeroMovement {
  public:
    virtual ~IHeroMovement() = default;

    /// |distance / speed| seconds along the facing at `speed` units per second (negative:
    /// backwards).
    virtual void TranslateHero(float distance, float speed) = 0;
    /// Turns the hero about the up axis to look at (target.x, target.z).
    virtual void RotateHeroToTarget(const glm::vec3& target) = 0;
    /// Turns the hero to face the ground direction (x, z); a zero direction keeps the rotation.
    virtual void RotateHeroInDirection(glm::vec2 direction) = 0;
    /// The steering's turn factor per physics step, until ResetRotationSpeed.
    virtual void SetRotationSpeed(float speed) = 0;
    virtual void ResetRotationSpeed() = 0;
};

}  // namespace VYR::Actor::Hero
