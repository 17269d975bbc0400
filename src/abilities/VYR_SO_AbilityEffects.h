// The shared effect assets abilities use (damage, stun, displacement, wall check). Only named
// here: the ability controllers hold a reference for the kits that apply effects.
#pragma once

namespace VYR::Controllers::Abilities {
class VYR_SO_AbilityEffects;
}  // namespace VYR::Controllers::Abilities
