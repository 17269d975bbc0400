// A hero spawn point in the scene. While enabled it is registered in the spawn-position map;
// once a hero takes it, a release watch frees it again as soon as that hero has walked more than
// 1 world unit away, checked every physics step from 1 second after it was taken.
#pragma once

#include <cstddef>
#include <memory>

#include "factories/spawning/HeroSpawnPosition.h"
#include "factories/spawning/VYR_SO_HeroSpawnPositionsMap.h"
#include "platform/routines/scheduler.h"
#include "platform/scene/component.h"

namespace VYR::Spawning {

class VYR_HeroSpawnPosition_Controller : public platform::Component {
  public:
    /// Seconds after a point is taken before its user's distance is first checked.
    static constexpr float kReleaseDelay = 1.0f;
    /// World units a user must be from the point for it to be free again.
    static constexpr float kReleaseDistance = 1.0f;

    /// Authored before the point is enabled.
    std::shared_ptr<Maps::VYR_SO_HeroSpawnPositionsMap> HeroSpawnPositionsMap;

    HeroSpawnPosition& SpawnPosition() { return _spawnPosition; }
    const HeroSpawnPosition& SpawnPosition() const { return _spawnPosition; }
    bool IsWatchingRelease() const { return _releaseWatch.IsRunning(); }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class Maps::VYR_SO_HeroSpawnPositionsMap;  // keeps _registrySlot
    static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

    void OnUsage(bool used);
    platform::Routine _ReleaseWatchCoroutine();

    HeroSpawnPosition _spawnPosition;
    platform::RoutineHandle _releaseWatch;
    std::size_t _registrySlot = kNoSlot;  ///< index in the map's list of its side
};

}  // namespace VYR::Spawning
