// The units' portraits: our own vector art, one per unit kind, under the sprite name the unit
// carries as its Icon (IToken::Icon). The death title, the death recap and the scoreboard show a
// unit by putting its Icon on an Image; these names are stable:
//
//   kAdaePortrait          "icons/heroes/adae"     Adae, her spear (data/heroes/adae.json)
//   kJelinaPortrait        "icons/heroes/jelina"   Jelina, her crown of flames
//   (data/heroes/jelina.json) kMeleeMinionPortrait   "icons/minions/melee"   a melee minion's
//   shield (cannon and super
//                                                  minions are built from the melee template)
//   kCasterMinionPortrait  "icons/minions/caster"  a caster minion's staff
//   kTowerPortrait         "icons/towers/tower"    a lane tower
//   kNexusPortrait         "icons/towers/nexus"    a team's nexus crystal
//   kRiverMonsterPortrait  "congo"                 the river monster, Congo
//
//   InstallUnitPortraits(world)  puts every portrait into the world's sprite library (again
//                                changes nothing)
//   UnitPortraitArt(name)        the drawing of one name (empty for an unknown name)
//   UnitPortraitNames()          every name drawn
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/world.h"
#include "platform/ui/vector_sprite.h"

namespace VYR::Hud::Icons {

inline constexpr const char* kAdaePortrait = "icons/heroes/adae";
inline constexpr const char* kJelinaPortrait = "icons/heroes/jelina";
inline constexpr const char* kMeleeMinionPortrait = "icons/minions/melee";
inline constexpr const char* kCasterMinionPortrait = "icons/minions/caster";
inline constexpr const char* kTowerPortrait = "icons/towers/tower";
inline constexpr const char* kNexusPortrait = "icons/towers/nexus";
inline constexpr const char* kRiverMonsterPortrait = "congo";

const std::vector<std::string>& UnitPortraitNames();
platform::ui::VectorSprite UnitPortraitArt(std::string_view name);
void InstallUnitPortraits(platform::World& world);

}  // namespace VYR::Hud::Icons
