#include "input/joystick/JoystickControl.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/world.h"

namespace VYR::Input {

using platform::ui::PointerEventData;
using platform::ui::RectTransform;

float RoundHalfToEven(float value) {
    const float down = std::floor(value);
    const float fraction = value - down;
    float rounded = down;
    if (fraction > 0.5f || (fraction == 0.5f && std::fmod(down, 2.0f) != 0.0f)) rounded += 1.0f;
    return std::copysign(rounded, value);  // -0.4 rounds to -0
}

void JoystickControl::Start() {
    positionrect = platform::Ref<RectTransform>(GetComponent<RectTransform>());
    const RectTransform* knob = positionrect.Get();
    if (!knob) return;
    // Start at rest on the base rather than at the origin: otherwise the first idle frames
    // would measure the knob against a stale base and publish a deflection nobody made.
    if (const RectTransform* base = knob->ParentRect()) initposition = base->Position();
    current = knob->Position();
    prediction = initposition;
    xvaluecomponent = glm::vec3(current.x, initposition.y, 0.0f);
    yvaluecomponent = glm::vec3(initposition.x, current.y, 0.0f);
}

void JoystickControl::OnBeginDrag(PointerEventData&) {
    isBeingdragged = true;
}

void JoystickControl::OnDrag(PointerEventData& data) {
    RectTransform* knob = positionrect.Get();
    if (!knob) return;
    const glm::vec3 p(data.position, 0.0f);
    current = knob->Position();
    const glm::vec3 offset = p - initposition;
    const float length = glm::length(offset);
    r = Ray{initposition, length > 0.0f ? offset / length : glm::vec3(0.0f)};
    prediction = r.GetPoint(mouvementradius);
    const float planar = glm::length(glm::vec2(offset));
    knob->SetPosition(planar <= mouvementradius ? p : prediction);
}

void JoystickControl::OnEndDrag(PointerEventData&) {
    isBeingdragged = false;
    OnJoystickRelease.Raise(glm::vec2(0.0f));
}

float JoystickControl::AxisValue(const glm::vec3& projection, float projectionCoord,
                                 float baseCoord) const {
    // A drag onto the base leaves the rim on the base: that frame's deflection is 0.
    const float rim = glm::distance(initposition, prediction);
    const float ratio =
        rim > 0.0f ? std::clamp(glm::distance(initposition, projection) / rim, -1.0f, 1.0f) : 0.0f;
    const float sign = projectionCoord > baseCoord ? 1.0f : -1.0f;
    return RoundHalfToEven(ratio * sign * 10.0f) / 10.0f;
}

void JoystickControl::Update() {
    RectTransform* knob = positionrect.Get();
    if (!knob) return;
    if (!isBeingdragged) {
        const float t = std::clamp(world().Time().deltaTime * gravity, 0.0f, 1.0f);
        knob->SetPosition(glm::mix(knob->Position(), initposition, t));
        current = knob->Position();
    }
    clampedValueH = AxisValue(xvaluecomponent, xvaluecomponent.x, initposition.x);
    clampedValueV = AxisValue(yvaluecomponent, yvaluecomponent.y, initposition.y);
    // Taken after the values: the next frame publishes them, so the output trails by a frame.
    xvaluecomponent = glm::vec3(current.x, initposition.y, 0.0f);
    yvaluecomponent = glm::vec3(initposition.x, current.y, 0.0f);
    OnJoystickMovement.Raise(glm::vec2(clampedValueH, clampedValueV));
    if (const RectTransform* base = knob->ParentRect()) initposition = base->Position();
}

}  // namespace VYR::Input
