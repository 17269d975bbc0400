/*
 * Converts a press and its drags into a stick value for the bound control. The press stores the
 * touch-down point, each drag measures its offset from that point and moves the control's
 * rectangle, and the release restores the rest position and sends zero. Drags therefore rely on
 * the point stored by the preceding press and on the rest position taken in Start.
 */
#include "input/joystick/VYR_DynamicRegionJoystick.h"

#include <cmath>
#include <string>

#include "platform/input/stick_value.h"
#include "platform/log/assert.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"

namespace VYR::Input {

using platform::ui::PointerEventData;
using platform::ui::RectTransform;

void VYR_DynamicRegionJoystick::SetMovementRange(float range) {
    // The range is a divisor in OnDrag, so zero or NaN would reach the control as an invalid
    // value; a rejected range leaves the old one in force.
    if (!std::isfinite(range) || range <= 0.0f) {
        platform::Log::Warning(
            "VYR_DynamicRegionJoystick: movement range must be a positive "
            "number, keeping " +
            std::to_string(m_MovementRange));
        return;
    }
    m_MovementRange = range;
}

void VYR_DynamicRegionJoystick::Awake() {
    _rect = platform::Ref<RectTransform>(GetComponent<RectTransform>());
    VYR_ASSERT(_rect, "VYR_DynamicRegionJoystick on \"" + gameObject().Name() +
                          "\": needs a RectTransform on its object");
}

void VYR_DynamicRegionJoystick::Start() {
    if (const RectTransform* own = OwnRect()) m_StartPos = glm::vec3(own->AnchoredPosition(), 0.0f);
}

RectTransform* VYR_DynamicRegionJoystick::ParentRect() const {
    const RectTransform* own = OwnRect();
    return own ? own->ParentRect() : nullptr;
}

void VYR_DynamicRegionJoystick::OnPointerDown(PointerEventData& data) {
    const RectTransform* parent = ParentRect();
    const RectTransform* own = OwnRect();
    if (!parent || !own) return;
    RectTransform* visual = _visualJoystick.Get();
    if (visual) visual->gameObject().SetActive(true);
    glm::vec2 local{0.0f};
    // Measured in the parent's space because the control's own rectangle moves during the drag and
    // would shift the reference point with it.
    if (parent->ScreenPointToLocalPoint(data.position, data.pressEventCamera.Get(), local))
        m_PointerDownPos = local;
    if (visual && own->ScreenPointToLocalPoint(data.position, nullptr, local))
        visual->SetAnchoredPosition(local);
}

void VYR_DynamicRegionJoystick::OnDrag(PointerEventData& data) {
    const RectTransform* parent = ParentRect();
    RectTransform* own = OwnRect();
    if (!parent || !own) return;
    glm::vec2 local{0.0f};
    if (!parent->ScreenPointToLocalPoint(data.position, data.pressEventCamera.Get(), local)) return;
    glm::vec2 d = local - m_PointerDownPos;
    const float length = glm::length(d);
    // With a range of 50, a drag of (60, 80) has length 100, is scaled to (30, 40) and sends (0.6,
    // 0.8).
    if (length > m_MovementRange) d *= m_MovementRange / length;
    // Offset from the rest position, not the current one, so successive drag events do not
    // accumulate.
    own->SetAnchoredPosition(glm::vec2(m_StartPos) + d);
    // The division can round a full drag a float step past 1: a stick value never is.
    SendValueToControl(platform::LimitToUnitLength(d / m_MovementRange));
}

void VYR_DynamicRegionJoystick::OnPointerUp(PointerEventData&) {
    if (RectTransform* own = OwnRect()) own->SetAnchoredPosition(glm::vec2(m_StartPos));
    SendValueToControl(glm::vec2(0.0f));
    if (RectTransform* visual = _visualJoystick.Get()) visual->SetAnchoredPosition(glm::vec2(0.0f));
}

}  // namespace VYR::Input
