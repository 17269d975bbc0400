// Shared pieces of the movement tests: a world with an InputSystem, heroes built the way the
// hero templates build them (model, then the movement components), and a small navmesh.
//
//   z
//   30 +-----------------------------------+
//      |                 |wall|            |   wall:        x in [-1, 1],   z in [5, 25]
//      |                 |    |            |   bush (6):    x in [10, 20],  z in [-5, 5]
//      | [HEAVEN base]      o      [bush]  |   HEAVEN (12): x in [-25, -15], z in [-5, 5]
//      | [HELL base]                       |   HELL (13):   x in [-25, -15], z in [-25, -15]
//  -30 +-----------------------------------+ x  elsewhere:  Road (10)
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "actors/hero/VYR_Hero_Actor.h"
#include "content/heroes/hero_movement_kit.h"
#include "core/types/MapArea.h"
#include "input/player_actions.h"
#include "movement/VYR_HeroMovement_Controller.h"
#include "movement/VYR_HeroNavigation_Controller.h"
#include "platform/input/input_system.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/navigation.h"
#include "platform/scene/world.h"

namespace movement_test {

using VYR::Actor::Hero::VYR_Hero_Actor;
using VYR::Controllers::Movement::VYR_HeroMovement_Controller;
using VYR::Controllers::Movement::VYR_HeroNavigation_Controller;

inline constexpr float kHeroSpeed = 5.0f;
inline constexpr const char* kStick = "<VirtualStick>/movement";

inline platform::GroundPolygon Rect(float x0, float z0, float x1, float z1) {
    return {{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}};
}

inline const std::shared_ptr<platform::NavMesh>& Mesh() {
    static const std::shared_ptr<platform::NavMesh> mesh = [] {
        platform::NavMeshLayout layout;
        layout.ground = {Rect(-30, -30, 30, 30)};
        layout.walls = {Rect(-1, 5, 1, 25)};
        layout.areas = {{Rect(10, -5, 20, 5), MapArea::Bush},
                        {Rect(-25, -5, -15, 5), MapArea::HeavenBaseArea},
                        {Rect(-25, -25, -15, -15), MapArea::HellBaseArea}};
        layout.defaultArea = MapArea::Road;
        return platform::NavMesh::Build(layout).mesh;
    }();
    return mesh;
}

struct HeroOptions {
    ::Team team = ::Team::HELL;
    bool ai = false;
    glm::vec3 position{0.0f};
    /// Adds more components after the movement ones.
    std::function<void(platform::GameObject&)> extra;

    HeroOptions() = default;
    HeroOptions(::Team t, bool isAi = false, glm::vec3 at = glm::vec3(0.0f),
                std::function<void(platform::GameObject&)> more = {})
        : team(t), ai(isAi), position(at), extra(std::move(more)) {}
};

struct MovementScene {
    platform::World world;
    platform::InputSystem& input = world.AddService<platform::InputSystem>();

    /// Adds the Navigation service on the test mesh (before heroes are made).
    platform::Navigation& AddNavigation() {
        auto& nav = world.AddService<platform::Navigation>();
        nav.SetNavMesh(Mesh());
        return nav;
    }

    VYR_Hero_Actor& MakeHero(const HeroOptions& o = {}) {
        platform::ObjectTemplate t{
            "Hero", [o](platform::GameObject& object) {
                auto& hero = object.AddComponent<VYR_Hero_Actor>();
                hero.SetAI(o.ai);
                hero.SetTeam(o.team);
                hero.SetSpeed(kHeroSpeed);
                hero.SetMaxHitPoint(500);
                hero.SetHitPoint(500);
                VYR::Controllers::Movement::AddHeroMovementComponents(
                    object, o.ai ? VYR::Controllers::Movement::HeroInputSource::AI
                                 : VYR::Controllers::Movement::HeroInputSource::LocalPlayer);
                if (o.extra) o.extra(object);
            }};
        auto& hero = *world.Instantiate(t, o.position).GetComponent<VYR_Hero_Actor>();
        world.RunFrame(1.0f / 60.0f);  // the set-up runs before the first frame
        return hero;
    }

    static VYR_HeroMovement_Controller& Movement(VYR_Hero_Actor& hero) {
        return *hero.GetComponent<VYR_HeroMovement_Controller>();
    }
    static VYR_HeroNavigation_Controller& Navigation(VYR_Hero_Actor& hero) {
        return *hero.GetComponent<VYR_HeroNavigation_Controller>();
    }

    void Stick(glm::vec2 value) { input.WriteControl(kStick, value); }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) world.RunPhysicsStep();
    }
    float Dt() const { return world.Time().fixedDeltaTime; }
};

/// Yaw of a forward vector, degrees: 0 along +z, +90 along +x.
inline float YawOf(const glm::vec3& forward) {
    return glm::degrees(std::atan2(forward.x, forward.z));
}

}  // namespace movement_test
