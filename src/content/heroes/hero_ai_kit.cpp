/*
 * Adds the AI components to a hero object in a fixed order, wired from a HeroAIAssets bundle that
 * Of fills from the shared assets. Both heroes get the team and leveling components; the types of
 * the lane assigner and the decision controller depend on the hero.
 */
#include "content/heroes/hero_ai_kit.h"

#include "ai/AIAbilityLeveling.h"
#include "ai/VYR_AI_LaneAssigner_Controller.h"
#include "ai/VYR_Adae_CharacterAI_Controller.h"
#include "ai/VYR_EvilHumanTeam_Controller.h"
#include "ai/VYR_Jelina_CharacterAI_Controller.h"

namespace VYR::Content {

namespace {
template <class Decision>
void AddDecision(platform::GameObject& object, const HeroAIAssets& assets) {
    object.AddComponent<Decision>()._laneMapsByTeam = assets.laneMaps;
}
}  // namespace

HeroAIAssets HeroAIAssets::Of(const SharedAssets& assets) {
    return {assets.loadingData,
            {assets.minions.LaneMap(::Team::HEAVEN), assets.minions.LaneMap(::Team::HELL)},
            assets.aiAbilityLevels};
}

void AddHeroAIComponents(platform::GameObject& object, ::Heroes hero, const HeroAIAssets& assets) {
    using namespace Actor::AI;
    object.AddComponent<VYR_EvilHumanTeam_Controller>();
    object.AddComponent<AIAbilityLeveling>().levels = assets.LevelsOf(hero);
    if (hero == ::Heroes::Jelina) {
        object.AddComponent<VYR_Jelina_AI_LaneAssigner_Controller>()._loadingData =
            assets.loadingData;
        AddDecision<VYR_Jelina_CharacterAI_Controller>(object, assets);
        return;
    }
    // Reached by any hero other than Jelina, the same fallback as in AIAbilityLevelsData::For, so
    // the levels and the controllers agree.
    object.AddComponent<VYR_Adae_AI_LaneAssigner_Controller>()._loadingData = assets.loadingData;
    AddDecision<VYR_Adae_CharacterAI_Controller>(object, assets);
}

}  // namespace VYR::Content
