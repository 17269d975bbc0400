/*
 * Turns the hero choice held in the loading data into a scene object: the choice gives a name, the
 * name picks a template, and the new object is handed back to the same loading data.
 */
#include "factories/hero/VYR_HeroSpawner_Controller.h"

#include <string_view>

#include "platform/log/log.h"
#include "platform/scene/world.h"

namespace VYR::Spawning {

platform::GameObject* VYR_HeroSpawner_Controller::Spawn() {
    if (!_loadingData) {
        platform::Log::Error("VYR_HeroSpawner_Controller: no loading data, no hero spawned");
        return nullptr;
    }
    const std::string_view name = HeroName(_loadingData->SelectedHero);
    for (const platform::ObjectTemplate& t : heroTemplates) {
        // find with an empty name succeeds at position 0, so without the first test a nameless
        // selection would spawn the first template.
        if (name.empty() || t.name.find(name) == std::string::npos) continue;
        platform::GameObject& hero = world().Instantiate(t, glm::vec3(0.0f));
        _loadingData->SaveLocalPlayer(hero);
        return &hero;
    }
    platform::Log::Warning("VYR_HeroSpawner_Controller: no hero template matches \"" +
                           std::string(name) + "\", no hero spawned");
    return nullptr;
}

}  // namespace VYR::Spawning
