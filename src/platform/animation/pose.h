// Procedural poses: how a unit's body leans, lunges and squashes over a short clip. The
// renderer applies the pose to every mesh under the animator's object, around its pivot.
#pragma once

#include <glm/glm.hpp>

namespace platform {

enum class Pose {
    Rest,   // upright, no offset
    Swing,  // lean back, strike forward, recover (an attack)
    Cast,   // stretch up and settle (an ability)
    Hit,    // flinch backwards and recover
    Slump,  // fall forward and sink, ending low (death)
};

/// The body offsets of a pose at one instant, in the animator object's local space.
struct PoseSample {
    /// Lean forward about the pivot's local x axis, degrees (negative leans back).
    float pitchDegrees = 0.0f;
    /// Offset along local +z (forward), world units.
    float lunge = 0.0f;
    /// Offset along local -y (down), world units.
    float sink = 0.0f;
    /// Scale of local y (1 keeps the height).
    float heightScale = 1.0f;

    /// Pivot-local matrix applying the sample: translate, then lean, then squash.
    glm::mat4 Matrix() const;
};

/// The pose at `t` = 0 (start) .. 1 (end of the clip); t is clamped.
PoseSample EvaluatePose(Pose pose, float t);

}  // namespace platform
