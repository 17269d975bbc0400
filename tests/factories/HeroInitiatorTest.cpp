/*
 * Checks that the initiator turns a bare hero object into a playable one while the object is being
 * instantiated, and again when it is re-enabled. Stats come from the hero template, the team from
 * the loading data, the position from a free spawn point, and the hero ends up in the target map.
 * The fixture installs the shared assets and creates two spawn points for HELL, so tests that rely
 * on those points call SetEvilTeam before instantiating a hero. Model events are written to a
 * trace as they happen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/hero/VYR_Hero_Actor.h"
#include "content/match/shared_assets.h"
#include "factories/hero/VYR_HeroInitiator.h"
#include "factories/spawning/VYR_HeroSpawnPosition_Controller.h"
#include "platform/log/log.h"
#include "platform/scene/world.h"

using namespace VYR::Actor::Hero;
using VYR::Content::SharedAssets;
using VYR::Spawning::VYR_HeroSpawnPosition_Controller;

namespace {

class HeroInitiatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Has to succeed before anything else: the spawn points and the hero settings take their
        // shared objects from the installed assets.
        ASSERT_EQ(SharedAssets::Install(world, VYR_DATA_DIR).Message(), "");
        assets = SharedAssets::Of(world);
        // Two points, 2.5 units apart. The tests expect the first hero at the first of them, x =
        // -40.
        for (glm::vec3 p : {glm::vec3(-40, 0, -45), glm::vec3(-42.5f, 0, -45)}) {
            platform::ObjectTemplate t{"point", [this](platform::GameObject& o) {
                                           auto& point =
                                               o.AddComponent<VYR_HeroSpawnPosition_Controller>();
                                           point.HeroSpawnPositionsMap = assets->heroSpawnPositions;
                                           point.SpawnPosition().Team = Team::HELL;
                                       }};
            world.Instantiate(t, p);
        }
    }

    /// A hero object as the content builds it: model (with an authored payout), then initiator.
    platform::ObjectTemplate HeroTemplate(VYR_HeroInitiator::Settings settings) {
        // The settings are copied into the template, so a caller may pass a temporary; the fixture
        // itself must outlive the template.
        return {"Hero_Adae", [this, settings](platform::GameObject& o) {
                    auto& model = o.AddComponent<VYR_Hero_Actor>();
                    // Differs from the 100 in Adae's hero file, so a test can tell whether
                    // initialization overwrote the authored payout.
                    model.SetExperienceOnDeath(77);
                    model.SetAI(false);
                    subs.push_back(model.OnLevelChanged().Subscribe(
                        [this](int l) { Note("level " + std::to_string(l)); }));
                    subs.push_back(model.OnMaxHealthChanged().Subscribe(
                        [this](int m) { Note("max " + std::to_string(m)); }));
                    subs.push_back(model.OnIsAlive().Subscribe([this](bool) { Note("alive"); }));
                    subs.push_back(model.OnGoldUpdate().Subscribe(
                        [this](int g) { Note("gold " + std::to_string(g)); }));
                    subs.push_back(
                        model.OnResourceFull().Subscribe([this](bool) { Note("mana full"); }));
                    // Added last, when the model, its authored values and the subscriptions are in
                    // place, so the events raised by initialization reach the trace.
                    o.AddComponent<VYR_HeroInitiator>().Configure(settings);
                }};
    }
    VYR_HeroInitiator::Settings Settings() const {
        return {assets->targettableMap,
                assets->Hero(::Heroes::Adae).data,
                assets->Hero(::Heroes::Adae).factory,
                assets->levelSystem,
                assets->heroSpawnPositions,
                assets->loadingData};
    }
    void Note(std::string line) {
        trace.push_back(std::move(line));
        registeredAtNote.push_back(hero && assets->targettableMap->IsTarget(hero->gameObject()));
    }

    platform::World world;
    SharedAssets* assets = nullptr;
    VYR_Hero_Actor* hero = nullptr;
    std::vector<std::string> trace;
    std::vector<bool> registeredAtNote;
    // Destroyed before the trace and the world, so no callback can run into members that are
    // already gone.
    std::vector<platform::Subscription> subs;
};

TEST_F(HeroInitiatorTest, InitializesFromTheTemplateWithTheSelectedTeamThenPlacesAndRegisters) {
    assets->loadingData->SetEvilTeam();  // the template says HEAVEN: the loading data wins
    // The position given here is no spawn point, so ending at x = -40 proves that the initiator
    // moved the hero. No step follows, because initialization is done when Instantiate returns.
    platform::GameObject& object = world.Instantiate(HeroTemplate(Settings()), glm::vec3(9, 0, 9));
    hero = object.GetComponent<VYR_Hero_Actor>();
    const auto& t = *assets->Hero(::Heroes::Adae).data;

    // The current health value is not subscribed to in this fixture, so no line for it stands
    // between the maximum and alive.
    EXPECT_EQ(trace,
              (std::vector<std::string>{"level 1", "max 650", "alive", "gold 300", "mana full"}));
    EXPECT_EQ(hero->ActorName(), "Adae");
    EXPECT_EQ(hero->Team(), Team::HELL);
    EXPECT_EQ(hero->TargetDescription(), VYR_ETargetDescription::Hero);
    EXPECT_EQ(hero->CurrentLevel(), 1);
    EXPECT_EQ(hero->AbilityPoints(), 1);
    EXPECT_EQ(hero->MaxLevel(), assets->levelSystem->MaxLevel());
    EXPECT_FLOAT_EQ(hero->Courage(), t.DamageableTemplate.Courage);
    EXPECT_FLOAT_EQ(hero->PhysicalDefense(), t.DamageableTemplate.PhysicalDefense);
    EXPECT_FLOAT_EQ(hero->HitPointRegenerationInterval(),
                    t.DamageableTemplate.HitPointRegenerationDelay);
    EXPECT_EQ(hero->HitPoint(), 650);
    EXPECT_EQ(hero->PhysicalDamage(), t.DamageDealerTemplate.PhysicalDamage);
    EXPECT_FLOAT_EQ(hero->AutoAttackRange(), 2.0f);
    EXPECT_EQ(hero->Resource(), t.ManaUserTemplate.MaxMana);
    EXPECT_EQ(hero->ExperienceOnDeath(), 77);  // the object template's payout is kept
    EXPECT_EQ(hero->transform().Position(), glm::vec3(-40, 0, -45));
    EXPECT_EQ(assets->targettableMap->GetTargettable(object), hero);
    // Registration comes last, after every stat is in place.
    EXPECT_EQ(registeredAtNote, std::vector<bool>(trace.size(), false));
}

TEST_F(HeroInitiatorTest, ReEnablingTheHeroRunsTheInitializationAgain) {
    assets->loadingData->SetEvilTeam();
    platform::GameObject& object = world.Instantiate(HeroTemplate(Settings()), glm::vec3(0.0f));
    hero = object.GetComponent<VYR_Hero_Actor>();
    // Each value is moved off its starting number, so the checks after re-enabling can only pass
    // if it was set again.
    hero->SetHitPoint(120);
    hero->SetResource(15);
    hero->SetCurrentLevel(6);
    hero->SetCurrentGold(2400);
    object.transform().SetPosition({0, 0, 0});  // walks off its point
    // Without this wait the first point would still count as taken, and the hero would be sent to
    // the second one at x = -42.5.
    world.Advance(1.1);                         // which frees it
    // Emptied by hand, so finding the hero in the map at the end proves a new registration and not
    // a leftover entry.
    assets->targettableMap->Clear();

    object.SetActive(false);
    // Initialization runs within this call; the checks follow without a step.
    object.SetActive(true);
    EXPECT_EQ(hero->HitPoint(), hero->MaxHitPoint());
    EXPECT_EQ(hero->Resource(), hero->MaxResource());
    EXPECT_EQ(hero->CurrentLevel(), 1);
    EXPECT_EQ(hero->CurrentGold(), 300);
    EXPECT_EQ(hero->transform().Position(), glm::vec3(-40, 0, -45));
    EXPECT_TRUE(assets->targettableMap->IsTarget(object));
}

TEST_F(HeroInitiatorTest, WithNoFreePointTheHeroGoesToTheOrigin) {
    assets->loadingData->SetEvilTeam();
    world.Instantiate(HeroTemplate(Settings()), glm::vec3(0.0f));
    // The first two heroes take both HELL points, and no time passes that could free one before
    // the third arrives.
    world.Instantiate(HeroTemplate(Settings()), glm::vec3(0.0f));
    platform::GameObject& third = world.Instantiate(HeroTemplate(Settings()), glm::vec3(9, 0, 9));
    // The fallback is the origin, not the (9, 0, 9) the hero was instantiated at, and the hero is
    // registered all the same.
    EXPECT_EQ(third.transform().Position(), glm::vec3(0.0f));
    EXPECT_TRUE(assets->targettableMap->IsTarget(third));
}

TEST_F(HeroInitiatorTest, MissingAssetsAreReportedAndLeaveTheHeroUntouched) {
    VYR_HeroInitiator::Settings settings = Settings();
    // One missing asset is enough; the other settings stay valid.
    settings.HeroDataTemplate = nullptr;
    platform::LogCapture log;
    platform::GameObject& object = world.Instantiate(HeroTemplate(settings), glm::vec3(1, 0, 1));
    EXPECT_TRUE(log.Contains("hero not initialized"));
    // The model never received its health, so it does not count as alive.
    EXPECT_FALSE(object.GetComponent<VYR_Hero_Actor>()->IsAlive());
    EXPECT_FALSE(assets->targettableMap->IsTarget(object));
    // Placement is skipped too: the hero stays where it was instantiated, not at a spawn point or
    // the origin.
    EXPECT_EQ(object.transform().Position(), glm::vec3(1, 0, 1));
}

}  // namespace
