// The fixed table of our sounds, by name. Every clip is synthesized at load (clip_synthesis.h),
// so these names are all there is: views and managers play clips by these names, and a name not
// listed here plays nothing (with a warning, once). docs/content.md describes each sound.
#pragma once

#include <array>
#include <string_view>

namespace platform::clips {

// Combat effects (positioned in the world).
inline constexpr std::string_view kImpact = "impact";
inline constexpr std::string_view kWhoosh = "whoosh";
inline constexpr std::string_view kDash = "dash";
inline constexpr std::string_view kShield = "shield";
inline constexpr std::string_view kWarp = "warp";
inline constexpr std::string_view kBurn = "burn";
inline constexpr std::string_view kFireLoop = "fire_loop";    ///< loops
inline constexpr std::string_view kRecallHum = "recall_hum";  ///< loops
inline constexpr std::string_view kMonsterGrowl = "monster_growl";
inline constexpr std::string_view kChainBreak = "chain_break";
inline constexpr std::string_view kMonsterSlam = "monster_slam";
inline constexpr std::string_view kTowerShot = "tower_shot";
inline constexpr std::string_view kMinionHit = "minion_hit";
inline constexpr std::string_view kLevelUp = "level_up";
inline constexpr std::string_view kGold = "gold";

// Minimap pings.
inline constexpr std::string_view kPingAttack = "ping_attack";
inline constexpr std::string_view kPingDefend = "ping_defend";
inline constexpr std::string_view kPingDanger = "ping_danger";
inline constexpr std::string_view kPingOnMyWay = "ping_onmyway";

// Interface and match cues (not positioned).
inline constexpr std::string_view kUiClick = "ui_click";
inline constexpr std::string_view kWelcome = "welcome";
inline constexpr std::string_view kMinionsSoon = "minions_soon";
inline constexpr std::string_view kMinionsSpawned = "minions_spawned";
inline constexpr std::string_view kStartGame = "start_game";

// Music (loops, on the music volume).
inline constexpr std::string_view kMusicMain = "music_main";
inline constexpr std::string_view kMusicBattle = "music_battle";

/// Every clip name, in a fixed order (the order `vyr sounds` writes them in).
inline constexpr std::array<std::string_view, 26> kAll = {
    kImpact,      kWhoosh,         kDash,       kShield,      kWarp,        kBurn,      kFireLoop,
    kRecallHum,   kMonsterGrowl,   kChainBreak, kMonsterSlam, kTowerShot,   kMinionHit, kLevelUp,
    kGold,        kPingAttack,     kPingDefend, kPingDanger,  kPingOnMyWay, kUiClick,   kWelcome,
    kMinionsSoon, kMinionsSpawned, kStartGame,  kMusicMain,   kMusicBattle};

}  // namespace platform::clips
