// On the jungle map, a ranged hero's auto-attack (a small test ability on the real cast
// pipeline) fires the authored hero projectile until an enemy hero dies; the kill is credited
// through the projectile's hit exactly as a direct hit would be.
#include <gtest/gtest.h>

#include "abilities/VYR_Abs_Hero_ActiveAbility_Controller.h"
#include "actors/abilities/VYR_Abs_Hero_AutoAttack_Actor.h"
#include "actors/hero/VYR_Hero_Actor.h"
#include "content/heroes/hero_templates.h"
#include "content/match/match_scene.h"
#include "content/match/shared_assets.h"
#include "content/projectiles/projectile_templates.h"
#include "factories/hero/HeroPlacement.h"
#include "platform/scene/world.h"
#include "projectiles/IHomingProjectile.h"

namespace {

using VYR::Actor::Hero::VYR_Hero_Actor;
using namespace VYR::Content;

// Adds nothing to the base; it is the concrete model type the controller below is built on.
class BoltAttack final : public VYR::Actors::Abilities::VYR_Abs_Hero_AutoAttack_Actor {};

/// Fires one homing projectile at the hero's target per use, then cools for the hero's
/// auto-attack interval.
class BoltAttackController final
    : public VYR::Controllers::Abilities::VYR_Abs_Hero_ActiveAbility_Controller<BoltAttack> {
  public:
    platform::ObjectTemplate projectile;

  protected:
    platform::Routine _AbilityMainCoroutine() override {
        OpenAbility();
        VYR_Hero_Actor* hero = Actor()->HeroActor();
        // Without a target nothing is fired, yet the use still opens and closes normally.
        if (VYR::Actor::ITargettable* target = hero->TargetInRange()) {
            platform::GameObject& shot = world().Instantiate(
                projectile, hero->Transform().Position() + glm::vec3(0, 1.2f, 0));
            // The template must carry an IHomingProjectile, since the result is used directly.
            // Passing the hero as well as the target is what lets the hit be credited to the
            // shooter.
            shot.GetComponent<VYR::Actor::Projectile::IHomingProjectile>()->Initiate(target, hero);
        }
        // Keeps opening and closing the ability in separate ticks.
        co_await platform::NextTick{};
        CloseAbility();
    }
};

TEST(RangedHeroScenario, AutoAttacksKillAnEnemyHeroThroughRealProjectiles) {
    platform::World world{{.seed = 7}};
    ASSERT_EQ(SharedAssets::Install(world, VYR_DATA_DIR).Message(), "");
    SharedAssets& assets = *SharedAssets::Of(world);
    BuildMatchLogic(world);
    // The team is chosen before each hero is instantiated, and switched between the two, so they
    // are built as enemies.
    assets.loadingData->SetHumanTeam();
    VYR_Hero_Actor& jelina =
        *world.Instantiate(HeroObjectTemplate(assets, Heroes::Jelina, HeroControl::Player), {})
             .GetComponent<VYR_Hero_Actor>();
    assets.loadingData->SetEvilTeam();
    VYR_Hero_Actor& adae =
        *world.Instantiate(HeroObjectTemplate(assets, Heroes::Adae, HeroControl::AI), {})
             .GetComponent<VYR_Hero_Actor>();
    world.Step(1.0f / 60);
    // The two positions are 4 units apart on both x and z, about 5.66 units in a straight line.
    VYR::Actor::Hero::Placement::TeleportCharacter(jelina, {3, 0, 3});
    VYR::Actor::Hero::Placement::TeleportCharacter(adae, {-1, 0, -1});
    world.Step(1.0f / 60);

    platform::GameObject& slot = world.CreateObject("AutoAttack", &jelina.transform());
    slot.SetActive(false);
    auto& model = slot.AddComponent<BoltAttack>();
    model.SetHeroActor(&jelina);
    model.SetMaxLevel(1);
    model.SetCurrentLevel(1);
    // The interval and the range are read from the hero once, here, so the ability keeps these
    // values for the whole fight.
    model.SetCooldownPerLevel({jelina.AutoAttackInterval()});
    model.SetManaCostPerLevel({0});
    model.SetAbilityRangePerLevel({jelina.AutoAttackRange()});
    auto& controller = slot.AddComponent<BoltAttackController>();
    controller.projectile =
        ProjectileTemplate(*assets.projectiles->Find("HeroBolt"),
                           {assets.damageDealers->ForUnit("Jelina"), assets.targettableMap});
    slot.SetActive(true);

    jelina.SetTargetInRange(&adae);
    int shots = 0;
    // At most 7200 frames of 1/60 second, or 120 simulated seconds, so a fight that never ends
    // fails the test instead of hanging it.
    for (int frame = 0; frame < 60 * 120 && adae.IsAlive(); ++frame) {
        // A launch needs both a finished cooldown and the enemy still being the current target;
        // `shots` counts launches, not hits.
        if (model.AbilityCurrentState() == EAbilityState::USABLE &&
            jelina.TargetInRange() == &adae) {
            model.SetIsLaunched(true);
            ++shots;
        }
        world.Step(1.0f / 60);
    }
    ASSERT_FALSE(adae.IsAlive()) << "after " << shots << " shots";
    // More than one launch shows that the kill was built up over several uses.
    EXPECT_GT(shots, 1);
    EXPECT_EQ(jelina.HeroKills(), 1);
    // The cast gives the hero's IFighter address, the same pointer type the kill record holds.
    EXPECT_EQ(jelina.LastEnemyKilled(), static_cast<VYR::Actor::IFighter*>(&adae));
    EXPECT_EQ(adae.Deaths(), 1);
    // Several shots still leave a single entry for the one attacker. The assertion also guards the
    // index below.
    ASSERT_EQ(adae.EnemiesThatHitMe().size(), 1u);
    EXPECT_EQ(adae.EnemiesThatHitMe()[0]->Fighter.Get(),
              static_cast<VYR::Actor::IFighter*>(&jelina));
}

}  // namespace
