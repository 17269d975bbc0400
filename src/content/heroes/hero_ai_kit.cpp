/*
 * Wires an AI hero's components to the shared assets. Of gathers what they need, and
 * AddHeroAIComponents adds them, leaving the hero-specific ones to the kit entry.
 */
#include "content/heroes/hero_ai_kit.h"

#include "ai/AIAbilityLeveling.h"
#include "ai/VYR_Abs_CharacterAI_Controller.h"
#include "ai/VYR_EvilHumanTeam_Controller.h"
#include "content/heroes/hero_catalogue.h"

namespace VYR::Content {

HeroAIAssets HeroAIAssets::Of(const SharedAssets& assets) {
    // The order must stay HEAVEN, HELL, since the array carries no team labels.
    return {assets.loadingData,
            {assets.minions.LaneMap(::Team::HEAVEN), assets.minions.LaneMap(::Team::HELL)},
            assets.aiAbilityLevels};
}

void AddHeroAIComponents(platform::GameObject& object, ::Heroes hero, const HeroAIAssets& assets) {
    using namespace Actor::AI;
    object.AddComponent<VYR_EvilHumanTeam_Controller>();
    object.AddComponent<AIAbilityLeveling>().levels = assets.LevelsOf(hero);
    const HeroKitEntry& kit = *CatalogueEntry(hero).kit;
    kit.addLaneAssigner(object, assets);
    // addDecision returns the common base class, so the lane maps are set here once for every
    // hero.
    kit.addDecision(object)._laneMapsByTeam = assets.laneMaps;
}

}  // namespace VYR::Content
