// Base of the effect assets ability controllers apply to other units. Each concrete effect
// replaces only the operations it has; the others keep these do-nothing defaults.
#pragma once

#include <glm/vec3.hpp>
#include <string>

namespace platform {
class GameObject;
class NavAgent;
}  // namespace platform

namespace VYR::Controllers::Abilities {

class VYR_Abs_SO_AbilityEffect {
  public:
    virtual ~VYR_Abs_SO_AbilityEffect() = default;

    std::string Name;

    virtual void InitializeEffect(int duration) = 0;
    virtual void ApplyEffect() {}
    virtual void ApplyEffect(platform::GameObject& /*target*/, const glm::vec3& /*direction*/,
                             int /*duration*/, float /*distance*/) {}
    virtual bool ApplyEffect(platform::NavAgent* /*agent*/) { return false; }
};

}  // namespace VYR::Controllers::Abilities
