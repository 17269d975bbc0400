/*
 * Builds the camera controls as a small UI tree on a canvas of its own and wires them to the
 * camera rig. A press on the grip drives the stick component, which writes a virtual stick control
 * for the camera movement action. The two buttons instead act on the rig object directly, through
 * the same reference. Nothing pushes state back to the HUD: a label component on the canvas root
 * reads the lock button's and the rig's state each frame and rewrites both captions.
 */
#include "content/camera/camera_hud.h"

#include "camera/CameraControlsWrapper.h"
#include "content/ui/hud_elements.h"
#include "input/player_actions.h"
#include "platform/input/control_path.h"
#include "platform/log/assert.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"

namespace VYR::Content {

namespace {

namespace ui = platform::ui;

// Only the height counts, because the canvas matches height alone: a screen 1080 pixels high
// scales by 1080 / 720 = 1.5, so the 140 unit ring is 210 pixels wide on it, whatever the screen's
// width.
constexpr glm::vec2 kReference{1280.0f, 720.0f};
// From the middle of the right edge. The canvas scales with the screen's height like the
// ability bar's, so the two keep clear of each other on every screen shape: the ring stays above
// the bar's top slot and its sub-abilities, the buttons left of it, above the bar's stance.
constexpr glm::vec2 kStickCentre{-110.0f, 35.0f};
// A diameter: centred 110 units from the right edge, the ring covers 40 to 180 units from it. The
// buttons end 275 - 46 = 229 units from the edge, which leaves 49 units between them and the ring.
constexpr float kRing = 140.0f;
constexpr float kKnob = 60.0f;
// At full drag the knob's rim reaches 48 + 30 = 78 units from the centre, 8 beyond the ring's
// radius of 70.
constexpr float kStickRange = 48.0f;
constexpr glm::vec2 kButtonSize{92.0f, 52.0f};
constexpr glm::vec2 kLockPlace{-275.0f, 60.0f};
constexpr glm::vec2 kModePlace{-275.0f, -2.0f};
constexpr glm::vec4 kFaint{1.0f, 1.0f, 1.0f, 0.35f};
constexpr glm::vec4 kButtonColour{0.05f, 0.06f, 0.08f, 0.7f};

// The buttons' labels say what the camera does now / what a press does.
class CameraButtonLabels : public platform::Component {
  public:
    platform::Ref<Camera::CameraControlManager> lock;
    platform::Ref<ui::Text> lockText;
    platform::Ref<ui::Text> modeText;

  protected:
    // The rig is looked up again through the lock's target on each frame, so a missing lock,
    // target or rig is tolerated.
    void Update() override {
        const Camera::CameraControlManager* l = lock.Get();
        const Camera::CameraControlsWrapper* rig =
            l && l->camTarget ? l->camTarget->GetComponent<Camera::CameraControlsWrapper>()
                              : nullptr;
        // Names the action a press would take, not the current state; with no lock it reads
        // "Free".
        if (ui::Text* t = lockText.Get()) t->SetText(l && l->isFreeViewCamera ? "Follow" : "Free");
        // Names the current state. Without a rig the old caption stays, and any type but
        // FixedOffset reads "Centered".
        if (ui::Text* t = modeText.Get(); t && rig)
            t->SetText(rig->currentCameraType() == Camera::CameraType::FixedOffset ? "Offset"
                                                                                   : "Centered");
    }
};

// Positions run from the middle of the parent's right edge to the centre of the new rectangle, so
// a negative x goes inwards. That is the screen's edge only for a parent that fills the canvas.
ui::RectTransform& Place(platform::World& world, const char* name, platform::GameObject& parent,
                         glm::vec2 position, glm::vec2 size) {
    ui::RectTransform& r = ui::CreateUiObject(world, name, parent);
    r.SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
    r.SetPivot(glm::vec2(0.5f));
    r.SetAnchoredPosition(position);
    r.SetSizeDelta(size);
    return r;
}

ui::Image& Picture(ui::RectTransform& r, const char* sprite, glm::vec4 colour, bool hit) {
    return AddHudImage(r, sprite, colour, hit);
}

ui::Text& Label(platform::World& world, ui::RectTransform& button) {
    ui::RectTransform& r = ui::CreateUiObject(world, "Label", button.gameObject());
    ui::StretchToParent(r);
    ui::Text& text = r.gameObject().AddComponent<ui::Text>();
    text.SetFontSize(17);
    text.SetAlignment(ui::TextAnchor::MiddleCenter);
    // Lets presses through to the button's image, which the text covers completely.
    text.SetRaycastTarget(false);
    return text;
}

ui::Button& ButtonAt(platform::World& world, const char* name, platform::GameObject& parent,
                     glm::vec2 position) {
    ui::RectTransform& r = Place(world, name, parent, position, kButtonSize);
    Picture(r, "panel", kButtonColour, true);
    return r.gameObject().AddComponent<ui::Button>();
}

}  // namespace

CameraHudObjects BuildCameraHud(platform::World& world, platform::GameObject& rigObject,
                                int sortingOrder) {
    VYR_ASSERT(rigObject.GetComponent<Camera::CameraControlsWrapper>(),
               "BuildCameraHud: the object given must carry the camera rig");
    ui::Canvas& canvas =
        ui::CreateCanvas(world, kCameraHudCanvas, ui::RenderMode::ScreenSpaceOverlay, sortingOrder);
    canvas.SetScaleMode(ui::ScaleMode::ScaleWithScreenSize);
    canvas.SetReferenceResolution(kReference);
    canvas.SetMatchWidthOrHeight(1.0f);
    // Parent of the ring and both buttons, so their offsets count from the screen's edge.
    platform::GameObject& root = canvas.gameObject();

    // The stick: a fixed ring, and the control (the whole ring's area) carrying the knob.
    ui::RectTransform& base = Place(world, "CameraStick", root, kStickCentre, glm::vec2(kRing));
    Picture(base, "ring", kFaint, false);
    ui::RectTransform& grip = ui::CreateUiObject(world, "CameraStickGrip", base.gameObject());
    grip.SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    grip.SetPivot(glm::vec2(0.5f));
    // As large as the ring, but square: a corner point 60 units across and 60 up lies about 85
    // from the centre, outside the radius of 70, and the alpha test below rejects it.
    grip.SetSizeDelta(glm::vec2(kRing));
    // Invisible, catches presses inside the ring only.
    Picture(grip, "circle", glm::vec4(1.0f, 1.0f, 1.0f, 0.0f), true)
        .SetAlphaHitTestMinimumThreshold(0.5f);
    // A child of the grip, so it is carried along when the grip moves, while the ring behind stays
    // put.
    ui::RectTransform& knob = ui::CreateUiObject(world, "CameraStickKnob", grip.gameObject());
    knob.SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    knob.SetPivot(glm::vec2(0.5f));
    knob.SetSizeDelta(glm::vec2(kKnob));
    Picture(knob, "knob", {1.0f, 1.0f, 1.0f, 0.6f}, false);
    auto& stick = grip.gameObject().AddComponent<Input::VYR_DynamicRegionJoystick>();
    stick.SetMovementRange(kStickRange);
    stick.SetControlPath(platform::control_paths::VirtualStick(Input::kCameraMovement));

    const platform::Ref<platform::GameObject> rig(&rigObject);
    // Made before the lock button, which needs a reference to it.
    ui::Button& modeButton = ButtonAt(world, "CameraModeButton", root, kModePlace);
    auto& mode = modeButton.gameObject().AddComponent<Camera::CameraChangePosition>();
    mode.camTarget = rig;
    ui::Button& lockButton = ButtonAt(world, "CameraLockButton", root, kLockPlace);
    auto& lock = lockButton.gameObject().AddComponent<Camera::CameraControlManager>();
    lock.camTarget = rig;
    lock.switchCameraPositionButton = platform::Ref<platform::GameObject>(&modeButton.gameObject());
    lock.But = platform::Ref<ui::Button>(&lockButton);
    lock.LockedSprite = lock.UnlockedSprite = "panel";  // the label tells the state

    // Sits on the root rather than on a button, so the captions keep updating while the mode
    // button is hidden.
    auto& labels = root.AddComponent<CameraButtonLabels>();
    labels.lock = platform::Ref<Camera::CameraControlManager>(&lock);
    labels.lockText = platform::Ref<ui::Text>(
        &Label(world, *lockButton.gameObject().GetComponent<ui::RectTransform>()));
    labels.modeText = platform::Ref<ui::Text>(
        &Label(world, *modeButton.gameObject().GetComponent<ui::RectTransform>()));

    return {platform::Ref<ui::Canvas>(&canvas),
            platform::Ref<Input::VYR_DynamicRegionJoystick>(&stick),
            platform::Ref<Camera::CameraControlManager>(&lock),
            platform::Ref<Camera::CameraChangePosition>(&mode)};
}

}  // namespace VYR::Content
