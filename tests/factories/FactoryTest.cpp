/*
 * Checks that factories turn stat templates into live, registered actors. The recording template
 * subscribes to an actor's events while its object is being built, so the fixture's trace shows
 * what the factory raised and in which order. The generic target factory is run with two kinds of
 * template and with an object that lacks the actor. The hero fixture adds the level table and hero
 * files, and covers level, gold, payouts, attack, mana and placement, with and without a
 * navigation mesh.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/heroes/hero_file.h"
#include "core/TestFighter.h"
#include "core/progression/VYR_SO_LevelSystem.h"
#include "factories/VYR_SOAbs_Target_Factory.h"
#include "factories/hero/VYR_SO_Hero_Factory.h"
#include "platform/assets/asset_store.h"
#include "platform/log/log.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_test_scene.h"
#include "platform/scene/world.h"

using namespace VYR::Factory;
using VYR::Actor::Hero::VYR_Hero_Actor;
using VYR::Actor::Hero::Factory::VYR_SO_Hero_Factory;
using VYR::Actor::Hero::Factory::VYR_SO_HeroDataTemplate;
using VYR::Maps::VYR_SO_Targettable_Map;
using vyr_test::TestFighter;

namespace {

// A unit template whose actor reports its health events into `trace` from the moment it exists.
template <class Actor>
platform::ObjectTemplate RecordingTemplate(std::vector<std::string>& trace,
                                           std::vector<platform::Subscription>& subs) {
    // Both vectors are captured by reference, so they must outlive the template and the
    // subscriptions made through it; the fixture's members do.
    return {"recorded unit", [&trace, &subs](platform::GameObject& o) {
                Actor& a = o.AddComponent<Actor>();
                // Subscribing right after AddComponent comes before the factory applies any stat,
                // so even the first values are caught.
                subs.push_back(a.OnMaxHealthChanged().Subscribe(
                    [&](int m) { trace.push_back("max " + std::to_string(m)); }));
                subs.push_back(a.OnHealthChanged().Subscribe(
                    [&](int d) { trace.push_back("health " + std::to_string(d)); }));
                subs.push_back(a.OnIsAlive().Subscribe(
                    [&](bool v) { trace.push_back(v ? "alive" : "dead"); }));
            }};
}

// The numbers all differ from one another, so two fields swapped on the way to the actor would
// show up in the assertions.
SDamageableTemplate Damageable() {
    SDamageableTemplate t;
    t.Team = Team::HELL;
    t.TargetDescription = VYR_ETargetDescription::Minion;
    t.MaxHitPoint = 420;
    t.MentalDefense = 1;
    t.CrowdControlResistance = 2;
    t.Courage = 3;
    t.PhysicalDefense = 4;
    t.MagicalDefense = 5;
    t.HitPointRegeneration = 6;
    t.HitPointRegenerationDelay = 1.5f;
    t.IsInvulnerable = true;
    return t;
}

class FactoryTest : public ::testing::Test {
  protected:
    platform::World world;
    // Shared with each factory, so a test can read back through it what the factory registered.
    std::shared_ptr<VYR_SO_Targettable_Map> map = std::make_shared<VYR_SO_Targettable_Map>();
    std::vector<std::string> trace;
    // Declared last and so destroyed first: the subscriptions end before the trace they write to
    // and the world that owns the actors.
    std::vector<platform::Subscription> subs;
};

TEST_F(FactoryTest, CreatedUnitReportsItsHealthIsAliveAndRegistered) {
    VYR_SOAbs_Target_Factory<TestFighter> factory(RecordingTemplate<TestFighter>(trace, subs), map);
    TestFighter* unit = factory.InstantiateWithTemplate(world, Damageable());
    ASSERT_NE(unit, nullptr);
    // The order matters to listeners: whoever reacts to the health value has already been told the
    // maximum, and whoever reacts to the unit coming alive has been told both.
    EXPECT_EQ(trace, (std::vector<std::string>{"max 420", "health 420", "alive"}));
    EXPECT_TRUE(unit->IsAlive());
    EXPECT_EQ(unit->HitPoint(), 420);
    EXPECT_EQ(unit->Team(), Team::HELL);
    EXPECT_EQ(unit->TargetDescription(), VYR_ETargetDescription::Minion);
    EXPECT_FLOAT_EQ(unit->MentalDefense(), 1);
    EXPECT_FLOAT_EQ(unit->CrowdControlResistance(), 2);
    EXPECT_FLOAT_EQ(unit->Courage(), 3);
    EXPECT_FLOAT_EQ(unit->PhysicalDefense(), 4);
    EXPECT_FLOAT_EQ(unit->MagicalDefense(), 5);
    EXPECT_EQ(unit->HitPointRegeneration(), 6);
    // The template calls this value a delay and the actor an interval, but it passes through
    // unchanged: 1.5 in, 1.5 out.
    EXPECT_FLOAT_EQ(unit->HitPointRegenerationInterval(), 1.5f);
    EXPECT_TRUE(unit->IsInvulnerable());
    EXPECT_EQ(map->GetTargettable(unit->gameObject()), unit);
    // No position was given, so the unit stands at the origin.
    EXPECT_EQ(unit->transform().Position(), glm::vec3(0.0f));
}

TEST_F(FactoryTest, OlderTemplateKindSetsTheSameNumbers) {
    VYR_SOAbs_Target_Factory<TestFighter> factory(RecordingTemplate<TestFighter>(trace, subs), map);
    SO_DamageableTemplate t;
    t.team = Team::HEAVEN;
    t.targetDescription = VYR_ETargetDescription::Tower;
    t.physicalDefense = 12;
    t.hitPointRegenerationDelay = 2.0f;
    t.maxHitPoint = 2500;
    TestFighter* tower = factory.InstantiateWithTemplate(world, t);
    ASSERT_NE(tower, nullptr);
    // The event order must not depend on the template kind; only the number differs, 2500 here.
    EXPECT_EQ(trace, (std::vector<std::string>{"max 2500", "health 2500", "alive"}));
    EXPECT_EQ(tower->Team(), Team::HEAVEN);
    EXPECT_EQ(tower->TargetDescription(), VYR_ETargetDescription::Tower);
    EXPECT_FLOAT_EQ(tower->PhysicalDefense(), 12);
    EXPECT_FLOAT_EQ(tower->HitPointRegenerationInterval(), 2.0f);
    EXPECT_TRUE(map->IsTarget(tower->gameObject()));
}

TEST_F(FactoryTest, TemplateWithoutTheActorIsLoggedAndLeavesNothingBehind) {
    // The build function adds nothing, so the factory finds no actor on the object it has made and
    // has to give up after creating it.
    VYR_SOAbs_Target_Factory<TestFighter> factory({"empty shell", [](platform::GameObject&) {}},
                                                  map);
    // Capturing has to start before the factory call, since the message is logged during it.
    platform::LogCapture log;
    EXPECT_EQ(factory.InstantiateWithTemplate(world, Damageable()), nullptr);
    EXPECT_TRUE(log.Contains("\"empty shell\" has no actor"));
    // The search comes a frame later, so an object that was marked for destruction is gone by
    // then.
    world.Step(1.0f / 60);
    EXPECT_EQ(world.Find("empty shell"), nullptr);
    EXPECT_EQ(map->Count(), 0u);
}

class HeroFactoryTest : public FactoryTest {
  protected:
    void SetUp() override {
        auto levelResult = data.Load<VYR::InGameLevels::VYR_SO_LevelSystem>(
            "levels.json", VYR::InGameLevels::ParseLevelSystem);
        // A fatal failure in SetUp keeps the test body from running, so no test dereferences a
        // null level table.
        ASSERT_TRUE(levelResult) << levelResult.status.Message();
        levels = levelResult.asset;
    }
    // Loads a whole hero file, which must carry the given name, and hands out just its stat
    // template. Returns null after recording a failure, so callers assert on the result.
    std::shared_ptr<const VYR_SO_HeroDataTemplate> Hero(platform::AssetStore& store,
                                                        const char* file, std::string name) {
        auto hero = store.Load<VYR::Content::HeroFile>(
            file, [name](const auto& r) { return VYR::Content::ParseHeroFile(r, name); });
        EXPECT_TRUE(hero) << hero.status.Message();
        // EXPECT_TRUE records the failure and carries on, so the null case needs its own exit
        // before the dereference below.
        if (!hero) return nullptr;
        // The pointer aims at the data member but shares ownership of the whole file, so the
        // template stays valid after the load result is gone.
        return std::shared_ptr<const VYR_SO_HeroDataTemplate>(hero.asset, &hero->data);
    }
    platform::AssetStore data{VYR_DATA_DIR};
    std::shared_ptr<const VYR::InGameLevels::VYR_SO_LevelSystem> levels;
};

TEST_F(HeroFactoryTest, FillsLevelGoldPayoutsAttackAndManaThenPlacesTheHero) {
    auto jelina = Hero(data, "heroes/jelina.json", "Jelina");
    ASSERT_TRUE(jelina);
    VYR_SO_Hero_Factory factory(RecordingTemplate<VYR_Hero_Actor>(trace, subs), map);
    VYR_Hero_Actor* hero = factory.InstantiateWithTemplate(world, *jelina, *levels, {3, 0, -7});
    ASSERT_NE(hero, nullptr);

    EXPECT_EQ(trace, (std::vector<std::string>{"max 480", "health 480", "alive"}));
    EXPECT_EQ(hero->Team(), jelina->DamageableTemplate.Team);
    EXPECT_EQ(hero->CurrentLevel(), 1);
    EXPECT_EQ(hero->AbilityPoints(), 1);
    // The cap comes from the level table passed to the factory, not from the hero's template.
    EXPECT_EQ(hero->MaxLevel(), levels->MaxLevel());
    EXPECT_EQ(hero->CurrentGold(), 300);
    EXPECT_EQ(hero->ExperienceOnDeath(), 100);
    EXPECT_EQ(hero->GoldOnDeath(), 300);
    // In the expected numbers an assist is worth a quarter of the kill's experience (25 of 100)
    // and half of its gold (150 of 300).
    EXPECT_EQ(hero->ExperienceOnAssist(), 25);
    EXPECT_EQ(hero->GoldOnAssist(), 150);
    // Attack stats are compared with the loaded template, so retuning them in the hero file needs
    // no change here, unlike the literal health, gold and mana numbers.
    const auto& d = jelina->DamageDealerTemplate;
    EXPECT_EQ(hero->PhysicalDamage(), d.PhysicalDamage);
    EXPECT_EQ(hero->MagicalDamage(), d.MagicalDamage);
    EXPECT_FLOAT_EQ(hero->AutoAttackInterval(), d.AutoAttackInterval);
    EXPECT_FLOAT_EQ(hero->AutoAttackRange(), static_cast<float>(d.AutoAttackRange));
    EXPECT_EQ(hero->CriticalDamageChance(), d.CriticalDamageChance);
    EXPECT_EQ(hero->PhysicalArmorPenetration(), d.PhysicalArmorPenetration);
    EXPECT_FLOAT_EQ(hero->MagicalPenetration(), d.MagicalArmorPenetration);
    EXPECT_EQ(hero->MaxResource(), 420);
    // The pool starts full: current and maximum are both 420.
    EXPECT_EQ(hero->Resource(), 420);
    EXPECT_EQ(hero->ResourceRegeneration(), 6);
    EXPECT_FLOAT_EQ(hero->ResourceRegenerationDelay(), 1.0f);
    EXPECT_EQ(hero->transform().Position(), glm::vec3(3, 0, -7));
    EXPECT_EQ(map->GetTargettable(hero->gameObject()), hero);
}

TEST_F(HeroFactoryTest, AHeroOnTheNavMeshIsPlacedThroughItsAgent) {
    // The mesh is set before the hero exists, so its agent has ground to stand on when the factory
    // places it.
    world.AddService<platform::Navigation>().SetNavMesh(nav_test::Mesh());
    auto jelina = Hero(data, "heroes/jelina.json", "Jelina");
    ASSERT_TRUE(jelina);
    VYR_SO_Hero_Factory factory({"walking hero",
                                 [](platform::GameObject& o) {
                                     o.AddComponent<VYR_Hero_Actor>();
                                     o.AddComponent<platform::NavAgent>();
                                 }},
                                map);
    VYR_Hero_Actor* hero = factory.InstantiateWithTemplate(world, *jelina, *levels, {8, 0, -7});
    ASSERT_NE(hero, nullptr);
    // If only the transform were moved, the agent could pull the hero back to its own position;
    // three steps give that time to show.
    for (int i = 0; i < 3; ++i) world.RunPhysicsStep();  // the crowd keeps it where it was put
    EXPECT_NEAR(hero->transform().Position().x, 8.0f, 1e-3f);
    EXPECT_NEAR(hero->transform().Position().z, -7.0f, 1e-3f);
}

TEST_F(HeroFactoryTest, HeroWithoutManaKeepsAnEmptyPool) {
    platform::AssetStore fixtures(std::string(VYR_TEST_DATA_DIR) + "/heroes");
    auto manaless = Hero(fixtures, "no_mana.json", "Manaless");
    ASSERT_TRUE(manaless);
    VYR_SO_Hero_Factory factory(RecordingTemplate<VYR_Hero_Actor>(trace, subs), map);
    VYR_Hero_Actor* hero = factory.InstantiateWithTemplate(world, *manaless, *levels, {});
    ASSERT_NE(hero, nullptr);
    // All four mana values stay at zero, and the hero must still come alive, so health setup may
    // not depend on mana.
    EXPECT_EQ(hero->MaxResource(), 0);
    EXPECT_EQ(hero->Resource(), 0);
    EXPECT_EQ(hero->ResourceRegeneration(), 0);
    EXPECT_EQ(hero->ResourceRegenerationDelay(), 0.0f);
    EXPECT_TRUE(hero->IsAlive());
}

}  // namespace
