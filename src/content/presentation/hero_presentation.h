// How a hero looks in the window, whoever plays it (the local player, an AI ally or enemy, the
// sparring partner): its own figure (hero_figure.h) with its body in the team's colour (the
// local player's ringed in gold), outlined where something hides it from the camera (brighter
// for the local player's hero), the stealth fade in bushes as the viewer's side sees it, its
// floating panel with name, level and bars and its animator views (world_ui.h), and the dead
// hero's look (hero_death_look.h). Calling it again adds nothing.
#pragma once

#include <optional>

#include "actors/hero/VYR_Hero_Actor.h"
#include "core/types/Enums.h"
#include "platform/scene/game_object.h"

namespace VYR::Content {

/// The kind of hero a model is (Jelina's models are her own class; every other is Adae's).
::Heroes HeroKindOf(const Actor::Hero::VYR_Hero_Actor& hero);

/// Dresses `hero` (an object with a VYR_Hero_Actor; anything else is left alone).
void PresentHero(platform::GameObject& hero, bool localPlayer, std::optional<::Team> viewerSide);

}  // namespace VYR::Content
