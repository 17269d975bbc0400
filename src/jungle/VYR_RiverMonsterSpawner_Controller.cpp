/*
 * Runs the spawn cycle: Start asks for the first monster, the routine creates it, ListenToMonster
 * watches for its death and StartRespawnCounter asks for the next. The monster's subscription is
 * held in its own member, so it can be dropped both on disable and when a monster is replaced.
 */
#include "jungle/VYR_RiverMonsterSpawner_Controller.h"

#include "platform/log/log.h"
#include "platform/scene/world.h"

namespace VYR::Controllers::RiverMonster {

void VYR_RiverMonsterSpawner_Controller::Awake() {
    if (!_actor) _actor = GetComponent<Actor::RiverMonster::VYR_RiverMonsterSpawner_Actor>();
}

void VYR_RiverMonsterSpawner_Controller::OnEnable() {
    ListenToMonster();
}

void VYR_RiverMonsterSpawner_Controller::OnDisable() {
    _monsterIsAlive.Reset();
}

void VYR_RiverMonsterSpawner_Controller::Start() {
    if (auto* settings = _actor.Get()) SpawnRiverMonster(settings->TimeBeforeFirstSpawn);
}

void VYR_RiverMonsterSpawner_Controller::SpawnRiverMonster(float delay) {
    StartRoutine(platform::Segment::Frame, _SpawnRiverMonsterCoroutine(delay));
}

platform::Routine VYR_RiverMonsterSpawner_Controller::_SpawnRiverMonsterCoroutine(float delay) {
    // Done before the wait, so MonsterActor is null for the whole delay. The first spawn has
    // nothing to forget.
    if (auto* previous = _monsterActor.Get()) {
        if (_factory) _factory->RemoveFromMap(previous->gameObject());
        _monsterIsAlive.Reset();
        _monsterActor = {};
    }
    co_await platform::WaitSeconds{delay};
    auto* settings = _actor.Get();
    if (!_factory || !settings) co_return;
    _monsterActor = _factory->InstantiateRiverMonster(world(), settings->SpawnTransform());
    // The spawner may have been disabled during the wait; OnEnable then subscribes to this monster
    // later.
    if (IsActiveAndEnabled()) ListenToMonster();
}

void VYR_RiverMonsterSpawner_Controller::ListenToMonster() {
    auto* monster = _monsterActor.Get();
    // A monster that died while the spawner was disabled is skipped, so enabling again starts no
    // respawn for it.
    if (!monster || !monster->IsAlive()) return;
    _monsterIsAlive =
        monster->OnIsAlive().Subscribe([this](bool isAlive) { StartRespawnCounter(isAlive); });
}

void VYR_RiverMonsterSpawner_Controller::StartRespawnCounter(bool isAlive) {
    if (isAlive) return;
    platform::Log::Info(kDeathLogLine);
    if (auto* settings = _actor.Get()) SpawnRiverMonster(settings->TimeToRespawnAfterDeath);
}

}  // namespace VYR::Controllers::RiverMonster
