// The two camera buttons of the HUD.
//
// CameraControlManager, the lock: switchCameraType() toggles between FreeView (not stored; the
// mode-switch button is hidden meanwhile) and the stored mode. CameraChangePosition, the mode
// switch: FixedCentered <-> FixedOffset, each stored; nothing in FreeView.
#pragma once

#include <string>

#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace platform::ui {
class Button;
}

namespace VYR::Camera {

class CameraControlsWrapper;

class CameraControlManager : public platform::Component {
  public:
    /// The object carrying the rig.
    platform::Ref<platform::GameObject> camTarget;
    /// The mode-switch button, hidden while the camera is free.
    platform::Ref<platform::GameObject> switchCameraPositionButton;
    bool isFreeViewCamera = false;
    /// The button whose image shows the lock state (its own object's by default).
    platform::Ref<platform::ui::Button> But;
    std::string LockedSprite = "lock";
    std::string UnlockedSprite = "unlock";

    void switchCameraType();
    void ChangeCameraLockSprite();

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    CameraControlsWrapper* Rig() const;
};

class CameraChangePosition : public platform::Component {
  public:
    platform::Ref<platform::GameObject> camTarget;
    void switchCameraPosition();

  protected:
    void OnEnable() override;
};

}  // namespace VYR::Camera
