#include "content/input/movement_joystick.h"

#include "input/player_actions.h"
#include "platform/input/control_path.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_factory.h"

namespace VYR::Content {

namespace {
constexpr glm::vec2 kReferenceResolution{1280.0f, 720.0f};
constexpr glm::vec2 kRegionAnchorMax{0.4f, 0.6f};
constexpr glm::vec2 kVisualSize{120.0f, 120.0f};
}  // namespace

MovementJoystickObjects BuildMovementJoystick(platform::World& world, int sortingOrder) {
    using namespace platform::ui;
    Canvas& canvas =
        CreateCanvas(world, kMovementJoystickCanvas, RenderMode::ScreenSpaceOverlay, sortingOrder);
    canvas.SetScaleMode(ScaleMode::ScaleWithScreenSize);
    canvas.SetReferenceResolution(kReferenceResolution);
    canvas.SetMatchWidthOrHeight(0.5f);

    RectTransform& region = CreateUiObject(world, "MovementJoystick", canvas.gameObject());
    region.SetAnchors(glm::vec2(0.0f), kRegionAnchorMax);
    region.SetPivot(glm::vec2(0.5f));
    region.SetSizeDelta(glm::vec2(0.0f));
    region.SetAnchoredPosition(glm::vec2(0.0f));
    // An invisible touch area: transparent, but hit by pointers.
    region.gameObject().AddComponent<Image>().SetColor(glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));

    RectTransform& visual = CreateUiObject(world, "JoystickGraphic", region.gameObject());
    visual.SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    visual.SetPivot(glm::vec2(0.5f));
    visual.SetSizeDelta(kVisualSize);
    Image& graphic = visual.gameObject().AddComponent<Image>();
    graphic.SetSprite("joystick");
    graphic.SetRaycastTarget(false);
    visual.gameObject().SetActive(false);

    auto& joystick = region.gameObject().AddComponent<Input::VYR_DynamicRegionJoystick>();
    joystick.SetControlPath(platform::control_paths::VirtualStick(VYR::Input::kMovement));
    joystick.SetVisualJoystick(&visual);

    return {platform::Ref<Canvas>(&canvas),
            platform::Ref<Input::VYR_DynamicRegionJoystick>(&joystick),
            platform::Ref<RectTransform>(&region), platform::Ref<RectTransform>(&visual)};
}

}  // namespace VYR::Content
