/*
 * Adds the combat components to a hero's object: death, respawn, combat state, attack records,
 * experience, gold and regeneration. Each is bound to the same hero model through AddBound, and
 * those that need an asset receive it in the same statement. The model must already be on the
 * object, because it is looked up once at the start.
 */
#include "content/heroes/hero_combat_kit.h"

#include "combat/hero/VYR_HeroRespawn_Controller.h"
#include "combat/hero/VYR_Hero_Announcer_View.h"
#include "combat/regeneration/VYR_HeroBaseRegeneration_Controller.h"
#include "combat/regeneration/VYR_HeroManaRegeneration_Controller.h"
#include "content/heroes/hero_combat_controllers.h"
#include "platform/log/assert.h"

namespace VYR::Combat {

namespace {
// Returns the concrete controller type, which lets the calls below chain a setter that only that
// class has.
template <class C>
C& AddBound(platform::GameObject& object, Actor::Hero::VYR_Hero_Actor& hero) {
    C& controller = object.AddComponent<C>();
    controller.SetActor(&hero);
    return controller;
}
}  // namespace

void AddHeroCombatComponents(platform::GameObject& object, const HeroCombatAssets& assets) {
    using namespace VYR::Controllers;
    auto* hero = object.GetComponent<Actor::Hero::VYR_Hero_Actor>();
    // The assertion's result is tested as well, so without a model the function returns before
    // adding any component.
    if (!VYR_ASSERT(hero,
                    "hero combat components need a VYR_Hero_Actor on \"" + object.Name() + "\""))
        return;
    AddBound<Death::VYR_HeroDeath_Controller>(object, *hero).SetDeathEvent(assets.deathEvent);
    AddBound<Views::Hero::VYR_Hero_Announcer_View>(object, *hero)._announcementData =
        assets.announcerData;
    AddBound<Death::VYR_HeroRespawn_Controller>(object, *hero)
        .SetSpawnPositions(assets.spawnPositions);
    AddBound<Target::Hero::VYR_HeroCombatState_Controller>(object, *hero);
    AddBound<Target::VYR_HeroCombatDamage_Controller>(object, *hero);

    AddBound<Attack::VYR_Hero_AttackedTargets_Controller>(object, *hero);
    AddBound<Attack::VYR_Hero_EnemyAttackers_Controller>(object, *hero);
    AddBound<Attack::VYR_Hero_KDA_Controller>(object, *hero);

    AddBound<Experience::VYR_HeroExperienceGetter_Controller>(object, *hero)
        .SetLevelingMatrix(assets.levelSystem);
    AddBound<Gold::VYR_HeroGoldGetter_Controller>(object, *hero);
    auto& spender = AddBound<Gold::VYR_HeroGoldSpender_Controller>(object, *hero);
    // The spender is also entered in the hero's component map, so code that holds only the hero
    // model can reach it. That is why its reference is kept, unlike the getter's above.
    hero->ComponentsMap().goldSpenderController = &spender;
    // Takes the hero's data template, while the experience getter above takes the levelling
    // matrix; the two assets are not interchangeable.
    AddBound<Experience::VYR_HeroStatsUpgrader_Controller>(object, *hero)
        .SetHeroDataTemplate(assets.heroDataTemplate);

    // The three regeneration controllers need nothing beyond the hero model, so AddBound's result
    // is not used.
    AddBound<Regeneration::VYR_HeroHealthRegeneration_Controller>(object, *hero);
    AddBound<Regeneration::VYR_HeroManaRegeneration_Controller>(object, *hero);
    AddBound<Regeneration::VYR_HeroBaseRegeneration_Controller>(object, *hero);
}

}  // namespace VYR::Combat
