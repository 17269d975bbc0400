// Jelina's Queen of Fire passive: shows her queen-mode buttons while queen mode is on. The model
// adds nothing to the ability model.
#pragma once

#include "actors/abilities/VYR_Abs_HeroAbility_Actor.h"

namespace VYR::Actors::Abilities::Jelina {

class VYR_Jelina_QueenOfFire_Actor : public VYR_Abs_HeroAbility_Actor {};

}  // namespace VYR::Actors::Abilities::Jelina
