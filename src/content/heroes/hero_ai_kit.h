// The components that make a hero AI-driven, added after the abilities wrapper of an AI hero's
// template, in the order they must start: the side from the object's name, the lane from the
// loading data, the authored ability levels, then the decision component (which picks its lane
// registries by that side).
#pragma once

#include <array>
#include <memory>

#include "ai/VYR_Abs_CharacterAI_Controller.h"
#include "content/match/shared_assets.h"
#include "core/types/Enums.h"
#include "platform/scene/game_object.h"

namespace VYR::Content {

/// What the AI components are wired to (held by the template, so it outlives no asset).
struct HeroAIAssets {
    std::shared_ptr<const SO_LoadingData> loadingData;
    std::array<std::shared_ptr<const Maps::VYR_SO_Lane_Map>, 2> laneMaps;  ///< HEAVEN, HELL
    std::shared_ptr<const AIAbilityLevelsData> abilityLevels;

    /// The authored ability levels of `hero` (none when the file was not loaded).
    Actor::AI::AIAbilityLevels LevelsOf(::Heroes hero) const {
        return abilityLevels ? abilityLevels->For(hero) : Actor::AI::AIAbilityLevels{};
    }

    static HeroAIAssets Of(const SharedAssets& assets);
};

/// A kit entry's lane assigner (hero_kit.h): `LaneAssigner` reading the loading data.
template <class LaneAssigner>
void AddAILaneAssigner(platform::GameObject& object, const HeroAIAssets& assets) {
    object.AddComponent<LaneAssigner>()._loadingData = assets.loadingData;
}

/// A kit entry's decision loop (hero_kit.h): the component `Decision`.
template <class Decision>
Actor::AI::VYR_Abs_CharacterAI_Controller& AddAIDecision(platform::GameObject& object) {
    return object.AddComponent<Decision>();
}

void AddHeroAIComponents(platform::GameObject& object, ::Heroes hero, const HeroAIAssets& assets);

}  // namespace VYR::Content
