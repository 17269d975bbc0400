// Adds a hero's abilities to its object: Adae's kit (data/abilities/adae.json) and the two
// generic abilities every hero has (data/abilities/generic.json). Each ability is a child
// object of the hero with its model (authored from the file, "Kit" values included), its
// controller and its hit volumes; the lists go to the hero model (HeroAbilities,
// GenericAbility) and to the abilities wrapper, which initializes them on an AI hero.
//
//   Adae (HeroAbilities order)   C1 "DashStrike": hitbox box + "Push" sphere at the dash's end
//                                C2 "Stance", C2_SUB_1 "StanceAttack" (3 markers in a fan),
//                                C2_SUB_2 "StanceDefense" ("Spear" volume, "Shield" mark)
//                                C3 "WarpStance" with children C3_SUB_1 "WarpLeft",
//                                C3_SUB_2 "WarpRight" (their objects are the destinations)
//   generic (GenericAbility)     0 "SpeedBoost", 1 "Recall"
//
// Hit volumes sense every layer but the walls' and show while open (HitVolumeLook).
#pragma once

#include <memory>

#include "abilities/VYR_HeroAbilitiesWrapper_Controller.h"
#include "abilities/VYR_SO_AbilityEffects.h"
#include "actors/hero/VYR_Hero_Actor.h"
#include "content/abilities/ability_data.h"
#include "core/maps/VYR_SO_Targettable_Map.h"
#include "factories/spawning/VYR_SO_HeroSpawnPositionsMap.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object_template.h"

namespace VYR::Content {

struct HeroAbilityKitAssets {
    std::shared_ptr<const AbilityCatalog> generic;
    std::shared_ptr<const Controllers::Abilities::VYR_SO_AbilityEffects> effects;
    std::shared_ptr<const Maps::VYR_SO_Targettable_Map> targetMap;
    std::shared_ptr<Maps::VYR_SO_HeroSpawnPositionsMap> spawnPositions;
    /// The skill shot the stance's attack fires.
    std::shared_ptr<const platform::ObjectTemplate> skillShot;
};

/// The "Kit" values of the generic file and of Adae's file.
const KitSchema& GenericKitSchema();
const KitSchema& AdaeKitSchema();

/// Adds Adae's kit from `catalog` and fills the hero model's HeroAbilities and the wrapper's
/// (Adae's kit entry, adae_kit_entry.h, calls it).
void AddAdaeAbilities(platform::GameObject& object, Actor::Hero::VYR_Hero_Actor& hero,
                      Controllers::Abilities::VYR_HeroAbilitiesWrapper_Controller& wrapper,
                      const AbilityCatalog& catalog, const HeroAbilityKitAssets& assets);

/// Adds the generic two every hero has and fills the hero model's GenericAbility and the
/// wrapper's. Call after the hero model, the abilities wrapper and the hero's own kit are added.
/// A missing catalog adds nothing.
void AddGenericAbilities(platform::GameObject& hero, const HeroAbilityKitAssets& assets);

}  // namespace VYR::Content
