/*
 * Copies the ring's position and visibility to the knob, once on Follow and then every frame,
 * stopping quietly when either object is gone.
 */
#include "content/input/joystick_knob.h"

#include "platform/log/assert.h"
#include "platform/scene/game_object.h"

namespace VYR::Content {

void JoystickKnob::Follow(platform::ui::RectTransform* ring, platform::ui::RectTransform* knob) {
    VYR_ASSERT(ring && knob, "JoystickKnob::Follow needs the ring and the knob");
    _ring = platform::Ref<platform::ui::RectTransform>(ring);
    _knob = platform::Ref<platform::ui::RectTransform>(knob);
    Apply();
}

void JoystickKnob::Apply() {
    platform::ui::RectTransform* knob = _knob.Get();
    const platform::ui::RectTransform* ring = _ring.Get();
    if (!knob || !ring) return;  // destroyed with the HUD
    // Works because both objects are anchored at the same rest point; with different anchors equal
    // positions would not coincide.
    knob->SetAnchoredPosition(ring->AnchoredPosition());
    const bool shown = ring->gameObject().ActiveSelf();
    if (knob->gameObject().ActiveSelf() != shown) knob->gameObject().SetActive(shown);
}

}  // namespace VYR::Content
