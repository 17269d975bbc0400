// Simple followers, for scenes without the camera rig, and the billboard turn.
//
// CameraFollowPlayer: after every frame stands at the target + (x kept, cameraPositionY,
// -cameraPositionZ), or right on the target while "CameraPositionPref" is non-zero.
// (It forced a landscape screen on phones; our screens have no orientation to force.)
// FollowScript: every frame, while the world's rig has a target, eases towards it
// (factor frame time x speed) and adds `offset`.
// LookAtCamera: every frame turns its forward axis towards the main camera.
#pragma once

#include <glm/vec3.hpp>

#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace VYR::Camera {

class CameraFollowPlayer : public platform::Component {
  public:
    platform::Ref<platform::GameObject> target;
    float cameraPositionY = 10.0f;
    float cameraPositionZ = 10.0f;
    float smoothSpeed = 0.125f;    ///< not read
    bool isCameraOnCenter = true;  ///< not read
    glm::vec3 cameraOffset{0.0f};
    glm::vec3 desiredPosition{0.0f};

  protected:
    void LateUpdate() override;
};

class FollowScript : public platform::Component {
  public:
    float speed = 5.0f;
    glm::vec3 offset{0.0f};

  protected:
    void Update() override;
};

class LookAtCamera : public platform::Component {
  protected:
    void Update() override;
};

}  // namespace VYR::Camera
