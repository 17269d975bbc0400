/*
 * Checks the targeting parts that hero templates carry: a solid body, a decider and a chaser, all
 * tied to the hero's model. One test inspects the components, another lets two spawned heroes face
 * each other and asks one to choose a target, and the last calls the helper on an object with no
 * hero model. Spawn goes through the same templates as the game, so the wiring is tested and not
 * set up by hand.
 */
#include "content/heroes/hero_targeting_kit.h"

#include <gtest/gtest.h>

#include <array>

#include "actors/hero/VYR_Hero_Actor.h"
#include "content/heroes/hero_templates.h"
#include "content/match/shared_assets.h"
#include "platform/log/log.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics_world.h"
#include "support/expect_assert.h"
#include "targeting/hero/VYR_Hero_TargetChaser_Controller.h"
#include "targeting/hero/VYR_Hero_TargetDecider_Controller.h"

namespace vyr_test {
namespace {

using VYR::Actor::Hero::VYR_Hero_Actor;
using VYR::Controllers::Attack::AddHeroTargetingComponents;
using VYR::Controllers::Attack::VYR_Hero_TargetChaser_Controller;
using VYR::Controllers::Attack::VYR_Hero_TargetDecider_Controller;
using namespace VYR::Content;

class HeroTargetingKitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(SharedAssets::Install(world, VYR_DATA_DIR).Message(), "");
        assets = SharedAssets::Of(world);
    }
    VYR_Hero_Actor& Spawn(Heroes hero, HeroControl control, Team team, glm::vec3 at) {
        // The selected team is shared by the whole world, so it is set before each instantiation;
        // a later Spawn for the other side overwrites it.
        assets->loadingData->SelectedTeam = team;
        auto& o = world.Instantiate(HeroObjectTemplate(*assets, hero, control), glm::vec3(0.0f));
        auto& model = *o.GetComponent<VYR_Hero_Actor>();
        model.Transform().SetPosition(at);  // no spawn points here: place it by hand
        return model;
    }

    platform::World world;
    SharedAssets* assets = nullptr;
};

TEST_F(HeroTargetingKitTest, HeroTemplatesCarryABodyADeciderAndAChaser) {
    for (HeroControl control : {HeroControl::Player, HeroControl::AI}) {
        VYR_Hero_Actor& hero = Spawn(Heroes::Jelina, control, Team::HELL, {0, 0, 0});
        auto* body = hero.GetComponent<platform::CapsuleCollider>();
        ASSERT_NE(body, nullptr);
        // A trigger would only report overlaps; the hero's body has to be solid.
        EXPECT_FALSE(body->IsTrigger());
        EXPECT_FLOAT_EQ(body->Radius(), VYR::Controllers::Attack::kHeroBodyRadius);
        auto* decider = hero.GetComponent<VYR_Hero_TargetDecider_Controller>();
        auto* chaser = hero.GetComponent<VYR_Hero_TargetChaser_Controller>();
        ASSERT_NE(decider, nullptr);
        ASSERT_NE(chaser, nullptr);
        EXPECT_EQ(decider->Actor(), &hero);
        EXPECT_EQ(chaser->Actor(), &hero);
        // The component map must hold these very instances, because a second decider or chaser on
        // the object would otherwise go unnoticed.
        EXPECT_EQ(hero.ComponentsMap().HeroTargetDeciderController.Get(), decider);
        EXPECT_EQ(hero.ComponentsMap().HeroTargetChaserController.Get(), chaser);
        // Removes the hero and lets a frame pass, so the next variant is not spawned on top of it
        // at the same place.
        world.Destroy(hero.gameObject());
        world.Step(0.02f);
    }
}

TEST_F(HeroTargetingKitTest, TemplateHeroesFindEachOtherThroughTheRegistry) {
    VYR_Hero_Actor& seeker = Spawn(Heroes::Adae, HeroControl::AI, Team::HELL, {0, 0, 0});
    VYR_Hero_Actor& enemy = Spawn(Heroes::Jelina, HeroControl::AI, Team::HEAVEN, {0, 0, 5});
    // No frame is stepped in this test, so the positions set by Spawn are handed to the physics
    // world explicitly before anything is looked up.
    platform::PhysicsWorld::Of(world).SyncTransforms();
    const std::array priority{VYR_ETargetDescription::Hero};
    // Asks for a decision directly, with heroes as the only kind allowed. The enemy stands 5 away
    // along z and must be the one found.
    seeker.GetComponent<VYR_Hero_TargetDecider_Controller>()->DecideTarget(priority);
    EXPECT_EQ(seeker.TargetInRange(), &enemy);
}

using HeroTargetingKitDeathTest = HeroTargetingKitTest;

// The suite name ends in DeathTest, which makes gtest run it ahead of ordinary suites.
TEST_F(HeroTargetingKitDeathTest, ObjectWithoutAHeroModelIsACallerMistake) {
    platform::GameObject& o = world.CreateObject("not a hero");
    // The expected message includes the object's name, so whoever made the mistake can find the
    // object.
    EXPECT_ASSERTS(AddHeroTargetingComponents(o, assets->targettableMap),
                   "need a VYR_Hero_Actor on \"not a hero\"");
    EXPECT_TRUE(o.Components().empty());
}

}  // namespace
}  // namespace vyr_test
