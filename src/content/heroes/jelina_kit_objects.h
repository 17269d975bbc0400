// Builds Jelina's abilities under her hero object, one child object per ability, each with its
// model (authored from her kit data), its controller and the volumes and objects it moves:
//
//   EyeOfPaon        EyeOrigin (in front of her, at eye height) > Eye (the eye, inactive)
//                    > EyeVision (shown while it stays)
//   SolarBurst       Beam: a box volume AbilityRange deep in front of her (inactive)
//   WingsOfTheWind   Push: a box volume whose depth grows forward (inactive)
//   GravityEye       Ball: a sphere volume, placed at the aimed point (inactive)
//   FireOfLife       Fire: a sphere volume of AbilityRange around her (inactive); Shield
//   WindOfFire       (the model her auto-attack kit made) Explosion: a unit sphere volume,
//                    scaled to AbilityRange at each burn
//   QueenOfFire
//
// Volumes are triggers with a hit volume relay and a translucent shape, so a cast reads in the
// window. The hero's HeroAbilities get her five cast abilities in slot order (C1, C1_SECONDARY,
// C2, C2_SECONDARY, C3); the two passives follow in the wrapper's list, so they are initialized
// with the rest.
#pragma once

#include <memory>

#include "abilities/VYR_HeroAbilitiesWrapper_Controller.h"
#include "abilities/VYR_SO_AbilityEffects.h"
#include "actors/hero/VYR_Hero_Jelina_Actor.h"
#include "content/abilities/jelina_kit.h"
#include "core/maps/VYR_SO_Targettable_Map.h"
#include "platform/scene/game_object.h"

namespace VYR::Content {

struct JelinaKitAssets {
    std::shared_ptr<const JelinaKitData> kit;
    std::shared_ptr<const Maps::VYR_SO_Targettable_Map> targetMap;
    std::shared_ptr<const Controllers::Abilities::VYR_SO_AbilityEffects> effects;
};

/// Adds her ability objects and fills `wrapper` and the hero's HeroAbilities.
void AddJelinaKit(platform::GameObject& heroObject, Actor::Hero::VYR_Hero_Jelina_Actor& hero,
                  Controllers::Abilities::VYR_HeroAbilitiesWrapper_Controller& wrapper,
                  const JelinaKitAssets& assets);

}  // namespace VYR::Content
