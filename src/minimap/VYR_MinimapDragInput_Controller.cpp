/*
 * Turns pointer events into state that the camera drag polls: whether a touch is active, the world
 * x and z under it, and its screen position.
 */
#include "minimap/VYR_MinimapDragInput_Controller.h"

#include "minimap/Utilities.h"
#include "platform/ui/pointer_event_data.h"

namespace VYR::MOBAGame::Minimap {

void VYR_MinimapDragInput_Controller::Awake() {
    _rectTransform =
        platform::Ref<platform::ui::RectTransform>(GetComponent<platform::ui::RectTransform>());
}

void VYR_MinimapDragInput_Controller::Read(const platform::ui::PointerEventData& data) {
    const platform::ui::RectTransform* rect = _rectTransform.Get();
    // Leaves before the flag is set, so a touch outside the panel cannot start input.
    if (!rect || !rect->ContainsScreenPoint(data.position)) return;
    _isGettingInput = true;
    const glm::vec3 p = Utilities::RectPointToMapPoint(world(), data.position, *rect);
    _horizontal = p.x;
    _vertical = p.z;
    _screenContactPoint = data.position;
}

}  // namespace VYR::MOBAGame::Minimap
