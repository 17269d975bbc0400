// What the game-over screen shows of a finished match: the outcome for the local player, the
// match time, every hero's figures and the towers each side has left.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/types/Enums.h"
#include "core/types/HeroFigures.h"

namespace VYR::Frontend {

enum class MatchOutcome { Victory, Defeat, Draw };

struct ScoreboardRow {
    std::string name;  ///< the hero's kind, "Adae" or "Jelina"
    ::Team team = ::Team::HEAVEN;
    bool local = false;  ///< the player's own hero
    HeroFigures figures;
};

struct MatchSummary {
    MatchOutcome outcome = MatchOutcome::Draw;
    double seconds = 0.0;
    /// The local player's side first, each side in the order its heroes were placed.
    std::vector<ScoreboardRow> rows;
    std::array<int, 2> towersLeft{};  ///< HEAVEN, HELL: standing lane towers
};

/// The outcome for `localTeam` when `winner` won (NEUTRAL: both nexuses fell together).
MatchOutcome OutcomeFor(::Team winner, ::Team localTeam);

/// The match time as m:ss ("10:39"); the fraction of a second is dropped.
std::string MatchClock(double seconds);

}  // namespace VYR::Frontend
