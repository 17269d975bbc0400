// How loud a sound is in each ear: attenuation by distance from the listener on the ground
// plane, and equal-power panning by the side it is on.
//
//   distance <= nearDistance: full volume; beyond it the volume falls as nearDistance / distance
//   and fades to nothing between 0.75 * farDistance and farDistance (world units).
//   pan: the offset along the listener's right, over panWidth, clamped to [-1, 1]; a sound in
//   the middle gets 0.707 in each channel, one at the side all of it in one.
#pragma once

#include <glm/glm.hpp>

namespace platform {

struct ListenerPose {
    glm::vec3 position{0.0f};
    /// The listener's right on the ground (the camera's right): what is panned to the right.
    glm::vec3 right{1.0f, 0.0f, 0.0f};
};

struct SpatialFalloff {
    float nearDistance = 10.0f;
    float farDistance = 70.0f;
    float panWidth = 14.0f;
};

struct StereoGains {
    float left = 0.0f;
    float right = 0.0f;
};

/// The gains of a sound of `volume` (0..1) at `position`, or centred when not `positioned`.
StereoGains SpatialGains(const ListenerPose& listener, const SpatialFalloff& falloff,
                         glm::vec3 position, bool positioned, float volume);

}  // namespace platform
