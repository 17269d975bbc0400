// The death title's localization keys, one per situation, in the "announcer" string table of
// data/locales (every locale holds each of them).
#pragma once

#include <array>
#include <string>

namespace VYR::Hud {

/// The string table of the announcer's texts (death titles and banners).
inline constexpr const char* kAnnouncerTable = "announcer";

struct S_DeathAnouncementTranslationKeys {
    std::string Firstblood = "Firstblood";
    std::string LocalHeroDeath = "LocalHeroDeath";
    std::string LocalHeroExecuted = "LocalHeroExecuted";
    std::string AllyDeath = "AllyDeath";
    std::string AllyExecuted = "AllyExecuted";
    std::string EnemyDeath = "EnemyDeath";
    std::string EnemyExecuted = "EnemyExecuted";
    std::string EnemyKilled = "EnemyKilled";
    std::string AllyTowerDeath = "AllyTowerDeath";
    std::string EnemyTowerDeath = "EnemyTowerDeath";
    std::string AllyKilledMonster = "AllyKilledMonster";
    std::string EnemyKilledMonster = "EnemyKilledMonster";

    /// The twelve keys in their order.
    std::array<const std::string*, 12> All() const {
        return {&Firstblood,     &LocalHeroDeath,  &LocalHeroExecuted, &AllyDeath,
                &AllyExecuted,   &EnemyDeath,      &EnemyExecuted,     &EnemyKilled,
                &AllyTowerDeath, &EnemyTowerDeath, &AllyKilledMonster, &EnemyKilledMonster};
    }
};

}  // namespace VYR::Hud
