// Headless scenario on the jungle map: a melee unit guarding a spot with a detection volume and
// the auto-attack loop kills an enemy hero that walks up to it; the death is credited and the
// hero comes back 10 seconds later, and is fought again when it returns.
#include <gtest/gtest.h>

#include <string>

#include "actors/hero/VYR_Hero_Actor.h"
#include "ai/VYR_Abs_CharacterAI_Controller.h"
#include "content/heroes/hero_templates.h"
#include "content/match/match_scene.h"
#include "content/match/shared_assets.h"
#include "core/TestFighter.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/sphere_collider.h"
#include "platform/scenes/scene_manager.h"
#include "targeting/ai/VYR_AI_TargetDecider_Controller.h"
#include "targeting/attack/VYR_Abs_MeleeAttack_Controller.h"

namespace vyr_test {
namespace {

using VYR::Actor::Hero::VYR_Hero_Actor;
using namespace VYR::Content;

class GuardAttack : public VYR::Controllers::Attack::VYR_Abs_MeleeAttack_Controller<TestFighter> {};
class GuardDecider
    : public VYR::Controllers::Attack::VYR_AI::VYR_AI_TargetDecider_Controller<TestFighter> {};

constexpr float kFrame = 0.02f;
constexpr float kSightRadius = 5.0f;

class MeleeUnitScenario : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(SharedAssets::Install(world, VYR_DATA_DIR).Message(), "");
        assets = SharedAssets::Of(world);
        RegisterMatchScene(platform::SceneManager::Of(world));
        ASSERT_GE(platform::SceneManager::Of(world).Load(kMatchLogicScene), 0);  // with the map
        ASSERT_NE(world.GetService<platform::Navigation>(), nullptr);

        victim = &SpawnHero(Heroes::Adae, Team::HELL);
        ally = &SpawnHero(Heroes::Jelina, Team::HEAVEN);
        spawn = victim->Transform().Position();
        guard = &MakeGuard(spawn + glm::vec3(0, 0, 10));
        deaths = victim->OnIsDead().Subscribe([this](IAttacker* killer, IFighter*) {
            killers.push_back(dynamic_cast<TestFighter*>(killer));
            diedAt = world.Time().time;
        });
    }

    VYR_Hero_Actor& SpawnHero(Heroes hero, Team team) {
        assets->loadingData->SelectedTeam = team;
        platform::GameObject& o =
            world.Instantiate(HeroObjectTemplate(*assets, hero, HeroControl::AI), glm::vec3(0.0f));
        // Walked by hand here: no decision loop may send it elsewhere.
        world.Destroy(*o.GetComponent<VYR::Actor::AI::VYR_Abs_CharacterAI_Controller>());
        return *o.GetComponent<VYR_Hero_Actor>();
    }

    /// A HEAVEN melee unit: a registered body, and a child "sight" volume holding its decider.
    TestFighter& MakeGuard(glm::vec3 position) {
        platform::GameObject& o = world.CreateObject("guard");
        o.SetActive(false);
        o.transform().SetPosition(position);
        auto& unit = o.AddComponent<TestFighter>();
        o.AddComponent<platform::SphereCollider>().SetRadius(0.5f);
        auto& attack = o.AddComponent<GuardAttack>();
        attack.SetDamageDealerController(assets->damageDealers->ForUnit("MeleeMinion"));
        platform::GameObject& sight = world.CreateObject("guard sight", &o.transform());
        auto& volume = sight.AddComponent<platform::SphereCollider>();
        volume.SetRadius(kSightRadius);
        volume.SetIsTrigger(true);
        auto& decider = sight.AddComponent<GuardDecider>();
        decider.DefaultTargetingPriority = {VYR_ETargetDescription::Hero,
                                            VYR_ETargetDescription::Minion};
        decider.SetTargetMap(assets->targettableMap);
        o.SetActive(true);
        unit.SetActorName("guard");
        unit.SetTeam(Team::HEAVEN);
        unit.SetTargetDescription(VYR_ETargetDescription::Minion);
        unit.SetMaxHitPoint(5000);
        unit.SetHitPoint(5000);
        unit.SetPhysicalDamage(150);
        unit.SetAutoAttackRange(2.5f);
        unit.SetAutoAttackInterval(0.5f);
        assets->targettableMap->AddTarget(o, &unit);
        return unit;
    }

    /// A HELL minion body, registered; it does not walk by itself.
    TestFighter& MakeMinion(glm::vec3 position) {
        platform::GameObject& o = world.CreateObject("minion");
        o.transform().SetPosition(position);
        auto& unit = o.AddComponent<TestFighter>();
        o.AddComponent<platform::SphereCollider>().SetRadius(0.5f);
        unit.SetActorName("minion");
        unit.SetTeam(Team::HELL);
        unit.SetTargetDescription(VYR_ETargetDescription::Minion);
        unit.SetMaxHitPoint(5000);
        unit.SetHitPoint(5000);
        assets->targettableMap->AddTarget(o, &unit);
        return unit;
    }

    void WalkTo(VYR_Hero_Actor& hero, glm::vec3 destination) {
        auto* agent = hero.ComponentsMap().Agent.Get();
        ASSERT_NE(agent, nullptr);
        ASSERT_TRUE(agent->SetDestination(destination));
    }
    template <class Fn>
    bool RunUntil(Fn&& done, double seconds) {
        for (double t = 0; t < seconds; t += kFrame) {
            if (done()) return true;
            world.Step(kFrame);
        }
        return done();
    }

    platform::World world;
    SharedAssets* assets = nullptr;
    VYR_Hero_Actor* victim = nullptr;
    VYR_Hero_Actor* ally = nullptr;
    TestFighter* guard = nullptr;
    glm::vec3 spawn{0.0f};
    std::vector<TestFighter*> killers;
    double diedAt = 0.0;
    platform::Subscription deaths;
};

TEST_F(MeleeUnitScenario, KillsAHeroThatWalksIntoRangeWhichIsCreditedAndRespawns) {
    ASSERT_EQ(victim->Team(), Team::HELL);
    ASSERT_TRUE(victim->IsAlive());
    // An enemy hero of the victim lands one hit first: it is owed the assist.
    assets->damageDealers->ForUnit("Jelina")->ApplyDamage(ally, victim);

    // 1. The hero walks up to the guard; the guard targets it and strikes until it dies.
    WalkTo(*victim, guard->transform().Position());
    ASSERT_TRUE(RunUntil([&] { return guard->TargetInRange() == victim; }, 10.0))
        << "the hero entered the guard's sight";
    ASSERT_TRUE(RunUntil([&] { return !victim->IsAlive(); }, 20.0)) << "the guard killed the hero";
    EXPECT_EQ(victim->LastAttacker(), guard);
    EXPECT_LE(glm::distance(victim->Transform().Position(), guard->transform().Position()),
              guard->AutoAttackRange());

    // 2. Credit: the guard dealt the killing blow; the enemy hero that helped gets the assist.
    EXPECT_EQ(killers, (std::vector<TestFighter*>{guard}));
    EXPECT_EQ(victim->Deaths(), 1);
    EXPECT_EQ(ally->HeroAssists(), 1);
    EXPECT_EQ(ally->HeroKills(), 0) << "no hero landed the killing blow";

    // 3. The dead hero is dropped at the next strike and the loop ends.
    ASSERT_TRUE(RunUntil([&] { return guard->TargetInRange() == nullptr; }, 1.0));
    EXPECT_FALSE(guard->GetComponent<GuardAttack>()->IsAttacking());

    // 4. While the hero lies dead, an enemy minion passes the guard: that decision finds the
    //    hero dead.
    TestFighter& minion = MakeMinion(guard->transform().Position() + glm::vec3(40, 0, 0));
    minion.transform().SetPosition(guard->transform().Position() + glm::vec3(3, 0, 0));
    ASSERT_TRUE(RunUntil([&] { return guard->TargetInRange() == &minion; }, 0.5));
    minion.transform().SetPosition(guard->transform().Position() + glm::vec3(40, 0, 0));
    ASSERT_TRUE(RunUntil([&] { return guard->TargetInRange() == nullptr; }, 0.5));

    // 5. Respawn 10 s after the death, at the team's spawn point, alive and at full health.
    ASSERT_TRUE(RunUntil([&] { return victim->IsAlive(); }, 11.0));
    EXPECT_NEAR(world.Time().time - diedAt, 10.0, 0.1);
    EXPECT_TRUE(victim->IsFullHealth());
    EXPECT_LT(glm::distance(victim->Transform().Position(), spawn), 3.0f);

    // 6. Back at the guard, the revived hero is fought again.
    WalkTo(*victim, guard->transform().Position());
    ASSERT_TRUE(RunUntil([&] { return guard->TargetInRange() == victim; }, 10.0));
    ASSERT_TRUE(RunUntil([&] { return !victim->IsFullHealth(); }, 3.0));
}

}  // namespace
}  // namespace vyr_test
