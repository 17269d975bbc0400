// Object templates of the heroes. Each hero has a player variant and an AI variant:
//
//   "Hero_Adae", "Hero_Jelina"         player: tag "Player", AI false
//   "AI_Hero_Adae", "AI_Hero_Jelina"   AI: AI true, the model also a lane unit (ILaneNPC)
//   "Dummy_Hero_Adae", ...             dummy: the AI variant without its AI components (no
//                                      decision loop, no lane, no side by name): a hero that
//                                      nothing drives, the sparring partner of `vyr play`
//
// Both carry the hero model (Jelina's adds queen mode) with the authored values of
// HeroObjectSettings, and a VYR_HeroInitiator wired to the shared assets, so enabling the object
// initializes the hero, places it on a free spawn point of the selected team and registers it.
// Before the initiator come the movement components (player input for the player's variant,
// navigation agent, navigation, stealth and movement controllers, see
// content/heroes/hero_movement_kit.h) and then the targeting ones (body collider, target decider
// and chaser, see content/heroes/hero_targeting_kit.h); after it the combat components, in the
// order of content/heroes/hero_combat_kit.h, and last the abilities wrapper
// (abilities/VYR_HeroAbilitiesWrapper_Controller.h: on an AI hero it initializes the ability
// models when the hero starts); Jelina's abilities hang below her, in the wrapper's and the
// model's lists (content/heroes/jelina_kit_objects.h); an AI hero then gets its AI components
// (content/heroes/hero_ai_kit.h). The model's ComponentsMap holds the agent,
// the navigation, movement, target decider and chaser controllers and the gold spender.
#pragma once

#include <vector>

#include "content/heroes/hero_ability_kit.h"
#include "content/heroes/hero_ai_kit.h"
#include "content/heroes/hero_combat_kit.h"
#include "content/match/shared_assets.h"
#include "core/types/Enums.h"
#include "factories/hero/VYR_HeroInitiator.h"
#include "platform/scene/object_template.h"

namespace VYR::Content {

enum class HeroControl { Player, AI, Dummy };

/// "Hero_<name>", "AI_Hero_<name>" or "Dummy_Hero_<name>".
std::string HeroTemplateName(::Heroes hero, HeroControl control);

/// What a hero's template is wired to: the hero's own content and each kit's slice of the
/// shared assets (the same records for every hero of the run).
struct HeroTemplateAssets {
    HeroContent content;
    Actor::Hero::VYR_HeroInitiator::Settings initiator;
    std::shared_ptr<Maps::VYR_SO_Targettable_Map> targetMap;  ///< for the targeting kit
    Combat::HeroCombatAssets combat;
    HeroAbilityKitAssets abilities;
    HeroAIAssets ai;

    static HeroTemplateAssets Of(const SharedAssets& assets, ::Heroes hero);
};

/// The full hero: model and initiator.
platform::ObjectTemplate HeroObjectTemplate(const HeroTemplateAssets& assets, ::Heroes hero,
                                            HeroControl control);
/// The same, wired from the shared assets.
platform::ObjectTemplate HeroObjectTemplate(const SharedAssets& assets, ::Heroes hero,
                                            HeroControl control);

/// The bare unit the hero factory instantiates, "Unit_Hero_<name>": the hero's model (not a lane
/// unit) with its authored values, AI true, and no initiator (the factory fills the rest).
platform::ObjectTemplate HeroUnitTemplate(::Heroes hero, const HeroContent& content);

/// The player variants of every hero, in Heroes order: the hero spawner's list.
std::vector<platform::ObjectTemplate> PlayableHeroTemplates(const SharedAssets& assets);

}  // namespace VYR::Content
