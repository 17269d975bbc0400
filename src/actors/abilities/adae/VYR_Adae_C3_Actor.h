// The model of Adae's warp stance (C3), which offers her two warps.
#pragma once

#include <memory>

#include "actors/abilities/VYR_Abs_HeroAbility_Actor.h"
#include "platform/refs/ref.h"
#include "platform/scene/game_object.h"

namespace VYR::Actors::Abilities {

class VYR_Adae_C3_Actor : public VYR_Abs_HeroAbility_Actor {
  public:
    float _stanceDuration = 2.0f;
    /// Radians between her facing and each warp destination, seen from her.
    float _clonesAngle = 0.785398163f;
    /// The two destinations: the objects of the two warp abilities, children of the stance.
    platform::Ref<platform::GameObject> _leftWrapPosition;
    platform::Ref<platform::GameObject> _rightWrapPosition;
    std::shared_ptr<const VYR_SO_AbilityInput> _leftWrapInput;
    std::shared_ptr<const VYR_SO_AbilityInput> _rightWrapInput;
};

}  // namespace VYR::Actors::Abilities
