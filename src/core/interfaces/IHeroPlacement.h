// What hero spawning, respawn and teleporting abilities ask of the hero's movement: put the hero
// at a world position at once. The hero's navigation controller implements it, since the crowd
// owns an agent's position and a transform written directly would be put back.
#pragma once

#include <glm/vec3.hpp>

namespace VYR::Actor::Hero {

class IHeroPlacement {
  public:
    virtual ~IHeroPlacement() = default;
    virtual void TeleportCharacter(const glm::vec3& position) = 0;
};

}  // namespace VYR::Actor::Hero
