// The side panels of hero selection: a hero's ability panel (each ability's name and
// description, a press previews its animation on the hero) and the match choices (team, allies,
// the AI heroes' lanes), plus the heroes' colours on these screens.
#pragma once

#include <glm/vec4.hpp>
#include <memory>
#include <string>

#include "core/types/Enums.h"
#include "factories/hero/SO_LoadingData.h"
#include "frontend/selection/AnimatorControllerHeroSelection.h"
#include "platform/scene/world.h"

namespace VYR::Content {

/// The colour of a hero's portrait and thumbnail.
glm::vec4 HeroColour(::Heroes hero);
/// The sprite behind the selection screen once the hero is locked in.
std::string HeroBackdropSprite(::Heroes hero);

/// The ability panel of `hero` on the right of the screen; its entries preview on `preview`.
platform::GameObject& AbilityPanel(platform::World& world, platform::GameObject& root,
                                   ::Heroes hero,
                                   Frontend::AnimatorControllerHeroSelection& preview);

/// Team (SetHumanTeam / SetEvilTeam), the ally picker and the lanes of the AI heroes, bottom
/// left.
void MatchChoices(platform::World& world, platform::GameObject& root,
                  const std::shared_ptr<SO_LoadingData>& loadingData);

}  // namespace VYR::Content
