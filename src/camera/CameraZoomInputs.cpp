/*
 * Turns finger movement and wheel steps into zoom changes. The pinch reader works through the
 * ICameraZoomCapability interface in whole levels, one call at most per check. The wheel reader
 * needs the concrete holder, because ZoomBy accepts a scaled amount.
 */
#include "camera/CameraZoomInputs.h"

#include <glm/geometric.hpp>

#include "camera/CameraZoomCapability.h"
#include "platform/input/control_path.h"
#include "platform/input/input_system.h"
#include "platform/ui/event_system.h"

namespace VYR::Camera {

namespace {
// A finger that pressed a UI element (a stick, a button) or is being lifted is not pinching.
bool Pinching(const platform::ui::EventSystem& events, const platform::ui::Touch& touch) {
    using platform::ui::TouchPhase;
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) return false;
    // A finger without pointer data, or whose press hit no object, counts as pinching.
    const platform::ui::PointerEventData* p = events.Pointer(touch.fingerId);
    return !(p && p->rawPointerPress.Get());
}
}  // namespace

void CameraZoomTouchInput::CheckForInput(ICameraZoomCapability& zoom) {
    const auto* events = _world->GetService<platform::ui::EventSystem>();
    if (!events || events->TouchCount() != 2 || events->CurrentSelectedGameObject()) {
        _isZooming = false;
        return;
    }
    const platform::ui::Touch& first = events->Touches()[0];
    const platform::ui::Touch& second = events->Touches()[1];
    if (!Pinching(*events, first) || !Pinching(*events, second)) {
        _isZooming = false;
        return;
    }
    _isZooming = true;
    // The earlier distance is rebuilt from each touch's own delta, so nothing carries over between
    // frames. Fingers now at x 100 and 200 with deltas of 10 and -10 were at 90 and 210: 120
    // apart, now 100, so the camera zooms in. Equal distances change nothing, though isZooming
    // stays true.
    firstTouchPreviousPosition = first.position - first.deltaPosition;
    secondTouchPreviousPosition = second.position - second.deltaPosition;
    touchesPreviousPositionDifference =
        glm::distance(firstTouchPreviousPosition, secondTouchPreviousPosition);
    touchesCurrentPositionDifference = glm::distance(first.position, second.position);
    if (touchesCurrentPositionDifference < touchesPreviousPositionDifference)
        zoom.ZoomIn();
    else if (touchesCurrentPositionDifference > touchesPreviousPositionDifference)
        zoom.ZoomOut();
}

void CameraZoomWheelInput::CheckForInput(CameraZoomCapability& zoom) {
    auto* system = _world->GetService<platform::InputSystem>();
    if (!system) return;
    const float steps = system->ReadControl(platform::control_paths::kMouseScroll).y;
    if (steps == 0.0f) return;
    // Cleared once read, so the same steps are not applied again next frame.
    system->WriteControl(platform::control_paths::kMouseScroll, glm::vec2(0.0f));
    zoom.ZoomBy(-steps * zoom.cameraSetting().mouseScrollZoomScale);
}

}  // namespace VYR::Camera
