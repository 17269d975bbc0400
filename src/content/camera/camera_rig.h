// The camera rig's object template: the main camera ("Main Camera", tagged "MainCamera") with
// the rig on it, tuned by data/camera.json. Build it before the local hero spawns: spawning
// focuses the rig on the hero and initialises it.
#pragma once

#include <glm/vec4.hpp>
#include <memory>

#include "camera/CameraControlsWrapper.h"
#include "camera/CameraSetting.h"
#include "platform/refs/ref.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"

namespace VYR::Content {

struct CameraRigLook {
    glm::vec4 background{0.09f, 0.10f, 0.12f, 1.0f};
    float farClipPlane = 400.0f;
    /// Layers the camera draws (both teams' views start with the same mask).
    std::uint32_t cullingMask = 0xFFFFFFFFu;
};

/// Creates the object in the world's active scene, tuned by `setting` (the shared assets'
/// `cameraSetting`; without one the camera keeps its defaults).
Camera::CameraControlsWrapper& BuildCameraRig(platform::World& world,
                                              std::shared_ptr<const Camera::CameraSetting> setting,
                                              const CameraRigLook& look);

}  // namespace VYR::Content
