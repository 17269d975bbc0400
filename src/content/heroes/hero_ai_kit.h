// The components that make a hero AI-driven, added after the abilities wrapper of an AI hero's
// template, in the order they must start: the side from the object's name, the lane from the
// loading data, the authored ability levels, then the decision component (which picks its lane
// registries by that side).
#pragma once

#include <array>
#include <memory>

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

void AddHeroAIComponents(platform::GameObject& object, ::Heroes hero, const HeroAIAssets& assets);

}  // namespace VYR::Content
