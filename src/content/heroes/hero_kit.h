// A hero's kit entry: what only that hero's own code knows, reached through one record so the
// match, the templates and the AI never branch on the hero.
//
//   file          its abilities file under the data root ("abilities/adae.json")
//   load          reads that file into the kit's own data (checked: errors name file and field)
//   addModel      the hero model component (player or AI variant); madeModel tells its models
//   addAbilities  its ability objects under the hero object, after the abilities wrapper; fills
//                 the hero's and the wrapper's HeroAbilities
//   addLaneAssigner, addDecision
//                 the AI's lane assigner and the hero's own decision loop
//
// Each hero has one entry, in its own file (adae_kit_entry.cpp, jelina_kit_entry.cpp), listed by
// the hero catalogue (hero_catalogue.h).
#pragma once

#include <memory>

#include "abilities/VYR_HeroAbilitiesWrapper_Controller.h"
#include "actors/hero/VYR_Hero_Actor.h"
#include "content/abilities/ability_data.h"
#include "content/heroes/hero_ability_kit.h"
#include "platform/assets/asset_store.h"
#include "platform/scene/game_object.h"

namespace VYR::Actor::AI {
class VYR_Abs_CharacterAI_Controller;
}

namespace VYR::Content {

struct HeroAIAssets;

/// A hero kit's loaded data; each kit reads back its own kind.
struct HeroKitData {
    virtual ~HeroKitData() = default;
    /// The kit's ability records (the AI ability levels are checked against them).
    virtual const AbilityCatalog& Abilities() const = 0;
};

struct HeroKitEntry {
    const char* file;
    platform::AssetResult<HeroKitData> (*load)(
        platform::AssetStore& store, const char* file,
        const Controllers::Attack::Implementation::DamageDealerCatalog& dealers);
    Actor::Hero::VYR_Hero_Actor& (*addModel)(platform::GameObject& object, bool ai);
    /// Whether `model` is one this kit's addModel makes.
    bool (*madeModel)(const Actor::Hero::VYR_Hero_Actor& model);
    void (*addAbilities)(platform::GameObject& object, Actor::Hero::VYR_Hero_Actor& model,
                         Controllers::Abilities::VYR_HeroAbilitiesWrapper_Controller& wrapper,
                         const HeroKitData& kit, const HeroAbilityKitAssets& shared);
    void (*addLaneAssigner)(platform::GameObject& object, const HeroAIAssets& assets);
    Actor::AI::VYR_Abs_CharacterAI_Controller& (*addDecision)(platform::GameObject& object);
};

/// A kit entry's addModel: the player's `Player` model or the AI's `AI` one.
template <class Player, class AI>
Actor::Hero::VYR_Hero_Actor& AddHeroModelOf(platform::GameObject& object, bool ai) {
    if (ai) return object.AddComponent<AI>();
    return object.AddComponent<Player>();
}

}  // namespace VYR::Content
