// Shared pieces of the minion tests: a flat walkable square, the shared assets (so minions are
// made by the real factory from the real templates), and one lane per team registered with a
// stand-in tower the tests place.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "actors/minion/VYR_Minion_Actor.h"
#include "content/match/shared_assets.h"
#include "core/TestFighter.h"
#include "lanes/minion/VYR_Abs_MinionAI_Controller.h"
#include "lanes/registry/VYR_Lane_Actor.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/sphere_collider.h"
#include "platform/scene/world.h"

namespace vyr_test {

using VYR::Actor::Minion::EMinionType;
using VYR::Actor::Minion::VYR_Minion_Actor;
using VYR::Tower::TowerLane;
using MinionAI = VYR::Controllers::Minion::VYR_Abs_MinionAI_Controller<VYR_Minion_Actor>;

inline const std::shared_ptr<platform::NavMesh>& FlatMesh() {
    static const std::shared_ptr<platform::NavMesh> mesh = [] {
        platform::NavMeshLayout layout;
        layout.ground = {{{-60, -60}, {60, -60}, {60, 60}, {-60, 60}}};
        return platform::NavMesh::Build(layout).mesh;
    }();
    return mesh;
}

class MinionWorldTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        ASSERT_EQ(VYR::Content::SharedAssets::Install(world, VYR_DATA_DIR).Message(), "");
        assets = VYR::Content::SharedAssets::Of(world);
        world.AddService<platform::Navigation>().SetNavMesh(FlatMesh());
        for (Team team : {Team::HEAVEN, Team::HELL}) {
            platform::GameObject& o = world.CreateObject(
                std::string("Lane_") + (team == Team::HEAVEN ? "HEAVEN" : "HELL"));
            auto& lane = o.AddComponent<VYR::Actors::Tower::VYR_Lane_Actor>();
            lane.Lane = TowerLane::Mid;
            lane.Team = team;
            lanes[team == Team::HEAVEN ? 0 : 1] = &lane;
            assets->minions.LaneMap(team)->AddTarget(TowerLane::Mid, &lane);
        }
    }

    /// A registered, solid unit (a tower by default) standing at `position`; with `inLane` it
    /// also becomes the first tower of its team's Mid lane.
    TestFighter& MakeUnit(const std::string& name, Team team, glm::vec3 position,
                          VYR_ETargetDescription kind = VYR_ETargetDescription::Tower,
                          std::int32_t hitPoints = 100000, bool inLane = false) {
        platform::GameObject& o = world.CreateObject(name);
        o.transform().SetPosition(position);
        auto& unit = o.AddComponent<TestFighter>();
        o.AddComponent<platform::SphereCollider>().SetRadius(0.5f);
        unit.SetActorName(name);
        unit.SetTeam(team);
        unit.SetTargetDescription(kind);
        unit.SetMaxHitPoint(hitPoints);
        unit.SetHitPoint(hitPoints);
        assets->targettableMap->AddTarget(o, &unit);
        if (inLane) lanes[team == Team::HEAVEN ? 0 : 1]->Towers.emplace_back(&unit);
        return unit;
    }

    /// A minion made by the factory at `position`, sent at its enemy's Mid lane target.
    VYR_Minion_Actor& MakeMinion(EMinionType type, Team team, glm::vec3 position) {
        VYR_Minion_Actor* m = assets->minions.factory->InstantiateMinion(
            world, position, nullptr, TowerLane::Mid, 0.0f, type, team);
        EXPECT_NE(m, nullptr);
        m->SetTargetInRange(assets->minions.EnemyLaneMap(team)->GetActiveTower(TowerLane::Mid));
        return *m;
    }
    MinionAI& AIOf(VYR_Minion_Actor& m) { return *m.GetComponent<MinionAI>(); }

    template <class Fn>
    bool RunUntil(Fn&& done, double seconds) {
        for (double t = 0; t < seconds; t += kFrame) {
            if (done()) return true;
            world.Step(kFrame);
        }
        return done();
    }
    void Run(double seconds) { world.Advance(seconds, kFrame); }
    double Now() const { return world.Time().time; }

    platform::World world;
    VYR::Content::SharedAssets* assets = nullptr;
    VYR::Actors::Tower::VYR_Lane_Actor* lanes[2] = {nullptr, nullptr};
};

}  // namespace vyr_test
