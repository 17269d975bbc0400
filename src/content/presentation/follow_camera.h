// A temporary match camera: keeps a fixed offset from a target (the local hero) and looks at it,
// from its team's side of the map, so "up" on the movement stick walks away from the camera:
// HELL looks towards +z (stick right is +x), HEAVEN towards -z (the stick is read negated for
// HEAVEN, so stick right is -x, which is screen right from that side). The match camera rig
// replaces it.
#pragma once

#include <glm/glm.hpp>

#include "core/types/Enums.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"

namespace VYR::Content {

class FollowCamera : public platform::Component {
  public:
    /// Height above the target and distance behind it, world units.
    float height = 21.0f;
    float distance = 13.0f;

    void Follow(platform::GameObject* target, ::Team side);
    /// The camera's position for a target at `target` (world units).
    glm::vec3 PositionFor(const glm::vec3& target) const;
    /// Moves to the target at once.
    void Snap();

  protected:
    void LateUpdate() override { Snap(); }

  private:
    platform::Ref<platform::GameObject> _target;
    float _behind = -1.0f;  // z of the camera relative to the target, per unit of distance
};

}  // namespace VYR::Content
