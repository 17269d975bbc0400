/*
 * Brings a match to an early end: FellEnemyNexusAfter adds a component to a fresh object, and its
 * Start schedules one delayed callback that sets the enemy nexus's hit points to zero.
 */
#include "content/frontend/forced_match_end.h"

#include "content/match/shared_assets.h"
#include "core/interfaces/ITargettable.h"

namespace VYR::Content {

namespace {

class NexusFall : public platform::Component {
  public:
    ::Team enemy = ::Team::HELL;
    float seconds = 0.0f;

  protected:
    void Start() override {
        Invoke(
            [this] {
                // Looked up when the delay has run out, not in Start; without shared assets or a
                // nexus nothing happens.
                const SharedAssets* assets = SharedAssets::Of(world());
                if (!assets) return;
                if (Actor::ITargettable* nexus = assets->minions.LaneMap(enemy)->Nexus())
                    nexus->SetHitPoint(0);
            },
            seconds);
    }
};

}  // namespace

void FellEnemyNexusAfter(platform::World& world, ::Team localTeam, float seconds) {
    auto& fall = world.CreateObject("ForcedMatchEnd").AddComponent<NexusFall>();
    fall.enemy = localTeam == ::Team::HEAVEN ? ::Team::HELL : ::Team::HEAVEN;
    // Has to be set before Start runs, which passes it to Invoke.
    fall.seconds = seconds;
}

}  // namespace VYR::Content
