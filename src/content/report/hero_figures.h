// A hero's figures at the end of a match, from its own counters: the simulate report and the
// game-over screen's scoreboard read them the same way.
#pragma once

#include <cstdint>

#include "actors/hero/VYR_Hero_Actor.h"

namespace VYR::Content {

struct HeroFigures {
    std::int32_t kills = 0;
    std::int32_t deaths = 0;
    std::int32_t assists = 0;
    std::int32_t minionKills = 0;
    std::int32_t level = 0;
    std::int32_t gold = 0;
};

inline HeroFigures ReadHeroFigures(const Actor::Hero::VYR_Hero_Actor& hero) {
    return {hero.HeroKills(),   hero.Deaths(),       hero.HeroAssists(),
            hero.MinionKills(), hero.CurrentLevel(), hero.CurrentGold()};
}

}  // namespace VYR::Content
