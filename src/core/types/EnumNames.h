// Names of the combat-vocabulary enumerators, for log lines and for reading data files.
//
//   ToString(Team::HEAVEN) == "HEAVEN"
//   ParseEnum<Team>("HELL") == Team::HELL;  ParseEnum<Team>("hell") == std::nullopt (exact names)
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "core/types/Enums.h"
#include "core/types/TowerLane.h"

namespace VYR {

/// Every enumerator of E with its name, in value order. Specialized per enumeration below.
template <class E>
struct EnumNames;

// The braced pairs contain commas, which the preprocessor takes as argument separators, so the
// variadic part collects the pieces and __VA_ARGS__ puts them back together. std::to_array counts
// the pairs, so adding one needs no size change. The closing semicolon comes from each use.
#define VYR_ENUM_NAMES(E, ...)                                            \
    template <>                                                           \
    struct EnumNames<E> {                                                 \
        static constexpr std::array entries =                             \
            std::to_array<std::pair<E, std::string_view>>({__VA_ARGS__}); \
    }

VYR_ENUM_NAMES(::Team, {::Team::NEUTRAL, "NEUTRAL"}, {::Team::HEAVEN, "HEAVEN"},
               {::Team::HELL, "HELL"});
VYR_ENUM_NAMES(VYR_ETargetDescription, {VYR_ETargetDescription::Tower, "Tower"},
               {VYR_ETargetDescription::Minion, "Minion"},
               {VYR_ETargetDescription::Monster, "Monster"},
               {VYR_ETargetDescription::Hero, "Hero"});
VYR_ENUM_NAMES(EDamageType, {EDamageType::PHYSICAL, "PHYSICAL"}, {EDamageType::MAGICAL, "MAGICAL"},
               {EDamageType::TRUE, "TRUE"});
// There is no TRUE here, so parsing "TRUE" succeeds for EDamageType but gives nullopt for this
// enumeration.
VYR_ENUM_NAMES(EDamageSourceType, {EDamageSourceType::PHYSICAL, "PHYSICAL"},
               {EDamageSourceType::MAGICAL, "MAGICAL"});
VYR_ENUM_NAMES(ECrowdControlType, {ECrowdControlType::STUN, "STUN"},
               {ECrowdControlType::SLOW, "SLOW"}, {ECrowdControlType::SNARE, "SNARE"});
// Text must use these exact spellings: "CHASING" with one S does not parse.
VYR_ENUM_NAMES(EAIState, {EAIState::SPAWNING, "SPAWNING"}, {EAIState::CHASSING, "CHASSING"},
               {EAIState::ATTACKING, "ATTACKING"}, {EAIState::RETURNINGTOLANE, "RETURNINGTOLANE"});
VYR_ENUM_NAMES(AILane, {AILane::Top, "Top"}, {AILane::Mid, "Mid"}, {AILane::Bot, "Bot"});
VYR_ENUM_NAMES(Heroes, {Heroes::Adae, "Adae"}, {Heroes::Jelina, "Jelina"});
// Unlike AILane, this table accepts "None" as a lane.
VYR_ENUM_NAMES(Tower::TowerLane, {Tower::TowerLane::Top, "Top"}, {Tower::TowerLane::Mid, "Mid"},
               {Tower::TowerLane::Bot, "Bot"}, {Tower::TowerLane::None, "None"});
VYR_ENUM_NAMES(Tower::TowerPosition, {Tower::TowerPosition::T1, "T1"},
               {Tower::TowerPosition::T2, "T2"}, {Tower::TowerPosition::T3, "T3"},
               {Tower::TowerPosition::Nexus, "Nexus"});

#undef VYR_ENUM_NAMES

/// The enumerator's name; "" for a value outside the enumeration.
template <class E>
constexpr std::string_view ToString(E value) {
    // Linear scan of the table. An enumerator added to the enumeration but not to its table falls
    // through to the empty result, as static_cast<Team>(3) does after failing to match 0, 1 and 2.
    for (const auto& [v, name] : EnumNames<E>::entries)
        if (v == value) return name;
    // This view has a null data pointer, so use it by its size, not as a C string.
    return {};
}

/// The enumerator named exactly `name`, or nullopt.
template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& [v, n] : EnumNames<E>::entries)
        if (n == name) return v;
    // Kept apart from every enumerator: a zero value would read as a real one, such as
    // Team::NEUTRAL.
    return std::nullopt;
}

}  // namespace VYR
