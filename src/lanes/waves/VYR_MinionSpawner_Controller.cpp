/*
 * Spawns one lane's minions from a single routine that lasts as long as its settings do. Start
 * checks what the routine needs and launches it; Spawner keeps the timing and the counters, and
 * SpawnOne creates a minion and gives it its first target. The counters are members, so the
 * accessors show the progress of the running wave.
 */
#include "lanes/waves/VYR_MinionSpawner_Controller.h"

#include "platform/log/log.h"
#include "platform/scene/world.h"

namespace VYR::Lanes {

void VYR_MinionSpawner_Controller::Awake() {
    if (!_actorModel) _actorModel = GetComponent<VYR_MinionSpawner_Actor>();
}

void VYR_MinionSpawner_Controller::Start() {
    const VYR_MinionSpawner_Actor* settings = _actorModel.Get();
    // The wave settings and the factory are tested only here; Spawner and SpawnOne use them
    // unchecked, so neither may be reset afterwards.
    if (!settings || !settings->MinionWavesSettings || !_minionFactory) {
        platform::Log::Error("minion spawner \"" + gameObject().Name() +
                             "\" lacks its settings, wave settings or factory: it spawns nothing");
        return;
    }
    StartRoutine(platform::Segment::Frame, Spawner());
}

platform::Routine VYR_MinionSpawner_Controller::Spawner() {
    for (;;) {
        if (_isFirstWave) {
            _isFirstWave = false;
            const VYR_MinionSpawner_Actor* settings = _actorModel.Get();
            if (!settings) co_return;
            co_await platform::WaitSeconds{settings->MinionWavesSettings->DelayBeforeFirstWave};
        }
        // Counted before the first minion appears, so it reads 1 throughout the first wave.
        ++_wavesCount;
        for (;;) {
            // Fetched again after every wait, because the settings component may be destroyed
            // meanwhile; the routine then ends.
            const VYR_MinionSpawner_Actor* settings = _actorModel.Get();
            if (!settings) co_return;
            const auto& waves = *settings->MinionWavesSettings;
            // The count is also the next index: with 3 entries, 0, 1 and 2 spawn and 3 ends the
            // wave. An empty list ends it at once.
            if (_waveInstanciatedMinionCount >=
                static_cast<std::int32_t>(waves.SimpleWaveDefinition.size()))
                break;
            SpawnOne(*settings, waves.SimpleWaveDefinition[_waveInstanciatedMinionCount]);
            // Advances even when the factory made nothing, so a failed entry is skipped rather
            // than retried.
            ++_waveInstanciatedMinionCount;
            co_await platform::WaitSeconds{waves.DelayBetweenEachMinionSpawn};
        }
        _waveInstanciatedMinionCount = 0;
        const VYR_MinionSpawner_Actor* settings = _actorModel.Get();
        if (!settings) co_return;
        co_await platform::WaitSeconds{settings->MinionWavesSettings->DelayBetweenWaves};
    }
}

void VYR_MinionSpawner_Controller::SpawnOne(const VYR_MinionSpawner_Actor& settings,
                                            Actor::Minion::EMinionType type) {
    platform::GameObject* spawn = settings.SpawnPosition.Get();
    // Without a spawn point, minions appear at the spawner itself and become its children.
    platform::Transform* container = spawn ? &spawn->transform() : &transform();
    Actor::Minion::VYR_Minion_Actor* minion = _minionFactory->InstantiateMinion(
        world(), container->Position(), container, settings.Lane,
        static_cast<float>(world().Time().time), type, settings.MinionTeam);
    if (!minion) return;
    minion->SetTargetInRange(
        settings.EnemyLaneMap ? settings.EnemyLaneMap->GetActiveTower(settings.Lane) : nullptr);
}

}  // namespace VYR::Lanes
