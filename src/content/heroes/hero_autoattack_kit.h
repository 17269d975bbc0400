// Adds a hero's auto-attack, as authored in data/abilities/autoattacks.json, under its object:
//
//   <hero>
//     AutoAttack         the model (VYR_Hero_RangeAutoAttack_Actor) and the controller of its
//                        kind (range, Jelina's, range slash), in the hero's AutoAttacks list
//       WindOfFire       Jelina's passive model, fed by her auto-attack's hits
//     TargetPrioritySwitch  when authored: its model (slot "M") and
//                        VYR_Hero_AutoAttack_TargetPrioritySwitch_Controller, second in AutoAttacks
//     ProjectileOrigin   1.2 units up: where the auto-attack's projectiles start
//
// The player's hero also gets VYR_Hero_AbilityInput_Controller, listening to every slot of the
// ability bar. Call it after the hero's model exists; a hero without an authored auto-attack
// gets none.
#pragma once

#include "content/heroes/hero_templates.h"
#include "content/match/shared_assets.h"
#include "platform/scene/game_object.h"

namespace VYR::Content {

inline constexpr float kProjectileOriginHeight = 1.2f;

void AddHeroAutoAttack(platform::GameObject& hero, const HeroContent& content, HeroControl control);

}  // namespace VYR::Content
