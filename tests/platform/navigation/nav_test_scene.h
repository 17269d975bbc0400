// A small navmesh shared by the navigation tests: a 40 x 40 floor split by a wall with gaps at
// both ends, and two overlapping area volumes (the later one wins where they overlap).
//
//   z
//   20 +-------------------+
//      |  A   |   |        |      wall: x in [-2, 2], z in [-10, 10]
//      |   +--B--+|        |      A (area 3): x in [-20, -10]
//      |   |  |  ||  wall  |      B (area 5): x in [-15, -5], z in [-5, 5]
//      |   +-----+|        |      elsewhere: area 1
//  -20 +-------------------+ x
#pragma once

#include <memory>

#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/navigation.h"
#include "platform/scene/world.h"

namespace nav_test {

inline constexpr std::uint32_t kDefaultArea = 1;
inline constexpr std::uint32_t kAreaA = 3;
inline constexpr std::uint32_t kAreaB = 5;
inline constexpr float kWallHalfX = 2.0f;
inline constexpr float kWallHalfZ = 10.0f;

inline platform::GroundPolygon Rect(float x0, float z0, float x1, float z1) {
    return {{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}};
}

inline platform::NavMeshLayout Layout() {
    platform::NavMeshLayout layout;
    layout.ground = {Rect(-20, -20, 20, 20)};
    layout.walls = {Rect(-kWallHalfX, -kWallHalfZ, kWallHalfX, kWallHalfZ)};
    layout.areas = {{Rect(-20, -20, -10, 20), kAreaA}, {Rect(-15, -5, -5, 5), kAreaB}};
    layout.defaultArea = kDefaultArea;
    return layout;
}

/// Built once: the mesh is immutable, so tests share it.
inline const std::shared_ptr<platform::NavMesh>& Mesh() {
    static const std::shared_ptr<platform::NavMesh> mesh = platform::NavMesh::Build(Layout()).mesh;
    return mesh;
}

inline bool InsideWall(const glm::vec3& p, float margin = 0.0f) {
    return std::abs(p.x) < kWallHalfX + margin && std::abs(p.z) < kWallHalfZ + margin;
}

/// A world with the Navigation service on the shared mesh.
struct Scene {
    platform::World world;
    platform::Navigation& nav;
    Scene() : nav(world.AddService<platform::Navigation>()) { nav.SetNavMesh(Mesh()); }

    platform::NavAgent& AddAgent(const glm::vec3& at, float speed = 4.0f) {
        platform::GameObject& o = world.CreateObject("Agent");
        o.transform().SetPosition(at);
        auto& agent = o.AddComponent<platform::NavAgent>();
        agent.SetSpeed(speed);
        return agent;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) world.RunPhysicsStep();
    }
    /// Runs physics steps until `done` holds or `seconds` pass; returns whether it held.
    template <class Fn>
    bool RunUntil(Fn&& done, float seconds) {
        const int steps = static_cast<int>(seconds / world.Time().fixedDeltaTime);
        for (int i = 0; i < steps; ++i) {
            if (done()) return true;
            world.RunPhysicsStep();
        }
        return done();
    }
};

}  // namespace nav_test
