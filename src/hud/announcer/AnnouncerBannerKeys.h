// The text announcer's banner texts, keys of the "announcer" string table (kAnnouncerTable).
#pragma once

namespace VYR::Hud::AnnouncerBannerKeys {

/// The first opening banner: the welcome.
inline constexpr const char* kWelcome = "Welcome";
/// The second opening banner while the first wave is still to come: "... in {0} seconds".
inline constexpr const char* kMinionsSpawnIn = "MinionsSpawnIn";
/// The second opening banner once the waves march: "... every {0} seconds".
inline constexpr const char* kMinionWaves = "MinionWaves";
/// The river monster's banner, by the side that slew it (or neither, when it is not known).
inline constexpr const char* kRiverMonsterSlain = "RiverMonsterSlain";
inline constexpr const char* kRiverMonsterSlainByAllies = "RiverMonsterSlainByAllies";
inline constexpr const char* kRiverMonsterSlainByEnemies = "RiverMonsterSlainByEnemies";

}  // namespace VYR::Hud::AnnouncerBannerKeys
