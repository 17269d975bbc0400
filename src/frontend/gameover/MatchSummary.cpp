/*
 * Works out the local player's result and formats the match time.
 */
#include "frontend/gameover/MatchSummary.h"

#include <cstdio>

namespace VYR::Frontend {

MatchOutcome OutcomeFor(::Team winner, ::Team localTeam) {
    // Tested first, as a NEUTRAL winner would otherwise count as a defeat.
    if (winner == ::Team::NEUTRAL) return MatchOutcome::Draw;
    return winner == localTeam ? MatchOutcome::Victory : MatchOutcome::Defeat;
}

std::string MatchClock(double seconds) {
    // Negative times become 0; 639.9 is cut to 639, giving "10:39".
    const long whole = seconds > 0.0 ? static_cast<long>(seconds) : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
    return text;
}

}  // namespace VYR::Frontend
