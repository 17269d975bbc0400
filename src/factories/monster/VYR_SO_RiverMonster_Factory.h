// The river monster factory: a unit factory that also fills the monster's attack numbers and
// payouts from its data template and places it at a spawn point.
#pragma once

#include <memory>

#include "actors/monster/VYR_RiverMonster_Actor.h"
#include "factories/VYR_SOAbs_Target_Factory.h"
#include "factories/monster/VYR_SO_MonsterDataTemplate.h"
#include "platform/scene/transform.h"

namespace VYR::Factory::RiverMonster {

class VYR_SO_RiverMonster_Factory
    : public VYR_SOAbs_Target_Factory<Actor::RiverMonster::VYR_RiverMonster_Actor> {
  public:
    VYR_SO_RiverMonster_Factory(platform::ObjectTemplate objectTemplate,
                                std::shared_ptr<Maps::VYR_SO_Targettable_Map> map,
                                std::shared_ptr<const VYR_SO_MonsterDataTemplate> monsterTemplate)
        : VYR_SOAbs_Target_Factory(std::move(objectTemplate), std::move(map)),
          _template(std::move(monsterTemplate)) {}

    /// Creates a registered monster from the data template (health, defences, regeneration,
    /// invulnerability; then the attack numbers; GoldOnDeath and ExperienceOnDeath from the
    /// default values) standing at `spawnPoint`'s world position with its rotation, without a
    /// parent. Null (logged) without a template or if the object template makes no monster.
    Actor::RiverMonster::VYR_RiverMonster_Actor* InstantiateRiverMonster(
        platform::World& world, const platform::Transform& spawnPoint);

    /// Removes `sceneObject` from the targettable registry.
    void RemoveFromMap(const platform::GameObject& sceneObject);

    const std::shared_ptr<const VYR_SO_MonsterDataTemplate>& Template() const { return _template; }

  private:
    std::shared_ptr<const VYR_SO_MonsterDataTemplate> _template;
};

}  // namespace VYR::Factory::RiverMonster
