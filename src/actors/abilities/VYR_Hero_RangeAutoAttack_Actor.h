// The model of a ranged hero auto-attack, and of the priority switch beside it.
#pragma once

#include "actors/abilities/VYR_Abs_Hero_AutoAttack_Actor.h"

namespace VYR::Actors::Abilities {

class VYR_Hero_RangeAutoAttack_Actor : public VYR_Abs_Hero_AutoAttack_Actor {};

}  // namespace VYR::Actors::Abilities
