// The river monster spawner's settings, authored in the scene.
#pragma once

#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace VYR::Actor::RiverMonster {

class VYR_RiverMonsterSpawner_Actor : public platform::Component {
  public:
    /// Seconds from the match's start to the first monster (>= 0).
    float TimeBeforeFirstSpawn = 0.0f;
    /// Seconds from a monster's death to the next monster (>= 0).
    float TimeToRespawnAfterDeath = 0.0f;
    /// Whose position and facing every monster takes; the spawner's own object when unset.
    platform::Ref<platform::GameObject> spawnPosition;

    const platform::Transform& SpawnTransform() const {
        const platform::GameObject* at = spawnPosition.Get();
        return at ? at->transform() : transform();
    }
};

}  // namespace VYR::Actor::RiverMonster
