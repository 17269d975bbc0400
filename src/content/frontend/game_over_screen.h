// The match's game-over screen (frontend/gameover/GameOverScreen.h) on a canvas of its own,
// closed until the game manager ends the game: then the match stops for good
// (content/play/match_end_panel.h, StopMatch) and the screen shows the outcome for the local
// side, the match time and the scoreboard read from the heroes (content/report/hero_figures.h),
// with "Play again" and "Main menu".
#pragma once

#include "core/types/Enums.h"
#include "frontend/gameover/GameOverScreen.h"
#include "frontend/gameover/MatchSummary.h"
#include "platform/scene/world.h"

namespace VYR::Content {

inline constexpr const char* kGameOverCanvas = "GameOverCanvas";
/// Rows the scoreboard has room for (the default match has six heroes).
inline constexpr std::size_t kScoreboardRows = 10;

/// The summary of `world`'s match as it stands: every hero (the local side first), the towers
/// left, and the outcome for `localTeam` when `winner` won at `seconds`.
Frontend::MatchSummary ReadMatchSummary(const platform::World& world, ::Team localTeam,
                                        ::Team winner, double seconds);

/// Builds the screen (closed) and hands it to the world's game manager, if there is one.
Frontend::GameOverScreen& BuildGameOverScreen(platform::World& world, ::Team localTeam,
                                              int sortingOrder);

}  // namespace VYR::Content
