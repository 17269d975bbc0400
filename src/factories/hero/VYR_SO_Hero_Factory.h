// The hero factory: a unit factory for hero models that also fills the hero's level, gold,
// payouts, attack and mana from a hero data template.
#pragma once

#include <glm/vec3.hpp>

#include "actors/hero/VYR_Hero_Actor.h"
#include "core/progression/VYR_SO_LevelSystem.h"
#include "factories/VYR_SOAbs_Target_Factory.h"
#include "factories/hero/VYR_SO_HeroDataTemplate.h"
#include "factories/templates/ApplyDamageDealerTemplate.h"

namespace VYR::Actor::Hero::Factory {

class VYR_SO_Hero_Factory : public VYR::Factory::VYR_SOAbs_Target_Factory<VYR_Hero_Actor> {
  public:
    using VYR_SOAbs_Target_Factory::InstantiateWithTemplate;
    using VYR_SOAbs_Target_Factory::VYR_SOAbs_Target_Factory;

    /// Creates a hero from `heroTemplate`: the unit from its DamageableTemplate; level 1 (one
    /// ability point) and MaxLevel from `levelSystem`; 300 gold; payouts 100 experience and 300
    /// gold on death, 25 and 150 on assist; the attack stats; mana when HasMana is YES; then
    /// moves it to `spawnPoint` (world position). Null (logged) if the template makes no hero.
    VYR_Hero_Actor* InstantiateWithTemplate(platform::World& world,
                                            const VYR_SO_HeroDataTemplate& heroTemplate,
                                            const InGameLevels::VYR_SO_LevelSystem& levelSystem,
                                            const glm::vec3& spawnPoint);
};

using VYR::Factory::ApplyDamageDealerTemplate;
/// When the template has mana: MaxResource, then Resource (= MaxMana), ResourceRegeneration and
/// ResourceRegenerationDelay. A hero without mana is left untouched (0 in all four).
void ApplyManaUserTemplate(VYR_Hero_Actor& hero, const VYR_SO_HeroDataTemplate& heroTemplate);

}  // namespace VYR::Actor::Hero::Factory
