/*
 * Builds the movement joystick's canvas from a ring, a touch region and a knob, and returns
 * references to them. The joystick component sits on the region, writes the movement control and
 * is handed the ring as its visual. JoystickKnob, on the same object, copies the ring's place to
 * the knob, so both graphics must exist before the components are wired.
 */
#include "content/input/movement_joystick.h"

#include "content/input/joystick_knob.h"
#include "input/player_actions.h"
#include "platform/input/control_path.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_factory.h"

namespace VYR::Content {

namespace {
constexpr glm::vec2 kReferenceResolution{1280.0f, 720.0f};
// Fractions of the canvas. Half of this, (0.2, 0.3), is the region's centre and the ring's anchor;
// on a 1280 x 720 canvas that is the point (256, 216).
constexpr glm::vec2 kRegionAnchorMax{0.4f, 0.6f};
constexpr glm::vec2 kRingSize{120.0f, 120.0f};
constexpr glm::vec2 kKnobSize{54.0f, 54.0f};
constexpr glm::vec4 kRingColour{1.0f, 1.0f, 1.0f, 0.45f};
constexpr glm::vec4 kKnobColour{1.0f, 1.0f, 1.0f, 0.7f};

platform::ui::RectTransform& Graphic(platform::World& world, const char* name,
                                     platform::GameObject& parent, glm::vec2 anchor, glm::vec2 size,
                                     const char* sprite, glm::vec4 colour) {
    using namespace platform::ui;
    RectTransform& r = CreateUiObject(world, name, parent);
    r.SetAnchors(anchor, anchor);
    r.SetPivot(glm::vec2(0.5f));
    r.SetSizeDelta(size);
    Image& image = r.gameObject().AddComponent<Image>();
    image.SetSprite(sprite);
    image.SetColor(colour);
    // Keeps the ring and knob from taking the touch, which has to reach the region's own image.
    image.SetRaycastTarget(false);
    return r;
}
}  // namespace

MovementJoystickObjects BuildMovementJoystick(platform::World& world, int sortingOrder) {
    using namespace platform::ui;
    Canvas& canvas =
        CreateCanvas(world, kMovementJoystickCanvas, RenderMode::ScreenSpaceOverlay, sortingOrder);
    canvas.SetScaleMode(ScaleMode::ScaleWithScreenSize);
    canvas.SetReferenceResolution(kReferenceResolution);
    // Weighs width and height equally when scaling, so a change in either alters the size of the
    // controls.
    canvas.SetMatchWidthOrHeight(0.5f);

    // The ring is not a child of the control's rectangle, so the deflection does not move it; it
    // is anchored at the rectangle's rest centre, the origin of the touch points the joystick
    // hands it. Made first, so the knob is drawn over it.
    RectTransform& ring = Graphic(world, "JoystickRing", canvas.gameObject(),
                                  0.5f * kRegionAnchorMax, kRingSize, "ring", kRingColour);

    RectTransform& region = CreateUiObject(world, "MovementJoystick", canvas.gameObject());
    region.SetAnchors(glm::vec2(0.0f), kRegionAnchorMax);
    region.SetPivot(glm::vec2(0.5f));
    // With the anchors apart, a zero size delta makes the rectangle fill exactly the area between
    // them.
    region.SetSizeDelta(glm::vec2(0.0f));
    region.SetAnchoredPosition(glm::vec2(0.0f));
    // An invisible touch area: transparent, but hit by pointers.
    region.gameObject().AddComponent<Image>().SetColor(glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
    RectTransform& knob = Graphic(world, "JoystickKnob", region.gameObject(), glm::vec2(0.5f),
                                  kKnobSize, "knob", kKnobColour);

    auto& joystick = region.gameObject().AddComponent<Input::VYR_DynamicRegionJoystick>();
    joystick.SetControlPath(platform::control_paths::VirtualStick(VYR::Input::kMovement));
    joystick.SetVisualJoystick(&ring);
    // Follow places the knob at once, so it is right before the first LateUpdate.
    region.gameObject().AddComponent<JoystickKnob>().Follow(&ring, &knob);

    return {platform::Ref<Canvas>(&canvas),
            platform::Ref<Input::VYR_DynamicRegionJoystick>(&joystick),
            platform::Ref<RectTransform>(&region), platform::Ref<RectTransform>(&ring),
            platform::Ref<RectTransform>(&knob)};
}

}  // namespace VYR::Content
