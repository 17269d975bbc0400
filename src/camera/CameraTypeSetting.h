// A camera-mode preset that a UI element applies through ChangeCameraSetting.
#pragma once

#include "camera/CameraType.h"
#include "platform/scene/component.h"

namespace VYR::Camera {

class CameraTypeSetting : public platform::Component {
  public:
    CameraType cameraType = CameraType::FixedCentered;
};

}  // namespace VYR::Camera
