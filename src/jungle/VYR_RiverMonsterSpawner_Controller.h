// Keeps one river monster in the match: the first TimeBeforeFirstSpawn seconds after the spawner
// starts, and a fresh one TimeToRespawnAfterDeath seconds after each death.
//
//   Start              SpawnRiverMonster(TimeBeforeFirstSpawn)
//   SpawnRiverMonster  (per frame, first step at once) forget the current monster: out of the
//                      targettable registry, no longer listened to; wait; create one through the
//                      factory at the spawn transform and listen to its OnIsAlive
//   its OnIsAlive(false)  log "Current Monster Died - Another one will spawn soon" and
//                      SpawnRiverMonster(TimeToRespawnAfterDeath): the dead one leaves the
//                      registry inside its death, so nothing targets it from that frame on
//
// While the spawner is disabled it listens to no monster, so a monster that dies then is not
// replaced; a spawn already waiting still happens, and the spawner listens to the monster it
// holds again when enabled.
#pragma once

#include <memory>

#include "actors/monster/VYR_RiverMonster_Actor.h"
#include "factories/monster/VYR_SO_RiverMonster_Factory.h"
#include "jungle/VYR_RiverMonsterSpawner_Actor.h"
#include "platform/events/event.h"
#include "platform/refs/ref.h"
#include "platform/routines/routine.h"

namespace VYR::Controllers::RiverMonster {

class VYR_RiverMonsterSpawner_Controller : public platform::Component {
  public:
    static constexpr const char* kDeathLogLine =
        "Current Monster Died - Another one will spawn soon";

    std::shared_ptr<Factory::RiverMonster::VYR_SO_RiverMonster_Factory> _factory;
    /// The settings; the sibling spawner actor when unset.
    platform::Ref<Actor::RiverMonster::VYR_RiverMonsterSpawner_Actor> _actor;

    /// The current monster (alive, or dead until the next spawn begins), or null.
    Actor::RiverMonster::VYR_RiverMonster_Actor* MonsterActor() const {
        return _monsterActor.Get();
    }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    void SpawnRiverMonster(float delay);
    platform::Routine _SpawnRiverMonsterCoroutine(float delay);
    void StartRespawnCounter(bool isAlive);
    void ListenToMonster();

    platform::Ref<Actor::RiverMonster::VYR_RiverMonster_Actor> _monsterActor;
    platform::Subscription _monsterIsAlive;
};

}  // namespace VYR::Controllers::RiverMonster
