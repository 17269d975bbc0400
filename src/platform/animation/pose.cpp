/*
 * Computes a body shape from a pose and a normalized time, keeping no state between calls.
 * EvaluatePose builds the offsets from eased ramps, and Matrix turns them into a transform. Swing,
 * Cast and Hit begin and end with no offset, so returning to Rest causes no jump, while Slump ends
 * at its extreme.
 */
#include "platform/animation/pose.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace platform {

namespace {
float Smooth(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return x * x * (3.0f - 2.0f * x);
}
// 0 → 1 over [a, b].
float Ramp(float t, float a, float b) {
    return Smooth((t - a) / (b - a));
}
}  // namespace

glm::mat4 PoseSample::Matrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, -sink, lunge));
    // Positive angle about +x turns +y towards +z: the top leans forward.
    m = glm::rotate(m, glm::radians(pitchDegrees), glm::vec3(1, 0, 0));
    // The scale applies to points first, then the pitch, then the move, so height changes along
    // the body's own axis even while it leans.
    return glm::scale(m, glm::vec3(1.0f, heightScale, 1.0f));
}

PoseSample EvaluatePose(Pose pose, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    PoseSample s;
    switch (pose) {
        case Pose::Rest:
            break;
        case Pose::Swing: {
            // Wind-up to 30%, strike peaking at 45%, recovery to the end.
            const float back = Ramp(t, 0.0f, 0.3f) * (1.0f - Ramp(t, 0.3f, 0.45f));
            const float strike = Ramp(t, 0.3f, 0.45f) * (1.0f - Ramp(t, 0.45f, 1.0f));
            // At t = 0.375 both weights are 0.5, giving a pitch of -6 + 14 = 8 degrees and a lunge
            // of 0.125.
            s.pitchDegrees = -12.0f * back + 28.0f * strike;
            s.lunge = 0.25f * strike;
            break;
        }
        case Pose::Cast: {
            const float up = Ramp(t, 0.0f, 0.35f) * (1.0f - Ramp(t, 0.35f, 1.0f));
            s.heightScale = 1.0f + 0.18f * up;
            s.pitchDegrees = -8.0f * up;
            break;
        }
        case Pose::Hit: {
            const float f = Ramp(t, 0.0f, 0.2f) * (1.0f - Ramp(t, 0.2f, 1.0f));
            s.pitchDegrees = -15.0f * f;
            s.lunge = -0.1f * f;
            break;
        }
        case Pose::Slump: {
            const float f = Ramp(t, 0.0f, 1.0f);
            s.pitchDegrees = 80.0f * f;
            s.heightScale = 1.0f - 0.35f * f;
            s.sink = 0.2f * f;
            break;
        }
    }
    return s;
}

}  // namespace platform
