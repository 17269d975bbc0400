/*
 * Collects the announcer's inputs from the world's shared assets and passes them to the HUD
 * builder. Wave delays are copied only when wave data exists; otherwise the inputs keep their own
 * initial values.
 */
#include "content/play/match_announcer.h"

#include "content/match/shared_assets.h"

namespace VYR::Content {

Hud::AnnouncerObjects BuildMatchAnnouncer(platform::World& world, int sortingOrder) {
    SharedAssets* assets = SharedAssets::Of(world);
    if (!assets) return {};
    Hud::AnnouncerInputs inputs{assets->loadingData, assets->deathEvent, assets->announcerData};
    if (const auto& waves = assets->minions.waves) {
        inputs.delayBeforeFirstWave = waves->DelayBeforeFirstWave;
        inputs.delayBetweenWaves = waves->DelayBetweenWaves;
    }
    return Hud::BuildAnnouncer(world, std::move(inputs), sortingOrder);
}

}  // namespace VYR::Content
