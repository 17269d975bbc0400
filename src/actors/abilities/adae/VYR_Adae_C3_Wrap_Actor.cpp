/*
 * Decides at each call whether a warp can go, from its object's current position.
 */
#include "actors/abilities/adae/VYR_Adae_C3_Wrap_Actor.h"

#include "actors/abilities/adae/WarpLanding.h"

namespace VYR::Actors::Abilities {

bool VYR_Adae_C3_Wrap_Actor::IsDestinationReachable() const {
    return WarpLanding(world(), transform().Position()).has_value();
}

std::string_view VYR_Adae_C3_Wrap_Actor::LaunchRefusal() const {
    // An empty view means no refusal.
    return IsDestinationReachable() ? std::string_view{} : kUnreachableText;
}

}  // namespace VYR::Actors::Abilities
