/*
 * Connects HUD button clicks to the camera rig carried by camTarget. Both components register
 * their click handler when enabled and look the rig up again on each click, so a missing target or
 * rig turns the click into a no-op. The lock keeps its own isFreeViewCamera flag and draws its
 * sprite from it, while the mode switch keeps no state and asks the rig for the current mode.
 */
#include "camera/CameraButtons.h"

#include "camera/CameraControlsWrapper.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace VYR::Camera {

namespace {
CameraControlsWrapper* RigOn(const platform::Ref<platform::GameObject>& object) {
    platform::GameObject* o = object.Get();
    return o ? o->GetComponent<CameraControlsWrapper>() : nullptr;
}
}  // namespace

void CameraControlManager::Awake() {
    // An assigned button wins; the lookup fills only an empty reference.
    if (!But) But = platform::Ref<platform::ui::Button>(GetComponent<platform::ui::Button>());
}

void CameraControlManager::OnEnable() {
    if (platform::ui::Button* button = But.Get())
        Listen(button->onClick, [this] { switchCameraType(); });
    ChangeCameraLockSprite();
}

CameraControlsWrapper* CameraControlManager::Rig() const {
    return RigOn(camTarget);
}

void CameraControlManager::switchCameraType() {
    CameraControlsWrapper* rig = Rig();
    // Leaving before the flag changes keeps flag and sprite as they were when there is no rig to
    // switch.
    if (!rig) return;
    if (isFreeViewCamera) {
        // Entering FreeView stored nothing, so the preference still holds the mode to return to.
        rig->RestoreCameraToSaved();
        isFreeViewCamera = false;
        if (platform::GameObject* b = switchCameraPositionButton.Get()) b->SetActive(true);
    } else {
        rig->ChangeCameraToFreeView();
        isFreeViewCamera = true;
        if (platform::GameObject* b = switchCameraPositionButton.Get()) b->SetActive(false);
    }
    ChangeCameraLockSprite();
}

void CameraControlManager::ChangeCameraLockSprite() {
    platform::ui::Button* button = But.Get();
    if (!button) return;
    if (auto* image = button->GetComponent<platform::ui::Image>())
        image->SetSprite(isFreeViewCamera ? UnlockedSprite : LockedSprite);
}

void CameraChangePosition::OnEnable() {
    if (auto* button = GetComponent<platform::ui::Button>())
        Listen(button->onClick, [this] { switchCameraPosition(); });
}

void CameraChangePosition::switchCameraPosition() {
    CameraControlsWrapper* rig = RigOn(camTarget);
    if (!rig) return;
    switch (rig->currentCameraType()) {
        case CameraType::FixedCentered:
            rig->ChangeCameraToOffsetted();
            break;
        case CameraType::FixedOffset:
            rig->ChangeCameraToCentered();
            break;
        default:
            break;
    }
}

}  // namespace VYR::Camera
