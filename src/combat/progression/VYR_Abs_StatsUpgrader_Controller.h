// Adds one level's growth from the hero's data template on every change of CurrentLevel,
// whatever the new value. The initiator's first assignment of level 1 also grows the stats, but
// the template values it copies right after overwrite that.
#pragma once

#include <memory>

#include "core/controllers/VYR_Abs_Actor_Controller.h"
#include "core/interfaces/IAbilityRessourceUser.h"
#include "core/interfaces/IAttacker.h"
#include "core/interfaces/IDamageable.h"
#include "core/interfaces/ILevelGainer.h"
#include "core/utilities/Saturating.h"
#include "factories/hero/VYR_SO_HeroDataTemplate.h"
#include "platform/log/log.h"

namespace VYR::Controllers::Experience {

template <class T>
class VYR_Abs_StatsUpgrader_Controller : public VYR_Abs_Actor_Controller<T> {
  public:
    using HeroTemplate = Actor::Hero::Factory::VYR_SO_HeroDataTemplate;

    void SetHeroDataTemplate(std::shared_ptr<const HeroTemplate> hero) {
        heroDataTemplate = std::move(hero);
    }

    /// One level's growth, in this order: attack stats, hit points (maximum, then current
    /// through the hit-point rule, unless the hero is dead), defences, regeneration, maximum
    /// mana (current mana is not raised) and mana regeneration. Intervals do not grow.
    void HandleLevelUp(std::int32_t /*level*/) {
        T* actor = this->Actor();
        if (!actor) return;
        if (!heroDataTemplate) {
            platform::Log::Warning("stats upgrader has no hero data template: no growth applied");
            return;
        }
        const auto& d = heroDataTemplate->DamageDealerTemplate;
        const auto& h = heroDataTemplate->DamageableTemplate;
        const auto& m = heroDataTemplate->ManaUserTemplate;
        auto& a = static_cast<Actor::IAttacker&>(*actor);
        a.SetPhysicalDamage(SaturatingAdd(a.PhysicalDamage(), d.PhysicalDamageScaling));
        a.SetMagicalDamage(SaturatingAdd(a.MagicalDamage(), d.MagicalDamageScaling));
        a.SetAutoAttackInterval(a.AutoAttackInterval() + d.AttackSpeedScaling);
        a.SetAutoAttackRange(a.AutoAttackRange() + static_cast<float>(d.AutoAttackRangeScaling));
        a.SetCriticalDamageChance(
            SaturatingAdd(a.CriticalDamageChance(), d.CriticalDamageChanceScaling));
        a.SetPhysicalArmorPenetration(
            SaturatingAdd(a.PhysicalArmorPenetration(), d.PhysicalArmorPenetrationScaling));
        a.SetMagicalPenetration(a.MagicalPenetration() + d.MagicalArmorPenetrationScaling);

        auto& t = static_cast<Actor::IDamageable&>(*actor);
        t.SetMaxHitPoint(SaturatingAdd(t.MaxHitPoint(), h.HitPointScaling));
        // A dead hero keeps its hit points: growth must not revive it before its respawn,
        // which refills it to the grown maximum anyway.
        if (t.IsAlive()) t.SetHitPoint(SaturatingAdd(t.HitPoint(), h.HitPointScaling));
        t.SetCrowdControlResistance(t.CrowdControlResistance() +
                                    static_cast<float>(h.CrowdControlResistanceScaling));
        t.SetCourage(t.Courage() + static_cast<float>(h.CourageScaling));
        t.SetPhysicalDefense(t.PhysicalDefense() + static_cast<float>(h.PhysicalDefenseScaling));
        t.SetMagicalDefense(t.MagicalDefense() + static_cast<float>(h.MagicalDefenseScaling));
        t.SetMentalDefense(t.MentalDefense() + static_cast<float>(h.MentalDefenseScaling));
        t.SetHitPointRegeneration(
            SaturatingAdd(t.HitPointRegeneration(), h.HitPointRegenerationValueScaling));

        auto& r = static_cast<IAbilityRessourceUser&>(*actor);
        r.SetMaxResource(SaturatingAdd(r.MaxResource(), m.ManaScaling));
        r.SetResourceRegeneration(
            SaturatingAdd(r.ResourceRegeneration(), m.ManaRegenerationScaling));
    }

  protected:
    void OnEnable() override {
        if (T* actor = this->Actor())
            this->Listen(static_cast<ILevelGainer&>(*actor).OnLevelChanged(),
                         [this](std::int32_t level) { HandleLevelUp(level); });
    }

  private:
    std::shared_ptr<const HeroTemplate> heroDataTemplate;
};

}  // namespace VYR::Controllers::Experience
