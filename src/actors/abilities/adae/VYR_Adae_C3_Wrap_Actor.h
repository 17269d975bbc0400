// The model of a warp of Adae's stance (C3); its destination is its own object. Whether it can
// go is read, not stored: the destination moves with the hero (actors/abilities/adae/
// WarpLanding.h has the rule).
#pragma once

#include <glm/vec3.hpp>
#include <string_view>

#include "actors/abilities/VYR_Abs_HeroAbility_Actor.h"

namespace VYR::Actors::Abilities {

class VYR_Adae_C3_Wrap_Actor : public VYR_Abs_HeroAbility_Actor {
  public:
    static constexpr const char* kUnreachableText = "Warp Destination Unreachable";

    /// Whether the warp can land at its destination now.
    bool IsDestinationReachable() const;
    /// kUnreachableText while the destination cannot be reached.
    std::string_view LaunchRefusal() const override;

    /// Where the hero stood before the last warp (for the view).
    const glm::vec3& PreviousPosition() const { return _previousPosition; }
    void SetPreviousPosition(const glm::vec3& p) { _previousPosition = p; }

  private:
    glm::vec3 _previousPosition{0.0f};
};

}  // namespace VYR::Actors::Abilities
