// Spawning puts a hero in place and points the camera at it through the core interfaces, so any
// component that implements them answers, and a hero without one is still placed.
#include <gtest/gtest.h>

#include <vector>

#include "actors/hero/VYR_Hero_Actor.h"
#include "core/interfaces/IHeroPlacement.h"
#include "core/interfaces/ILocalPlayerCamera.h"
#include "factories/hero/HeroPlacement.h"
#include "platform/scene/world.h"

using namespace VYR::Actor::Hero;

namespace {

// Records the points it was asked for and leaves the hero where it is.
struct RecordingPlacement : platform::Component, IHeroPlacement {
    std::vector<glm::vec3> asked;
    void TeleportCharacter(const glm::vec3& position) override { asked.push_back(position); }
};

struct RecordingCamera : platform::Component, ILocalPlayerCamera {
    platform::Transform* focused = nullptr;
    std::vector<::Team> teams;
    void SetFocusedTarget(platform::Transform* target) override { focused = target; }
    void InitializeCamera(::Team team) override { teams.push_back(team); }
};

struct HeroPlacementTest : ::testing::Test {
    platform::World world;
    VYR_Hero_Actor& hero = world.CreateObject("Hero_Adae").AddComponent<VYR_Hero_Actor>();
};

TEST_F(HeroPlacementTest, TheMappedPlacementComesFirstThenOneOnTheHerosObject) {
    auto& onObject = hero.gameObject().AddComponent<RecordingPlacement>();
    Placement::TeleportCharacter(hero, {1, 0, 2});
    EXPECT_EQ(onObject.asked, (std::vector<glm::vec3>{{1, 0, 2}}));

    auto& mapped = world.CreateObject("navigation").AddComponent<RecordingPlacement>();
    hero.ComponentsMap().HeroNavigationController = &mapped;
    Placement::TeleportCharacter(hero, {3, 0, 4});
    EXPECT_EQ(mapped.asked, (std::vector<glm::vec3>{{3, 0, 4}}));
    EXPECT_EQ(onObject.asked.size(), 1u);
    EXPECT_EQ(hero.transform().Position(), glm::vec3(0, 0, 0));  // the placement decides
}

TEST_F(HeroPlacementTest, AHeroWithoutPlacementIsPutThereDirectly) {
    Placement::TeleportCharacter(hero, {5, 0, -6});
    EXPECT_EQ(hero.transform().Position(), glm::vec3(5, 0, -6));
}

TEST_F(HeroPlacementTest, TheLastCameraCreatedFollowsTheHeroForItsTeam) {
    Placement::InitializeCamera(hero, ::Team::HELL);  // no camera: nothing to set up
    auto& first = world.CreateObject("camera 1").AddComponent<RecordingCamera>();
    auto& last = world.CreateObject("camera 2").AddComponent<RecordingCamera>();
    Placement::InitializeCamera(hero, ::Team::HEAVEN);
    EXPECT_EQ(last.focused, &hero.transform());
    EXPECT_EQ(last.teams, (std::vector<::Team>{::Team::HEAVEN}));
    EXPECT_EQ(first.focused, nullptr);
}

}  // namespace
