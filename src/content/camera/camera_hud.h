// The camera's controls on the match HUD, on their own screen-overlay canvas (1280 x 720
// reference, scaled with the screen's height, as the ability bar is):
//
//   the camera stick   a ring of 140 canvas units on the right edge, above the middle of the
//                      screen, where a phone player's right thumb rests; the lower-right
//                      corner stays free for the ability bar and the upper-right for the map.
//                      Pressing anywhere in the ring grabs the knob, which follows the drag up
//                      to 48 units; the drag over that range is written to
//                      "<VirtualStick>/cameraMovement" (the "cameraMovement" action).
//   the lock button    left of the stick: FreeView and back to the stored mode (its label says
//                      what a press does)
//   the mode button    under the lock (hidden while the camera is free): centered <-> offset,
//                      labelled with the current mode
#pragma once

#include "camera/CameraButtons.h"
#include "input/joystick/VYR_DynamicRegionJoystick.h"
#include "platform/refs/ref.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"

namespace VYR::Content {

inline constexpr const char* kCameraHudCanvas = "CameraHud";

struct CameraHudObjects {
    platform::Ref<platform::ui::Canvas> canvas;
    platform::Ref<Input::VYR_DynamicRegionJoystick> stick;
    platform::Ref<Camera::CameraControlManager> lock;
    platform::Ref<Camera::CameraChangePosition> modeSwitch;
};

/// `rigObject`: the object carrying the camera rig.
CameraHudObjects BuildCameraHud(platform::World& world, platform::GameObject& rigObject,
                                int sortingOrder = 0);

}  // namespace VYR::Content
