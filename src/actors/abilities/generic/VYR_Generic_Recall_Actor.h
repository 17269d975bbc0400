// The model of the recall every hero has: nothing added (its first cooldown entry is set to the
// channel's length when it is initialized, so the countdown shows the channel's progress).
#pragma once

#include "actors/abilities/VYR_Abs_HeroAbility_Actor.h"

namespace VYR::Actors::Abilities {

class VYR_Generic_Recall_Actor : public VYR_Abs_HeroAbility_Actor {};

}  // namespace VYR::Actors::Abilities
