// A hero's figures at the end of a match, as the simulate report and the game-over screen's
// scoreboard show them (content/report/hero_figures.h reads them from a hero).
#pragma once

#include <cstdint>

namespace VYR {

struct HeroFigures {
    std::int32_t kills = 0;
    std::int32_t deaths = 0;
    std::int32_t assists = 0;
    std::int32_t minionKills = 0;
    std::int32_t level = 0;
    std::int32_t gold = 0;
};

}  // namespace VYR
