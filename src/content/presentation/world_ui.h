// The floating panels of the units as the window shows them (hud/worldui): for each kind of
// unit its bar sizes, colours and height above the unit, and the hero's own views. Called by the
// units' presentation (heroes when the play scene dresses them, minions, towers and the river
// monster as they are made in a presented world); the panels join the "HealthBarCanvas" that
// the play scene builds first (Hud::BuildHealthBarCanvas). Headless worlds build none of it.
//
// Colours: a unit's fill is its team's colour (blue HEAVEN, red HELL, the monster's purple), so
// own units and enemies read apart; the local player's hero has a larger panel in a gold frame
// and red damage numbers (its own losses); every other unit's damage numbers are white; heals
// are green with "+".
#pragma once

#include "actors/hero/VYR_Hero_Actor.h"
#include "actors/minion/VYR_Minion_Actor.h"
#include "actors/monster/VYR_RiverMonster_Actor.h"
#include "actors/tower/VYR_Tower_Actor.h"
#include "core/types/Enums.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"

namespace VYR::Content {

/// The hero's panel (name, level, health, mana, experience) and its views; `localPlayer` also
/// gets the pointer ring under its target.
void PresentHeroWorldUi(platform::GameObject& hero, Actor::Hero::VYR_Hero_Actor& model,
                        ::Heroes kind, bool localPlayer);
/// The minion's panel `height` world units above its pivot; returns the health bar's fill.
platform::ui::Image& PresentMinionWorldUi(platform::GameObject& minion,
                                          Actor::Minion::VYR_Minion_Actor& model, float height);
/// A tower's (or the nexus's) panel; returns the health bar's fill.
platform::ui::Image& PresentTowerWorldUi(platform::GameObject& tower,
                                         Actors::Tower::VYR_Tower_Actor& model, float height,
                                         bool nexus);
void PresentMonsterWorldUi(platform::GameObject& monster,
                           Actor::RiverMonster::VYR_RiverMonster_Actor& model, float height);

/// Diameters of the target ring, world units: a little wider than each unit's ground ring.
inline constexpr float kHeroTargetRing = 2.2f;
inline constexpr float kMinionTargetRing = 1.5f;
inline constexpr float kTowerTargetRing = 4.2f;
inline constexpr float kNexusTargetRing = 6.5f;
inline constexpr float kMonsterTargetRing = 4.6f;

/// The child "TargetPointerReference" that sizes the target ring under `unit`: a ring of
/// `diameter` world units (the ring is 1 unit across at scale 1). Calling it again does nothing.
/// Heroes and the river monster get theirs with their panels; minions and towers from their
/// object templates in a presented world.
void AddTargetPointerReference(platform::GameObject& unit, float diameter);

}  // namespace VYR::Content
