// The match loader's allies: for every name in the loading data's allyHeroes, in order, one AI
// instance of each hero whose name it contains on each team. The objects are named
// "AI_Hero_<hero>Human" (HEAVEN) and "AI_Hero_<hero>Evil" (HELL), which is how an AI hero
// knows its side. The hero initiator places a hero on a free spawn point of the loading data's
// team, so each side's allies are made with that side selected; the choice is restored after.
#pragma once

#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace VYR::Content {

class SharedAssets;

/// Places the allies; returns them in the order made. Needs the match scene loaded.
std::vector<platform::GameObject*> PlaceAllies(platform::World& world, SharedAssets& assets);

/// The allies alone leave the player's side one hero up (the player's own hero, plus one of each
/// ally on both sides), so a match with allies also gives the enemy an AI copy of the player's
/// hero, "AI_Hero_<hero>EvilOpponent" or "...HumanOpponent", in that kind's AI lane: both sides
/// field as many heroes. A match without allies is a lone hero's practice and gets none.
/// Returns the opponent, or null when none is placed.
platform::GameObject* PlaceOpponent(platform::World& world, SharedAssets& assets);

/// How far in front of the local hero the sparring partner stands, world units.
inline constexpr float kSparringDistance = 2.5f;

/// A training match (`vyr play --sparring`): the enemy's AI copy of the player's hero is left
/// out and a sparring partner stands in its place in the team count: a hero of the other kind
/// on the enemy's side, "Dummy_Hero_<hero>", that nothing drives. It stands kSparringDistance in
/// front of the local hero as it is now, never attacks or casts, takes damage, dies, and
/// revives there (ai/VYR_SparringPartner_Controller.h); the player's AI allies leave it alone.
/// With allies each side keeps as many heroes; without, it is the lone hero's only opponent.
platform::GameObject* PlaceSparringPartner(platform::World& world, SharedAssets& assets,
                                           const platform::GameObject& localHero);

}  // namespace VYR::Content
