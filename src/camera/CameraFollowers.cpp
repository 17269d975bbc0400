/*
 * Moves or turns an object once per frame in relation to a target, the rig's target or the main
 * camera. Each component looks up what it follows every frame and leaves its transform alone when
 * there is nothing to follow.
 */
#include "camera/CameraFollowers.h"

#include <glm/common.hpp>

#include "camera/CameraControlsWrapper.h"
#include "core/settings/PlayerPreferences.h"
#include "platform/render/camera.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace VYR::Camera {

void CameraFollowPlayer::LateUpdate() {
    if (PlayerPreferences::Read(world(), PreferenceKeys::CameraPositionPref) != 0)
        cameraOffset = glm::vec3(0.0f);
    else
        cameraOffset = glm::vec3(cameraOffset.x, cameraPositionY, -cameraPositionZ);
    const platform::GameObject* followed = target.Get();
    if (!followed) return;
    // Computed in LateUpdate, after the frame's Update calls, so movement the target made there is
    // already included.
    desiredPosition = followed->transform().Position() + cameraOffset;
    transform().SetPosition(desiredPosition);
}

void FollowScript::Update() {
    const CameraControlsWrapper* rig = CameraControlsWrapper::Instance(world());
    const platform::Transform* followed = rig ? rig->focusedTarget() : nullptr;
    if (!followed) return;
    // At speed 5, a 0.02 s frame covers a tenth of the remaining distance. A 0.5 s frame would
    // give 2.5, and the clamp to 1 prevents overshooting the target.
    const float t = glm::clamp(world().Time().deltaTime * speed, 0.0f, 1.0f);
    transform().SetPosition(glm::mix(transform().Position(), followed->Position(), t) + offset);
}

void LookAtCamera::Update() {
    if (const platform::Camera* main = platform::Camera::Main(world()))
        transform().LookAt(main->transform().Position());
}

}  // namespace VYR::Camera
