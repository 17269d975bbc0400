/*
 * Builds a hero in two stages: the inherited overload makes the unit from the damageable record,
 * then the overload here adds level, gold, payouts, attack and mana and places the hero last.
 * ApplyManaUserTemplate is also called by the hero initiator, so a change to it affects both ways
 * of setting up a hero.
 */
#include "factories/hero/VYR_SO_Hero_Factory.h"

#include "core/constants/VYR_GameplayConstants.h"
#include "factories/templates/ApplyDamageDealerTemplate.h"
#include "platform/navigation/nav_agent.h"

namespace VYR::Actor::Hero::Factory {

void ApplyManaUserTemplate(VYR_Hero_Actor& hero, const VYR_SO_HeroDataTemplate& t) {
    if (t.HasMana != VYR_SO_HeroDataTemplate::EHasMana::YES) return;
    const auto& m = t.ManaUserTemplate;
    hero.SetMaxResource(m.MaxMana);
    hero.SetResource(m.MaxMana);
    hero.SetResourceRegeneration(m.ManaRegeneration);
    hero.SetResourceRegenerationDelay(static_cast<float>(m.ManaRegenerationDelay));
}

VYR_Hero_Actor* VYR_SO_Hero_Factory::InstantiateWithTemplate(
    platform::World& world, const VYR_SO_HeroDataTemplate& heroTemplate,
    const InGameLevels::VYR_SO_LevelSystem& levelSystem, const glm::vec3& spawnPoint) {
    using C = VYR_GameplayConstants;
    // Two arguments select the inherited overload. The using declaration in the class keeps it
    // visible; otherwise the four-parameter version would hide it.
    VYR_Hero_Actor* hero = InstantiateWithTemplate(world, heroTemplate.DamageableTemplate);
    if (!hero) return nullptr;
    hero->SetCurrentLevel(C::heroStartingLevel);
    hero->SetMaxLevel(levelSystem.MaxLevel());
    hero->SetCurrentGold(C::defaultStartingGold);
    hero->SetExperienceOnDeath(C::defaultHeroExperienceGivenOnDeath);
    hero->SetGoldOnDeath(C::defaultHeroGoldWorth);
    hero->SetExperienceOnAssist(C::experienceOnAssist);
    hero->SetGoldOnAssist(C::GoldOnAssist);
    ApplyDamageDealerTemplate(*hero, heroTemplate.DamageDealerTemplate);
    ApplyManaUserTemplate(*hero, heroTemplate);
    // A hero whose agent is on the navmesh is placed through it: the crowd owns its position.
    auto* agent = hero->GetComponent<platform::NavAgent>();
    // Warp's result matters: setting the transform covers both a hero without an agent and one
    // whose warp fails.
    if (!agent || !agent->Warp(spawnPoint)) hero->transform().SetPosition(spawnPoint);
    return hero;
}

}  // namespace VYR::Actor::Hero::Factory
