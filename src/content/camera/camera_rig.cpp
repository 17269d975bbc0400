/*
 * Assembles the main camera object: the look and the optional setting configure the camera, then
 * the rig component on the same object receives both.
 */
#include "content/camera/camera_rig.h"

#include <utility>

namespace VYR::Content {

Camera::CameraControlsWrapper& BuildCameraRig(platform::World& world,
                                              std::shared_ptr<const Camera::CameraSetting> setting,
                                              const CameraRigLook& look) {
    platform::GameObject& o = world.CreateObject("Main Camera");
    o.SetTag(platform::Camera::kMainCameraTag);
    platform::Camera& camera = o.AddComponent<platform::Camera>();
    camera.backgroundColor = look.background;
    camera.farClipPlane = look.farClipPlane;
    camera.cullingMask = look.cullingMask;
    if (setting) camera.fieldOfView = setting->fieldOfView;
    auto& rig = o.AddComponent<Camera::CameraControlsWrapper>();
    rig.SetCamera(&camera);
    // Hands over the pointer and leaves `setting` empty, so the field of view has to be read
    // before this line.
    rig.SetScriptableCameraSetting(std::move(setting));
    rig._humanSideLayer = look.cullingMask;
    rig._EvilSideLayer = look.cullingMask;
    return rig;
}

}  // namespace VYR::Content
