/*
 * Fills the table of functions through which code that knows no particular hero loads Adae's
 * records, recognises her model and adds her abilities and AI. Load wraps the parsed catalog in
 * kit data, and AddAbilities later reads that catalog back through the HeroKitData interface.
 */
#include "content/heroes/adae_kit_entry.h"

#include <typeinfo>

#include "actors/hero/VYR_AI_Hero_Actor.h"
#include "ai/VYR_AI_LaneAssigner_Controller.h"
#include "ai/VYR_Adae_CharacterAI_Controller.h"
#include "content/heroes/hero_ai_kit.h"

namespace VYR::Content {

namespace {
using Actor::Hero::VYR_Hero_Actor;

/// Her kit is her ability records alone.
struct AdaeKitData final : HeroKitData {
    explicit AdaeKitData(std::shared_ptr<const AbilityCatalog> c) : catalog(std::move(c)) {}
    const AbilityCatalog& Abilities() const override { return *catalog; }
    std::shared_ptr<const AbilityCatalog> catalog;
};

platform::AssetResult<HeroKitData> Load(
    platform::AssetStore& store, const char* file,
    const Controllers::Attack::Implementation::DamageDealerCatalog& dealers) {
    auto loaded = LoadAbilityCatalog(store, file, dealers, AdaeKitSchema());
    // The catalog is wrapped only after this test, because Abilities() dereferences it unchecked.
    // A failed load passes on its status with a null asset.
    if (!loaded) return {nullptr, std::move(loaded.status)};
    return {std::make_shared<const AdaeKitData>(loaded.asset), std::move(loaded.status)};
}

// Compares the exact dynamic type, so a class derived from either of these is not claimed; a
// dynamic_cast would accept it.
bool MadeModel(const VYR_Hero_Actor& model) {
    return typeid(model) == typeid(VYR_Hero_Actor) ||
           typeid(model) == typeid(Actor::Hero::VYR_AI_Hero_Actor);
}

void AddAbilities(platform::GameObject& object, VYR_Hero_Actor& model,
                  Controllers::Abilities::VYR_HeroAbilitiesWrapper_Controller& wrapper,
                  const HeroKitData& kit, const HeroAbilityKitAssets& shared) {
    AddAdaeAbilities(object, model, wrapper, kit.Abilities(), shared);
}

}  // namespace

const HeroKitEntry& AdaeKit() {
    // Built on the first call and kept at one address for the rest of the run, which lets the hero
    // catalogue store a pointer to it.
    static const HeroKitEntry entry{
        .file = "abilities/adae.json",
        .load = Load,
        .addModel = AddHeroModelOf<VYR_Hero_Actor, Actor::Hero::VYR_AI_Hero_Actor>,
        .madeModel = MadeModel,
        .addAbilities = AddAbilities,
        .addLaneAssigner = AddAILaneAssigner<Actor::AI::VYR_Adae_AI_LaneAssigner_Controller>,
        .addDecision = AddAIDecision<Actor::AI::VYR_Adae_CharacterAI_Controller>};
    return entry;
}

}  // namespace VYR::Content
