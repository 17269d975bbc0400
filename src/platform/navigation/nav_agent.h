// A navigation agent: walks its object over the navmesh through the world's Navigation service.
//
// While on the mesh the agent owns its object's position: each physics step it moves the
// transform along its path, and gameplay moves the unit through it: Move (steering, dashes,
// displacements) and Warp (teleports). Moves never leave the walkable surface: walls stop them
// and they slide along. A transform written directly is put back where the agent stands at the
// next navigation step. A disabled agent leaves its transform alone; enabled again, it joins the
// mesh at the nearest walkable point. The world needs a Navigation service before agents are
// enabled.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>

#include "platform/navigation/nav_mesh.h"
#include "platform/scene/component.h"

namespace platform {

class Navigation;

/// How carefully an agent steers around the others: sampling candidate velocities for every
/// agent every step is a large part of the crowd's cost once agents are many.
enum class Avoidance : std::uint8_t {
    Full,  ///< fine sampling over a wide neighbourhood (heroes, the player's unit)
    Lane,  ///< separation only, over a close neighbourhood (units marching down a lane)
};

class NavAgent : public Component {
  public:
    // --- settings (they apply at the next physics step)
    /// Top speed, world units per second [>= 0].
    float Speed() const { return speed_; }
    void SetSpeed(float unitsPerSecond);
    /// How fast the agent reaches its speed or brakes, world units per second squared [> 0].
    float Acceleration() const { return acceleration_; }
    void SetAcceleration(float unitsPerSecondSquared);
    /// The agent brakes when its remaining path is this short, world units [>= 0].
    float StoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float distance);
    /// Body radius for avoiding other agents, world units (0, NavigationSettings::maxAgentRadius].
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float Height() const { return height_; }
    void SetHeight(float height);
    /// Whether the agent turns its object to face where it walks (default true).
    bool UpdateRotation() const { return updateRotation_; }
    void SetUpdateRotation(bool value) { updateRotation_ = value; }
    Avoidance AvoidanceQuality() const { return avoidance_; }
    void SetAvoidanceQuality(Avoidance quality) { avoidance_ = quality; }
    /// A stopped agent keeps its path but does not walk it (it brakes to a halt).
    bool IsStopped() const { return stopped_; }
    void SetIsStopped(bool stopped) { stopped_ = stopped; }
    void Stop() { stopped_ = true; }
    void Resume() { stopped_ = false; }

    // --- movement
    /// Plans a path to the walkable point nearest `target` (within Navigation::kPlacementRadius).
    /// False when the agent is not on the mesh or the target is too far from it.
    bool SetDestination(const glm::vec3& target);
    /// Forgets the destination; the agent brakes to a halt.
    void ResetPath();
    /// Moves the agent (and its transform) at once to the walkable point nearest `position`,
    /// discarding its path. False (nothing moves) when no walkable point is within reach.
    bool Warp(const glm::vec3& position);
    /// Moves the agent (and its transform) at once by `offset` along the walkable surface: a wall
    /// stops the move and it slides along the wall; the height follows the surface. The path is
    /// kept. Off the mesh (disabled, no mesh yet, crowd full) the transform moves by `offset`
    /// instead, and the agent puts it on the surface when it joins.
    void Move(const glm::vec3& offset);

    // --- state
    bool IsOnNavMesh() const;
    /// A destination is set (from SetDestination until ResetPath, Warp or disabling), even once
    /// reached.
    bool HasPath() const;
    /// The path towards the destination is still being planned.
    bool PathPending() const;
    /// The walkable point the agent is heading to (valid while HasPath).
    glm::vec3 Destination() const { return destination_; }
    /// Length of the path left to walk, world units; 0 without a path. While the path is still
    /// pending it is the straight distance to the destination.
    float RemainingDistance() const;
    /// Current velocity, world units per second.
    glm::vec3 Velocity() const;
    /// Area bit of the polygon under the agent; 0 when the agent is off the mesh.
    std::uint32_t AreaMaskUnder() const;
    /// Closest edge of the walkable surface within `maxRadius`; nullopt when off the mesh.
    std::optional<NavHit> FindClosestEdge(float maxRadius) const;

    void HashState(StateHasher& hasher) const override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class Navigation;
    Navigation* Service() const;

    float speed_ = 3.5f;
    float acceleration_ = 8.0f;
    float stoppingDistance_ = 0.0f;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    bool updateRotation_ = true;
    bool stopped_ = false;
    Avoidance avoidance_ = Avoidance::Full;

    // Kept by the Navigation service.
    int crowdIndex_ = -1;
    bool hasDestination_ = false;
    bool crowdFullReported_ = false;
    glm::vec3 destination_{0.0f};
    // The point the last accepted SetDestination was given (before snapping to the mesh).
    glm::vec3 requested_{0.0f};
    // RemainingDistance as of crowd update `remainingStamp_` (0: not cached).
    mutable std::uint64_t remainingStamp_ = 0;
    mutable float remaining_ = 0.0f;
};

}  // namespace platform
