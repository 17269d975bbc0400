// Starting a match the way the front end does, for every entry point that has no front end
// (`vyr simulate`, `vyr play --hero`, scenario tests, benchmarks).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "content/map/map_builder.h"
#include "core/types/Enums.h"
#include "platform/scene/world.h"

namespace VYR::Content {

struct MatchOptions {
    std::filesystem::path dataRoot;
    ::Heroes hero = ::Heroes::Adae;
    ::Team team = ::Team::HEAVEN;
    /// A map file (data/maps/*.json) built into the match scene before the hero spawns, so the
    /// hero stands on its navmesh; empty: no map (the hero walks without a navmesh).
    std::filesystem::path mapFile;
};

struct MatchStart {
    platform::GameObject* localHero = nullptr;  ///< null on failure
    std::string error;                          ///< one line per problem; empty on success
    std::optional<MapScene> map;                ///< the built map, when one was asked for
};

/// Installs the shared assets, loads the match scene (and builds the map, if one is named),
/// records the choices in the loading data and spawns the local player's hero.
MatchStart StartMatch(platform::World& world, const MatchOptions& options);

/// The data folder: $VYR_DATA_DIR if set, else `fallback` (the build's source data folder).
std::filesystem::path ResolveDataRoot(const std::filesystem::path& fallback);

}  // namespace VYR::Content
