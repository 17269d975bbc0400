/*
 * Creates the river monster by adding attack numbers and payouts from the data template to a unit
 * made by the inherited factory, and moves it to the spawn point last. RemoveFromMap is the way
 * back out of the target map and leaves the scene object itself alone.
 */
#include "factories/monster/VYR_SO_RiverMonster_Factory.h"

#include "factories/templates/ApplyDamageDealerTemplate.h"
#include "platform/log/log.h"

namespace VYR::Factory::RiverMonster {

using Actor::RiverMonster::VYR_RiverMonster_Actor;

VYR_RiverMonster_Actor* VYR_SO_RiverMonster_Factory::InstantiateRiverMonster(
    platform::World& world, const platform::Transform& spawnPoint) {
    // Tested before anything is created, so this early return leaves no object to clean up.
    if (!_template) {
        platform::Log::Error("river monster factory: no monster data template, nothing spawned");
        return nullptr;
    }
    VYR_RiverMonster_Actor* monster = InstantiateWithTemplate(world, _template->DamageableTemplate);
    if (!monster) return nullptr;
    ApplyDamageDealerTemplate(*monster, _template->DamageDealerTemplate);
    monster->SetGoldOnDeath(_template->DefaultGoldValue);
    monster->SetExperienceOnDeath(_template->DefaultExperienceValue);
    monster->transform().SetPositionAndRotation(spawnPoint.Position(), spawnPoint.Rotation());
    return monster;
}

void VYR_SO_RiverMonster_Factory::RemoveFromMap(const platform::GameObject& sceneObject) {
    // A factory without a map has nothing to remove from, so the call then does nothing.
    if (_map) _map->RemoveTarget(sceneObject);
}

}  // namespace VYR::Factory::RiverMonster
