// Runs one lane's endless waves. Before its first frame it starts the Spawner routine (frame
// segment, no tag), which for every wave:
//   1. the first time only, waits DelayBeforeFirstWave; counts the wave (_wavesCount);
//   2. for each entry of SimpleWaveDefinition in order: creates the minion through the factory at
//      SpawnPosition, gives it EnemyLaneMap.GetActiveTower(Lane) as TargetInRange, then waits
//      DelayBetweenEachMinionSpawn;
//   3. waits DelayBetweenWaves, and goes round again.
// So with n entries, spawn delay s, wave delay w and first delay f, minion i of wave k appears
// f + k·(n·s + w) + i·s seconds after the start (to within a frame per wait). The routine runs as
// long as the spawner does; an empty wave creates nothing and still waits w.
#pragma once

#include <cstdint>
#include <memory>

#include "factories/minion/VYR_SO_Minion_Factory.h"
#include "lanes/waves/VYR_MinionSpawner_Actor.h"
#include "platform/refs/ref.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"

namespace VYR::Lanes {

class VYR_MinionSpawner_Controller : public platform::Component {
  public:
    /// The spawner's settings. When left unset, the VYR_MinionSpawner_Actor on this object.
    platform::Ref<VYR_MinionSpawner_Actor> _actorModel;
    /// The factory minions are created with.
    std::shared_ptr<Factory::Minion::VYR_SO_Minion_Factory> _minionFactory;

    std::int32_t WaveInstanciatedMinionCount() const { return _waveInstanciatedMinionCount; }
    std::int32_t WavesCount() const { return _wavesCount; }
    bool IsFirstWave() const { return _isFirstWave; }

  protected:
    void Awake() override;
    void Start() override;

  private:
    platform::Routine Spawner();
    void SpawnOne(const VYR_MinionSpawner_Actor& settings, Actor::Minion::EMinionType type);

    std::int32_t _waveInstanciatedMinionCount = 0;
    std::int32_t _wavesCount = 0;
    bool _isFirstWave = true;
};

}  // namespace VYR::Lanes
