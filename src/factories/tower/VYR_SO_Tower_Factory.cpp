/*
 * Builds towers in steps: the base factory makes the unit from the damageable record, then
 * InstantiateTower copies in the attack numbers and places it. InstantiateNexus runs that same
 * path and keeps the result only if its dynamic type is a nexus. A failure at either stage ends in
 * a null return.
 */
#include "factories/tower/VYR_SO_Tower_Factory.h"

#include "platform/log/log.h"

namespace VYR::Factory::Tower {

using Actors::Tower::VYR_Nexus_Actor;
using Actors::Tower::VYR_Tower_Actor;

VYR_Tower_Actor* VYR_SO_Tower_Factory::InstantiateTower(platform::World& world,
                                                        const glm::vec3& spawnPoint,
                                                        platform::Transform* container) {
    VYR_Tower_Actor* tower = InstantiateWithTemplate(world, _damageable);
    if (!tower) return nullptr;
    const SO_AttackerTemplate& a = _attackerTemplate;
    tower->SetPhysicalDamage(a.physicalDamage);
    tower->SetMagicalDamage(a.magicalDamage);
    tower->SetAutoAttackInterval(a.autoAttackDelay);
    // The range is authored as a whole number but the setter gets a float: 7 becomes 7.0.
    tower->SetAutoAttackRange(static_cast<float>(a.autoAttackRange));
    tower->SetCriticalDamageChance(a.criticalDamageChance);
    tower->SetPhysicalArmorPenetration(a.physicalArmorPenetration);
    tower->SetMagicalPenetration(a.magicalArmorPenetration);
    tower->transform().SetPosition(spawnPoint);
    if (container) tower->transform().SetParent(container, true);
    return tower;
}

VYR_Nexus_Actor* VYR_SO_Tower_Factory::InstantiateNexus(platform::World& world,
                                                        const glm::vec3& spawnPoint,
                                                        platform::Transform* container) {
    VYR_Tower_Actor* tower = InstantiateTower(world, spawnPoint, container);
    if (!tower) return nullptr;
    // The nexus template makes a tower model; only a nexus one is a valid result here.
    if (auto* nexus = dynamic_cast<VYR_Nexus_Actor*>(tower)) return nexus;
    platform::Log::Error("tower factory: object template \"" + _objectTemplate.name +
                         "\" has no nexus");
    // The tower was registered when it was made, so a rejected one must leave the map too. This
    // comes before Destroy, while the object is still there to be named.
    if (_map) _map->RemoveTarget(tower->gameObject());
    world.Destroy(tower->gameObject());
    return nullptr;
}

}  // namespace VYR::Factory::Tower
