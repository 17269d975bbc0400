/*
 * Turns a sound's offset from the listener into left and right gains: only x and z count, so
 * height never matters, and the clamped volume is scaled by Attenuation before a pan angle splits
 * it.
 */
#include "platform/audio/spatial_gains.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

float Attenuation(const SpatialFalloff& f, float distance) {
    if (distance <= f.nearDistance) return 1.0f;
    if (distance >= f.farDistance) return 0.0f;
    const float fadeFrom = 0.75f * f.farDistance;
    // With the default 10 and 70 the fade starts at 52.5; at distance 60 the edge is 10 / 17.5 =
    // 0.571, so the result is 10 / 60 * 0.571 = 0.095.
    const float edge =
        distance <= fadeFrom ? 1.0f : (f.farDistance - distance) / (f.farDistance - fadeFrom);
    return f.nearDistance / distance * edge;
}

}  // namespace

StereoGains SpatialGains(const ListenerPose& listener, const SpatialFalloff& falloff,
                         glm::vec3 position, bool positioned, float volume) {
    const float v = std::clamp(volume, 0.0f, 1.0f);
    float pan = 0.0f;
    float attenuation = 1.0f;
    if (positioned) {
        const glm::vec2 offset(position.x - listener.position.x, position.z - listener.position.z);
        glm::vec2 right(listener.right.x, listener.right.z);
        const float length = glm::length(right);
        // A right vector with almost no ground part would divide by nearly zero, so +x stands in.
        right = length > 1e-6f ? right / length : glm::vec2(1.0f, 0.0f);
        attenuation = Attenuation(falloff, glm::length(offset));
        if (falloff.panWidth > 0.0f)
            pan = std::clamp(glm::dot(offset, right) / falloff.panWidth, -1.0f, 1.0f);
    }
    // The squares of cosine and sine sum to 1, which keeps total power constant while the pan
    // moves.
    const float angle = (pan + 1.0f) * 0.785398163f;  // 0 .. pi/2
    return {v * attenuation * std::cos(angle), v * attenuation * std::sin(angle)};
}

}  // namespace platform
