// Headless scenario on the jungle map: the match logic scene, the map and the movement joystick
// are built as in a match; the player's hero is spawned by the scene's spawner and walked only
// with synthetic touches on the on-screen joystick.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "JoystickPilot.h"
#include "combat/regeneration/VYR_HeroBaseRegeneration_Controller.h"
#include "content/input/movement_joystick.h"
#include "content/map/map_builder.h"
#include "content/map/map_loader.h"
#include "content/map/map_shapes.h"
#include "content/match/match_scene.h"
#include "content/match/shared_assets.h"
#include "core/types/EnumNames.h"
#include "factories/hero/VYR_HeroSpawner_Controller.h"
#include "movement/VYR_HeroNavigation_Controller.h"
#include "platform/input/input_system.h"
#include "platform/navigation/navigation.h"
#include "platform/scenes/scene_manager.h"
#include "support/case_names.h"

using namespace movement_test;
using VYR::Actor::Hero::VYR_Hero_Actor;

namespace {

glm::vec2 Centroid(const VYR::Content::MapPolygon& p) {
    glm::vec2 sum(0.0f);
    for (glm::vec2 c : p) sum += c;
    return sum / static_cast<float>(p.size());
}

glm::vec3 Ground(glm::vec2 p) {
    return {p.x, 0.0f, p.y};
}

class JungleJoystick : public ::testing::TestWithParam<::Team> {
  protected:
    void SetUp() override {
        events.SetScreenSize({1280.0f, 720.0f});
        ASSERT_EQ(VYR::Content::SharedAssets::Install(world, VYR_DATA_DIR).Message(), "");
        VYR::Content::RegisterMatchScene(platform::SceneManager::Of(world));
        ASSERT_GE(platform::SceneManager::Of(world).Load(VYR::Content::kMatchLogicScene), 0);
        layout = VYR::Content::SharedAssets::Of(world)->map;  // the scene built it
        ASSERT_NE(layout, nullptr);
        mesh = world.GetService<platform::Navigation>()->SharedMesh();
        VYR::Content::BuildMovementJoystick(world);

        auto* assets = VYR::Content::SharedAssets::Of(world);
        assets->loadingData->SelectedHero = ::Heroes::Adae;
        if (GetParam() == ::Team::HEAVEN)
            assets->loadingData->SetHumanTeam();
        else
            assets->loadingData->SetEvilTeam();
        platform::GameObject* object =
            world.FindComponents<VYR::Spawning::VYR_HeroSpawner_Controller>().front()->Spawn();
        ASSERT_NE(object, nullptr);
        hero = object->GetComponent<VYR_Hero_Actor>();
        world.Step(world.Time().fixedDeltaTime);  // first frame: set-up, first sample
        layerSub = hero->OnNavigationLayerChanged().Subscribe(
            [this](std::uint32_t l) { layers.push_back(l); });
        stealthSub = hero->OnStealthChanged().Subscribe([this](bool s) { stealth.push_back(s); });
    }

    std::uint32_t OwnBaseArea() const {
        return hero->Team() == ::Team::HEAVEN ? MapArea::HeavenBaseArea : MapArea::HellBaseArea;
    }
    /// Centre of the first shape of an area index nearest to `from` (by straight distance).
    glm::vec2 NearestAreaCentre(std::uint32_t area, glm::vec2 from) const {
        glm::vec2 best(0.0f);
        float bestDistance = std::numeric_limits<float>::max();
        for (const VYR::Content::MapAreaShape& s : layout->areas) {
            if (s.area != area || s.pieces.empty()) continue;
            const glm::vec2 c = Centroid(s.pieces.front());
            if (glm::distance(c, from) < bestDistance)
                bestDistance = glm::distance(c, from), best = c;
        }
        return best;
    }
    std::vector<glm::vec3> PathTo(glm::vec2 target) const {
        auto path = mesh->FindPath(hero->transform().Position(), Ground(target));
        EXPECT_TRUE(path && path->complete);
        return path ? path->corners : std::vector<glm::vec3>{};
    }
    bool InsideAnyWall(glm::vec2 p) const {
        for (const VYR::Content::MapWall& w : layout->walls)
            if (VYR::Content::Contains(w.Footprint(), p)) return true;
        return false;
    }
    JoystickPilot Pilot() {
        return JoystickPilot{world, events, *hero, {200.0f, 200.0f}, 50.0f, 0, [this] {
                                 EXPECT_FALSE(InsideAnyWall(hero->Position()));
                             }};
    }

    platform::World world;
    platform::InputSystem& input = world.AddService<platform::InputSystem>();
    platform::ui::EventSystem& events = world.AddService<platform::ui::EventSystem>(world);
    std::shared_ptr<const VYR::Content::MapLayout> layout;
    std::shared_ptr<platform::NavMesh> mesh;
    VYR_Hero_Actor* hero = nullptr;
    std::vector<std::uint32_t> layers;
    std::vector<bool> stealth;
    platform::Subscription layerSub, stealthSub;
};

TEST_P(JungleJoystick, WalksFromTheSpawnPointIntoTheBaseAreaAndIntoABush) {
    using VYR::Controllers::Regeneration::VYR_HeroBaseRegeneration_Controller;
    JoystickPilot pilot = Pilot();
    const glm::vec2 spawn = hero->Position();
    hero->SetHitPoint(hero->MaxHitPoint() / 10);  // hurt, so the base visibly heals it

    // Heroes appear in their fountain: walk out onto the base first, then back in.
    const glm::vec2 base = NearestAreaCentre(MapArea::Base, spawn);
    ASSERT_TRUE(pilot.Walk(PathTo(base), 60.0f));
    pilot.Step();
    EXPECT_EQ(hero->CurrentNavigationLayer(), MapArea::Base);
    EXPECT_FALSE(hero->GetComponent<VYR_HeroBaseRegeneration_Controller>()->IsRegenerating());

    // Into the hero's own base area (the fountain), then stand still.
    const glm::vec2 fountain = NearestAreaCentre(OwnBaseArea(), base);
    ASSERT_TRUE(pilot.Walk(PathTo(fountain), 60.0f));
    EXPECT_FALSE(hero->IsMoving());
    EXPECT_FALSE(hero->IsBeingControlled());
    pilot.Step();
    EXPECT_LT(glm::distance(hero->Position(), fountain), 0.5f);
    EXPECT_EQ(hero->CurrentNavigationLayer(), OwnBaseArea());
    EXPECT_TRUE(hero->GetComponent<VYR_HeroBaseRegeneration_Controller>()->IsRegenerating());
    world.Advance(1.1, world.Time().fixedDeltaTime);
    EXPECT_TRUE(hero->IsFullHealth());
    EXPECT_FALSE(hero->IsStealth());

    // Out of the base and into the nearest bush.
    const glm::vec2 bush = NearestAreaCentre(MapArea::Bush, fountain);
    ASSERT_TRUE(pilot.Walk(PathTo(bush), 90.0f));
    pilot.Step();
    EXPECT_LT(glm::distance(hero->Position(), bush), 0.5f);
    EXPECT_EQ(hero->CurrentNavigationLayer(), MapArea::Bush);
    EXPECT_TRUE(hero->IsStealth());
    EXPECT_FALSE(hero->GetComponent<VYR_HeroBaseRegeneration_Controller>()->IsRegenerating());

    // The layer followed the walk: the base area on the way, the bush at the end, each change
    // reported once; stealth came on once.
    ASSERT_FALSE(layers.empty());
    EXPECT_EQ(layers.back(), MapArea::Bush);
    for (std::size_t i = 1; i < layers.size(); ++i) EXPECT_NE(layers[i], layers[i - 1]);
    EXPECT_NE(std::find(layers.begin(), layers.end(), OwnBaseArea()), layers.end());
    ASSERT_FALSE(stealth.empty());
    EXPECT_TRUE(stealth.back());
}

TEST_P(JungleJoystick, TheHeroCannotWalkThroughAWall) {
    // A wall face with walkable ground on both sides that are far apart on foot.
    for (const VYR::Content::MapWall& wall : layout->walls) {
        const VYR::Content::MapPolygon footprint = wall.Footprint();
        const glm::vec2 centre = Centroid(footprint);
        for (std::size_t e = 0; e < footprint.size(); ++e) {
            const glm::vec2 mid = 0.5f * (footprint[e] + footprint[(e + 1) % footprint.size()]);
            const glm::vec2 out = glm::normalize(mid - centre);
            const glm::vec2 near = mid + out * 3.0f;
            const glm::vec2 far = 2.0f * centre - near;
            const auto a = mesh->SamplePosition(Ground(near), 0.05f);
            const auto b = mesh->SamplePosition(Ground(far), 0.05f);
            if (!a || !b || InsideAnyWall(near) || InsideAnyWall(far)) continue;
            const auto around = mesh->FindPath(Ground(near), Ground(far));
            if (!around || around->Length() < 1.5f * glm::distance(near, far)) continue;

            SCOPED_TRACE("wall " + wall.name);
            hero->GetComponent<VYR::Controllers::Movement::VYR_HeroNavigation_Controller>()
                ->TeleportCharacter(Ground(near));
            JoystickPilot pilot = Pilot();
            pilot.Push(-out, 3.0f);  // three seconds straight at the wall
            const glm::vec2 at = hero->Position();
            EXPECT_GT(glm::dot(at - mid, out), 0.0f);  // still on its own side
            EXPECT_LT(glm::dot(at - mid, out), 1.0f);  // but it walked up to the wall
            EXPECT_FALSE(InsideAnyWall(at));
            return;
        }
    }
    FAIL() << "no wall with walkable ground on both sides";
}

INSTANTIATE_TEST_SUITE_P(Scenario, JungleJoystick, ::testing::Values(::Team::HEAVEN, ::Team::HELL),
                         vyr_test::EnumCaseName<::Team>);

}  // namespace
