/*
 * Brings a world from nothing to a running match in one call. StartMatch goes through fixed steps,
 * in which each relies on the one before: assets, input, scene, choices, the player's hero, then
 * the AI heroes. The first step that fails ends it with a null hero and a status that says why.
 * The player's choices travel through the shared loading data, the same record that the scene's
 * spawner was given.
 */
#include "content/match/match_session.h"

#include <cstdlib>

#include "content/match/ally_placement.h"
#include "content/match/match_scene.h"
#include "content/match/shared_assets.h"
#include "factories/hero/VYR_HeroSpawner_Controller.h"
#include "platform/input/input_system.h"
#include "platform/scenes/scene_manager.h"

namespace VYR::Content {

MatchStart StartMatch(platform::World& world, const MatchOptions& options) {
    // Install succeeds at once when the world already has its assets, so options.dataRoot matters
    // only for the first call on a world.
    if (platform::Status installed = SharedAssets::Install(world, options.dataRoot); !installed)
        return {nullptr, installed, {}};
    SharedAssets& assets = *SharedAssets::Of(world);
    // The player's hero reads its actions from the input system, whoever drives it (a device,
    // a bot, a test).
    if (!world.GetService<platform::InputSystem>()) world.AddService<platform::InputSystem>();
    platform::SceneManager& scenes = platform::SceneManager::Of(world);
    if (!scenes.IsRegistered(kMatchLogicScene)) RegisterMatchScene(scenes);
    // With logicSceneLoaded set, the test stops before Load is called; otherwise a negative result
    // means failure.
    if (!options.logicSceneLoaded && scenes.Load(kMatchLogicScene) < 0)
        return {nullptr, platform::Status::Failure("the match scene could not be loaded\n"), {}};
    // A scene whose map could not be built is empty: its cause is the error, not the missing
    // spawner that follows from it.
    if (!assets.matchSceneError.empty())
        return {nullptr, platform::Status::Failure(assets.matchSceneError), {}};

    // All choices must be recorded before Spawn() below, as the spawner holds this record.
    assets.loadingData->SelectedHero = options.hero;
    // Any team but HEAVEN is played as the evil side, NEUTRAL included.
    if (options.team == ::Team::HEAVEN)
        assets.loadingData->SetHumanTeam();
    else
        assets.loadingData->SetEvilTeam();
    assets.loadingData->allyHeroes = options.allies;
    assets.loadingData->AIAdaeLane = options.adaeLane;
    assets.loadingData->AIJelinaLane = options.jelinaLane;

    auto spawners = world.FindComponents<Spawning::VYR_HeroSpawner_Controller>();
    if (spawners.empty())
        return {nullptr, platform::Status::Failure("the match scene has no hero spawner\n"), {}};
    platform::GameObject* hero = spawners.front()->Spawn();
    if (!hero)
        return {nullptr,
                platform::Status::Failure("the local player's hero could not be spawned\n"),
                {}};
    std::vector<platform::GameObject*> aiHeroes = PlaceAllies(world, assets);
    // The partner is returned in its own field and is not among the AI heroes; PlaceOpponent is
    // then skipped.
    if (options.sparringPartner)
        return {hero, {}, aiHeroes, PlaceSparringPartner(world, assets, *hero)};
    if (platform::GameObject* opponent = PlaceOpponent(world, assets)) aiHeroes.push_back(opponent);
    return {hero, {}, aiHeroes, nullptr};
}

std::filesystem::path ResolveDataRoot(const std::filesystem::path& fallback) {
    // A variable that is set but empty counts as unset, so the fallback is used.
    if (const char* env = std::getenv("VYR_DATA_DIR"); env && *env) return env;
    return fallback;
}

}  // namespace VYR::Content
