#include "content/match/match_session.h"

#include <array>
#include <cstdlib>

#include "content/map/map_loader.h"
#include "content/match/match_scene.h"
#include "content/match/shared_assets.h"
#include "factories/hero/VYR_HeroSpawner_Controller.h"
#include "factories/spawning/VYR_HeroSpawnPosition_Controller.h"
#include "platform/scenes/scene_manager.h"

namespace VYR::Content {

namespace {
MatchStart Failure(std::string error) {
    MatchStart failed;
    failed.error = std::move(error);
    return failed;
}

// The logic scene's hero spawn points move onto the map's hero spawn markers of their team, in
// order (re-enabled, so they register their new position); points beyond the markers stay put.
void PlaceSpawnPointsOnMap(platform::World& world, const MapScene& map) {
    std::array<std::size_t, 2> next{0, 0};
    for (auto* point : world.FindComponents<Spawning::VYR_HeroSpawnPosition_Controller>()) {
        const ::Team team = point->SpawnPosition().Team;
        if (team != ::Team::HEAVEN && team != ::Team::HELL) continue;
        const std::size_t slot = team == ::Team::HEAVEN ? kHeaven : kHell;
        const auto& markers = map.teams[slot].heroSpawns;
        if (next[slot] >= markers.size()) continue;
        const platform::GameObject* marker = markers[next[slot]++].Get();
        if (!marker) continue;
        platform::GameObject& o = point->gameObject();
        o.SetActive(false);
        o.transform().SetPosition(marker->transform().Position());
        o.SetActive(true);
    }
}
}  // namespace

MatchStart StartMatch(platform::World& world, const MatchOptions& options) {
    if (std::string error = SharedAssets::Install(world, options.dataRoot); !error.empty())
        return Failure(error);
    SharedAssets& assets = *SharedAssets::Of(world);
    platform::SceneManager& scenes = platform::SceneManager::Of(world);
    if (!scenes.IsRegistered(kMatchLogicScene)) RegisterMatchScene(scenes);
    if (scenes.Load(kMatchLogicScene) < 0) return Failure("the match scene could not be loaded");
    std::optional<MapScene> map;
    if (!options.mapFile.empty()) {
        const MapLoadResult layout = LoadMapLayout(options.mapFile.string());
        if (!layout) return Failure(layout.error);
        MapBuildResult built = BuildMap(world, layout.layout);
        if (!built) return Failure(built.error);
        map = std::move(built.scene);
        PlaceSpawnPointsOnMap(world, *map);
    }

    assets.loadingData->SelectedHero = options.hero;
    if (options.team == ::Team::HEAVEN)
        assets.loadingData->SetHumanTeam();
    else
        assets.loadingData->SetEvilTeam();

    auto spawners = world.FindComponents<Spawning::VYR_HeroSpawner_Controller>();
    if (spawners.empty()) return Failure("the match scene has no hero spawner");
    platform::GameObject* hero = spawners.front()->Spawn();
    if (!hero) return Failure("the local player's hero could not be spawned");
    MatchStart started;
    started.localHero = hero;
    started.map = std::move(map);
    return started;
}

std::filesystem::path ResolveDataRoot(const std::filesystem::path& fallback) {
    if (const char* env = std::getenv("VYR_DATA_DIR"); env && *env) return env;
    return fallback;
}

}  // namespace VYR::Content
