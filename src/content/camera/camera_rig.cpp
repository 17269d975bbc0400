/*
 * Builds the main camera object from the look settings and the shared camera setting, then puts
 * the rig on the same object and points it at that camera.
 */
#include "content/camera/camera_rig.h"

namespace VYR::Content {

Camera::CameraControlsWrapper& BuildCameraRig(platform::World& world, const SharedAssets& assets,
                                              const CameraRigLook& look) {
    platform::GameObject& o = world.CreateObject("Main Camera");
    o.SetTag(platform::Camera::kMainCameraTag);
    platform::Camera& camera = o.AddComponent<platform::Camera>();
    camera.backgroundColor = look.background;
    camera.farClipPlane = look.farClipPlane;
    camera.cullingMask = look.cullingMask;
    // Without a shared camera setting the camera keeps its own field of view, and the rig below is
    // handed the null setting.
    if (assets.cameraSetting) camera.fieldOfView = assets.cameraSetting->fieldOfView;
    auto& rig = o.AddComponent<Camera::CameraControlsWrapper>();
    rig.SetCamera(&camera);
    rig.SetScriptableCameraSetting(assets.cameraSetting);
    rig._humanSideLayer = look.cullingMask;
    rig._EvilSideLayer = look.cullingMask;
    return rig;
}

}  // namespace VYR::Content
