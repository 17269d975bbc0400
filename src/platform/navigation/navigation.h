// The Navigation service: one navmesh and one DetourCrowd that moves every NavAgent of the world.
//
// The crowd owns the positions of the agents on the mesh. Gameplay moves such a unit through its
// agent (NavAgent::Move, Warp, SetDestination), never by writing its transform: Move takes the
// offset along the agent's corridor at once, so walls stop it and it slides along them.
//
// Each physics step, after gameplay code ran (FixedUpdate and physics routines):
//   1. attach   — agents that are not on the mesh yet join the crowd at the nearest walkable point;
//   2. steer    — speed, acceleration and radius are copied to the crowd; an agent that is stopped
//                 or within its stopping distance gets no speed (it brakes with its acceleration);
//   3. crowd    — DetourCrowd plans paths, avoids other agents and moves everyone;
//   4. write    — positions (and, with updateRotation, the facing) go back to the transforms.
// Agents are kept in the order they were enabled, so a run is repeatable.
#pragma once

#include <memory>
#include <vector>

#include "platform/navigation/nav_mesh.h"
#include "platform/refs/ref.h"
#include "platform/scene/world.h"

class dtCrowd;

namespace platform {

class NavAgent;

struct NavigationSettings {
    /// Size of the crowd: its update costs grow with the capacity, not only with the agents on
    /// it, so a match sizes it to the units it can field. An agent beyond it stays off the mesh
    /// (an error names it) until another leaves.
    int maxAgents = 512;
    float maxAgentRadius = 2.0f;  ///< largest NavAgent radius, world units
};

class Navigation final : public WorldService {
  public:
    /// How far from the mesh an agent may be enabled, warped or sent, world units (ground plane).
    static constexpr float kPlacementRadius = 10.0f;

    explicit Navigation(const NavigationSettings& settings = {});
    ~Navigation() override;

    /// Navigation moves its agents before the other services of the physics step run (lower first).
    int Order() const override { return -10; }
    void PhysicsStep(World& world, float dt) override;

    /// Replaces the mesh; every agent leaves the old crowd and joins the new one at its position.
    void SetNavMesh(std::shared_ptr<NavMesh> mesh);
    /// Resizes the crowd (as SetNavMesh does, every agent rejoins at its position).
    void SetCapacity(int maxAgents);
    int Capacity() const { return settings_.maxAgents; }
    /// The current mesh, or null before the map is built.
    const NavMesh* Mesh() const { return mesh_.get(); }
    const std::shared_ptr<NavMesh>& SharedMesh() const { return mesh_; }
    /// Enabled agents, in the order they were enabled.
    int AgentCount() const { return static_cast<int>(agents_.size()); }

  private:
    friend class NavAgent;
    struct CrowdDeleter {
        void operator()(dtCrowd* c) const;
    };

    void Register(NavAgent& agent);
    void Unregister(NavAgent& agent);
    bool Attach(NavAgent& agent);
    void Detach(NavAgent& agent);
    void RebuildCrowd();
    void Steer(NavAgent& agent);
    /// Leaves every agent off the crowd and builds it anew with the mesh and settings.
    void Rejoin();
    void WriteBack(NavAgent& agent);

    // Operations behind the NavAgent interface.
    bool SetDestination(NavAgent& agent, const glm::vec3& target);
    void ResetPath(NavAgent& agent);
    bool Warp(NavAgent& agent, const glm::vec3& position);
    bool Move(NavAgent& agent, const glm::vec3& offset);
    bool IsOnMesh(const NavAgent& agent) const;
    bool HasPath(const NavAgent& agent) const;
    bool PathPending(const NavAgent& agent) const;
    float RemainingDistance(const NavAgent& agent) const;
    glm::vec3 Velocity(const NavAgent& agent) const;
    std::uint32_t AreaMaskUnder(const NavAgent& agent) const;

    NavigationSettings settings_;
    std::shared_ptr<NavMesh> mesh_;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd_;
    std::vector<Ref<NavAgent>> agents_;
    std::uint64_t steps_ = 0;  // crowd updates so far: stamps the agents' cached distances
};

}  // namespace platform
