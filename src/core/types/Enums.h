// Enumerations of the combat vocabulary. Every one is stored as a 32-bit signed integer and its
// values are fixed: data files, saved state and hashes rely on them.
#pragma once

#include <cstdint>

/// Side of every unit; NEUTRAL is the river monster's side.
enum class Team : std::int32_t { NEUTRAL = 0, HEAVEN = 1, HELL = 2 };

/// The side across from `team`: HEAVEN and HELL face each other; NEUTRAL faces nobody.
constexpr Team OpposingTeam(Team team) {
    return team == Team::HEAVEN ? Team::HELL : team == Team::HELL ? Team::HEAVEN : Team::NEUTRAL;
}

/// Kind of unit: drives target priorities, kill crediting and the announcer.
enum class VYR_ETargetDescription : std::int32_t { Tower = 0, Minion = 1, Monster = 2, Hero = 3 };

/// Kind of a dealt hit, stored in DamageInt and fixed per damage formula.
enum class EDamageType : std::int32_t { PHYSICAL = 0, MAGICAL = 1, TRUE = 2 };

/// Base damage kind of a damaging ability.
enum class EDamageSourceType : std::int32_t { PHYSICAL = 0, MAGICAL = 1 };

/// Kind of crowd control an ability applies.
enum class ECrowdControlType : std::int32_t { STUN = 0, SLOW = 1, SNARE = 2 };

/// State of the minion decision loop.
enum class EAIState : std::int32_t {
    SPAWNING = 0,
    CHASSING = 1,
    ATTACKING = 2,
    RETURNINGTOLANE = 3
};

/// Lane chosen for an AI hero on the front end (converted to VYR::Tower::TowerLane in a match).
enum class AILane : std::int32_t { Top = 0, Mid = 1, Bot = 2 };

/// Playable hero selected on the front end.
enum class Heroes : std::int32_t { Adae = 0, Jelina = 1 };
