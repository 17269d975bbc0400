// The kinds of minion a wave is made of. Only MELEE and CASTER have templates in play.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/types/EnumNames.h"

namespace VYR::Actor::Minion {

enum class EMinionType : std::int32_t { CANON = 0, CASTER = 1, MELEE = 2, SUPER = 3 };

}  // namespace VYR::Actor::Minion

namespace VYR {
/// Names for data files and minion object names ("HEAVENMELEE12").
template <>
struct EnumNames<Actor::Minion::EMinionType> {
    using E = Actor::Minion::EMinionType;
    static constexpr std::array entries = std::to_array<std::pair<E, std::string_view>>(
        {{E::CANON, "CANON"}, {E::CASTER, "CASTER"}, {E::MELEE, "MELEE"}, {E::SUPER, "SUPER"}});
};
}  // namespace VYR
