/*
 * Polls the drag input once a frame and runs a drag in three phases: the first frame with input
 * borrows the camera rig into _hold, that frame and later ones move the drag point and the square,
 * and the first frame without input gives the rig back. _hold is the drag state as well as the
 * owner of the borrowed target and mode.
 */
#include "minimap/VYR_CameraViewDrag_Controller.h"

#include "camera/ICameraControlsWrapper.h"
#include "minimap/VYR_MinimapDragInput_Controller.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"

namespace VYR::MOBAGame::Minimap {

namespace {
// The drag point stands just above the ground, as the heroes it stands in for.
constexpr float kDragPointHeight = 1.0f;
}  // namespace

void VYR_CameraViewDrag_Controller::Awake() {
    auto* input = GetComponent<VYR_MinimapDragInput_Controller>();
    if (!input) input = &gameObject().AddComponent<VYR_MinimapDragInput_Controller>();
    cameraControlInputGetter = input;
}

Camera::ICameraControlsWrapper* VYR_CameraViewDrag_Controller::CameraControlsWrapper() const {
    platform::Camera* main = platform::Camera::Main(world());
    return main ? main->GetComponent<Camera::ICameraControlsWrapper>() : nullptr;
}

void VYR_CameraViewDrag_Controller::Update() {
    const VYR_Minimap_Actor* actor = _actor.Get();
    if (!actor || actor->IsZoomed() || !cameraControlInputGetter) return;
    if (!cameraControlInputGetter->isGettingInput()) {
        if (_hold) EndDrag();
        return;
    }
    platform::GameObject* point = minimapDragPoint.Get();
    if (!point) return;
    if (!_hold) {
        Camera::ICameraControlsWrapper* rig = CameraControlsWrapper();
        // Without a rig no drag starts and neither the point nor the square moves; the next frame
        // with input tries again.
        if (!rig) return;
        _hold.emplace(*rig, &point->transform());
    }
    // The input's vertical is world z, so a touch on map point x 12, z 40 puts the drag point at
    // (12, 1, 40).
    point->transform().SetPosition({cameraControlInputGetter->horizontal(), kDragPointHeight,
                                    cameraControlInputGetter->vertical()});
    if (platform::ui::RectTransform* square = cameraViewSquare.Get()) {
        square->gameObject().SetActive(true);
        square->SetPosition(glm::vec3(cameraControlInputGetter->screenContactPoint(), 0.0f));
    }
}

void VYR_CameraViewDrag_Controller::EndDrag() {
    _hold.reset();  // gives the rig its target and mode back
    if (platform::ui::RectTransform* square = cameraViewSquare.Get())
        square->gameObject().SetActive(false);
}

void VYR_CameraViewDrag_Controller::OnDisable() {
    // Update no longer runs while disabled and would miss the finger lifting, so a held rig is
    // released here.
    if (_hold) EndDrag();
}

}  // namespace VYR::MOBAGame::Minimap
