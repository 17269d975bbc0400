// Starting a match the way the front end does, for every entry point that has no front end
// (`vyr simulate`, `vyr play --hero`, scenario tests, benchmarks).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/types/Enums.h"
#include "platform/files/status.h"
#include "platform/scene/world.h"

namespace VYR::Content {

struct MatchOptions {
    std::filesystem::path dataRoot;
    ::Heroes hero{};  ///< the first hero unless chosen
    ::Team team = ::Team::HEAVEN;
    /// Allies placed once on each team (the front end's allyHeroes); by default both heroes.
    /// With allies the enemy also gets an AI copy of the player's hero, so the default match
    /// has three heroes a side.
    std::vector<std::string> allies{"Adae", "Jelina"};
    AILane adaeLane = AILane::Mid;
    AILane jelinaLane = AILane::Mid;
    /// A training match: a sparring partner takes the place of the enemy's AI copy of the
    /// player's hero (content/match/ally_placement.h, PlaceSparringPartner).
    bool sparringPartner = false;
    /// The front end's loader has already streamed the match scene in (content/frontend's
    /// player scene): it is not loaded again.
    bool logicSceneLoaded = false;
};

struct MatchStart {
    platform::GameObject* localHero = nullptr;  ///< null on failure
    platform::Status status;                    ///< a failure has one line per problem
    std::vector<platform::GameObject*>
        allies;  ///< the AI heroes, in the order placed (allies, then the opponent)
    platform::GameObject* sparringPartner = nullptr;  ///< with MatchOptions::sparringPartner
};

/// Installs the shared assets, loads the match scene, records the choices in the loading data,
/// spawns the local player's hero and then places the allies (so the player keeps its spawn
/// point).
MatchStart StartMatch(platform::World& world, const MatchOptions& options);

/// The data folder: $VYR_DATA_DIR if set, else `fallback` (the build's source data folder).
std::filesystem::path ResolveDataRoot(const std::filesystem::path& fallback);

}  // namespace VYR::Content
