// A hero's figures (core/types/HeroFigures.h) from its own counters: the simulate report and
// the game-over screen's scoreboard read them the same way.
#pragma once

#include "actors/hero/VYR_Hero_Actor.h"
#include "core/types/HeroFigures.h"

namespace VYR::Content {

inline HeroFigures ReadHeroFigures(const Actor::Hero::VYR_Hero_Actor& hero) {
    return {hero.HeroKills(),   hero.Deaths(),       hero.HeroAssists(),
            hero.MinionKills(), hero.CurrentLevel(), hero.CurrentGold()};
}

}  // namespace VYR::Content
