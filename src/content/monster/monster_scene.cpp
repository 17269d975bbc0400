/*
 * Hangs the river monster's spawner on the map's marker. A local template, instantiated once,
 * copies both spawn times from the camp data into the settings actor, then adds the controller
 * that holds the factory.
 */
#include "content/monster/monster_scene.h"

#include "jungle/VYR_RiverMonsterSpawner_Controller.h"
#include "platform/log/log.h"

namespace VYR::Content {

void BuildRiverMonsterCamp(platform::World& world, const MapScene& map,
                           const RiverMonsterContent& content) {
    platform::GameObject* marker = map.riverMonsterSpawn.Get();
    // A missing factory, camp or marker ends the build before anything is created; the code below
    // uses the camp and the marker without checking them again.
    if (!content.factory || !content.camp || !marker) {
        platform::Log::Error("river monster camp: no monster content or spawn marker, no monster");
        return;
    }
    platform::ObjectTemplate spawner{
        kRiverMonsterSpawnerName, [&content, marker](platform::GameObject& o) {
            auto& settings = o.AddComponent<Actor::RiverMonster::VYR_RiverMonsterSpawner_Actor>();
            settings.TimeBeforeFirstSpawn = content.camp->TimeBeforeFirstSpawn;
            settings.TimeToRespawnAfterDeath = content.camp->TimeToRespawnAfterDeath;
            settings.spawnPosition = platform::Ref<platform::GameObject>(marker);
            o.AddComponent<Controllers::RiverMonster::VYR_RiverMonsterSpawner_Controller>()
                ._factory = content.factory;
        }};
    // Taking the marker's own position and rotation as well as its transform as parent puts the
    // spawner exactly on it.
    world.Instantiate(spawner, marker->transform().Position(), marker->transform().Rotation(),
                      &marker->transform());
}

}  // namespace VYR::Content
