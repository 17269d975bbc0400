// The tower factory: one asset per side makes that side's towers (and, with a nexus object
// template, its nexus) from a damageable and an attacker template, standing at a spawn point
// under a container.
#pragma once

#include <memory>

#include "actors/tower/VYR_Nexus_Actor.h"
#include "actors/tower/VYR_Tower_Actor.h"
#include "factories/VYR_SOAbs_Target_Factory.h"
#include "factories/templates/SO_AttackerTemplate.h"
#include "factories/templates/SO_DamageableTemplate.h"
#include "platform/scene/transform.h"

namespace VYR::Factory::Tower {

class VYR_SO_Tower_Factory : public VYR_SOAbs_Target_Factory<Actors::Tower::VYR_Tower_Actor> {
  public:
    VYR_SO_Tower_Factory(platform::ObjectTemplate objectTemplate,
                         std::shared_ptr<Maps::VYR_SO_Targettable_Map> map,
                         SO_DamageableTemplate damageable, SO_AttackerTemplate attacker)
        : VYR_SOAbs_Target_Factory(std::move(objectTemplate), std::move(map)),
          _damageable(damageable),
          _attackerTemplate(attacker) {}

    /// A registered tower, full and alive, at `spawnPoint` under `container` (may be null).
    /// Null (logged) if the object template makes no tower.
    Actors::Tower::VYR_Tower_Actor* InstantiateTower(platform::World& world,
                                                     const glm::vec3& spawnPoint,
                                                     platform::Transform* container);
    /// The same; null (logged, the object destroyed) unless the object carries a nexus.
    Actors::Tower::VYR_Nexus_Actor* InstantiateNexus(platform::World& world,
                                                     const glm::vec3& spawnPoint,
                                                     platform::Transform* container);

    const SO_DamageableTemplate& Damageable() const { return _damageable; }
    const SO_AttackerTemplate& AttackerTemplate() const { return _attackerTemplate; }

  private:
    SO_DamageableTemplate _damageable;
    SO_AttackerTemplate _attackerTemplate;
};

}  // namespace VYR::Factory::Tower
