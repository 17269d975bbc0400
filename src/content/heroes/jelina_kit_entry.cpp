#include "content/heroes/jelina_kit_entry.h"

#include "actors/hero/VYR_AI_Hero_Jelina_Actor.h"
#include "actors/hero/VYR_Hero_Jelina_Actor.h"
#include "ai/VYR_AI_LaneAssigner_Controller.h"
#include "ai/VYR_Jelina_CharacterAI_Controller.h"
#include "content/abilities/jelina_kit.h"
#include "content/heroes/hero_ai_kit.h"
#include "content/heroes/jelina_kit_objects.h"

namespace VYR::Content {

namespace {
using Actor::Hero::VYR_Hero_Actor;

/// Her ability records and the tuning only her abilities read.
struct JelinaKitEntryData final : HeroKitData {
    explicit JelinaKitEntryData(std::shared_ptr<const JelinaKitData> k) : kit(std::move(k)) {}
    const AbilityCatalog& Abilities() const override { return kit->abilities; }
    std::shared_ptr<const JelinaKitData> kit;
};

platform::AssetResult<HeroKitData> Load(
    platform::AssetStore& store, const char* file,
    const Controllers::Attack::Implementation::DamageDealerCatalog& dealers) {
    auto loaded = LoadJelinaKit(store, file, dealers);
    if (!loaded) return {nullptr, std::move(loaded.status)};
    return {std::make_shared<const JelinaKitEntryData>(loaded.asset), std::move(loaded.status)};
}

bool MadeModel(const VYR_Hero_Actor& model) {
    // Every kit entry is asked with the plain model; only the cast tells hers apart.
    return dynamic_cast<const Actor::Hero::VYR_Hero_Jelina_Actor*>(&model) != nullptr;
}

void AddAbilities(platform::GameObject& object, VYR_Hero_Actor& model,
                  Controllers::Abilities::VYR_HeroAbilitiesWrapper_Controller& wrapper,
                  const HeroKitData& kit, const HeroAbilityKitAssets& shared) {
    // The entry's signature is every kit's (plain model, plain kit data): hers come by cast.
    auto* jelina = dynamic_cast<Actor::Hero::VYR_Hero_Jelina_Actor*>(&model);
    const auto* data = dynamic_cast<const JelinaKitEntryData*>(&kit);
    if (!jelina || !data) return;  // not her model or not her kit: nothing of hers to add
    AddJelinaKit(object, *jelina, wrapper, {data->kit, shared.targetMap, shared.effects});
}

}  // namespace

const HeroKitEntry& JelinaKit() {
    static const HeroKitEntry entry{
        .file = "abilities/jelina.json",
        .load = Load,
        .addModel = AddHeroModelOf<Actor::Hero::VYR_Hero_Jelina_Actor,
                                   Actor::Hero::VYR_AI_Hero_Jelina_Actor>,
        .madeModel = MadeModel,
        .addAbilities = AddAbilities,
        .addLaneAssigner = AddAILaneAssigner<Actor::AI::VYR_Jelina_AI_LaneAssigner_Controller>,
        .addDecision = AddAIDecision<Actor::AI::VYR_Jelina_CharacterAI_Controller>};
    return entry;
}

}  // namespace VYR::Content
