// The model of every hero auto-attack: a hero ability with its damage entries (fitted to
// MaxLevel by its validation, see VYR_Abs_HeroAbilityWithDamages_Actor).
#pragma once

#include "actors/abilities/VYR_Abs_HeroAbilityWithDamages_Actor.h"

namespace VYR::Actors::Abilities {

class VYR_Abs_Hero_AutoAttack_Actor : public VYR_Abs_HeroAbilityWithDamages_Actor {};

}  // namespace VYR::Actors::Abilities
