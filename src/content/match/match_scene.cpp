/*
 * Builds what a match needs before heroes appear, from the SharedAssets installed on the world.
 * The scene manager calls BuildMatchLogic when kMatchLogicScene is loaded; it builds the map first
 * and goes on only if that succeeded. The smaller objects come from templates whose functions add
 * components and hand them records copied out of the assets, so that they work on the same shared
 * data. The builder returns nothing, so a map that cannot be built is reported through
 * SharedAssets::matchSceneError, which StartMatch reads after the load.
 */
#include "content/match/match_scene.h"

#include <string>

#include "content/heroes/hero_templates.h"
#include "content/lanes/lane_scene.h"
#include "content/map/map_builder.h"
#include "content/map/map_vocabulary.h"
#include "content/match/shared_assets.h"
#include "content/monster/monster_scene.h"
#include "core/events/ResetAnnouncementSOData.h"
#include "core/types/EnumNames.h"
#include "factories/entry_points/VYR_Mono_TargetsEntryPoint.h"
#include "factories/hero/VYR_HeroSpawner_Controller.h"
#include "factories/spawning/VYR_HeroSpawnPosition_Controller.h"
#include "platform/log/log.h"

namespace VYR::Content {

namespace {

// The match's entry point starts the shared records afresh: the targets registry, and the
// announcer's record (which outlives scenes, so a new match starts it empty).
platform::ObjectTemplate EntryPointTemplate(const SharedAssets& assets) {
    return {"TargetsEntryPoint", [map = assets.targettableMap,
                                  announcer = assets.announcerData](platform::GameObject& o) {
                o.AddComponent<EntryPoints::VYR_Mono_TargetsEntryPoint>()._targetMap = map;
                o.AddComponent<Events::ResetAnnouncementSOData>()._announcementData = announcer;
            }};
}

// The index goes into the object's name and nowhere else. It counts within one team, so the first
// point of either side ends in "_0".
platform::ObjectTemplate SpawnPointTemplate(const SharedAssets& assets, ::Team team, int index) {
    return {"HeroSpawnPoint_" + std::string(ToString(team)) + "_" + std::to_string(index),
            [map = assets.heroSpawnPositions, team](platform::GameObject& o) {
                auto& point = o.AddComponent<Spawning::VYR_HeroSpawnPosition_Controller>();
                point.HeroSpawnPositionsMap = map;
                point.SpawnPosition().Team = team;
            }};
}

platform::ObjectTemplate SpawnerTemplate(const SharedAssets& assets) {
    return {"HeroSpawner", [heroes = PlayableHeroTemplates(assets),
                            data = assets.loadingData](platform::GameObject& o) {
                auto& spawner = o.AddComponent<Spawning::VYR_HeroSpawner_Controller>();
                spawner.heroTemplates = heroes;
                spawner._loadingData = data;
            }};
}
}  // namespace

std::vector<HeroSpawnPointPlacement> HeroSpawnPointPlacements(const MapLayout& map) {
    std::vector<HeroSpawnPointPlacement> out;
    // Markers lie on the ground plane, so their y becomes the world's z: a marker at (3, 7) gives
    // the position (3, 0, 7).
    for (std::size_t slot : {kHeaven, kHell})
        for (const MapPoint& p : map.teams[slot].heroSpawns)
            out.push_back({slot == kHeaven ? ::Team::HEAVEN : ::Team::HELL,
                           glm::vec3(p.position.x, 0.0f, p.position.y)});
    return out;
}

void BuildMatchLogic(platform::World& world) {
    SharedAssets* assets = SharedAssets::Of(world);
    if (!assets) {
        platform::Log::Error(std::string(kMatchLogicScene) +
                             ": shared assets are not installed, scene left empty");
        return;
    }
    // Cleared before building, because the assets outlive a load: an error left by an earlier
    // attempt would make StartMatch refuse a match whose map was built.
    assets->matchSceneError.clear();
    MapBuildResult built = BuildMap(world, assets->map);
    if (!built) {
        std::string line = built.error;
        if (!line.empty() && line.back() == '\n') line.pop_back();  // the log adds its own
        platform::Log::Error(std::string(kMatchLogicScene) + ": " + line);
        // The stored text keeps its line end, unlike the logged one, since StartMatch passes it on
        // as a status message.
        assets->matchSceneError = built.error;
        return;
    }
    world.Instantiate(EntryPointTemplate(*assets), glm::vec3(0.0f));
    platform::GameObject& points = world.CreateObject("HeroSpawnPoints");
    // One counter per team. The placements come with all of HEAVEN's first, so a single running
    // index would not start HELL's names at 0.
    int heaven = 0, hell = 0;
    for (const HeroSpawnPointPlacement& p : HeroSpawnPointPlacements(*assets->map)) {
        const int index = p.team == ::Team::HEAVEN ? heaven++ : hell++;
        world.Instantiate(SpawnPointTemplate(*assets, p.team, index), p.position,
                          glm::quat(1, 0, 0, 0), &points.transform());
    }
    world.Instantiate(SpawnerTemplate(*assets), glm::vec3(0.0f));
    // Both calls take the scene that BuildMap returned, so they must stay below the early return
    // for a failed build.
    BuildLanes(world, *built.scene, *assets);
    BuildRiverMonsterCamp(world, *built.scene, *assets);
}

// Registering builds nothing; BuildMatchLogic runs when the scene is loaded.
void RegisterMatchScene(platform::SceneManager& scenes) {
    scenes.Register(kMatchLogicScene, BuildMatchLogic);
}

}  // namespace VYR::Content
