// The world-space health bar as the match camera shows it, for both teams' cameras (HEAVEN's is
// turned half a turn against HELL's): it faces the camera, and its fill is anchored at the
// screen's left and drains towards it.
#include "content/presentation/health_bar.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "content/presentation/presented_match.h"
#include "support/case_names.h"

using namespace VYR::Content;
using VYR::Actor::Hero::VYR_Hero_Actor;

namespace {

struct FillEnds {
    glm::vec3 left, right;  // screen points of the fill's two ends, left one first
};

class HealthBarOnScreen : public ::testing::TestWithParam<::Team> {
  protected:
    void SetUp() override {
        scene = BuildPlayScene(world, vyr_test::PresentedMatch(GetParam(), ::Heroes::Adae));
        ASSERT_NE(scene.hero, nullptr) << scene.status.Message();
        hero = scene.hero->GetComponent<VYR_Hero_Actor>();
        bar = scene.hero->GetComponent<UnitHealthBar>();
        ASSERT_NE(bar, nullptr);
        world.Step(vyr_test::kFrame);
    }
    /// The fill's ends after the hero is left with `share` of its hit points.
    FillEnds EndsAt(float share) {
        hero->SetHitPoint(static_cast<std::int32_t>(share * hero->MaxHitPoint()));
        world.Step(vyr_test::kFrame);
        const glm::mat4 shape = bar->Fill()->ShapeToWorld();
        glm::vec3 a = scene.mainCamera->WorldToScreenPoint(shape * glm::vec4(-0.5f, 0, 0, 1));
        glm::vec3 b = scene.mainCamera->WorldToScreenPoint(shape * glm::vec4(0.5f, 0, 0, 1));
        if (a.x > b.x) std::swap(a, b);
        return {a, b};
    }

    platform::World world;
    PlayScene scene;
    VYR_Hero_Actor* hero = nullptr;
    UnitHealthBar* bar = nullptr;
};

}  // namespace

TEST_P(HealthBarOnScreen, TheFullEndStaysOnTheScreensLeftAndTheFillDrainsFromTheRight) {
    const FillEnds full = EndsAt(1.0f);
    const FillEnds half = EndsAt(0.5f);
    const FillEnds low = EndsAt(0.2f);
    ASSERT_GT(full.left.z, 0.0f) << "in front of the camera";
    // The left end is where the fill is anchored: it does not move as the hit points go.
    EXPECT_NEAR(half.left.x, full.left.x, 1.0f);
    EXPECT_NEAR(low.left.x, full.left.x, 1.0f);
    // The right end draws back towards it.
    const float width = full.right.x - full.left.x;
    EXPECT_GT(width, 20.0f) << "a bar of some pixels across";
    EXPECT_NEAR(half.right.x - half.left.x, 0.5f * width, 0.05f * width);
    EXPECT_NEAR(low.right.x - low.left.x, 0.2f * width, 0.05f * width);
    // And it lies level on the screen.
    EXPECT_NEAR(full.left.y, full.right.y, 1.0f);
}

TEST_P(HealthBarOnScreen, TheBarFacesTheCamera) {
    const glm::vec3 facing = bar->Bar()->transform().Forward();
    EXPECT_GT(std::abs(glm::dot(facing, scene.mainCamera->transform().Forward())), 0.999f);
}

INSTANTIATE_TEST_SUITE_P(Teams, HealthBarOnScreen, ::testing::Values(::Team::HEAVEN, ::Team::HELL),
                         vyr_test::EnumCaseName<::Team>);
